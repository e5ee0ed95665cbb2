// Floating texts: who gets one, how many live, how long, and what they read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/XYEntity.h"
#include "data/Caption.h"
#include "game/FloatingText.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

// Adds floating texts at chosen anchors, steps them with UpdateAll and reads the static list they
// live in. AddText compares the anchor with the player's position, so the player is put at (1000,
// 1000) and the anchors are laid out around that point. The list and the player are static, and
// are cleared before and after each test so that nothing carries over.
class FloatingTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Character::ResetForTests();
    FloatingText::ClearAll();
    Character::GetInstance()->SetXY(1000, 1000);
  }
  void TearDown() override {
    FloatingText::ClearAll();
    Character::ResetForTests();
  }
  static std::shared_ptr<XYEntity> At(int32_t x, int32_t y) { return XYEntity::Create(x, y); }
  static size_t Live() { return FloatingText::activeTexts.size(); }
};

// The limit holds for each axis by itself and includes 300: (700, 1300) is 300 off on both and
// passes, though about 424 away in a straight line, while 301 on one axis is too far.
TEST_F(FloatingTextTest, OnlyAnchorsWithinThreeHundredGetOne) {
  for (const auto& [x, y, added] : {std::tuple{1301, 1000, false}, std::tuple{1000, 699, false},
                                    std::tuple{1300, 1000, true}, std::tuple{700, 1300, true}}) {
    FloatingText::ClearAll();
    FloatingText::AddText(u"10", At(x, y), 20, 0);
    EXPECT_EQ(Live(), added ? 1u : 0u) << x << "," << y;
  }
  // The loop's last row left one text, so a count still at one shows that a null anchor adds
  // nothing.
  FloatingText::AddText(u"10", nullptr, 20, 0);
  EXPECT_EQ(Live(), 1u);
}

TEST_F(FloatingTextTest, TheBusyTypesAndTheWholeListAreBounded) {
  const auto anchor = At(1000, 1000);
  // Types 0 and 3 take turns and share one bound: the twelfth text, "l", pushes out "a".
  for (int i = 0; i < 12; ++i)
    FloatingText::AddText(std::u16string(1, u'a' + i), anchor, 20, i % 2 == 0 ? 0 : 3);
  EXPECT_EQ(Live(), 11u);
  EXPECT_EQ(FloatingText::activeTexts.front().text, u"b");  // the oldest went first
  FloatingText::ClearAll();
  for (int i = 0; i < 81; ++i) FloatingText::AddText(u"+1", anchor, 20, 6);
  EXPECT_EQ(Live(), 81u);
  // The list is full at 81, yet the new text is at the back, so an older one made room for it.
  FloatingText::AddText(u"+2", anchor, 20, 6);
  EXPECT_EQ(Live(), 81u);
  EXPECT_EQ(FloatingText::activeTexts.back().text, Localization::Caption::expPrefix + u"+2");
}

TEST_F(FloatingTextTest, ATextLivesTwentyUpdates) {
  FloatingText::AddText(u"5", At(1000, 1000), 20, 0);
  for (int i = 0; i < 20; ++i) FloatingText::UpdateAll();
  ASSERT_EQ(Live(), 1u);
  EXPECT_EQ(FloatingText::activeTexts.front().age, 20);
  // Age 20 is still alive; the 21st update removes the text.
  FloatingText::UpdateAll();
  EXPECT_EQ(Live(), 0u);
}

TEST_F(FloatingTextTest, TextsReadTheirTypesCaptions) {
  struct Case {
    int32_t type;
    std::u16string content, text;
  };
  // Types 2, 5 and 14 show a fixed caption and ignore the content, type 0 shows the content alone,
  // and the others put a caption before it.
  for (const Case& c :
       {Case{2, u"123", u"Né đòn"}, Case{5, u"", u"Né đòn"}, Case{7, u"+500", u"Bạc +500"},
        Case{8, u"+5", u"Bạc khóa +5"}, Case{10, u"-3", u"Vàng khóa -3"}, Case{12, u"+1", u"Hoạt lực +1"},
        Case{14, u"x", u"Né Sát Thương"}, Case{0, u"77", u"77"}}) {
    FloatingText::ClearAll();
    FloatingText::AddText(c.content, At(1000, 1000), 20, c.type);
    ASSERT_EQ(Live(), 1u);
    EXPECT_EQ(FloatingText::activeTexts.front().text, c.text) << c.type;
  }
}

TEST_F(FloatingTextTest, TheAnchorIsFollowedButNotKeptAlive) {
  auto anchor = At(1000, 1000);
  FloatingText::AddText(u"9", anchor, 20, 0);
  const auto& text = FloatingText::activeTexts.front();
  EXPECT_GE(text.baseHeight, 11);
  EXPECT_LE(text.baseHeight, 20);
  anchor->SetXY(1010, 990);
  FloatingText::UpdateAll();
  EXPECT_EQ(text.anchorX, 1010);
  EXPECT_EQ(text.anchorY, 990);
  const std::weak_ptr<XYEntity> watch = anchor;
  anchor.reset();
  // Expired at once, so the list holds no owning reference to the anchor.
  EXPECT_TRUE(watch.expired());
  for (int i = 0; i < 5; ++i) FloatingText::UpdateAll();
  ASSERT_EQ(Live(), 1u);
  EXPECT_EQ(FloatingText::activeTexts.front().anchorX, 1010);
  // One update before the anchor went and five after: the text keeps ageing at the last known
  // position.
  EXPECT_EQ(FloatingText::activeTexts.front().age, 6);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
