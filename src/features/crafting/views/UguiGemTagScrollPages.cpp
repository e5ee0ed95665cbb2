/*
 * Three crafting pages for gem removal, explosive tag upgrade and secret scroll forging, built on
 * the same pattern. BuildPage creates the elements and hooks up the grid labels, RefreshPage
 * copies the window's current state into them, and PaintPageIslands draws the window's result
 * effect over one cell. The pages hold no crafting state of their own: items, grids, timers and
 * effects are read from the window each time. BuildPage must run before the other two, which
 * dereference what it creates.
 */
#include "features/crafting/views/UguiGemTagScrollPages.h"

#include "data/Caption.h"
#include "data/Item.h"
#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The hint of an empty cell by its column, from a caption list.
const std::u16string& ColumnHint(const std::vector<std::u16string>& hints, int32_t column, size_t even,
                                 size_t odd) {
  // Static because the function returns a reference; it stands in when the caption list is too
  // short for the index.
  static const std::u16string none;
  // Column 0 or 2 takes the even hint and column 1 or 3 the odd one, so neighbouring cells
  // together spell a two-part label.
  const size_t index = column % 2 == 0 ? even : odd;
  return index < hints.size() ? hints[index] : none;
}

// Visible while the remainder is above the threshold. With period 14 and threshold 2, timer 17
// leaves 3 and shows the text, while timer 16 leaves 2 and hides it. A timer of zero or less never
// shows it.
bool Blinks(int32_t timer, int32_t period, int32_t threshold) {
  return timer > 0 && timer % period > threshold;
}

}  // namespace

UguiTachNgocKhamPage::UguiTachNgocKhamPage() : UguiCraftingAPage<TachNgocKhamWindow>("tachNgocKham") {}
UguiTachNgocKhamPage::~UguiTachNgocKhamPage() = default;

void UguiTachNgocKhamPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  equipmentSlot = &Slot(page, "equipment");
  previewSlot = &Slot(page, "preview");
  arrow = Arrow(page, "arrow");
  costLine = &Label(page, "cost");
  gemGrid = &Grid(page, "gems");
  gemGrid->SelectsByItemCount = true;
  gemGrid->LabelAt = &EmptySlotLabel;
  effect = Effect(page, "resultEffect");
}

void UguiTachNgocKhamPage::RefreshPage(TachNgocKhamWindow& window) {
  const int32_t top = window.GetContentTop();
  // References into the window, not copies. Equipment and preview use the same index in both
  // containers, while the gem grid takes its items from gemItems.
  const auto& items = window.equipItems;
  const auto& grids = window.slotGrids;
  hint->Show(Caption::placeEquipmentToRemoveGems, HintX, top + HintOffsetY, GreenColor);
  PlaceSlot(*equipmentSlot, *grids[EquipmentGridIndex], items[EquipmentGridIndex], Caption::equipment);
  PlaceSlot(*previewSlot, *grids[PreviewGridIndex], items[PreviewGridIndex], Caption::preview);
  arrow->Place(ArrowRestX, top + ArrowOffsetY);
  // The cost is shown only for a placed piece; the slots and the hint are refreshed either way.
  if (items[EquipmentGridIndex])
    costLine->Show(PrefixValueSuffix{Caption::consumePrefix, window.goldCost, Caption::goldSuffix},
                   &PrefixValueSuffixText, InfoX, top + CostOffsetY, OrangeColor);
  gemGrid->Refresh(grids[GemGridIndex].get(), &window.gemItems);
}

void UguiTachNgocKhamPage::PaintPageIslands(TachNgocKhamWindow& window) {
  // The effect plays over the preview cell, not over the piece that was put in.
  const auto& preview = *window.slotGrids[PreviewGridIndex];
  effect->Paint(window, window.resultEffect.get(), CenterX(preview), CenterY(preview));
}

UguiNangCapBuaNoPage::UguiNangCapBuaNoPage() : UguiCraftingAPage<NangCapBuaNoWindow>("nangCapBuaNo") {}
UguiNangCapBuaNoPage::~UguiNangCapBuaNoPage() = default;

// The cell index is ignored: the label depends on the column alone, so every row reads the same.
const std::u16string& UguiNangCapBuaNoPage::CrystalSlotLabel(int32_t, int32_t column) {
  return ColumnHint(Caption::crystalGemSlotHints, column, EvenColumnHint, OddColumnHint);
}

void UguiNangCapBuaNoPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  methodLine = &Label(page, "method");
  tagSlot = &Slot(page, "tag");
  arrow = Arrow(page, "arrow");
  succeededLine = &Label(page, "succeeded");
  crystalGrid = &Grid(page, "crystals");
  crystalGrid->LabelAt = &CrystalSlotLabel;
  effect = Effect(page, "resultEffect");
}

