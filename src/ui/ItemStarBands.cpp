/*
 * Maps an item's upgrade level to its star icons through one fixed table of level ranges. For
 * finds the row, and StarIcon and NextHighlight read icons and timing from it, while SlotCount
 * depends on the level alone. No state is kept here: the caller holds the highlight index and
 * passes it in with the game tick.
 */
#include "ui/ItemStarBands.h"

#include <array>
#include <cstdint>

namespace Nuvero::Game {

namespace {

constexpr int32_t Pink = static_cast<int32_t>(0xFFFE91D6u);
constexpr int32_t Red = static_cast<int32_t>(0xFFFD2E2Eu);
// Leaves the last band open-ended; as the bands join without gaps, For finds a row for every level
// from 1 up.
constexpr int32_t Top = INT32_MAX;

// minLevel, maxLevel, fullIcon, halfIcon, tint, frameTicks, hueShift, highlightTicks
constexpr std::array<ItemStarBand, 14> Bands{{
    {1, 3, 47, 48, ItemStarBand::NoTint, 0, 0, 0},
    {4, 7, 422, 423, ItemStarBand::NoTint, 0, 0, 0},
    {8, 9, 426, 427, Pink, 0, 0, 5},
    {10, 11, 426, 427, Red, 0, 0, 5},
    {12, 13, 424, 425, ItemStarBand::NoTint, 0, 0, 4},
    {14, 15, 428, 429, ItemStarBand::NoTint, 0, 0, 4},
    {16, 16, 430, 431, ItemStarBand::NoTint, 0, 0, 4},
    {17, 17, 822, 0, ItemStarBand::NoTint, 5, 0, 3},
    {18, 18, 545, 0, ItemStarBand::NoTint, 3, 0, 3},
    {19, 19, 545, 0, ItemStarBand::NoTint, 3, 10, 3},
    {20, 20, 545, 0, ItemStarBand::NoTint, 3, 300, 3},
    {21, 21, 545, 0, ItemStarBand::NoTint, 3, 600, 3},
    {22, 22, 545, 0, ItemStarBand::NoTint, 3, 900, 3},
    {23, Top, 545, 0, ItemStarBand::NoTint, 3, 1300, 3},
}};

}  // namespace

const ItemStarBand* ItemStarBands::For(int32_t level) {
  for (const auto& band : Bands) {
    if (level >= band.minLevel && level <= band.maxLevel) return &band;
  }
  return nullptr;
}

int32_t ItemStarBands::SlotCount(int32_t level) {
  return level < FirstAnimatedLevel ? StillSlots : level - StillSlots;
}

int32_t ItemStarBands::StarIcon(int32_t level, int32_t slot, bool highlighted, int32_t gameTick) {
  const ItemStarBand* band = For(level);
  if (band == nullptr) return NoIcon;
  if (band->frameTicks > 0) {
    if (highlighted) return HighlightStarIcon;
    // At level 18 frameTicks is 3, so tick 20 gives 20 / 3 = 6, 6 % 5 = 1 and icon 546.
    return band->fullIcon + (gameTick / band->frameTicks) % AnimationFrames;
  }
  if (slot < level / 2) return band->fullIcon;
  // Level 7 fills slots 0 to 2 and puts the half star in slot 3.
  if (level % 2 == 1 && slot == level / 2) return band->halfIcon;
  return NoIcon;
}

int32_t ItemStarBands::NextHighlight(int32_t level, int32_t highlight, int32_t gameTick) {
  const int32_t byteLevel = static_cast<uint8_t>(level);
  const ItemStarBand* band = For(byteLevel);
  // The zero test must precede the modulo, which would otherwise divide by zero for levels 1 to 7.
  if (band == nullptr || band->highlightTicks == 0 || gameTick % band->highlightTicks != 0) return highlight;
  const int32_t last = byteLevel < FirstAnimatedLevel ? byteLevel / 2 : byteLevel - StillSlots;
  const int32_t next = highlight + 1;
  return next > last ? 0 : next;
}

}  // namespace Nuvero::Game
