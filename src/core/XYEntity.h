#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Nuvero::Game {

class YThenXComparator;

// A point: the root of everything that has a place. The coordinate space is the
// owner's (map pixels for world entities, layout units for components).
// Positions are 16-bit: any 32-bit value given is truncated to its low 16 bits.
class XYEntity {
 public:
  XYEntity() = default;
  XYEntity(int32_t x, int32_t y) : cx(static_cast<int16_t>(x)), cy(static_cast<int16_t>(y)) {}
  virtual ~XYEntity() = default;

  // A bare point at (x, y): path points, search results, anchors.
  static std::shared_ptr<XYEntity> Create(int32_t x, int32_t y) { return std::make_shared<XYEntity>(x, y); }

  void SetXY(int32_t x, int32_t y) {
    cx = static_cast<int16_t>(x);
    cy = static_cast<int16_t>(y);
  }

  // "cx, cy" in decimal (diagnostics).
  std::u16string XySTR() const;

  // The Chebyshev distance in map pixels from this point to the player's own
  // character, whose position the installed provider gives (the origin while
  // none is installed).
  int32_t GetRangeToPlayer() const;
  // The player's position, installed by the world; an empty function removes it.
  using PlayerPositionProvider = std::function<XYEntity()>;
  static void SetPlayerPositionProvider(PlayerPositionProvider provider);

  int16_t cx = 0;
  int16_t cy = 0;

  // The shared order of bare points (path chains are listed in it).
  static const YThenXComparator yThenXComparator;
};

// Points top first, then right first. Compare is negative when o1 goes first,
// 0 when equal, positive when o2 goes first; callers sort stably.
class YThenXComparator {
 public:
  int32_t Compare(const XYEntity& o1, const XYEntity& o2) const {
    if (o1.cy != o2.cy) return int32_t{o1.cy} - int32_t{o2.cy};
    return int32_t{o2.cx} - int32_t{o1.cx};
  }
  template <typename Ptr>
  bool operator()(const Ptr& o1, const Ptr& o2) const {
    return Compare(*o1, *o2) < 0;
  }
};

inline const YThenXComparator XYEntity::yThenXComparator{};

}  // namespace Nuvero::Game
