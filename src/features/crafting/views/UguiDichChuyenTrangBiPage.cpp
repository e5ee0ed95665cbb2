/*
 * Draws the tab that moves enhancement levels between two pieces. BuildPage creates the labels,
 * slots, arrow and effect, RefreshPage fills them from the window's items and its isTransferDone
 * flag, and PaintPageIslands draws the result effect. All vertical positions are offsets from the
 * window's content top.
 */
#include "features/crafting/views/UguiDichChuyenTrangBiPage.h"

#include "data/Caption.h"
#include "data/Item.h"
#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiDichChuyenTrangBiPage::UguiDichChuyenTrangBiPage()
    : UguiCraftingAPage<DichChuyenTrangBiWindow>("dichChuyenTrangBi") {}
UguiDichChuyenTrangBiPage::~UguiDichChuyenTrangBiPage() = default;

void UguiDichChuyenTrangBiPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  sourceSlot = &Slot(page, "source");
  targetSlot = &Slot(page, "target");
  talismanSlot = &Slot(page, "talisman");
  arrow = Arrow(page, "arrow");
  sourceLevel = &Label(page, "sourceLevel");
  targetLevel = &Label(page, "targetLevel");
  firstInfo = &RichLabel(page, "firstInfo");
  secondInfo = &RichLabel(page, "secondInfo");
  effect = Effect(page, "resultEffect");
}

void UguiDichChuyenTrangBiPage::RefreshPage(DichChuyenTrangBiWindow& window) {
  const int32_t top = window.GetContentTop();
  const auto& items = window.transferItems;
  const auto& grids = window.slotGrids;
  // The x is the middle of the window: a width of 300 gives (300 - 8) / 2 + 4 = 150. The inset
  // cancels out here.
  hint->Show(Caption::placeEquipmentAndTransferTalisman, (window.width - 2 * HintInset) / 2 + HintInset,
             top + HintOffsetY, CenteredAlign, GreenColor);
  // One index picks both the grid and the item, so slotGrids and transferItems must keep the same
  // order for these three entries.
  PlaceSlot(*sourceSlot, *grids[SourceIndex], items[SourceIndex], Caption::equipment);
  PlaceSlot(*targetSlot, *grids[TargetIndex], items[TargetIndex], Caption::equipment);
  PlaceSlot(*talismanSlot, *grids[TalismanIndex], items[TalismanIndex], Caption::talisman);
  arrow->Place(ArrowRestX, top + ArrowOffsetY);
  // Each level depends only on its own piece, so one can show while the other slot is empty.
  if (const auto& source = items[SourceIndex])
    sourceLevel->Show(source->level, &LevelText, SourceLevelX, top + LevelOffsetY, WhiteColor);
  if (const auto& target = items[TargetIndex])
    targetLevel->Show(target->level, &LevelText, TargetLevelX, top + LevelOffsetY, WhiteColor);
  // Both outcomes use the same two labels at the same positions, so the success lines replace the
  // rules instead of adding to them.
  if (window.isTransferDone) {
    firstInfo->Show(Caption::transferSucceeded, InfoX, top + FirstInfoOffsetY, YellowColor);
    secondInfo->Show(Caption::enhanceLevelsSwapped, InfoX, top + SecondInfoOffsetY, YellowColor);
  } else {
    firstInfo->Show(Caption::transferRequiresSameType, InfoX, top + FirstInfoOffsetY, WhiteColor);
    secondInfo->Show(Caption::transferRequiresSameOrHigherLevel, InfoX, top + SecondInfoOffsetY, WhiteColor);
  }
}

// Centred on the target slot, whose grid must exist by then.
void UguiDichChuyenTrangBiPage::PaintPageIslands(DichChuyenTrangBiWindow& window) {
  const auto& target = *window.slotGrids[TargetIndex];
  effect->Paint(window, window.resultEffect.get(), CenterX(target), CenterY(target));
}

}  // namespace Nuvero::Game
