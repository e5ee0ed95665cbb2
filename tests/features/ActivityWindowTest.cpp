// The activity window: the running activity by the local clock, the timetable grid and its taps,
// navigation to activities and master ninja spots, the handbook and the stronger guide.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "features/events/ActivityWindow.h"
#include "game/GameWorldFixture.h"
#include "ui/Button.h"
#include "ui/MenuPopup.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TextPopup.h"
#include "ui/TouchRegion.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Monday 1 January 2024, 00:00 UTC.
constexpr int64_t MondayMidnightUtc = 1'704'067'200'000;
// Colours are ARGB held in a signed 32-bit int, the type ExpectToast compares, so the casts turn
// opaque white into -1 and this yellow's 0xFFFFF600 into -2560.
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);

// ActivityWindow keeps its timetable in static state and DataCenter holds the current screen, so
// both outlive a single test. This fixture sets them before each test and puts them back after it.
// The helpers reach into the window directly instead of going through real pointer input.
class ActivityWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    // A timetable installed by UpdateSchedule would otherwise carry over, and tests that count the
    // default entries or look up the quiz depend on the built-in one.
    ActivityWindow::ResetForTests();
    DataCenter::GetInstance().SetScreen(screen);
    UseReadyMap();
    // With idClass 0 the window refuses to navigate, so tests start with a class and set 0 only
    // where the refusal itself is checked.
    Player()->idClass = 1;
    // Monday 18:10 lies inside the quiz that starts at 18:00 (64800 s), so a test that sets no
    // time of its own has a running activity.
    SetLocalTime(0, 18, 10);
  }
  void TearDown() override {
    ActivityWindow::ResetForTests();
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }

  // The local clock at that weekday and time, with the device `offsetHours` ahead of UTC.
  void SetLocalTime(int32_t day, int32_t hours, int32_t minutes, int32_t offsetHours = 0) {
    // The products are widened to 64 bits before multiplying, because milliseconds overflow 32
    // bits after about 24 days.
    const int64_t offset = int64_t{offsetHours} * 3'600'000;
    const int64_t local = MondayMidnightUtc + int64_t{day} * 86'400'000 + int64_t{hours} * 3'600'000 +
                          int64_t{minutes} * 60'000;
    // The clock source returns UTC and the offset separately. For Monday 18:10 with offset 7, now
    // is 11:10 UTC and the offset function adds the 25'200'000 ms back. The source reads `now` on
    // each call but holds `offset` by value, so changing the offset takes another call to this
    // method.
    now = local - offset;
    Utils::SetClockSource({[this] { return now.load(); }, [offset](int64_t) { return offset; }});
  }

  // The opening message: a notice, then the handbook's titled entries.
  static std::vector<uint8_t> OpenMessage(int32_t entries, const std::u16string& notice = u"Tin\\nmới") {
    // The write order is the wire layout: notice, a one-byte count, then a title and a body per
    // entry. The count is a signed byte, so values above 127 would read back as negative. The
    // doubled backslash puts a literal backslash and n in the text, which the window later splits
    // into lines.
    DataWriter body;
    body.WriteUTF(notice);
    body.WriteByte(static_cast<int8_t>(entries));
    for (int32_t i = 0; i < entries; ++i) {
      body.WriteUTF(u"Mục " + std::u16string(1, static_cast<char16_t>(u'A' + i)));
      body.WriteUTF(u"Dòng một\\nDòng hai");
    }
    return body.ToByteArray();
  }
  // The constructor reads the whole message, so the handbook is filled before the window joins the
  // screen's stack. The default of 18 entries gives every reward list that the tests look at an
  // entry of its own.
  std::shared_ptr<ActivityWindow> Open(int32_t entries = 18) {
    Message msg(122, OpenMessage(entries));
    auto window = std::make_shared<ActivityWindow>(screen.get(), msg);
    screen->OpenWindow(window);
    return window;
  }
  bool IsOpen(const std::shared_ptr<ActivityWindow>& window) const { return screen->HasWindow(window.get()); }
  // Calls the handler directly, without hit testing. The region spans x 40 to 68 and y 60 to 88,
  // and the popup check in the rewards test relies on that right edge of 68. `tag` carries the
  // payload of actions that need one, such as the tapped reward.
  static void Tap(ActivityWindow& window, int32_t action, std::any tag = {}) {
    window.OnClick(TouchRegion(action, 40, 60, 68, 88, nullptr, &window, std::move(tag)), 50, 70);
  }
  // Taps the grid cell of the day's entry k.
  static void TapCell(ActivityWindow& window, int32_t k) {
    // The handler learns which cell was tapped from selectedIndex, so it has to be set before the
    // action. k counts within the selected day's list, not within the whole timetable.
    window.activityGrid->selectedIndex = k;
    Tap(window, ActivityWindow::GridAction);
  }
  // Matches the start time as well as the name, so that a name used twice in a day still gives one
  // definite entry. Callers cast the result to an index, so the entry has to exist; -1 means it
  // does not.
  static int32_t IndexOfDay(int32_t day, const std::u16string& name, int32_t start) {
    const auto entries = ActivityWindow::GetActivitiesOfDay(day);
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i]->name == name && entries[i]->startTime == start) return static_cast<int32_t>(i);
    return -1;
  }
  // The newest toast, or null when none is queued. The pointer is borrowed from the queue and is
  // good only while that entry stays in it.
  static const ScreenNoticeEntry* LastToast() {
    const auto& queue = ToastMessage::GetInstance().queue;
    return queue.empty() ? nullptr : queue.back().get();
  }
  void ExpectToast(const std::u16string& text, int32_t color) {
    const auto* toast = LastToast();
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text, text);
    EXPECT_EQ(toast->color, color);
  }
};

