/*
 * Draws the stone combine tab from the state of its window. Building binds the labels, slots,
 * arrow, grid and effect once; each refresh then positions them below the window's content top and
 * picks which information lines apply. The text helpers turn a tuple of label and numbers into the
 * finished line. The effect is painted in a separate pass, which reads the same result cell as the
 * refresh.
 */
#include "features/crafting/views/UguiGhepDaPage.h"

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiGhepDaPage::UguiGhepDaPage() : UguiCraftingAPage<GhepDaWindow>("ghepDa") {}
UguiGhepDaPage::~UguiGhepDaPage() = default;

std::u16string UguiGhepDaPage::RateText(const LabelValue& key) {
  std::u16string text = LabelValueText(key);
  text += u'%';
  return text;
}

// Extends the plain label and level text with the count, so a label with level 5 and count 3 ends
// in "5 (x3)".
std::u16string UguiGhepDaPage::LevelCountText(const LevelCount& key) {
  std::u16string text = LabelValueText({std::get<0>(key), std::get<1>(key)});
  text += u" (x";
  TextUtils::AppendDecimal(text, std::get<2>(key));
  text += u')';
  return text;
}

void UguiGhepDaPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  resultSlot = &Slot(page, "result");
  arrow = Arrow(page, "arrow");
  firstInfo = &Label(page, "firstInfo");
  secondInfo = &Label(page, "secondInfo");
  thirdInfo = &Label(page, "thirdInfo");
  stoneGrid = &Grid(page, "stones");
  stoneGrid->SelectsByItemCount = true;
  stoneGrid->LabelAt = &EmptySlotLabel;
  effect = Effect(page, "resultEffect");
}

void UguiGhepDaPage::RefreshPage(GhepDaWindow& window) {
  const int32_t top = window.GetContentTop();
  hint->Show(Caption::placeStonesToCombine, HintX, top + HintOffsetY, GreenColor);
  PlaceSlot(*resultSlot, *window.slotGrids[ResultGridIndex], window.resultItem, Caption::preview);
  arrow->Place(ArrowRestX, top + ArrowOffsetY);
  // Information needs at least two stones as well as some points; one stone alone leaves these
  // lines out of the refresh.
  if (window.totalStonePoints > 0 && window.stoneCount > MinimumStoneCount) RefreshInfo(window, top);
  stoneGrid->Refresh(window.slotGrids[StoneGridIndex].get(), &window.stoneItems);
}

void UguiGhepDaPage::RefreshInfo(const GhepDaWindow& window, int32_t top) {
  if (!window.ResultIsValid()) {
    // A countdown of 26 leaves 6 and shows the warning, 25 leaves 5 and does not; at 0 it stays
    // on.
    if (WarningShows(window.maxLevelWarningTicks))
      firstInfo->Show(Caption::stoneExceedsMax, InfoX, top + FirstInfoOffsetY, OrangeColor);
    // Level, rate and cost are meaningful just for a valid result, so none of them is shown here.
    return;
  }
  // The index counts from 0 while the lowest shown result is level 2, so index 3 reads as level 5.
  const int64_t level = int64_t{window.resultLevelIndex} + ShownLevelOffset;
  // The count is added for two or more resulting stones; otherwise the line ends at the level.
  if (window.resultStoneCount > 1) {
    firstInfo->Show(LevelCount{Caption::combineIntoStoneLevel, level, window.resultStoneCount},
                    &LevelCountText, InfoX, top + FirstInfoOffsetY, OrangeColor);
  } else {
    firstInfo->Show(LabelValue{Caption::combineIntoStoneLevel, level}, &LabelValueText, InfoX,
                    top + FirstInfoOffsetY, OrangeColor);
  }
  secondInfo->Show(LabelValue{Caption::successRateLabel, window.successRate}, &RateText, InfoX,
                   top + SecondInfoOffsetY, OrangeColor);
  const auto& costLabel = window.SilverTypeIndex() == SilverPaymentIndex ? Caption::silverCostLabel
                                                                         : Caption::lockedSilverCostLabel;
  thirdInfo->Show(LabelValue{costLabel, window.silverCost}, &LabelFormattedValueText, InfoX,
                  top + ThirdInfoOffsetY, OrangeColor);
}

// The centre comes from the result grid, so the effect follows the cell when the window moves it.
void UguiGhepDaPage::PaintPageIslands(GhepDaWindow& window) {
  const auto& result = *window.slotGrids[ResultGridIndex];
  effect->Paint(window, window.resultEffect.get(), CenterX(result), CenterY(result));
}

}  // namespace Nuvero::Game
