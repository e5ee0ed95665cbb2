/*
 * Picks the look of an entity's shadow and paints it on the ground. PaintEntity gets the look from
 * ChooseLook, which hands monsters to MobLook, then drops the point to the ground and draws there.
 * Choosing comes first, so an owner that casts no shadow costs no ground search.
 */
#include "world/EntityShadow.h"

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

// The first rule that fits wins: indexData, then a swapped boss template, then the id, then the
// boss levels. So a monster of id 66 with levelBoss 9 gets the 62 percent look of its id, not the
// 100 percent one further down.
EntityShadow::Look MobLook(const Mob& mob) {
  using Look = EntityShadow::Look;
  const auto& templ = mob.GetMobTemplate();
  const int32_t id = mob.id;
  if (templ->indexData == 255) return Look{LargeShadow, 120, 0};
  if (templ->indexData == 256) return Look{SmallShadow, 75, 0};
  if (mob.levelBoss == Mob::BossSwappedTemplate) return Look{LargeShadow, 120, 0};
  // Templates with a look of their own (each id in one case only).
  switch (id) {
    case 66:
    case 120:
    case 121:
    case 176:
    case 180:
    case 182:
    case 262:
      return Look{SmallShadow, 62, -2};
    case 188:
      return Look{SmallShadow, 100, -2};
    case 97:
    case 166:
    case 178:
    case 185:
    case 264:
      return Look{SmallShadow, 70, 0};
    case 163:
      return Look{SmallShadow, 62, -5};
    case 173:
    case 179:
    case 183:
    case 273:
    case 274:
    case 275:
    case 277:
      return Look{SmallShadow, 52, 0};
    case 189:
      return Look{SmallShadow, 88, 0};
    case 190:
      return Look{SmallShadow, 130, 0};
    case 192:
      return Look{SmallShadow, 110, 0};
    case 193:
      return Look{SmallShadow, 115, 0};
    case 263:
    case 265:
    case 266:
    case 276:
    case 278:
      return Look{LargeShadow, 120, 0};
    case 285:
    case 286:
    case 287:
    case 288:
    case 289:
      return Look{LargeShadow, 105, 0};
    case 172:
    case 236:
      return Look{SmallShadow, 100, 0};
    default:
      break;
  }
  if (mob.levelBoss == 9) return Look{SmallShadow, 100, 0};
  if (templ->levelBoss != 3) return Look{LargeShadow, 100, 0};
  // The map is asked only for the template bosses it decides.
  const WorldState& world = WorldState::Current();
  // Only an activity map of a type other than 16 switches to the large shadow; on other maps the
  // type is not even asked.
  const bool keepsTemplateLook =
      !(world.IsActivityMap() && world.MapTemplateType() != SpiritBeastShadowMapType);
  return Look{keepsTemplateLook ? SmallShadow : LargeShadow, 100, 0};
}

}  // namespace

EntityShadow::EntityShadow(bool, int32_t x, int32_t y, std::shared_ptr<Entity> ownerEntity)
    : owner(std::move(ownerEntity)) {
  // kind belongs to the base class, so it is set in the body; EntityCast finds shadows by it.
  kind = EntityKind;
  SetXY(x, y);
}

EntityShadow::Look EntityShadow::ChooseLook() const {
  if (const auto* mob = EntityCast<const Mob>(owner.get())) return MobLook(*mob);
  if (const auto* character = EntityCast<const Character>(owner.get())) {
    // The player still sees a shadow while invisible, but not while mounted.
    if ((character->isInvisible && !character->IsMe()) || character->IsMounted()) {
      return Look{LargeShadow, 100, 0, false};
    }
  }
  // A null owner also ends here, because EntityCast answers null for it.
  return Look{LargeShadow, 100, 0};
}

void EntityShadow::DropToGround() {
  // Moves cy itself; when no ground is found the point stays where it is.
  if (const auto ground = FindGroundPointBelow(cx, cy)) cy = ground->y;
}

void EntityShadow::PaintEntity(Graphics& g) {
  if (Utils::IsStoryDialogShowing()) return;
  const Look look = ChooseLook();
  if (!look.casts) return;
  DropToGround();
  // offsetY shifts only the drawing: with -2, a ground point at 300 is drawn at 298 and cy stays
  // 300.
  IconManager::DrawClientIconScaled(&g, look.iconId, 0, cx, cy + look.offsetY, look.scalePercent,
                                    Graphics::AnchorHorizontalCenter | Graphics::AnchorVerticalCenter);
}

}  // namespace Nuvero::Game
