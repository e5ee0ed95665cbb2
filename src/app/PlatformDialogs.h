#pragma once

#include <memory>

#include "app/Listeners.h"

namespace Nuvero::Game {

// The dialog provider for system text input outside phones.
class PlatformDialogs {
 public:
  static std::shared_ptr<Listeners::IDialogTextListener> provider;
};

}  // namespace Nuvero::Game
