/*
 * Builds map exits from zone rectangles and paints their signs. Create and CreateForRoute share
 * Build, which widens the zone vertically and snaps zones near a side border to a fixed band; only
 * Create fills the name lines, so a route's waypoint has a sign without text. GetSyncX and
 * GetSyncY turn a character's position into a point inside the zone, using the server point from
 * Build as the fallback.
 */
#include "world/WayPoint.h"

#include <algorithm>
#include <cstdlib>

#include "data/DataCenter.h"
#include "data/MapTemplate.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// Zones lower than this grow by the entry margin above and below.
constexpr int32_t MinZoneHeight = 31;
constexpr int32_t EntryMargin = 35;
constexpr int32_t SignIcon = 29;
constexpr int32_t SignAnchor = Graphics::AnchorHorizontalCenter | Graphics::AnchorBottom;
// Signs left of this x are drawn mirrored with their text shifted right.
constexpr int32_t MirroredSignLimit = 300;
constexpr int32_t GroundSearchLift = 60;
constexpr int32_t GroundReach = 100;
constexpr int32_t SignColor = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t SignOutline = static_cast<int32_t>(0xFF555555u);

int16_t S16(int32_t value) {
  return static_cast<int16_t>(value);
}

}  // namespace

// An id out of range, an absent template and an empty name share one fallback: id 7 then gives
// "Map 7".
std::u16string WayPoint::SignText(int32_t mapId) {
  const auto& templates = DataCenter::GetInstance().mapTemplates;
  if (mapId >= 0 && static_cast<size_t>(mapId) < templates.size()) {
    const auto& templ = templates[static_cast<size_t>(mapId)];
    if (templ && !templ->name.empty()) return templ->name;
  }
  std::u16string text = u"Map ";
  for (char c : std::to_string(mapId)) text += static_cast<char16_t>(c);
  return text;
}

std::shared_ptr<WayPoint> WayPoint::Build(int32_t mapHereId, int32_t mapNextId, int32_t zoneLeft,
                                          int32_t zoneTop, int32_t zoneRight, int32_t zoneBottom,
                                          int32_t entryPosY) {
  auto wp = std::make_shared<WayPoint>(0, 0);
  wp->mapHere = S16(mapHereId);
  wp->mapNext = S16(mapNextId);

  int32_t top = zoneTop;
  int32_t bottom = zoneBottom;
  // An entry height of 0 or less means none is given, as in CreateForRoute. Otherwise the zone is
  // stretched to cover it: 200..210 with entry 240 becomes 200..275.
  if (entryPosY >= 1) {
    top = std::min(zoneTop, entryPosY - EntryMargin);
    bottom = std::max(zoneBottom, entryPosY + EntryMargin);
  }
  // A zone of 300..320 is only 20 high and becomes 265..355. The top is kept at 0 or more in both
  // branches.
  if (bottom - top < MinZoneHeight) {
    top = std::max(0, top - EntryMargin);
    bottom += EntryMargin;
  } else {
    top = std::max(0, top);
  }
  wp->top = S16(top);
  wp->bottom = S16(bottom);

  const int32_t width = MapTemplate::GetMapWidth(mapHereId);
  // The zone's sides may arrive in either order, so the border tests use the sorted pair.
  const int32_t low = std::min(zoneLeft, zoneRight);
  const int32_t high = std::max(zoneLeft, zoneRight);
  // The left border is tested first and wins on a map so narrow that both tests hold. A width
  // below 1 rules out the right border.
  if (low < EdgeSnapDistance) {
    wp->SnapToLeftBorder();
  } else if (width >= 1 && high > width - EdgeSnapDistance) {
    wp->SnapToRightBorder(width);
  } else {
    // Stored in the order given, possibly reversed; SyncWithin and ClampToMapEdge sort the sides
    // themselves.
    wp->left = wp->origLeft = S16(zoneLeft);
    wp->right = wp->origRight = S16(zoneRight);
    wp->serverX = wp->signX = S16(zoneLeft + (zoneRight - zoneLeft) / 2);
  }
  // Uses the widened top and bottom, not the zone as passed in.
  wp->serverY = S16((top + bottom) / 2);
  wp->SetXY(wp->serverX, wp->serverY);
  return wp;
}

std::shared_ptr<WayPoint> WayPoint::Create(int32_t mapHereId, int32_t mapNextId, int32_t zoneLeft,
                                           int32_t zoneTop, int32_t zoneRight, int32_t zoneBottom, int32_t,
                                           int32_t entryPosY) {
  auto wp = Build(mapHereId, mapNextId, zoneLeft, zoneTop, zoneRight, zoneBottom, entryPosY);
  const std::u16string name = SignText(mapNextId);
  if (name.size() < TwoLineNameLength) {
    wp->nameLines = {name};
  } else {
    const auto lines = GameFont::SplitIntoTwoLines(name, 2);
    for (const auto& line : lines) {
      // Empty entries of the split are skipped, so the number of lines decides the layout in
      // PaintEntity.
      if (line) wp->nameLines.push_back(*line);
    }
  }
  return wp;
}

