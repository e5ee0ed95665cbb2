/*
 * Works out a two-bit badge mask from the player's bag and stamina, adding up amounts over all
 * stacks; locked crystals do not count.
 */
#include "data/Item.h"
#include "game/GameScreen.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t ShellItemId = 176;
constexpr int32_t CrystalItemId = 160;
constexpr int32_t CraftStaminaNeeded = 5;
}  // namespace

int32_t GameScreen::GetBachBaoRuongBadgeMask() {
  const auto player = Character::GetInstance();
  if (!player) return 0;
  int32_t shells = 0;
  int32_t crystals = 0;
  for (const auto& item : player->arrItemBag) {
    if (!item) continue;
    if (item->id == ShellItemId) shells += item->GetAmount();
    if (item->id == CrystalItemId && !item->isLock) crystals += item->GetAmount();
  }
  // Two shells, one unlocked crystal and 5 hoatLuc give 3; a single shell adds nothing.
  int32_t mask = shells > 1 ? 1 : 0;
  if (player->hoatLuc >= CraftStaminaNeeded && crystals > 0) mask += 2;
  return mask;
}

}  // namespace Nuvero::Game
