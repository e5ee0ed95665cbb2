// GameScreen: picking up ground items by the pick-up filters, HP and MP potions, food and wine,
// the potions of the HUD buttons, and combining stones while locked silver lasts.
#include <algorithm>
#include <exception>
#include <limits>

#include "audio/SoundManager.h"
#include "core/Errors.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "game/DeathWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "platform/TcpSocket.h"
#include "render/GameFont.h"
#include "screens/SettingsTab.h"
#include "ui/ScreenNotices.h"
#include "world/Character.h"
#include "world/Effect.h"
#include "world/ItemMap.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Automatic pick-ups only at this cooldown.
constexpr int32_t PickupReady = 1000;
// PickUpItemMap remembers this item as handled but sends no request for it.
constexpr int32_t NeverPickedItem = 244;
// PickUpNearbyItems passes over this item, so it is requested through other callers of
// PickUpItemMap.
constexpr int32_t CooldownPickItem = 223;
// Wine lying on the map: its owner's side drinks wine from the bag.
constexpr int32_t WineOnGroundItem = 224;
constexpr int32_t HpPotionType = 22;
constexpr int32_t MpPotionType = 23;
constexpr int32_t FoodType = 24;
// On this map the HP potion is one item of its own.
constexpr int16_t OwnHpPotionMap = 45;
constexpr int32_t OwnHpPotionItem = 659;
constexpr int32_t WineItems[] = {285, 265};
constexpr int32_t HpRegenEffectType = 6;
constexpr int32_t MpRegenEffectType = 7;
constexpr int32_t FoodEffectType = 0;
constexpr int32_t DrunkEffectId = 47;
constexpr int32_t HpPotionFreeSwitch = 10;
// This and the next constant are positions in the autoSettings block of SettingsTab.
constexpr size_t WineSettingByte = 6;
constexpr size_t CombineSettingByte = 7;
constexpr size_t MaxCombineStones = 16;
constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
// Point sums stop growing here; their percentage of any need is far past every rate by then.
constexpr int64_t PointCeiling = std::numeric_limits<int64_t>::max() / 100;

int32_t TemplateType(const Item& item) {
  const auto templ = item.GetItemTemplate();
  // Without a template the type is -1, which matches none of the potion or food types.
  return templ ? templ->type : -1;
}

int32_t LevelNeed(const Item& item) {
  const auto templ = item.GetItemTemplate();
  // Without a template the need is 0, so the level does not hold the item back.
  return templ ? templ->levelNeed : 0;
}

// The bag's items that pass the test, in the item level order.
template <typename Test>
std::vector<std::shared_ptr<Item>> BagItems(const Character& player, Test test) {
  // The result shares ownership of the items, so they stay alive even if the bag drops them while
  // the list is in use. Empty cells and negative ids are left out, which lets later code use an id
  // as a table index.
  std::vector<std::shared_ptr<Item>> found;
  for (const auto& item : player.arrItemBag) {
    if (item && item->id >= 0 && test(*item)) found.push_back(item);
  }
  // The stable sort keeps bag order between items that compare equal, so the same bag gives the
  // same choice.
  std::stable_sort(found.begin(), found.end(), Item::levelComparator);
  return found;
}

// Takes the first match in list order, so the result depends on the sorting done by BagItems. With
// level 60 and cap 40, an item that needs 50 is passed over and one that needs 30 is taken.
std::shared_ptr<Item> FirstUsable(const std::vector<std::shared_ptr<Item>>& items, int32_t level,
                                  int32_t cap = std::numeric_limits<int32_t>::max()) {
  for (const auto& item : items) {
    const int32_t need = LevelNeed(*item);
    if (need <= level && need <= cap) return item;
  }
  return nullptr;
}

bool HasEffectId(const Character& player, int32_t effectId) {
  return std::any_of(player.vEffect.begin(), player.vEffect.end(),
                     [effectId](const auto& effect) { return effect && effect->id == effectId; });
}

