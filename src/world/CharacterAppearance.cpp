/*
 * Turns a character's equipment into drawable layers and paints them. CollectWornLooks picks the
 * looks, LookGroup finds the data for each one, and the layers are appended look by look.
 * BuildPartLayers copies the previous result from lastBuiltLayers when KeepsLastBuild finds
 * nothing changed. PaintEntity decides whether and in which pose, tint and opacity the character
 * appears, then hands partLayers to PaintBody, which sorts them by depth and draws them with the
 * ornaments around them. Painting also changes state: it reorders the list it is given and
 * advances the flinch counter.
 */
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/PartLayer.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "world/AnimEffect.h"
#include "world/Character.h"
#include "world/Effect.h"
#include "world/SkillCastAnimation.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t AnchorCentre = 3;
constexpr int32_t AnchorBottomCentre = 33;
// Goes in the transform argument where an unmirrored draw passes 0.
constexpr int32_t MirrorOnly = -360;
// A charged skill hides the body for its last ticks and shows the charge icon just before.
constexpr int32_t ChargeHiddenTicks = 10;
// The hidden check runs first and this limit is exclusive, so the icon shows while 11 to 15 ticks
// remain.
constexpr int32_t ChargeIconTicks = 16;
constexpr int32_t ChargeIcon = 4336;
// Hand items that the character holds instead of its weapon.
bool IsHeldTanto(const Item& item) {
  return item.id >= 908 && item.id <= 911;
}

// An out-of-range slot, an empty slot and an item with a negative id all give null. The pointer is
// borrowed from the list and must not outlive the item there.
const Item* SlotItem(const std::vector<std::shared_ptr<Item>>& items, int32_t slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= items.size()) return nullptr;
  const auto& item = items[static_cast<size_t>(slot)];
  return item && item->id >= 0 ? item.get() : nullptr;
}

// The template of an item that SlotItem found; none for an unknown id.
const ItemTemplate* TemplateIn(const std::vector<std::shared_ptr<ItemTemplate>>& templates,
                               const Item* item) {
  // The cast relies on SlotItem having already refused negative ids.
  if (!item || static_cast<size_t>(item->id) >= templates.size()) return nullptr;
  return templates[static_cast<size_t>(item->id)].get();
}

// An animated ornament frame: start + (tick / ticks per image) mod count.
int32_t OrnamentImage(int32_t start, int32_t end, int32_t ticksPerImage) {
  const int32_t tick = DataCenter::GetInstance().gameTick;
  // With images 100 to 103, 5 ticks per image and tick 37, 37 / 5 = 7 and 7 % 4 = 3, so image 103
  // is shown. The lower bounds of 1 prevent a division by zero; a range whose end lies before its
  // start keeps showing the start image.
  return start + (tick / std::max(1, ticksPerImage)) % std::max(1, end - start + 1);
}

