/*
 * Implements the dialogs for moving money into and out of a chest. The shared window shows the
 * balance, reads an amount and sends it, while the deposit and withdraw windows supply the balance
 * through ShownAmount and the request through SendAmount.
 */
#include "features/items/ChestMoneyWindows.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/MainScreen.h"
#include "ui/TextBox.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

ChestMoneyWindow::ChestMoneyWindow(MainScreen* ownerScreen, int32_t type)
    : SmallDialogWindow(ownerScreen, 220, 125), currencyType(static_cast<int8_t>(type)) {
  // The text box gets the full type value, while currencyType holds it narrowed to eight bits, so
  // codes must fit that range.
  amountInput = std::make_shared<CurrencyTextBox>(85, 40, 100, u"", this, 0, 0, type);
  amountInput->maxLength = AmountMaxLength;
  AddControl(amountInput);
  AddCenterButton(Caption::agree, AgreeAction);
}

// Goes from code to currency type, then to a caption index, then to the text. A failure at any
// step, or a caption list that is too short, gives a static empty string, so the returned
// reference stays valid.
const std::u16string& ChestMoneyWindow::CurrencyNameOfCode(int32_t code) {
  static const std::u16string none;
  const auto type = CurrencyTypeFromCode(code);
  const auto nameIndex = type ? CurrencyNameOf(*type) : std::nullopt;
  if (!nameIndex) return none;
  const auto index = static_cast<size_t>(ToInt(*nameIndex));
  const auto& names = Caption::currencyNames;
  return index < names.size() ? names[index] : none;
}

std::u16string ChestMoneyWindow::CurrencyName() const {
  return CurrencyNameOfCode(currencyType);
}

std::u16string ChestMoneyWindow::HaveLine() const {
  if (!CurrencyTypeFromCode(currencyType)) return u"";
  return Caption::currentlyHavePrefix + Utils::NumberFormat(ShownAmount()) + u" " + CurrencyName();
}

std::u16string ChestMoneyWindow::PromptLine() const {
  if (!CurrencyTypeFromCode(currencyType)) return u"";
  return Utils::ReplaceAll(Caption::enterAmountFormat, CurrencyName());
}

void ChestMoneyWindow::Paint(Graphics& g) {
  SmallDialogWindow::Paint(g);
  if (!CurrencyTypeFromCode(currencyType)) return;
  GameFont::DrawString(GameFont::regular, g, HaveLine(), 10, 28, 0, -1);
  GameFont::DrawString(GameFont::regular, g, PromptLine(), 10, 50, 0, -1);
}

std::optional<int32_t> ChestMoneyWindow::AmountToSend() const {
  return AmountOf(amountInput.get());
}

void ChestMoneyWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId != AgreeAction) return;
  try {
    const auto amount = AmountToSend();
    // Thrown only to reach the handler below, so a missing amount gives the same message as a
    // failed send.
    if (!amount) throw std::out_of_range("chest amount");
    SendAmount(*amount);
    // Closes only after SendAmount returns; if it throws, the window stays open and the player can
    // try again.
    Close();
  } catch (const std::exception&) {
    if (auto* owner = Screen()) owner->ShowMessage(Caption::invalidInput, -1);
  }
}

int64_t ChestDepositWindow::PlayerAmount(int32_t code) {
  auto player = Character::GetInstance();
  if (!player) return 0;
  switch (code) {
    case ToInt(CurrencyTypeCode::Silver):
      return player->bac;
    case ToInt(CurrencyTypeCode::LockedSilver):
      return player->bacKhoa;
    case ToInt(CurrencyTypeCode::Gold):
      return player->vang;
    default:
      // Any code other than the three above reads as locked gold. ShownAmount filters out unknown
      // codes first, and a new caller must do the same.
      return player->vangKhoa;
  }
}

int64_t ChestDepositWindow::ShownAmount() const {
  return CurrencyTypeFromCode(currencyType) ? PlayerAmount(currencyType) : 0;
}

void ChestDepositWindow::SendAmount(int32_t amount) {
  GameService::DepositChestMoney(currencyType, amount);
}

// Gold amounts come before silver, unlike the member order. All four share one type, so swapped
// arguments would compile unnoticed and show the wrong balance.
ChestWithdrawWindow::ChestWithdrawWindow(MainScreen* ownerScreen, int32_t type, int64_t gold,
                                         int64_t lockedGold, int64_t silver, int64_t lockedSilver)
    : ChestMoneyWindow(ownerScreen, type),
      chestSilver(silver),
      chestLockedSilver(lockedSilver),
      chestGold(gold),
      chestLockedGold(lockedGold) {}

// Works on the amounts passed at construction, so the shown balance does not follow later changes
// to the chest.
int64_t ChestWithdrawWindow::ChestAmount(int32_t code) const {
  switch (code) {
    case ToInt(CurrencyTypeCode::Silver):
      return chestSilver;
    case ToInt(CurrencyTypeCode::LockedSilver):
      return chestLockedSilver;
    case ToInt(CurrencyTypeCode::Gold):
      return chestGold;
    default:
      return chestLockedGold;
  }
}

int64_t ChestWithdrawWindow::ShownAmount() const {
  // The check keeps an unknown code from falling into the locked gold default.
  return CurrencyTypeFromCode(currencyType) ? ChestAmount(currencyType) : 0;
}

void ChestWithdrawWindow::SendAmount(int32_t amount) {
  GameService::WithdrawChestMoney(currencyType, amount);
}

}  // namespace Nuvero::Game