void UguiNangCapBuaNoPage::RefreshPage(NangCapBuaNoWindow& window) {
  const int32_t top = window.GetContentTop();
  const auto& grids = window.slotGrids;
  // May be null when no tag is placed. The method label is then skipped, but PlaceSlot still runs
  // with the caption for the slot.
  const auto& tag = window.tagItems[TagItemIndex];
  hint->Show(Caption::placeExplosiveTagAndCrystal, HintX, top + HintOffsetY, GreenColor);
  if (tag) methodLine->Show(Caption::chooseMethodLabel, MethodX, top + MethodOffsetY, GreenColor);
  PlaceSlot(*tagSlot, *grids[TagGridIndex], tag, Caption::explosiveTag);
  arrow->Place(ArrowRestX, top + ArrowOffsetY);
  // Driven by the window's blinkTimer; this page only reads it and never counts it down.
  if (Blinks(window.blinkTimer, SucceededBlinkPeriod, SucceededBlinkThreshold))
    succeededLine->Show(Caption::upgradeSucceeded, MethodX, top + SucceededOffsetY, YellowColor);
  crystalGrid->Refresh(grids[CrystalGridIndex].get(), &window.crystalItems);
}

void UguiNangCapBuaNoPage::PaintPageIslands(NangCapBuaNoWindow& window) {
  // This page has no separate result slot, so the effect is centred on the tag's own cell.
  const auto& cell = *window.slotGrids[TagGridIndex];
  effect->Paint(window, window.resultEffect.get(), CenterX(cell), CenterY(cell));
}

UguiLuyenBiKipPage::UguiLuyenBiKipPage() : UguiCraftingAPage<LuyenBiKipWindow>("luyenBiKip") {}
UguiLuyenBiKipPage::~UguiLuyenBiKipPage() = default;

// Needs the column only, like the crystal label, but takes its words from the secret scroll
// captions.
const std::u16string& UguiLuyenBiKipPage::ScrollSlotLabel(int32_t, int32_t column) {
  return ColumnHint(Caption::secretScrollSlotHints, column, EvenColumnHint, OddColumnHint);
}

void UguiLuyenBiKipPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  previewSlot = &Slot(page, "preview");
  arrow = Arrow(page, "arrow");
  forgedLine = &Label(page, "forged");
  firstRule = &Label(page, "firstRule");
  secondRule = &Label(page, "secondRule");
  thirdRule = &Label(page, "thirdRule");
  scrollGrid = &Grid(page, "scrolls");
  scrollGrid->SelectsByItemCount = true;
  scrollGrid->LabelAt = &ScrollSlotLabel;
  effect = Effect(page, "resultEffect");
}

void UguiLuyenBiKipPage::RefreshPage(LuyenBiKipWindow& window) {
  const int32_t top = window.GetContentTop();
  const auto& grids = window.slotGrids;
  hint->Show(Caption::placeScrollToForge, HintX, top + HintOffsetY, GreenColor);
  // The item comes from previewItem, a field of its own, while its position comes from the grid at
  // PreviewGridIndex.
  PlaceSlot(*previewSlot, *grids[PreviewGridIndex], window.previewItem, Caption::viewSlotHint);
  arrow->Place(ArrowRestX, top + ArrowOffsetY);
  if (Blinks(window.blinkTimer, ForgedBlinkPeriod, ForgedBlinkThreshold))
    forgedLine->Show(Caption::newScrollForged, InfoX, top + ForgedOffsetY, YellowColor);
  // The rules are shown on every refresh, whatever is placed. They stand at offsets 65, 80 and 95,
  // above the blinking line at 125.
  firstRule->Show(Caption::needTwoDifferentScrolls, InfoX, top + FirstRuleOffsetY, WhiteColor);
  secondRule->Show(Caption::scrollMustBeFullyTrained, InfoX, top + SecondRuleOffsetY, WhiteColor);
  thirdRule->Show(Caption::forgeTierRule, InfoX, top + ThirdRuleOffsetY, WhiteColor);
  scrollGrid->Refresh(grids[ScrollGridIndex].get(), &window.scrollItems);
}

void UguiLuyenBiKipPage::PaintPageIslands(LuyenBiKipWindow& window) {
  // Centred on the preview cell, where the forged scroll is shown.
  const auto& cell = *window.slotGrids[PreviewGridIndex];
  effect->Paint(window, window.resultEffect.get(), CenterX(cell), CenterY(cell));
}

}  // namespace Nuvero::Game
