#include "features/items/views/UguiBaseViewsRegistration.h"

#include "features/crafting/DoiBuaNoWindow.h"
#include "features/crafting/views/UguiDoiBuaNoView.h"
#include "features/items/BagTabWindow.h"
#include "features/items/views/UguiBagView.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

void UguiBaseViewsRegistration::Install() {
  UguiViewRegistry::Install(UguiViewRegistry::Area::Base, &Register);
}

void UguiBaseViewsRegistration::Register() {
  UguiViews::RegisterView<BagWindow, UguiBagView>();
  UguiViews::RegisterView<DoiBuaNoWindow, UguiDoiBuaNoView>();
}

}  // namespace Nuvero::Game
