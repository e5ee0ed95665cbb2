#include "views/hud/UguiHudControlItem.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <typeinfo>

#include "core/DynamicTypeCheck.h"
#include "game/PartyList.h"
#include "game/QuestTracker.h"
#include "ui/Button.h"
#include "views/hud/UguiHudButtonItem.h"
#include "views/hud/UguiHudIslandItem.h"

namespace Nuvero::Game {

namespace {

std::array<UguiHudControlItem::Factory, 4>& Factories() {
  static std::array<UguiHudControlItem::Factory, 4> factories;
  return factories;
}

}  // namespace

UguiHudControlItem::ItemKind UguiHudControlItem::KindOf(const UiControl* control) {
  if (control == nullptr) return ItemKind::Island;
  // Most controls of a panel are plain buttons, asked every frame: a plain button
  // is neither a quest tracker nor a party list, and the type alone tells it.
  if (typeid(*control) == typeid(Button)) {
    return UguiHudButtonItem::Supports(*static_cast<const Button*>(control)) ? ItemKind::Button
                                                                             : ItemKind::Island;
  }
  // Any other control's kind follows from its type alone (a button item is for plain buttons
  // only), remembered per type rather than cast for each control every frame.
  if (IsDynamicType<QuestTracker>(control)) return ItemKind::QuestTracker;
  if (IsDynamicType<PartyList>(control)) return ItemKind::PartyList;
  if (IsDynamicType<Button>(control) && UguiHudButtonItem::Supports(*static_cast<const Button*>(control))) {
    return ItemKind::Button;
  }
  return ItemKind::Island;
}

std::unique_ptr<UguiHudControlItem> UguiHudControlItem::Create(Node* parent, UiControl& control) {
  const ItemKind kind = KindOf(&control);
  if (kind == ItemKind::Button)
    return std::make_unique<UguiHudButtonItem>(parent, dynamic_cast<Button&>(control));
  if (kind == ItemKind::QuestTracker || kind == ItemKind::PartyList) {
    const Factory& factory = Factories()[static_cast<size_t>(kind)];
    if (factory) return factory(parent, control);
    // Painted by its own painting meanwhile, under the kind it has.
    return std::make_unique<UguiHudIslandItem>(parent, control, kind);
  }
  return std::make_unique<UguiHudIslandItem>(parent, control);
}

void UguiHudControlItem::SetFactory(ItemKind kind, Factory factory) {
  if (kind == ItemKind::QuestTracker || kind == ItemKind::PartyList) {
    Factories()[static_cast<size_t>(kind)] = std::move(factory);
  }
}

void UguiHudControlItem::ResetForTests() {
  for (auto& factory : Factories()) factory = nullptr;
}

void UguiHudControlItem::Destroy() {
  Node* root = Root();
  if (root == nullptr) return;
  root->SetActive(false);
  if (root->Parent() != nullptr) root->Parent()->DestroyChild(root);
}

std::string UguiHudControlItem::ShortTypeName(const UiControl& control) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(control).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : typeid(control).name();
  std::free(demangled);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Nuvero::Game
