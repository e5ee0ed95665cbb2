/*
 * Positions a control's retained group and chooses which widget type shows a control. A widget's
 * absolute islands are moved opposite to its root, so their drawing stays in screen coordinates
 * wherever the widget goes. The registry fills itself on first use and maps an exact control type
 * to a factory, which may still refuse a particular control.
 */
#include "views/UguiControlWidget.h"

#include "screens/LoginPCScreen.h"
#include "ui/Button.h"
#include "ui/TouchRegion.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiComboBoxWidget.h"
#include "views/UguiDraw.h"
#include "views/UguiIsland.h"
#include "views/UguiMath.h"
#include "views/UguiTextBoxWidget.h"
#include "views/UguiToggleWidgets.h"

namespace Nuvero::Game {

UguiControlWidget<void>::UguiControlWidget(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)) {}

// Defined here because destroying the island list needs the complete UguiIsland type. It does not
// remove the root node; Destroy() does.
UguiControlWidget<void>::~UguiControlWidget() = default;

void UguiControlWidget<void>::MoveTo(int32_t x, int32_t y) {
  // The group is created at (0, 0) and the placed fields start there too, so a first move to (0,
  // 0) can be skipped.
  if (x == placedX && y == placedY) return;
  placedX = x;
  placedY = y;
  UguiDraw::MoveGroup(root, x, y);
  if (absoluteIslands) {
    // With the widget at (40, 25) each island sits at (-40, -25), which adds up to the screen
    // origin.
    for (const auto& island : *absoluteIslands) UguiDraw::MoveGroup(island->Root(), -x, -y);
  }
}

UguiIsland* UguiControlWidget<void>::AbsoluteIsland(const std::string& name) {
  if (!absoluteIslands) absoluteIslands = std::make_unique<std::vector<std::unique_ptr<UguiIsland>>>();
  absoluteIslands->push_back(std::make_unique<UguiIsland>(root, name));
  UguiIsland* island = absoluteIslands->back().get();
  // The widget may already have been moved, and MoveTo skips an unchanged position, so a new
  // island needs its offset now.
  UguiDraw::MoveGroup(island->Root(), -placedX, -placedY);
  return island;
}

Graphics& UguiControlWidget<void>::BeginAbsoluteIsland(UguiIsland& island) {
  Graphics& g = island.Begin();
  Node* islandRoot = island.Root();
  const auto rootAt = root->AnchoredPosition();
  const auto islandAt = islandRoot->AnchoredPosition();
  if (!UguiMath::Same({rootAt.x + islandAt.x, rootAt.y + islandAt.y}, {0, 0}))
    islandRoot->SetAnchoredPosition({-rootAt.x, -rootAt.y});
  return g;
}

void UguiControlWidget<void>::Destroy() {
  if (root != nullptr && root->Parent() != nullptr) root->Parent()->DestroyChild(root);
  // Makes a second Destroy() do nothing; Root() is null from here on.
  root = nullptr;
}

bool UguiControlWidget<void>::IsFirstRegionPressed(const UiControl& control) {
  const TouchRegionSet* set = control.touchRegions.get();
  if (set == nullptr || set->pressedIndex != 0 || set->regions.empty()) return false;
  return control.IsRegionPressed(0);
}

// The registry.

bool UguiControlWidgets::initialized = false;

std::unordered_map<std::type_index, std::shared_ptr<const UguiControlWidgets::Factory>>&
UguiControlWidgets::Factories() {
  // Being local to the function, the map is built on first call and is ready even for
  // registrations made during static initialization.
  static std::unordered_map<std::type_index, std::shared_ptr<const Factory>> factories;
  return factories;
}

void UguiControlWidgets::Initialize() {
  if (initialized) return;
  // Must be set before the first Register, which calls Initialize itself and would otherwise
  // recurse without end. Because of that call, a custom registration also comes after the built-in
  // ones and replaces them.
  initialized = true;
  // A button with an overlay effect paints itself on an island, effect and all.
  Register<Button>([](Node* parent) { return std::make_unique<UguiButtonWidget>(parent); },
                   [](Button& button) { return button.overlayEffect == nullptr; });
  const auto textBox = [](Node* parent) { return std::make_unique<UguiTextBoxWidget>(parent); };
  Register<TextBox>(textBox);
  Register<AccountTextBox>(textBox);
  Register<CurrencyTextBox>([](Node* parent) { return std::make_unique<UguiCurrencyTextBoxWidget>(parent); });
  Register<MultiLineTextBox>(
      [](Node* parent) { return std::make_unique<UguiMultiLineTextBoxWidget>(parent); });
  Register<CheckBox>([](Node* parent) { return std::make_unique<UguiCheckBoxWidget>(parent); });
  Register<RadioButton>([](Node* parent) { return std::make_unique<UguiRadioButtonWidget>(parent); });
  Register<ComboBox>([](Node* parent) { return std::make_unique<UguiComboBoxWidget>(parent); });
}

std::shared_ptr<const UguiControlWidgets::Factory> UguiControlWidgets::FactoryFor(UiControl& control) {
  Initialize();
  auto& factories = Factories();
  // typeid gives the dynamic type, so a class derived from Button does not match Button's entry
  // and needs its own.
  const auto it = factories.find(std::type_index(typeid(control)));
  if (it == factories.end()) return nullptr;
  if (!it->second->Accepts(control)) return nullptr;
  return it->second;
}

void UguiControlWidgets::ResetForTests() {
  // Clearing the flag as well lets the next lookup or registration restore the built-in entries.
  Factories().clear();
  initialized = false;
}

}  // namespace Nuvero::Game
