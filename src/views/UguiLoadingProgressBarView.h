#pragma once

namespace Nuvero::Game {

// The in-place loading-bar view of the game screen: shown by the screen's own
// painting while a map loads, hidden by the view registry whenever the game
// screen has no loading bar.
class UguiLoadingProgressBarView {
 public:
  static void ShowInPlace() { shownInPlace = true; }
  // Unbinds and hides the in-place loading-bar view when there is one.
  static void HideInPlace() { shownInPlace = false; }
  static bool IsShownInPlace() { return shownInPlace; }

 private:
  inline static bool shownInPlace = false;
};

}  // namespace Nuvero::Game
