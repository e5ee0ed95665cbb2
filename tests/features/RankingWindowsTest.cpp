// The ranking messages and the battlefield and feats ranking windows: where each message's rows
// go, short messages, the requests the windows send, the village filter and the row menu.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "data/MapTemplate.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/events/ClanBattlefieldRankingWindow.h"
#include "features/events/EventMessageHandlers.h"
#include "features/events/FeatsRankingWindow.h"
#include "features/events/VillageBattlefieldRankingWindow.h"
#include "features/social/ChatWindow.h"
#include "game/GameWorldFixture.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/ChatLogView.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game::Testing::RankingWindowsTestFile {
namespace {

using Bytes = std::vector<uint8_t>;

// `second` means whatever the reading window makes of it: the village window shows 7 as "Nuvé Rô"
// and 6 as "Làng Đá", while the feats window takes it as a class. One row layout therefore serves
// both windows' tests.
struct PlayerRow {
  std::u16string name;
  int64_t value = 0;
  int8_t second = 0;
  std::u16string clan;
};

// A -22 or -53 message written from its layout: flag, count, rows.
Bytes PlayerRanking(const std::vector<PlayerRow>& rows, int announced = -1, size_t cutBytes = 0) {
  // The count is written apart from the rows, so a test can make the two disagree: `announced` 10
  // with three rows promises more than the message carries. A negative `announced` writes the true
  // count. The count is one signed byte, so it must stay within 127.
  DataWriter out;
  out.WriteBoolean(true);
  out.WriteByte(static_cast<int8_t>(announced < 0 ? static_cast<int>(rows.size()) : announced));
  int8_t rank = 1;
  for (const auto& row : rows) {
    out.WriteByte(rank++);
    out.WriteUTF(row.name);
    out.WriteShort(30);
    out.WriteLong(row.value);
    out.WriteByte(row.second);
    out.WriteUTF(row.clan);
  }
  auto bytes = out.ToByteArray();
  // The cut comes off the end, so it reaches the last row's clan first. `cutBytes` must not exceed
  // the message's size, because the subtraction is unsigned.
  bytes.resize(bytes.size() - cutBytes);
  return bytes;
}

// Players of villages 7, 6, 7, 6, 7.
const std::vector<PlayerRow> VillageRows{{u"An", 1250000, 7, u"Hỏa Long"},
                                         {u"Bình", 980500, 6, u"Thiên Sơn"},
                                         {u"Chi", 76500, 7, u"Hỏa Long"},
                                         {u"Dũng", 51200, 6, u""},
                                         {u"Hà", 4010, 7, u"Bạch Hổ"}};

// Clan rows carry no rank, unlike player rows, so the window has to number them by position. Of
// the four numbers, `percent` 35 comes back as "35%" and 12000 as the "12.000" of the list;
// swapping the writes would move them to other fields.
Bytes ClanRanking(int32_t percent) {
  DataWriter out;
  out.WriteBoolean(false);
  out.WriteByte(2);
  for (const char16_t* leader : {u"Phong", u"Quân"}) {
    out.WriteUTF(leader);
    out.WriteInt(8);
    out.WriteInt(percent);
    out.WriteInt(12000);
    out.WriteInt(40);
    out.WriteUTF(u"Hỏa Long");
  }
  return out.ToByteArray();
}

class RankingWindowsTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    data.SetScreen(screen);
    // DataCenter is one shared instance, so its size is remembered before it is overwritten and
    // put back in TearDown.
    oldScreenSize = {data.widthScreen, data.heightScreen};
    data.widthScreen = 640;
    data.heightScreen = 360;
    // The class table holds class 0 alone, which gives the tests both a class with a name and,
    // with 9, one without.
    auto kiem = std::make_shared<DataNameChar>(0);
    kiem->name = u"Ninja Kiếm";
    data.charClassNames = {kiem};
    // The last tabs are static and outlive their windows; without the reset a window could open on
    // the tab an earlier test left.
    VillageBattlefieldRankingWindow::lastTabIndex = 0;
    ClanBattlefieldRankingWindow::lastTab = 0;
    OnMap(2, 6);
  }
  void TearDown() override {
    // `topWindow` is a plain pointer that keeps nothing alive, so it is cleared along with the
    // stack that may have held the last reference to its window.
    screen->windowStack.clear();
    screen->topWindow = nullptr;
    ChatLogView::selectedContact.clear();
    auto& data = DataCenter::GetInstance();
    data.SetScreen(nullptr);
    data.widthScreen = oldScreenSize.first;
    data.heightScreen = oldScreenSize.second;
    GameWorldFixture::TearDown();
  }
  // The type lives on the map's template and the id on the screen, and windows choose by both.
  // Call this before opening a window, since the request goes out on opening.
  void OnMap(int16_t mapId, int8_t type) {
    UseTemplate(mapId, 2000)->type = type;
    screen->mapID = mapId;
  }
  template <typename W>
  std::shared_ptr<W> Open() {
    auto window = std::make_shared<W>(screen.get());
    OpenOnTop(window);
    return window;
  }
  // Rankings are delivered to the window on top. Setting `topWindow` here makes the new window
  // that receiver without a frame having to run.
  void OpenOnTop(const std::shared_ptr<UiContainer>& window) {
    screen->OpenWindow(window);
    screen->topWindow = window.get();
  }
  // Empties the queue, so a call shows what was sent since the last one and "" means nothing new.
  // The hex reads command, two length bytes, payload: "CB 00 02 00 00" is command -53 (0xCB is
  // 203, less 256) with two payload bytes, and "EA" is -22.
  std::string Sent() { return Tools::ToHex(TakeQueued()); }
  static void PlayerMessage(const Bytes& payload, Message* keep = nullptr) {
    Message msg(-22, payload);
    EventMessageHandlers::OnReceivePlayerRanking(msg);
    if (keep != nullptr) *keep = msg;
  }
  // The list's texts, one line per row, cells joined by "|".
  static std::vector<std::string> Listed(const RankingListWindow& window) {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < static_cast<int32_t>(window.ListedRows().size()); ++i) {
      // An empty cell still leaves its separator, so the cells 3, "", 0, "", "" give "3||0||". The
      // separator is left out while the line is empty, which works because the first cell, the
      // rank, has text.
      std::string line;
      for (const auto& text : window.CellTexts(i))
        line += (line.empty() ? "" : "|") + TextUtils::ToUtf8(text);
      lines.push_back(line);
    }
    return lines;
  }
  static void ChooseFilter(RankingListWindow& window, ComboBox& combo, int32_t index) {
    // The choice is stored before the action is raised, because the window filters by the selected
    // index.
    combo.options->selectedIndex = index;
    window.OnAction(RankingListWindow::FilterAction, std::any(combo.options), &combo);
  }

  std::pair<int32_t, int32_t> oldScreenSize;
};

