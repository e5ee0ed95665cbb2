/*
 * Moves, draws and labels an item on the ground. FlyTo sets a target and a step for each axis,
 * Update closes in by those steps, and a picked-up item is removed from the world once both axes
 * have arrived. Icon and name come from the item's template, so without an item or template
 * neither is drawn.
 */
#include "world/ItemMap.h"

#include <cstdlib>

#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

// Bottom-centre anchor, centre anchor.
constexpr int32_t BottomCenter = 33;
constexpr int32_t NameColor = static_cast<int32_t>(0xFF01FEE9);
constexpr int32_t OutlineColor = static_cast<int32_t>(0xFF000000);

// Lands exactly on the target once the gap is smaller than a step, so it cannot overshoot: 0 to 20
// by 6 goes 6, 12, 18, 20.
int16_t StepToward(int16_t from, int16_t to, int16_t step) {
  const int32_t distance = std::abs(int32_t{to} - from);
  if (distance < step) return to;
  return static_cast<int16_t>(from < to ? from + step : from - step);
}

}  // namespace

ItemMap::ItemMap() {
  kind = EntityKind;
  SetSize(25, 25);
  height = 17;
}

int32_t ItemMap::ItemId() const {
  return item ? item->id : -1;
}

void ItemMap::FlyTo(int32_t toX, int32_t toY, int32_t fromX, int32_t fromY) {
  targetX = static_cast<int16_t>(toX);
  targetY = static_cast<int16_t>(toY);
  SetXY(fromX, fromY);
  // A sixth of the distance, rounded down: 100 px gives 16, so six ticks cover 96 and the seventh
  // lands. The minimum of 1 matters for distances under 6, where a step of 0 would never arrive.
  stepX = static_cast<int16_t>(std::max(1, std::abs(toX - fromX) / 6));
  stepY = static_cast<int16_t>(std::max(1, std::abs(toY - fromY) / 6));
}

void ItemMap::Update() {
  WorldState& world = WorldState::Current();
  // The count is compared before it is lowered, so a count set to 1 runs out to 0 without removing
  // the item.
  if (removeTicks > 0 && removeTicks-- == 2) {
    world.RemoveGroundItem(*this);
    return;
  }
  cx = StepToward(cx, targetX, stepX);
  cy = StepToward(cy, targetY, stepY);
  if (isPickedUp) {
    if (cx == targetX && cy == targetY) {
      world.RemoveGroundItem(*this);
      return;
    }
    const int32_t grown = scalePercent + 5;
    // The size grows by 5 a tick from 70 and settles at 100, since the next 105 falls in the range
    // that snaps back. The cap of 127 keeps the result within int8_t.
    scalePercent = static_cast<int8_t>(grown >= 96 && grown <= 122 ? 100 : std::min(grown, 127));
  }
  if (ItemId() == SparklingItemId && DataCenter::GetInstance().gameTick % 3 == 0) {
    sparkleFrame = (sparkleFrame + 1) % static_cast<int32_t>(sparkleIcons.size());
  }
}

std::optional<std::u16string> ItemMap::GetDisplayName() const {
  if (!item) return std::nullopt;
  const auto templ = item->GetItemTemplate();
  if (!templ) return std::nullopt;
  return templ->name;
}

void ItemMap::PaintEntity(Graphics& g) {
  if (!item) return;
  const auto templ = item->GetItemTemplate();
  if (!templ) return;
  IconManager::DrawClientIconScaled(&g, templ->idIcon, 0, cx, cy, scalePercent, BottomCenter);
  if (ItemId() == SparklingItemId) {
    IconManager::DrawClientIcon(g, sparkleIcons[static_cast<size_t>(sparkleFrame)], 0, cx, cy, BottomCenter);
  }
}

void ItemMap::PaintInfo(Graphics& g) {
  WorldState& world = WorldState::Current();
  if (world.SelectedTarget() != this) return;
  if (const auto name = GetDisplayName()) {
    GameFont::DrawString(GameFont::regular, g, *name, cx, cy - height - 8, Graphics::AlignCenter, NameColor,
                         OutlineColor);
  }
  world.PaintTargetMarker(g, cx, cy - height - 20);
}

}  // namespace Nuvero::Game
