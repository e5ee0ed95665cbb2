/*
 * Takes the typed amount through a chain of checks, then books it in the trade's offer and takes
 * it off the player. Each refusal comes before the purse is touched, and the dialog stays open for
 * another try.
 */
#include "features/shops/TradeSilverWindow.h"

#include "data/Caption.h"
#include "data/CurrencyCodes.h"
#include "features/shops/TradeWindow.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/TextBox.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int32_t Width = 180;
constexpr int32_t Height = 137;
constexpr int32_t ButtonStyle = -8;
}  // namespace

// The weak pointer is made from the trade's own shared ownership, so the trade must already be
// held by a shared_ptr.
TradeSilverWindow::TradeSilverWindow(MainScreen* ownerScreen, TradeWindow* trade)
    : AmountDialogWindow(ownerScreen, Width, Height, 10, 45, ToInt(CurrencyTypeCode::Silver)),
      tradeWindow(trade ? std::dynamic_pointer_cast<TradeWindow>(trade->shared_from_this()) : nullptr) {
  // Nine digits cap one entry at 999,999,999, within an int32; three such entries would pass
  // 2,147,483,647.
  amountInput->maxLength = AmountMaxLength;
  AddButton(26, height - 35, Caption::confirm, this, ConfirmAction, ButtonStyle);
  AddButton(width - 86, height - 35, Caption::cancel, this, CancelAction, ButtonStyle);
}

std::vector<AmountDialogWindow::PromptLine> TradeSilverWindow::PromptLines() const {
  return {{Caption::enterSilverToTransfer, 10, 30, AlignLeft}};
}

bool TradeSilverWindow::Transfer() {
  const int64_t amount = AmountValue();
  auto player = Character::GetInstance();
  const auto trade = tradeWindow.lock();
  auto* owner = Screen();
  // A live pointer is not enough, as something else may still hold a trade that has left the
  // screen.
  if (amount < 1 || !trade || !owner || !owner->HasWindow(trade.get())) {
    Refuse(Caption::invalidValue);
    return false;
  }
  if (!player || player->bac < amount) {
    Refuse(Caption::notEnoughSilverToTransfer);
    return false;
  }
  // The offer's silver goes out as an int: a sum past it is refused, not wrapped.
  if (!trade->AddOfferedSilver(amount)) {
    Refuse(Caption::invalidValue);
    return false;
  }
  player->bac -= amount;
  return true;
}

void TradeSilverWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == ConfirmAction) {
    if (Transfer()) Close();
  } else if (region.actionId == CancelAction) {
    Close();
  }
}

}  // namespace Nuvero::Game
