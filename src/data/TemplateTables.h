#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The change count of the tables a monster or NPC template's sprite completion reads: the
// template tables and the body frame, sequence and size tables. Every load, replacement or edit
// of them calls Changed(), so that a completion made at one generation still holds while the
// generation is the same. The count only grows, for the life of the process, so that a template
// kept across a reset of the data never meets its old generation again.
class TemplateTables {
 public:
  static uint64_t Generation() { return generation; }
  static void Changed() { ++generation; }

 private:
  static inline uint64_t generation = 1;
};

}  // namespace Nuvero::Game
