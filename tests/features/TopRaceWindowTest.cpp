// The top race and event ranking windows and the reward events they share: the tables each tab
// and category asks for, the class filter, the race-closed notice, the clan columns, the reward
// events and their detail lines, short messages, and the event ranking's requests and rows.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "features/events/EventInfoRecord.h"
#include "features/events/EventMessageHandlers.h"
#include "features/events/EventRankingWindow.h"
#include "features/events/TopRaceWindow.h"
#include "features/social/ChatWindow.h"
#include "game/GameWorldFixture.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/ChatLogView.h"
#include "ui/ComboBox.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game::Testing::TopRaceWindowTestFile {
namespace {

using Bytes = std::vector<uint8_t>;

// Input for one event record. A start or end of -1 means that time is not set, and each label
// stands for one reward, so a repeated label puts two rewards under one name.
struct Event {
  std::u16string title;
  std::u16string description;
  int64_t start = -1;
  int64_t end = -1;
  std::vector<std::u16string> labels;
};

// One event record from its layout: title, description, start, end, count, (label, item)s. The
// items are empty slots (id -1).
void WriteEvent(DataWriter& out, const Event& event, int announced = -1) {
  out.WriteUTF(event.title);
  out.WriteUTF(event.description);
  out.WriteLong(event.start);
  out.WriteLong(event.end);
  // With announced left at -1 the count byte matches the labels. A larger value, such as 50 with a
  // single label, makes the record promise more than its bytes hold, which is how the tests build
  // a cut record.
  out.WriteByte(static_cast<int8_t>(announced < 0 ? static_cast<int>(event.labels.size()) : announced));
  for (const auto& label : event.labels) {
    out.WriteUTF(label);
    out.WriteShort(-1);
  }
}

// Body of a -123 message that carries a list: a count byte, then the records back to back. As in
// WriteEvent, announced replaces the true count, so 9 with one event gives a list that ends too
// early.
Bytes RewardEvents(const std::vector<Event>& events, int announced = -1) {
  DataWriter out;
  out.WriteByte(static_cast<int8_t>(announced < 0 ? static_cast<int>(events.size()) : announced));
  for (const auto& event : events) WriteEvent(out, event);
  return out.ToByteArray();
}

// A -22 or -54 ranking: flag, count, rows whose rank is always 7.
Bytes PlayerRanking(bool open, const std::vector<std::u16string>& names) {
  DataWriter out;
  out.WriteBoolean(open);
  out.WriteByte(static_cast<int8_t>(names.size()));
  for (const auto& name : names) {
    // The constant rank 7 lets a test tell a row's position from the rank sent with it: the second
    // row must show 2, not 7.
    out.WriteByte(7);
    out.WriteUTF(name);
    out.WriteShort(40);
    out.WriteLong(1234567);
    // This byte picks the class name. 0 comes out as "Ninja Kiếm", the one name SetUp installs,
    // while the 40 above does not appear in the row texts.
    out.WriteByte(0);
    out.WriteUTF(u"Hỏa Long");
  }
  return out.ToByteArray();
}

// Runs the windows without a server: a test feeds messages straight to EventMessageHandlers, taps
// through OnClick or OnAction, and reads the requests left in the send queue.
class TopRaceWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    data.SetScreen(screen);
    auto kiem = std::make_shared<DataNameChar>(0);
    kiem->name = u"Ninja Kiếm";
    data.charClassNames = {kiem};
    // These fields are static and outlive a window, which is how a reopened window finds its last
    // tab. They are reset here and again in TearDown, so no test starts on a tab another one left
    // behind.
    TopRaceWindow::lastTab = 0;
    TopRaceWindow::lastSubTabs = {};
    EventRankingWindow::lastTabIndex = 0;
  }
  void TearDown() override {
    screen->windowStack.clear();
    // topWindow is a raw pointer that owns nothing, so it must not stay set once the stack has let
    // its windows go.
    screen->topWindow = nullptr;
    ChatLogView::selectedContact.clear();
    TopRaceWindow::lastTab = 0;
    TopRaceWindow::lastSubTabs = {};
    EventRankingWindow::lastTabIndex = 0;
    // DataCenter is a singleton that outlasts the fixture, so it has to drop this test's screen.
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }
  std::shared_ptr<TopRaceWindow> OpenRace() {
    auto window = std::make_shared<TopRaceWindow>(screen.get());
    screen->OpenWindow(window);
    screen->topWindow = window.get();
    return window;
  }
  // Takes the queue as well as reading it, so each call shows just what was sent since the last
  // one. In "EA 00 02 00 00", EA is the command -22 as a byte, 00 02 the body length, then come
  // the table number and the class filter.
  std::string Sent() { return Tools::ToHex(TakeQueued()); }
  static void TapTab(TopRaceWindow& window, int32_t tab) {
    // The index has to be set before OnClick: the region made here has dummy coordinates, so the
    // strip's selectedIndex is what names the tapped tab.
    window.raceTabs->tabStrip->selectedIndex = tab;
    window.OnClick(TouchRegion(TopRaceWindow::RaceTabAction, 0, 0, 1, 1, nullptr, &window), 0, 0);
  }
  static void TapCategory(TopRaceWindow& window, int32_t category) {
    window.categoryTabs->tabStrip->selectedIndex = category;
    window.OnClick(TouchRegion(RankingListWindow::TabStripAction, 0, 0, 1, 1, nullptr, &window), 0, 0);
  }
  // Joins the cells the window would show for a zero-based position, so one string checks column
  // order and formatting together.
  static std::string Row(const RankingListWindow& window, int32_t position) {
    std::string line;
    for (const auto& text : window.CellTexts(position))
      line += (line.empty() ? "" : "|") + TextUtils::ToUtf8(text);
    return line;
  }
};

