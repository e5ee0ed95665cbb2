#include "features/items/BeastSkillWindows.h"

#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/SkillClan.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/RadioButton.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;

bool IsSpecial(const std::shared_ptr<SkillClan>& skill) {
  return skill && skill->id == BeastSkillUpgradeWindow::SpecialSkillId;
}

}  // namespace

BeastSkillWindow::BeastSkillWindow(MainScreen* ownerScreen, int32_t index, std::u16string line,
                                   const std::vector<std::u16string>& choices, int32_t y0, int32_t step)
    : SmallDialogWindow(ownerScreen, Width, Height),
      skillIndex(index),
      paymentGroup(std::make_shared<RadioGroup>(PaymentGroupId, 0)),
      text(std::move(line)) {
  for (size_t i = 0; i < choices.size(); ++i)
    AddRadioButton(ChoiceX, y0 + step * static_cast<int32_t>(i), choices[i], this, paymentGroup);
  AddButton(width / 2 - 25, height - 35, Caption::confirm, this, ConfirmAction, ConfirmButtonStyle);
}

void BeastSkillWindow::Paint(Graphics& g) {
  SmallDialogWindow::Paint(g);
  GameFont::DrawString(GameFont::regular, g, text, 15, 30, 0, White);
}

bool BeastSkillWindow::PaysWithGold() const {
  return paymentGroup && paymentGroup->GetSelectedIndex() == 1;
}

void BeastSkillWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  switch (region.actionId) {
    case ConfirmAction:
      try {
        Send(PaysWithGold());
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

BeastSkillUpgradeWindow::BeastSkillUpgradeWindow(MainScreen* ownerScreen, int32_t index,
                                                 std::shared_ptr<SkillClan> beastSkill)
    : BeastSkillWindow(
          ownerScreen, index,
          IsSpecial(beastSkill) ? Caption::useGoldForSpecialSkill : Caption::upgradeSkillWithSilverOrGold,
          IsSpecial(beastSkill) ? std::vector<std::u16string>{Caption::fifteenHundredGold}
                                : Caption::upgradeBeastSkillCosts,
          IsSpecial(beastSkill) ? 50 : 45, 25),
      skill(std::move(beastSkill)) {}

bool BeastSkillUpgradeWindow::IsSpecialSkill() const {
  return IsSpecial(skill);
}

void BeastSkillUpgradeWindow::Send(bool payWithGold) {
  GameService::UpgradeBeastSkill(skillIndex, payWithGold);
}

BeastSkillRemoveWindow::BeastSkillRemoveWindow(MainScreen* ownerScreen, int32_t index)
    : BeastSkillWindow(ownerScreen, index, Caption::removeSkillWithSilverOrGold,
                       Caption::removeBeastSkillCosts, 45, 25) {}

void BeastSkillRemoveWindow::Send(bool payWithGold) {
  GameService::RemoveBeastSkill(skillIndex, payWithGold);
}

}  // namespace Nuvero::Game
