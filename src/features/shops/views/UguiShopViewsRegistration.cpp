#include "features/shops/views/UguiShopViewsRegistration.h"

#include "features/quests/views/UguiMapView.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

void UguiShopViewsRegistration::Install() {
  UguiViewRegistry::Install(UguiViewRegistry::Area::Shop, &Register);
}

void UguiShopViewsRegistration::Register() {
  RegisterMapWindow();
}

void UguiShopViewsRegistration::RegisterMapWindow() {
  UguiViews::RegisterView<MapWindow, UguiMapView>();
}

}  // namespace Nuvero::Game
