#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "world/Entity.h"

namespace Nuvero::Game {

// An exit of the current map: a trigger zone that takes the player to another
// map, the sign at the zone naming that map, and the point reported to the
// server when the player passes through. `cx`, `cy` is that point.
//
// Zones that come within 180 px of the left or right map border become a fixed
// 50 px band at that border, so that an exit drawn a little inside the map still
// works like an edge exit.
class WayPoint : public Entity {
 public:
  // Zones reaching this close to a border are snapped to it.
  static constexpr int32_t EdgeSnapDistance = 180;
  static constexpr int32_t EdgeBandWidth = 50;
  // The sign stands this far inside the border.
  static constexpr int32_t EdgeSignInset = 85;
  // Names of this many characters or more are painted on two lines.
  static constexpr size_t TwoLineNameLength = 14;

  // The arguments are not used.
  WayPoint(int32_t = 0, int32_t = 0) {}

  // An exit from a link record of the game data; an entry point y >= 1 widens the zone around it.
  static std::shared_ptr<WayPoint> Create(int32_t mapHereId, int32_t mapNextId, int32_t zoneLeft,
                                          int32_t zoneTop, int32_t zoneRight, int32_t zoneBottom,
                                          int32_t entryPosX, int32_t entryPosY);
  // The same zone rules for route searches: no entry point, no sign text.
  static std::shared_ptr<WayPoint> CreateForRoute(int32_t mapHereId, int32_t mapNextId, int32_t zoneLeft,
                                                  int32_t zoneTop, int32_t zoneRight, int32_t zoneBottom);
  // Re-applies the edge snapping with this map width (the template's width of
  // `mapHere` when below 1).
  void ClampToMapEdge(int32_t mapWidth);
  // The coordinates to report for a character passing through the zone at x (y).
  int32_t GetSyncX(int32_t charX) const;
  int32_t GetSyncY(int32_t charY) const;
  // The sign's x: `signX`, or `cx` when that is not set.
  int32_t SignX() const { return signX < 1 ? cx : signX; }
  // The text of the sign: the target map's name, or "Map " and its id.
  static std::u16string SignText(int32_t mapId);

  // ---- Entity ---------------------------------------------------------------------
  int32_t GetLeft() const override { return std::min<int32_t>(cx, SignX()) - 28; }
  int32_t GetRight() const override { return std::max<int32_t>(cx, SignX()) + 28; }
  int32_t GetTop() const override { return cy - 61; }
  int32_t GetBottom() const override { return cy - 46; }
  int32_t GetLayer() const override { return 4; }
  void PaintEntity(Graphics& g) override;
  void PaintInfo(Graphics&) override {}
  std::optional<std::u16string> GetDisplayName() const override { return std::nullopt; }
  std::optional<std::u16string> GetHpText() const override { return std::nullopt; }
  std::optional<std::u16string> GetSubText() const override { return std::nullopt; }

  int16_t mapHere = 0;
  int16_t mapNext = 0;
  // The trigger zone after widening and edge snapping.
  int16_t left = 0;
  int16_t top = 0;
  int16_t right = 0;
  int16_t bottom = 0;
  // One line, or two for long names; empty for route exits.
  std::vector<std::u16string> nameLines;
  // The point reported for the exit; (0, 0) = not set.
  int16_t serverX = 0;
  int16_t serverY = 0;
  // 0 or less: the sign stands at `cx`.
  int16_t signX = 0;
  // The horizontal zone before `ClampToMapEdge` snaps it again.
  int16_t origLeft = 0;
  int16_t origRight = 0;

 private:
  // Steps shared by both factories: the vertical zone, the horizontal zone and the sync point.
  static std::shared_ptr<WayPoint> Build(int32_t mapHereId, int32_t mapNextId, int32_t zoneLeft,
                                         int32_t zoneTop, int32_t zoneRight, int32_t zoneBottom,
                                         int32_t entryPosY);
  void SnapToLeftBorder();
  void SnapToRightBorder(int32_t mapWidth);
  static int32_t SyncWithin(int32_t a, int32_t b, int32_t value, int32_t fallback, bool pointSet);
};

}  // namespace Nuvero::Game
