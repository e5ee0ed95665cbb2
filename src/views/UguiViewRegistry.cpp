/*
 * Runs the area registrations in one fixed sequence, mixing direct calls with functions that other
 * areas have installed in a table.
 */
#include "views/UguiViewRegistry.h"

namespace Nuvero::Game {

void UguiViewRegistry::RegisterAll() {
  UguiScreenViewsRegistration::RegisterLogin();
  UguiScreenViewsRegistration::Register();
  Run(Area::Base);
  Run(Area::CraftingB);
  UguiDialogViewsRegistration::Register();
  Run(Area::Shop);
  UguiPopupViewsRegistration::Register();
  UguiAccountViewsRegistration::Register();
  Run(Area::CraftingA);
  Run(Area::Social);
  Run(Area::Welfare);
  Run(Area::Ranking);
  Run(Area::Character);
}

// Must be called before RegisterAll, since installing does not run the function. A second call for
// an area replaces the first, and a value of Count or above is ignored.
void UguiViewRegistry::Install(Area area, RegisterFunction registration) {
  if (area < Area::Count) installed[static_cast<size_t>(area)] = registration;
}

void UguiViewRegistry::Run(Area area) {
  // An area with nothing installed is skipped without an error.
  if (RegisterFunction f = installed[static_cast<size_t>(area)]) f();
}

void UguiViewRegistry::ResetForTests() {
  installed.fill(nullptr);
  UguiDialogViewsRegistration::ResetForTests();
  UguiAccountViewsRegistration::ResetForTests();
}

}  // namespace Nuvero::Game
