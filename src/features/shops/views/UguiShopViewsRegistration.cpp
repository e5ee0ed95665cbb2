/*
 * Ties each window type of the shop area, plus the map and settings windows, to a factory for its
 * view. Install hands Register to the view registry, and Register walks a table that is built on
 * first use and then kept for the life of the process. No view is created here: the factories make
 * one whenever they are called.
 */
#include "features/shops/views/UguiShopViewsRegistration.h"

#include <memory>

#include "features/quests/MapWindow.h"
#include "features/quests/NpcMenuWindow.h"
#include "features/quests/views/UguiMapView.h"
#include "features/shops/GoldShopWindow.h"
#include "features/shops/LockedSilverTradeWindow.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/Npc77ExchangeWindow.h"
#include "features/shops/Npc9ExchangeWindow.h"
#include "features/shops/ShopWindows.h"
#include "features/shops/TradeSilverWindow.h"
#include "features/shops/TradeWindow.h"
#include "features/shops/views/UguiGoldShopView.h"
#include "features/shops/views/UguiLockedSilverOrderViews.h"
#include "features/shops/views/UguiLockedSilverTradeView.h"
#include "features/shops/views/UguiMarketView.h"
#include "features/shops/views/UguiNpc77ExchangeView.h"
#include "features/shops/views/UguiNpc9ExchangeView.h"
#include "features/shops/views/UguiNpcMenuView.h"
#include "features/shops/views/UguiShopView.h"
#include "features/shops/views/UguiTradeSilverView.h"
#include "features/shops/views/UguiTradeView.h"
#include "screens/SettingsTab.h"
#include "views/UguiSettingsView.h"
#include "views/UguiViewRegistry.h"

namespace Nuvero::Game {

namespace {

// Builds one row from a window type and its view type. The lambda captures nothing, so the row
// holds no state, and each call of the factory returns a new view.
template <typename TWindow, typename TView>
UguiShopViewsRegistration::Entry Listed() {
  return {std::type_index(typeid(TWindow)),
          []() -> std::shared_ptr<UguiView<>> { return std::make_shared<TView>(); }};
}

}  // namespace

void UguiShopViewsRegistration::Install() {
  UguiViewRegistry::Install(UguiViewRegistry::Area::Shop, &Register);
}

// Rows are placed by their enum value, so the order of these assignments does not matter; the
// order of Row decides the order of registration. A new Row value needs an assignment here, or its
// entry stays empty and Register passes over it.
UguiShopViewsRegistration::Table UguiShopViewsRegistration::MakeTable() {
  ++tableBuilds;
  Table table{};
  table[static_cast<size_t>(Row::NpcMenu)] = Listed<NpcMenuWindow, UguiNpcMenuView>();
  table[static_cast<size_t>(Row::Shop)] = Listed<ShopWindow, UguiShopView>();
  table[static_cast<size_t>(Row::GoldShop)] = Listed<GoldShopWindow, UguiGoldShopView>();
  table[static_cast<size_t>(Row::Market)] = Listed<MarketWindow, UguiMarketView>();
  table[static_cast<size_t>(Row::Trade)] = Listed<TradeWindow, UguiTradeView>();
  table[static_cast<size_t>(Row::Map)] = Listed<MapWindow, UguiMapView>();
  table[static_cast<size_t>(Row::Settings)] = Listed<SettingsTab, UguiSettingsView>();
  table[static_cast<size_t>(Row::TradeSilver)] = Listed<TradeSilverWindow, UguiTradeSilverView>();
  table[static_cast<size_t>(Row::LockedSilverTrade)] =
      Listed<LockedSilverTradeWindow, UguiLockedSilverTradeView>();
  table[static_cast<size_t>(Row::LockedSilverBuy)] = Listed<LockedSilverBuyWindow, UguiLockedSilverBuyView>();
  table[static_cast<size_t>(Row::LockedSilverSell)] =
      Listed<LockedSilverSellWindow, UguiLockedSilverSellView>();
  table[static_cast<size_t>(Row::Npc9Exchange)] = Listed<Npc9ExchangeWindow, UguiNpc9ExchangeView>();
  table[static_cast<size_t>(Row::Npc77Exchange)] = Listed<Npc77ExchangeWindow, UguiNpc77ExchangeView>();
  return table;
}

const UguiShopViewsRegistration::Table& UguiShopViewsRegistration::Rows() {
  // A function-local static is initialised once, even when several threads arrive together, so
  // MakeTable and its counter run a single time.
  static const Table table = MakeTable();
  return table;
}

void UguiShopViewsRegistration::Register() {
  for (const Entry& entry : Rows()) {
    // A value-initialised entry has neither a window type nor a factory; this test must come
    // before the optional is dereferenced.
    if (entry.window && entry.create) UguiViews::RegisterType(*entry.window, entry.create);
  }
}

}  // namespace Nuvero::Game
