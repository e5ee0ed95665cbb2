#pragma once

#include <string>

#include "features/items/BagTabWindow.h"
#include "features/items/views/UguiBagTabView.h"

namespace Nuvero::Game {

// The bag window: the bag page alone, in the frame titled "Túi".
class UguiBagView : public UguiBagTabView<BagWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Bag"; }
};

}  // namespace Nuvero::Game
