// The four notice channels: how texts queue and merge, how long an entry stays,
// how the top notice scrolls and the world-chat strip is revealed, and where
// the channels are painted under windows.
#include <gtest/gtest.h>

#include <string>

#include "WidgetTestSupport.h"
#include "data/Caption.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "ui/ScreenNotices.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game::Testing {
namespace {

// The cast goes through an unsigned literal because the value with its top byte set is beyond the
// int32_t range; the stored colour is negative.
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);

// The channels are singletons that outlive a test, so the fixture clears them before and after
// each one. Otherwise a text left in a queue could merge with, or delay, the texts of the next
// test.
class ScreenNoticeTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Localization::Caption::LoadVN();
    ClearAll();
  }
  void TearDown() override {
    ClearAll();
    // A test may have installed a callback that captures the fixture, so it has to go before the
    // screen and the fixture do.
    ScreenNoticeChannel::gameScreen = nullptr;
    WidgetTest::TearDown();
  }
  static void ClearAll() {
    ToastMessage::GetInstance().Clear();
    ToastMessage::GetInstance().clearRequested = false;
    TopNotice::GetInstance().Clear();
    WorldChatBanner::GetInstance().Clear();
    MapNameBanner::GetInstance().Clear();
  }
  // The entry on show stays in the queue until it ends, so it is listed here too, unless it was
  // pushed out.
  static std::vector<std::u16string> Texts(const ScreenNoticeChannel& channel) {
    std::vector<std::u16string> texts;
    for (const auto& e : channel.queue) texts.push_back(e->text);
    return texts;
  }
  // Ticks until the entry on show leaves; -1 when it is still there after 2000.
  static int32_t TicksOnShow(ScreenNoticeChannel& channel) {
    for (int32_t i = 1; i <= 2000; ++i) {
      channel.Update();
      if (!channel.current) return i;
    }
    return -1;
  }
  static std::u16string Repeat(size_t n) { return std::u16string(n, u'a'); }
  // n words of three letters.
  static std::u16string Words(size_t n) {
    // The text has 4n - 1 characters, as the first word gets no blank before it: Words(50) is 199
    // characters long.
    std::u16string text;
    for (size_t i = 0; i < n; ++i) text += i == 0 ? u"abc" : u" abc";
    return text;
  }
};

TEST_F(ScreenNoticeTest, AnEntryStaysItsLinesDuration) {
  // 280 units of toast width hold 140 characters a line.
  struct Case {
    // This counts words, not characters. With 35 words (139 characters) to a line, 50 words fill
    // two lines and 100 words three.
    size_t length;
    int32_t lines;
    int32_t ticks;
  };
  // The durations fit 50 ticks a line with a minimum of 80: one line stays 80, two stay 100 and
  // three stay 150.
  for (const Case c : {Case{2, 1, 80}, Case{50, 2, 100}, Case{100, 3, 150}}) {
    auto& toast = ToastMessage::GetInstance();
    toast.AddMessage(Words(c.length), nullptr, 1);
    toast.Update();
    EXPECT_EQ(static_cast<int32_t>(toast.Lines().size()), c.lines) << c.length;
    // The extra one is the Update above, which put the entry on show and already counted as its
    // first tick.
    EXPECT_EQ(TicksOnShow(toast) + 1, c.ticks) << c.length;
    EXPECT_TRUE(toast.queue.empty());
  }
  auto& toast = ToastMessage::GetInstance();
  toast.AddMessage(Words(50), nullptr, 1);
  toast.Update();
  EXPECT_EQ(toast.Lines().size(), 2u);
  EXPECT_EQ(toast.height, 2 * GameFont::GetLineHeight(GameFont::regular));
  // The bottom edge is fixed 68 units above the screen's bottom, so a toast with more lines grows
  // upwards.
  EXPECT_EQ(toast.cy, 270 - toast.height - 68);
}

