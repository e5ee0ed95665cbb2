#pragma once

#include <cstdint>
#include <memory>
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

  UguiEquipmentTabBody();
  ~UguiEquipmentTabBody();

  void Build(Node* page);
  void SetCharacterIsland(std::unique_ptr<UguiWindowIsland> island);
  void Refresh(EquipBagTabWindow& window);
  void PaintIslands(EquipBagTabWindow& window);

  int32_t UsedSlots() const { return usedSlots; }
  UguiItemSlot& SlotAt(size_t index) const { return *slots[index]; }

 private:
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
