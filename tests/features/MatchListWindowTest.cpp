// The match list: reading the message, the countdown, the row menu by the tapped column and the
// zone change.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/DataCenter.h"
#include "features/events/EventMessageHandlers.h"
#include "features/events/MatchListWindow.h"
#include "features/social/ChatWindow.h"
#include "game/GameWorldFixture.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/ChatLogView.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game::Testing::MatchListWindowTestFile {
namespace {

using Bytes = std::vector<uint8_t>;

// Builds match list messages byte by byte, feeds them to the real handler and checks the window
// that ends up on top of the screen. MatchList encodes the pairs, Receive delivers the bytes and
// returns the window, TapRow imitates a tap on a row, and Sent turns the queued requests into hex.
// The tests share static state, such as the screen size, the selected chat contact and the
// map-wait flag, so the fixture sets or clears it around each test.
struct Pairing {
  std::u16string first;
  std::u16string second;
  int8_t result = 0;
};

// A -32 message from its layout; `announced` overrides the count, `cutBytes` drops its end.
Bytes MatchList(int32_t seconds, const std::u16string& name, const std::vector<Pairing>& matches,
                int announced = -2, size_t cutBytes = 0) {
  DataWriter out;
  out.WriteInt(seconds);
  out.WriteUTF(name);
  // The default -2 means no override, because -1 is itself a count that a test sends. An override
  // changes only this byte; the loop below still writes the pairs it was given.
  out.WriteByte(static_cast<int8_t>(announced == -2 ? static_cast<int>(matches.size()) : announced));
  for (const auto& match : matches) {
    out.WriteUTF(match.first);
    out.WriteUTF(match.second);
    out.WriteByte(match.result);
  }
  auto bytes = out.ToByteArray();
  // Cutting 1 byte from a list with pairs removes the last result, so the final match ends right
  // after its second name. cutBytes must not exceed the length, or the unsigned subtraction wraps
  // around.
  bytes.resize(bytes.size() - cutBytes);
  return bytes;
}

// Results 1 and 2 are a win and a loss for the first name. Both 0 and 7 show as VS, so the last
// pair covers a value without a text of its own.
const std::vector<Pairing> Pairings{
    {u"An", u"Bình", 1}, {u"Chi", u"Dũng", 2}, {u"Hà", u"Khoa", 0}, {u"Lan", u"Minh", 7}};

class MatchListWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    data.SetScreen(screen);
    // Kept for TearDown, because the size lives in the DataCenter singleton and would otherwise
    // reach later tests.
    oldScreenSize = {data.widthScreen, data.heightScreen};
    data.widthScreen = 640;
    data.heightScreen = 360;
    GameScreen::isWaitingForMap = false;
  }
  void TearDown() override {
    screen->windowStack.clear();
    screen->topWindow = nullptr;
    ChatLogView::selectedContact.clear();
    GameScreen::isWaitingForMap = false;
    auto& data = DataCenter::GetInstance();
    data.SetScreen(nullptr);
    data.widthScreen = oldScreenSize.first;
    data.heightScreen = oldScreenSize.second;
    GameWorldFixture::TearDown();
  }
  // The window the message opens; null when it opens none.
  MatchListWindow* Receive(const Bytes& payload) {
    Message msg(-32, payload);
    EventMessageHandlers::OnReceiveMatchList(msg);
    // This reads whatever is on top, so a match list left from an earlier call would be returned
    // even if the new message opened nothing. Clear the stack between calls when that matters.
    return dynamic_cast<MatchListWindow*>(screen->topWindow);
  }
  // Taps row `row` at x; the menu it opens, if any.
  static std::shared_ptr<MenuPopup> TapRow(MatchListWindow& window, int32_t row, int32_t x) {
    // The region carries no row, so the row has to be selected before the click; x alone then
    // picks the column.
    window.matchListView->selectedIndex = row;
    window.OnClick(TouchRegion(RankingListWindow::RankListAction, 0, 0, 0, 0, nullptr, &window), x, 90);
    // The popup is not cleared before the tap. Taps expected to open nothing must therefore come
    // before the first one that opens a menu.
    return std::dynamic_pointer_cast<MenuPopup>(window.popup);
  }
  // Taking the queue empties it, so each call returns only the requests made since the one before.
  std::string Sent() { return Tools::ToHex(TakeQueued()); }

  std::pair<int32_t, int32_t> oldScreenSize;
};

