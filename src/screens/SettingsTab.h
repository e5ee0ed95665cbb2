#pragma once

#include <cstdint>

namespace Nuvero::Game {

// Stand-in until the settings window is built: its one-shot MP warning flag
// and the auto-train switch.
class SettingsTab {
 public:
  static SettingsTab& GetInstance() {
    static SettingsTab instance;
    return instance;
  }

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
};

}  // namespace Nuvero::Game
