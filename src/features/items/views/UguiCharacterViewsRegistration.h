#pragma once

#include <cstdint>

namespace Nuvero::Game {

class ChestDepositWindow;
class ChestWithdrawWindow;

// The retained views of the character and bag windows, the storage chest, the chest money and
// beast-skill dialogs, the security code and bag expansion dialogs and the character window's two
// popups, registered last in the view table.
class UguiCharacterViewsRegistration {
 public:
  // Currency codes of the chest dialogs.
  static constexpr int32_t SilverType = 0;
  static constexpr int32_t LockedSilverType = 1;
  static constexpr int32_t GoldType = 2;

  // Puts Register in the registry's table (at start-up, before the registry first runs).
  static void Install();
  static void Register();

  // The disciple window's view lives with the disciple, above the item views: it puts its
  // registration here, which runs at that window's row.
  using RegisterFunction = void (*)();
  static inline RegisterFunction discipleViews = nullptr;
  // The disciple's equipment forge view, likewise, at its row after the security code dialog.
  static inline RegisterFunction forgeViews = nullptr;

  // The player's own money of a currency code (the window is not read).
  static int64_t DepositedAmount(ChestDepositWindow& window, int32_t currencyType);
  // The chest's money of a currency code, as the withdraw dialog holds it.
  static int64_t WithdrawableAmount(ChestWithdrawWindow& window, int32_t currencyType);
};

}  // namespace Nuvero::Game