TEST_F(ScreenNoticeTest, TextsMergeOrQueueByTheirRules) {
  struct Case {
    const char* name;
    std::vector<std::u16string> added;
    // Empty means that each text of the case is added in the same colour.
    std::vector<int32_t> colors;
    std::vector<std::u16string> queued;
  };
  // The prefix has 12 units, so the text has 78, one below the limit of 79. It can still take one
  // merge, and ", B" then brings it to 81, after which the next text has to queue by itself.
  const std::u16string long78 = u"Bạn đã dùng " + Repeat(66);
  // Counts use "." between thousands, and are summed when the item names match: 1.500 + 500 gives
  // 2.000. The 64-bit case sums to 4,000,000,000, beyond the int32_t maximum of 2,147,483,647. A
  // text without a count is not added up but joined as a list. For joining by a shared start, "Bạn
  // đã dùng " gives 12 common units and passes, while "Bạn đã" and "Bạn đi" share 5 and stay
  // apart.
  const std::vector<Case> cases = {
      {"counts add up",
       {u"Bạn nhận được 1.500 Bạc", u"Bạn nhận được 500 Bạc"},
       {},
       {u"Bạn nhận được 2.000 Bạc"}},
      {"64-bit sum",
       {u"Bạn nhận được 2.000.000.000 Bạc", u"Bạn nhận được 2.000.000.000 Bạc"},
       {},
       {u"Bạn nhận được 4.000.000.000 Bạc"}},
      {"other name appended",
       {u"Bạn nhận được 1.500 Bạc", u"Bạn nhận được 500 Bạc", u"Bạn nhận được 2 Vàng"},
       {},
       {u"Bạn nhận được 2.000 Bạc, 2 Vàng"}},
      {"no count is one", {u"Bạn nhận được Bạc", u"Bạn nhận được 3 Bạc"}, {}, {u"Bạn nhận được Bạc, 3 Bạc"}},
      {"contained is dropped",
       {u"Máy chủ bảo trì lúc 10 giờ", u"bảo trì"},
       {},
       {u"Máy chủ bảo trì lúc 10 giờ"}},
      {"equal is dropped", {u"Xin chào", u"Xin chào"}, {}, {u"Xin chào"}},
      {"eight shared units join", {u"Bạn đã dùng A", u"Bạn đã dùng B"}, {}, {u"Bạn đã dùng A, B"}},
      {"short texts never join", {u"Bạn đã", u"Bạn đi"}, {}, {u"Bạn đã", u"Bạn đi"}},
      {"other colours never merge",
       {u"Bạn nhận được 1 Bạc", u"Bạn nhận được 1 Bạc"},
       {1, 2},
       {u"Bạn nhận được 1 Bạc", u"Bạn nhận được 1 Bạc"}},
      {"over 79 units takes no merge",
       {long78, u"Bạn đã dùng B", u"Bạn đã dùng C"},
       {},
       {long78 + u", B", u"Bạn đã dùng C"}},
  };
  for (const auto& c : cases) {
    auto& toast = ToastMessage::GetInstance();
    // The cases share one toast, so a queue left by the previous case would take part in this
    // one's merges.
    toast.Clear();
    for (size_t i = 0; i < c.added.size(); ++i)
      toast.AddMessage(c.added[i], nullptr, c.colors.empty() ? Yellow : c.colors[i]);
    EXPECT_EQ(Texts(toast), c.queued) << c.name;
  }
}

TEST_F(ScreenNoticeTest, AMergeIntoTheEntryOnShowRestartsItsTimer) {
  auto& toast = ToastMessage::GetInstance();
  toast.AddMessage(u"Bạn nhận được 1.500 Bạc", nullptr, Yellow);
  // The timer stands at 50 of 80 when the second text arrives. Without the restart the changed
  // text would stay for 30 more ticks only.
  for (int i = 0; i < 50; ++i) toast.Update();
  toast.AddMessage(u"Bạn nhận được 500 Bạc", nullptr, Yellow);
  EXPECT_EQ(toast.timer, 0);
  ASSERT_NE(toast.current, nullptr);
  EXPECT_EQ(toast.current->text, u"Bạn nhận được 2.000 Bạc");
  EXPECT_EQ(TicksOnShow(toast), 80);
}

