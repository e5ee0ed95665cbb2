// Chat bubbles: the markup tags they keep, their size and their time.
#include <gtest/gtest.h>

#include <string>

#include "ui/WidgetTestSupport.h"
#include "world/ChatBubble.h"

namespace Nuvero::Game::Testing {
namespace {

// The small font measures 2 units a character.
class ChatBubbleTest : public WidgetTest {
 protected:
  ManualClock clock;
};

TEST_F(ChatBubbleTest, SixColourTagsKeepTheFirstFourOfTheTable) {
  // In the tag table white, blue, black, green come before yellow and orange.
  const ChatBubble bubble(u"c#orangef c#yellowe c#greend c#blackc c#blueb c#whitea");
  ASSERT_EQ(bubble.lines.size(), 1u);
  EXPECT_EQ(bubble.lines[0], u"f e c#greend c#blackc c#blueb c#whitea");
  EXPECT_EQ(ChatBubble::KeepFirstTags(u"c#red1 c#red2 c#red3 c#red4 c#red5"),
            u"1 c#red2 c#red3 c#red4 c#red5");
  EXPECT_EQ(ChatBubble::KeepFirstTags(u"không có thẻ"), u"không có thẻ");
}

TEST_F(ChatBubbleTest, SizeStaysBetweenItsBounds) {
  const ChatBubble word(u"Hi");
  EXPECT_EQ(word.width, 40);
  EXPECT_EQ(word.height, 20);
  std::u16string longText;
  for (int i = 0; i < 30; ++i) longText += u"chào ";
  const ChatBubble wrapped(longText);
  ASSERT_GT(wrapped.lines.size(), 3u);
  for (const auto& line : wrapped.lines)
    EXPECT_LE(GameFont::GetWidth(GameFont::small, line), 70) << line.size();
  EXPECT_LE(wrapped.width, 80);
  EXPECT_EQ(wrapped.height, 8 + 8 * static_cast<int32_t>(wrapped.lines.size()));
}

TEST_F(ChatBubbleTest, PlacedOverTheAnchorAndExpiredAfterTenSeconds) {
  ChatBubble bubble(u"Xin chào");
  EXPECT_FALSE(bubble.PlaceAndCheckExpired(300, 200));
  EXPECT_EQ(bubble.cx, 300 - bubble.width / 2);
  EXPECT_EQ(bubble.cy + bubble.height, 200 - 7);
  clock.now += 10000;
  EXPECT_FALSE(bubble.PlaceAndCheckExpired(300, 200));
  clock.now += 1;
  EXPECT_TRUE(bubble.PlaceAndCheckExpired(300, 200));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