TEST_F(RankingWindowsTest, TheVillageWindowAsksByItsMapAndFiltersWithoutAsking) {
  auto window = Open<VillageBattlefieldRankingWindow>();
  EXPECT_EQ(Sent(), "CB 00 02 00 00");
  PlayerMessage(PlayerRanking(VillageRows));
  ASSERT_EQ(window->shownRows.size(), 5u);
  EXPECT_EQ(Listed(*window)[0], "1|An|1.250.000|Hỏa Long|Nuvé Rô");
  EXPECT_EQ(Listed(*window)[3], "4|Dũng|51.200||Làng Đá");

  // "Nuvé Rô": the rows of village 7, numbered again from 1.
  ASSERT_EQ(window->villageCombo->options->labels[2 - 1], u"Nuvé Rô");
  // Option 1 stands for village 7, option 2 for village 6 and option 0 for no filter. The rows
  // ranked 1, 3 and 5 in the message are listed as 1, 2 and 3.
  ChooseFilter(*window, *window->villageCombo, 1);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(Listed(*window),
            (std::vector<std::string>{"1|An|1.250.000|Hỏa Long|Nuvé Rô", "2|Chi|76.500|Hỏa Long|Nuvé Rô",
                                      "3|Hà|4.010|Bạch Hổ|Nuvé Rô"}));
  EXPECT_EQ(window->rankListView->itemCount, 3);
  // Rows that arrive under "Làng Đá" are cut at once.
  ChooseFilter(*window, *window->villageCombo, 2);
  // An belongs to village 7 and drops out; Bình and Dũng, ranked 2 and 3 in this message, are
  // listed as 1 and 2.
  PlayerMessage(PlayerRanking({VillageRows[0], VillageRows[1], VillageRows[3]}));
  EXPECT_EQ(Listed(*window),
            (std::vector<std::string>{"1|Bình|980.500|Thiên Sơn|Làng Đá", "2|Dũng|51.200||Làng Đá"}));
  ChooseFilter(*window, *window->villageCombo, 0);
  // An is back without a new request: the filter narrows `shownRows` and leaves the received rows
  // whole.
  EXPECT_EQ(window->shownRows.size(), 3u);
  EXPECT_EQ(Sent(), "");

  // On map 42 it asks with a player ranking.
  OnMap(42, 6);
  // The map type is still 6, so it is the id 42 that turns the request from -53 into -22.
  Open<VillageBattlefieldRankingWindow>();
  EXPECT_EQ(Sent(), "EA 00 02 00 00");
}

