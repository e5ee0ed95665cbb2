#pragma once

#include <memory>

#include "game/TimedInfoPopup.h"

namespace Nuvero::Game {

class Effect;

// The name, duration, time left and description of one of the player's status
// effects and of the effects stacked under it.
class EffectInfoPopup : public TimedInfoPopup {
 public:
  static constexpr int32_t TitleLine = 0;
  static constexpr int32_t PlainLine = 1;
  static constexpr int32_t DurationLine = 2;
  static constexpr int32_t RemainingLine = 3;
  static constexpr int32_t LinesActionId = 1001;

  EffectInfoPopup(int32_t x, int32_t y, UiContainer* owner, std::shared_ptr<Effect> shownEffect);

  // Opens the popup for the player's effect number `index` 20 px below its icon, kept
  // on the screen and, when the right edge pushes it far left, left of the icon; none
  // for an index past the effects.
  static std::shared_ptr<EffectInfoPopup> Show(UiContainer& owner, int32_t index, const TouchRegion& icon);

  // Effects whose time never runs out show no duration.
  static bool IsTimeless(int32_t effectId) { return effectId == 37 || effectId == 67; }

  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  const std::shared_ptr<Effect>& ShownEffect() const { return effect; }
  // The text a duration or remaining-time line ends with, now.
  std::u16string LineSuffix(int32_t lineId) const;

 private:
  std::shared_ptr<Effect> effect;
};

}  // namespace Nuvero::Game
