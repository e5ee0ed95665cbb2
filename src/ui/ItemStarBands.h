#pragma once

#include <cstdint>

namespace Nuvero::Game {

// How the upgrade stars of an item popup look at one band of upgrade levels. Up to level 16 a
// level shows level / 2 full stars and a half star when odd; from 17 on every slot shows an
// animated frame. The immediate popup and the retained popup views both read this table.
struct ItemStarBand {
  static constexpr int32_t NoTint = 0;
  int32_t minLevel = 0;
  int32_t maxLevel = 0;
  // Full and half star icons; for animated bands the first frame and 0.
  int32_t fullIcon = 0;
  int32_t halfIcon = 0;
  // Drawn under this tint; NoTint for none.
  int32_t tint = NoTint;
  // Game ticks per animation frame; 0 for still stars.
  int32_t frameTicks = 0;
  // The hue shift of the animated frames; 0 for none.
  int32_t hueShift = 0;
  // The star highlight moves on ticks that are a multiple of this; 0 for never.
  int32_t highlightTicks = 0;
};

class ItemStarBands {
 public:
  static constexpr int32_t EmptyStarIcon = 420;
  static constexpr int32_t HighlightStarIcon = 827;
  static constexpr int32_t AnimationFrames = 5;
  static constexpr int32_t FirstAnimatedLevel = 17;
  static constexpr int32_t StillSlots = 8;
  static constexpr int32_t FirstSlotX = 15;
  static constexpr int32_t SlotSpacing = 20;
  static constexpr int32_t SlotY = 22;
  static constexpr int32_t NoIcon = -1;

  // The band holding a level; null below level 1.
  static const ItemStarBand* For(int32_t level);
  // Slots drawn: 8 below level 17, level - 8 from there.
  static int32_t SlotCount(int32_t level);
  // The star over the empty star in a slot at a game tick; NoIcon for none.
  static int32_t StarIcon(int32_t level, int32_t slot, bool highlighted, int32_t gameTick);
  // The highlighted slot after a tick: the highlight of an item at a level moves one slot and
  // wraps to 0 past its last slot. Levels are tested as unsigned bytes.
  static int32_t NextHighlight(int32_t level, int32_t highlight, int32_t gameTick);
};

}  // namespace Nuvero::Game