// An automatic use obeys the level cap from the settings and fails silently. A manual use ignores
// the cap and shows a message if potions are there but the level is too low for them. An exception
// counts as no potion.
std::shared_ptr<Item> FindBestPotion(bool isManual, bool hp, int32_t levelIndex) {
  try {
    const auto player = Character::GetInstance();
    const bool ownPotionMap = hp && GameScreen::GetInstance()->mapID == OwnHpPotionMap;
    const auto candidates = BagItems(*player, [&](const Item& item) {
      if (ownPotionMap) return item.id == OwnHpPotionItem;
      return TemplateType(item) == (hp ? HpPotionType : MpPotionType);
    });
    const int32_t level = player->Level();
    if (!isManual) return FirstUsable(candidates, level, GameScreen::PotionLevelCap(levelIndex));
    auto potion = FirstUsable(candidates, level);
    if (!potion && !candidates.empty()) {
      ToastMessage::GetInstance().AddMessage(Caption::levelTooLowToUse, GameFont::regular, WhiteColor);
    }
    return potion;
  } catch (const std::exception&) {
    return nullptr;
  }
}

int16_t PotionIconId(int32_t type) {
  try {
    const auto player = Character::GetInstance();
    const auto items = BagItems(*player, [type](const Item& item) { return TemplateType(item) == type; });
    if (items.empty()) return -1;
    auto shown = FirstUsable(items, player->Level());
    // With nothing usable yet, the first item still lends its icon; -1 stands for no item or no
    // template.
    if (!shown) shown = items.front();
    const auto templ = shown->GetItemTemplate();
    return templ ? templ->idIcon : int16_t{-1};
  } catch (const std::exception&) {
    return -1;
  }
}

// Sends the use of the first item the player's level allows; false when there is none.
bool UseFirstUsable(const std::vector<std::shared_ptr<Item>>& items) {
  // The caller starts its cooldown on true, so an empty bag costs no waiting time.
  const auto item = FirstUsable(items, Character::GetInstance()->Level());
  if (!item) return false;
  GameScreen::SendUseItem(*item);
  return true;
}

int64_t SaturatedPoints(int64_t sum, int64_t perStone, int64_t amount) {
  int64_t add = 0;
  if (perStone <= 0) return sum;
  // The subtraction tests the limit without overflowing the sum. Holding the total at PointCeiling
  // also keeps the later multiplication by 100 within 64 bits.
  if (__builtin_mul_overflow(perStone, amount, &add) || add > PointCeiling - sum) return PointCeiling;
  return sum + add;
}

}  // namespace

// Index 1 gives 55 and index 6 gives 10; anything outside 1 to 6 gives 60.
int32_t GameScreen::PotionLevelCap(int32_t levelIndex) {
  static constexpr int32_t Caps[] = {55, 50, 40, 30, 20, 10};
  return levelIndex >= 1 && levelIndex <= 6 ? Caps[levelIndex - 1] : 60;
}

// One matching rule is enough. Listed ids pass whatever the switches say, and so do stackable
// items with an expiry of -1 that are neither stones nor event items. A stone level of 0 takes all
// stones once stones are enabled; level 3 takes stones with id 3 and up. The caller decides
// through takesValuables whether value counts.
bool GameScreen::IsWantedGroundItem(const Item& item, bool takesValuables) const {
  const auto settings = SettingsTab::GetInstance();
  const auto templ = item.GetItemTemplate();
  const bool stone = item.IsStone();
  const bool equipment = item.IsTypeTrangBi();
  const bool eventItem = item.IsEventItem();
  const int32_t stoneLevel = settings->GetStonePickupLevel();
  return IsAlwaysPickupItem(item.id) ||
         (templ && templ->isXepChong && item.expiry == -1 && !eventItem && !stone) ||
         (takesValuables && item.GetTinhThachValue() > 0) ||
         (settings->IsPickStonesEnabled() && stone && (stoneLevel == 0 || stoneLevel <= item.id)) ||
         (settings->IsPickAllEquipmentEnabled() && equipment) ||
         (settings->IsPickEventItemsEnabled() && eventItem) ||
         (settings->IsPickOtherItemsEnabled() && !stone && !equipment && !eventItem);
}

