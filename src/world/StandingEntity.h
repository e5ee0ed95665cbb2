#pragma once

#include <optional>
#include <string>

#include "world/Entity.h"

namespace Nuvero::Game {

// An entity whose box stands on its foot point: its width centred on `cx`, its
// height rising from `cy`. The body kinds share it until each paints and
// measures its own body; it paints nothing and has no panel texts.
class StandingEntity : public Entity {
 public:
  int32_t GetLeft() const override { return cx - width / 2; }
  int32_t GetRight() const override { return cx + width / 2; }
  int32_t GetTop() const override { return cy - height; }
  int32_t GetBottom() const override { return cy; }
  void PaintEntity(Graphics&) override {}
  void PaintInfo(Graphics&) override {}
  int32_t GetLayer() const override { return 3; }
  std::optional<std::u16string> GetDisplayName() const override { return std::nullopt; }
  std::optional<std::u16string> GetHpText() const override { return std::nullopt; }
  std::optional<std::u16string> GetSubText() const override { return std::nullopt; }
};

}  // namespace Nuvero::Game
