#pragma once

#include <cstdint>
#include <memory>

#include "features/crafting/LegacyTinhLuyenWindow.h"
#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

// The legacy refine tab: the centred hint, the piece, the refined result and the refine stone,
// the arrow, and the three rules before a refine (the blinking refined line after one).
class UguiLegacyTinhLuyenPage : public UguiCraftingAPage<LegacyTinhLuyenWindow> {
 public:
  static constexpr size_t SourceIndex = 0;
  static constexpr size_t ResultIndex = 1;
  static constexpr size_t StoneIndex = 2;
  static constexpr int32_t HintInset = 4;
  static constexpr int32_t CenteredAlign = 2;
  static constexpr int32_t ArrowRestX = 142;
  static constexpr int32_t InfoX = 24;
  static constexpr int32_t RefinedOffsetY = 140;
  static constexpr int32_t FirstRuleOffsetY = 127;
  static constexpr int32_t SecondRuleOffsetY = 142;
  static constexpr int32_t ThirdRuleOffsetY = 157;
  static constexpr int32_t RefinedBlinkTicks = 8;
  static constexpr int32_t RefinedBlinkPhases = 2;

  UguiLegacyTinhLuyenPage();
  ~UguiLegacyTinhLuyenPage() override;

  // The refined line shows in the even phases of 8 game ticks.
  static bool RefinedShows(int32_t gameTick) {
    return (gameTick / RefinedBlinkTicks) % RefinedBlinkPhases == 0;
  }

  UguiCraftingAText& RefinedLine() const { return *refinedLine; }
  UguiCraftingAText& FirstRule() const { return *firstRule; }
  UguiCraftingAEffect& ResultEffect() const { return *effect; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(LegacyTinhLuyenWindow& window) override;
  void PaintPageIslands(LegacyTinhLuyenWindow& window) override;

 private:
  UguiCraftingAText* hint = nullptr;
  UguiItemSlot* sourceSlot = nullptr;
  UguiItemSlot* resultSlot = nullptr;
  UguiItemSlot* stoneSlot = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiCraftingAText* refinedLine = nullptr;
  UguiCraftingAText* firstRule = nullptr;
  UguiCraftingAText* secondRule = nullptr;
  UguiCraftingAText* thirdRule = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