TEST_F(ActivityWindowTest, TheRunningActivityFollowsTheLocalClock) {
  struct Case {
    int32_t hours;
    int32_t minutes;
    int32_t nameIndex;  // -1: none
    int32_t start;
  };
  // Starts are seconds since local midnight: 64800 is 18:00, 67800 is 18:50 and 24600 is 6:50. The
  // last case asks at exactly 6:50:00, so the start second counts as running. At 23:00 nothing
  // runs and the result is null.
  const Case cases[] = {{18, 10, 0, 64800}, {18, 55, 2, 67800}, {23, 0, -1, 0}, {6, 50, 2, 24600}};
  // With offset 7, Monday 6:50 local is Sunday 23:50 UTC, so the dayOfWeek check fails if the
  // weekday is taken from UTC.
  for (const int32_t offset : {0, 7}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(offset) + "h " + std::to_string(c.hours) + ":" + std::to_string(c.minutes));
      SetLocalTime(0, c.hours, c.minutes, offset);
      const auto running = ActivityWindow::FindActiveActivity();
      if (c.nameIndex < 0) {
        EXPECT_EQ(running, nullptr);
        continue;
      }
      ASSERT_NE(running, nullptr);
      EXPECT_EQ(running->name, Caption::activityNames[static_cast<size_t>(c.nameIndex)]);
      EXPECT_EQ(running->startTime, c.start);
      EXPECT_EQ(running->dayOfWeek, 0);
    }
  }
}

