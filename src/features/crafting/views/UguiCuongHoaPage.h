#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/crafting/CuongHoaWindow.h"
#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

// The enhancement tab: the hint, the piece, its preview one level up and the talisman, the
// arrow, both levels, then the rate and cost rows (or the blinking result, the shortage or the
// max line) and the 4 x 4 stones.
class UguiCuongHoaPage : public UguiCraftingAPage<CuongHoaWindow> {
 public:
  static constexpr size_t EquipmentGridIndex = 0;
  static constexpr size_t PreviewGridIndex = 1;
  static constexpr size_t TalismanGridIndex = 2;
  static constexpr size_t StoneGridIndex = 3;
  static constexpr size_t SourceItemIndex = 0;
  static constexpr size_t PreviewItemIndex = 1;
  static constexpr size_t TalismanItemIndex = 2;
  static constexpr int32_t ArrowRestX = 210;
  static constexpr int32_t LevelOffsetY = 60;
  static constexpr int32_t SourceLevelX = 169;
  static constexpr int32_t PreviewLevelX = 249;
  static constexpr int32_t InfoX = 149;
  static constexpr int32_t FirstInfoOffsetY = 108;
  static constexpr int32_t SecondInfoOffsetY = 124;
  static constexpr int32_t ThirdInfoOffsetY = 140;
  static constexpr int32_t ShortageBlinkPeriod = 10;
  static constexpr int32_t ShortageBlinkThreshold = 5;
  static constexpr int32_t ResultBlinkPeriod = 14;
  static constexpr int32_t ResultBlinkThreshold = 7;
  static constexpr int32_t SucceededResult = 1;
  static constexpr int32_t UnchangedResult = 2;
  static constexpr int32_t DecreasedResult = 3;

  UguiCuongHoaPage();
  ~UguiCuongHoaPage() override;

  // label + " " + rate + " %".
  static std::u16string RateText(const LabelValue& key);
  // label + " 0".
  static std::u16string FreeCostText(const std::u16string_view& label);
  // While the window cannot enhance, the shortage row shows once the blink is over and in the
  // upper part of each blink period; the result rows show in the upper half of theirs.
  static bool ShortageShows(int32_t blink) {
    return blink == 0 || blink % ShortageBlinkPeriod > ShortageBlinkThreshold;
  }
  static bool ResultShows(int32_t blink) { return blink % ResultBlinkPeriod > ResultBlinkThreshold; }

  UguiCraftingAText& SourceLevel() const { return *sourceLevel; }
  UguiCraftingAText& PreviewLevel() const { return *previewLevel; }
  UguiCraftingAText& FirstPlain() const { return *firstPlain; }
  UguiCraftingAText& FirstRich() const { return *firstRich; }
  UguiCraftingAText& SecondPlain() const { return *secondPlain; }
  UguiCraftingAText& SecondRich() const { return *secondRich; }
  UguiCraftingAText& ThirdPlain() const { return *thirdPlain; }
  UguiCraftingAGrid& StoneGrid() const { return *stoneGrid; }
  UguiCraftingAEffect& ResultEffect() const { return *effect; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(CuongHoaWindow& window) override;
  void PaintPageIslands(CuongHoaWindow& window) override;

  void RefreshInfo(const CuongHoaWindow& window, const std::vector<std::shared_ptr<Item>>& items,
                   int32_t top);
  void RefreshResult(int32_t resultCode, int32_t firstY, int32_t secondY);
  void RefreshCost(const CuongHoaWindow& window, const std::vector<std::shared_ptr<Item>>& items,
                   int32_t top);

 private:
  void ShowMaxLine(int32_t top);

  UguiCraftingAText* hint = nullptr;
  UguiItemSlot* equipmentSlot = nullptr;
  UguiItemSlot* previewSlot = nullptr;
  UguiItemSlot* talismanSlot = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiCraftingAText* sourceLevel = nullptr;
  UguiCraftingAText* previewLevel = nullptr;
  UguiCraftingAText* firstPlain = nullptr;
  UguiCraftingAText* firstRich = nullptr;
  UguiCraftingAText* secondPlain = nullptr;
  UguiCraftingAText* secondRich = nullptr;
  UguiCraftingAText* thirdPlain = nullptr;
  UguiCraftingAGrid* stoneGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
