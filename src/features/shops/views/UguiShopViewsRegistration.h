#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <typeindex>

#include "views/UguiViews.h"

namespace Nuvero::Game {

// The retained views of the shop family, and in the same table those of the map window and the
// settings window, registered by exact window type in the order of the rows below, at the shop
// area's place in the view registry (after the dialogs, before the popups).
class UguiShopViewsRegistration {
 public:
  enum class Row : size_t {
    NpcMenu,
    Shop,
    GoldShop,
    Market,
    Trade,
    Map,
    Settings,
    TradeSilver,
    LockedSilverTrade,
    LockedSilverBuy,
    LockedSilverSell,
    Npc9Exchange,
    Npc77Exchange,
    Count
  };
  static constexpr size_t RowCount = static_cast<size_t>(Row::Count);

  // One row: the window type and the factory of its view (none while the view is not built).
  struct Entry {
    std::optional<std::type_index> window;
    UguiViews::Factory create;
  };
  using Table = std::array<Entry, RowCount>;

  // Makes the view registry run Register at the shop area's place.
  static void Install();
  // Registers every filled row in order; the factories are made once, on the first call.
  static void Register();
  static const Table& Rows();
  // How many times the table has been made (once per process).
  static int32_t TableBuilds() { return tableBuilds; }

 private:
  static Table MakeTable();
  inline static int32_t tableBuilds = 0;
};

}  // namespace Nuvero::Game
