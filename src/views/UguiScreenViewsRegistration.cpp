#include <memory>

#include "views/UguiCheckVersionView.h"
#include "views/UguiLoginView.h"
#include "views/UguiRestartView.h"
#include "views/UguiSdkLoginView.h"
#include "views/UguiSelectCharView.h"
#include "views/UguiStoryView.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

namespace {

template <typename TScreen, typename TView>
void RegisterScreen() {
  static const std::function<std::shared_ptr<UguiView<TScreen>>()> factory = [] {
    return std::make_shared<TView>();
  };
  UguiViews::Register<TScreen>(factory);
}

}  // namespace

void UguiScreenViewsRegistration::RegisterLogin() {
  RegisterScreen<LoginPCScreen, UguiLoginView>();
}

void UguiScreenViewsRegistration::Register() {
  RegisterScreen<CheckVersionScreen, UguiCheckVersionView>();
  RegisterScreen<SelectCharScreen, UguiSelectCharView>();
  RegisterScreen<SdkLoginScreen, UguiSdkLoginView>();
  RegisterScreen<StoryScreen, UguiStoryView>();
  RegisterScreen<RestartScreen, UguiRestartView>();
}

}  // namespace Nuvero::Game
