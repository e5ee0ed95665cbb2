/*
 * Handles the trade of one maxed explosive tag. The same IsMaxedBuaNo test decides what the slot
 * accepts and what the bag packs first, and the request names the held tag by its container and
 * cell index.
 */
#include "features/crafting/DoiBuaNoWindow.h"

#include "data/Caption.h"
#include "data/Item.h"
#include "net/GameService.h"

namespace Nuvero::Game {

using Localization::Caption;

DoiBuaNoWindow::DoiBuaNoWindow(MainScreen* screen)
    : ListExchangeWindow(screen, FirstTabLabel(Caption::explosiveTagExchangeTabs)) {}

bool DoiBuaNoWindow::Accepts(const Item& item) const {
  return item.IsMaxedBuaNo();
}

void DoiBuaNoWindow::SendRequest() {
  if (const auto tag = FirstHeld()) GameService::ExchangeExplosiveTag(tag->containerType, tag->index);
}

void DoiBuaNoWindow::PaintInfo(Graphics& g) {
  PaintFeeLines(g, Caption::explosiveTagMaxUpgraded, ExchangeFee, Caption::rewardAdvancedExplosiveTag);
}

void DoiBuaNoWindow::Paint(Graphics& g) {
  // The base paints first, so a bag repacked by RunFrameLogic shows from the next frame.
  ListExchangeWindow::Paint(g);
  RunFrameLogic();
}

void DoiBuaNoWindow::RefreshBagItems() {
  PackBagItems([](const Item& item) { return item.IsMaxedBuaNo(); });
}

void DoiBuaNoWindow::RunFrameLogic() {
  if (GetSelectedTab() != 0) RefreshBagItems();
}

}  // namespace Nuvero::Game