std::shared_ptr<WayPoint> WayPoint::CreateForRoute(int32_t mapHereId, int32_t mapNextId, int32_t zoneLeft,
                                                   int32_t zoneTop, int32_t zoneRight, int32_t zoneBottom) {
  return Build(mapHereId, mapNextId, zoneLeft, zoneTop, zoneRight, zoneBottom, 0);
}

void WayPoint::SnapToLeftBorder() {
  // The band replaces the zone completely, the original sides included, so a later ClampToMapEdge
  // starts from the snapped values.
  left = origLeft = 0;
  right = origRight = S16(EdgeBandWidth);
  serverX = S16(EdgeBandWidth / 2);
  signX = S16(EdgeSignInset);
}

void WayPoint::SnapToRightBorder(int32_t mapWidth) {
  left = origLeft = S16(mapWidth - EdgeBandWidth);
  right = origRight = S16(mapWidth);
  serverX = S16(mapWidth - EdgeBandWidth / 2);
  signX = S16(mapWidth - EdgeSignInset);
}

void WayPoint::ClampToMapEdge(int32_t mapWidth) {
  if (mapWidth < 1) mapWidth = MapTemplate::GetMapWidth(mapHere);
  int32_t a = origLeft;
  int32_t b = origRight;
  // Both original sides at 0 count as not recorded, and the current sides are used instead.
  if (a == 0 && b == 0) {
    a = left;
    b = right;
  }
  if (std::min(a, b) < EdgeSnapDistance) {
    SnapToLeftBorder();
  } else if (mapWidth > 0 && std::max(a, b) > mapWidth - EdgeSnapDistance) {
    SnapToRightBorder(mapWidth);
  } else {
    // An exit away from both borders keeps its position; only a snap moves cx to the new server
    // point.
    return;
  }
  cx = serverX;
}

int32_t WayPoint::SyncWithin(int32_t a, int32_t b, int32_t value, int32_t fallback, bool pointSet) {
  const int32_t low = std::min(a, b);
  const int32_t high = std::max(a, b);
  const int32_t mid = (low + high) / 2;
  // With a span below 4, low + 2 would exceed high - 2, and std::clamp needs ordered bounds.
  if (high - low < 4) return mid;
  if (!pointSet) fallback = mid;
  // In 100..200 with fallback 120, a value of 150 is kept and 250 becomes 120. A value of 100 is
  // inside but ends at 102, because the result stays 2 away from both sides.
  const int32_t v = (value >= low && value <= high) ? value : fallback;
  return std::clamp(v, low + 2, high - 2);
}

int32_t WayPoint::GetSyncX(int32_t charX) const {
  // The point counts as set when either coordinate is non-zero, so a server point with x 0 is
  // still usable.
  return SyncWithin(left, right, charX, serverX, serverX != 0 || serverY != 0);
}

int32_t WayPoint::GetSyncY(int32_t charY) const {
  return SyncWithin(top, bottom, charY, serverY, serverX != 0 || serverY != 0);
}

void WayPoint::PaintEntity(Graphics& g) {
  const int32_t x = SignX();
  const int32_t y0 = (serverX != 0 || serverY != 0) ? serverY : cy;
  int32_t y = cy;
  // The search starts 60 above the point, so ground slightly higher than the point can be found
  // too. Ground more than 100 away from it is ignored and the sign stays at cy.
  const auto ground = Character::FindGroundBelow(x, std::max(0, y0 - GroundSearchLift));
  if (ground && std::abs(ground->cy - y0) <= GroundReach) y = ground->cy;
  const bool mirrored = x < MirroredSignLimit;
  IconManager::DrawClientIcon(g, SignIcon, mirrored ? -360 : 0, x, y, SignAnchor);
  const int32_t textX = mirrored ? x + 5 : x - 5;
  // Two lines are drawn 57 and 49 above the sign's base, on either side of the 54 used for a
  // single line.
  if (nameLines.size() >= 2) {
    GameFont::DrawText(GameFont::small, g, nameLines[0], textX, y - 57, Graphics::AlignCenter, SignColor,
                       SignOutline);
    GameFont::DrawText(GameFont::small, g, nameLines[1], textX, y - 49, Graphics::AlignCenter, SignColor,
                       SignOutline);
  } else if (!nameLines.empty()) {
    GameFont::DrawText(GameFont::small, g, nameLines[0], textX, y - 54, Graphics::AlignCenter, SignColor,
                       SignOutline);
  }
}

}  // namespace Nuvero::Game
