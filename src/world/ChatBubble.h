#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// A speech bubble over a monster, an NPC or a character; the HUD paints it.
class ChatBubble {
 public:
  // A bubble is shown this long.
  static constexpr int64_t LifetimeMillis = 10000;

  explicit ChatBubble(std::u16string bubbleText);

  // Centres the bubble above the anchor (its bottom 7 px above it); true once it is
  // older than its lifetime.
  bool PlaceAndCheckExpired(int32_t anchorX, int32_t anchorY);

  std::u16string text;
  int64_t createdAt = 0;
  int32_t x = 0;
  int32_t bottomY = 0;
};

}  // namespace Nuvero::Game
