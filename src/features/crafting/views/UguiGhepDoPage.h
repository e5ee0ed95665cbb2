#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/crafting/GhepDoWindow.h"
#include "features/crafting/views/UguiCraftingAPage.h"
#include "features/crafting/views/UguiServerPreviewInfoLines.h"

namespace Nuvero::Game {

// The combine tab of the identical-item combine: the hint, the pieces to combine (the first is
// the main one), the arrow, the previewed result and the window's information lines.
class UguiGhepDoPage : public UguiCraftingAPage<GhepDoWindow> {
 public:
  static constexpr int32_t ArrowRestX = 98;
  static constexpr int32_t ArrowRestOffsetY = 47;
  static constexpr int32_t MainSlotIndex = 0;
  static constexpr size_t InfoLineCount = GhepDoWindow::InfoLineCapacity;

  UguiGhepDoPage();
  ~UguiGhepDoPage() override;

  // "Chính" on the main piece's cell, nothing on the others.
  static const std::u16string& MergeSlotLabel(int32_t index, int32_t column);

  UguiCraftingAText& InfoLine(size_t index) const { return infoLines.Line(index); }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(GhepDoWindow& window) override;
  void PaintPageIslands(GhepDoWindow& window) override;

 private:
  UguiCraftingAText* hint = nullptr;
  UguiCraftingAGrid* mergeGrid = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiItemSlot* resultSlot = nullptr;
  UguiServerPreviewInfoLines<InfoLineCount> infoLines;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
