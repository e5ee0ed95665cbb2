#pragma once

#include <optional>
#include <string>

#include "world/Entity.h"

namespace Nuvero::Game {

// An entity drawn on the ground behind the bodies (shadows, trail marks): no
// box to hit or cull by, layer 4, nothing above it and no panel texts.
class FlatEntity : public Entity {
 public:
  int32_t GetLeft() const override { return 0; }
  int32_t GetRight() const override { return 0; }
  int32_t GetTop() const override { return 0; }
  int32_t GetBottom() const override { return 0; }
  void PaintInfo(Graphics&) override {}
  int32_t GetLayer() const override { return 4; }
  std::optional<std::u16string> GetDisplayName() const override { return std::nullopt; }
  std::optional<std::u16string> GetHpText() const override { return std::nullopt; }
  std::optional<std::u16string> GetSubText() const override { return std::nullopt; }
};

}  // namespace Nuvero::Game
