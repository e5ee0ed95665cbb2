/*
 * Puts up the dialogs that upgrade or remove a beast skill and sends the player's choice to the
 * server. Each dialog is driven by one constant BeastSkillDialogKind row, which supplies the text,
 * the payment labels, their position and the request to send. The base constructor turns the row
 * into radio buttons that share one payment group, and the confirm click reads that group and
 * calls the row's send function. The derived classes add no painting or clicking of their own;
 * they choose the row and pass on the skill index and, where needed, the disciple.
 */
#include "features/items/BeastSkillWindows.h"

#include <exception>
#include <stdexcept>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/SkillClan.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/RadioButton.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;
constexpr int32_t FirstChoiceY = 45;
constexpr int32_t SpecialChoiceY = 50;

// A null skill counts as an ordinary one.
bool IsSpecial(const std::shared_ptr<SkillClan>& skill) {
  return skill && skill->id == BeastSkillUpgradeWindow::SpecialSkillId;
}

using Choices = std::vector<std::u16string>;

// The kind rows store this function rather than the list, so the captions are read when a dialog
// is built and not while static objects are still being initialised.
const Choices& UpgradeCosts() {
  return Caption::upgradeBeastSkillCosts;
}

const Choices& SpecialSkillCosts() {
  // Built on the first call and kept, so later changes to the caption do not reach it.
  static const Choices gold{Caption::fifteenHundredGold};
  return gold;
}

const Choices& RemoveCosts() {
  return Caption::removeBeastSkillCosts;
}

}  // namespace

// The player's rows ignore the id argument, because their requests carry only the skill index and
// the payment. The text is held by address and copied when a dialog is built.
const BeastSkillDialogKind BeastSkillDialogKind::PlayerUpgrade = {
    &Caption::upgradeSkillWithSilverOrGold, &UpgradeCosts, FirstChoiceY, false,
    [](int32_t, int32_t index, bool gold) { GameService::UpgradeBeastSkill(index, gold); }};
const BeastSkillDialogKind BeastSkillDialogKind::PlayerSpecialUpgrade = {
    &Caption::useGoldForSpecialSkill, &SpecialSkillCosts, SpecialChoiceY, false,
    [](int32_t, int32_t index, bool gold) { GameService::UpgradeBeastSkill(index, gold); }};
const BeastSkillDialogKind BeastSkillDialogKind::PlayerRemove = {
    &Caption::removeSkillWithSilverOrGold, &RemoveCosts, FirstChoiceY, false,
    [](int32_t, int32_t index, bool gold) { GameService::RemoveBeastSkill(index, gold); }};
// These requests take the disciple's id first, so their functions fit `send` directly without a
// lambda.
const BeastSkillDialogKind BeastSkillDialogKind::DiscipleUpgrade = {&Caption::upgradeSkillWithSilverOrGold,
                                                                    &UpgradeCosts, FirstChoiceY, true,
                                                                    &GameService::UpgradeDiscipleBeastSkill};
const BeastSkillDialogKind BeastSkillDialogKind::DiscipleRemove = {&Caption::removeSkillWithSilverOrGold,
                                                                   &RemoveCosts, FirstChoiceY, true,
                                                                   &GameService::RemoveDiscipleBeastSkill};

// `kind` stays a reference, so the row must outlive the dialog; the static rows do.
BeastSkillWindow::BeastSkillWindow(MainScreen* ownerScreen, int32_t index,
                                   const BeastSkillDialogKind& dialogKind, std::shared_ptr<Character> owner)
    : SmallDialogWindow(ownerScreen, Width, Height),
      skillIndex(index),
      paymentGroup(std::make_shared<RadioGroup>(PaymentGroupId, 0)),
      disciple(std::move(owner)),
      kind(dialogKind),
      text(*dialogKind.text) {
  const auto& choices = kind.choices();
  // Choices go down in steps of 25: from 45, the second one stands at 70. Their order matters,
  // since PaysWithGold takes index 1 for gold.
  for (size_t i = 0; i < choices.size(); ++i)
    AddRadioButton(ChoiceX, kind.firstChoiceY + ChoiceStep * static_cast<int32_t>(i), choices[i], this,
                   paymentGroup);
  AddButton(width / 2 - 25, height - 35, Caption::confirm, this, ConfirmAction, ConfirmButtonStyle);
}

void BeastSkillWindow::Paint(Graphics& g) {
  SmallDialogWindow::Paint(g);
  GameFont::DrawString(GameFont::regular, g, text, 15, 30, 0, White);
}

// False for a missing group and for each index other than 1.
bool BeastSkillWindow::PaysWithGold() const {
  return paymentGroup && paymentGroup->GetSelectedIndex() == 1;
}

void BeastSkillWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  switch (region.actionId) {
    case ConfirmAction:
      try {
        // Thrown inside the try on purpose: a disciple's dialog without a disciple logs the error,
        // sends nothing and still closes.
        if (kind.sendsDiscipleId && !disciple) throw std::runtime_error("no disciple");
        kind.send(kind.sendsDiscipleId ? disciple->idEntity : 0, skillIndex, PaysWithGold());
      } catch (const std::exception& error) {
        // The dialog closes all the same.
        Utils::Println(error, "BeastSkillWindow");
      }
      Close();
      break;
    case CloseAction:
      Close();
      break;
    default:
      break;
  }
}

// The base is initialised before `skill`, so IsSpecial still sees the pointer before it is moved
// away. A skill with id 19 gets the special row, others the ordinary one.
BeastSkillUpgradeWindow::BeastSkillUpgradeWindow(MainScreen* ownerScreen, int32_t index,
                                                 std::shared_ptr<SkillClan> beastSkill)
    : BeastSkillWindow(ownerScreen, index,
                       IsSpecial(beastSkill) ? BeastSkillDialogKind::PlayerSpecialUpgrade
                                             : BeastSkillDialogKind::PlayerUpgrade),
      skill(std::move(beastSkill)) {}

// Looks at the current `skill`, while the dialog's kind was fixed at construction; replacing the
// skill later does not change the row.
bool BeastSkillUpgradeWindow::IsSpecialSkill() const {
  return IsSpecial(skill);
}

BeastSkillRemoveWindow::BeastSkillRemoveWindow(MainScreen* ownerScreen, int32_t index)
    : BeastSkillWindow(ownerScreen, index, BeastSkillDialogKind::PlayerRemove) {}

// A null disciple is accepted here and only matters on confirm.
UpSkillVT::UpSkillVT(MainScreen* ownerScreen, int32_t index, std::shared_ptr<Character> disciple)
    : BeastSkillWindow(ownerScreen, index, BeastSkillDialogKind::DiscipleUpgrade, std::move(disciple)) {}

DelSkillVT::DelSkillVT(MainScreen* ownerScreen, int32_t index, std::shared_ptr<Character> disciple)
    : BeastSkillWindow(ownerScreen, index, BeastSkillDialogKind::DiscipleRemove, std::move(disciple)) {}

}  // namespace Nuvero::Game
