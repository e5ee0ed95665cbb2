/*
 * Turns a competition message into ranking rows that the base ranking window can list. The
 * constructor decodes the message first, then builds the tab bar and the scroll view from what was
 * decoded. A tap passes through OnClick, which stores its x before handing over to the base class;
 * MenuPlayer later picks one of the row's two names from that stored x.
 */
#include "features/events/MatchListWindow.h"

#include <exception>
#include <utility>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;

// The second value holds the match result copied in ReadMatches. A value other than the two tested
// here shows "VS".
std::u16string ResultCell(const RankingEntry& row, int32_t) {
  if (row.secondaryValue == CompetitionMatch::Player1Won) return Caption::winsColumn;
  if (row.secondaryValue == CompetitionMatch::Player1Lost) return Caption::lossesColumn;
  return u"VS";
}

std::vector<RankingListWindow::Column> MatchColumns() {
  using W = RankingListWindow;
  // The last column uses ClanCell because ReadMatches puts the second player into clanName.
  return {{40, Caption::match, W::RankCell, {}, {}},
          {110, Caption::nameColumn, W::NameCell, {}, {}},
          {160, u"", ResultCell, {}, {}},
          {210, Caption::nameColumn, W::ClanCell, {}, {}}};
}

// Both ends count: x = 70 and x = 150 hit the first player's column, while 151 to 179 hits
// neither.
bool Within(int32_t x, int32_t left, int32_t right) {
  return x >= left && x <= right;
}

}  // namespace

MatchListWindow::MatchListWindow(MainScreen* ownerScreen, Message& msg)
    : RankingListWindow(ownerScreen, MatchColumns()) {
  extraMenuEntry = MenuEntry{ViewZoneAction, Caption::viewZonePrefix};
  headerFill = MatchHeaderFill;
  headerColor = MatchHeaderColor;
  // A failure here keeps whatever was built so far, so matchListView can stay null; OnClick tests
  // for that.
  try {
    openedAt = Utils::Time();
    ReadMatches(msg);
    tabBar = MakeTabBar({competitionName}, TabX, TabWidth);
    matchListView = MakeRankList(*tabBar, matches.size(), MatchListHeight);
    tabBar->SelectTab(0);
  } catch (const std::exception& error) {
    Utils::Println(error, "MatchListWindow");
  }
}

void MatchListWindow::ReadMatches(Message& msg) {
  secondsLeft = msg.ReadInt();
  competitionName = msg.ReadUTF();
  const int32_t count = msg.ReadByte();
  // A count larger than the data ends the loop once a read has run past the end.
  for (int32_t i = 0; i < count && !msg.RanPastEnd(); ++i) {
    CompetitionMatch match;
    match.player1Name = msg.ReadUTF();
    match.player2Name = msg.ReadUTF();
    match.result = msg.ReadByte();
    RankingEntry row;
    // The rank starts at 0 and doubles as the zone number in OnExtraMenuAction, so renumbering the
    // rows would change where that entry leads.
    row.rank = i;
    row.name = match.player1Name;
    row.clanName = match.player2Name;
    row.secondaryValue = match.result;
    matches.push_back(std::move(match));
    rows.push_back(std::move(row));
  }
}

int32_t MatchListWindow::RemainingSeconds() const {
  // The clock is in milliseconds and the division drops the fraction: with 90 seconds left and
  // 2500 ms elapsed, this gives 90 - 2 = 88.
  return secondsLeft - static_cast<int32_t>((Utils::Time() - openedAt) / 1000);
}

std::u16string MatchListWindow::CountdownText() const {
  return Caption::matchTimePrefix + competitionName + Caption::remainingInfix +
         Utils::GetTextTimeFormSeconds(RemainingSeconds());
}

void MatchListWindow::Paint(Graphics& g) {
  RankingListWindow::Paint(g);
  GameFont::DrawString(GameFont::regular, g, CountdownText(), width / 2, height - CountdownBottomGap,
                       Graphics::AlignCenter, White);
}

void MatchListWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  if (region.actionId == RankListAction) {
    if (!matchListView || matchListView->selectedIndex < 0) return;
    // Must be stored before the base call below, since MenuPlayer reads it. A tap between the name
    // columns ends here.
    tappedX = x;
    if (!Within(x, Player1Left, Player1Right) && !Within(x, Player2Left, Player2Right)) return;
  }
  RankingListWindow::OnClick(region, x, y);
}

std::u16string MatchListWindow::MenuPlayer(const RankingEntry& row) const {
  if (Within(tappedX, Player1Left, Player1Right)) return row.name;
  if (Within(tappedX, Player2Left, Player2Right)) return row.clanName;
  return u"";
}

void MatchListWindow::OnExtraMenuAction(const RankingEntry& row) {
  try {
    const auto game = GameScreen::GetInstanceOrNull();
    const int32_t zone = row.rank;
    if (!game || zone == game->zoneID) return;
    GameScreen::isWaitingForMap = true;
    GameService::ChangeZone(zone);
  } catch (const std::exception& error) {
    Utils::Println(error, "MatchListWindow.ChangeZone");
  }
}

}  // namespace Nuvero::Game
