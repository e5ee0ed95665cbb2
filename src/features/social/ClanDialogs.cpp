/*
 * Runs four small clan forms through one shared path. Each constructor adds its own input to the
 * agree button made by the base class. A press on agree reaches ClanRequestDialog::OnClick, which
 * calls the subclass's SendRequest; that reads the input and passes it to GameService. An
 * exception on the way is logged and answered with the subclass's FailureText. The silver forms
 * share AddSilverBox and AmountIn, and two of them also share the fee layout.
 */
#include "features/social/ClanDialogs.h"

#include <exception>
#include <stdexcept>

#include "core/Utils.h"
#include "data/Caption.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/MainScreen.h"
#include "ui/MultiLineTextBox.h"
#include "ui/TextBox.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;
constexpr int32_t AlignLeft = 0;
constexpr int32_t AlignRight = 1;
// Display text only: no request below carries a fee.
constexpr const char16_t* FeeValue = u"1%";

void Text(Graphics& g, const std::u16string& text, int32_t x, int32_t y, int32_t align,
          int32_t color = White) {
  GameFont::DrawString(GameFont::regular, g, text, x, y, align, color);
}

}  // namespace

ClanRequestDialog::ClanRequestDialog(MainScreen* ownerScreen)
    : SmallDialogWindow(ownerScreen, Width, Height) {
  AddCenterButton(Caption::agree, AgreeAction);
}

void ClanRequestDialog::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // Touches with any other action id end here, so only the agree button can send.
  if (region.actionId != AgreeAction) return;
  try {
    // Subclasses report bad input by throwing, so a new form needs no error display of its own,
    // only an exception derived from std::exception.
    SendRequest();
  } catch (const std::exception& error) {
    Utils::Println(error, "ClanRequestDialog.OnClick");
    // Without an owner screen the failure is only logged.
    if (MainScreen* owner = Screen()) owner->ShowMessage(FailureText(), White);
  }
}

std::shared_ptr<CurrencyTextBox> ClanRequestDialog::AddSilverBox(int32_t x, int32_t y) {
  auto box = std::make_shared<CurrencyTextBox>(x, y, 100, u"", this, 0, 0, SilverCurrency);
  // The length limit alone does not keep the amount within an int: 2147483648 has 10 characters
  // and fits the box, yet is one above the int32_t maximum. AmountIn does the range check when the
  // form is sent.
  box->maxLength = AmountMaxLength;
  AddControl(box);
  return box;
}

int32_t ClanRequestDialog::AmountIn(const CurrencyTextBox* box) {
  const auto amount = AmountOf(box);
  // Throwing leaves SendRequest before its GameService call is made, so a rejected amount sends
  // nothing.
  if (!amount) throw std::out_of_range("clan silver amount");
  return *amount;
}

void ClanRequestDialog::PaintFeeLines(Graphics& g, int32_t labelRight, const std::u16string& subjectLabel,
                                      const std::u16string& subjectValue, const std::u16string& prompt) {
  // With labelRight 90 the values start at 95. The silver boxes of the two fee forms are placed at
  // that same x by their constructors, so a change to the gap or to a LabelRight has to move the
  // box too.
  const int32_t valueX = labelRight + 5;
  Text(g, subjectLabel, labelRight, 20, AlignRight);
  Text(g, subjectValue, valueX, 20, AlignLeft);
  Text(g, Caption::feeLabel, labelRight, 38, AlignRight);
  const std::u16string fee = FeeValue;
  Text(g, fee, valueX, 38, AlignLeft, FeeColor);
  SizedEntity::PaintCurrencyIcon(g, valueX, 38, fee, SilverCurrency);
  Text(g, prompt, labelRight, 56, AlignRight);
}

// ---- Announcement ----------------------------------------------------------------

ClanAnnouncementWindow::ClanAnnouncementWindow(MainScreen* ownerScreen) : ClanRequestDialog(ownerScreen) {
  announcementTextBox = AddMultiLineTextBox(10, 40, 170, u"", this, 3);
  announcementTextBox->maxLength = MaxLength;
}

