/*
 * Declares the page for the transfer window, with its layout constants and the elements it keeps
 * between refreshes. The page base drives it through the three protected overrides, and BuildPage
 * has to come first because the other two use the elements it creates.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "features/crafting/DichChuyenTrangBiWindow.h"
#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

// The transfer tab: the centred hint, the source and target pieces and the talisman, the arrow,
// each piece's level while it is placed, and the two rules (the success lines after a transfer).
class UguiDichChuyenTrangBiPage : public UguiCraftingAPage<DichChuyenTrangBiWindow> {
 public:
  // These three indexes address both the window's slot grids and its transfer items.
  static constexpr size_t SourceIndex = 0;
  static constexpr size_t TargetIndex = 1;
  static constexpr size_t TalismanIndex = 2;
  static constexpr int32_t HintInset = 4;
  static constexpr int32_t CenteredAlign = 2;
  static constexpr int32_t ArrowRestX = 142;
  // The OffsetY values are added to the content top at each refresh, while the X values are used
  // as they stand.
  static constexpr int32_t LevelOffsetY = 60;
  static constexpr int32_t SourceLevelX = 101;
  static constexpr int32_t TargetLevelX = 181;
  static constexpr int32_t InfoX = 24;
  static constexpr int32_t FirstInfoOffsetY = 108;
  // Sits 16 below the first info line.
  static constexpr int32_t SecondInfoOffsetY = 124;

  UguiDichChuyenTrangBiPage();
  ~UguiDichChuyenTrangBiPage() override;

  // The accessors dereference without a check, so they may only be called after BuildPage.
  UguiCraftingAText& Hint() const { return *hint; }
  UguiCraftingAText& SourceLevel() const { return *sourceLevel; }
  UguiCraftingAText& TargetLevel() const { return *targetLevel; }
  UguiCraftingAText& FirstInfo() const { return *firstInfo; }
  UguiCraftingAText& SecondInfo() const { return *secondInfo; }
  UguiCraftingAEffect& ResultEffect() const { return *effect; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(DichChuyenTrangBiWindow& window) override;
  void PaintPageIslands(DichChuyenTrangBiWindow& window) override;

 private:
  // The raw pointers are null until BuildPage and are not freed by this class; only the arrow and
  // the effect are owned here.
  UguiCraftingAText* hint = nullptr;
  UguiItemSlot* sourceSlot = nullptr;
  UguiItemSlot* targetSlot = nullptr;
  UguiItemSlot* talismanSlot = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiCraftingAText* sourceLevel = nullptr;
  UguiCraftingAText* targetLevel = nullptr;
  UguiCraftingAText* firstInfo = nullptr;
  UguiCraftingAText* secondInfo = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