TEST_F(TopRaceWindowTest, EachTabAndCategoryAsksForItsTableWithTheFilter) {
  auto window = OpenRace();
  EXPECT_EQ(window->raceTabs->tabs->labels,
            (std::vector<std::u16string>{u"Đua Top", u"Sự kiện", u"Theo tuần", u"Thưởng"}));
  EXPECT_EQ(window->categoryTabs->tabs->labels[0], u"Cao thủ");
  EXPECT_EQ(Sent(), "EA 00 02 00 00");

  struct Case {
    int32_t tab;
    int32_t category;
    std::string sent;
  };
  // The third byte from the left of the body and length, after 00 02, is the table: 0A is 10, 09
  // is 9 and 17 is 23. The numbers do not follow the category order, so each pair is pinned by
  // itself.
  for (const Case& c :
       {Case{1, 2, "EA 00 02 0A 00"}, Case{1, 4, "EA 00 02 09 00"}, Case{2, 3, "EA 00 02 17 00"}}) {
    TapTab(*window, c.tab);
    // Switching tabs already asks for the table of that tab's remembered category. That request is
    // dropped here so that Sent() below holds the category's own.
    TakeQueued();
    TapCategory(*window, c.category);
    EXPECT_EQ(Sent(), c.sent) << c.tab << "/" << c.category;
  }
  // The window reopens on "Theo tuần" / "Săn Boss"; the event tab keeps its "Câu cá".
  window = OpenRace();
  EXPECT_EQ(window->RaceTab(), 2);
  EXPECT_EQ(window->Category(), 3);
  EXPECT_EQ(Sent(), "EA 00 02 17 00");
  TapTab(*window, 1);
  EXPECT_EQ(Sent(), "EA 00 02 09 00");

  // The class filter resends the table; its choice goes with requests while it is hidden too.
  TapTab(*window, 0);
  TapCategory(*window, 0);
  TakeQueued();
  // The chosen option's index goes out as the filter byte, so 3 gives the final 03.
  window->classFilterCombo->options->selectedIndex = 3;
  window->OnAction(RankingListWindow::FilterAction, std::any(window->classFilterCombo->options), nullptr);
  EXPECT_EQ(Sent(), "EA 00 02 00 03");
  struct Shown {
    int32_t tab;
    int32_t category;
    bool filter;
  };
  for (const Shown& s : {Shown{0, 0, true}, Shown{0, 1, false}, Shown{1, 0, false}, Shown{2, 2, true}}) {
    TapTab(*window, s.tab);
    TapCategory(*window, s.category);
    window->Update();
    EXPECT_EQ(!window->classFilterCombo->isHidden, s.filter) << s.tab << "/" << s.category;
  }
  // The loop left tab 0 on category 1, so the tap below picks the category already shown. It must
  // still send its request, with filter 3 kept although the combo is hidden there.
  TapTab(*window, 0);
  TakeQueued();
  TapCategory(*window, 1);
  EXPECT_EQ(Sent(), "EA 00 02 01 03");

  // The reward tab asks for the events until they have come, and never becomes the tab reopened.
  TapTab(*window, 3);
  EXPECT_EQ(Sent(), "85 00 01 C7");
  // An event without rewards or times is enough to count as loaded.
  Message events(-123, RewardEvents({{u"Đua cấp", u"", -1, -1, {}}}));
  EventMessageHandlers::OnReceiveRewardEvents(events);
  TapTab(*window, 0);
  TakeQueued();
  TapTab(*window, 3);
  // The list has arrived, so coming back to the tab queues nothing.
  EXPECT_EQ(Sent(), "");
  // Tab 0 was the last ranking tab before the reward tab, so the new window opens there and not on
  // 3.
  EXPECT_EQ(OpenRace()->RaceTab(), 0);
}

