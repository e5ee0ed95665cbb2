/*
 * Runs a timed status effect on its owner and draws its icon. ApplyTo is the per-tick entry: it
 * updates the looping visual, looks for a mount icon and moves the companion monster, which is put
 * on the world's draw list again each time. A mount icon found there stays in iconOverride, which
 * GetIconId prefers over the template's icon when PaintIcon asks for one. PaintIcon then turns the
 * time left into border sides through BorderSides and draws them over the icon.
 */
#include "world/Effect.h"

#include <exception>
#include <string_view>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/EffectTemplate.h"
#include "data/Item.h"
#include "data/MobTemplate.h"
#include "render/IconManager.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/MapObject.h"
#include "world/Mob.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t AnchorTopLeft = 20;
constexpr int32_t BorderIcon = 315;
constexpr int32_t IconSize = 14;
constexpr int32_t MountKindType = 91;
constexpr size_t MountSlot = 16;
constexpr int32_t CompanionDistance = 35;

struct MountIcon {
  int32_t itemId;
  std::u16string_view optionPrefix;
  int32_t icon;
};
constexpr MountIcon MountIcons[] = {
    {812, u"340,812", 1056}, {789, u"340,789", 1031}, {855, u"340,855", 1094}, {880, u"340,880", 1117}};

}  // namespace

Effect::Effect(int32_t effectId, int32_t effectValue, int64_t startTime, int32_t durationMillis,
               const Entity& owner)
    : Effect(effectId, effectValue, startTime, durationMillis) {
  const auto templ = GetEffectTemplate();
  // An idMob below 1 leaves visual null, so each later use of it checks first.
  if (templ && templ->idMob >= 1)
    visual = std::make_shared<CompositeEffect>(templ->idMob, owner.cx, owner.cy, -1);
}

std::shared_ptr<EffectTemplate> Effect::GetEffectTemplate() const {
  return DataCenter::GetInstance().GetEffectTemplate(id);
}

void Effect::ApplyTo(Entity& owner) {
  // StopVisual only marks the visual and keeps the object, so the mark has to be tested here to
  // leave a stopped one alone.
  if (visual && visual->loopsLeft != CompositeEffect::StoppedLoops) visual->UpdateAttached(owner);
  auto* character = EntityCast<Character>(&owner);
  if (!character) return;
  if (id == MountEffectId) {
    UpdateMountIcon(*character);
  } else if (const auto templ = GetEffectTemplate(); templ && templ->type == MountKindType) {
    UpdateMountIcon(*character);
  }
  if (id == 57 || id == 62) UpdateCompanion(*character);
}

void Effect::UpdateMountIcon(const Character& owner) {
  // Slot 16 needs a list of at least 17 entries. A short list or an empty slot leaves iconOverride
  // as it was.
  if (owner.arrItemBody.size() <= MountSlot || !owner.arrItemBody[MountSlot]) return;
  const Item& mount = *owner.arrItemBody[MountSlot];
  for (const MountIcon& rule : MountIcons) {
    // The first matching rule wins, by item id or by the start of the options text: a mount with
    // another id whose options begin with "340,812" still gets icon 1056.
    if (mount.id == rule.itemId || std::u16string_view(mount.strOptions).starts_with(rule.optionPrefix)) {
      iconOverride = rule.icon;
      return;
    }
  }
}

void Effect::UpdateCompanion(const Character& owner) {
  // The companion's place is behind the owner: with cx 200 it is 235 when facing left and 165
  // otherwise.
  const auto besideOwner = [&owner] {
    return owner.facing == Character::FacingLeft ? owner.cx + CompanionDistance
                                                 : owner.cx - CompanionDistance;
  };
  // Built on the first call and kept for later ticks, so its position and state carry on.
  if (!summonMob) {
    summonMob = std::make_shared<Mob>();
    summonMob->id = static_cast<int16_t>(id == 57 ? 217 : 219);
    summonMob->hp = 1;
    summonMob->PlaceAt(cx, cy);
    summonMob->speedMove = summonMob->GetMobTemplate()->speedMoveByte;
    summonMob->dir = owner.facing;
    summonMob->SetXY(besideOwner(), cy);
    summonMob->hiddenTicks = 14;
  }
  Mob& mob = *summonMob;
  const int16_t beforeX = mob.cx;
  mob.Update();
  mob.homeX = static_cast<int16_t>(owner.GetCenterX());
  mob.homeY = static_cast<int16_t>(owner.GetCenterY());
  // Direction comes from the x before and after Update; a companion that did not move faces right.
  mob.dir = mob.cx < beforeX ? Entity::DirLeft : Entity::DirRight;
  // 0 for a visible owner, 1 when the invisible owner is the player, 2 when it is another
  // character.
  mob.stealthMode = !owner.isInvisible ? 0 : owner.IsMe() ? 1 : 2;
  // Type 4 is pinned beside the owner, replacing the direction and x from above, so this has to
  // follow Update; y is kept.
  if (mob.GetMobTemplate()->type == 4) {
    mob.dir = owner.facing;
    mob.SetXY(besideOwner(), mob.cy);
  }
  // The carrier is made after all moves so that it takes the companion's final position for this
  // tick.
  auto carrier = std::make_shared<MapObject>(0);
  carrier->SetXY(mob.cx, mob.cy);
  carrier->mob = summonMob;
  WorldState::Current().AddToDrawList(std::move(carrier));
}

void Effect::StopVisual() {
  if (visual) visual->loopsLeft = CompositeEffect::StoppedLoops;
}

