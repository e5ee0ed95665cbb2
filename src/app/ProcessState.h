#pragma once

namespace Nuvero::Game {

// The process-wide state of the client: every singleton and static that outlives one run of the
// root object. Reset puts all of it back to its state at process start, the highest layer
// first, so that tests can run in any order within one process. The soft restart of the client
// keeps its own steps and does not call this.
class ProcessState {
 public:
  static void Reset();
};

}  // namespace Nuvero::Game
