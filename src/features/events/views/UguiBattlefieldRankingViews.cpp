/*
 * Shows three battlefield rankings through one shared table, each view supplying the columns and
 * the rows. A column pairs a heading with an x position and a function that yields the cell. Each
 * refresh updates the tab bar first, then hands the table the list view, the layout for the
 * selected tab and a pointer to the window's rows. Layouts are function-local statics, so they are
 * built on first use and their addresses stay valid for the table.
 */
#include "features/events/views/UguiBattlefieldRankingViews.h"

#include "data/Caption.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

using W = RankingListWindow;
using Table = UguiRankingTable<RankingEntry>;

Table::Layout Columns(std::vector<Table::Column> columns, int32_t mode) {
  Table::Layout layout;
  layout.columns = std::move(columns);
  layout.mode = mode;
  return layout;
}

// The tab bar's selected tab; -1 without a tab bar.
int32_t SelectedTab(const std::shared_ptr<TabBar>& bar) {
  // A bar whose tabs are not set also gives -1. That equals neither ClanTab (5) nor AccumulatedTab
  // (0), so the views fall back to the players layout and the one without accumulated values.
  return bar && bar->tabs ? bar->tabs->selectedIndex : -1;
}

}  // namespace

const Table::Layout& UguiFeatsRankingView::Layout(int32_t tab) {
  using V = UguiFeatsRankingView;
  static const Table::Layout players =
      Columns({{&Caption::rankHeader, RankX, W::RankCell},
               {&Caption::nameColumn, NameX, W::NameCell},
               {&Caption::featsColumn, ValueX, W::ValueCell},
               {&Caption::classColumn, ThirdHeaderX, W::ClassCell, ThirdCellX},
               {&Caption::clanColumn, LastX, W::ClanCell}},
              V::PlayerMode);
  // On the clan tab the row's name cell holds the leader, so it moves to the last column and the
  // clan's own name takes its place.
  static const Table::Layout clans = Columns({{&Caption::rankHeader, RankX, W::RankCell},
                                              {&Caption::nameHeader, NameX, W::ClanNameCell},
                                              {&Caption::levelColumn, ValueX, W::LevelCell},
                                              {&Caption::member, ThirdHeaderX, W::MembersCell, ThirdCellX},
                                              {&Caption::clanLeader, LastX, W::NameCell}},
                                             V::ClanMode);
  return tab == ClanTab ? clans : players;
}

void UguiFeatsRankingView::RefreshContent(FeatsRankingWindow& window) {
  tabs->Refresh(window.tabBar.get());
  // Without a tab bar the table gets a null list view, even if the window has one.
  ScrollView* view = window.tabBar ? window.rankListView.get() : nullptr;
  Table::Refresh(*list, view, &Layout(SelectedTab(window.tabBar)), &window.rows);
}

const Table::Layout& UguiClanBattlefieldRankingView::Layout() {
  static const Table::Layout clans = Columns({{&Caption::rankHeader, RankX, W::RankCell},
                                              {&Caption::clanLeader, LeaderX, W::NameCell},
                                              {&Caption::merit, MeritX, W::ValueCell},
                                              {&Caption::clan, ClanX, W::ClanCell}},
                                             0);
  return clans;
}

// Unlike the other two views, this one passes its list view whether or not there is a tab bar.
void UguiClanBattlefieldRankingView::RefreshContent(ClanBattlefieldRankingWindow& window) {
  tabs->Refresh(window.tabBar.get());
  Table::Refresh(*list, window.listView.get(), &Layout(), &window.entries);
}

const Table::Layout& UguiVillageBattlefieldRankingView::Layout(int32_t tab) {
  static const Table::Layout accumulated = [] {
    auto layout = Columns({{&Caption::rankHeader, RankX, W::RankCell},
                           {&Caption::nameHeader, NameX, W::NameCell},
                           {&Caption::accumulatedHeader, AccumulatedX, W::ValueCell},
                           {&Caption::clan, ClanX, W::ClanCell},
                           {nullptr, VillageX, VillageBattlefieldRankingWindow::VillageCell}},
                          1);
    // The flag goes on the last column, so the village column must stay last; a column added after
    // it would take the flag instead. The lambda allows this change before the layout becomes
    // const.
    layout.columns.back().endsWhenEmpty = true;
    return layout;
  }();
  // Leaves out the accumulated column but keeps the other x positions, so clan and village do not
  // shift when the tab changes.
  static const Table::Layout others = [] {
    auto layout = Columns({{&Caption::rankHeader, RankX, W::RankCell},
                           {&Caption::nameHeader, NameX, W::NameCell},
                           {&Caption::clan, ClanX, W::ClanCell},
                           {nullptr, VillageX, VillageBattlefieldRankingWindow::VillageCell}},
                          0);
    layout.columns.back().endsWhenEmpty = true;
    return layout;
  }();
  return tab == AccumulatedTab ? accumulated : others;
}

void UguiVillageBattlefieldRankingView::RefreshContent(VillageBattlefieldRankingWindow& window) {
  tabs->Refresh(window.tabBar.get());
  ScrollView* view = window.tabBar ? window.rankListView.get() : nullptr;
  Table::Refresh(*list, view, &Layout(SelectedTab(window.tabBar)), &window.shownRows);
}

}  // namespace Nuvero::Game