void GameScreen::PickUpNearbyItems() {
  try {
    const auto player = Character::GetInstance();
    if (!SettingsTab::GetInstance()->IsAutoPickupEnabled() || player->IsDead()) return;
    if (dynamic_cast<const DeathWindow*>(GetTopWindow()) != nullptr) return;
    // A pick-up only sends a request: the map's list stays as it is while it is walked.
    for (size_t i = 0; i < vItemMap.size(); ++i) {
      // The copied pointer keeps the ground item alive through the call.
      const auto itemMap = vItemMap[i];
      if (!itemMap || !itemMap->item || itemMap->item->id == CooldownPickItem) continue;
      if (Utils::GetRange(*itemMap, *player) <= NearbyPickupRange) PickUpItemMap(itemMap);
    }
  } catch (const std::exception&) {
    // The rest of the turn goes on.
  }
}

// Refills one member list and returns a reference to it, so the next call overwrites what an
// earlier caller still holds. Valuables count here whatever their setting; PickUpItemMap applies
// the setting when the item is actually tried. Walking the list can also drink wine from the bag.
const GameScreen::List<ItemMap>& GameScreen::GroundItemTargets() {
  auto& targets = groundItemTargets;
  targets.clear();
  const auto player = Character::GetInstance();
  if (!SettingsTab::GetInstance()->IsAutoPickupEnabled() || player->IsDead()) return targets;
  for (size_t i = 0; i < vItemMap.size(); ++i) {
    const auto itemMap = vItemMap[i];
    if (!itemMap || !itemMap->item) continue;
    const int32_t owner = itemMap->idChar;
    const bool mineOrNobodys = owner == player->idEntity || owner == -1;
    // Handled before the ownership and bag tests, because the item is a signal to drink and not a
    // target: it also counts when a party member owns it. UseWine checks its own cooldown and
    // setting, so repeated calls here do no harm.
    if (itemMap->item->id == WineOnGroundItem) {
      if (mineOrNobodys || IsPartyMember(owner)) UseWine(false);
      continue;
    }
    if (!mineOrNobodys || player->IsBagFullFor(itemMap.get())) continue;
    // Items already tried are left out, otherwise they would stay targets although PickUpItemMap
    // ignores them.
    if (std::find(vItemMapPickUp.begin(), vItemMapPickUp.end(), itemMap) != vItemMapPickUp.end()) continue;
    if (IsWantedGroundItem(*itemMap->item, true)) targets.push_back(itemMap);
  }
  return targets;
}

bool GameScreen::IsAlwaysPickupItem(int32_t itemId) const {
  return std::find(alwaysPickupItemIds.begin(), alwaysPickupItemIds.end(), itemId) !=
         alwaysPickupItemIds.end();
}

void GameScreen::PickUpItemMap(const std::shared_ptr<ItemMap>& itemMap) {
  // The cooldown is tested before the item is remembered, so an item met too early can be tried
  // again later.
  if (!itemMap || pickupCooldown < PickupReady) return;
  if (std::find(vItemMapPickUp.begin(), vItemMapPickUp.end(), itemMap) != vItemMapPickUp.end()) return;
  // Remembered before the filters run: an item refused below for a full bag, a foreign owner or
  // the settings is not tried again while it stays in this list.
  vItemMapPickUp.push_back(itemMap);
  const auto& item = itemMap->item;
  const auto player = Character::GetInstance();
  if (!item || item->id == NeverPickedItem || player->IsBagFullFor(itemMap.get())) return;
  // An owner of -1 means the item belongs to nobody.
  if (itemMap->idChar != player->idEntity && itemMap->idChar != -1) return;
  const auto settings = SettingsTab::GetInstance();
  if (!IsWantedGroundItem(*item, settings->IsPickValuableItemsEnabled())) return;
  if (item->id == CooldownPickItem) {
    // Only with the valuable-items filter; it holds further pick-ups back for a while.
    if (!settings->IsPickValuableItemsEnabled()) return;
    // One below the mark makes later calls return at the first check until the counter is back at
    // 1000. The current item has passed that check and is still requested.
    pickupCooldown = PickupReady - 1;
  }
  SendPickUpItemMap(*itemMap);
}

