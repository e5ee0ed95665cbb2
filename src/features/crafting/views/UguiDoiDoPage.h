#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/views/UguiCraftingAPage.h"
#include "features/crafting/views/UguiServerPreviewInfoLines.h"

namespace Nuvero::Game {

// The exchange tab of the 6x equipment exchange: the hint, the main piece, the arrow, the
// previewed 7x piece, the crystal cells and the window's information lines.
class UguiDoiDoPage : public UguiCraftingAPage<DoiDoWindow> {
 public:
  static constexpr int32_t ArrowRestX = 70;
  static constexpr int32_t ArrowRestOffsetY = 35;
  static constexpr int32_t FirstCrystalIndex = 0;
  static constexpr size_t InfoLineCount = DoiDoWindow::InfoLineCapacity;

  UguiDoiDoPage();
  ~UguiDoiDoPage() override;

  // "Tinh thể" on the first crystal cell, nothing on the others.
  static const std::u16string& CrystalSlotLabel(int32_t index, int32_t column);

  UguiCraftingAText& InfoLine(size_t index) const { return infoLines.Line(index); }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(DoiDoWindow& window) override;
  void PaintPageIslands(DoiDoWindow& window) override;

 private:
  UguiCraftingAText* hint = nullptr;
  UguiItemSlot* mainSlot = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiItemSlot* resultSlot = nullptr;
  UguiCraftingAGrid* crystalGrid = nullptr;
  UguiServerPreviewInfoLines<InfoLineCount> infoLines;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
