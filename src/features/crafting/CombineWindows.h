#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"

namespace Nuvero::Game {

class Item;

// Gear combined from a main item and materials. Tab 0 is the combine page.
class CombineWindow : public EquipBagTabWindow {
 public:
  CombineWindow(MainScreen* screen, const std::u16string& title)
      : EquipBagTabWindow(screen, title), mainItems(1) {}
  // Puts the item into the main slot; the preview comes with the window's feature.
  virtual void SetMainItem(std::shared_ptr<Item> item) { mainItems[0] = std::move(item); }
  std::vector<std::shared_ptr<Item>> mainItems;
  std::vector<std::shared_ptr<Item>> materialItems;
  // 0: the main slot.
  int32_t selectedSlotType = -1;
};

class GhepCaiTrangWindow : public CombineWindow {
 public:
  using CombineWindow::CombineWindow;
};

class GhepTantoWindow : public CombineWindow {
 public:
  static constexpr int32_t TantoType = 15;
  static constexpr int32_t FragmentId = 1082;
  using CombineWindow::CombineWindow;
  // A tanto fragment: item 1082, or a stackable whose name speaks of a tanto fragment.
  static bool IsManhTanto(const Item* item);
  // A fragment, or a type-15 item that never expires and whose level the player has reached.
  static bool CanUseMaterial(const Item* item);
};

// The combine windows of one template type: fashion, pets, wings or eyes.
template <int32_t Type>
class TypedCombineWindow : public CombineWindow {
 public:
  static constexpr int32_t TargetType = Type;
  using CombineWindow::CombineWindow;
};

class GhepThoiTrangWindow : public TypedCombineWindow<16> {
 public:
  using TypedCombineWindow::TypedCombineWindow;
};

class GhepPetWindow : public TypedCombineWindow<40> {
 public:
  using TypedCombineWindow::TypedCombineWindow;
};

class GhepCanhWindow : public TypedCombineWindow<18> {
 public:
  using TypedCombineWindow::TypedCombineWindow;
};

class GhepMatWindow : public TypedCombineWindow<17> {
 public:
  using TypedCombineWindow::TypedCombineWindow;
};

// The aura family: aura (44), effect (45) and soul-ring (46) items, or one of them.
class GhepHaoQuangWindow : public CombineWindow {
 public:
  GhepHaoQuangWindow(MainScreen* screen, const std::u16string& title, int32_t type)
      : CombineWindow(screen, title), targetType(type) {}
  static bool IsHaoQuangType(const Item* item);
  // With a negative target type any aura-family item, else that template type.
  static bool IsOfTargetType(int32_t targetType, const Item* item);
  bool IsTargetType(const Item* item) const { return IsOfTargetType(targetType, item); }
  // The target type and, once a main item is placed, the main item's type.
  bool CanUseMaterial(const Item* item) const;
  int32_t targetType = -1;
};

}  // namespace Nuvero::Game