TEST_F(ActivityWindowTest, TheGridLightsTodaysRunningCellAndFollowsTheDayStrip) {
  auto window = Open();
  EXPECT_EQ(window->selectedDay, 0);
  EXPECT_EQ(window->dayWidth, 48);
  // Monday's 11 entries: two rows of seven; the 8th sits at row 1, column 0.
  EXPECT_EQ(window->activityGrid->itemCount, 2);
  EXPECT_EQ(window->activityGrid->columns, 7);
  // The point is at x 5, y 53. With cells 48 high that is row 1, column 0, hence index 1 * 7 + 0 =
  // 7. The grid's itemCount counts rows, not cells.
  window->activityGrid->OnPointerPressed(5, 48 + 5);
  window->activityGrid->OnPointerReleased(5, 48 + 5);
  EXPECT_EQ(window->activityGrid->selectedIndex, 7);

  // IndexOfDay must find the quiz here, since its -1 would index outside the list. The lambda
  // returns a copy of the pointer, so nothing refers to the temporary vector.
  const auto quiz = [&](int32_t day) {
    return ActivityWindow::GetActivitiesOfDay(
        day)[static_cast<size_t>(IndexOfDay(day, Caption::activityNames[0], 64800))];
  };
  EXPECT_TRUE(window->ShowsAsRunning(*quiz(0)));
  // Wednesday chosen on the strip: its quiz cell is unlit.
  const auto strip = window->TabView(0, 0);
  strip->selectedIndex = 2;
  window->OnClick(TouchRegion(ActivityWindow::DayStripAction, 0, 0, 1, 1, strip, window.get()), 0, 0);
  EXPECT_EQ(window->selectedDay, 2);
  EXPECT_EQ(window->activityGrid->itemCount, 2);  // 12 entries
  // Both quiz entries start at 18:00 and the clock still says Monday 18:10, so only the weekday
  // tells them apart.
  EXPECT_FALSE(window->ShowsAsRunning(*quiz(2)));
  // An index outside the tabs or a tab's views, including a negative one, gives null, so callers
  // have to check.
  EXPECT_EQ(window->TabView(0, 1), nullptr);
  EXPECT_EQ(window->TabView(4, 0), nullptr);
  EXPECT_EQ(window->TabView(-1, 0), nullptr);
}

TEST_F(ActivityWindowTest, GridTapsOfferTheirActivity) {
  // The last two fields are the map and the NPC: 12;99 comes back below as mapId 12 and npcId 99,
  // and -1 stands for none. The first two entries share map 57 and differ only in -2 against -1,
  // which is what separates the territory text from the ninja menu.
  ActivityWindow::UpdateSchedule(
      u"0;Lãnh thổ;0;100;57;-2\n0;Cao "
      u"thủ;0;100;57;-1\n0;Rừng;0;100;12;99\n0;Làng;0;100;-1;45\n0;Không;0;100;-1;-1");
  // Class-less: only the join-class text.
  Player()->idClass = 0;
  auto window = Open();
  TapCell(*window, 1);
  ASSERT_NE(dynamic_cast<TextPopup*>(window->popup.get()), nullptr);
  EXPECT_EQ(screen->GetTopWindow(), window.get());
  EXPECT_EQ(screen->navTarget, nullptr);

  Player()->idClass = 1;
  // The territory contest shows its text even on the master ninja map.
  TapCell(*window, 0);
  auto* text = dynamic_cast<TextPopup*>(window->popup.get());
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->lines.empty());
  // Compares nine characters only, as the popup holds the text as lines and the first need not
  // contain all of it.
  EXPECT_EQ(text->lines[0].substr(0, 9), Caption::territoryBossInfo.substr(0, 9));
  // The master ninja map opens the five spots.
  TapCell(*window, 1);
  auto* menu = dynamic_cast<MenuPopup*>(window->popup.get());
  ASSERT_NE(menu, nullptr);
  // These values are the action ids that the menu hands to OnAction. The third, 2003, belongs to
  // the "30x" label and is used again in the master ninja test.
  EXPECT_EQ(menu->options->values, (std::vector<int32_t>{2001, 2002, 2003, 2004, 2005}));
  EXPECT_EQ(menu->options->labels[2], u"Cao thủ 30x");

  // A map: confirmed, the target is that NPC on that map and the window closes.
  TapCell(*window, 2);
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  screen->CloseWindow(dialog);
  // The day changed under the dialog: the confirm does nothing.
  window->activityGrid->selectedIndex = 3;
  // Sends the dialog's confirm straight to the window. The selection has moved from entry 2 to 3
  // since the dialog opened, so a confirm counts only while the selected entry is still the one
  // asked about.
  Tap(*window, ActivityWindow::ConfirmAction);
  EXPECT_EQ(screen->navTarget, nullptr);
  EXPECT_TRUE(IsOpen(window));
  TapCell(*window, 2);
  Tap(*window, ActivityWindow::ConfirmAction);
  ASSERT_NE(screen->navTarget, nullptr);
  EXPECT_EQ(screen->navTarget->npcId, 99);
  EXPECT_EQ(screen->navTarget->mapId, 12);
  EXPECT_FALSE(IsOpen(window));

  // No map, an NPC: navigation to that NPC; neither: the window only closes.
  screen->navTarget.reset();
  // The confirm closed the previous window, so each further case needs a new one, and the target
  // is cleared first so that an old one cannot satisfy the check.
  window = Open();
  TapCell(*window, 3);
  Tap(*window, ActivityWindow::ConfirmAction);
  ASSERT_NE(screen->navTarget, nullptr);
  EXPECT_EQ(screen->navTarget->npcId, 45);
  EXPECT_FALSE(IsOpen(window));
  screen->navTarget.reset();
  window = Open();
  TapCell(*window, 4);
  Tap(*window, ActivityWindow::ConfirmAction);
  EXPECT_EQ(screen->navTarget, nullptr);
  EXPECT_FALSE(IsOpen(window));
}

