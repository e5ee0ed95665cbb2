// The whole client against the test server's map world: tapping and attacking
// entities sends the talk, pickup, harvest and monster requests, checked byte by
// byte at the server.
#include <memory>
#include <string>
#include <vector>

#include "app/LoginFlowFixture.h"
#include "data/AnimEffectTemplate.h"
#include "data/EffectTemplate.h"
#include "data/ItemTemplate.h"
#include "data/MapTemplate.h"
#include "data/MobTemplate.h"
#include "data/Skill.h"
#include "game/ActionProgressWindow.h"
#include "game/GameScreen.h"
#include "screens/SettingsTab.h"
#include "testserver/MapWorld.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Testing {
namespace {

using Tools::ClientFrameKind;
using Bytes = std::vector<uint8_t>;

// Goes into the touch region handed to OnClick as its action id, while AttackButton is handed
// straight to OnAction.
constexpr int32_t WorldTap = 9000;
constexpr int32_t AttackButton = 1020;
// Both template numbers double as indexes into mobTemplates and are the second number of a
// script's "mob" line: "mob 5 1 1030 400" is entity 5 with template 1.
constexpr int16_t HarvestTemplate = 1;
constexpr int16_t TalkTemplate = 2;

// Each test joins a one-map world through Enter, acts on the live game screen, and then compares
// the raw frames the server received with bytes built by Request. The screen, the player and the
// game data are process-wide singletons, so data.dataUrl and the monster templates are saved in
// SetUp and put back in TearDown.
class InteractionFlowTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    LoginFlowFixture::SetUp();
    auto& data = DataCenter::GetInstance();
    oldDataUrl = data.dataUrl;
    // Keeps map downloads on this machine, where nothing answers them.
    data.dataUrl = "http://127.0.0.1:1/";
    data.itemTemplates = {std::make_shared<Game::ItemTemplate>(0)};
    data.itemTemplates[0]->type = 30;
    data.effectTemplates = {std::make_shared<Game::EffectTemplate>(0)};
    data.animEffectTemplates = {std::make_shared<Game::AnimEffectTemplate>()};
    auto templ = std::make_shared<Game::MapTemplate>(0);
    templ->maxX = 2000;
    data.mapTemplates = {templ};
    oldMobTemplates = data.mobTemplates;
    data.mobTemplates.clear();
    // Ids are pushed in ascending order so that a template's list index equals its id. Template 0
    // keeps type 0, template 1 gets type 10 and template 2 type 9.
    for (int16_t id = 0; id <= TalkTemplate; ++id) {
      auto mob = std::make_shared<Game::MobTemplate>(id);
      mob->width = mob->height = 40;
      mob->type = id == HarvestTemplate ? 10 : id == TalkTemplate ? 9 : 0;
      // The harvest test expects this duration and the text below again in the progress window.
      mob->timeThuHoach = 3000;
      mob->detail = u"Hái thuốc";
      data.mobTemplates.push_back(mob);
    }
  }
  void TearDown() override {
    LoginFlowFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
    DataCenter::GetInstance().mobTemplates = oldMobTemplates;
  }

  // Joins the map of the script, the player at (1000, 400).
  bool Enter(const std::string& entities) {
    // The entity lines are appended to a fixed header, so each of them has to be a complete script
    // line. The world must exist before the responder below is added, because the responder
    // dereferences it for frames that arrive during login.
    world = std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{
        Tools::MapScript::Parse("map 0\nzone 0\nspawn 1000 400\nsample village\n" + entities, {})});
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    if (!EnterWithNewCharacter()) return false;
    if (!FrameUntil([&] { return Screen()->IsMapReady(); }, 300)) return false;
    // Settled on the floor before acting.
    for (int i = 0; i < 20; ++i) Frame();
    return true;
  }
  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  std::shared_ptr<Game::Character> Player() const { return Game::Character::GetInstance(); }
  // A tap on the world at a map point.
  void TapAt(const Game::Entity& entity) {
    // OnClick takes screen coordinates, so the camera offset is subtracted from the world
    // position. With cameraX at 800, an entity at x 1020 is tapped at 220. The tap lands 5 px
    // above the entity's cy.
    auto& data = DataCenter::GetInstance();
    Game::TouchRegion region;
    region.actionId = WorldTap;
    Screen()->OnClick(region, entity.cx - data.cameraX, entity.cy - 5 - data.cameraY);
  }
  // Searches everything the server has received since the fixture started, so the counts are
  // cumulative. Movement frames are skipped because their command byte could be mistaken for a
  // normal request's. The command is signed here: the byte 0xF8 is looked up as -8.
  std::vector<Bytes> Requests(int8_t cmd) const {
    std::vector<Bytes> out;
    for (const auto& frame : server.Frames())
      if (frame.cmd == cmd && frame.kind != ClientFrameKind::Movement) out.push_back(frame.raw);
    return out;
  }
  // Builds a command byte, a two-byte length of 2 and the id with its high byte first. Command
  // 0x08 with id 5 gives 08 00 02 00 05. Going through uint16_t keeps a negative id to its own 16
  // bits.
  static Bytes Request(uint8_t cmd, int16_t id) {
    return {cmd, 0x00, 0x02, static_cast<uint8_t>(static_cast<uint16_t>(id) >> 8), static_cast<uint8_t>(id)};
  }
  // The range of 100 both ways covers the monsters of these tests, which stand about 30 px beside
  // and 20 px above the spawn point.
  void GiveSkill() {
    auto skill = std::make_shared<Game::Skill>();
    skill->rangeNgang = 100;
    skill->rangeDoc = 100;
    Player()->selectedSkill = skill;
  }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
  std::vector<std::shared_ptr<Game::MobTemplate>> oldMobTemplates;
};

