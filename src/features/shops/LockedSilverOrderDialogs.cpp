// The buy and sell dialogs of the locked-silver exchange.
#include <exception>
#include <limits>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/CurrencyCodes.h"
#include "features/shops/LockedSilverTradeWindow.h"
#include "net/GameService.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/TextBox.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int32_t DropDown = 0;
constexpr int32_t BatchRows = 5;
constexpr int32_t ComboWidth = 100;

// Without a character the balance reads as 0, so the prompt can still be built; PlayerLockedSilver
// follows the same rule.
int64_t PlayerGold() {
  const auto player = Character::GetInstance();
  return player ? player->vang : 0;
}

int64_t PlayerLockedSilver() {
  const auto player = Character::GetInstance();
  return player ? player->bacKhoa : 0;
}

// The box yields 64 bits but the requests take an int32_t, so both SendOrder methods call this
// before they narrow the value: 2147483647 passes, 2147483648 and 0 do not.
bool FitsRequest(int64_t value) {
  return value >= 1 && value <= std::numeric_limits<int32_t>::max();
}
}  // namespace

LockedSilverBuyWindow::LockedSilverBuyWindow(MainScreen* ownerScreen)
    : AmountDialogWindow(ownerScreen, 220, 140, 110, 45, ToInt(CurrencyTypeCode::Gold)) {
  AddCenterButton(Caption::agree, AgreeAction);
}

// The lines are built anew at each call, so the gold shown follows the current balance. Labels end
// at x 104 and values begin at 109, which leaves a gap of 5 between the two columns.
std::vector<AmountDialogWindow::PromptLine> LockedSilverBuyWindow::PromptLines() const {
  const int32_t t = GetContentTop();
  return {{Caption::enterEvenGoldAmount, 9, t + 3, AlignLeft},
          {Caption::goldToSpendLabel, 104, t + 25, AlignRight},
          {Caption::goldOwnedLabel, 104, t + 65, AlignRight},
          {Utils::NumberFormat(PlayerGold()) + Caption::goldSuffix, 109, t + 65, AlignLeft}};
}

// An amount of 100 is sent, 101 is refused as odd and 0 by the range check. True means that the
// amount passed the checks, not that the server took the order: a failed send returns true as
// well.
bool LockedSilverBuyWindow::SendOrder() {
  const int64_t gold = AmountValue();
  if (!FitsRequest(gold) || gold % 2 != 0) {
    Refuse(Caption::invalidValue);
    return false;
  }
  try {
    GameService::BuyLockedSilver(static_cast<int32_t>(gold));
  } catch (const std::exception&) {
    // The server's next list tells what happened.
  }
  return true;
}

void LockedSilverBuyWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == AgreeAction) SendOrder();
}

LockedSilverSellWindow::LockedSilverSellWindow(MainScreen* ownerScreen)
    : AmountDialogWindow(ownerScreen, 260, 200, 90, 25, ToInt(CurrencyTypeCode::LockedSilver)) {
  // No copy of the choice is stored when it changes; GoldAmountIndex reads it from the option list
  // each time the prompt or the order needs it.
  goldAmountCombo = AddComboBox(90, 70, ComboWidth, BatchRows,
                                std::make_shared<OptionList>(0, Caption::goldAmountOptions), this, DropDown);
  goldAmountCombo->notifyOnSelect = true;
  AddCenterButton(Caption::agree, AgreeAction);
}

// A missing combo box or a selection of -1 counts as the first option, and an index past the end
// counts as the last one. GoldAmount and ReceivedGold both build on this result, so the amount
// shown and the amount sent agree.
int32_t LockedSilverSellWindow::GoldAmountIndex() const {
  const int32_t index =
      goldAmountCombo && goldAmountCombo->options ? goldAmountCombo->options->selectedIndex : 0;
  const auto last = static_cast<int32_t>(Caption::goldAmountOptions.size()) - 1;
  return index < 0 ? 0 : index > last ? last : index;
}

// The totals are worked out at each call from the box and the combo. A price of 20 with the second
// option gives 200 gold, so 4,000 locked silver consumed and 100 gold received. The 50% is fixed
// text that mirrors GoldReceivedPerBatch over GoldPerBatch and has to change along with them.
std::vector<AmountDialogWindow::PromptLine> LockedSilverSellWindow::PromptLines() const {
  const int32_t t = GetContentTop();
  return {{Caption::enterLockedSilverSellPrice, 9, t - 15, AlignLeft},
          {Caption::oneGoldEquals, 84, t + 5, AlignRight},
          {Caption::sellQuantityLabel, 84, t + 50, AlignRight},
          {Caption::chargeFeeLabel, 84, t + 70, AlignRight},
          {Caption::currentLockedSilverLabel, 84, t + 90, AlignRight},
          {Caption::invoiceLabel, 84, t + 110, AlignRight},
          {u"50%", 94, t + 70, AlignLeft},
          {Utils::NumberFormat(PlayerLockedSilver()) + Caption::lockedSilverSuffix, 94, t + 90, AlignLeft},
          {Caption::consumePrefix + Utils::NumberFormat(ConsumedLockedSilver()) + Caption::lockedSilverSuffix,
           94, t + 110, AlignLeft},
          {Caption::receivePrefix + Utils::NumberFormat(ReceivedGold()) + Caption::goldSuffix, 94, t + 125,
           AlignLeft}};
}

// Checks the price per gold alone, as the gold amount comes from the bounded option index. The
// request carries that amount itself, such as 300 for the third option, and not the index.
bool LockedSilverSellWindow::SendOrder() {
  const int64_t price = PriceValue();
  if (!FitsRequest(price)) {
    Refuse(Caption::invalidValue);
    return false;
  }
  try {
    GameService::SellLockedSilver(static_cast<int32_t>(price), GoldAmount());
  } catch (const std::exception&) {
    // The server's next list tells what happened.
  }
  return true;
}

void LockedSilverSellWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == AgreeAction) SendOrder();
}

}  // namespace Nuvero::Game
