#pragma once

#include <array>
#include <memory>

#include "features/TitledFeatureWindow.h"

namespace Nuvero::Game {

class RadioButton;
class RadioGroup;

// The shell-game chest: three bets to choose from. The board comes with the window's feature.
class BachBaoRuongWindow : public TitledFeatureWindow {
 public:
  static constexpr int32_t BetCount = 3;
  static constexpr int32_t BetGroupId = 1;

  explicit BachBaoRuongWindow(MainScreen* screen);

  // Selects the bet at `index` alone and makes it the group's default; an index outside the bets
  // leaves none selected.
  void SelectBet(int32_t index);

  std::shared_ptr<RadioGroup> betGroup;
  std::array<std::shared_ptr<RadioButton>, BetCount> betRadios;
};

}  // namespace Nuvero::Game
