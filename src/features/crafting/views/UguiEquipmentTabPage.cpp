#include "features/crafting/views/UguiEquipmentTabPage.h"

#include <exception>
#include <string>

#include "core/Utils.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIsland.h"
#include "views/UguiItemSlot.h"
#include "views/UguiVerticalTabBar.h"

namespace Nuvero::Game {

UguiEquipmentTabBody::UguiEquipmentTabBody() = default;
UguiEquipmentTabBody::~UguiEquipmentTabBody() = default;

void UguiEquipmentTabBody::Build(Node* page) {
  setTabs = UguiVerticalTabBar::Create(page, "equipSets");
  slotGroup = UguiDraw::Group(page, "slots", 0, 0);
  slots.clear();
}

void UguiEquipmentTabBody::SetCharacterIsland(std::unique_ptr<UguiWindowIsland> island) {
  character = std::move(island);
}

void UguiEquipmentTabBody::Refresh(EquipBagTabWindow& window) {
  setTabs->Refresh(window.EquipSetTabs().get(), PanelImageId);
  usedSlots = 0;
  const auto* items = window.GetSelectedEquipItems();
  if (items != nullptr) {
    static const std::u16string noLabel;
    const auto grids = window.GetEquipGrids(window.GetSelectedEquipSet());
    const int32_t side = window.EquipSlotSize();
    for (size_t i = 0; i < grids.size() && i < EquipBagTabWindow::EquipGridLayouts().size(); ++i) {
      const auto& grid = grids[i];
      if (!grid) continue;
      const auto& layout = EquipBagTabWindow::EquipGridLayouts()[i];
      for (int32_t cell = 0; cell < layout.columns * layout.rows; ++cell) {
        const int32_t index = layout.setIndexes[static_cast<size_t>(cell)];
        static const std::shared_ptr<Item> none;
        const auto& item = index >= 0 && static_cast<size_t>(index) < items->size()
                               ? (*items)[static_cast<size_t>(index)]
                               : none;
        const auto label = static_cast<size_t>(layout.firstLabel + cell);
        const auto& emptyLabel =
            index >= 0 && label < layout.labels->size() ? (*layout.labels)[label] : noLabel;
        AddSlot(grid->cx + side * (cell % layout.columns), grid->cy + side * (cell / layout.columns), item,
                grid->selectedIndex == cell, emptyLabel);
      }
    }
  }
  for (size_t i = static_cast<size_t>(usedSlots); i < slots.size(); ++i) slots[i]->SetVisible(false);
}

void UguiEquipmentTabBody::AddSlot(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected,
                                   const std::u16string& emptyLabel) {
  const auto index = static_cast<size_t>(usedSlots);
  if (index == slots.size()) slots.push_back(UguiItemSlot::Create(slotGroup, "slot" + std::to_string(index)));
  ++usedSlots;
  auto& slot = *slots[index];
  slot.SetVisible(true);
  slot.Set(x, y, item, selected, emptyLabel);
}

void UguiEquipmentTabBody::PaintIslands(EquipBagTabWindow& window) {
  for (size_t i = 0; i < static_cast<size_t>(usedSlots); ++i) slots[i]->PaintIslands();
  const auto* items = window.GetSelectedEquipItems();
  if (!character) return;
  character->SetVisible(items != nullptr);
  if (items == nullptr) return;
  Graphics& g = character->Begin(window);
  try {
    window.PaintEquipCharacter(g, *items);
  } catch (const std::exception& error) {
    Utils::Println(error, "UguiEquipmentTabBody.PaintIslands");
  }
  character->End();
}

}  // namespace Nuvero::Game