TEST_F(TopRaceWindowTest, AClosedRaceHidesTheListAndClansShowTheirColumns) {
  auto window = OpenRace();
  // The message carries a row as well as the closed flag, so the missing list below comes from the
  // flag and not from an empty table.
  Message closed(-22, PlayerRanking(false, {u"An"}));
  EventMessageHandlers::OnReceivePlayerRanking(closed);
  window->Update();
  EXPECT_FALSE(window->isRaceOpen);
  EXPECT_EQ(window->RankListView(), nullptr);
  EXPECT_TRUE(window->classFilterCombo->isHidden);
  std::vector<TouchRegion> regions;
  window->CreateTouchRegions(regions);
  // The tabs over the title bar take taps before the window's drag region.
  ASSERT_FALSE(regions.empty());
  EXPECT_EQ(regions.front().actionId, TopRaceWindow::RaceTabAction);
  bool strip = false;
  for (const auto& region : regions) {
    EXPECT_NE(region.actionId, RankingListWindow::RankListAction);
    strip = strip || region.actionId == RankingListWindow::TabStripAction;
  }
  // The category strip must stay tappable while the race is closed, or the player could not move
  // on to another category.
  EXPECT_TRUE(strip);

  TapCategory(*window, TopRaceWindow::ClanCategory);
  DataWriter out;
  out.WriteBoolean(true);
  out.WriteByte(1);
  // Fields arrive in another order than they are shown: the first string lands in the last column,
  // 5 and 35 become "5+35%", 12 and 30 become "12/30", and the last string is the clan name in the
  // second column.
  out.WriteUTF(u"Phong");
  out.WriteInt(5);
  out.WriteInt(35);
  out.WriteInt(12);
  out.WriteInt(30);
  out.WriteUTF(u"Hỏa Long");
  Message clans(-30, out.ToByteArray());
  EventMessageHandlers::OnReceiveClanRanking(clans);
  // The flag comes with each ranking, so an open table brings back a window that a closed one had
  // emptied.
  EXPECT_TRUE(window->isRaceOpen);
  EXPECT_EQ(Row(*window, 0), "1|Hỏa Long|5+35%|12/30|Phong");
  EXPECT_EQ(window->ShownColumns()[3]->header, u"Thành viên");
  EXPECT_FALSE(window->PaintsScrollBar());

  // Player rows show their position, not their rank.
  TapCategory(*window, 1);
  Message players(-22, PlayerRanking(true, {u"An", u"Bình"}));
  EventMessageHandlers::OnReceivePlayerRanking(players);
  EXPECT_EQ(Row(*window, 1), "2|Bình|1.234.567|Ninja Kiếm|Hỏa Long");
  EXPECT_EQ(window->ShownColumns()[2]->header, u"Nạp vàng");
}

