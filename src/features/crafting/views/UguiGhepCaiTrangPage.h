#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/crafting/CombineWindows.h"
#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

// The combine tab of the costume combine: the hint, the previewed costume, its gold fee and the
// two lines that tell the player to pick the costume and then press the default button, or the
// success line blinking with the game tick once combined; then the 25 materials.
class UguiGhepCaiTrangPage : public UguiCraftingAPage<GhepCaiTrangWindow> {
 public:
  static constexpr size_t PreviewGridIndex = 0;
  static constexpr size_t MaterialGridIndex = 2;
  static constexpr int32_t InfoX = 149;
  static constexpr int32_t FirstInfoOffsetY = 108;
  static constexpr int32_t SecondInfoOffsetY = 124;
  static constexpr int32_t ThirdInfoOffsetY = 140;
  static constexpr int32_t GoldPerLevel = 6;
  static constexpr int32_t ResultBlinkPeriod = 20;
  static constexpr int32_t ResultBlinkThreshold = 12;

  UguiGhepCaiTrangPage();
  ~UguiGhepCaiTrangPage() override;

  // The template with every "#" replaced by the value in plain decimal.
  static std::u16string FeeText(const LabelValue& key);

  UguiCraftingAText& Hint() const { return *hint; }
  UguiCraftingAText& FirstInfo() const { return *firstInfo; }
  UguiCraftingAText& SecondInfo() const { return *secondInfo; }
  UguiCraftingAText& ThirdInfo() const { return *thirdInfo; }
  UguiItemSlot& PreviewSlot() const { return *previewSlot; }
  UguiCraftingAGrid& MaterialGrid() const { return *materialGrid; }
  UguiCraftingAEffect& ResultEffect() const { return *effect; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(GhepCaiTrangWindow& window) override;
  void PaintPageIslands(GhepCaiTrangWindow& window) override;

 private:
  UguiCraftingAText* hint = nullptr;
  UguiCraftingAText* firstInfo = nullptr;
  UguiCraftingAText* secondInfo = nullptr;
  UguiCraftingAText* thirdInfo = nullptr;
  UguiItemSlot* previewSlot = nullptr;
  UguiCraftingAGrid* materialGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
