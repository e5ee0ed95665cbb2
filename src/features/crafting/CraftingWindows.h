#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/DeliverItemsWindow.h"
#include "features/crafting/DichChuyenTrangBiWindow.h"
#include "features/crafting/DoiBiKipWindow.h"
#include "features/crafting/DoiBuaNoWindow.h"
#include "features/crafting/EquipBagTabWindow.h"
#include "features/crafting/EquipExchangeWindow.h"
#include "features/crafting/KhamNgocWindow.h"
#include "features/crafting/LegacyTinhLuyenWindow.h"
#include "features/crafting/TinhLuyenWindow.h"

namespace Nuvero::Game {

class Item;

// The crafting, upgrade and exchange windows that the item popup and the item moves reach: the
// slots they stage items in and which slot was touched last. Their pages, requests and results
// come with their own features; here stand the state and the tests the popup reads.
using ItemSlots = std::vector<std::shared_ptr<Item>>;

// A crafting window on the bag alone: its work page, then the bag.
class BagCraftingWindow : public BagTabWindow {
 public:
  BagCraftingWindow(MainScreen* screen, const std::u16string& title) : BagTabWindow(screen, {title}) {}
};

// Stones combined into a better stone.
class GhepDaWindow : public BagCraftingWindow {
 public:
  using BagCraftingWindow::BagCraftingWindow;
  ItemSlots stoneItems;
  std::shared_ptr<Item> resultItem;
};

// Equipment enhanced with stones.
class CuongHoaWindow : public EquipBagTabWindow {
 public:
  CuongHoaWindow(MainScreen* screen, const std::u16string& title)
      : EquipBagTabWindow(screen, title), enhanceItems(3), stoneItems(16) {}
  ItemSlots enhanceItems;
  ItemSlots stoneItems;
  int32_t selectedSlotType = -1;
  // The window is enhancing by itself (automatic stone combining waits meanwhile).
  bool isAutoCuongHoa = false;
};

// The enhancement taken back off an item.
class TachCuongHoaWindow : public EquipBagTabWindow {
 public:
  using EquipBagTabWindow::EquipBagTabWindow;
  ItemSlots equipItems = ItemSlots(1);
  int32_t selectedSlotType = -1;
};

// Inlaid gems taken back out of equipment.
class TachNgocKhamWindow : public EquipBagTabWindow {
 public:
  using EquipBagTabWindow::EquipBagTabWindow;
  // Rebuilds the gem filter from the placed equipment; the filter comes with the window's feature.
  virtual void RefreshGemFilter() {}
  ItemSlots equipItems = ItemSlots(1);
  int32_t selectedSlotType = -1;
};

// Explosive tags upgraded with crystals.
class NangCapBuaNoWindow : public BagCraftingWindow {
 public:
  using BagCraftingWindow::BagCraftingWindow;
  ItemSlots tagItems = ItemSlots(1);
  ItemSlots crystalItems;
  int32_t selectedSlotType = -1;
};

// Pills moved between items.
class PillTransferWindow : public BagCraftingWindow {
 public:
  using BagCraftingWindow::BagCraftingWindow;
  ItemSlots pillItems;
};

// Secret books trained with scrolls.
class LuyenBiKipWindow : public BagCraftingWindow {
 public:
  using BagCraftingWindow::BagCraftingWindow;
  ItemSlots scrollItems;
  int32_t selectedSlotType = -1;
};

// A crafting window of four slots whose own rules choose and take out.
class SlotKindCraftingWindow : public BagCraftingWindow {
 public:
  static constexpr size_t SlotCount = 4;
  SlotKindCraftingWindow(MainScreen* screen, const std::u16string& title)
      : BagCraftingWindow(screen, title), slotItems(SlotCount) {}
  // Not yet placed; the eligibility of an item kind comes with the window's feature.
  bool CoTheChon(const Item* item) const;
  // The window's own choose and take-out; placing comes with the window's feature, so until then
  // they only keep the item in the first free slot, or take it out of its slot.
  virtual void Chon(std::shared_ptr<Item> item);
  virtual void LayRa(const std::shared_ptr<Item>& item);
  ItemSlots slotItems;
  // 0: the main slot is selected.
  int32_t selectedSlotKind = -1;
};

// Equipment combined.
class GhepDoWindow : public SlotKindCraftingWindow {
 public:
  using SlotKindCraftingWindow::SlotKindCraftingWindow;
};

// Equipment exchanged.
class DoiDoWindow : public SlotKindCraftingWindow {
 public:
  using SlotKindCraftingWindow::SlotKindCraftingWindow;
};

}  // namespace Nuvero::Game
