#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "features/crafting/TinhLuyenWindow.h"
#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

// The enchant tab: the window's hint, the previewed piece with its enhancement level and whether
// a refine stone is among the materials, or once enchanted the result blinking with the game
// tick; then the 25 materials.
class UguiTinhLuyenPage : public UguiCraftingAPage<TinhLuyenWindow> {
 public:
  static constexpr size_t PreviewGridIndex = 0;
  static constexpr size_t MaterialGridIndex = 2;
  static constexpr int32_t InfoX = 149;
  static constexpr int32_t FirstInfoOffsetY = 108;
  static constexpr int32_t SecondInfoOffsetY = 124;
  static constexpr int32_t ResultBlinkPeriod = 20;
  static constexpr int32_t ResultBlinkThreshold = 12;

  using PrefixLevel = std::tuple<std::u16string_view, int8_t>;

  UguiTinhLuyenPage();
  ~UguiTinhLuyenPage() override;

  // prefix + the level in decimal.
  static std::u16string PreviewLevelText(const PrefixLevel& key);

  UguiCraftingAText& Hint() const { return *hint; }
  UguiCraftingAText& FirstInfo() const { return *firstInfo; }
  UguiCraftingAText& SecondInfo() const { return *secondInfo; }
  UguiItemSlot& PreviewSlot() const { return *previewSlot; }
  UguiCraftingAGrid& MaterialGrid() const { return *materialGrid; }
  UguiCraftingAEffect& ResultEffect() const { return *effect; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(TinhLuyenWindow& window) override;
  void PaintPageIslands(TinhLuyenWindow& window) override;
  // The lines of a finished enchant: failed (2, 3) with what became of the piece, else success.
  void RefreshResult(int32_t resultCode, int32_t top);

 private:
  UguiCraftingAText* hint = nullptr;
  UguiCraftingAText* firstInfo = nullptr;
  UguiCraftingAText* secondInfo = nullptr;
  UguiItemSlot* previewSlot = nullptr;
  UguiCraftingAGrid* materialGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
