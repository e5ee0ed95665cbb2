#pragma once

#include <array>
#include <cstdint>

namespace Nuvero::Game {

// What an element applied last: the kind of its placement, the placement's numbers and the zoom
// level in force, so that a placement restated every frame configures the element only when one
// of them changed. A new key holds zeros: a kind of 0 stands for "nothing placed yet".
class UguiPlacementKey {
 public:
  // False when every value equals the one stored; otherwise stores them all.
  bool Changes(int32_t kind, int32_t id, int32_t transform, int32_t x, int32_t y, int32_t width,
               int32_t height, int32_t anchor, int32_t zoom) {
    const std::array<int32_t, 9> key{kind, id, transform, x, y, width, height, anchor, zoom};
    if (key == values) return false;
    values = key;
    return true;
  }

  int32_t Kind() const { return values[0]; }
  int32_t Id() const { return values[1]; }
  int32_t Transform() const { return values[2]; }
  int32_t X() const { return values[3]; }
  int32_t Y() const { return values[4]; }
  int32_t Width() const { return values[5]; }
  int32_t Height() const { return values[6]; }
  int32_t Anchor() const { return values[7]; }
  int32_t Zoom() const { return values[8]; }

 private:
  std::array<int32_t, 9> values{};
};

}  // namespace Nuvero::Game
