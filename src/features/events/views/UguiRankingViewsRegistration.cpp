/*
 * Builds the table that ties each window type to its view and feeds it to the view registry. RowOf
 * turns a pair of window and view types into a row with two function pointers, Makes for a fresh
 * view and Registers for registration, and both go through the pair's one factory in FactoryOf.
 * Install only hands over Register; the table itself is built on the first call of Rows.
 */
#include "features/events/views/UguiRankingViewsRegistration.h"

#include <functional>

#include "features/events/views/UguiArenaListView.h"
#include "features/events/views/UguiBangXepHangView.h"
#include "features/events/views/UguiBattlefieldRankingViews.h"
#include "features/events/views/UguiDanhSachChonView.h"
#include "features/events/views/UguiEventRankingView.h"
#include "features/events/views/UguiLatHinhView.h"
#include "features/events/views/UguiMatchListView.h"
#include "features/events/views/UguiThachDauView.h"
#include "features/events/views/UguiTopRaceView.h"
#include "features/events/views/UguiVxmmViews.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

namespace {

// The one factory of a view, made on first use.
template <typename TWindow, typename TView>
const std::function<std::shared_ptr<UguiView<TWindow>>()>& FactoryOf() {
  // A static local of a template function exists once per pair of types, so Makes and Registers of
  // one pair share this object. The returned reference stays valid until the program shuts down.
  static const std::function<std::shared_ptr<UguiView<TWindow>>()> factory =
      []() -> std::shared_ptr<UguiView<TWindow>> { return std::make_shared<TView>(); };
  return factory;
}

template <typename TWindow, typename TView>
std::shared_ptr<UguiView<>> Makes() {
  // The first parentheses fetch the factory and the second call it. The typed pointer then
  // converts to UguiView<>, which gives the rows of different windows one common signature.
  return FactoryOf<TWindow, TView>()();
}

template <typename TWindow, typename TView>
void Registers() {
  UguiViews::Register<TWindow>(FactoryOf<TWindow, TView>());
}

// The names are kept as string views that own no text, so a caller must pass strings that outlive
// the row, as the literals in Rows do.
template <typename TWindow, typename TView>
UguiRankingViewsRegistration::Row RowOf(int32_t number, std::string_view windowName,
                                        std::string_view viewClass, std::string_view viewName) {
  // Row is filled by position, so a change to the order of its fields has to be repeated here.
  return {number,
          windowName,
          viewClass,
          viewName,
          std::type_index(typeid(TWindow)),
          std::type_index(typeid(TView)),
          &Makes<TWindow, TView>,
          &Registers<TWindow, TView>};
}

}  // namespace

const std::array<UguiRankingViewsRegistration::Row, UguiRankingViewsRegistration::RowCount>&
UguiRankingViewsRegistration::Rows() {
  // The entry count must match RowCount exactly: extra entries do not compile, and neither do
  // missing ones, because std::type_index has no default constructor.
  static const std::array<Row, RowCount> rows = {{
      RowOf<TopRaceWindow, UguiTopRaceView>(1, "TopRaceWindow", "UguiTopRaceView", "Nuvero Top Race"),
      RowOf<Tabs::BangXepHang, UguiBangXepHangView>(2, "BangXepHang", "UguiBangXepHangView",
                                                    "Nuvero Bang Xep Hang"),
      RowOf<VillageBattlefieldRankingWindow, UguiVillageBattlefieldRankingView>(
          3, "VillageBattlefieldRankingWindow", "UguiVillageBattlefieldRankingView",
          "Nuvero Village Battlefield Ranking"),
      RowOf<FeatsRankingWindow, UguiFeatsRankingView>(4, "FeatsRankingWindow", "UguiFeatsRankingView",
                                                      "Nuvero Feats Ranking"),
      RowOf<ClanBattlefieldRankingWindow, UguiClanBattlefieldRankingView>(5, "ClanBattlefieldRankingWindow",
                                                                          "UguiClanBattlefieldRankingView",
                                                                          "Nuvero Clan Battlefield Ranking"),
      RowOf<EventRankingWindow, UguiEventRankingView>(6, "EventRankingWindow", "UguiEventRankingView",
                                                      "Nuvero Event Ranking"),
      RowOf<MatchListWindow, UguiMatchListView>(7, "MatchListWindow", "UguiMatchListView",
                                                "Nuvero Match List"),
      RowOf<ArenaListWindow, UguiArenaListView>(8, "ArenaListWindow", "UguiArenaListView",
                                                "Nuvero Arena List"),
      RowOf<VxmmWindow, UguiVxmmView>(9, "VxmmWindow", "UguiVxmmView", "Nuvero Vxmm"),
      RowOf<VxmmBetDialog, UguiVxmmBetDialogView>(10, "VxmmBetDialog", "UguiVxmmBetDialogView",
                                                  "Nuvero Vxmm Bet"),
      RowOf<Tabs::ThachDau, UguiThachDauView>(11, "ThachDau", "UguiThachDauView", "Nuvero Thach Dau"),
      RowOf<Tabs::DanhSachChon, UguiDanhSachChonView>(12, "DanhSachChon", "UguiDanhSachChonView",
                                                      "Nuvero Danh Sach Chon"),
      RowOf<LatHinh, UguiLatHinhView>(13, "LatHinh", "UguiLatHinhView", "Nuvero Lat Hinh"),
  }};
  return rows;
}

void UguiRankingViewsRegistration::Install() {
  // Passes only the address of Register; no view is registered by this call itself.
  UguiViewRegistry::Install(UguiViewRegistry::Area::Ranking, &Register);
}

void UguiRankingViewsRegistration::Register() {
  // Registration follows the order of the table, so moving a row also moves its turn.
  for (const auto& row : Rows()) row.registerView();
}

}  // namespace Nuvero::Game