TEST_F(RankingWindowsTest, TheFeatsAndClanWindowsAskForTableZero) {
  struct Case {
    int8_t mapType;
    std::u16string tab;
  };
  // The map type picks the title of the single tab, but the request stays the same for both types.
  for (const Case& c : {Case{16, u"Chiến tích"}, Case{10, u"Vòng loại"}}) {
    OnMap(4, c.mapType);
    auto feats = Open<FeatsRankingWindow>();
    EXPECT_EQ(feats->tabBar->tabs->labels, std::vector<std::u16string>{c.tab});
    EXPECT_TRUE(feats->classCombo->isHidden);
    EXPECT_EQ(Sent(), "EA 00 02 00 00") << c.mapType;
  }
  OnMap(5, 18);
  // The clan window also asks with -22, although the rows it takes arrive in a -30.
  Open<ClanBattlefieldRankingWindow>();
  EXPECT_EQ(Sent(), "EA 00 02 00 00");
}

TEST_F(RankingWindowsTest, EachRankingGoesOnlyToTheWindowsThatListIt) {
  // Nothing on top: a -22 is read whole and dropped, a -30 is not read at all.
  Message players(-22, PlayerRanking(VillageRows));
  EventMessageHandlers::OnReceivePlayerRanking(players);
  // Available() counts the unread bytes: 0 shows a message read to its end, the full payload size
  // below shows one left untouched.
  EXPECT_EQ(players.Available(), 0);
  Message clans(-30, ClanRanking(35));
  EventMessageHandlers::OnReceiveClanRanking(clans);
  EXPECT_EQ(clans.Available(), static_cast<int>(ClanRanking(35).size()));

  // The feats window takes player rows; the class name comes from the class table (none outside it).
  OnMap(4, 16);
  auto feats = Open<FeatsRankingWindow>();
  // Class 0 finds its name in the table; class 9 has no entry and gives an empty cell, as does
  // Nga's missing clan.
  PlayerMessage(PlayerRanking({{u"Khoa", 3200, 0, u"Bạch Hổ"}, {u"Nga", 1200, 9, u""}}));
  EXPECT_EQ(Listed(*feats), (std::vector<std::string>{"1|Khoa|3.200|Ninja Kiếm|Bạch Hổ", "2|Nga|1.200||"}));
  Message ignored(-30, ClanRanking(35));
  EventMessageHandlers::OnReceiveClanRanking(ignored);
  EXPECT_EQ(feats->rows.size(), 2u);

  // The clan window ignores player rows and takes clan rows, ranked by position.
  OnMap(5, 18);
  auto clan = Open<ClanBattlefieldRankingWindow>();
  PlayerMessage(PlayerRanking(VillageRows));
  EXPECT_TRUE(clan->entries.empty());
  Message clanRows(-30, ClanRanking(35));
  EventMessageHandlers::OnReceiveClanRanking(clanRows);
  ASSERT_EQ(clan->entries.size(), 2u);
  // The message held no rank; 2 comes from Quân being the second row.
  EXPECT_EQ(clan->entries[1].rank, 2);
  EXPECT_EQ(clan->entries[0].levelPercent, u"35%");
  EXPECT_EQ(clan->listView->itemCount, 2);
  EXPECT_EQ(Listed(*clan)[1], "2|Quân|12.000|Hỏa Long");
}

