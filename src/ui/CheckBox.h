#pragma once

#include <cstdint>
#include <string>

#include "ui/UiControl.h"

namespace Nuvero::Game {

// Width of a control label in the regular font.
int32_t LabelWidth(const std::u16string& text);

// An on/off box with a label; a click flips it and dispatches the new state.
class CheckBox : public UiControl {
 public:
  CheckBox(int32_t x, int32_t y, std::u16string label, UiContainer* owner, int32_t action);

  void Paint(Graphics& g) override;
  void Update() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void SetDisabled(bool disabled) override { isDisabled = disabled; }
  void SetHidden(bool hidden) override { isHidden = hidden; }
  bool IsPressed() const;
  const std::u16string& Text() const { return text; }
  int16_t BoxImageId() const { return boxImageId; }

  std::u16string text;
  int32_t actionId;
  bool isChecked = false;
  int16_t boxImageId = 8;
  bool forcePressed = false;
};

}  // namespace Nuvero::Game
