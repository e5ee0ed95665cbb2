/*
 * Fills the costume split tab from its window's state. BuildPage creates every element once and
 * sets up the result grid; RefreshPage then places them relative to the window's content top and
 * picks one info line by whether the split is done. The result effect is painted separately in
 * PaintPageIslands, centred on the source slot. Both passes read the same source grid, which must
 * exist because it is dereferenced unchecked.
 */
#include "features/crafting/views/UguiTachCaiTrangPage.h"

#include "data/Caption.h"
#include "features/crafting/views/UguiCraftingBResult.h"
#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

// The success line blinks as those of the gear split pages.
static_assert(UguiTachCaiTrangPage::ResultBlinkPeriod == UguiCraftingBResult::BlinkPeriod &&
              UguiTachCaiTrangPage::ResultBlinkThreshold == UguiCraftingBResult::BlinkHiddenTicks);

namespace {

// Returns a reference, so the fallback for a too short name list is a static empty string rather
// than a temporary.
const std::u16string& CostumeLabel() {
  static const std::u16string none;
  const auto& names = Caption::costumeTypeNames;
  return UguiTachCaiTrangPage::CostumeTypeIndex < names.size() ? names[UguiTachCaiTrangPage::CostumeTypeIndex]
                                                               : none;
}

}  // namespace

UguiTachCaiTrangPage::UguiTachCaiTrangPage() : UguiCraftingAPage<TachCaiTrangWindow>("tachCaiTrang") {}
UguiTachCaiTrangPage::~UguiTachCaiTrangPage() = default;

void UguiTachCaiTrangPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  arrow = UguiCraftingAArrow::Create(page, "arrow", UguiCraftingAArrow::MirroredTransform);
  succeededLine = &Label(page, "succeeded");
  restrictionLine = &Label(page, "restriction");
  sourceSlot = &Slot(page, "source");
  resultGrid = &Grid(page, "results");
  // The window numbers a pressed piece as its sideways-scrolling grid does.
  resultGrid->SelectsByItemCount = true;
  resultGrid->LabelAt = &EmptySlotLabel;
  effect = Effect(page, "resultEffect");
}

void UguiTachCaiTrangPage::RefreshPage(TachCaiTrangWindow& window) {
  const int32_t top = window.GetContentTop();
  const auto& source = *window.slotGrids[SourceGridIndex];
  hint->Show(Caption::placeCostumeToSplit, HintX, top + HintOffsetY, GreenColor);
  // The arrow's x follows the slot: with source.cx at 200 it is placed at 160.
  arrow->Place(source.cx - ArrowGap, top + ArrowOffsetY);
  // Before the split the restriction line shows steadily. Afterwards only the success line can
  // show, and on hidden blink ticks neither is shown.
  if (!window.isSplitDone) {
    restrictionLine->Show(Caption::onlyCombinedCostumeAllowed, InfoX, top + RestrictionOffsetY, OrangeColor);
  } else if (UguiCraftingBResult::IsMessageBlinkOn()) {
    succeededLine->Show(Caption::costumeSplitSucceeded, InfoX, top + SucceededOffsetY, YellowColor);
  }
  // Static so that the reference below can bind to a lasting null item when the window has no
  // source entry.
  static const std::shared_ptr<Item> none;
  const auto& costume =
      SourceItemIndex < window.sourceItems.size() ? window.sourceItems[SourceItemIndex] : none;
  PlaceSlot(*sourceSlot, source, costume, CostumeLabel());
  resultGrid->Refresh(window.slotGrids[ResultGridIndex].get(), &window.resultItems);
}

void UguiTachCaiTrangPage::PaintPageIslands(TachCaiTrangWindow& window) {
  const auto& source = *window.slotGrids[SourceGridIndex];
  effect->Paint(window, window.resultEffect.get(), CenterX(source), CenterY(source));
}

}  // namespace Nuvero::Game
