#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

class UguiItemSlot;
class UguiVerticalTabBar;
class UguiWindowIsland;

// What the equipment tab of an equipment bag-tab window shows: the set selector, the sixteen
// slots of the selected set in its five grids and the player wearing that set. Reads the window
// and the player only.
class UguiEquipmentTabBody {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t EquipmentTabIndex = EquipBagTabWindow::EquipmentTab;
  static constexpr int32_t PanelImageId = EquipBagTabWindow::EquipSetPanelImageId;
  static constexpr int32_t LeftColumnGrid = 0;
  static constexpr int32_t RightColumnGrid = 1;
  static constexpr int32_t SpecialRowGrid = 2;
  static constexpr int32_t FirstCostumeGrid = 3;
  static constexpr int32_t SecondCostumeGrid = 4;
  static constexpr int32_t FirstSpecialSlot = 10;
  static constexpr int32_t SpecialSlotCount = 4;
  static constexpr int32_t FirstCostumeSlot = 14;
  static constexpr int32_t SecondCostumeSlot = 15;
  // The set slots of the two columns, top to bottom.
  static constexpr std::array<int32_t, 5> LeftColumnSlots = {0, 2, 4, 6, 8};
  static constexpr std::array<int32_t, 5> RightColumnSlots = {1, 3, 5, 7, 9};
  using Items = std::vector<std::shared_ptr<Item>>;

  UguiEquipmentTabBody();
  ~UguiEquipmentTabBody();

  void Build(Node* page);
  void SetCharacterIsland(std::unique_ptr<UguiWindowIsland> island);
  void Refresh(EquipBagTabWindow& window);
  void PaintIslands(EquipBagTabWindow& window);

  int32_t UsedSlots() const { return usedSlots; }
  UguiItemSlot& SlotAt(size_t index) const { return *slots[index]; }
  size_t PoolSize() const { return slots.size(); }
  UguiVerticalTabBar& SetTabs() const { return *setTabs; }
  UguiWindowIsland* Character() const { return character.get(); }
  // A set shorter than its sixteen slots shows the missing ones empty.
  static const std::shared_ptr<Item>& ItemAt(const Items& items, int32_t index);

 private:
  static const std::u16string& LabelAt(const std::vector<std::u16string>& labels, size_t index);
  void AddColumn(const GridView& grid, const Items& items, std::span<const int32_t> slotIndices,
                 const std::vector<std::u16string>& labels);
  void AddSpecialRow(const GridView& grid, const Items& items, int32_t slotSize);
  void AddCostume(const GridView& grid, const Items& items, int32_t slotIndex, const std::u16string& label);
  void AddSlot(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected,
               const std::u16string& emptyLabel);

  std::vector<std::unique_ptr<UguiItemSlot>> slots;
  std::unique_ptr<UguiVerticalTabBar> setTabs;
  Node* slotGroup = nullptr;
  std::unique_ptr<UguiWindowIsland> character;
  int32_t usedSlots = 0;
};

// The equipment tab page (tab 1) of an equipment bag-tab window's view.
template <typename TWindow>
class UguiEquipmentTabPage : public UguiTabPage<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t EquipmentTabIndex = UguiEquipmentTabBody::EquipmentTabIndex;

  UguiEquipmentTabPage() : UguiTabPage<TWindow>("equipment", EquipmentTabIndex) {}

  // The figure's island is made after the other elements, so that it is drawn over the panel.
  void Build(Node* page) override {
    body.Build(page);
    body.SetCharacterIsland(this->Island(page, "character"));
  }
  void Refresh(TWindow& window) override { body.Refresh(window); }
  void PaintIslands(TWindow& window) override { body.PaintIslands(window); }
  UguiEquipmentTabBody& Body() { return body; }

 private:
  UguiEquipmentTabBody body;
};

}  // namespace Nuvero::Game
