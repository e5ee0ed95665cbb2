#pragma once

#include <cstdint>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Graphics;
class MainScreen;

// The window offered when the player dies: stay where he lies, go back to the
// village (or out of an activity map) or revive in place after a confirmation.
// 240 x 170, centred, no footer bar.
class DeathWindow : public FeatureWindow {
 public:
  // Button actions, and the confirmation's agree action forwarded back here.
  static constexpr int32_t StayAction = 100;
  static constexpr int32_t ReturnToVillageAction = 101;
  static constexpr int32_t ReviveInPlaceAction = 102;
  static constexpr int32_t LeaveThisPlaceAction = 103;
  static constexpr int32_t ConfirmReviveAction = 2003;
  // On maps of this template type the first button leaves the place instead.
  static constexpr int32_t LeaveThisPlaceMapType = 4;
  // The requests the dead character repeats by itself go out at most this often.
  static constexpr int64_t RepeatIntervalMillis = 3000;

  explicit DeathWindow(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override {}
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // Command 48 / 49, unless a picture check is the game screen's top window
  // (then nothing is sent). Each call sends.
  static void SendReturnToVillage();
  static void SendReviveInPlace();
  // The same requests as the dead character's tick repeats them: the first goes
  // out at once, then at most one every RepeatIntervalMillis (per request) until
  // ResetRepeatedRequests.
  static void SendRepeatedReturnToVillage();
  static void SendRepeatedReviveInPlace();
  // The player revived or joined a map: the next repeated request goes out at once.
  static void ResetRepeatedRequests();
};

}  // namespace Nuvero::Game
