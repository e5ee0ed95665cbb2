#pragma once

#include <cstdint>

#include "data/Caption.h"
#include "features/TitledFeatureWindow.h"
#include "features/shops/Npc77ExchangeWindow.h"

namespace Nuvero::Game {

class Message;

// The top-up points window; its page comes with its feature.
class TopUpPointsWindow : public TitledFeatureWindow {
 public:
  TopUpPointsWindow(MainScreen* screen, Message&)
      : TitledFeatureWindow(screen, Localization::Caption::topUpGold) {}
};

}  // namespace Nuvero::Game
