#include <memory>

#include "views/UguiInfoPopupWidgets.h"
#include "views/UguiSavedAccountsView.h"
#include "views/UguiServerListView.h"
#include "views/UguiSettingsView.h"
#include "views/UguiSystemSettingsView.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"
#include "views/UguiVirtualKeyboardView.h"

namespace Nuvero::Game {

namespace {

template <typename TWindow, typename TView>
void RegisterWindow() {
  static const std::function<std::shared_ptr<UguiView<TWindow>>()> factory = [] {
    return std::make_shared<TView>();
  };
  UguiViews::Register<TWindow>(factory);
}

template <typename TPopup, typename TWidget>
void RegisterPopup() {
  static const UguiControlWidgets::CreateFunction create = [](UguiControlWidgets::Node* parent) {
    return std::unique_ptr<UguiControlWidget<>>(std::make_unique<TWidget>(parent));
  };
  UguiControlWidgets::Register<TPopup>(create);
}

}  // namespace

void UguiAccountViewsRegistration::Install(Part part, RegisterFunction registration) {
  if (part < Part::Count) installed[static_cast<size_t>(part)] = registration;
}

void UguiAccountViewsRegistration::Run(Part part) {
  if (RegisterFunction f = installed[static_cast<size_t>(part)]) f();
}

void UguiAccountViewsRegistration::ResetForTests() {
  installed.fill(nullptr);
}

void UguiAccountViewsRegistration::RegisterSettings() {
  RegisterWindow<SettingsTab, UguiSettingsView>();
}

void UguiAccountViewsRegistration::Register() {
  Run(Part::GameMenu);
  RegisterWindow<SystemSettingsWindow, UguiSystemSettingsView>();
  RegisterWindow<ServerListWindow, UguiServerListView>();
  RegisterWindow<SavedAccountsWindow, UguiSavedAccountsView>();
  RegisterWindow<ChangePasswordWindow, UguiChangePasswordView>();
  RegisterWindow<ImageQualityWindow, UguiImageQualityView>();
  RegisterWindow<KeyboardSettingWindow, UguiKeyboardSettingView>();
  RegisterWindow<VirtualKeyboard, UguiVirtualKeyboardView>();
  RegisterPopup<EffectInfoPopup, UguiEffectInfoPopupWidget>();
  RegisterPopup<MobInfoPopup, UguiMobInfoPopupWidget>();
  RegisterPopup<PlayTimePopup, UguiPlayTimePopupWidget>();
}

}  // namespace Nuvero::Game
