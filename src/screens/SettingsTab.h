#pragma once

namespace Nuvero::Game {

// Stand-in until the settings window is built: its one-shot MP warning flag.
class SettingsTab {
 public:
  static SettingsTab& GetInstance() {
    static SettingsTab instance;
    return instance;
  }

  // When set, the next refused skill use for lack of MP shows a warning once.
  bool showMpWarning = false;
};

}  // namespace Nuvero::Game
