/*
 * Shows a list of arena matches and sends a watch request for the row the player picks. The
 * constructor decodes the message into `arenaMatches` and then sizes the scroll view from it, so a
 * row index means the same thing in the view and the vector. `Paint` draws the rows through
 * `CellText` and `CellX`. A tap passes through `OnClick`, which opens a menu carrying the row
 * number, and `OnAction` turns that number back into a zone id. Both handlers check the row
 * against the vector.
 */
#include "features/events/ArenaListWindow.h"

#include <exception>
#include <utility>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t TitleCentered = 2;

}  // namespace

ArenaListWindow::ArenaListWindow(MainScreen* ownerScreen, Message& msg) : FeatureWindow(ownerScreen) {
  hasFooterBar = false;
  SetWindowSize(WindowWidth, WindowHeight);
  try {
    ReadMatches(msg);
  } catch (const std::exception& error) {
    Utils::Println(error, "ArenaListWindow");
  }
  // Built after the read and outside the `try`, because its item count comes from the matches
  // kept, even when the read threw halfway.
  matchListView =
      std::make_shared<ScrollView>(Vertical, ListX, GetContentTop() + HeaderHeight, width - 2 * ListX,
                                   ListHeight, RowHeight, static_cast<int32_t>(arenaMatches.size()));
}

void ArenaListWindow::ReadMatches(Message& msg) {
  const int32_t count = msg.ReadShort();
  // A negative count gives no passes, and a count larger than the data stops once the message has
  // run past its end.
  for (int32_t i = 0; i < count && !msg.RanPastEnd(); ++i) {
    ArenaMatch match;
    match.zoneId = msg.ReadShort();
    match.fighter1Name = msg.ReadUTF();
    match.fighter2Name = msg.ReadUTF();
    match.betAmount = msg.ReadInt();
    // Tested after all four fields and before the push, so a half-filled match does not become a
    // row.
    if (msg.RanPastEnd()) {
      Utils::Println("ArenaListWindow: the match list ends inside a match; the matches read whole are kept");
      return;
    }
    arenaMatches.push_back(std::move(match));
  }
}

const std::u16string& ArenaListWindow::Title() {
  return Caption::arena;
}

// Four headers stand over five cells, since the "vs" cell has none. At width 310 the second name
// is centred at 200 and the bet at 266, the same positions `CellX` gives cells 3 and 4.
std::vector<ArenaListWindow::Column> ArenaListWindow::Columns(int32_t width) {
  return {{&Caption::zoneStatusLabels[0], ZoneX},
          {&Caption::nameHeader, FirstNameX},
          {&Caption::nameHeader, width - SecondNameRightGap},
          {&Caption::betSilver, width - BetRightGap}};
}

std::u16string ArenaListWindow::CellText(const ArenaMatch& match, size_t column) {
  switch (column) {
    case 0:
      return Utils::NumberFormat(match.zoneId);
    case 1:
      return match.fighter1Name;
    case 2:
      return u"vs";
    case 3:
      return match.fighter2Name;
    case 4:
      return Utils::NumberFormat(match.betAmount);
    default:
      return u"";
  }
}

int32_t ArenaListWindow::CellX(int32_t width, size_t column) {
  // The two zeros only fill the table: columns 3 and 4 are measured from the right edge and return
  // before it is read.
  static constexpr int32_t fixed[CellCount] = {ZoneX, FirstNameX, VersusX, 0, 0};
  if (column == 3) return width - SecondNameRightGap;
  if (column == 4) return width - BetRightGap;
  return column < CellCount ? fixed[column] : 0;
}

void ArenaListWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Title(), TitleCentered, false);
  if (matchListView) {
    ScrollView& view = *matchListView;
    // The origin moves to the list's top-left corner, so the header band sits at negative y,
    // directly above the first row.
    TranslateTo(g, cx + view.cx, cy + view.cy);
    PaintFrame(g, 0, -HeaderHeight, view.width, HeaderHeight, HeaderFillIconId, HeaderCornerIconId,
               HeaderEdgeIconId);
    for (const Column& column : Columns(width)) {
      GameFont::DrawString(GameFont::large, g, *column.caption, column.x, HeaderTextY, Graphics::AlignCenter,
                           HeaderColor);
    }
    BeginScrollView(g, view);
    for (int32_t i = 0; i < static_cast<int32_t>(arenaMatches.size()); ++i) {
      if (!view.IsItemVisible(i)) continue;
      if (i == view.selectedIndex) {
        g.SetColor(SelectionRgb);
        g.FillRect(SelectionInset, i * RowHeight, view.width - 2 * SelectionInset, RowHeight);
      }
      for (size_t c = 0; c < CellCount; ++c) {
        // Row positions count from the top of the list: row 3 starts at y 66 and its text is drawn
        // at 74.
        GameFont::DrawString(GameFont::regular, g, CellText(arenaMatches[static_cast<size_t>(i)], c),
                             CellX(width, c), i * RowHeight + RowTextY, Graphics::AlignCenter, RowColor);
      }
    }
    EndScrollView(g);
    TranslateTo(g, cx, cy);
    view.PaintScrollBar(g, ScrollBarOffsetX, ScrollBarOffsetY);
  }
  TranslateTo(g, cx, cy);
}

void ArenaListWindow::Update() {
  if (matchListView) matchListView->UpdateScroll();
}

void ArenaListWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  if (matchListView) regions.push_back(matchListView->CreateRegion(MatchListAction, this));
}

void ArenaListWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  FeatureWindow::OnClick(region, x, y);
  if (region.actionId != MatchListAction || !matchListView) return;
  // The row comes from the view's selection, not from `y`; with no valid selection no menu opens.
  const int32_t row = matchListView->selectedIndex;
  if (row < 0 || static_cast<size_t>(row) >= arenaMatches.size()) return;
  // The menu's option list carries the row as its action id.
  auto options = std::make_shared<OptionList>(row, std::vector<int32_t>{WatchAction},
                                              std::vector<std::u16string>{Caption::watch});
  // Kept before the new menu is made, so the old one can still be told apart and removed, unless
  // the call handed back the same menu.
  const auto previous = popup;
  auto menu = SizedEntity::ShowPopupMenu(this, x + MenuOffsetX, y, std::move(options));
  if (previous && previous != menu) RemoveControl(previous.get());
  popup = menu;
}

void ArenaListWindow::OnAction(int32_t actionId, std::any data, UiComponent*) {
  if (actionId != WatchAction) return;
  try {
    // The pointer form of `any_cast` yields null for another payload type instead of throwing.
    const auto* options = std::any_cast<std::shared_ptr<OptionList>>(&data);
    if (options == nullptr || !*options) return;
    const int32_t row = (*options)->actionId;
    // A row that no longer exists sends nothing.
    if (row < 0 || static_cast<size_t>(row) >= arenaMatches.size()) return;
    GameService::WatchArenaMatch(arenaMatches[static_cast<size_t>(row)].zoneId);
  } catch (const std::exception& error) {
    Utils::Println(error, "ArenaListWindow.WatchArenaMatch");
  }
}

}  // namespace Nuvero::Game
