#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Nuvero::Game {

// Stand-in until the settings window is built: its one-shot MP warning flag,
// the auto-train switch and the switches the world reads.
class SettingsTab {
 public:
  static SettingsTab& GetInstance() {
    static SettingsTab instance;
    return instance;
  }
  static void ResetForTests() { GetInstance() = SettingsTab(); }

  // When set, the next refused skill use for lack of MP shows a warning once.
  bool showMpWarning = false;
  bool autoTrain = false;
  // Auto-train was started by holding the attack button.
  static inline bool autoStartedByHold = false;
  void SetAutoTrain(bool on) { autoTrain = on; }
  // The auto-train spot (map id -1: none).
  int32_t autoTrainSpotMapId = -1;
  int32_t autoTrainSpotX = -1;
  int32_t autoTrainSpotY = -1;

  // Automatic consumables: a potion below these percents of hit and mana points
  // (0: off), food whenever none is active.
  int32_t autoHpPercent = 0;
  int32_t autoMpPercent = 0;
  bool autoUseFood = false;
  // Auto-train leaves spirit beasts alone.
  bool avoidSpiritBeasts = false;
  bool ShouldAvoidSpiritBeasts() const { return avoidSpiritBeasts; }
  // The auto-play settings block; option i is on when its byte i + 100 is 0.
  std::vector<uint8_t> autoSettings;
  bool IsAutoOption(int32_t option) const {
    const auto index = static_cast<size_t>(option) + 100;
    return option >= 0 && index < autoSettings.size() && autoSettings[index] == 0;
  }
};

}  // namespace Nuvero::Game
