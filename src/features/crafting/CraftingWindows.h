#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/DichChuyenTrangBiWindow.h"
#include "features/crafting/EquipBagTabWindow.h"
#include "features/crafting/KhamNgocWindow.h"
#include "features/crafting/TachCuongHoaWindow.h"
#include "features/crafting/TachNgocKhamWindow.h"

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

// The older refining window.
class LegacyTinhLuyenWindow : public BagCraftingWindow {
 public:
  static constexpr int32_t RefineMaterialId = 658;
  using BagCraftingWindow::BagCraftingWindow;
  // Asks for the preview of the item in slot 0; the request comes with the window's feature.
  virtual void RequestRefinePreview() {}
  // 0 the item to refine, 2 the refining material.
  ItemSlots refineItems = ItemSlots(3);
};

// Explosive tags upgraded with crystals.
class NangCapBuaNoWindow : public BagCraftingWindow {
 public:
  using BagCraftingWindow::BagCraftingWindow;
  ItemSlots tagItems = ItemSlots(1);
  ItemSlots crystalItems;
  int32_t selectedSlotType = -1;
};

// Items handed in for a task.
class DeliverItemsWindow : public BagCraftingWindow {
 public:
  using BagCraftingWindow::BagCraftingWindow;
  ItemSlots deliverItems;
};

// Pills moved between items.
class PillTransferWindow : public BagCraftingWindow {
 public:
  using BagCraftingWindow::BagCraftingWindow;
  ItemSlots pillItems;
};

// Equipment exchanged for other equipment, another element or crystals, by function id.
class EquipExchangeWindow : public EquipBagTabWindow {
 public:
  static constexpr int8_t ForCrystals = 78;
  EquipExchangeWindow(MainScreen* screen, const std::u16string& title, int8_t function)
      : EquipBagTabWindow(screen, title), functionId(function) {}
  // 60 to 63 exchange equipment, 68 to 71 change the element, 78 exchange for crystals.
  int8_t functionId = 0;
  ItemSlots exchangeItems;
};

// Secret-book fragments exchanged.
class DoiBiKipWindow : public BagCraftingWindow {
 public:
  using BagCraftingWindow::BagCraftingWindow;
  ItemSlots fragmentItems;
};

// Maxed explosive tags exchanged.
class DoiBuaNoWindow : public BagCraftingWindow {
 public:
  using BagCraftingWindow::BagCraftingWindow;
  ItemSlots tagItems = ItemSlots(1);
};

// Secret books trained with scrolls.
class LuyenBiKipWindow : public BagCraftingWindow {
 public:
  using BagCraftingWindow::BagCraftingWindow;
  ItemSlots scrollItems;
  int32_t selectedSlotType = -1;
};

// Refining: a main item and its materials.
class TinhLuyenWindow : public BagCraftingWindow {
 public:
  static constexpr int32_t RefineStoneId = 658;
  using BagCraftingWindow::BagCraftingWindow;
  // A refinable item or the refining stone.
  static bool IsMaterial(const Item* item);
  // The server's guide to refining.
  std::u16string guideText;
  // Choices come from the bag (containerType 0 on the bag tab).
  ItemSlots& GetActiveItemArray(Item& item);
  // Puts the item into the main slot; the preview comes with the window's feature.
  virtual void SetMainItem(std::shared_ptr<Item> item);
  ItemSlots mainItems = ItemSlots(1);
  ItemSlots materialItems;
  // 0: the main slot is selected.
  int32_t selectedSlotKind = -1;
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
