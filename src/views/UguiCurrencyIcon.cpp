/*
 * Draws a currency symbol just after a piece of text, from up to three icons under one group: a
 * main icon, an extra one used for experience, and a lock for the locked kinds. Set works out
 * where the text ends, skips the work if nothing relevant changed, and otherwise places or hides
 * all three icons.
 */
#include "views/UguiCurrencyIcon.h"

#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

std::unique_ptr<UguiCurrencyIcon> UguiCurrencyIcon::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiCurrencyIcon>(parent, name);
}

std::unique_ptr<UguiCurrencyIcon> UguiCurrencyIcon::Create(Node* parent, const std::string& name, int32_t x,
                                                           int32_t y, const std::u16string& precedingText,
                                                           int32_t currencyType) {
  auto icon = Create(parent, name);
  icon->Set(x, y, precedingText, currencyType);
  return icon;
}

// The icons are created under root, so root must be declared before them in the class: members are
// initialized in declaration order, not in the order written here.
UguiCurrencyIcon::UguiCurrencyIcon(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      primary(UguiPanelDraw::NewIcon(root, "currency")),
      secondary(UguiPanelDraw::NewIcon(root, "currencyExtra")),
      lockIcon(UguiPanelDraw::NewIcon(root, "lock")) {}

void UguiCurrencyIcon::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiCurrencyIcon::Place(UguiIcon* icon, int32_t iconId, int32_t x, int32_t y) {
  // Hiding leaves the icon's old image and position in place, so it must be placed again before it
  // is shown.
  UguiDraw::SetVisible(icon->Node(), iconId != NoIcon);
  if (iconId != NoIcon) UguiPanelDraw::SetIcon(icon, iconId, 0, x, y, UguiPanelDraw::AnchorNone);
}

void UguiCurrencyIcon::Set(int32_t x, int32_t y, const std::u16string& precedingText, int32_t currencyType) {
  // With x 100 and text 30 wide, end is 130 and a silver icon goes to x 136.
  const int32_t end = precedingText.empty() ? x : x + GameFont::GetWidth(GameFont::regular, precedingText);
  // The text itself is not compared, only where it ends. Two texts of equal width at the same x
  // therefore count as unchanged. Zoom is included so that a new zoom forces placement.
  const std::array<int32_t, 4> now{end + TextGap, y, currencyType, UguiPanelDraw::Zoom()};
  if (now == applied) return;
  applied = now;
  int32_t first = NoIcon, firstX = 0, firstY = 0;
  int32_t second = NoIcon, secondX = 0, secondY = 0;
  switch (static_cast<CurrencyTypeCode>(currencyType)) {
    case CurrencyTypeCode::Silver:
    case CurrencyTypeCode::LockedSilver:
      first = SilverIconId, firstX = end + 6, firstY = y - 7;
      break;
    case CurrencyTypeCode::Gold:
    case CurrencyTypeCode::LockedGold:
      first = GoldIconId, firstX = end + 5, firstY = y - 6;
      break;
    case CurrencyTypeCode::Crystal:
    case CurrencyTypeCode::LockedCrystal:
      first = CrystalIconId, firstX = end + 2, firstY = y - 6;
      break;
    case CurrencyTypeCode::Experience:
      first = ExperienceIconId, firstX = end + 2, firstY = y - 6;
      second = SixPathsIconId, secondX = end + 6, secondY = y - 7;
      break;
    case CurrencyTypeCode::SixPaths:
      first = SixPathsIconId, firstX = end + 6, firstY = y - 7;
      break;
    // An unknown type leaves both ids at NoIcon, which hides the icons of the previous currency.
    default:
      break;
  }
  Place(primary, first, firstX, firstY);
  Place(secondary, second, secondX, secondY);
  const bool locked = currencyType == ToInt(CurrencyTypeCode::LockedSilver) ||
                      currencyType == ToInt(CurrencyTypeCode::LockedGold) ||
                      currencyType == ToInt(CurrencyTypeCode::LockedCrystal);
  const int32_t lockX = end + TextGap + LockOffsetX;
  // The lock sits one unit higher for locked gold than for the other locked kinds.
  Place(lockIcon, locked ? LockIconId : NoIcon, lockX,
        currencyType == ToInt(CurrencyTypeCode::LockedGold) ? y - 1 : y);
}

}  // namespace Nuvero::Game
