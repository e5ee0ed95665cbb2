#pragma once

#include <memory>

#include "core/Listeners.h"

namespace Nuvero::Game {

// The dialog provider for system text input outside phones.
class PlatformDialogs {
 public:
  static std::shared_ptr<Listeners::IDialogTextListener> provider;
};

}  // namespace Nuvero::Game
