#pragma once

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// Stand-in until the account windows are built: the image-quality chooser
// offered on the login screen.
class ImageQualityWindow : public UiWindow {
 public:
  explicit ImageQualityWindow(MainScreen* owner) : UiWindow(owner) {}
};

}  // namespace Nuvero::Game
