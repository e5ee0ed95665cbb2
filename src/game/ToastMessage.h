#pragma once

#include "game/ScreenNotice.h"

namespace Nuvero::Game {

// Short notices that pop up and fade.
class ToastMessage : public ScreenNotice<ToastMessage> {
 public:
  // When set, the next update empties the queue of waiting notices.
  bool clearRequested = false;
};

}  // namespace Nuvero::Game
