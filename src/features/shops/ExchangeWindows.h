#pragma once

#include <cstdint>

#include "data/Caption.h"
#include "features/TitledFeatureWindow.h"

namespace Nuvero::Game {

class Message;

// The exchange of NPC 77, on one of its four tabs. Its recipes come with its feature; until then
// the server's page is left unread.
class Npc77ExchangeWindow : public TitledFeatureWindow {
 public:
  Npc77ExchangeWindow(MainScreen* screen, Message&, int32_t tab)
      : TitledFeatureWindow(screen, u""), tabIndex(tab) {}
  int32_t tabIndex = 0;
};

// The top-up points window; its page comes with its feature.
class TopUpPointsWindow : public TitledFeatureWindow {
 public:
  TopUpPointsWindow(MainScreen* screen, Message&)
      : TitledFeatureWindow(screen, Localization::Caption::topUpGold) {}
};

}  // namespace Nuvero::Game