TEST_F(ActivityWindowTest, TheQuizAndTheMasterNinjaHoursNavigateOnlyWhileTheyRun) {
  // Before 18:00 the quiz shows the not-started message and the window stays.
  SetLocalTime(0, 17, 0);
  auto window = Open();
  const int32_t quiz = IndexOfDay(0, Caption::activityNames[0], 64800);
  TapCell(*window, quiz);
  Tap(*window, ActivityWindow::ConfirmAction);
  ExpectToast(Caption::npcNotFoundActivityNotStarted, White);
  EXPECT_TRUE(IsOpen(window));
  EXPECT_EQ(screen->navTarget, nullptr);
  // Running: to map 86.
  SetLocalTime(0, 18, 10);
  // The same window is used after the clock moves, which shows that the hours are checked at the
  // tap and not when the window opens.
  TapCell(*window, quiz);
  Tap(*window, ActivityWindow::ConfirmAction);
  ASSERT_NE(screen->navTarget, nullptr);
  EXPECT_EQ(screen->navTarget->mapId, 86);
  EXPECT_FALSE(IsOpen(window));

  struct Case {
    int32_t hours;
    int16_t map;
    bool target;
    std::u16string message;
    int32_t color;
  };
  // The loop adds 30 minutes to each hour: 17:30 is outside the master ninja hours and 19:30
  // inside. On map 87 the player is already there, so a notice replaces the navigation.
  const Case cases[] = {
      {17, 0, false, Caption::masterNinjaNotFound, White},
      {19, 87, false, Caption::masterNinjaNearby, Yellow},
      {19, 0, true, u"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hours);
    SetLocalTime(0, c.hours, 30);
    screen->mapID = c.map;
    screen->navTarget.reset();
    // Without clearing, LastToast could return the toast of the previous case.
    ToastMessage::GetInstance().Clear();
    window = Open();
    window->OnAction(2003, {}, nullptr);
    // Unlike the quiz's refusal, which keeps the window, choosing a spot closes it in all three
    // cases.
    EXPECT_FALSE(IsOpen(window));
    if (c.target) {
      ASSERT_NE(screen->navTarget, nullptr);
      EXPECT_EQ(screen->navTarget->mapId, 87);
      EXPECT_EQ(screen->navTarget->x, 969);
      EXPECT_EQ(screen->navTarget->y, 150);
    } else {
      EXPECT_EQ(screen->navTarget, nullptr);
      ExpectToast(c.message, c.color);
    }
  }
}

TEST_F(ActivityWindowTest, TheBadgeFollowsTheOpening) {
  screen->showActivityBadge = true;
  Open();
  EXPECT_FALSE(screen->showActivityBadge);
  // The opening writes the badge both ways: off at 18:10 with the quiz running, on at 23:00 with
  // nothing running.
  SetLocalTime(0, 23, 0);
  Open();
  EXPECT_TRUE(screen->showActivityBadge);
}

TEST_F(ActivityWindowTest, TheHandbookFindsItsNpcs) {
  auto window = Open();
  window->SelectTab(ActivityWindow::HandbookTab);
  const auto list = window->TabView(ActivityWindow::HandbookTab, 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->itemCount, 18);
  struct Case {
    int32_t entry;
    bool button;
  };
  // The order matters: entry 11 comes last because the find-NPC tap after the loop acts on the
  // entry left open.
  for (const Case c : {Case{3, true}, Case{1, false}, Case{12, false}, Case{11, true}}) {
    list->selectedIndex = c.entry;
    Tap(*window, ActivityWindow::HandbookListAction);
    // The button's visibility is read after Update, which no frame loop calls here.
    window->Update();
    EXPECT_EQ(window->findNpcButton->isHidden, !c.button) << c.entry;
  }
  EXPECT_EQ(window->handbookLines, (std::vector<std::u16string>{u"Dòng một", u"Dòng hai"}));
  // Entry 11 before the quiz: the not-started message, the window stays.
  SetLocalTime(0, 17, 0);
  Tap(*window, ActivityWindow::FindNpcAction);
  ExpectToast(Caption::npcNotFoundActivityNotStarted, White);
  EXPECT_TRUE(IsOpen(window));
  // Class-less: the class message and nothing else.
  Player()->idClass = 0;
  list->selectedIndex = 3;
  Tap(*window, ActivityWindow::HandbookListAction);
  Tap(*window, ActivityWindow::FindNpcAction);
  ExpectToast(Caption::mustJoinClassFirst, White);
  EXPECT_EQ(screen->navTarget, nullptr);
  EXPECT_TRUE(IsOpen(window));
  // Entry 3: NPC 102, and the window closes.
  Player()->idClass = 1;
  // The detail of entry 3 is still open, so only the class has changed. The clock still says
  // 17:00, which shows that this entry does not wait for the quiz hours.
  Tap(*window, ActivityWindow::FindNpcAction);
  ASSERT_NE(screen->navTarget, nullptr);
  EXPECT_EQ(screen->navTarget->npcId, 102);
  EXPECT_FALSE(IsOpen(window));
  // The header returns to the list.
  window = Open();
  window->TabView(ActivityWindow::HandbookTab, 0)->selectedIndex = 5;
  Tap(*window, ActivityWindow::HandbookListAction);
  EXPECT_TRUE(window->isHandbookDetailOpen);
  Tap(*window, ActivityWindow::HandbookHeaderAction);
  EXPECT_FALSE(window->isHandbookDetailOpen);
}

TEST_F(ActivityWindowTest, HandbookRewardsAndTheStrongerGuide) {
  auto window = Open();
  // The message carries only titles and bodies, so the rewards come from the client's own lists
  // and are matched to entries by position.
  ASSERT_EQ(window->handbookRewards.size(), 18u);
  EXPECT_TRUE(window->handbookRewards[0].empty());
  EXPECT_TRUE(window->handbookRewards[2].empty());
  struct Case {
    int32_t entry;
    std::vector<int32_t> ids;
    std::vector<bool> locked;
  };
  // The lock flag belongs to the entry's list and not to the item id: 163 is unlocked in entry 8
  // but locked in 9 and 17.
  const Case cases[] = {
      {4, {164, 175, 4}, {false, true, true}},
      {8, {163, 5}, {false, false}},
      {9, {7, 163}, {true, true}},
      {17, {6, 163}, {true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    const auto& rewards = window->handbookRewards[static_cast<size_t>(c.entry)];
    ASSERT_EQ(rewards.size(), c.ids.size());
    for (size_t k = 0; k < rewards.size(); ++k) {
      EXPECT_EQ(rewards[k]->id, c.ids[k]);
      EXPECT_EQ(rewards[k]->isLock, c.locked[k]);
    }
  }
  // A reward tap opens its popup right of the slot and marks that slot.
  const auto& second = window->handbookRewards[4][1];
  // The item itself travels as the region's tag. `second` refers into this window's list, so it
  // must not be used once `window` is replaced below.
  Tap(*window, ActivityWindow::RewardAction, second);
  ASSERT_NE(window->popup, nullptr);
  // 68 is the right edge of the region that Tap builds, and 2 is the gap beside it.
  EXPECT_GE(window->popup->cx, 68 + 2);
  EXPECT_TRUE(window->IsSelectedRewardItem(second));
  EXPECT_FALSE(window->IsSelectedRewardItem(window->handbookRewards[4][0]));

  // The stronger guide: the four caption titles, no rewards, no button.
  window->SelectTab(ActivityWindow::StrongerTab);
  EXPECT_EQ(window->strongerEntries[0], Caption::strongerGuide[0]);
  EXPECT_EQ(window->TabView(ActivityWindow::StrongerTab, 0)->itemCount, 4);
  window->TabView(ActivityWindow::StrongerTab, 0)->selectedIndex = 2;
  Tap(*window, ActivityWindow::StrongerListAction);
  window->Update();
  EXPECT_TRUE(window->isStrongerDetailOpen);
  EXPECT_FALSE(window->strongerLines.empty());
  // The handbook uses this same button, so it must stay hidden when a guide entry is open.
  EXPECT_TRUE(window->findNpcButton->isHidden);

  // Five entries: the lists that fit.
  window = Open(5);
  ASSERT_EQ(window->handbookRewards.size(), 5u);
  EXPECT_EQ(window->handbookRewards[3].size(), 3u);
  EXPECT_EQ(window->handbookRewards[4].size(), 3u);
}

TEST_F(ActivityWindowTest, ShortOpeningMessages) {
  // The third of three entries is cut short: the two read whole stay.
  auto bytes = OpenMessage(3);
  // The bytes come off the third body text, the last thing written. Its title is still complete,
  // yet the entry is dropped, and the rewards shrink with the entries to keep the positions
  // matched.
  bytes.resize(bytes.size() - 3);
  Message msg(122, bytes);
  auto window = std::make_shared<ActivityWindow>(screen.get(), msg);
  EXPECT_EQ(window->handbookEntries[0].size(), 2u);
  EXPECT_EQ(window->handbookRewards.size(), 2u);
  EXPECT_TRUE(Logged("handbook ends after 2 of 3"));
  EXPECT_EQ(window->notice.lines, (std::vector<std::u16string>{u"Tin", u"mới"}));
  // Nothing at all, and a negative count: an empty notice and no handbook.
  for (const auto& payload : {std::vector<uint8_t>{}, std::vector<uint8_t>{0, 0xFF}}) {
    Message empty(122, payload);
    window = std::make_shared<ActivityWindow>(screen.get(), empty);
    EXPECT_TRUE(window->handbookEntries[0].empty());
    EXPECT_TRUE(window->handbookRewards.empty());
    EXPECT_EQ(window->GetSelectedTab(), 0);
  }
}

TEST_F(ActivityWindowTest, ServerTimetableUpdates) {
  // A bad text keeps the timetable; a good one without master ninja hours leaves placeholders.
  ActivityWindow::UpdateSchedule(u"0;A;1;2;x;-1");
  // The x sits in the map field, where a number belongs. One unreadable field rejects the whole
  // text, so the 78 built-in entries remain.
  EXPECT_EQ(ActivityWindow::Activities().size(), 78u);
  ActivityWindow::UpdateSchedule(u"1;A;1;2;-1;30");
  ASSERT_EQ(ActivityWindow::Activities().size(), 1u);
  // The entry is picked although it is named A, so the choice does not rest on the name.
  EXPECT_EQ(ActivityWindow::NinjaKnowledgeActivity(), ActivityWindow::Activities()[0]);
  // Slots 1 to 3 hold placeholder objects instead of null, so they can be read without a check.
  // Their start of -2 matches no second of a day.
  for (int32_t slot = 1; slot <= 3; ++slot)
    EXPECT_EQ(ActivityWindow::Refs()[static_cast<size_t>(slot)]->startTime, -2);
  EXPECT_FALSE(ActivityWindow::IsAnyMasterNinjaRunning());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
