#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

class MapNpcLabel;

// Orders the map window's NPC labels by ascending x (the window sorts stably,
// so labels at one x keep their order).
class MapNpcLabelComparator {
 public:
  int32_t Compare(const MapNpcLabel& o1, const MapNpcLabel& o2) const;
  template <typename Ptr>
  bool operator()(const Ptr& o1, const Ptr& o2) const {
    return Compare(*o1, *o2) < 0;
  }
};

// The label of an NPC on the map window, in map window coordinates.
class MapNpcLabel {
 public:
  int32_t npcId = 0;
  std::u16string name;
  int32_t x = 0;
  int32_t y = 0;
  int32_t textWidth = 0;
  int32_t textHeight = 0;

  static const MapNpcLabelComparator xComparator;
};

inline int32_t MapNpcLabelComparator::Compare(const MapNpcLabel& o1, const MapNpcLabel& o2) const {
  return (o1.x > o2.x) - (o1.x < o2.x);
}

inline const MapNpcLabelComparator MapNpcLabel::xComparator{};

}  // namespace Nuvero::Game