TEST_F(TopRaceWindowTest, TheRewardEventsAreReadOnceAndShortListsAreDropped) {
  auto window = OpenRace();
  TapTab(*window, 3);
  // A count past the bytes left, and an event whose reward count runs past them: both dropped.
  for (const Bytes& bad : {RewardEvents({{u"A", u"", -1, -1, {}}}, 9), [] {
                             DataWriter out;
                             out.WriteByte(1);
                             WriteEvent(out, {u"A", u"", -1, -1, {u"x"}}, 50);
                             return out.ToByteArray();
                           }()}) {
    TakeQueued();
    Message msg(-123, bad);
    EventMessageHandlers::OnReceiveRewardEvents(msg);
    // A list that runs out is dropped whole, with no partial events kept. The value stays absent,
    // which is why returning to the tab below asks again.
    EXPECT_FALSE(window->rewardEvents.has_value());
    TapTab(*window, 0);
    TakeQueued();
    TapTab(*window, 3);
    EXPECT_EQ(Sent(), "85 00 01 C7");
  }
  Message first(-123, RewardEvents({{u"Đua cấp", u"a\\nb", -1, -1, {u"A", u" B ", u"A"}},
                                    {u"Đua nạp", u"", -1, -1, {}}}));
  EventMessageHandlers::OnReceiveRewardEvents(first);
  ASSERT_TRUE(window->rewardEvents.has_value());
  ASSERT_EQ(window->rewardEvents->size(), 2u);
  EXPECT_EQ(window->RewardListView()->itemCount, 2);
  Message second(-123, RewardEvents({{u"Khác", u"", -1, -1, {}}}));
  EventMessageHandlers::OnReceiveRewardEvents(second);
  // Once a list is held, a later one is ignored: still two events, with "Đua cấp" first.
  EXPECT_EQ(window->rewardEvents->size(), 2u);
  EXPECT_EQ((*window->rewardEvents)[0]->texts[0], u"Đua cấp");

  // A tap on the first event opens its detail; a tap on the title closes it.
  window->RewardListView()->selectedIndex = 0;
  window->OnClick(TouchRegion(TopRaceWindow::EventListAction, 0, 0, 1, 1, nullptr, window.get()), 0, 0);
  EXPECT_TRUE(window->IsRewardDetailOpen());
  EXPECT_EQ(window->RewardDetailLines(),
            (std::vector<std::u16string>{u"a", u"b", u"c#bluePhần thưởng: ", u"c#cyan- A", u"", u"",
                                         u"c#cyan- B", u"", u""}));
  EXPECT_EQ(window->RewardGroupsStartLine(), 3);
  EXPECT_EQ(window->RewardLinesView()->itemCount, 9);
  std::vector<TouchRegion> regions;
  window->CreateTouchRegions(regions);
  // Tops are measured from the list's own top, at 15 per line: 4 * 15 = 60 for tier A, 7 * 15 =
  // 105 for tier B. Items of one tier sit side by side and share a top.
  std::vector<int32_t> itemTops;
  for (const auto& region : regions) {
    if (region.actionId == EventInfoRecord::ItemAction)
      itemTops.push_back(region.top - window->RewardLinesView()->cy);
  }
  // Tier A's two items over lines 4 and 5, tier B's one over lines 7 and 8.
  EXPECT_EQ(itemTops, (std::vector<int32_t>{60, 60, 105}));
  window->OnClick(TouchRegion(TopRaceWindow::DetailTitleAction, 0, 0, 1, 1, nullptr, window.get()), 0, 0);
  EXPECT_FALSE(window->IsRewardDetailOpen());

  // The status by start and end.
  const int64_t now = Utils::Time();
  struct Case {
    int64_t start;
    int64_t end;
    std::u16string status;
  };
  for (const Case& c : {Case{-1, now + 60000, u""}, Case{-1, now - 60000, u"c#orangeĐã kết thúc"},
                        Case{now + 60000, -1, u"c#cyanSắp diễn ra"},
                        Case{now - 60000, now + 60000, u"c#yellowĐang diễn ra"}, Case{-1, -1, u""}}) {
    EventInfo event;
    event.startTime = c.start;
    event.endTime = c.end;
    EXPECT_EQ(TopRaceWindow::StatusText(event, now), c.status) << c.start << " " << c.end;
  }
}

TEST_F(TopRaceWindowTest, RewardDetailGroupsTrimmedLabelsAndWritesTheTimeLine) {
  DataWriter out;
  // The end time is set and the start is not, so one time line comes first: time 0, description 1,
  // heading 2, first tier 3.
  WriteEvent(out, {u"Đua", u"mở", -1, 1700000000000, {u"A", u"B", u" A "}});
  Message msg(-123, out.ToByteArray());
  const auto info = EventInfoRecord::Read(msg, "test");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->tierLabels, (std::vector<std::u16string>{u"A", u"B"}));
  ASSERT_EQ(info->tierItems.size(), 2u);
  EXPECT_EQ(info->tierItems[0].size(), 2u);
  EXPECT_EQ(info->tierItems[1].size(), 1u);
  // This list keeps one trimmed label per item in the order received, while tierLabels holds each
  // name once.
  EXPECT_EQ(info->itemTierLabels, (std::vector<std::u16string>{u"A", u"B", u"A"}));
  const auto detail = EventInfoRecord::BuildDetail(*info, 268);
  // The expected text uses the same formatter, so the check does not depend on the time zone of
  // the machine.
  EXPECT_EQ(detail.lines[0], u"c#yellowKết thúc " + Utils::FormatDateTimeWithSeconds(1700000000000));
  EXPECT_EQ(detail.firstRewardLine, 3);

  // Cut inside the description: empty texts and zero times, one log line.
  DataWriter cut;
  cut.WriteUTF(u"Đua");
  // Stands as the length prefix of a 40-byte string with no bytes behind it. Read still returns a
  // record with the title it got, and its unread end time is 0, not the -1 of an unset one.
  cut.WriteShort(40);
  Message cutMsg(-123, cut.ToByteArray());
  const auto partial = EventInfoRecord::Read(cutMsg, "test");
  ASSERT_NE(partial, nullptr);
  EXPECT_EQ(partial->texts[0], u"Đua");
  EXPECT_EQ(partial->endTime, 0);
  EXPECT_TRUE(Logged("ends inside an event"));
}

