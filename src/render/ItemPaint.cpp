// Item icon painting: the slot background, the level hue, the element and
// upgrade borders, the icon itself and the upgrade glow.
#include <array>
#include <utility>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "world/AnimEffect.h"

namespace Nuvero::Game {

namespace {

// The templates and the painting below work with plain icon ids; this one goes through the same
// client icon drawing as any other.
constexpr int32_t kSlotBackgroundIcon = -5;
constexpr int32_t kAnchorCentre = 3;
// The literal is above the int32_t maximum, so it is written unsigned and cast, which keeps its
// bits.
constexpr int32_t kGlowTint = static_cast<int32_t>(0xFFFE91D6u);

// Display levels of the cloaks, by template id.
constexpr std::array<std::pair<int32_t, int32_t>, 12> kCloakLevels{{{124, 18},
                                                                    {125, 2},
                                                                    {126, 3},
                                                                    {127, 30},
                                                                    {128, 5},
                                                                    {129, 8},
                                                                    {130, 10},
                                                                    {131, 12},
                                                                    {132, 14},
                                                                    {133, 16},
                                                                    {345, 19},
                                                                    {535, 17}}};
// Items always shown without a level.
constexpr std::array<int32_t, 14> kLevelZeroIds{237, 932, 295, 296, 297, 723, 600,
                                                688, 706, 704, 719, 860, 867, 778};

}  // namespace

// Overwrites the level member itself, so the changed level outlasts the paint. The rules run in
// order and a later match replaces an earlier one. iconId is the caller's local copy, so the
// template keeps its own icon.
void Item::ApplyDisplayLevel(const ItemTemplate& templ, int32_t& iconId) {
  if (templ.type == TypeCloak) {
    for (const auto& [cloakId, cloakLevel] : kCloakLevels)
      if (cloakId == id) level = static_cast<int8_t>(cloakLevel);
  } else if (templ.type == TypeBuaNo) {
    const std::vector<ItemOption> options = GetOptions();
    if (options.size() >= 2) {
      // The sum is taken in 64 bits so that two large option values cannot overflow, and the
      // division truncates: 1500 + 2900 = 4400 gives level 17.
      level =
          static_cast<int8_t>((static_cast<int64_t>(options[0].GetValue()) + options[1].GetValue()) / 250);
      if (id == 811 && options[0].GetMaxValue() >= 1600) iconId = 1095;
    }
  }
  for (int32_t zeroId : kLevelZeroIds)
    if (zeroId == id) level = 0;
  if (id == 948 || id == 949) level = 19;
  // Ids 968 to 978 become levels 20 to 30; id 972 gives 20 + 4 = 24.
  if (id >= 968 && id <= 978) level = static_cast<int8_t>(20 + (id - 968));
}

// Starts nothing below level 19. A caller must end the shift with ResetShader under the matching
// test, level > 18, or it would colour whatever is drawn next.
void Item::StartLevelHueShift(Graphics& g) const {
  if (level == 19)
    g.BeginHueShift(10);
  else if (level == 20)
    g.BeginHueShift(300);
  else if (level == 21)
    g.BeginHueShift(600);
  else if (level == 22)
    g.BeginHueShift(900);
  else if (level > 22)
    g.BeginHueShift(1300);
}

// The frames of a border are six consecutive icons: base 3554 with frames 0 to 5 draws 3554 to
// 3559.
void Item::PaintBorder(Graphics& g) const {
  IconManager::DrawCharIcon(g, borderIconId + borderFrame, 0, -14, -15, 0);
}

// Paints from back to front. The border lies under the icon from level 17 and over it up to level
// 16. Without a template the background and glow are still painted, but no border.
void Item::PaintIcon(Graphics& g) {
  const std::shared_ptr<ItemTemplate> templ = FindTemplate();
  int32_t iconId = templ ? templ->idIcon : -1;
  if (templ) ApplyDisplayLevel(*templ, iconId);
  const bool wearable = templ && IsTypeTrangBi();
  const int32_t tick = DataCenter::GetInstance().gameTick;

  // Steps once per paint on every third tick, so an item painted once a tick runs through its six
  // frames in 18 ticks.
  if (tick % 3 == 0) borderFrame = borderFrame >= 5 ? 0 : borderFrame + 1;
  ResourceUtils::DrawClientIconStretched(g, kSlotBackgroundIcon, 0, -12, -13, 25, 25);

  StartLevelHueShift(g);
  // This border uses the borderIconId found on entry, because UpdateUpgradeGlow runs only after
  // the icon is drawn.
  if (borderIconId > 0 && wearable && level >= 17) PaintBorder(g);
  // Ends the shift before the icon, which keeps its own colours.
  if (level > 18) g.ResetShader();

  // Special icons of a few items are drawn steady; any other icon trembles when asked.
  int32_t specialIcon = -1;
  if (id == 48 && level >= 8) {
    specialIcon = 100;
  } else if (id == 435) {
    // Levels 20 to 39 map to consecutive icons: level 27 gives 12000 + 7 = 12007. Below level 17
    // the template's icon is drawn.
    if (level == 17)
      specialIcon = 964;
    else if (level == 18)
      specialIcon = 1021;
    else if (level == 19)
      specialIcon = 9999;
    else if (level >= 20 && level <= 39)
      specialIcon = 12000 + (level - 20);
    else if (level == 40)
      IconManager::DrawClientIcon(g, 12020, 0, 0, 0, kAnchorCentre);
  }
  if (specialIcon >= 0) {
    IconManager::DrawClientIcon(g, specialIcon, 0, 0, 0, kAnchorCentre);
  } else if (templ) {
    // Trembles during the first 6 of every 40 ticks: tick 83 (remainder 3) moves the icon, tick 86
    // (remainder 6) does not. One random sign serves both axes, so the icon jumps along a
    // diagonal.
    shakeOffset = shakeIcon && tick % 40 < 6 ? (Utils::NextInt(2) == 0 ? -1 : 1) : 0;
    IconManager::DrawClientIcon(g, iconId, 0, shakeOffset, shakeOffset, kAnchorCentre);
  }

  StartLevelHueShift(g);
  UpdateUpgradeGlow();
  // The glow update may have changed the border.
  if (borderIconId > 0 && wearable && level <= 16) PaintBorder(g);
  // Null here when the level is below 1.
  if (upgradeGlow) {
    upgradeGlow->Update();
    // Levels 8 and 9 share their effect with 10 and 11; the tint tells them apart.
    const bool tinted = level == 8 || level == 9;
    if (tinted) g.SetTint(kGlowTint);
    upgradeGlow->PaintAt(g, 0, 0);
    if (tinted) g.ClearTint();
  }
  if (level > 18) g.ResetShader();
}

void Item::UpdateUpgradeGlow() {
  if (level < 1) {
    upgradeGlow = nullptr;
    borderIconId = -1;
    return;
  }
  // Made only for an upgraded item: this runs on every painted frame.
  if (!upgradeGlow) upgradeGlow = std::make_shared<AnimEffect>(0, 0, 0, -1);
  // Dereferences upgradeGlow, so it may be called only after the effect exists.
  const auto set = [this](int32_t effect, int32_t border) {
    upgradeGlow->templateId = static_cast<int16_t>(effect);
    borderIconId = border;
  };
  // The first limit that fits wins: level 9 fails 3 and 7 and takes effect 223 with border 3560.
  // Levels 1 to 3 set only the border.
  if (level <= 3) {
    borderIconId = 3375;
  } else if (level <= 7) {
    set(224, 3554);
  } else if (level <= 11) {
    set(223, 3560);
  } else if (level <= 13) {
    set(222, 3566);
  } else if (level <= 15) {
    set(221, 3578);
  } else if (level == 16) {
    set(220, 3572);
  } else if (level == 17) {
    set(252, 7021);
  } else {
    set(249, 6588);
  }
}

}  // namespace Nuvero::Game
