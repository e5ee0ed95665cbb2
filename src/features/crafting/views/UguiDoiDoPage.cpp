/*
 * Creates the exchange tab's elements in BuildPage, fills them from a DoiDoWindow in RefreshPage
 * and paints the result effect in PaintPageIslands; BuildPage must run first, because the other
 * two dereference the pointers it sets.
 */
#include "features/crafting/views/UguiDoiDoPage.h"

#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

UguiDoiDoPage::UguiDoiDoPage() : UguiCraftingAPage<DoiDoWindow>("doiDo") {}
UguiDoiDoPage::~UguiDoiDoPage() = default;

// Returns a reference, so each branch has to name a string that outlives the call. Index 0 takes
// the window's label and every other index goes to EmptySlotLabel.
const std::u16string& UguiDoiDoPage::CrystalSlotLabel(int32_t index, int32_t column) {
  return index == FirstCrystalIndex ? DoiDoWindow::CrystalSlotLabel : EmptySlotLabel(index, column);
}

void UguiDoiDoPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  mainSlot = &Slot(page, "main");
  arrow = Arrow(page, "arrow");
  resultSlot = &Slot(page, "result");
  crystalGrid = &Grid(page, "crystals");
  crystalGrid->LabelAt = &CrystalSlotLabel;
  infoLines.Build(*this, page);
  effect = Effect(page, "resultEffect");
}

void UguiDoiDoPage::RefreshPage(DoiDoWindow& window) {
  const int32_t top = window.GetContentTop();
  hint->Show(window.HintText(), HintX, top + HintOffsetY, GreenColor);
  PlaceSlot(*mainSlot, *window.oChinh, window.mainItem, DoiDoWindow::MainSlotLabel);
  arrow->Place(ArrowRestX, top + ArrowRestOffsetY);
  PlaceSlot(*resultSlot, *window.oKetQua, window.previewItem, DoiDoWindow::ResultSlotLabel);
  crystalGrid->Refresh(window.oDa.get(), &window.crystalItems);
  infoLines.Refresh(window, DoiDoWindow::InfoX, top + DoiDoWindow::InfoOffsetY, DoiDoWindow::InfoLineSpacing);
}

void UguiDoiDoPage::PaintPageIslands(DoiDoWindow& window) {
  // Centred on the same oKetQua cell that resultSlot is placed from, so slot and effect stay
  // aligned.
  effect->Paint(window, window.resultEffect.get(), CenterX(*window.oKetQua), CenterY(*window.oKetQua));
}

}  // namespace Nuvero::Game
