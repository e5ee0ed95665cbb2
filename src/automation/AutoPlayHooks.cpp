// The automation's side of the game screen: its tick, HUD and paint hooks, and the end of the
// auto-play turn.
#include "automation/AutoPlay.h"
#include "features/crafting/CraftingWindows.h"
#include "game/GameScreen.h"
#include "screens/SettingsTab.h"

namespace Nuvero::Game {

// The hooks are static members of GameScreen, so they can be set before a screen exists. Those
// that need a screen look it up when they run and do nothing if there is none.
void AutoPlay::Install() {
  auto& tick = GameScreen::tickHooks;
  tick.autoPlayUpdate = [] { Update(); };
  // Both flags are overwritten together, and the cycle requires them in addition to the matching
  // purchase switch.
  tick.setMissingConsumables = [](bool buyHpMp, bool buyFood) {
    isBuyHPMP = buyHpMp;
    isBuyTA = buyFood;
  };
  tick.autoPlayTurn = [] {
    if (const auto screen = GameScreen::GetInstanceOrNull()) RunItemSteps(*screen);
  };
  GameScreen::inputHooks.usePotion = [](bool hp) {
    const auto screen = GameScreen::GetInstanceOrNull();
    if (!screen) return;
    if (hp) {
      screen->UseHpPotion(true);
    } else {
      screen->UseMpPotion(true);
    }
  };
  GameScreen::paintHooks.paintAutoPlayLines = [](Graphics& g) {
    if (const auto screen = GameScreen::GetInstanceOrNull()) screen->PaintAutoPlayLines(g);
  };
  // Combining is held back while a GhepDaWindow is on top, or a CuongHoaWindow whose
  // isAutoCuongHoa is off. A null top fails both casts and holds nothing back.
  GameScreen::holdsAutoCombineBack = [](const UiContainer* top) {
    if (dynamic_cast<const GhepDaWindow*>(top) != nullptr) return true;
    const auto* enhance = dynamic_cast<const CuongHoaWindow*>(top);
    return enhance != nullptr && !enhance->isAutoCuongHoa;
  };
}

void AutoPlay::RunItemSteps(GameScreen& screen) {
  screen.UpdateAutoPlay();
}

}  // namespace Nuvero::Game
