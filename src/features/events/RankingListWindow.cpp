/*
 * Runs the shared part of the ranking windows: it lays out the tab bar and list, paints the rows
 * and answers taps on them. The subclass supplies the tabs, the list view and the rows through
 * virtual methods, which are asked again at each use, so nothing here caches them. Column data
 * decides what a row shows, and painting pairs the shown columns with the cell texts by index. A
 * tap on a row opens a menu that carries the row's position, and OnAction later uses that position
 * to find the row again.
 */
#include "features/events/RankingListWindow.h"

#include <exception>
#include <string>
#include <utility>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "features/social/ChatWindow.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/ComboBox.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t DropDown = 0;
constexpr int32_t HeaderTextY = -15;
constexpr int32_t RowTextY = 8;
// The header band's frame pictures.
constexpr int32_t HeaderCorner = 55;
constexpr int32_t HeaderEdge = 56;

}  // namespace

RankingListWindow::RankingListWindow(MainScreen* ownerScreen, std::vector<Column> listColumns)
    : FeatureWindow(ownerScreen), columns(std::move(listColumns)) {
  hasFooterBar = false;
  SetWindowSize(WindowWidth, WindowHeight);
}

// Counts from the position in the list, so position 0 shows "1" whatever rank the row holds.
std::u16string RankingListWindow::RankCell(const RankingEntry&, int32_t position) {
  return TextUtils::FromUtf8(std::to_string(position + 1));
}

std::u16string RankingListWindow::NameCell(const RankingEntry& row, int32_t) {
  return row.name;
}

std::u16string RankingListWindow::ValueCell(const RankingEntry& row, int32_t) {
  return Utils::NumberFormat(row.primaryValue);
}

std::u16string RankingListWindow::ClanCell(const RankingEntry& row, int32_t) {
  return row.clanName;
}

std::u16string RankingListWindow::ClassCell(const RankingEntry& row, int32_t) {
  const auto& names = DataCenter::GetInstance().charClassNames;
  // The negative test comes first, because a negative value cast to size_t would become a huge
  // index. A null table entry also gives an empty text, below.
  if (row.secondaryValue < 0 || static_cast<size_t>(row.secondaryValue) >= names.size()) return u"";
  const auto& name = names[static_cast<size_t>(row.secondaryValue)];
  return name ? name->name : u"";
}

std::u16string RankingListWindow::ClanNameCell(const RankingEntry& row, int32_t) {
  return row.clanName;
}

std::u16string RankingListWindow::LevelCell(const RankingEntry& row, int32_t) {
  return TextUtils::FromUtf8(std::to_string(row.level));
}

// levelPercent already ends in "%" when ClanRankingRow::Read has filled it, so only the "+" is
// added here.
std::u16string RankingListWindow::ClanLevelCell(const RankingEntry& row, int32_t position) {
  return LevelCell(row, position) + u"+" + row.levelPercent;
}

// Clan rows hold the member count in primaryValue and the limit in secondaryValue; 25 and 40 give
// "25/40".
std::u16string RankingListWindow::MembersCell(const RankingEntry& row, int32_t) {
  return TextUtils::FromUtf8(std::to_string(row.primaryValue) + "/" + std::to_string(row.secondaryValue));
}

std::u16string RankingListWindow::GroupedLevelCell(const RankingEntry& row, int32_t) {
  return Utils::NumberFormat(row.level);
}

int32_t RankingListWindow::SelectedTab() const {
  const auto tabs = RankingTabs();
  return tabs && tabs->tabs ? tabs->tabs->selectedIndex : 0;
}

// The pointers lead into the columns member, so they hold only as long as that vector is not
// changed. A column with onlyOnTab 1 is left out while tab 0 is selected.
std::vector<const RankingListWindow::Column*> RankingListWindow::ShownColumns() const {
  const int32_t tab = SelectedTab();
  std::vector<const Column*> shown;
  for (const auto& column : columns) {
    if (!column.onlyOnTab || *column.onlyOnTab == tab) shown.push_back(&column);
  }
  return shown;
}

