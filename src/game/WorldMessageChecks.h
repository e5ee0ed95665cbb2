#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Message.h"

namespace Nuvero::Game {

// The checks every world message handler makes before it changes anything.
class WorldMessageChecks {
 public:
  // The fields read so far were all in the message.
  static void RequireWhole(const Message& msg, const char* what) {
    if (msg.RanPastEnd()) throw std::runtime_error(std::string(what) + " ran past its end");
  }
  // The entity a handler needs is on the map.
  template <typename T>
  static T& Require(const std::shared_ptr<T>& entity, const char* what, int32_t id) {
    if (!entity) throw std::runtime_error(std::string("no ") + what + " " + std::to_string(id));
    return *entity;
  }
  // An index into a table of `size` entries.
  static size_t RequireIndex(int32_t index, size_t size, const char* what) {
    if (index < 0 || static_cast<size_t>(index) >= size)
      throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " outside " +
                              std::to_string(size));
    return static_cast<size_t>(index);
  }
};

}  // namespace Nuvero::Game
