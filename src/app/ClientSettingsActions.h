#pragma once

#include "screens/SettingsActions.h"

namespace Nuvero::Game {

// The client's settings actions: the game screen's state, the input handler's hotkeys, the
// root object's host window and the application listener's canvas.
class ClientSettingsActions : public SettingsActions {
 public:
  // The one instance, installed at load and by the process-wide reset.
  static ClientSettingsActions& GetInstance();

  MainScreen* GameScreenOrNull() override;
  int32_t RememberedSettingsPage() const override;
  void RememberSettingsPage(int32_t page) override;
  bool IsActivityMap() const override;
  int32_t GameMapId() const override;
  void ClearPriorityMob() override;
  void SetTrainCenter(int32_t x, int32_t y) override;
  void ClearPickupList() override;
  void RecenterJoystick() override;
  void ApplyKeyBindings(const std::array<int16_t, 10>& keyCodes) override;
  void RequestResolution(int32_t width, int32_t height) override;
  void RestartApp() override;
  void RebuildCanvas(int32_t width, int32_t height) override;
};

}  // namespace Nuvero::Game
