#pragma once

#include <string>

#include "features/shops/BuyItemWindow.h"
#include "views/UguiDialogsPaintedView.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

// The retained view of the buy-item window; it replays the window's own painting until its
// retained parts are written.
class UguiBuyItemWindowView
    : public UguiDialogsPaintedView<UguiDialogsWindowView<BuyItemWindow>, BuyItemWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Buy Item Window"; }
};

}  // namespace Nuvero::Game
