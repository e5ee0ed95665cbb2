#pragma once

#include <array>
#include <memory>

#include "ui/CheckBox.h"
#include "ui/RadioButton.h"
#include "ui/TabBar.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// Music, sound effects, hiding effects, the text input mode and, on desktop, the window
// resolution. Every change is stored at once; a new resolution is stored in "arr_screen" as
// two big-endian shorts (width, height) and the canvas starts again at that size.
class SystemSettingsWindow : public FeatureWindow {
 public:
  static constexpr int32_t PageStripAction = 2000;
  static constexpr int32_t InputModeAction = 1000;
  static constexpr int32_t MusicAction = 1001;
  static constexpr int32_t SoundAction = 1002;
  static constexpr int32_t HideEffectsAction = 1004;
  static constexpr int32_t ResolutionAction = 1005;
  static constexpr const char* ScreenSizeKey = "arr_screen";
  struct Resolution {
    int16_t width;
    int16_t height;
  };
  static constexpr std::array<Resolution, 5> Resolutions = {
      {{400, 240}, {800, 480}, {960, 640}, {1024, 600}, {1200, 720}}};

  explicit SystemSettingsWindow(MainScreen* ownerScreen);

  // Stores the switch of a client-settings control that this window and the settings window
  // share: text input mode (1000), music (1001), sound effects (1002), hiding effects (1004).
  // False for any other action.
  static bool ApplyClientSetting(int32_t actionId, const CheckBox* music, const CheckBox* sound,
                                 const CheckBox* hideEffects, const RadioGroup* keyboard);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}

  std::shared_ptr<TabBar> SettingsTabBar() const { return tabBar; }
  std::shared_ptr<RadioGroup> ResolutionGroup() const { return resolutionGroup; }

  std::shared_ptr<CheckBox> musicCheckBox;
  std::shared_ptr<CheckBox> soundCheckBox;
  std::shared_ptr<CheckBox> hideEffectsCheckBox;
  std::shared_ptr<RadioGroup> keyboardGroup;
  std::shared_ptr<RadioGroup> resolutionGroup;
  std::shared_ptr<TabBar> tabBar;
  int32_t appliedResolution = 1;

 private:
  void ChangeResolution();
};

}  // namespace Nuvero::Game
