#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/JoystickKnob.h"
#include "ui/ValueTween.h"

namespace Nuvero::Game {

// The on-screen movement stick: a round base and a knob that follows the
// finger, never more than 33 units from the base centre. While it is held the
// button machinery sends the hold action every tick and the owner reads
// `knob->angle`; a release returns it to rest.
class Joystick : public Button {
 public:
  // How far the knob may stray from the base centre.
  static constexpr int32_t KnobReach = 33;

  // The size comes from the style (60 x 60 for the stick of the game screen).
  Joystick(int32_t x, int32_t y, int32_t unusedWidth, int32_t unusedHeight, std::u16string label,
           UiContainer* owner, int32_t action, int32_t buttonStyle, int32_t knobIcon);

  void Paint(Graphics& g) override;
  void Update() override;
  // One region over the stick bound to the knob, even while disabled or hidden.
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  // Moving the knob is never a click.
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnRelease() override;
  // Base and knob back to rest.
  void Recenter();

  std::shared_ptr<JoystickKnob> knob;
  int16_t knobImageId;
  int16_t baseX = 0;
  int16_t baseY = 0;
  // Advanced with the stick when an owner sets one.
  std::unique_ptr<ValueTween> extraAnim;
  SizedEntity baseRect;

  // True while the retained HUD shows the resting base itself; the application installs the HUD's
  // answer at start-up. Unset: the stick draws its base.
  static inline std::function<bool()> hudShowsBase;
};

}  // namespace Nuvero::Game