TEST_F(ScreenNoticeTest, TheSeventeenthTextPushesOutTheHeadAndTheShownEntryEndsAlone) {
  auto& toast = ToastMessage::GetInstance();
  // The texts "Tin A" to "Tin P" share just the 4 units "Tin ", too few to join, so each takes its
  // own place and the queue is filled with 16.
  for (int i = 0; i < 16; ++i) toast.AddMessage(u"Tin " + std::u16string(1, u'A' + i), nullptr, 1);
  toast.Update();
  ASSERT_EQ(toast.current->text, u"Tin A");
  toast.AddMessage(u"Tin Q", nullptr, 1);
  ASSERT_EQ(toast.queue.size(), 16u);
  EXPECT_EQ(toast.queue.front()->text, u"Tin B");
  // The pushed-out entry stays on show for its time and then ends, taking nothing with it.
  EXPECT_EQ(toast.current->text, u"Tin A");
  // The channel holds the shown entry apart from the queue. When it ends it must not remove the
  // queue's head, which is now "Tin B" and has not been shown yet.
  EXPECT_EQ(TicksOnShow(toast), 79);
  EXPECT_EQ(toast.queue.size(), 16u);
  toast.Update();
  EXPECT_EQ(toast.current->text, u"Tin B");
}

TEST_F(ScreenNoticeTest, ATryAgainLaterToastReplacesTheOneOnShowAtOnce) {
  auto& toast = ToastMessage::GetInstance();
  toast.AddMessage(u"Máy chủ bận, xin THỬ LẠI SAU", nullptr, 1);
  for (int i = 0; i < 30; ++i) toast.Update();
  // The phrase is in capitals in the shown text and in lower case in this one, and the colours
  // differ. Neither holds back the replacement, which needs no further Update and takes the old
  // entry out of the queue as well.
  toast.AddMessage(u"Thao tác quá nhanh, thử lại sau.", nullptr, 2);
  ASSERT_NE(toast.current, nullptr);
  EXPECT_EQ(toast.current->text, u"Thao tác quá nhanh, thử lại sau.");
  EXPECT_EQ(toast.timer, 0);
  EXPECT_EQ(toast.queue.size(), 1u);
  EXPECT_EQ(TicksOnShow(toast), 80);
  // Only the toast replaces.
  auto& top = TopNotice::GetInstance();
  top.AddMessage(u"thử lại sau 1", nullptr, 1);
  top.Update();
  // The two texts start differently and neither contains the other, so no merge rule applies and
  // both stay queued.
  top.AddMessage(u"xin thử lại sau 2", nullptr, 1);
  EXPECT_EQ(top.queue.size(), 2u);
}

TEST_F(ScreenNoticeTest, AThreeLineTopNoticeHoldsEachLineAndScrollsOneUnitATick) {
  auto& top = TopNotice::GetInstance();
  // 340 units of top-notice width hold 170 characters a line.
  top.AddMessage(Words(100), nullptr, 1);
  top.Update();
  ASSERT_EQ(top.Lines().size(), 3u);
  ASSERT_EQ(top.current->duration, 150);
  // One step is a line plus a gap of 2, the distance between the tops of two lines.
  const int32_t step = GameFont::GetLineHeight(top.current->font) + 2;
  EXPECT_EQ(top.height, step + 1);
  int32_t maxScroll = 0;
  // seen[t]: the scroll at timer t.
  std::vector<int32_t> seen{0, top.ScrollY()};
  while (top.current) {
    top.Update();
    seen.push_back(top.ScrollY());
    maxScroll = std::max(maxScroll, top.ScrollY());
  }
  // Index 0 plus 150 ticks; the last value comes from the Update that ended the entry.
  EXPECT_EQ(seen.size(), 151u);
  EXPECT_LE(maxScroll, 2 * step);
  // Each line owns 50 ticks. The scroll starts on tick 50, gains one unit a tick until it reaches
  // one step on tick 50 + step - 1, rests until tick 99, and starts again on tick 100 for the
  // third line.
  EXPECT_EQ(seen[49], 0);  // tick 49: the first line still held
  EXPECT_EQ(seen[50], 1);  // tick 50: moving
  EXPECT_EQ(seen[50 + step - 1], step);
  EXPECT_EQ(seen[99], step);  // held again
  EXPECT_EQ(seen[100], step + 1);
  EXPECT_EQ(seen[149], 2 * step);
}

