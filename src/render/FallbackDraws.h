#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Game {

// Counts the draws that had to make do without their picture: an icon that no
// source had (its fetch failed) asked for by a painter, or an effect whose
// template the game data lacks. A finished client reads 0 here; the debug
// bridge shows the count and what was missing. Any thread.
class FallbackDraws {
 public:
  // Of the missing names only this many distinct ones are kept.
  static constexpr size_t MaxNames = 256;

  // One draw without its picture; `what` names it ("client_icon_7", "effect_template_185").
  static void Note(const std::string& what);
  static int64_t Count();
  // The distinct missing names in sorted order.
  static std::vector<std::string> Missing();
  static void Reset();
};

}  // namespace Nuvero::Game
