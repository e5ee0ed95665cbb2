#include "features/shops/TopUpGoldWindow.h"

#include "data/Caption.h"
#include "game/GameScreen.h"
#include "ui/InfoPopup.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

using Localization::Caption;

void TopUpGoldWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Caption::topUpGold, 2, false);
}

void TopUpGoldWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  std::vector<TouchRegion> inherited;
  FeatureWindow::CreateTouchRegions(inherited);
  // The last inherited region drags the window; this page stays where it is.
  if (!inherited.empty()) inherited.pop_back();
  regions.insert(regions.end(), inherited.begin(), inherited.end());
  regions.emplace_back(PriceTableAction, 10, 140, 60, 150, nullptr, this);
  regions.emplace_back(PointsAction, 10, 154, 60, 164, nullptr, this);
}

void TopUpGoldWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  switch (region.actionId) {
    case PriceTableAction:
      popup = ShowInfoPopup(Caption::topUpExchangeRateTable, Caption::topUpPriceTable, this, width / 2 - 100,
                            height / 2 - 75);
      return;
    case PointsAction:
      GameScreen::OpenFunc(TopUpPointsFunction);
      return;
    default:
      // TopUpAction: nothing offers it and nothing would close a loading dialog, so it does nothing.
      return;
  }
}

}  // namespace Nuvero::Game
