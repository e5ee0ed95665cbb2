/*
 * Binds window types to the retained views that draw them. Install hands Register to the
 * registry's Character area, and Register then makes the bindings in a fixed order. Two templates
 * cover the dialogs that differ only in name and in where their amount or message comes from,
 * which arrives as a plain function pointer. Two optional hooks let code outside the item views
 * add its own registrations at set places in that order.
 */
#include "features/items/views/UguiCharacterViewsRegistration.h"

#include <memory>
#include <string>

#include "data/Caption.h"
#include "features/items/BagTabWindow.h"
#include "features/items/BeastSkillWindows.h"
#include "features/items/CharacterWindow.h"
#include "features/items/ChestMoneyWindows.h"
#include "features/items/NoiTaiListPopup.h"
#include "features/items/SkillInfoPopup.h"
#include "features/items/views/UguiBagExpandView.h"
#include "features/items/views/UguiCharacterCurrencyDialogView.h"
#include "features/items/views/UguiCharacterMessageDialogView.h"
#include "features/items/views/UguiCharacterView.h"
#include "features/items/views/UguiNoiTaiListPopupWidget.h"
#include "features/items/views/UguiSecurityCodeView.h"
#include "features/items/views/UguiSkillInfoPopupWidget.h"
#include "features/items/views/UguiStorageChestView.h"
#include "features/shops/StorageChestWindow.h"
#include "screens/SecurityCodeWindow.h"
#include "views/UguiControlWidget.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The lambda copies the name pointer, not the characters, and runs later when a view is wanted.
// The name must therefore outlive the registration, as the string literals passed in Register do.
template <typename TWindow>
void RegisterCurrencyDialog(const char* name, int64_t (*amountOf)(TWindow&, int32_t)) {
  UguiViews::Register<TWindow>([name, amountOf]() -> std::shared_ptr<UguiView<TWindow>> {
    return std::make_shared<UguiCharacterCurrencyDialogView<TWindow>>(
        name, [](TWindow& window) -> int32_t { return window.CurrencyType(); }, amountOf);
  });
}

// The message comes back by reference, so messageOf must return a string that outlives the call,
// such as a Caption entry, and never a local.
template <typename TWindow>
void RegisterMessageDialog(const char* name, const std::u16string& (*messageOf)(TWindow&)) {
  UguiViews::Register<TWindow>([name, messageOf]() -> std::shared_ptr<UguiView<TWindow>> {
    return std::make_shared<UguiCharacterMessageDialogView<TWindow>>(name, messageOf);
  });
}

// A special skill gets the gold-only caption, other skills the one that offers silver or gold.
const std::u16string& UpgradeMessage(BeastSkillUpgradeWindow& window) {
  return window.IsSpecialSkill() ? Caption::useGoldForSpecialSkill : Caption::upgradeSkillWithSilverOrGold;
}

const std::u16string& RemoveMessage(BeastSkillRemoveWindow&) {
  return Caption::removeSkillWithSilverOrGold;
}

// The window is not read; the parameter is there to fit the messageOf signature.
const std::u16string& DiscipleUpgradeMessage(UpSkillVT&) {
  return Caption::upgradeSkillWithSilverOrGold;
}

const std::u16string& DiscipleRemoveMessage(DelSkillVT&) {
  return Caption::removeSkillWithSilverOrGold;
}

}  // namespace

void UguiCharacterViewsRegistration::Install() {
  // Passes the function's address without calling it, so the hooks can still be set between this
  // call and the registry's run.
  UguiViewRegistry::Install(UguiViewRegistry::Area::Character, &Register);
}

void UguiCharacterViewsRegistration::Register() {
  UguiViews::RegisterView<CharacterWindow, UguiCharacterView>();
  UguiViews::RegisterView<StorageChestWindow, UguiStorageChestView>();
  RegisterCurrencyDialog<ChestDepositWindow>("Nuvero Chest Deposit", &DepositedAmount);
  RegisterCurrencyDialog<ChestWithdrawWindow>("Nuvero Chest Withdraw", &WithdrawableAmount);
  UguiControlWidgets::RegisterWidget<SkillInfoPopup, UguiSkillInfoPopupWidget>();
  UguiControlWidgets::RegisterWidget<NoiTaiListPopup, UguiNoiTaiListPopupWidget>();
  // A hook still null at this moment is skipped silently, and setting it afterwards has no effect
  // on this run.
  if (discipleViews) discipleViews();
  RegisterMessageDialog<BeastSkillUpgradeWindow>("Nuvero Beast Skill Upgrade", &UpgradeMessage);
  RegisterMessageDialog<BeastSkillRemoveWindow>("Nuvero Beast Skill Remove", &RemoveMessage);
  RegisterMessageDialog<UpSkillVT>("Nuvero Up Skill VT", &DiscipleUpgradeMessage);
  RegisterMessageDialog<DelSkillVT>("Nuvero Del Skill VT", &DiscipleRemoveMessage);
  UguiViews::RegisterView<SecurityCodeWindow, UguiSecurityCodeView>();
  if (forgeViews) forgeViews();
  UguiViews::RegisterView<BagExpandWindow, UguiBagExpandView>();
}

// Reads a static function; the window parameter only fits the signature that
// RegisterCurrencyDialog takes.
int64_t UguiCharacterViewsRegistration::DepositedAmount(ChestDepositWindow&, int32_t currencyType) {
  return ChestDepositWindow::PlayerAmount(currencyType);
}

// Unlike the deposit case, this asks the given window instance, so the result depends on which
// dialog is open.
int64_t UguiCharacterViewsRegistration::WithdrawableAmount(ChestWithdrawWindow& window,
                                                           int32_t currencyType) {
  return window.ChestAmount(currencyType);
}

}  // namespace Nuvero::Game
