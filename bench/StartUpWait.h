#pragma once
// Waiting for the client's start-up in a benchmark: frames are run until the start-up is done, for
// as long in wall time as a start-up may take. A count of frames is no bound here: the start-up's
// threads run beside the frames, so a slow run (valgrind, a loaded machine) needs more of them.
#include <chrono>

namespace Nuvero::Bench {

// Runs frame() until done() holds or `limit` has passed; returns done().
template <typename Frame, typename Done>
bool RunFramesUntil(Frame&& frame, Done&& done, std::chrono::seconds limit = std::chrono::seconds(600)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    frame();
  }
  return true;
}

}  // namespace Nuvero::Bench