std::shared_ptr<Item> GameScreen::FindBestHpPotion(bool isManual) {
  return FindBestPotion(isManual, true, SettingsTab::GetInstance()->GetHpPotionLevelIndex());
}

std::shared_ptr<Item> GameScreen::FindBestMpPotion(bool isManual) {
  return FindBestPotion(isManual, false, SettingsTab::GetInstance()->GetMpPotionLevelIndex());
}

int16_t GameScreen::GetHpPotionIconId() {
  return PotionIconId(HpPotionType);
}

int16_t GameScreen::GetMpPotionIconId() {
  return PotionIconId(MpPotionType);
}

// The cooldown starts once a potion is found, so a search without result can be repeated at once.
// The free switch lets the player drink during a running regeneration and sets the cooldown to 0,
// but a cooldown that is still positive blocks the use either way.
void GameScreen::UseHpPotion(bool isManual) {
  const auto player = Character::GetInstance();
  if (player->IsDead()) {
    if (isManual) Character::ShowDeathDialog();
    return;
  }
  const bool free = SettingsTab::GetInstance()->IsAuto(HpPotionFreeSwitch);
  if (hpPotionCooldown > 0 || (player->HasEffectType(HpRegenEffectType) && !free)) return;
  const auto potion = FindBestHpPotion(isManual);
  if (!potion) return;
  hpPotionCooldown = free ? 0 : PotionCooldownTicks;
  SendUseItem(*potion);
  // The use is sent even at full HP; just the sound is left out.
  if (player->hp < player->hpFull) SoundManager::GetInstance().PlayPotionSound();
}

// Works like UseHpPotion but has no free switch, so a running regeneration effect always blocks
// it.
void GameScreen::UseMpPotion(bool isManual) {
  const auto player = Character::GetInstance();
  if (player->IsDead()) {
    if (isManual) Character::ShowDeathDialog();
    return;
  }
  if (mpPotionCooldown > 0 || player->HasEffectType(MpRegenEffectType)) return;
  const auto potion = FindBestMpPotion(isManual);
  if (!potion) return;
  mpPotionCooldown = PotionCooldownTicks;
  SendUseItem(*potion);
  if (player->mp < player->mpFull) SoundManager::GetInstance().PlayPotionSound();
}

void GameScreen::UseFood(bool /*isManual*/) {
  const auto player = Character::GetInstance();
  if (foodCooldown > 0 || player->IsDead() || player->HasEffectType(FoodEffectType)) return;
  // The cooldown starts only when something was sent.
  if (UseFirstUsable(BagItems(*player, [](const Item& item) { return TemplateType(item) == FoodType; })))
    foodCooldown = PotionCooldownTicks;
}

void GameScreen::UseWine(bool /*isManual*/) {
  const auto player = Character::GetInstance();
  if (wineCooldown > 0 || player->IsDead() || HasEffectId(*player, DrunkEffectId)) return;
  const auto& block = SettingsTab::GetInstance()->autoSettings;
  // A settings block too short to hold the byte counts as switched off, which also keeps the index
  // in range.
  if (block.size() <= WineSettingByte || block[WineSettingByte] == SettingsTab::Off) return;
  const auto isWine = [](const Item& item) {
    return std::ranges::find(WineItems, item.id) != std::end(WineItems);
  };
  if (UseFirstUsable(BagItems(*player, isWine))) wineCooldown = PotionCooldownTicks;
}

