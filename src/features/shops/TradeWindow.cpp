#include "features/shops/TradeWindow.h"

#include <exception>

#include "core/Utils.h"
#include "net/GameService.h"

namespace Nuvero::Game {

void TradeWindow::OnClose() {
  BagTabWindow::OnClose();
  for (auto& item : myOfferItems) PutBackInBag(item);
  try {
    GameService::CancelTrade();
  } catch (const std::exception& error) {
    Utils::Println(error, "TradeWindow.OnClose");
  }
}

}  // namespace Nuvero::Game