std::vector<std::u16string> RankingListWindow::CellTexts(int32_t position) const {
  const auto& rows = ListedRows();
  if (position < 0 || static_cast<size_t>(position) >= rows.size()) return {};
  std::vector<std::u16string> texts;
  for (const Column* column : ShownColumns()) {
    // A column without a cell function still adds an empty text. Skipping it would shift later
    // texts under the wrong headers, as PaintRankList matches them by index.
    texts.push_back(column->cell ? column->cell(rows[static_cast<size_t>(position)], position) : u"");
  }
  return texts;
}

std::vector<RankingListWindow::MenuEntry> RankingListWindow::RowMenuEntries() const {
  std::vector<MenuEntry> entries{{ViewInfoAction, Caption::viewInfo},
                                 {AddFriendAction, Caption::addFriend},
                                 {PrivateChatAction, Caption::privateChat}};
  if (extraMenuEntry) entries.push_back(*extraMenuEntry);
  return entries;
}

std::shared_ptr<TabBar> RankingListWindow::MakeTabBar(const std::vector<std::u16string>& labels, int32_t x,
                                                      int32_t tabWidth) {
  // Taking x off both sides keeps the bar centred: in a window 316 wide, x = 8 gives a bar of 300.
  return std::make_shared<TabBar>(std::make_shared<OptionList>(TabStripAction, labels), x, GetContentTop(),
                                  width - 2 * x, 0, tabWidth, this);
}

std::shared_ptr<ComboBox> RankingListWindow::MakeFilter(const TabBar& tabs, int32_t x, int32_t visibleRows,
                                                        const std::vector<std::u16string>& labels) {
  return AddComboBox(x, tabs.GetBottom() + 4, FilterWidth, visibleRows,
                     std::make_shared<OptionList>(FilterAction, labels), this, DropDown);
}

// Only builds the view. The subclass has to keep it and return it from RankListView, or it is
// neither updated, painted nor tappable. The gap of HeaderHeight above it is where PaintRankList
// draws the header band.
std::shared_ptr<ScrollView> RankingListWindow::MakeRankList(const TabBar& tabs, size_t rowCount,
                                                            int32_t listHeight) const {
  return std::make_shared<ScrollView>(Vertical, 4, tabs.GetBottom() + HeaderHeight, width - 8, listHeight,
                                      RowHeight, static_cast<int32_t>(rowCount));
}

void RankingListWindow::SendGuarded(const char* what, const std::function<void()>& send) {
  try {
    send();
  } catch (const std::exception& error) {
    Utils::Println(error, what);
  }
}

void RankingListWindow::Update() {
  if (const auto tabs = RankingTabs()) tabs->Update();
  if (const auto view = RankListView()) view->UpdateScroll();
}

void RankingListWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  if (const auto tabs = RankingTabs()) regions.push_back(tabs->CreateTouchRegion());
  if (const auto view = RankListView()) regions.push_back(view->CreateRegion(RankListAction, this));
}

void RankingListWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  if (region.actionId == RankListAction) {
    ShowRowMenu(x, y);
  } else if (region.actionId == TabStripAction) {
    const auto tabs = RankingTabs();
    // Here -1 stands for a missing strip, so that it isn't taken for a tap on tab 0.
    const int32_t tab = tabs && tabs->tabStrip ? tabs->tabStrip->selectedIndex : -1;
    if (tab >= 0) OnTabClicked(tab);
  }
}

void RankingListWindow::ShowRowMenu(int32_t x, int32_t y) {
  const auto view = RankListView();
  // A tap that selected no row, or a selection left over from a longer list, opens no menu.
  if (!view || view->selectedIndex < 0 || static_cast<size_t>(view->selectedIndex) >= ListedRows().size())
    return;
  std::vector<int32_t> values;
  std::vector<std::u16string> labels;
  // RowMenuEntries returns a fresh vector, so its labels can be moved out without harming
  // extraMenuEntry.
  for (auto& entry : RowMenuEntries()) {
    values.push_back(entry.actionId);
    labels.push_back(std::move(entry.label));
  }
  // The menu's option list carries the row's position as its action id.
  auto options = std::make_shared<OptionList>(view->selectedIndex, std::move(values), std::move(labels));
  const auto previous = popup;
  auto menu = SizedEntity::ShowPopupMenu(this, x + RowMenuOffsetX, y, std::move(options));
  // The former menu is removed only when a different one was opened. If ShowPopupMenu handed back
  // the same object, removing it would take away the menu just shown.
  if (previous && previous != menu) RemoveControl(previous.get());
  popup = menu;
}