void GameScreen::AutoCombineStones() {
  try {
    // The cheap time test comes first, so most of the work is skipped between intervals.
    if (Utils::Time() - lastAutoItemActionTime < AutoCombineIntervalMillis) return;
    if (holdsAutoCombineBack && holdsAutoCombineBack(GetTopWindow())) return;
    // Goes from the chosen level down to 0 and stops at the first level that leads to an attempt,
    // so one call makes at most one request. With level 0 the loop runs once and the callee
    // returns false.
    for (int32_t level = SettingsTab::GetInstance()->GetAutoCombineStoneLevel(); level >= 0; --level) {
      if (TryAutoCombineStonesUpTo(level)) return;
    }
  } catch (const std::exception&) {
    // The next tick tries again.
  }
}

// Collects stones until their points reach the wanted percentage of what the next stone needs,
// then pays with locked silver. True means an attempt was made, not that it succeeded; false lets
// the caller go on to the next lower level.
bool GameScreen::TryAutoCombineStonesUpTo(int32_t maxStoneId) {
  const auto settings = SettingsTab::GetInstance();
  if (settings->GetAutoCombineStoneLevel() == 0) return false;
  const auto& data = DataCenter::GetInstance();
  // The stone after the highest one combines into nothing.
  const auto next = static_cast<size_t>(int64_t{maxStoneId} + 1);
  // Both tables are read at maxStoneId + 1, so stone 3 needs an entry 4. The sum is made in 64
  // bits so that it cannot overflow.
  if (maxStoneId < -1 || next >= data.pointGhepDa.size() || next >= data.bacKhoaGhepDa.size()) return false;
  const auto player = Character::GetInstance();
  auto candidates =
      BagItems(*player, [maxStoneId](const Item& item) { return item.IsStone() && item.id == maxStoneId; });
  // Stones of exactly this level come first; lower ones are considered when the bag has none of
  // it.
  if (candidates.empty()) {
    candidates =
        BagItems(*player, [maxStoneId](const Item& item) { return item.IsStone() && item.id <= maxStoneId; });
  }
  if (candidates.size() > MaxCombineStones) candidates.resize(MaxCombineStones);
  // At least 1, because the percentage below divides by it.
  const int64_t need = std::max<int64_t>(1, data.pointGhepDa[next]);
  std::vector<std::shared_ptr<Item>> selection;
  int64_t count = 0;
  int64_t points = 0;
  for (const auto& stone : candidates) {
    selection.push_back(stone);
    // A stack without a positive amount counts as one stone.
    const int64_t amount = std::max(1, stone->GetAmount());
    count += amount;
    const auto id = static_cast<size_t>(stone->id);
    // An id past the end of the table adds no points.
    points = SaturatedPoints(points, id < data.pointGhepDa.size() ? data.pointGhepDa[id] : 0, amount);
    // One stone alone never combines. With a need of 400 and two stones of 100 points, 200 * 100 /
    // 400 gives 50 percent; if that is under the minimum, the next stack is added.
    if (count < 2 || points * 100 / need < autoCombineMinPercent) continue;
    // Nine stones of the top level make 9 / 4 = 2 combinations and cost twice the silver; up to
    // three count as one, and so does a selection of lower stones.
    const int64_t combinations = stone->id == maxStoneId && count > 3 ? count / 4 : 1;
    const int64_t cost = int64_t{data.bacKhoaGhepDa[next]} * combinations;
    if (player->bacKhoa < cost) {
      // Too little silver switches automatic combining off and saves that, so it stays off until
      // the setting is changed again.
      settings->autoSettings[CombineSettingByte] = SettingsTab::Off;
      settings->SaveAutoSettings();
      ToastMessage::GetInstance().AddMessage(Caption::notEnoughLockedSilverToAutoCombine, GameFont::regular,
                                             LockedSilverToastColor);
      return false;
    }
    lastAutoItemActionTime = Utils::Time();
    try {
      GameService::CombineStones(true, selection);
    } catch (const IOException&) {
      // Not sent; the next combination is tried after the interval all the same.
    } catch (const Engine::Platform::SocketException&) {
    }
    // Also reached after a failed send, so the caller does not try a lower level in the same call.
    return true;
  }
  // Even all the candidates together did not reach the minimum.
  return false;
}

}  // namespace Nuvero::Game
