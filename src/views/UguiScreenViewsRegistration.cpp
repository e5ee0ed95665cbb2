/*
 * Ties screen types to the view classes that display them by registering each pair with UguiViews;
 * the login screen has a call of its own, RegisterLogin, because Register does not include it.
 */
#include "views/UguiCheckVersionView.h"
#include "views/UguiLoginView.h"
#include "views/UguiRestartView.h"
#include "views/UguiSdkLoginView.h"
#include "views/UguiSelectCharView.h"
#include "views/UguiStoryView.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

void UguiScreenViewsRegistration::RegisterLogin() {
  UguiViews::RegisterView<LoginPCScreen, UguiLoginView>();
}

void UguiScreenViewsRegistration::Register() {
  UguiViews::RegisterView<CheckVersionScreen, UguiCheckVersionView>();
  UguiViews::RegisterView<SelectCharScreen, UguiSelectCharView>();
  UguiViews::RegisterView<SdkLoginScreen, UguiSdkLoginView>();
  UguiViews::RegisterView<StoryScreen, UguiStoryView>();
  UguiViews::RegisterView<RestartScreen, UguiRestartView>();
}

}  // namespace Nuvero::Game
