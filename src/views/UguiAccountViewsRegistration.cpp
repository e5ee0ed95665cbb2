/*
 * Ties the account and settings windows, the keyboard and three info popups to the views and
 * widgets that draw them. It also holds one function slot per Part, which lets other code supply a
 * registration without being included here. The game menu's function has to be installed before
 * Register runs, because Register calls that slot first and passes over an empty one silently.
 */
#include <memory>

#include "views/UguiInfoPopupWidgets.h"
#include "views/UguiSavedAccountsView.h"
#include "views/UguiServerListView.h"
#include "views/UguiSystemSettingsView.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"
#include "views/UguiVirtualKeyboardView.h"

namespace Nuvero::Game {

void UguiAccountViewsRegistration::Install(Part part, RegisterFunction registration) {
  // Part::Count and above are ignored, and a second call for a part replaces its function.
  if (part < Part::Count) installed[static_cast<size_t>(part)] = registration;
}

void UguiAccountViewsRegistration::Run(Part part) {
  if (RegisterFunction f = installed[static_cast<size_t>(part)]) f();
}

void UguiAccountViewsRegistration::ResetForTests() {
  installed.fill(nullptr);
}

void UguiAccountViewsRegistration::Register() {
  Run(Part::GameMenu);
  UguiViews::RegisterView<SystemSettingsWindow, UguiSystemSettingsView>();
  UguiViews::RegisterView<ServerListWindow, UguiServerListView>();
  UguiViews::RegisterView<SavedAccountsWindow, UguiSavedAccountsView>();
  UguiViews::RegisterView<ChangePasswordWindow, UguiChangePasswordView>();
  UguiViews::RegisterView<ImageQualityWindow, UguiImageQualityView>();
  UguiViews::RegisterView<KeyboardSettingWindow, UguiKeyboardSettingView>();
  UguiViews::RegisterView<VirtualKeyboard, UguiVirtualKeyboardView>();
  UguiControlWidgets::RegisterWidget<EffectInfoPopup, UguiEffectInfoPopupWidget>();
  UguiControlWidgets::RegisterWidget<MobInfoPopup, UguiMobInfoPopupWidget>();
  UguiControlWidgets::RegisterWidget<PlayTimePopup, UguiPlayTimePopupWidget>();
}

}  // namespace Nuvero::Game
