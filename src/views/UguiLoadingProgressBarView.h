#pragma once

namespace Nuvero::Game {

// Stand-in until the retained loading-bar view is built: with no view there is
// nothing to hide.
class UguiLoadingProgressBarView {
 public:
  // Unbinds and hides the in-place loading-bar view when there is one.
  static void HideInPlace() {}
};

}  // namespace Nuvero::Game
