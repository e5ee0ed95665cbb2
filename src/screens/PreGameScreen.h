#pragma once

#include <memory>

#include "screens/SceneryLayers.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

class GameImage;

// The base of the screens shown before the character is in the world: paints the login
// background, runs the log-out countdown and quits on the exit action (2002).
class PreGameScreen : public MainScreen {
 public:
  static constexpr int32_t ExitActionId = 2002;

  // Makes the five scenery layers over the whole screen.
  PreGameScreen();

  // Called by DataCenter::SetScreen on the screen that stops being current.
  virtual void OnExit() {}
  // The per-painted-frame logic; false: the frame is not painted.
  virtual bool RunFrameLogic();
  // Ticks the start-up state's logoutCountdown; the frame on which it reaches 0 logs out and is not painted.
  static bool TickLogoutCountdown();
  // The shared login background, loaded again when it is missing or lost its content.
  static std::shared_ptr<GameImage> LoginBackground();
  // The picture covering the whole screen, centred (no-op without a picture).
  static void PaintCover(Graphics& g, const std::shared_ptr<GameImage>& picture);

  void Paint(Graphics& g) override;
  void Update() override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  void UpdateCamera() override {}
  void OnBackPressed() override {}

  SceneryLayers sceneryLayers;

 protected:
  void PaintBackdrop(Graphics& g);
  // The drifting scenery layers; the version-check screen shows none.
  virtual void PaintScenery(Graphics& g);
};

}  // namespace Nuvero::Game
