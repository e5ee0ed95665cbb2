#include "features/items/views/UguiCharacterViewsRegistration.h"

#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterView.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

void UguiCharacterViewsRegistration::Install() {
  UguiViewRegistry::Install(UguiViewRegistry::Area::Character, &Register);
}

void UguiCharacterViewsRegistration::Register() {
  UguiViews::RegisterView<CharacterWindow, UguiCharacterView>();
}

}  // namespace Nuvero::Game
