#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/items/BagTabWindow.h"
#include "features/items/GearTakeOffWindow.h"

namespace Nuvero::Game {

class Character;
class CharacterWindow;

// The disciple window: the player's second character or another player's, its pages before the
// bag. Tab 1 holds the disciple's gear; its first sub-tab bar picks the page of that tab.
class TabTroThu : public BagTabWindow, public GearTakeOffWindow {
 public:
  static constexpr int32_t GearTab = 1;

  TabTroThu(MainScreen* screen, std::shared_ptr<Character> disciple, std::vector<std::u16string> pages)
      : BagTabWindow(screen, std::move(pages)), _char(std::move(disciple)) {}

  // {owner, "Đệ " + disciple}: the owner's name and the disciple tab label.
  static std::vector<std::u16string> TenTab(const std::u16string& tenChu, const std::u16string& tenDe);
  // Places a viewed disciple window at `window`'s position and opens it on the game screen.
  static void HienTu(const std::shared_ptr<TabTroThu>& tab, const CharacterWindow& window);
  // Opens the own disciple window at (x, y) on its sub tab `tabConDeTu`.
  static void MoTuNhanVat(int32_t x, int32_t y, int32_t tabConNhanVat, int32_t tabConDeTu);
  // The same at the window's own place (the HUD's disciple button).
  static void MoTuHud(int32_t tabConDeTu);
  // Gives the character window what it needs of the disciple windows.
  static void InstallCharacterWindowHooks();

  // The selected entry of the first sub-tab bar.
  int32_t GetSubTab() const { return subTab; }
  // The own disciple's worn gear is on show: its item popups offer to take it off.
  bool OffersTakeOff() const override { return GetSelectedTab() == GearTab && GetSubTab() == 0 && !xem; }

  int32_t subTab = 0;
  // A view of another player's disciple.
  bool xem = false;
  // The owner's character window, when it opened this one.
  CharacterWindow* cuaSoChuXem = nullptr;
  // The disciple.
  std::shared_ptr<Character> _char;
  // The character window's side tab to return to.
  int32_t tabConNhanVat = 0;
};

}  // namespace Nuvero::Game
