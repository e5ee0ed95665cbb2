/*
 * Presents the legacy refine tab, with the piece, the refined result and the stone in three slots.
 * Building binds the widgets, and each refresh places them and shows either the rules or, after a
 * refine, the blinking notice. The window's done flag makes that choice, while the global game
 * tick sets the blink. The effect pass reuses the result cell from the window.
 */
#include "features/crafting/views/UguiLegacyTinhLuyenPage.h"

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiLegacyTinhLuyenPage::UguiLegacyTinhLuyenPage()
    : UguiCraftingAPage<LegacyTinhLuyenWindow>("legacyTinhLuyen") {}
UguiLegacyTinhLuyenPage::~UguiLegacyTinhLuyenPage() = default;

void UguiLegacyTinhLuyenPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  sourceSlot = &Slot(page, "source");
  resultSlot = &Slot(page, "result");
  stoneSlot = &Slot(page, "stone");
  arrow = Arrow(page, "arrow");
  refinedLine = &RichLabel(page, "refined");
  firstRule = &RichLabel(page, "firstRule");
  secondRule = &RichLabel(page, "secondRule");
  thirdRule = &RichLabel(page, "thirdRule");
  effect = Effect(page, "resultEffect");
}

void UguiLegacyTinhLuyenPage::RefreshPage(LegacyTinhLuyenWindow& window) {
  const int32_t top = window.GetContentTop();
  // Items and cells share one set of indices, so both must keep the order source, result, stone.
  const auto& items = window.refineItems;
  const auto& grids = window.slotGrids;
  // The x is the middle of the inset area, passed with the centred alignment: a width of 200 gives
  // 192 / 2 + 4 = 100.
  hint->Show(Caption::placeEquipmentAndRefineStone, (window.width - 2 * HintInset) / 2 + HintInset,
             top + HintOffsetY, CenteredAlign, GreenColor);
  PlaceSlot(*sourceSlot, *grids[SourceIndex], items[SourceIndex], Caption::equipment);
  PlaceSlot(*resultSlot, *grids[ResultIndex], items[ResultIndex], Caption::equipment);
  PlaceSlot(*stoneSlot, *grids[StoneIndex], items[StoneIndex], Caption::refineStoneLabel);
  arrow->Place(ArrowRestX, top + ArrowOffsetY);
  // The rules and the refined notice overlap in height, so just one group is shown in a refresh.
  if (!window.isRefineDone) {
    firstRule->Show(Caption::refineOneLineAtATime, InfoX, top + FirstRuleOffsetY, WhiteColor);
    secondRule->Show(Caption::oneRefineStoneRandomStat, InfoX, top + SecondRuleOffsetY, WhiteColor);
    thirdRule->Show(Caption::fiftyRefineStonesMaxStat, InfoX, top + ThirdRuleOffsetY, WhiteColor);
  } else if (RefinedShows(DataCenter::GetInstance().gameTick)) {
    // Ticks 0 to 7 show the notice, 8 to 15 do not, and 16 starts over; in the off phase the rules
    // do not come back.
    refinedLine->Show(Caption::equipmentRefined, InfoX, top + RefinedOffsetY, YellowColor);
  }
}

// Centred on the result cell, not the source piece.
void UguiLegacyTinhLuyenPage::PaintPageIslands(LegacyTinhLuyenWindow& window) {
  const auto& result = *window.slotGrids[ResultIndex];
  effect->Paint(window, window.resultEffect.get(), CenterX(result), CenterY(result));
}

}  // namespace Nuvero::Game
