#include "world/EntityShadow.h"

#include <initializer_list>

#include "core/Utils.h"
#include "data/MobTemplate.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "world/Character.h"
#include "world/GroundSearch.h"
#include "world/Mob.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t SmallShadow = 21;
constexpr int32_t LargeShadow = 642;
// Activity maps of this type keep the spirit-beast shadow of the template.
constexpr int32_t SpiritBeastShadowMapType = 16;

bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
  for (const int32_t v : values) {
    if (v == value) return true;
  }
  return false;
}

EntityShadow::Look MobLook(const Mob& mob) {
  using Look = EntityShadow::Look;
  const auto& templ = mob.GetMobTemplate();
  const int32_t id = mob.id;
  if (templ->indexData == 255) return Look{LargeShadow, 120, 0};
  if (templ->indexData == 256) return Look{SmallShadow, 75, 0};
  if (mob.levelBoss == Mob::BossSwappedTemplate) return Look{LargeShadow, 120, 0};
  if (IsOneOf(id, {66, 120, 121, 176, 180, 182, 262})) return Look{SmallShadow, 62, -2};
  if (id == 188) return Look{SmallShadow, 100, -2};
  if (IsOneOf(id, {97, 166, 178, 185, 264})) return Look{SmallShadow, 70, 0};
  if (id == 163) return Look{SmallShadow, 62, -5};
  if (IsOneOf(id, {173, 179, 183, 273, 274, 275, 277})) return Look{SmallShadow, 52, 0};
  if (id == 189) return Look{SmallShadow, 88, 0};
  if (id == 190) return Look{SmallShadow, 130, 0};
  if (id == 192) return Look{SmallShadow, 110, 0};
  if (id == 193) return Look{SmallShadow, 115, 0};
  if (IsOneOf(id, {263, 265, 266, 276, 278})) return Look{LargeShadow, 120, 0};
  if (id >= 285 && id <= 289) return Look{LargeShadow, 105, 0};
  if (id == 172 || id == 236) return Look{SmallShadow, 100, 0};
  const WorldState& world = WorldState::Current();
  const bool keepsTemplateLook =
      !(world.IsActivityMap() && world.MapTemplateType() != SpiritBeastShadowMapType);
  if (mob.levelBoss == 9 || (templ->levelBoss == 3 && keepsTemplateLook)) return Look{SmallShadow, 100, 0};
  return Look{LargeShadow, 100, 0};
}

}  // namespace

EntityShadow::EntityShadow(bool, int32_t x, int32_t y, std::shared_ptr<Entity> ownerEntity)
    : owner(std::move(ownerEntity)) {
  SetXY(x, y);
}

EntityShadow::Look EntityShadow::ChooseLook() const {
  if (const auto* mob = EntityCast<const Mob>(owner.get())) return MobLook(*mob);
  if (const auto* character = EntityCast<const Character>(owner.get())) {
    if ((character->isInvisible && !character->IsMe()) || character->IsMounted()) {
      return Look{LargeShadow, 100, 0, false};
    }
  }
  return Look{LargeShadow, 100, 0};
}

void EntityShadow::DropToGround() {
  if (const auto ground = FindGroundPointBelow(cx, cy)) cy = ground->y;
}

void EntityShadow::PaintEntity(Graphics& g) {
  if (Utils::IsStoryDialogShowing()) return;
  const Look look = ChooseLook();
  if (!look.casts) return;
  DropToGround();
  IconManager::DrawClientIconScaled(&g, look.iconId, 0, cx, cy + look.offsetY, look.scalePercent,
                                    Graphics::AnchorHorizontalCenter | Graphics::AnchorVerticalCenter);
}

}  // namespace Nuvero::Game