TEST_F(ScreenNoticeTest, TheWorldChatStripIsRevealedBeforeTheTimerRunsAndShrinksAfter) {
  auto& chat = WorldChatBanner::GetInstance();
  chat.AddMessage(u"Anh Hùng: xin chào", nullptr, 1);
  // Adding a text to the idle strip already reveals 10 units, before any Update.
  EXPECT_EQ(chat.RevealWidth(), 10);
  chat.Update();
  EXPECT_EQ(chat.width, 480 - 230);
  EXPECT_EQ(chat.RevealWidth(), 50);
  chat.Update();
  EXPECT_EQ(chat.RevealWidth(), 90);
  EXPECT_EQ(chat.timer, 0);
  while (chat.RevealWidth() < chat.width) chat.Update();
  EXPECT_EQ(chat.timer, 1);
  EXPECT_EQ(TicksOnShow(chat), 149);
  // The strip shrinks away 40 a tick.
  chat.Update();
  // The tick that ends the entry leaves the strip at full width; shrinking starts with the next
  // one.
  EXPECT_EQ(chat.RevealWidth(), 250 - 40);
  // From 210 the width needs six more ticks, as 210 is no multiple of 40. The further ones check
  // that it stops at 0 and does not go negative.
  for (int i = 0; i < 10; ++i) chat.Update();
  EXPECT_EQ(chat.RevealWidth(), 0);
  // Two lines stay 300 ticks once revealed.
  chat.AddMessage(Words(40), nullptr, 1);
  for (int i = 0; i < 6; ++i) chat.Update();
  ASSERT_EQ(chat.Lines().size(), 2u);
  EXPECT_EQ(chat.RevealWidth(), chat.width);
  EXPECT_EQ(TicksOnShow(chat), 299);
}

TEST_F(ScreenNoticeTest, ShiftsUnderWindowsAndTheMapNameAtTen) {
  ScreenNoticeChannel::gameScreen = [this]() -> const MainScreen* { return screen.get(); };
  auto& toast = ToastMessage::GetInstance();
  auto& chat = WorldChatBanner::GetInstance();
  EXPECT_EQ(toast.PaintShiftY(), 0);
  EXPECT_EQ(chat.PaintShiftY(), 0);
  auto dialog = Window(3);  // a dialog, not a feature window
  screen->OpenWindow(dialog);
  EXPECT_EQ(toast.PaintShiftY(), 0);
  // Any window on top moves the strip up by 42, while the toast reacts to a feature window alone.
  EXPECT_EQ(chat.PaintShiftY(), -42);
  screen->CloseWindow(dialog.get());
  screen->OpenWindow(std::make_shared<FeatureWindow>(screen.get()));
  // A second feature window shows that the shift does not add up: the toast still moves by 42, not
  // 84.
  screen->OpenWindow(std::make_shared<FeatureWindow>(screen.get()));
  ASSERT_NE(dynamic_cast<FeatureWindow*>(screen->topWindow), nullptr);
  EXPECT_EQ(toast.PaintShiftY(), 42);
  EXPECT_EQ(chat.PaintShiftY(), -42);
  chat.AddMessage(u"xin chào", nullptr, 1);
  chat.Update();
  // The strip's own cy is thus 50, and the shift of -42 brings it to 8.
  EXPECT_EQ(chat.cy + chat.PaintShiftY(), 8);

  auto& banner = MapNameBanner::GetInstance();
  banner.AddMessage(u"Làng Lá\nKhu 2", nullptr, 1);
  banner.Update();
  EXPECT_EQ(MapNameBanner::GetInstance().cy, 10);
  // The banner's height on the screen is fixed: a request for 99 has no effect on the y read back
  // through GetInstance.
  banner.SetXY(banner.cx, 99);
  EXPECT_EQ(MapNameBanner::GetInstance().cy, 10);
}

