#pragma once

#include <cstdint>

#include "features/shops/NpcExchangeWindow.h"

namespace Nuvero::Game {

// NPC 9's exchange counter on map 86: its recipes come from the local recipe file, read anew at
// every opening (and written with the defaults when missing or blank). Tabs switch locally; an
// exchange sends the recipe's index in the whole file.
class Npc9ExchangeWindow : public NpcExchangeWindow<Npc9ExchangeDb> {
 public:
  explicit Npc9ExchangeWindow(MainScreen* screen);

  void ExchangeItem(int32_t recipeIndex);
  // Makes talking to NPC 9 on map 86 open the counter on the game screen.
  static void InstallOpener();

 protected:
  void OnTabTapped(int32_t tab) override;
  void SendExchange(int32_t recipeIndex) override { ExchangeItem(recipeIndex); }
};

}  // namespace Nuvero::Game