TEST_F(InteractionFlowTest, TappingAnNpcInReachSendsTheTalkRequestAndTheServerAnswers) {
  // The second NPC (list index 1) stands 20 px away.
  ASSERT_TRUE(Enter("npc 1 1500 400\nnpc 1 1020 400\ngreet 1 Chào bạn\n"));
  // Stops the test before the index below could run past the list.
  ASSERT_EQ(Screen()->vNpc.size(), 2u);
  const auto npc = Screen()->vNpc[1];
  TapAt(*npc);
  EXPECT_EQ(Screen()->selectedTarget, npc);
  ASSERT_TRUE(FrameUntil([&] { return !Requests(54).empty(); }, 100));
  // The id is the NPC's list index. Both NPCs have the same first number in the script, so only
  // the index tells them apart.
  EXPECT_EQ(Requests(54).front(), Request(0x36, 1));
  // Ten further frames would reveal a request that is repeated on every tick.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Requests(54).size(), 1u);
}

TEST_F(InteractionFlowTest, AGroundItem38PxAwayIsPickedUpWithoutWalking) {
  // The tap's own pick-up: the automatic one would take the item in passing first.
  Game::SettingsTab::GetInstance()->autoSettings[17] = Game::SettingsTab::Off;
  ASSERT_TRUE(Enter("item 7 0 1038 400\n"));
  ASSERT_EQ(Screen()->vItemMap.size(), 1u);
  const int32_t startX = Player()->cx;
  TapAt(*Screen()->vItemMap[0]);
  ASSERT_TRUE(FrameUntil([&] { return !Requests(59).empty(); }, 100));
  // Unlike an NPC, a ground item is named by its own id, the 7 of the script line.
  EXPECT_EQ(Requests(59).front(), Request(0x3B, 7));
  EXPECT_EQ(Player()->cx, startX);
}

// The distance is the same 38 px as for the ground item above, yet here the player has to walk:
// the reach for talking is shorter than the one for picking up.
TEST_F(InteractionFlowTest, AnNpc38PxAwayIsWalkedToBeforeTheTalk) {
  ASSERT_TRUE(Enter("npc 1 1038 400\n"));
  const auto npc = Screen()->vNpc[0];
  const int32_t startX = Player()->cx;
  TapAt(*npc);
  // Out of reach: nothing is asked yet and the player sets off.
  EXPECT_TRUE(Requests(54).empty());
  EXPECT_TRUE(Screen()->isApproachingTarget);
  ASSERT_TRUE(FrameUntil([&] { return !Requests(54).empty(); }, 200));
  EXPECT_GT(Player()->cx, startX);
  // The script's number is 1 but the request carries 0, the list index of the only NPC.
  EXPECT_EQ(Requests(54).front(), Request(0x36, 0));
}

TEST_F(InteractionFlowTest, AHarvestStartsOnceAndOpensTheProgressWindow) {
  ASSERT_TRUE(Enter("mob 5 1 1030 400\n"));
  ASSERT_EQ(Screen()->vMob.size(), 1u);
  GiveSkill();
  // Selects the monster directly, without a tap, so the attack button alone causes the request.
  Screen()->selectedTarget = Screen()->vMob[0];
  Screen()->OnAction(AttackButton, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return !Requests(8).empty(); }, 100));
  EXPECT_EQ(Requests(8).front(), Request(0x08, 5));
  const auto* window = dynamic_cast<const Game::ActionProgressWindow*>(Screen()->GetTopWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->durationMs, 3000);
  EXPECT_EQ(window->label, u"Hái thuốc");
  EXPECT_EQ(window->actionType, 0);
  // Pressing again while it is open asks nothing more.
  Screen()->selectedTarget = Screen()->vMob[0];
  Screen()->OnAction(AttackButton, {}, nullptr);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(Requests(8).size(), 1u);
  // The same pointer on top shows that the second press neither replaced the window nor put
  // another over it.
  EXPECT_EQ(Screen()->GetTopWindow(), window);
}

TEST_F(InteractionFlowTest, ATalkMonsterAtThePlayersXHasThePlayerStepBesideItFirst) {
  ASSERT_TRUE(Enter("mob 6 2 1000 380\n"));
  ASSERT_EQ(Screen()->vMob.size(), 1u);
  const auto mob = Screen()->vMob[0];
  // Puts the monster at the player's exact x after the settling frames, since the test needs the
  // two to coincide.
  mob->SetXY(Player()->cx, mob->cy);
  GiveSkill();
  Screen()->selectedTarget = mob;
  Screen()->OnAction(AttackButton, {}, nullptr);
  // Checked before any further frame runs, so the step happens inside OnAction. From x 1000 the
  // player lands at 980, and takes over the monster's y.
  EXPECT_EQ(Player()->cx, mob->cx - 20);
  EXPECT_EQ(Player()->cy, mob->cy);
  ASSERT_TRUE(FrameUntil([&] { return !Requests(-8).empty(); }, 100));
  EXPECT_EQ(Requests(-8).front(), Request(0xF8, 6));
  EXPECT_EQ(Requests(-8).size(), 1u);
  // The next position upload tells the server where the player stands now.
  const int32_t besideX = mob->cx - 20;
  ASSERT_TRUE(FrameUntil(
      [&] {
        // Asks for the connection of the latest frame. The place can be unset, so it is tested
        // before its x is read.
        const auto place = world->PlaceOf(server.Frames().back().connection);
        return place && place->x == besideX;
      },
      100));
}

}  // namespace
}  // namespace Nuvero::Testing
