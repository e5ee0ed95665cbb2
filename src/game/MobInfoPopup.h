#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/TimedInfoPopup.h"

namespace Nuvero::Game {

class Mob;

// Name, level and element of a monster, and after the server's answer its
// non-zero attack and defence values.
class MobInfoPopup : public TimedInfoPopup {
 public:
  static constexpr size_t StatCount = 26;
  static constexpr int32_t LinesActionId = 1001;
  static constexpr int32_t WideLinesActionId = 1002;

  // Builds the lines from zero stats, then asks the server for the monster's values.
  MobInfoPopup(int32_t x, int32_t y, UiContainer* owner, const Mob& mob);

  // Opens the popup over `owner` at (x, y), kept on the screen.
  static std::shared_ptr<MobInfoPopup> Show(UiContainer& owner, const Mob& mob, int32_t x, int32_t y);

  // Rebuilds the lines from `stats`.
  void BuildLines(const Mob& mob);
  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;

  std::array<int32_t, StatCount> stats{};
};

}  // namespace Nuvero::Game