void RankingListWindow::OnAction(int32_t actionId, std::any data, UiComponent*) {
  if (actionId == FilterAction) {
    OnFilterChanged();
    return;
  }
  // The extra entry needs an id different from FilterAction and the three fixed entries; with one
  // of those it would run their action and never reach OnExtraMenuAction.
  const bool isMenuEntry = actionId == ViewInfoAction || actionId == AddFriendAction ||
                           actionId == PrivateChatAction ||
                           (extraMenuEntry && extraMenuEntry->actionId == actionId);
  if (isMenuEntry) RunRowMenuAction(actionId, data);
}

void RankingListWindow::RunRowMenuAction(int32_t actionId, const std::any& data) {
  try {
    // The pointer form of any_cast gives null for data of another type instead of throwing, so
    // such data is simply ignored.
    const auto* options = std::any_cast<std::shared_ptr<OptionList>>(&data);
    if (options == nullptr || !*options) return;
    const int32_t position = (*options)->actionId;
    const auto& rows = ListedRows();
    // The position was stored when the menu opened and the rows may have been replaced since, so
    // it is checked again. It then names whichever row stands there now.
    if (position < 0 || static_cast<size_t>(position) >= rows.size()) return;
    // A copy, so the row stays valid even if the action below changes the list.
    const RankingEntry row = rows[static_cast<size_t>(position)];
    switch (actionId) {
      case ViewInfoAction:
        GameScreen::SendViewCharInfo(MenuPlayer(row));
        break;
      case AddFriendAction:
        GameScreen::SendAddFriend(MenuPlayer(row));
        break;
      case PrivateChatAction:
        ChatWindow::OpenPrivateChat(MenuPlayer(row));
        break;
      // OnAction lets through only the three fixed ids and the extra entry's, so this is the extra
      // entry.
      default:
        OnExtraMenuAction(row);
        break;
    }
  } catch (const std::exception&) {
    // A menu pick that fails leaves the window as it is.
  }
}

void RankingListWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Caption::leaderboard, 2, false);
  if (const auto tabs = RankingTabs()) tabs->Paint(g);
  if (const auto view = RankListView()) PaintRankList(g, *view);
  // Puts the origin back at the window's corner, since the list painting has moved it.
  TranslateTo(g, cx, cy);
}

void RankingListWindow::PaintRankList(Graphics& g, ScrollView& view) {
  const auto shown = ShownColumns();
  TranslateTo(g, cx + view.cx, cy + view.cy);
  // The origin is now the list's top left corner, so the band and its texts use negative y: the
  // band spans -28 to 0 and the headers stand at -15. It is drawn before BeginScrollView and so
  // doesn't scroll with the rows.
  PaintFrame(g, 0, -HeaderHeight, view.width, HeaderHeight, headerFill, HeaderCorner, HeaderEdge);
  for (const Column* column : shown) {
    if (!column->header.empty())
      GameFont::DrawString(GameFont::large, g, column->header, column->x, HeaderTextY, Graphics::AlignCenter,
                           headerColor);
  }
  BeginScrollView(g, view);
  const auto& rows = ListedRows();
  for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
    if (!view.IsItemVisible(i)) continue;
    // The fill comes before the texts, which would otherwise be covered by it.
    if (i == view.selectedIndex) {
      g.SetColor(SelectedRowColor);
      g.FillRect(0, i * RowHeight, view.width, RowHeight);
    }
    const auto texts = CellTexts(i);
    for (size_t c = 0; c < shown.size() && c < texts.size(); ++c) {
      if (texts[c].empty()) continue;
      // Cells stand under their header unless the column gives a cellX. Row 3 has its text at 3 *
      // 18 + 8 = 62 in the scrolled content.
      GameFont::DrawString(GameFont::regular, g, texts[c], shown[c]->cellX.value_or(shown[c]->x),
                           i * RowHeight + RowTextY, Graphics::AlignCenter, RowColor);
    }
  }
  EndScrollView(g);
  if (paintsScrollBar) {
    // The origin returns from the list to the window's corner before the scroll bar is painted.
    TranslateTo(g, cx, cy);
    view.PaintScrollBar(g);
  }
}

}  // namespace Nuvero::Game
