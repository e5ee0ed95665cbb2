/*
 * Supplies ListExchangeWindow with what is special to this trade: the one accepted item id, the
 * request and the fee text.
 */
#include "features/crafting/DoiBiKipWindow.h"

#include "data/Caption.h"
#include "data/Item.h"
#include "net/GameService.h"

namespace Nuvero::Game {

using Localization::Caption;

DoiBiKipWindow::DoiBiKipWindow(MainScreen* screen)
    : ListExchangeWindow(screen, std::vector<std::u16string>{FirstTabLabel(Caption::exchangeScrollTabs)}) {}

bool DoiBiKipWindow::Accepts(const Item& item) const {
  return item.id == FragmentId;
}

void DoiBiKipWindow::SendRequest() {
  // Passes the slots as they stand, empty ones as null, and leaves them filled.
  GameService::ExchangeSecretBook(fragmentItems);
}

void DoiBiKipWindow::PaintInfo(Graphics& g) {
  PaintFeeLines(g, Caption::placeThousandScrollFragments, ExchangeFee, Caption::rewardAdvancedScroll);
}

}  // namespace Nuvero::Game
