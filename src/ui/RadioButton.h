/*
 * Declares a shared group and its buttons, which refer to each other: buttons own the group
 * jointly, while the group only points back at them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UiControl.h"

namespace Nuvero::Game {

class RadioButton;

// The radio buttons of which one is chosen; their regions all report `groupId`.
class RadioGroup {
 public:
  RadioGroup() = default;
  explicit RadioGroup(int32_t id) : groupId(id) {}
  RadioGroup(int32_t id, int32_t defaultSelected) : groupId(id), defaultIndex(defaultSelected) {}
  // Position of the first selected button, -1 when none.
  int32_t GetSelectedIndex() const;

  int32_t groupId = 0;
  // While buttons are being added this is the position that starts selected; afterwards each
  // accepted click stores the clicked position here.
  int32_t defaultIndex = 0;
  // Not owned, in order of construction; each button adds and erases its own entry.
  std::vector<RadioButton*> buttons;
};

class RadioButton : public UiControl {
 public:
  RadioButton(int32_t x, int32_t y, std::u16string label, UiContainer* owner,
              std::shared_ptr<RadioGroup> radioGroup);
  ~RadioButton() override;

  void Paint(Graphics& g) override;
  void Update() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void SetHidden(bool hidden) override { isHidden = hidden; }
  void SetText(const std::u16string& value);
  const std::u16string& Text() const { return text; }
  int16_t BoxImageId() const { return boxImageId; }

  std::u16string text;
  bool isSelected = false;
  // May be null: the button then still paints, but a click does nothing and its region reports id
  // 0.
  std::shared_ptr<RadioGroup> group;
  int16_t boxImageId = 10;
  bool forcePressed = false;
};

}  // namespace Nuvero::Game
