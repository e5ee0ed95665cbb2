// The control painter: stable slots, hidden leftovers, restacking, badges,
// fills and the tint and alpha rules.
#include "data/DataCenter.h"
#include "views/UguiBadge.h"
#include "views/UguiControlPainter.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Kind = UguiControlPainter::ElementKind;

// One painter lives through all frames of a test, since its slots carry over from one Begin and
// End pair to the next. Calls are matched to slots by their order, and tests compare the owner
// nodes and the write count to see what a frame reused or touched.
class UguiControlPainterTest : public ElementTest {
 protected:
  // The first three calls take slots 0 to 2 in both variants; the optional two add five more, one
  // for the fill and four for the outline, so a full frame has 3 + 1 + 4 = 8 slots.
  void Frame(bool all) {
    painter.Begin();
    painter.ClientIcon("image", 900, 0, 0, 0, 20, true);
    painter.ClientIconStretched("art", 7, 0, 0, 0, 60, 20, true);
    painter.Text("text", 0, label, 30, 10, 2, -1, true);
    if (all) {
      painter.FillRect("fill", 0x204060, 2, 2, 10, 10, true);
      painter.DrawRect(0xFFFFFF, 0, 0, 60, 20, true);
    }
    painter.End();
  }
  std::vector<Engine::Platform::RetainedNode*> Owners() const {
    std::vector<Engine::Platform::RetainedNode*> owners;
    for (const auto& e : painter.Elements()) owners.push_back(e->Owner());
    return owners;
  }
  UguiControlPainter painter{root.get()};
  std::u16string label = u"Mua";
};

TEST_F(UguiControlPainterTest, TheSameCallsOnASecondFrameTouchNothing) {
  Frame(true);
  const auto owners = Owners();
  ASSERT_EQ(owners.size(), 8u);
  const auto writes = Engine::Platform::RetainedNode::Writes();
  Frame(true);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
  EXPECT_EQ(Owners(), owners);
}

TEST_F(UguiControlPainterTest, FewerCallsHideTheRestWhichComeBackUnchanged) {
  Frame(true);
  const auto owners = Owners();
  Frame(false);
  ASSERT_EQ(Owners(), owners);
  // Slots past the last call are switched off but keep their node and place.
  for (size_t i = 0; i < owners.size(); ++i) EXPECT_EQ(owners[i]->ActiveSelf(), i < 3) << i;
  const auto writes = Engine::Platform::RetainedNode::Writes();
  Frame(true);
  EXPECT_EQ(Owners(), owners);
  for (const auto* owner : owners) EXPECT_TRUE(owner->ActiveSelf());
  // Only the five slots shown again were written.
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes + 5);
}

TEST_F(UguiControlPainterTest, ATextWhereAnIconWasReplacesItAndRestacksAtEnd) {
  Frame(true);
  // Used for address comparison only, as the node may be gone once its slot is replaced.
  Engine::Platform::RetainedNode* icon = painter.Elements()[0]->Owner();
  painter.Begin();
  painter.Text("caption", 0, label, 0, 0, 0, -1, true);
  painter.End();
  // An icon element cannot show text, so the slot gets a new element. Its node is added after the
  // existing siblings, and End has to move it back to the front.
  ASSERT_EQ(painter.Elements()[0]->Kind(), Kind::Text);
  EXPECT_NE(painter.Elements()[0]->Owner(), icon);
  for (const auto& child : root->Children()) EXPECT_NE(child.get(), icon);
  for (size_t i = 0; i < painter.Elements().size(); ++i) {
    EXPECT_EQ(painter.Elements()[i]->Owner()->SiblingIndex(), static_cast<int32_t>(i));
  }
}

TEST_F(UguiControlPainterTest, NotificationIconTakesABadgeSlotAndHiddenFillsKeepTheirSlot) {
  painter.Begin();
  // The badge icon id selects a badge element instead of an ordinary icon.
  painter.ClientIcon("badge", UguiBadge::BadgeIconId, 90, 5, 5, 3, true);
  // A fill of width 0 shows nothing but still uses slot 1; otherwise the calls after it would land
  // on other slots from frame to frame.
  painter.FillRect("empty", 0xFF0000, 0, 0, 0, 10, true);
  painter.NextIcon("fresh", false);
  painter.End();
  ASSERT_EQ(painter.Elements().size(), 3u);
  EXPECT_EQ(painter.Elements()[0]->Kind(), Kind::Badge);
  EXPECT_EQ(painter.Elements()[1]->Kind(), Kind::Icon);
  EXPECT_FALSE(painter.Elements()[1]->Owner()->ActiveSelf());
  EXPECT_FALSE(painter.Elements()[2]->Owner()->ActiveSelf());
}

TEST_F(UguiControlPainterTest, AHorizontalLineIgnoresTheSecondY) {
  painter.Begin();
  painter.DrawLine("line", 0xFFFFFF, 0, 15, 40, 1, true);
  painter.End();
  // The cast relies on a line being drawn with an icon element.
  auto* icon = static_cast<UguiControlPainter::IconElement*>(painter.Elements()[0].get())->Icon();
  // The line runs from y 15 to y 1, yet the result is flat: 40 wide and 1 high at the first y.
  const LegacyRect r = SolidOf(icon);
  EXPECT_FLOAT_EQ(r.y, 15);
  EXPECT_FLOAT_EQ(r.w, 40);
  EXPECT_FLOAT_EQ(r.h, 1);
}

TEST_F(UguiControlPainterTest, AlphaIsCappedAndATintOverridesIt) {
  const UguiControlPainter::Color white{1, 1, 1, 1};
  // Alpha is given in percent: 150 is capped to 1, and 40 becomes 0.4.
  painter.SetAlpha(150);
  EXPECT_FLOAT_EQ(painter.Alpha(), 1);
  painter.SetAlpha(40);
  EXPECT_FLOAT_EQ(painter.Modulate(white).a, 0.4f);
  painter.SetTint(UguiControlPainter::DarkenTintArgb);
  const auto c = painter.Modulate(white);
  // The alpha of 40 percent is still set, but the tint's own opaque alpha replaces it.
  EXPECT_FLOAT_EQ(c.a, 1);
  EXPECT_NEAR(c.r, 0x9A / 255.0f, 1e-6);
  // Begin drops tint and alpha, so nothing set in one frame reaches the next.
  painter.Begin();
  EXPECT_FALSE(painter.HasTint());
  EXPECT_FLOAT_EQ(painter.Alpha(), 1);
}

TEST_F(UguiControlPainterTest, DarkeningFollowsTheStandardBatch) {
  auto& data = DataCenter::GetInstance();
  const bool saved = data.standardBatchFlag;
  data.standardBatchFlag = false;
  // The case without the flag comes first, while no tint is set; after a successful BeginDarken
  // the reading would prove nothing.
  painter.BeginDarken();
  const bool darkWithout = painter.HasTint();
  data.standardBatchFlag = true;
  painter.BeginDarken();
  const bool darkWith = painter.HasTint();
  painter.EndDarken();
  const bool darkAfter = painter.HasTint();
  // The flag belongs to a singleton, so it is put back for the tests that follow.
  data.standardBatchFlag = saved;
  EXPECT_FALSE(darkWithout);
  EXPECT_TRUE(darkWith);
  EXPECT_FALSE(darkAfter);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
