#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class UguiIcon;

// One icon element of the character pages that remembers its last placement (kind, icon id or
// colour, transform, rectangle, anchor and zoom) and touches the retained layer only when one of
// them changed.
class UguiCharacterIcon {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t NoKind = -1;
  static constexpr int32_t NaturalKind = 0;
  static constexpr int32_t StretchedKind = 1;
  static constexpr int32_t FillKind = 2;
  static constexpr int32_t TransparentArgb = 0;

  UguiCharacterIcon(Node* parent, const std::string& name);

  UguiIcon* Icon() const { return icon; }
  void SetVisible(bool visible);

  // A client icon at its own size.
  void Natural(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t anchor);
  // A client icon stretched over the rectangle.
  void Stretched(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t width, int32_t height);
  // A solid rectangle (legacy pixels); an empty one shows nothing.
  void Fill(int32_t argb, int32_t x, int32_t y, int32_t width, int32_t height);
  void FillRgb(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height);
  // Stores the key at the current zoom; false when it equals the last one applied.
  bool Apply(int32_t kind, int32_t id, int32_t transform, int32_t x, int32_t y, int32_t width, int32_t height,
             int32_t anchor);

 private:
  UguiIcon* icon;
  std::array<int32_t, 9> applied{NoKind, 0, 0, 0, 0, 0, 0, 0, 0};
};

}  // namespace Nuvero::Game
