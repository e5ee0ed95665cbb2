// GameScreen: the screen's own touch regions over the bare HUD and the world.
#include <exception>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/MobTemplate.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "ui/Button.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"
#include "world/Effect.h"
#include "world/ItemMap.h"
#include "world/Mob.h"

namespace Nuvero::Game {

namespace {

// Monsters of this template type are harvested, not fought: the target frame does not answer.
constexpr int8_t HarvestMobType = 10;

}  // namespace

bool GameScreen::HasTargetFrameRegion() const {
  if (!selectedTarget) return false;
  if (EntityCast<const ItemMap>(selectedTarget.get())) return false;
  if (const auto* mob = EntityCast<const Mob>(selectedTarget.get())) {
    const auto templ = mob->GetMobTemplate();
    if (templ && templ->type == HarvestMobType) return false;
  }
  return true;
}

void GameScreen::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  try {
    const auto add = [&](int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom) {
      regions.emplace_back(id, left, top, right, bottom, nullptr, this);
    };
    const auto& data = DataCenter::GetInstance();
    // The avatar and the status block beside it.
    add(RegionAvatar, 0, 0, 40, 40);
    add(RegionAvatar, 40, 0, 110, 34);
    if (miniMapPanel) {
      add(RegionMiniMap, data.widthScreen - miniMapPanel->width, 0, data.widthScreen, miniMapPanel->height);
    }
    if (HasTargetFrameRegion()) {
      add(RegionTargetFrame, 130, 10, 159, 37);
      add(RegionTargetFrame, 159, 11, 218, 35);
    }
    // Each effect icon where the effect panel last painted it.
    if (const auto player = Character::GetInstance()) {
      for (size_t i = 0; i < player->vEffect.size(); ++i) {
        const auto& effect = player->vEffect[i];
        if (!effect) continue;
        add(RegionFirstEffect + static_cast<int32_t>(i), effect->cx - 2, effect->cy - 2, effect->cx + 15,
            effect->cy + 15);
      }
    }
    if (firstRechargeButton && !firstRechargeButton->isHidden) {
      const auto& b = *firstRechargeButton;
      add(RegionFirstRecharge, b.cx, b.cy, b.cx + b.width, b.cy + b.height);
    }
    // Last: a tap on nothing else reaches the world.
    add(RegionWorld, 0, 0, data.widthScreen, data.heightScreen);
  } catch (const std::exception& error) {
    // The regions built so far stay.
    Utils::Println(error, "GameScreen.CreateTouchRegions");
  }
}

}  // namespace Nuvero::Game
