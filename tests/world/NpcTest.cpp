/*
 * Checks how NPCs behave by template id: attached effects, hiding, texts, layers and the labels
 * painted over them. An NPC takes its status, template id and position in the constructor, so the
 * template table has to be filled before one is built. ScreenWorld stands in for the screen: tests
 * set its selected entity and the name for NPC 72, and read back the markers that PaintInfo leaves
 * there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScreenWorld.h"
#include "data/NpcTemplate.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "world/CompositeEffect.h"
#include "world/Npc.h"

namespace Nuvero::Game {
namespace {

using Testing::NpcTemplates;
using Testing::ScreenWorld;

TEST(NpcTest, NpcTwentyEightHoldsItsEffectUntilItEnds) {
  ScreenWorld world(400, 400);
  NpcTemplates(40);
  Npc npc(0, 28, 100, 200);
  ASSERT_EQ(npc.attachedEffects.size(), 1u);
  // Holding a shared pointer lets the test go on changing the effect through the NPC's own object.
  // Update moves it along to x 120 and drops it once no loops are left.
  const auto effect = npc.attachedEffects[0];
  EXPECT_EQ(effect->templateId, 182);
  npc.SetXY(120, 210);
  npc.Update();
  ASSERT_EQ(npc.attachedEffects.size(), 1u);
  EXPECT_EQ(effect->cx, 120);
  effect->loopsLeft = 0;
  npc.Update();
  EXPECT_TRUE(npc.attachedEffects.empty());
  EXPECT_TRUE(Npc(0, 29, 0, 0).attachedEffects.empty());
}

TEST(NpcTest, NpcSeventyTwoHidesAndShowsWithItsNameKeepingItsFrame) {
  ScreenWorld world(400, 400);
  NpcTemplates(80);
  Npc npc(0, 72, 100, 200);
  world.npc72Name = u"Kakashi";
  npc.Update();
  EXPECT_EQ(npc.status, Entity::StatusStanding);
  EXPECT_EQ(npc.animFrame, 1);
  EXPECT_EQ(npc.GetDisplayName(), u"Kakashi");
  world.npc72Name.clear();
  // Two hidden updates leave the frame at 1, and the update that shows the NPC again makes it 2.
  // The animation therefore resumes where it stopped.
  npc.Update();
  npc.Update();
  EXPECT_EQ(npc.status, Entity::StatusHidden);
  EXPECT_EQ(npc.animFrame, 1);
  world.npc72Name = u"Iruka";
  npc.Update();
  EXPECT_EQ(npc.status, Entity::StatusStanding);
  EXPECT_EQ(npc.animFrame, 2);
}

TEST(NpcTest, TemplateTextsElementAndLayer) {
  ScreenWorld world(400, 400);
  auto& templates = NpcTemplates(60);
  // Template values of zero or below count as 100, so neither 0 nor -5 reaches the texts.
  templates[3]->hp = 0;
  templates[3]->mp = -5;
  Npc npc(0, 3, 0, 0);
  npc.Update();
  EXPECT_EQ(npc.GetHpText(), u"100/100");
  EXPECT_EQ(npc.GetSubText(), u"100/100");
  EXPECT_EQ(Npc(0, 12, 0, 0).GetElement(), 3);
  EXPECT_EQ(Npc(0, 47, 0, 0).GetLayer(), 4);
  EXPECT_EQ(Npc(0, 46, 0, 0).GetLayer(), 3);
  // An id outside the table: the shared blank template, 30 x 40, no name.
  Npc stray(0, 500, 0, 0);
  EXPECT_EQ(stray.width, 30);
  EXPECT_EQ(stray.height, 40);
  EXPECT_EQ(stray.GetDisplayName(), u"");
  // Compares pointers: unknown ids share one blank template instead of getting a new one each.
  EXPECT_EQ(stray.GetNpcTemplate(), Npc::DefaultNpcTemplate());
}

TEST(NpcTest, MirroredBodiesHaveNoLabelsAndTheFirstTwoTemplatesNoName) {
  ScreenWorld world(400, 400);
  auto& templates = NpcTemplates(10);
  templates[5]->indexData = Npc::MirroredBodyIndex;
  // PaintInfo draws text, so the fonts are set up before the first call.
  GameFont::InitRenderers();
  Graphics g;

  Npc mirrored(0, 5, 100, 200);
  mirrored.dir = Entity::DirLeft;
  EXPECT_TRUE(mirrored.IsDrawnMirrored());
  EXPECT_FALSE(mirrored.ShowsLabels());
  // Markers belong to the selected NPC, so it is selected first; otherwise an empty list would
  // prove nothing.
  world.selected = &mirrored;
  mirrored.PaintInfo(g);
  EXPECT_TRUE(world.markers.empty());

  Npc plain(0, 4, 100, 200);
  // An ordinary body is mirrored facing right and not facing left, the opposite of what the
  // special body does when facing left.
  plain.dir = Entity::DirLeft;
  EXPECT_FALSE(plain.IsDrawnMirrored());
  plain.dir = Entity::DirRight;
  EXPECT_TRUE(plain.IsDrawnMirrored());

  // Templates 0 and 1 show no name but the marker, one text line lower.
  struct Case {
    int32_t templateId;
    bool named;
    int32_t markerY;
  };
  // Without a name the marker sits at 200 - 50 + 2 - 10 = 142. A name takes one line of 10 px,
  // which lifts it to 132.
  for (const Case& c : {Case{0, false, 200 - 50 + 2 - 10}, Case{1, false, 142}, Case{2, true, 132}}) {
    world.markers.clear();
    Npc npc(0, c.templateId, 100, 200);
    world.selected = &npc;
    EXPECT_EQ(npc.ShowsName(), c.named) << c.templateId;
    npc.PaintInfo(g);
    ASSERT_EQ(world.markers.size(), 1u) << c.templateId;
    EXPECT_EQ(world.markers[0], std::make_pair(100, c.markerY)) << c.templateId;
  }
  world.markers.clear();
  // Template 2 did get a marker above, so its absence here comes from the dead status alone.
  Npc dead(Entity::StatusDead, 2, 100, 200);
  world.selected = &dead;
  dead.PaintInfo(g);
  EXPECT_TRUE(world.markers.empty());
}

}  // namespace
}  // namespace Nuvero::Game
