#pragma once

namespace Nuvero::Game {

// Installs the retained views of the feature areas' dialogs and prompt windows
// into the dialog views registration.
class FeatureDialogViews {
 public:
  static void Install();
};

}  // namespace Nuvero::Game
