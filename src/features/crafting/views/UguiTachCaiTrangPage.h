#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/crafting/SplitWindows.h"
#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

// The split tab of the costume split: the hint, the costume slot with the arrow left of it
// pointing towards the 5 x 4 grid of the pieces the split gives, and the line that only combined
// costumes are taken, or the success line blinking with the game tick once split.
class UguiTachCaiTrangPage : public UguiCraftingAPage<TachCaiTrangWindow> {
 public:
  static constexpr size_t SourceGridIndex = 0;
  static constexpr size_t ResultGridIndex = 2;
  static constexpr size_t SourceItemIndex = 0;
  static constexpr size_t CostumeTypeIndex = 0;
  static constexpr int32_t ArrowGap = 40;
  static constexpr int32_t InfoX = 149;
  static constexpr int32_t SucceededOffsetY = 108;
  static constexpr int32_t RestrictionOffsetY = 68;
  static constexpr int32_t ResultBlinkPeriod = 20;
  static constexpr int32_t ResultBlinkThreshold = 12;

  UguiTachCaiTrangPage();
  ~UguiTachCaiTrangPage() override;

  UguiCraftingAText& Hint() const { return *hint; }
  UguiCraftingAArrow& ArrowElement() const { return *arrow; }
  UguiCraftingAText& SucceededLine() const { return *succeededLine; }
  UguiCraftingAText& RestrictionLine() const { return *restrictionLine; }
  UguiItemSlot& SourceSlot() const { return *sourceSlot; }
  UguiCraftingAGrid& ResultGrid() const { return *resultGrid; }
  UguiCraftingAEffect& ResultEffect() const { return *effect; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(TachCaiTrangWindow& window) override;
  void PaintPageIslands(TachCaiTrangWindow& window) override;

 private:
  UguiCraftingAText* hint = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiCraftingAText* succeededLine = nullptr;
  UguiCraftingAText* restrictionLine = nullptr;
  UguiItemSlot* sourceSlot = nullptr;
  UguiCraftingAGrid* resultGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
