#include "mods/TabTroThu.h"

#include "features/items/CharacterWindow.h"
#include "game/GameScreen.h"
#include "mods/HopTheInfo.h"
#include "mods/ModTexts.h"
#include "world/Character.h"

namespace Nuvero::Game {

std::vector<std::u16string> TabTroThu::TenTab(const std::u16string& tenChu, const std::u16string& tenDe) {
  return {tenChu, ModTexts::discipleTabPrefix + tenDe};
}

void TabTroThu::HienTu(const std::shared_ptr<TabTroThu>& tab, const CharacterWindow& window) {
  const auto game = GameScreen::GetInstance();
  if (!tab || !game) return;
  tab->SetXY(window.cx, window.cy);
  game->OpenWindow(tab);
}

namespace {

// The own disciple window on its sub tab, placed by `place` before it opens.
template <typename Place>
void OpenOwnDisciple(int32_t tabConNhanVat, int32_t tabConDeTu, Place place) {
  const auto game = GameScreen::GetInstance();
  const auto me = Character::GetInstance();
  if (!game || !me || !me->deTu) return;
  auto tab = MakeBagTabWindow<TabTroThu>(game.get(), me->deTu, TabTroThu::TenTab(me->name, me->deTu->name));
  tab->tabConNhanVat = tabConNhanVat;
  tab->subTab = tabConDeTu;
  tab->SelectTab(TabTroThu::GearTab);
  place(*tab);
  game->OpenWindow(tab);
}

}  // namespace

void TabTroThu::MoTuNhanVat(int32_t x, int32_t y, int32_t tabConNhanVat, int32_t tabConDeTu) {
  OpenOwnDisciple(tabConNhanVat, tabConDeTu, [x, y](TabTroThu& tab) { tab.SetXY(x, y); });
}

void TabTroThu::MoTuHud(int32_t tabConDeTu) {
  OpenOwnDisciple(0, tabConDeTu, [](TabTroThu&) {});
}

void TabTroThu::InstallCharacterWindowHooks() {
  auto& hooks = CharacterWindow::discipleHooks;
  hooks.tenTab = TenTab;
  hooks.discipleName = [](const TabTroThu& tab) { return tab._char ? tab._char->name : std::u16string(); };
  hooks.setOwner = [](TabTroThu& tab, CharacterWindow* window) { tab.cuaSoChuXem = window; };
  hooks.hienTu = [](TabTroThu& tab, CharacterWindow& window) {
    HienTu(std::static_pointer_cast<TabTroThu>(tab.shared_from_this()), window);
  };
  hooks.moTuNhanVat = MoTuNhanVat;
  hooks.itemOHopThe = HopTheInfo::ItemOHopThe;
  hooks.itemIdOHopThe = HopTheInfo::ItemIdOHopThe;
  hooks.noTroThuYet = ModTexts::noTroThuYet;
}

}  // namespace Nuvero::Game
