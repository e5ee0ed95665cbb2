/*
 * Holds the table that ties each combine and split window to its view, view name and texts, and
 * registers the views from it. Install hands Register to the view registry, and Register then
 * calls the function stored in each row. Views fetch their name and texts by row number, so the
 * table order and the RowIndex enum must stay in step.
 */
#include "features/crafting/views/UguiCraftingBViewsRegistration.h"

#include "data/Caption.h"
#include "features/crafting/views/UguiCraftingBNamedViews.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Each instantiation has the same plain signature, so its address fits in a row whatever the view
// type is. The window type comes from the view's own Window alias, which every view named in the
// table must therefore provide.
template <typename TView>
void Registers() {
  UguiViews::RegisterView<typename TView::Window, TView>();
}

}  // namespace

// The table is built once, on the first call, and lives until the program ends, so references into
// it stay valid. A row's place is its RowIndex value: GhepMat is 2, so its entry must be the
// third. If RowCount grew without a new entry here, the last row would be zero-filled and Register
// would call a null function pointer.
const std::array<UguiCraftingBViewsRegistration::Row, UguiCraftingBViewsRegistration::RowCount>&
UguiCraftingBViewsRegistration::Rows() {
  using C = Caption;
  // The captions are read through their fields, so that a reload of the captions shows at once.
  static const std::array<Row, RowCount> rows = {{
      {"GhepCanhWindow",
       "UguiGhepCanhView",
       "Nuvero Ghep Canh",
       {&C::placeTwoDifferentWings, &C::chooseWingsThenButton, &C::defaultButtonForWings},
       &Registers<UguiGhepCanhView>},
      {"TachCanhWindow",
       "UguiTachCanhView",
       "Nuvero Tach Canh",
       {&C::placeWingsToSplit, &C::wingsSplitSucceeded, &C::onlyCombinedWingsAllowed},
       &Registers<UguiTachCanhView>},
      {"GhepMatWindow",
       "UguiGhepMatView",
       "Nuvero Ghep Mat",
       {&C::placeTwoDifferentEyes, &C::chooseEyesThenButton, &C::defaultButtonForEyes},
       &Registers<UguiGhepMatView>},
      {"TachMatWindow",
       "UguiTachMatView",
       "Nuvero Tach Mat",
       {&C::placeEyesToSplit, &C::eyesSplitSucceeded, &C::onlyCombinedEyesAllowed},
       &Registers<UguiTachMatView>},
      {"GhepPetWindow",
       "UguiGhepPetView",
       "Nuvero Ghep Pet",
       {&C::placeTwoDifferentPets, &C::choosePetThenButton, &C::defaultButtonForPet},
       &Registers<UguiGhepPetView>},
      {"TachPetWindow",
       "UguiTachPetView",
       "Nuvero Tach Pet",
       {&C::placePetToSplit, &C::petSplitSucceeded, &C::onlyCombinedPetAllowed},
       &Registers<UguiTachPetView>},
      {"GhepTantoWindow",
       "UguiGhepTantoView",
       "Nuvero Ghep Tanto",
       {&C::placeTwoDifferentTantos, &C::chooseTantoThenButton, &C::defaultButtonForTanto},
       &Registers<UguiGhepTantoView>},
      {"TachTantoWindow",
       "UguiTachTantoView",
       "Nuvero Tach Tanto",
       {&C::placeTantoToSplit, &C::tantoSplitSucceeded, &C::onlyCombinedTantoAllowed},
       &Registers<UguiTachTantoView>},
      {"GhepThoiTrangWindow",
       "UguiGhepThoiTrangView",
       "Nuvero Ghep Thoi Trang",
       {&C::placeTwoDifferentFashions, &C::chooseFashionThenButton, &C::defaultButtonForFashion},
       &Registers<UguiGhepThoiTrangView>},
      {"TachThoiTrangWindow",
       "UguiTachThoiTrangView",
       "Nuvero Tach Thoi Trang",
       {&C::placeFashionToSplit, &C::fashionSplitSucceeded, &C::onlyCombinedFashionAllowed},
       &Registers<UguiTachThoiTrangView>},
      // The aura family's views build their texts from the window's title and target type.
      {"GhepHaoQuangWindow",
       "UguiGhepHaoQuangView",
       "Nuvero Ghep Hao Quang",
       {},
       &Registers<UguiGhepHaoQuangView>},
      {"TachHaoQuangWindow",
       "UguiTachHaoQuangView",
       "Nuvero Tach Hao Quang",
       {},
       &Registers<UguiTachHaoQuangView>},
  }};
  return rows;
}

// Returns a fresh string, which is empty for a row past the table.
std::string UguiCraftingBViewsRegistration::ViewName(size_t row) {
  return row < RowCount ? std::string(Rows()[row].viewName) : std::string();
}

// The result is never null, so a caller can dereference it without a check. Text(GhepHaoQuang, 0)
// reaches row 10, finds the null left by its empty braces and returns the address of the static
// empty string, as row 12 or index 3 would.
const std::u16string* UguiCraftingBViewsRegistration::Text(size_t row, size_t index) {
  static const std::u16string none;
  if (row >= RowCount || index >= TextCount) return &none;
  const std::u16string* text = Rows()[row].texts[index];
  return text != nullptr ? text : &none;
}

void UguiCraftingBViewsRegistration::Install() {
  UguiViewRegistry::Install(UguiViewRegistry::Area::CraftingB, &Register);
}

// Runs through the rows in table order, combine before split for each kind of gear.
void UguiCraftingBViewsRegistration::Register() {
  for (const auto& row : Rows()) row.registerView();
}

}  // namespace Nuvero::Game
