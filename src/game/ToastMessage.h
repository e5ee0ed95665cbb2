#pragma once

namespace Nuvero::Game {

// Stand-in until the HUD is built: the queue of short screen notices.
class ToastMessage {
 public:
  static ToastMessage& GetInstance() {
    static ToastMessage instance;
    return instance;
  }
  // When set, the next update empties the queue of waiting notices.
  bool clearRequested = false;
};

}  // namespace Nuvero::Game
