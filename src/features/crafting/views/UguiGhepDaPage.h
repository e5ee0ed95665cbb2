#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "features/crafting/GhepDaWindow.h"
#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

// The combine tab of the stone combine: the hint, the resulting stone, the arrow, the result,
// rate and cost lines (or the blinking warning past the highest level) and the 4 x 4 stones.
class UguiGhepDaPage : public UguiCraftingAPage<GhepDaWindow> {
 public:
  static constexpr size_t ResultGridIndex = 0;
  static constexpr size_t StoneGridIndex = 1;
  static constexpr int32_t ArrowRestX = 158;
  static constexpr int32_t InfoX = 149;
  static constexpr int32_t FirstInfoOffsetY = 108;
  static constexpr int32_t SecondInfoOffsetY = 124;
  static constexpr int32_t ThirdInfoOffsetY = 140;
  static constexpr int32_t WarningBlinkPeriod = 10;
  static constexpr int32_t WarningBlinkThreshold = 5;
  // The lines need more stones than this.
  static constexpr int32_t MinimumStoneCount = 1;
  // The shown level of a result level index.
  static constexpr int64_t ShownLevelOffset = 2;
  static constexpr int32_t SilverPaymentIndex = 0;
  static constexpr int32_t PercentScale = 100;

  using LevelCount = std::tuple<std::u16string_view, int64_t, int32_t>;

  UguiGhepDaPage();
  ~UguiGhepDaPage() override;

  // label + " " + value + "%".
  static std::u16string RateText(const LabelValue& key);
  // label + " " + level + " (x" + count + ")".
  static std::u16string LevelCountText(const LevelCount& key);
  // The warning past the highest level shows while the countdown is over or in the upper half of
  // each blink period.
  static bool WarningShows(int32_t countdown) {
    return countdown == 0 || countdown % WarningBlinkPeriod > WarningBlinkThreshold;
  }

  UguiCraftingAText& FirstInfo() const { return *firstInfo; }
  UguiCraftingAText& SecondInfo() const { return *secondInfo; }
  UguiCraftingAText& ThirdInfo() const { return *thirdInfo; }
  UguiCraftingAGrid& StoneGrid() const { return *stoneGrid; }
  UguiCraftingAEffect& ResultEffect() const { return *effect; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(GhepDaWindow& window) override;
  void PaintPageIslands(GhepDaWindow& window) override;

 private:
  void RefreshInfo(const GhepDaWindow& window, int32_t top);

  UguiCraftingAText* hint = nullptr;
  UguiItemSlot* resultSlot = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiCraftingAText* firstInfo = nullptr;
  UguiCraftingAText* secondInfo = nullptr;
  UguiCraftingAText* thirdInfo = nullptr;
  UguiCraftingAGrid* stoneGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
