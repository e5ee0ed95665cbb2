#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/SizedEntity.h"

namespace Nuvero::Game {

class Graphics;

// A framed speech bubble with a pointer over a character, a monster or an NPC.
// The entity keeps at most one, places it every tick over its top centre and
// drops it once it has expired (10 s after creation). Painted in world units.
class ChatBubble : public SizedEntity {
 public:
  // A bubble is shown this long.
  static constexpr int64_t LifetimeMillis = 10000;
  static constexpr int32_t MaxWidth = 80;
  static constexpr int32_t MinWidth = 40;
  static constexpr int32_t MinHeight = 20;
  // Markup tags kept in the text: the first ones found in the tag table's order.
  static constexpr int32_t MaxTags = 4;
  // The bubble's bottom sits this far above the anchor.
  static constexpr int32_t GapAbove = 7;

  // Keeps the first four markup tags (in table order), wraps the text at 70 units
  // in the small font and measures the bubble: at most 80 wide, at least 40 x 20.
  explicit ChatBubble(std::u16string text);

  // Centres the bubble over the anchor; true once more than 10 s have passed.
  bool PlaceAndCheckExpired(int32_t anchorX, int32_t anchorY);
  void Paint(Graphics& g);

  // Only the first four markup tags (in the order of the tag table) are left.
  static std::u16string KeepFirstTags(std::u16string text);

  // Utils::Time() when made (ms).
  int64_t createTime = 0;
  std::vector<std::u16string> lines;
  int32_t lineHeight = 8;
};

}  // namespace Nuvero::Game
