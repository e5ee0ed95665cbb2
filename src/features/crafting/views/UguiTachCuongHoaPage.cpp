/*
 * Shows the enhancement split tab: BuildPage creates the elements, and RefreshPage positions them
 * from the window's content top and fills them with its items. The refund and both notes depend on
 * a piece being placed, while the hint, slots, arrow and stone grid are refreshed regardless.
 * PaintPageIslands draws the result effect over the preview slot.
 */
#include "features/crafting/views/UguiTachCuongHoaPage.h"

#include "data/Caption.h"
#include "data/Item.h"
#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiTachCuongHoaPage::UguiTachCuongHoaPage() : UguiCraftingAPage<TachCuongHoaWindow>("tachCuongHoa") {}
UguiTachCuongHoaPage::~UguiTachCuongHoaPage() = default;

void UguiTachCuongHoaPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  equipmentSlot = &Slot(page, "equipment");
  previewSlot = &Slot(page, "preview");
  arrow = Arrow(page, "arrow");
  refundLine = &Label(page, "refund");
  firstNote = &Label(page, "firstNote");
  secondNote = &Label(page, "secondNote");
  stoneGrid = &Grid(page, "stones");
  stoneGrid->LabelAt = &EmptySlotLabel;
  effect = Effect(page, "resultEffect");
}

void UguiTachCuongHoaPage::RefreshPage(TachCuongHoaWindow& window) {
  const int32_t top = window.GetContentTop();
  const auto& items = window.equipItems;
  const auto& grids = window.slotGrids;
  hint->Show(Caption::placeEquipmentToSplitEnhance, HintX, top + HintOffsetY, GreenColor);
  // One index picks both the grid and the item, so slotGrids and equipItems must keep the same
  // order: 0 for the piece, 1 for the preview.
  PlaceSlot(*equipmentSlot, *grids[EquipmentGridIndex], items[EquipmentGridIndex], Caption::equipment);
  PlaceSlot(*previewSlot, *grids[PreviewGridIndex], items[PreviewGridIndex], Caption::preview);
  arrow->Place(ArrowRestX, top + ArrowOffsetY);
  if (items[EquipmentGridIndex]) {
    refundLine->Show(LabelValue{Caption::lockedSilverReceivedLabel, window.lockedSilverRefund},
                     &LabelFormattedValueText, InfoX, top + RefundOffsetY, OrangeColor);
    // The notes are read with at(), which throws if the caption list has fewer than two entries.
    const auto& notes = Caption::splitEnhanceNoteLines;
    firstNote->Show(notes.at(FirstNoteIndex), InfoX, top + FirstNoteOffsetY, GreenColor);
    secondNote->Show(notes.at(SecondNoteIndex), InfoX, top + SecondNoteOffsetY, GreenColor);
  }
  stoneGrid->Refresh(grids[StoneGridIndex].get(), &window.stoneItems);
}

void UguiTachCuongHoaPage::PaintPageIslands(TachCuongHoaWindow& window) {
  const auto& preview = *window.slotGrids[PreviewGridIndex];
  // The effect is centred on the preview slot, not on the slot of the placed piece.
  effect->Paint(window, window.resultEffect.get(), CenterX(preview), CenterY(preview));
}

}  // namespace Nuvero::Game