void Effect::UpdateVisuals() {
  if (visual) visual->Reset();
  // Goes one level down only: effects stacked under a stacked one are not restarted.
  for (const auto& stacked : stackedEffects) {
    if (stacked && stacked->visual) stacked->visual->Reset();
  }
}

bool Effect::IsOverheadStatus() const {
  switch (id) {
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 31:
    case 35:
    case 36:
    case 38:
    case 71:
    case 75:
    case 78:
    case 93:
    case 94:
    case 95:
    case 96:
    case 102:
      return true;
    default:
      // Ids 103 to 107 fall through to here and answer false; every id from 108 up answers true.
      return id > 107;
  }
}

std::u16string Effect::GetDescription() const {
  const auto templ = GetEffectTemplate();
  const std::u16string detail = templ ? templ->detail : std::u16string();
  std::u16string filled;
  if (id == 70) {
    filled = Utils::FormatThousandths(value);
  } else if (id == 67) {
    filled = Utils::FormatDurationWords(value);
  } else {
    const std::string digits = std::to_string(value);
    // Copying char by char into UTF-16 works because to_string yields only ASCII digits and a
    // minus sign.
    filled.assign(digits.begin(), digits.end());
  }
  return Utils::ReplaceAll(detail, filled);
}

// The override beats the choice by value, which beats the template's icon. For effect 42, value 74
// keeps the template's icon, 80 gives 563 and 100 gives 564.
int32_t Effect::GetIconId() const {
  const auto templ = GetEffectTemplate();
  int32_t icon = templ ? templ->idIcon : 0;
  if (id == 42) {
    if (value > 99) {
      icon = 564;
    } else if (value >= 75) {
      icon = 563;
    }
  } else if (id == 47 && value >= 300) {
    icon = 566;
  }
  return iconOverride != 0 ? iconOverride : icon;
}

// Time is split into four quarters, one per side; the top runs out first, then right, bottom and
// left. With maintain 4000 and rem 2500, q is 1000: left and bottom are whole, and the right side
// keeps 14 * 500 / 1000 = 7 pixels, starting at y + 7.
Effect::Border Effect::BorderSides(int32_t x, int32_t y, int32_t maintainMs, int64_t rem) {
  Border border;
  // Below 4 ms the quarter would be 0 and partial would divide by it.
  if (maintainMs < 4) return border;
  const int64_t q = maintainMs / 4;
  const auto whole = [&](int32_t sx, int32_t sy, int32_t rotation) {
    border.sides[border.count++] = BorderSide{sx, sy, rotation, 0, 0, false};
  };
  const BorderSide left{x, y, 0, 0, 0, false};
  const BorderSide bottom{x, y + IconSize - 1, -270, 0, 0, true};
  const BorderSide right{x + IconSize - 1, y, -360, 0, 0, false};
  // The running quarter's side: its length in pixels (64-bit: 14 times a long remainder).
  const auto partial = [&](int64_t part, auto place) {
    const int64_t length = IconSize * part / q;
    // Expired time gives no side. A length of 0 must not be stored either, since PaintIcon reads
    // it as a whole side.
    if (length <= 0) return;
    // Rounding q down can overshoot: maintain 7 gives q 1, so a rem of 7 leaves part 4, or 56
    // pixels, cut to 14.
    place(static_cast<int32_t>(length > IconSize ? IconSize : length));
  };
  if (rem > 3 * q) {
    whole(left.x, left.y, left.rotation);
    whole(bottom.x, bottom.y, bottom.rotation);
    whole(right.x, right.y, right.rotation);
    partial(rem - 3 * q, [&](int32_t l) {
      border.sides[border.count++] = BorderSide{x + IconSize - l, y, 90, l, 0, true};
    });
  } else if (rem > 2 * q) {
    whole(left.x, left.y, left.rotation);
    whole(bottom.x, bottom.y, bottom.rotation);
    partial(rem - 2 * q, [&](int32_t l) {
      border.sides[border.count++] =
          BorderSide{x + IconSize - 1, y + IconSize - l, -360, l, IconSize - l, false};
    });
  } else if (rem > q) {
    whole(left.x, left.y, left.rotation);
    partial(rem - q, [&](int32_t l) {
      border.sides[border.count++] = BorderSide{x, y + IconSize - 1, -270, l, IconSize - l, true};
    });
  } else {
    partial(rem, [&](int32_t l) { border.sides[border.count++] = BorderSide{x, y, 0, l, 0, false}; });
  }
  return border;
}

void Effect::PaintIcon(Graphics& g, int32_t x, int32_t y, Character*) {
  try {
    IconManager::DrawClientIcon(g, GetIconId(), 0, x, y, AnchorTopLeft);
    const Border border = BorderSides(x, y, maintain, timeStart + maintain - Utils::Time());
    const int32_t zoom = DataCenter::GetInstance().zoomLevel();
    for (size_t i = 0; i < border.count; ++i) {
      const BorderSide& side = border.sides[i];
      if (side.length == 0) {
        IconManager::DrawClientIcon(g, BorderIcon, side.rotation, side.x, side.y, AnchorTopLeft);
      } else {
        const int32_t destWidth = side.horizontal ? side.length : 1;
        const int32_t destHeight = side.horizontal ? 1 : side.length;
        // The source strip is always one wide and length high, because the rotation lays it down
        // for horizontal sides. The destination size is the turned one times the zoom: a
        // horizontal side of 7 at zoom 2 is 14 by 2.
        IconManager::DrawClientIconRegion(&g, BorderIcon, side.rotation, side.x, side.y, destWidth * zoom,
                                          destHeight * zoom, 0, side.firstRow, 1, side.length, AnchorTopLeft);
      }
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "Effect.PaintIcon");
  }
}

}  // namespace Nuvero::Game