TEST_F(TopRaceWindowTest, AnEventRankingOpensOnItsTabAsksAndReadsItsInformation) {
  Message ranking(-54, PlayerRanking(true, {u"An", u"Bình", u"Chi"}));
  EventMessageHandlers::OnReceiveEventRanking(ranking);
  auto* window = dynamic_cast<EventRankingWindow*>(screen->topWindow);
  ASSERT_NE(window, nullptr);
  // Two requests leave on opening: the ranking table, then the event's information under C9, where
  // the top race's reward list uses C7.
  EXPECT_EQ(Sent(), "CA 00 02 00 00 85 00 01 C9");
  EXPECT_EQ(Row(*window, 2), "3|Chi|1.234.567|Ninja Kiếm|Hỏa Long");
  EXPECT_EQ(window->rankListView->itemCount, 3);

  // The row menu's "Chat riêng" opens the private chat with that player.
  window->rankListView->selectedIndex = 1;
  window->OnClick(window->rankListView->CreateRegion(RankingListWindow::RankListAction, window), 60, 90);
  auto menu = std::dynamic_pointer_cast<MenuPopup>(window->popup);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->options->labels[2], u"Chat riêng");
  window->OnAction(RankingListWindow::PrivateChatAction, std::any(menu->options), menu.get());
  EXPECT_NE(dynamic_cast<ChatWindow*>(screen->topWindow), nullptr);
  EXPECT_EQ(ChatLogView::selectedContact, u"Bình");

  // The reward tab is remembered: a new window with no rows asks only for the information.
  EventRankingWindow::lastTabIndex = 1;
  Message empty(-54, PlayerRanking(true, {}));
  EventMessageHandlers::OnReceiveEventRanking(empty);
  // The handler opens a new window, so the pointer has to be fetched again from the screen.
  window = dynamic_cast<EventRankingWindow*>(screen->topWindow);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->rankListView->itemCount, 0);
  EXPECT_EQ(Sent(), "85 00 01 C9");

  // A cut information leaves it absent; a whole one builds the lines.
  DataWriter bad;
  WriteEvent(bad, {u"Đua", u"", -1, -1, {u"A"}}, 40);
  Message badInfo(-123, bad.ToByteArray());
  EventMessageHandlers::OnReceiveEventInfo(badInfo);
  // The promised 40 rewards are not there, so the window takes nothing from the record and waits
  // for a whole one.
  EXPECT_EQ(window->RewardEvent(), nullptr);
  DataWriter good;
  WriteEvent(good, {u"Đua", u"x\\ny", -1, -1, {u"A"}});
  Message info(-123, good.ToByteArray());
  EventMessageHandlers::OnReceiveEventInfo(info);
  ASSERT_NE(window->RewardEvent(), nullptr);
  EXPECT_EQ(window->RewardLines(),
            (std::vector<std::u16string>{u"x", u"y", u"c#bluePhần thưởng: ", u"c#cyan- A", u"", u""}));
  window->ShowTab(0);
  // Going back to the list asks for its table again, but not for the information, which the window
  // now holds.
  EXPECT_EQ(Sent(), "CA 00 02 00 00");

  // A ranking cut inside its count opens no window.
  screen->windowStack.clear();
  screen->topWindow = nullptr;
  // Flag 1 and a count of 5, with no row behind them.
  Message cut(-54, Bytes{1, 5});
  EventMessageHandlers::OnReceiveEventRanking(cut);
  EXPECT_EQ(screen->topWindow, nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::TopRaceWindowTestFile
