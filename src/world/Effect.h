#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/XYEntity.h"

namespace Nuvero::Game {

class Character;
class CompositeEffect;
class EffectTemplate;
class Entity;
class Graphics;
class Mob;

// One timed status effect the server put on a character or a monster: its
// icon with a shrinking time border, its looping visual on the owner, its
// description and, for two effects, a companion monster beside the owner.
class Effect : public XYEntity {
 public:
  // The mount effect the worn mount keeps.
  static constexpr int32_t MountEffectId = 100;

  Effect(int32_t effectId, int32_t effectValue, int64_t startTime, int32_t durationMillis)
      : id(effectId), value(effectValue), timeStart(startTime), maintain(durationMillis) {}
  // With the template's looping visual at the owner.
  Effect(int32_t effectId, int32_t effectValue, int64_t startTime, int32_t durationMillis,
         const Entity& owner);

  std::shared_ptr<EffectTemplate> GetEffectTemplate() const;
  // The per-tick step on its owner: visual, mount icon, companion.
  void ApplyTo(Entity& owner);
  void StopVisual();
  // Restarts the visuals (this and the stacked ones) from their first frame.
  void UpdateVisuals();
  bool IsOverheadStatus() const;
  std::u16string GetDescription() const;
  // The icon the bar shows, before the border.
  int32_t GetIconId() const;
  // Draws the icon with its remaining-time border, (x, y) the top-left corner.
  void PaintIcon(Graphics& g, int32_t x, int32_t y, Character* owner);

  // One side of the remaining-time border: whole, or the running quarter's part.
  struct BorderSide {
    int32_t x = 0;
    int32_t y = 0;
    int32_t rotation = 0;
    // 0 for a whole side; else the visible length and the first source row.
    int32_t length = 0;
    int32_t firstRow = 0;
    bool horizontal = false;
  };
  struct Border {
    std::array<BorderSide, 4> sides{};
    size_t count = 0;
  };
  // The sides of the border for an icon at (x, y) with `rem` ms left of `maintain`.
  static Border BorderSides(int32_t x, int32_t y, int32_t maintain, int64_t rem);

  int32_t id = 0;
  int32_t value = 0;
  // Utils::Time milliseconds.
  int64_t timeStart = 0;
  int32_t maintain = 0;
  int32_t iconOverride = 0;
  std::shared_ptr<CompositeEffect> visual;
  // Effects grouped under this one.
  std::vector<std::shared_ptr<Effect>> stackedEffects;
  std::shared_ptr<Mob> summonMob;

 private:
  void UpdateMountIcon(const Character& owner);
  void UpdateCompanion(const Character& owner);
};

}  // namespace Nuvero::Game