void ClanAnnouncementWindow::Paint(Graphics& g) {
  // The base paints first so that the text lands on top of the window; the other forms keep the
  // same order.
  SmallDialogWindow::Paint(g);
  Text(g, Caption::enterAnnouncementText, 10, 28, AlignLeft);
}

void ClanAnnouncementWindow::SendRequest() {
  // The text goes out as typed, even when empty, so FailureText appears here only if the call
  // itself throws.
  GameService::SetClanAnnouncement(announcementTextBox ? announcementTextBox->text : u"");
}

const std::u16string& ClanAnnouncementWindow::FailureText() const {
  return Caption::invalidAnnouncementInput;
}

// ---- Donation ----------------------------------------------------------------------

ClanFundDonateWindow::ClanFundDonateWindow(MainScreen* ownerScreen) : ClanRequestDialog(ownerScreen) {
  silverInput = AddSilverBox(85, 40);
}

std::u16string ClanFundDonateWindow::BalanceLine() {
  // Looked up on each paint, so the line follows the player's current silver; with no player it
  // shows 0.
  const auto player = Character::GetInstance();
  return Caption::currentlyHavePrefix + Utils::NumberFormat(player ? player->bac : 0) + Caption::silverSuffix;
}

void ClanFundDonateWindow::Paint(Graphics& g) {
  SmallDialogWindow::Paint(g);
  Text(g, BalanceLine(), 10, 28, AlignLeft);
  Text(g, Caption::enterSilverAmountLabel, 10, 50, AlignLeft);
}

void ClanFundDonateWindow::SendRequest() {
  // The amount is not compared with the player's balance here.
  GameService::DonateClanFund(AmountIn(silverInput.get()));
}

const std::u16string& ClanFundDonateWindow::FailureText() const {
  return Caption::invalidInput;
}

// ---- Withdrawal --------------------------------------------------------------------

ClanFundWithdrawWindow::ClanFundWithdrawWindow(MainScreen* ownerScreen, int32_t budget)
    : ClanRequestDialog(ownerScreen), clanBudget(budget) {
  // 95 is LabelRight (90) plus the 5 gap of PaintFeeLines, which puts the box in the value column
  // beside the prompt.
  amountTextBox = AddSilverBox(95, 50);
}

void ClanFundWithdrawWindow::Paint(Graphics& g) {
  SmallDialogWindow::Paint(g);
  PaintFeeLines(g, LabelRight, Caption::currentBudgetPrefix,
                Utils::NumberFormat(clanBudget) + Caption::silverSuffix, Caption::enterFundSilverLabel);
}

void ClanFundWithdrawWindow::SendRequest() {
  GameService::WithdrawClanFund(AmountIn(amountTextBox.get()));
}

const std::u16string& ClanFundWithdrawWindow::FailureText() const {
  return Caption::invalidFundInput;
}

// ---- Salary ------------------------------------------------------------------------

ClanSalaryWindow::ClanSalaryWindow(MainScreen* ownerScreen, std::u16string memberName)
    : ClanRequestDialog(ownerScreen), recipientName(std::move(memberName)) {
  // 85 is LabelRight (80) plus the same gap of 5.
  salaryTextBox = AddSilverBox(85, 50);
}

void ClanSalaryWindow::Paint(Graphics& g) {
  SmallDialogWindow::Paint(g);
  PaintFeeLines(g, LabelRight, Caption::salaryRecipientPrefix, recipientName, Caption::enterSalaryPrefix);
}

void ClanSalaryWindow::SendRequest() {
  // The recipient is fixed at construction; only the amount comes from the form.
  GameService::PayClanSalary(recipientName, AmountIn(salaryTextBox.get()));
}

const std::u16string& ClanSalaryWindow::FailureText() const {
  return Caption::invalidSalaryInput;
}

}  // namespace Nuvero::Game