bool StartsWith(const std::u16string& text, const std::u16string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// Null covers both an empty slot and an id without a template, so callers have to check the
// result.
const ItemTemplate* Character::SlotTemplate(const std::vector<std::shared_ptr<Item>>& items, int32_t slot) {
  return TemplateIn(DataCenter::GetInstance().itemTemplates, SlotItem(items, slot));
}

void Character::AddPartLayers(LayerList& layers, int32_t appearanceId, int32_t upgradeLevel,
                              int32_t lookOverride) const {
  // A levelNeed of -1 marks a look that never gets a hue shift, whatever its upgrade level.
  AddWeaponLayers(layers, appearanceId, upgradeLevel, lookOverride, -1);
}

// One appearance id can lead to different groups for different characters, because gioiTinh,
// idClass and idChar take part in the lookup. A missing id, an id outside the table and an empty
// table entry all end as null.
const PartLayerGroup* Character::LookGroup(int32_t appearanceId, int32_t upgradeLevel,
                                           int32_t lookOverride) const {
  const auto found =
      AppearanceTable::FindGroupId(appearanceId, gioiTinh, idClass, idChar, upgradeLevel, lookOverride);
  if (!found) return nullptr;
  const int32_t groupId = *found;
  const auto& groups = DataCenter::GetInstance().partLayerGroups;
  if (groupId < 0 || static_cast<size_t>(groupId) >= groups.size()) return nullptr;
  return groups[static_cast<size_t>(groupId)].get();
}

void Character::AddWeaponLayers(LayerList& layers, int32_t appearanceId, int32_t upgradeLevel,
                                int32_t lookOverride, int32_t levelNeed, const LayerList* reusable) const {
  try {
    // A look without data adds no layers.
    const PartLayerGroup* group = LookGroup(appearanceId, upgradeLevel, lookOverride);
    if (!group) return;
    // KeepsLastBuild works out the hue by the same rule; if the two differ, unchanged equipment is
    // no longer recognised or a stale hue is kept.
    const int32_t hue = levelNeed < 0 ? 0 : WeaponHueShift(upgradeLevel, levelNeed);
    // With a list of earlier layers the group may take them back instead of making new ones.
    if (reusable)
      group->AddLayers(layers, hue, *reusable);
    else
      group->AddLayers(layers, hue);
  } catch (const std::exception&) {
    // A look that cannot be built adds no layers.
  }
}

// The first matching rule wins, so the order of the tests matters. Upgrade 19 with level 35 gives
// 150, while upgrade 22 with level 55 matches nothing and gives 0. PaintBody uses no hue shader
// for 0.
int32_t Character::WeaponHueShift(int32_t upgradeLevel, int32_t levelNeed) {
  const int32_t u = upgradeLevel;
  const int32_t l = levelNeed;
  // Upgrades 18 and 19 treat levels 20 to 39 and levels from 70 up alike.
  const bool lowOrTop = (l >= 20 && l <= 39) || l >= 70;
  if (u >= 23 && l >= 20) return 1000;
  if (u == 22 && l >= 60) return -900;
  if (u == 21 && l >= 60) return -500;
  if (u == 20 && l >= 50) return -1500;
  // A level below 20 falls out of this block and passes the later tests too, ending at 0.
  if (u == 19) {
    if (l >= 50 && l <= 69) return 10;
    if (l >= 40 && l <= 49) return -1500;
    if (lowOrTop) return 150;
  }
  if (u == 18) {
    if (l >= 40 && l <= 59) return 70;
    if (l >= 60 && l <= 69) return 0;
    if (lowOrTop) return 25;
  }
  if (u == 17 && l >= 20 && l <= 49) return -10;
  if (u >= 13 && u <= 16 && l >= 20) return 25;
  return 0;
}

// This form also replaces lastBuiltLayers, although the method is const and the caller only gets a
// list of its own.
Character::LayerList Character::BuildPartLayers(const std::vector<std::shared_ptr<Item>>& equipment,
                                                bool hideBody) const {
  LayerList layers;
  BuildPartLayers(layers, equipment, hideBody);
  return layers;
}

// The given list must not be lastBuiltLayers itself, since it is cleared before the last build is
// read.
void Character::BuildPartLayers(LayerList& layers, const std::vector<std::shared_ptr<Item>>& equipment,
                                bool hideBody) const {
  layers.clear();
  // Unchanged looks only cost a copy of the layer pointers.
  if (KeepsLastBuild(equipment, hideBody)) {
    layers.assign(lastBuiltLayers.begin(), lastBuiltLayers.end());
    return;
  }
  // The last build is read as the source of reusable layers here, so it may only be overwritten
  // after this call.
  AddWornLayers(layers, equipment, hideBody, lastBuiltLayers);
  // The copy keeps the build order. PaintBody later reorders the list it paints, and
  // KeepsLastBuild could not compare by place against a sorted list.
  lastBuiltLayers.assign(layers.begin(), layers.end());
}

bool Character::KeepsLastBuild(const std::vector<std::shared_ptr<Item>>& equipment, bool hideBody) const {
  // Each look's layers must be the last build's, at their places, as AddLayers would take them back.
  const WornLooks worn = CollectWornLooks(equipment, hideBody);
  // Position in lastBuiltLayers, carried from one look to the next.
  size_t place = 0;
  for (size_t i = 0; i < worn.count; ++i) {
    const WornLook& look = worn.looks[i];
    const PartLayerGroup* group = LookGroup(look.appearanceId, look.upgradeLevel, look.lookOverride);
    // AddWeaponLayers adds nothing for such a look either, so it takes up no place.
    if (!group) continue;
    const int32_t hue = look.levelNeed < 0 ? 0 : WeaponHueShift(look.upgradeLevel, look.levelNeed);
    if (!group->TakesBackAll(lastBuiltLayers, place, hue)) return false;
  }
  // Leftover layers mean that something was taken off: if the last build had six layers and the
  // current looks account for four, a rebuild is needed.
  return place == lastBuiltLayers.size();
}

// Layers are appended in the order in which the looks were collected, the same order that
// KeepsLastBuild walks.
void Character::AddWornLayers(LayerList& layers, const std::vector<std::shared_ptr<Item>>& equipment,
                              bool hideBody, const LayerList& reusable) const {
  const WornLooks worn = CollectWornLooks(equipment, hideBody);
  for (size_t i = 0; i < worn.count; ++i) {
    const WornLook& look = worn.looks[i];
    AddWeaponLayers(layers, look.appearanceId, look.upgradeLevel, look.lookOverride, look.levelNeed,
                    &reusable);
  }
}

// Decides head, body, ornaments, hands and cloak in that order, without touching any layer data.
// Both the build and the check for changes use it, so they see the same looks.
Character::WornLooks Character::CollectWornLooks(const std::vector<std::shared_ptr<Item>>& equipment,
                                                 bool hideBody) const {
  WornLooks worn;
  const auto add = [&](int32_t appearanceId, int32_t upgradeLevel, int32_t lookOverride = 0) {
    worn.Add(appearanceId, upgradeLevel, lookOverride, -1);
  };
  // A curse replaces the whole outfit with a single look; no equipment is read.
  if (curseEffect) {
    add(CursedAppearanceId, 0);
    return worn;
  }
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  const auto templateOf = [&templates](const Item* item) { return TemplateIn(templates, item); };
  const Item* fashionItem = SlotItem(equipment, SlotThoiTrang);
  const ItemTemplate* fashion = templateOf(fashionItem);
  const Item* costumeItem = SlotItem(equipment, SlotCaiTrang);
  const ItemTemplate* costume = templateOf(costumeItem);
  // Used for head, body and weapon below. When true, costumeItem is not null either, because its
  // template was found through it.
  const bool costumeHasLook = !isCostumeHidden && costume && costume->idChar > 0;

  // Head and costume.
  if (!fashion || fashion->idMob < 1 || isFashionHidden) {
    if (costume && costume->idMob > 0) add(costume->idMob, 0);
  } else if (costumeHasLook) {
    // A fashion head worn over a costume look asks for a variant: 10 if the costume item uses the
    // alternative slot, otherwise 9.
    add(fashion->idMob, 0, costumeItem->UsesAltAppearanceSlot() ? 10 : 9);
  } else {
    add(fashion->idMob, 0);
  }

  // Body.
  if (fashion && fashion->idChar >= 1 && !isFashionHidden) {
    // Body looks are ranked: fashion first, then costume, then armour.
    add(fashion->idChar, 0);
  } else if (costumeHasLook) {
    add(costume->idChar, 0);
  } else if (!hideBody) {
    // hideBody suppresses only this last choice. Without armour, appearance 0 is added so that the
    // character still has a body.
    const ItemTemplate* armour = templateOf(SlotItem(equipment, SlotArmour));
    add(armour ? armour->idChar : 0, 0);
  }

  for (const int32_t slot : {SlotPet, SlotCanh, SlotMat}) {
    if (const ItemTemplate* ornament = templateOf(SlotItem(equipment, slot));
        ornament && ornament->idChar > 0)
      add(ornament->idChar, 0);
  }

  // Hands.
  const ItemTemplate* held =
      heldItemTemplateId >= 0 && static_cast<size_t>(heldItemTemplateId) < templates.size()
          ? templates[static_cast<size_t>(heldItemTemplateId)].get()
          : nullptr;
  // A held item takes the place of both the weapon and the tanto.
  if (held && held->idChar >= 1) {
    add(held->idChar, 0);
  } else {
    const Item* weaponItem = SlotItem(equipment, SlotWeapon);
    const ItemTemplate* weapon = templateOf(weaponItem);
    // True when a weapon is worn, the tanto is hidden and the weapon is not. A tanto choice below
    // then shows the weapon instead.
    const bool weaponOnly = weaponItem && HideTanto() && !HideWeapon();
    // Only this path passes on a real levelNeed, so only weapon looks can receive a hue shift. A
    // weapon template implies a weapon item, which makes reading its level valid.
    const auto addWeapon = [&](int32_t lookOverride) {
      if (weapon) worn.Add(weapon->idChar, weaponItem->level, lookOverride, weapon->levelNeed);
    };
    const Item* tantoItem = SlotItem(equipment, SlotTanto);
    const ItemTemplate* tanto = templateOf(tantoItem);
    const Item* backupItem = SlotItem(arrItemBody2, SlotTanto);
    const ItemTemplate* backup = templateOf(backupItem);
    // With both tanto and weapon hidden this adds nothing, and the branch that called it still
    // ends the choice.
    const auto addTanto = [&](const ItemTemplate* templ, int32_t upgradeLevel) {
      if (weaponOnly)
        addWeapon(0);
      else if (!HideTanto() && templ)
        add(templ->idMob, upgradeLevel);
    };
    // The order sets the priority: a held tanto from the equipment, one from arrItemBody2, any
    // other tanto with a look, and last the plain weapon.
    if (tantoItem && IsHeldTanto(*tantoItem)) {
      addTanto(tanto, 0);
    } else if (backupItem && IsHeldTanto(*backupItem)) {
      addTanto(backup, 0);
    } else if (tanto && tanto->idMob > 0) {
      // Other tantos are looked up with a fixed upgrade level of 9, not with the level of the
      // item.
      addTanto(tanto, 9);
    } else if (weaponItem && !HideWeapon()) {
      // The weapon takes variant 9 when a fashion or costume body goes with it, otherwise 0.
      addWeapon((fashion && fashion->idChar > 0) || costumeHasLook ? 9 : 0);
    }
  }

  // Cloak.
  const Item* backupCloak = SlotItem(arrItemBody2, SlotCloak);
  // Item 127 in arrItemBody2 wins over the worn cloak, even if it has no template and so adds
  // nothing.
  if (backupCloak && backupCloak->id == 127) {
    if (const ItemTemplate* templ = templateOf(backupCloak)) add(templ->idChar, 0);
  } else if (const ItemTemplate* cloak = templateOf(SlotItem(equipment, SlotCloak))) {
    // Fashion item 861 suppresses the cloak, but only while fashion is shown.
    if (isFashionHidden || !fashionItem || fashionItem->id != 861) add(cloak->idChar, 0);
  }
  return worn;
}

// Returns -1 when there is no mount look to draw. For effect 100 the chosen icon is tried first,
// then the worn item, then the look in the item's template.
int32_t Character::MountAppearanceId() const {
  if (!mountEffect) return -1;
  const bool twoStacked = mountEffect->stackedEffects.size() == 2;
  if (mountEffect->id == 59) return 46;
  if (mountEffect->id != 100) return -1;
  switch (mountEffect->iconOverride) {
    case 1031:
      return 129;
    case 1056:
      return 132;
    case 1094:
      return 146;
    case 1117:
      return twoStacked ? 156 : 152;
    default:
      break;
  }
  const Item* mount = SlotItem(arrItemBody, SlotThoiTrang);
  if (!mount) return -1;
  // An item counts as a given mount by its own id or by options that begin with "340," and that
  // id. Options starting with "340,855" therefore give look 146 for an item with another id.
  const auto is = [&](int32_t itemId) {
    return mount->id == itemId || StartsWith(mount->strOptions, u"340," + DecimalParser::ToText(itemId));
  };
  if (is(789)) return 129;
  if (is(812)) return 132;
  if (is(855)) return 146;
  if (is(880)) return twoStacked ? 156 : 152;
  const ItemTemplate* templ = SlotTemplate(arrItemBody, SlotThoiTrang);
  // A mount without a special look uses its template's idChar when that is at least 1.
  return templ && templ->idChar >= 1 ? templ->idChar : -1;
}

void Character::AddMountLayers() {
  // A mount effect that has not chosen its icon yet does so from the worn mount.
  if (mountEffect && mountEffect->id == 100 && mountEffect->iconOverride < 1 &&
      SlotItem(arrItemBody, SlotThoiTrang))
    mountEffect->ApplyTo(*this);
  // Has to follow ApplyTo, because the icon chosen there decides the look.
  const int32_t appearance = MountAppearanceId();
  // The mount goes at the end of partLayers; SortLayersByDepth settles its place among the body
  // layers when painting.
  if (appearance >= 0) AddPartLayers(partLayers, appearance, 0);
}

// Exchanges layers in place until zOrder ascends, so higher values are painted later and on top.
// On equal zOrder the larger offsetY comes first, then the larger offsetX: of two layers at depth
// 5 with offsetY -10 and -30, the one at -10 is painted first.
void Character::SortLayersByDepth(LayerList& layers, int32_t poseFrame) {
  // Each layer's frame is looked up once and moves with its layer.
  thread_local std::vector<const PartFrame*> frames;
  // The buffer outlives the call to save allocations, so it still holds the frames of the previous
  // character.
  frames.clear();
  for (const auto& layer : layers) frames.push_back(layer ? layer->FrameAt(poseFrame) : nullptr);
  for (size_t i = 0; i < layers.size(); ++i) {
    for (size_t j = i + 1; j < layers.size(); ++j) {
      const PartFrame* a = frames[i];
      const PartFrame* b = frames[j];
      // A layer without a frame in this pose ends the sorting at once, leaving the order reached
      // so far.
      if (!a || !b) return;
      const bool swap = b->zOrder < a->zOrder || (b->zOrder == a->zOrder && a->offsetY < b->offsetY) ||
                        (b->zOrder == a->zOrder && a->offsetY == b->offsetY && a->offsetX < b->offsetX);
      if (swap) {
        std::swap(layers[i], layers[j]);
        // The frames must move with their layers, or later comparisons would use the wrong depth.
        std::swap(frames[i], frames[j]);
      }
    }
  }
}

// The caller's list stays sorted for this pose afterwards. Wing and PaintHaoQuang images are drawn
// before the layers and so lie behind them; the SlotMat ornament is drawn last, in front.
void Character::PaintBody(Graphics& g, int32_t x, int32_t y, LayerList& layers, int32_t poseFrame,
                          int32_t movePoseFrame, bool mirrored) {
  SortLayersByDepth(layers, poseFrame);
  const bool smallFrame = idClass == 3 && gioiTinh == 1;
  int32_t clipHeight = 0;
  bool clipping = true;
  // All layers are scanned before drawing, because a layer of one type limits another. The last
  // layer of type 3 or 4 sets the height, and layer 787 or 713 turns clipping off.
  for (const auto& layer : layers) {
    if (!layer) continue;
    if (layer->IsLayerType3()) clipHeight = smallFrame ? 34 : 35;
    if (layer->IsLayerType4()) clipHeight = smallFrame ? 34 : 22;
    if (layer->id == 787 || layer->id == 713) clipping = false;
  }
  clipping = clipping && clipHeight > 0;

  if (!HideWing() && SlotItem(arrItemBody, SlotCanh) && frameCanhStart != -1 && frameCanhEnd != -1) {
    IconManager::DrawCharIcon(g, OrnamentImage(frameCanhStart, frameCanhEnd, tickCanh), 0, x + dxCanh + 22,
                              y + dyCanh + 10, AnchorCentre);
  }
  PaintHaoQuang(g, x, y);
  if (paintHopTheFx) paintHopTheFx(g, *this, x, y, mirrored);

  for (const auto& layer : layers) {
    if (!layer) continue;
    // Type 1 layers follow the movement frame, while the depth sort used the pose frame for every
    // layer.
    const PartFrame* frame = layer->FrameAt(layer->IsLayerType1() ? movePoseFrame : poseFrame);
    if (!frame || frame->imageId <= 0) continue;
    const bool clipped = clipping && layer->IsLayerType2();
    // With x 200, y 300, offsetY -20 and height 35, the visible area starts at 150, 245, so
    // anything of this layer above 245 is cut off.
    if (clipped) g.SetClip(x - 50, y + frame->offsetY - clipHeight, 100, 200);
    if (layer->hueShift != 0) g.BeginHueShift(static_cast<float>(layer->hueShift));
    if (mirrored) {
      // The offset is reflected around x: at x 200 an offsetX of 12 is drawn at 188 instead of
      // 212.
      IconManager::DrawCharIcon(g, frame->imageId, Utils::GetMirroredTransformAngle(frame->transform),
                                x - frame->offsetX, y + frame->offsetY, AnchorBottomCentre);
    } else {
      IconManager::DrawCharIcon(g, frame->imageId, Utils::GetTransformAngle(frame->transform),
                                x + frame->offsetX, y + frame->offsetY, AnchorBottomCentre);
    }
    // Shader and clip are undone for each layer, or they would carry over to the next one.
    if (layer->hueShift != 0) g.ResetShader();
    if (clipped) g.ResetClip();
  }

  if (!HideMat() && SlotItem(arrItemBody, SlotMat) && frameMatStart != -1 && frameMatEnd != -1) {
    const int32_t image = OrnamentImage(frameMatStart, frameMatEnd, tickMat);
    // The reflected position negates the whole distance: with dxMat 5 the image is centred at x -
    // 27 instead of x + 27.
    if (mirrored)
      IconManager::DrawCharIcon(g, image, MirrorOnly, x - dxMat - 22, y + dyMat + 10, AnchorCentre);
    else
      IconManager::DrawCharIcon(g, image, 0, x + dxMat + 22, y + dyMat + 10, AnchorCentre);
  }
}

void Character::PaintHaoQuang(Graphics& g, int32_t x, int32_t y) {
  // Hide bit for each slot: slot 0 uses bit 6, slot 1 bit 9 and slot 2 bit 7.
  static constexpr int32_t HideBits[HaoQuangSlotCount] = {6, 9, 7};
  for (int32_t i = 0; i < HaoQuangSlotCount; ++i) {
    // Inside the loop, so that a failing slot does not keep the others from being painted.
    try {
      if (HideBit(HideBits[i])) continue;
      const ItemTemplate* templ = SlotTemplate(arrItemHoaQuang, i);
      if (!templ) continue;
      int32_t start = frameHaoQuangStart[static_cast<size_t>(i)];
      int32_t end = frameHaoQuangEnd[static_cast<size_t>(i)];
      // Without a usable frame range of its own the slot falls back to its template, whose idMob
      // and idChar serve as first and last image. Values 40 and 45 there give six images; a
      // reversed or negative range skips the slot.
      if (start < 0 || end < start) {
        if (templ->idMob < 0 || templ->idChar < templ->idMob) continue;
        start = templ->idMob;
        end = templ->idChar;
      }
      // The sign of the stored value is ignored and 0 counts as 1, so the division below is always
      // possible.
      const int32_t ticks = std::max(1, std::abs(tickHaoQuang[static_cast<size_t>(i)]));
      const int32_t image = start + (DataCenter::GetInstance().gameTick / ticks) % (end - start + 1);
      IconManager::DrawCharIcon(g, image, 0, x + dxHaoQuang[static_cast<size_t>(i)] + 22,
                                y + dyHaoQuang[static_cast<size_t>(i)] + 10, AnchorCentre);
    } catch (const std::exception&) {
      // The slot is painted again on the next frame.
    }
  }
}

void Character::PaintEntity(Graphics& g) {
  try {
    // Stands before any change of opacity or tint, so nothing needs restoring.
    if (chargedSkillCast && chargedSkillCast->remainingTicks <= ChargeHiddenTicks) return;
    if (Utils::IsStoryDialogShowing()) return;
    WorldState& world = WorldState::Current();
    // With the setting on, other players are skipped unless they are the selected target or have a
    // typePK other than 0 on a map of type 10.
    if (!IsMe() && GameSettings::GetInstance().ReadBoolean(HideOtherPlayersSetting) &&
        world.SelectedTarget() != this && !(world.MapTemplateType() == 10 && typePK != 0))
      return;
    int32_t shownPose = pose;
    // A frozen pose beats the flinch, and the flinch counter then stands still. Otherwise it drops
    // by one with each paint that gets here.
    if (isFrozen && frozenPose >= 0) {
      shownPose = frozenPose;
    } else if (hurtFlinchTicks >= 1) {
      --hurtFlinchTicks;
      shownPose = 15;
    }
    const bool mirrored = IsFacingRight();
    bool paintedAfterimage = false;
    if (hasAfterimageBuff) {
      for (const auto& snapshot : afterimageSnapshots) {
        // A snapshot at the current position would be covered by the body itself.
        if (!snapshot || (snapshot->cx == cx && snapshot->cy == cy)) continue;
        g.SetAlpha(80);
        PaintBody(g, snapshot->cx, snapshot->cy, partLayers, pose, snapshot->movePose, mirrored);
        paintedAfterimage = true;
      }
      g.SetAlpha(100);
      // Painted afterimages end the clone images, so the two effects never show together.
      if (paintedAfterimage) cloneImageTicks = 0;
    }
    // Set after the afterimages, which therefore stay untinted. Only the first matching state
    // gives its colour.
    if (isWeakened)
      g.SetTint(WeakenedTint);
    else if (isPoisoned)
      g.SetTint(PoisonedTint);
    else if (isSlowed || isFrozen)
      g.SetTint(SlowedTint);
    const AnimEffect* chargeEffect = chargedSkillCast ? chargedSkillCast->chargeEffect.get() : nullptr;
    if (chargedSkillCast && !chargeEffect) {
      if (chargedSkillCast->remainingTicks < ChargeIconTicks) {
        IconManager::DrawCharIcon(g, ChargeIcon, mirrored ? MirrorOnly : 0, cx, cy, AnchorBottomCentre);
        g.SetAlpha(100);
        g.ClearTint();
        return;
      }
      // Before the icon phase a charging character without an effect object stands in pose 2,
      // whatever was chosen above.
      shownPose = 2;
    } else if (chargeEffect && chargeEffect->IsFinished()) {
      g.SetAlpha(100);
      g.ClearTint();
      return;
    }
    // Other players' invisible characters are not drawn at all; the player's own stays visible at
    // reduced opacity.
    if (isInvisible) {
      if (!IsMe()) {
        g.ClearTint();
        return;
      }
      g.SetAlpha(40);
    }
    PaintBody(g, cx, cy, partLayers, shownPose, movePose, mirrored);
    // From 94 down to 90 only the copy ahead is drawn, from 89 on also the one behind. Facing
    // right at cx 300, they stand at 340 and 260.
    if (!paintedAfterimage && cloneImageTicks >= 1 && cloneImageTicks <= 94) {
      const int32_t ahead = facing == FacingRight ? 40 : -40;
      PaintBody(g, cx + ahead, cy, partLayers, shownPose, movePose, mirrored);
      if (cloneImageTicks <= 89) PaintBody(g, cx - ahead, cy, partLayers, shownPose, movePose, mirrored);
    }
    g.SetAlpha(100);
    g.ClearTint();
    // Painted after the reset, so the effect has full opacity and no tint. Update runs here, once
    // per painted body, and not on the paths that returned earlier.
    if (chargedSkillCast && chargedSkillCast->chargeEffect) {
      chargedSkillCast->chargeEffect->PaintAt(g, cx, cy);
      chargedSkillCast->chargeEffect->Update();
    }
  } catch (const std::exception& error) {
    // An exception may arrive with opacity or tint still set, which would affect whatever is drawn
    // next.
    g.SetAlpha(100);
    g.ClearTint();
    Utils::Println(error, "[Nuvero-World] character paint");
  }
}

}  // namespace Nuvero::Game