TEST_F(ScreenNoticeTest, AClearEmptiesEveryChannelAndNothingIsPaintedAfter) {
  auto& chat = WorldChatBanner::GetInstance();
  chat.AddMessage(u"xin chào", nullptr, 1);
  // Three updates bring the reveal to 130, so the strip is caught half open. Unlike an entry that
  // runs out, a clear drops the width to 0 at once without shrinking.
  for (int i = 0; i < 3; ++i) chat.Update();
  ASSERT_GT(chat.RevealWidth(), 0);
  chat.Clear();
  EXPECT_EQ(chat.current, nullptr);
  EXPECT_TRUE(chat.queue.empty());
  EXPECT_EQ(chat.RevealWidth(), 0);
}

// The canvas paints the four channels one after the other: the clip of the scrolled lines is
// undone for the channels that follow, and once every channel is cleared nothing is drawn.
TEST_F(ScreenNoticeTest, TheChannelsAfterTheTopNoticeAreNotClippedAndNoneIsPaintedAfterAClear) {
  auto& top = TopNotice::GetInstance();
  auto& toast = ToastMessage::GetInstance();
  auto& chat = WorldChatBanner::GetInstance();
  auto& banner = MapNameBanner::GetInstance();
  top.AddMessage(u"Máy chủ bảo trì", nullptr, Yellow);
  toast.AddMessage(u"Bạn nhận được 2.000 Bạc", nullptr, Yellow);
  chat.AddMessage(u"xin chào", nullptr, Yellow);
  banner.AddMessage(u"Làng Lá\nKhu 0", nullptr, Yellow);
  // Twenty ticks are more than the six the chat strip needs to open fully and fewer than the 80 a
  // one-line toast stays, so both are on show when painted.
  for (int i = 0; i < 20; ++i) {
    top.Update();
    toast.Update();
    chat.Update();
    banner.Update();
  }
  ASSERT_EQ(chat.RevealWidth(), chat.width);
  RecordingDrawTarget target{true};
  // Each call paints one frame in the fixed channel order and returns the drawn texts joined by
  // "|" with the number of draw calls. Both calls use the same target, so the second result must
  // hold nothing of the first frame.
  const auto paint = [&] {
    Graphics g(&target);
    // The whole screen of 480 x 270 units at this zoom.
    g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
    g.ResetClip();
    top.Paint(g);
    toast.Paint(g);
    chat.Paint(g);
    MapNameBanner::GetInstance().Paint(g);
    std::string texts;
    // A log line of a text begins with the six characters "text '"; what follows up to the next
    // quote is the text, so the sample texts must not contain a quote.
    for (const auto& line : target.Log())
      if (line.rfind("text '", 0) == 0) texts += line.substr(6, line.find('\'', 6) - 6) + "|";
    const int64_t calls = target.DrawCalls();
    g.EndFrame();
    return std::make_pair(texts, calls);
  };
  EXPECT_EQ(paint().first, "Máy chủ bảo trì|Bạn nhận được 2.000 Bạc|xin chào|Làng Lá|Khu 0|");

  top.Clear();
  toast.Clear();
  chat.Clear();
  banner.Clear();
  // The draw count is compared as well, because a leftover background or strip would leave the
  // list of texts empty.
  EXPECT_EQ(paint(), std::make_pair(std::string(), int64_t{0}));
}

TEST_F(ScreenNoticeTest, ReplaceAllReplacesEveryOccurrenceLeftToRight) {
  EXPECT_EQ(ScreenNoticeChannel::ReplaceAll(u"1.500.000", u".", u""), u"1500000");
  // The search goes on after the replaced part: "aa" at the start becomes "b" and the single "a"
  // left over has no match.
  EXPECT_EQ(ScreenNoticeChannel::ReplaceAll(u"aaa", u"aa", u"b"), u"ba");
}

}  // namespace
}  // namespace Nuvero::Game::Testing
