/*
 * Lays out the identical-item combine tab, where the window supplies the hint, items, cells and
 * information lines and this page only positions and labels them. Building must come first, since
 * refreshing and painting use the widgets it binds.
 */
#include "features/crafting/views/UguiGhepDoPage.h"

#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

UguiGhepDoPage::UguiGhepDoPage() : UguiCraftingAPage<GhepDoWindow>("ghepDo") {}
UguiGhepDoPage::~UguiGhepDoPage() = default;

// Index 0 gets the main label and the rest fall back to the shared empty-cell label. The result is
// a reference, so both labels must outlive the call.
const std::u16string& UguiGhepDoPage::MergeSlotLabel(int32_t index, int32_t column) {
  return index == MainSlotIndex ? GhepDoWindow::MainSlotLabel : EmptySlotLabel(index, column);
}

void UguiGhepDoPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  mergeGrid = &Grid(page, "merge");
  mergeGrid->LabelAt = &MergeSlotLabel;
  arrow = Arrow(page, "arrow");
  resultSlot = &Slot(page, "result");
  infoLines.Build(*this, page);
  effect = Effect(page, "resultEffect");
}

void UguiGhepDoPage::RefreshPage(GhepDoWindow& window) {
  const int32_t top = window.GetContentTop();
  hint->Show(window.HintText(), HintX, top + HintOffsetY, GreenColor);
  mergeGrid->Refresh(window.oGhep.get(), &window.slotItems);
  arrow->Place(ArrowRestX, top + ArrowRestOffsetY);
  PlaceSlot(*resultSlot, *window.oKetQua, window.previewItem, GhepDoWindow::ResultSlotLabel);
  infoLines.Refresh(window, GhepDoWindow::InfoX, top + GhepDoWindow::InfoOffsetY,
                    GhepDoWindow::InfoLineSpacing);
}

// Centres on the same cell that places the result slot.
void UguiGhepDoPage::PaintPageIslands(GhepDoWindow& window) {
  effect->Paint(window, window.resultEffect.get(), CenterX(*window.oKetQua), CenterY(*window.oKetQua));
}

}  // namespace Nuvero::Game
