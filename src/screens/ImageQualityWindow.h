#pragma once

#include <memory>
#include <vector>

#include "ui/CheckBox.h"
#include "ui/RadioButton.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The image quality (client settings byte 2) and the switch that keeps the start-up loading
// bar from opening this window again (boolean 8). A new quality, once confirmed, is stored and
// the whole cache is cleared, so that every image is downloaded again at that quality.
class ImageQualityWindow : public FeatureWindow {
 public:
  static constexpr int32_t QualityAction = 100;
  static constexpr int32_t DontShowAgainAction = 101;
  static constexpr int32_t AgreeAction = 2002;
  static constexpr int32_t CancelAction = 2003;
  // One radio of the layout: its y, label and memory label index.
  struct QualityRow {
    int32_t y;
    const std::u16string* label;
    int32_t memoryLabel;
  };
  // The radios of a zoom level, in index order.
  static std::vector<QualityRow> LayoutOf(int32_t zoomLevel);

  explicit ImageQualityWindow(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override {}
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}

  const std::vector<std::shared_ptr<RadioButton>>& QualityRadios() const { return qualityRadios; }

  std::vector<std::shared_ptr<RadioButton>> qualityRadios;
  std::shared_ptr<RadioGroup> qualityGroup;
  std::shared_ptr<CheckBox> dontShowAgainCheckBox;
  int32_t pendingQuality = 0;

 private:
  void SelectOnly(int32_t index);
  std::vector<QualityRow> layout;
};

// The text input mode only (client settings byte 9): the on-screen or the system keyboard.
class KeyboardSettingWindow : public FeatureWindow {
 public:
  static constexpr int32_t InputModeAction = 1000;

  explicit KeyboardSettingWindow(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override {}
  void OnClick(const TouchRegion&, int32_t, int32_t) override {}
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}

  std::shared_ptr<RadioButton> virtualKeyboardRadio;
  std::shared_ptr<RadioButton> systemKeyboardRadio;
  std::shared_ptr<RadioGroup> keyboardGroup;
};

}  // namespace Nuvero::Game