TEST_F(MatchListWindowTest, TheListShowsEachMatchAndCountsDown) {
  auto* window = Receive(MatchList(125, u"Võ đài", Pairings));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CompetitionName(), u"Võ đài");
  EXPECT_EQ(window->CompetitionTabs()->tabs->labels, std::vector<std::u16string>{u"Võ đài"});
  EXPECT_EQ(window->CompetitionTabs()->tabs->selectedIndex, 0);
  EXPECT_EQ(window->MatchListView()->itemCount, 4);
  EXPECT_EQ(window->MatchListView()->height, 108);
  ASSERT_EQ(window->matches.size(), 4u);
  EXPECT_EQ(window->matches[1].player2Name, u"Dũng");
  struct Row {
    int32_t position;
    std::vector<std::u16string> cells;
  };
  // Row numbers start at 1 while positions start at 0, and the result stands between the names,
  // told from the first player's side.
  for (const Row& row : {Row{0, {u"1", u"An", u"thắng", u"Bình"}}, Row{1, {u"2", u"Chi", u"thua", u"Dũng"}},
                         Row{2, {u"3", u"Hà", u"VS", u"Khoa"}}, Row{3, {u"4", u"Lan", u"VS", u"Minh"}}}) {
    EXPECT_EQ(window->CellTexts(row.position), row.cells) << row.position;
  }
  EXPECT_EQ(window->CountdownText(), u"Thời gian thi đấu Võ đài còn 02:05");
  // Only whole seconds count: 10,999 ms take off 10, so 125 becomes 115, shown as 01:55.
  Advance(10'999);
  EXPECT_EQ(window->CountdownText(), u"Thời gian thi đấu Võ đài còn 01:55");
  EXPECT_EQ(window->RemainingSeconds(), 115);
  // By now 135 whole seconds have passed against the 125 announced; the remainder goes below zero
  // instead of stopping there.
  Advance(125'000);
  EXPECT_LT(window->RemainingSeconds(), 0);
}

TEST_F(MatchListWindowTest, NoMatchesStillShowTheTabAndCountdownButACutListOpensNothing) {
  for (int announced : {-1, 0}) {
    auto* window = Receive(MatchList(65, u"Võ đài", {}, announced));
    ASSERT_NE(window, nullptr) << announced;
    EXPECT_TRUE(window->matches.empty());
    EXPECT_EQ(window->MatchListView()->itemCount, 0);
    EXPECT_EQ(window->CompetitionTabs()->tabs->labels.size(), 1u);
    EXPECT_EQ(window->CountdownText(), u"Thời gian thi đấu Võ đài còn 01:05");
    // Without this the window would stay on top, and the null check after the loop would find it.
    screen->windowStack.clear();
    screen->topWindow = nullptr;
  }
  // Only the last result byte is missing, yet the three complete matches are not shown either: the
  // list is taken whole or not at all.
  EXPECT_EQ(Receive(MatchList(65, u"Võ đài", Pairings, -2, 1)), nullptr);
  EXPECT_TRUE(Logged("match list dropped"));
}

TEST_F(MatchListWindowTest, ANamesColumnOpensTheMenuForThatPlayer) {
  auto* window = Receive(MatchList(125, u"Võ đài", Pairings));
  ASSERT_NE(window, nullptr);
  // Taps between or beside the names open nothing.
  for (int32_t x : {69, 160, 151, 179, 261}) {
    EXPECT_EQ(TapRow(*window, 3, x), nullptr) << x;
  }
  const auto menu = TapRow(*window, 3, 100);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->options->labels,
            (std::vector<std::u16string>{u"Xem thông tin", u"Kết bạn", u"Chat riêng", u"Vào xem khu vực "}));
  // Values pair with the labels by position, so 2002 is the player's details and 2005 the zone
  // entry. OnAction is driven by these values.
  EXPECT_EQ(menu->options->values, (std::vector<int32_t>{2002, 2003, 2004, 2005}));
  EXPECT_EQ(menu->options->actionId, 3);
  EXPECT_EQ(menu->cx, 125);
  // The first player's details and friendship.
  GameScreen::SendViewCharInfo(u"Lan");
  GameScreen::SendAddFriend(u"Lan");
  // The expected bytes come from the same senders, called in the order of the two menu actions
  // below, so the test does not depend on the layout of those requests.
  const std::string expected = Sent();
  window->OnAction(2002, std::any(menu->options), menu.get());
  window->OnAction(2003, std::any(menu->options), menu.get());
  EXPECT_EQ(Sent(), expected);

  // x 200 falls on the second name, so row 1 must give Dũng, not Chi.
  const auto second = TapRow(*window, 1, 200);
  ASSERT_NE(second, nullptr);
  window->OnAction(2004, std::any(second->options), second.get());
  EXPECT_NE(dynamic_cast<ChatWindow*>(screen->topWindow), nullptr);
  EXPECT_EQ(ChatLogView::selectedContact, u"Dũng");
}

TEST_F(MatchListWindowTest, TheZoneEntryGoesToTheRowsZoneUnlessThePlayerIsThere) {
  auto* window = Receive(MatchList(125, u"Võ đài", Pairings));
  ASSERT_NE(window, nullptr);
  // The zone is the row's index, so row 3 means the zone the player is already in: no request, and
  // no waiting for a map that would not come.
  screen->zoneID = 3;
  auto menu = TapRow(*window, 3, 100);
  ASSERT_NE(menu, nullptr);
  window->OnAction(2005, std::any(menu->options), menu.get());
  EXPECT_EQ(Sent(), "");
  EXPECT_FALSE(GameScreen::isWaitingForMap);

  screen->zoneID = 0;
  window->OnAction(2005, std::any(menu->options), menu.get());
  // F9 is command -7 as a signed byte, 00 01 the payload length and 03 the zone taken from row 3.
  EXPECT_EQ(Sent(), "F9 00 01 03");
  EXPECT_TRUE(GameScreen::isWaitingForMap);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::MatchListWindowTestFile
