/*
 * Fills the callback slots of Button and MenuBadges, so that UI code can ask about the game screen
 * and the auto-train switch through them.
 */
#include "game/GameButtonHooks.h"

#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/MenuBadges.h"

namespace Nuvero::Game {

void GameButtonHooks::Install() {
  // Taken by reference, as the assignments below must reach the shared hooks and not a copy.
  auto& hooks = Button::gameHooks;
  hooks.mayStartAutoTrain = [](const UiContainer* parent) {
    // The cast fails for a button on another kind of screen, or with no parent, so a hold there
    // starts nothing.
    return dynamic_cast<const GameScreen*>(parent) != nullptr && !SettingsTab::GetInstance()->autoTrain;
  };
  hooks.startAutoTrain = [](UiContainer* parent) {
    // The click that ends this hold must not switch auto-train off again.
    SettingsTab::autoStartedByHold = true;
    SettingsTab::GetInstance()->SetAutoTrain(true);
    // Auto-train begins without the target selected before it.
    if (auto* game = dynamic_cast<GameScreen*>(parent)) game->selectedTarget.reset();
  };
  hooks.currentHud = []() -> std::optional<Button::HudFaces> {
    const auto* game = dynamic_cast<const GameScreen*>(DataCenter::GetInstance().currentScreen.get());
    // Without a game screen in front there are no HUD values to give.
    if (game == nullptr) return std::nullopt;
    // Filled by position: the order here must match the fields of HudFaces.
    return Button::HudFaces{game->isHudHidden,
                            game->hasUnreadMail,
                            game->hasWelfareReward,
                            game->hasFriendRequest,
                            game->shortcutItemId,
                            game->shortcutItemCount,
                            game->hpPotionCount,
                            game->mpPotionCount,
                            game->chatTextColor,
                            game->ShortcutOffersTeleport(),
                            GameScreen::GetHpPotionIconId(),
                            GameScreen::GetMpPotionIconId()};
  };
  hooks.isAutoTraining = [] { return SettingsTab::GetInstance()->autoTrain; };
  MenuBadges::chestHasNews = [] { return GameScreen::GetBachBaoRuongBadgeMask() != 0; };
}

}  // namespace Nuvero::Game