TEST_F(RankingWindowsTest, AShortRankingKeepsTheRowsOrEmptiesOnlyTheCutRow) {
  auto window = Open<VillageBattlefieldRankingWindow>();
  // One row is put in first, so that a dropped message (still one row) can be told from one that
  // empties the list.
  PlayerMessage(PlayerRanking({VillageRows[0]}));
  // Ten rows announced, bytes for three: dropped, the rows stay.
  PlayerMessage(PlayerRanking({VillageRows[0], VillageRows[1], VillageRows[2]}, 10));
  EXPECT_EQ(window->allRows.size(), 1u);
  EXPECT_TRUE(Logged("10 rows announced"));
  // Cut inside the third row: that row is there with zero and empty fields.
  PlayerMessage(PlayerRanking({VillageRows[0], VillageRows[1], VillageRows[2]}, -1, 5));
  ASSERT_EQ(window->allRows.size(), 3u);
  EXPECT_EQ(window->allRows[1].name, u"Bình");
  EXPECT_EQ(window->allRows[2].name, u"");
  EXPECT_EQ(window->allRows[2].primaryValue, 0);
  EXPECT_EQ(Listed(*window)[2], "3||0||");
  EXPECT_TRUE(Logged("ends inside row 3"));
}

TEST_F(RankingWindowsTest, AVillageRankingOpensOneFilledWindowThatAsksOnce) {
  OnMap(42, 6);
  Message first(-53, PlayerRanking(VillageRows));
  CraftingMessageHandlers::OnCombineResultElseVillageRanking(first);
  auto* opened = dynamic_cast<VillageBattlefieldRankingWindow*>(screen->topWindow);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->shownRows.size(), 5u);
  // Although the message has already filled it, the new window sends its own request on opening, a
  // -22 because the map is 42.
  EXPECT_EQ(Sent(), "EA 00 02 00 00");
  // Its -22 answer refreshes it.
  PlayerMessage(PlayerRanking({VillageRows[4]}));
  EXPECT_EQ(opened->shownRows.size(), 1u);

  // A second one takes its place: one window, and the answer is not asked for again.
  Message second(-53, PlayerRanking({VillageRows[1], VillageRows[2]}));
  CraftingMessageHandlers::OnCombineResultElseVillageRanking(second);
  auto* replaced = dynamic_cast<VillageBattlefieldRankingWindow*>(screen->topWindow);
  ASSERT_NE(replaced, nullptr);
  // From here `opened` may be compared but not dereferenced: its window has left the stack and may
  // be destroyed.
  EXPECT_NE(replaced, opened);
  EXPECT_EQ(replaced->shownRows.size(), 2u);
  EXPECT_EQ(Sent(), "");
  size_t villages = 0;
  for (const auto& w : screen->windowStack)
    villages += dynamic_cast<VillageBattlefieldRankingWindow*>(w.get()) != nullptr;
  EXPECT_EQ(villages, 1u);

  // A count the bytes cannot hold opens nothing.
  screen->windowStack.clear();
  screen->topWindow = nullptr;
  Message cut(-53, PlayerRanking(VillageRows, 40));
  CraftingMessageHandlers::OnCombineResultElseVillageRanking(cut);
  EXPECT_EQ(screen->topWindow, nullptr);
}

TEST_F(RankingWindowsTest, UnderTheCostumeCombineWindowTheCommandIsNoRanking) {
  // Command -53 has two meanings, and the window on top decides between them. Under this one the
  // same bytes count as a combine result, so no ranking opens and no request goes out.
  auto combine = std::make_shared<GhepTantoWindow>(screen.get());
  OpenOnTop(combine);
  Message msg(-53, PlayerRanking(VillageRows));
  CraftingMessageHandlers::OnCombineResultElseVillageRanking(msg);
  EXPECT_EQ(screen->topWindow, combine.get());
  EXPECT_EQ(Sent(), "");
}

