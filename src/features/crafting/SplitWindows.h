#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"

namespace Nuvero::Game {

class Item;

// A combined gear item split back into what it was combined from. Tab 0 is the split page.
class SplitWindow : public EquipBagTabWindow {
 public:
  SplitWindow(MainScreen* screen, const std::u16string& title)
      : EquipBagTabWindow(screen, title), sourceItems(1) {}
  // Asks for the split preview of the item in the source slot; the request comes with the
  // window's feature.
  virtual void RequestSplitPreview() {}
  std::vector<std::shared_ptr<Item>> sourceItems;
  // 1: the source slot.
  int32_t selectedSlotType = -1;
};

class TachCaiTrangWindow : public SplitWindow {
 public:
  using SplitWindow::SplitWindow;
};

// The split windows of one template type.
template <int32_t Type>
class TypedSplitWindow : public SplitWindow {
 public:
  static constexpr int32_t TargetType = Type;
  using SplitWindow::SplitWindow;
};

class TachTantoWindow : public TypedSplitWindow<15> {
 public:
  using TypedSplitWindow::TypedSplitWindow;
};

class TachThoiTrangWindow : public TypedSplitWindow<16> {
 public:
  using TypedSplitWindow::TypedSplitWindow;
};

class TachPetWindow : public TypedSplitWindow<40> {
 public:
  using TypedSplitWindow::TypedSplitWindow;
};

class TachCanhWindow : public TypedSplitWindow<18> {
 public:
  using TypedSplitWindow::TypedSplitWindow;
};

class TachMatWindow : public TypedSplitWindow<17> {
 public:
  using TypedSplitWindow::TypedSplitWindow;
};

// The aura family's split window, for the target type given at construction.
class TachHaoQuangWindow : public SplitWindow {
 public:
  TachHaoQuangWindow(MainScreen* screen, const std::u16string& title, int32_t type)
      : SplitWindow(screen, title), targetType(type) {}
  bool IsTargetType(const Item* item) const;
  int32_t targetType = -1;
};

}  // namespace Nuvero::Game
