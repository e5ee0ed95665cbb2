#pragma once

#include <cstdint>

#include "world/Entity.h"

namespace Nuvero::Game {

// An invisible fixed point of the map that projectiles can aim at.
class PointTarget : public Entity {
 public:
  PointTarget(int32_t x, int32_t y) { SetXY(x, y); }

  int32_t GetLeft() const override { return cx - width / 2; }
  int32_t GetRight() const override { return cx + width / 2; }
  int32_t GetTop() const override { return cy - height / 2; }
  int32_t GetBottom() const override { return cy + height / 2; }
  void PaintEntity(Graphics&) override {}
  void PaintInfo(Graphics&) override {}
  int32_t GetLayer() const override { return 2; }
  std::optional<std::u16string> GetDisplayName() const override { return std::nullopt; }
  std::optional<std::u16string> GetHpText() const override { return std::nullopt; }
  std::optional<std::u16string> GetSubText() const override { return std::nullopt; }
};

}  // namespace Nuvero::Game
