#include "world/ChatBubble.h"

#include <utility>

#include "core/Utils.h"

namespace Nuvero::Game {

ChatBubble::ChatBubble(std::u16string bubbleText) : text(std::move(bubbleText)), createdAt(Utils::Time()) {}

bool ChatBubble::PlaceAndCheckExpired(int32_t anchorX, int32_t anchorY) {
  constexpr int32_t GapAbove = 7;
  x = anchorX;
  bottomY = anchorY - GapAbove;
  return Utils::Time() - createdAt > LifetimeMillis;
}

}  // namespace Nuvero::Game
