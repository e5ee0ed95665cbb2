#pragma once

#include <array>
#include <cstdint>

namespace Nuvero::Game {

class MainScreen;

// What the settings windows ask of the client: the game screen's remembered settings page,
// training state, pickup list, joystick and chat log view; the input handler's hotkeys; the host
// window's size and the canvas rebuild of a new resolution. The client installs its actions at
// load and at the process-wide reset; without them there is no game screen and nothing
// outside the windows changes.
class SettingsActions {
 public:
  virtual ~SettingsActions() = default;

  // The game screen, or null when there is none.
  virtual MainScreen* GameScreenOrNull() = 0;
  // The settings page the game screen remembers between openings.
  virtual int32_t RememberedSettingsPage() const = 0;
  virtual void RememberSettingsPage(int32_t page) = 0;
  // The game screen shows an activity map (false without a game screen).
  virtual bool IsActivityMap() const = 0;
  // The game screen's map, -1 without a game screen.
  virtual int32_t GameMapId() const = 0;
  // Auto-train starts: the game screen forgets its priority monster and trains around (x, y).
  virtual void ClearPriorityMob() = 0;
  virtual void SetTrainCenter(int32_t x, int32_t y) = 0;
  // The game screen's list of map items to pick up is emptied.
  virtual void ClearPickupList() = 0;
  // The movement mode changed: the joystick goes back to its centre.
  virtual void RecenterJoystick() = 0;
  // New hotkeys take effect at once.
  virtual void ApplyKeyBindings(const std::array<int16_t, 10>& keyCodes) = 0;
  // A new resolution: the host window takes the size (desktops only).
  virtual void RequestResolution(int32_t width, int32_t height) = 0;
  // The platform is asked to restart the application.
  virtual void RestartApp() = 0;
  // The canvas is rebuilt at the new layout size and the flow starts again from the first
  // screen; the game screen's chat log view goes with the old canvas.
  virtual void RebuildCanvas(int32_t width, int32_t height) = 0;

  // The installed actions, or null.
  static SettingsActions* Installed();
  static void Install(SettingsActions* actions);
};

}  // namespace Nuvero::Game
