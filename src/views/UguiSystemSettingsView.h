#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "screens/ImageQualityWindow.h"
#include "screens/SystemSettingsWindow.h"
#include "views/UguiTabBar.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class UguiLabel;

// The system settings window: on desktop its page strip and, on the
// resolution page, the name of the chosen resolution; phones show neither.
class UguiSystemSettingsView : public UguiWindowView<SystemSettingsWindow> {
 public:
  static constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t ResolutionPage = 1;
  static constexpr int32_t ResolutionX = 14;
  static constexpr int32_t ResolutionY = 65;
  static constexpr size_t TitleItem = 4;

  std::string ViewName() const override { return "Nuvero System Settings"; }
  void BuildContent(Node* content) override;
  void RefreshFrame(SystemSettingsWindow& window) override;
  void RefreshContent(SystemSettingsWindow& window) override;

  UguiTabBar* TabBar() const { return tabBar.get(); }
  UguiLabel* ResolutionLabel() const { return resolutionLabel; }

 private:
  std::unique_ptr<UguiTabBar> tabBar;
  UguiLabel* resolutionLabel = nullptr;
};

// The image quality window: the two memory notes and, under each quality
// radio, the free memory that quality needs.
class UguiImageQualityView : public UguiWindowView<ImageQualityWindow> {
 public:
  static constexpr int32_t NoteColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t OptionColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t RamRequiredY = 47;
  static constexpr int32_t AppClosesY = 60;
  static constexpr int32_t OptionDx = 18;
  static constexpr int32_t OptionDy = 21;
  // Indices into Caption::freeRamOptions, one per radio in radio order, by
  // the screen's zoom level.
  static constexpr std::array<int32_t, 1> SingleQualityOptions = {0};
  static constexpr std::array<int32_t, 3> MediumZoomOptions = {2, 3, 1};
  static constexpr std::array<int32_t, 4> LargeZoomOptions = {3, 4, 5, 1};
  static constexpr std::array<int32_t, 3> HighZoomOptions = {5, 6, 7};
  static std::span<const int32_t> OptionsFor(int32_t zoomLevelScreen);

  std::string ViewName() const override { return "Nuvero Image Quality"; }
  void BuildContent(Node* content) override;
  void RefreshFrame(ImageQualityWindow& window) override;
  void RefreshContent(ImageQualityWindow& window) override;

  const std::vector<UguiLabel*>& OptionLabels() const { return optionLabels; }
  Node* Notes() const { return notes; }
  Node* Options() const { return options; }

 private:
  Node* notes = nullptr;
  UguiLabel* ramRequiredLabel = nullptr;
  UguiLabel* appClosesLabel = nullptr;
  Node* options = nullptr;
  std::vector<UguiLabel*> optionLabels;
};

// The keyboard setting window: only its frame; the mirror shows the radios.
class UguiKeyboardSettingView : public UguiWindowView<KeyboardSettingWindow> {
 public:
  static constexpr size_t TitleItem = 1;

  std::string ViewName() const override { return "Nuvero Keyboard Setting"; }
  void BuildContent(Node*) override {}
  void RefreshFrame(KeyboardSettingWindow& window) override;
};

}  // namespace Nuvero::Game
