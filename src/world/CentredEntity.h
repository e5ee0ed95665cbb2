#pragma once

#include <optional>
#include <string>

#include "world/Entity.h"

namespace Nuvero::Game {

// An entity whose box is centred on its position (effects, projectiles, aim
// points): no info above it and no panel texts.
class CentredEntity : public Entity {
 public:
  int32_t GetLeft() const override { return cx - width / 2; }
  int32_t GetRight() const override { return cx + width / 2; }
  int32_t GetTop() const override { return cy - height / 2; }
  int32_t GetBottom() const override { return cy + height / 2; }
  void PaintInfo(Graphics&) override {}
  std::optional<std::u16string> GetDisplayName() const override { return std::nullopt; }
  std::optional<std::u16string> GetHpText() const override { return std::nullopt; }
  std::optional<std::u16string> GetSubText() const override { return std::nullopt; }
};

}  // namespace Nuvero::Game
