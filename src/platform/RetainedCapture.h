#pragma once

#include <cstdint>

namespace Nuvero::Engine::Platform {

// What a renderer kept of one subtree's capture, held by the subtree's node (the
// renderer defines what it keeps). Changes that no node sees, such as a sprite
// destroyed, start a new epoch: nothing kept before it is used again.
struct RetainedCapture {
  virtual ~RetainedCapture() = default;

  static uint64_t Epoch() { return epoch_; }
  static void NewEpoch() { ++epoch_; }

 private:
  inline static uint64_t epoch_ = 0;
};

}  // namespace Nuvero::Engine::Platform