TEST_F(RankingWindowsTest, TheRowMenuActsOnTheTappedRow) {
  auto window = Open<VillageBattlefieldRankingWindow>();
  PlayerMessage(PlayerRanking(VillageRows));
  // Drops the request sent on opening; otherwise it would stand in front of the menu's first
  // request below.
  TakeQueued();
  std::vector<TouchRegion> regions;
  window->CreateTouchRegions(regions);
  // `list` points into `regions`, so the vector must not grow or go away before the click.
  const TouchRegion* list = nullptr;
  for (const auto& region : regions) {
    if (region.actionId == RankingListWindow::RankListAction) list = &region;
  }
  ASSERT_NE(list, nullptr);
  // The menu acts on the list's selected row, not on the tap's position, so the row is selected
  // before the click.
  window->rankListView->selectedIndex = 0;
  window->OnClick(*list, 60, 90);
  auto menu = std::dynamic_pointer_cast<MenuPopup>(window->popup);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->options->labels,
            (std::vector<std::u16string>{u"Xem thông tin", u"Kết bạn", u"Chat riêng"}));
  EXPECT_EQ(menu->options->values, (std::vector<int32_t>{2002, 2003, 2004}));
  EXPECT_EQ(menu->options->actionId, 0);
  EXPECT_EQ(menu->cx, 85);
  EXPECT_EQ(menu->cy, 90);

  struct Case {
    int32_t action;
    std::string sent;
  };
  // Both requests carry the same three payload bytes, since both concern the same row; the command
  // byte alone differs.
  for (const Case& c : {Case{2002, "22 00 03 02 87 59"}, Case{2003, "4F 00 03 02 87 59"}}) {
    window->OnAction(c.action, std::any(menu->options), menu.get());
    EXPECT_EQ(Sent(), c.sent) << c.action;
  }
  window->OnAction(2004, std::any(menu->options), menu.get());
  auto* chat = dynamic_cast<ChatWindow*>(screen->topWindow);
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(ChatLogView::selectedContact, u"An");
  // The private tab.
  EXPECT_EQ(chat->channelTabs->tabs->selectedIndex, 1);
}

// A ranking of the family with the fourth menu entry and a list of its own rows.
class WatchRanking : public RankingListWindow {
 public:
  explicit WatchRanking(MainScreen* owner) : RankingListWindow(owner, {{20, u"Hạng", RankCell, {}, {}}}) {
    // The entry is set before a menu can open, and its id 2005 follows the three common ones.
    extraMenuEntry = MenuEntry{2005, u"Vào xem khu vực "};
    // The tab bar has to exist before the list, which is built from it.
    tabBar = MakeTabBar({u"Trận đấu"}, 4, 76);
    rankListView = MakeRankList(*tabBar, 2);
  }
  std::shared_ptr<TabBar> RankingTabs() const override { return tabBar; }
  std::shared_ptr<ScrollView> RankListView() const override { return rankListView; }
  const std::vector<RankingEntry>& ListedRows() const override { return rows; }

  std::vector<RankingEntry> rows{RankingEntry{}, RankingEntry{}};
  std::shared_ptr<TabBar> tabBar;
  std::shared_ptr<ScrollView> rankListView;
  std::vector<std::u16string> watched;

 protected:
  void OnTabClicked(int32_t) override {}
  // Records the row it is handed, so the test can see that the base window passed on the selected
  // one.
  void OnExtraMenuAction(const RankingEntry& row) override { watched.push_back(row.name); }
};

TEST_F(RankingWindowsTest, AFourthMenuEntryActsThroughTheWindowThatAddsIt) {
  auto window = std::make_shared<WatchRanking>(screen.get());
  OpenOnTop(window);
  window->rows[1].name = u"Bình";
  window->rankListView->selectedIndex = 1;
  window->OnClick(TouchRegion(RankingListWindow::RankListAction, 0, 0, 0, 0, nullptr, window.get()), 40, 100);
  auto menu = std::dynamic_pointer_cast<MenuPopup>(window->popup);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->options->values, (std::vector<int32_t>{2002, 2003, 2004, 2005}));
  EXPECT_EQ(menu->options->labels.back(), u"Vào xem khu vực ");
  window->OnAction(2005, std::any(menu->options), menu.get());
  EXPECT_EQ(window->watched, std::vector<std::u16string>{u"Bình"});
  EXPECT_EQ(Sent(), "");
  // A row past the list opens no menu.
  window->RemoveControl(menu.get());
  window->popup.reset();
  // Two rows make 0 and 1 the valid indices, so 2 is the first one past the end.
  window->rankListView->selectedIndex = 2;
  window->OnClick(TouchRegion(RankingListWindow::RankListAction, 0, 0, 0, 0, nullptr, window.get()), 40, 100);
  EXPECT_EQ(window->popup, nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::RankingWindowsTestFile
