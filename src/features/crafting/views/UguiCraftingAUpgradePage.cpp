/*
 * Shows one frame of a gem upgrade tab from values that the concrete page has gathered in a Frame.
 * BuildElements has to run first, since ShowFrame and PaintEffect use the element pointers without
 * testing them. Lines with composed text pass a key and a composer, so their strings are rebuilt
 * only when the key changes. A line that ShowFrame skips is hidden by the page's EndLines, so no
 * branch here hides anything.
 */
#include "features/crafting/views/UguiCraftingAUpgradePage.h"

#include <string>

#include "core/Errors.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "ui/ScrollView.h"
#include "views/UguiItemSlot.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiCraftingAUpgradeKit::UguiCraftingAUpgradeKit() = default;
UguiCraftingAUpgradeKit::~UguiCraftingAUpgradeKit() = default;

std::u16string UguiCraftingAUpgradeKit::JoinedText(const Joined& key) {
  std::u16string text(std::get<0>(key));
  text += std::get<1>(key);
  return text;
}

// The amount is formatted before it goes into the template: "Need #", 12500 and " gems" give "Need
// 12.500 gems". The suffix is added after the replacement, so a "#" in it would stay as it is.
std::u16string UguiCraftingAUpgradeKit::GemCostText(const GemCostKey& key) {
  std::u16string text = Utils::ReplaceAll(std::get<0>(key), Utils::NumberFormat(std::get<1>(key)));
  text += std::get<2>(key);
  return text;
}

std::u16string UguiCraftingAUpgradeKit::SilverCostText(const SilverCostKey& key) {
  return Utils::ReplaceAll(std::get<0>(key), Utils::NumberFormat(std::get<1>(key)));
}

// Integer division, so a level need of 45 is tier 4 and one below 10 is tier 0.
int32_t UguiCraftingAUpgradeKit::TierOf(const Item& item) {
  // A piece without a template counts as level need 0, as the windows count it.
  const auto templ = item.GetItemTemplate();
  return templ ? templ->levelNeed / TierLevels : 0;
}

// Returns a reference into the game data, not a copy; the notice line keeps its own string of it
// as part of its key.
const std::u16string& UguiCraftingAUpgradeKit::OptionName(int32_t optionTemplateId) {
  const auto option = GameTable::Find(DataCenter::GetInstance().itemOptionTemplates, optionTemplateId);
  if (!option)
    throw InvalidDataException("item option template " + std::to_string(optionTemplateId) + " is missing");
  // The table keeps the template alive.
  return option->name;
}

const std::u16string& UguiCraftingAUpgradeKit::ItemName(int32_t itemTemplateId) {
  const auto templ = GameTable::Find(DataCenter::GetInstance().itemTemplates, itemTemplateId);
  if (!templ) throw InvalidDataException("item template " + std::to_string(itemTemplateId) + " is missing");
  return templ->name;
}

// The reference points into the given labels, which must outlive its use. With three labels,
// columns 0 to 2 return their own and column 3 or -1 returns the shared empty string.
const std::u16string& UguiCraftingAUpgradeKit::ColumnLabel(const std::vector<std::u16string>& labels,
                                                           int32_t column) {
  const auto index = static_cast<size_t>(column);
  if (column < 0 || index >= labels.size()) return UguiCraftingAPageKit::EmptySlotLabel(0, column);
  return labels[index];
}

// The kit owns the lines, slots and grid, held here as plain pointers; the arrow and the effect
// are owned by this object.
void UguiCraftingAUpgradeKit::BuildElements(UguiCraftingAPageKit& kit,
                                            std::unique_ptr<UguiCraftingAEffect> resultEffect, Node* page,
                                            UguiCraftingAGrid::LabelFunction gemLabels) {
  hint = &kit.Label(page, "hint");
  note = &kit.Label(page, "note");
  gemCostLine = &kit.Label(page, "gemCost");
  silverCostLine = &kit.Label(page, "silverCost");
  equipmentSlot = &kit.Slot(page, "equipment");
  previewSlot = &kit.Slot(page, "preview");
  arrow = UguiCraftingAPageKit::Arrow(page, "arrow");
  forgedLine = &kit.Label(page, "forged");
  gemGrid = &kit.Grid(page, "gems");
  gemGrid->LabelAt = gemLabels;
  effect = std::move(resultEffect);
}

// Needs grids 0 to 2 and items 0 and 1 to exist, as they are indexed without a bounds check; grids
// 0 and 2 are also dereferenced, and so is the note.
void UguiCraftingAUpgradeKit::ShowFrame(const Frame& frame) {
  using Kit = UguiCraftingAPageKit;
  const int32_t top = frame.top;
  const auto& items = *frame.items;
  hint->Show(frame.hint, &JoinedText, Kit::HintX, top + Kit::HintOffsetY, Kit::GreenColor);
  note->Show(*frame.note, NoteX, top + NoteOffsetY, Kit::GreenColor);
  const auto& source = items[SourceItemIndex];
  // Without a piece the cost lines are not shown and so end the frame hidden; RefreshPage leaves
  // the costs at 0 in that case.
  if (source) {
    gemCostLine->Show(GemCostKey{Caption::needAmountFormat, frame.gemCost, frame.gemSuffix}, &GemCostText,
                      NoteX, top + GemCostOffsetY, Kit::GreenColor);
    silverCostLine->Show(SilverCostKey{Caption::needLockedSilverFormat, frame.silverCost}, &SilverCostText,
                         NoteX, top + SilverCostOffsetY, Kit::GreenColor);
  }
  const GridView& main = *frame.grids[EquipmentGridIndex];
  const GridView& preview = *frame.grids[PreviewGridIndex];
  Kit::PlaceSlot(*equipmentSlot, main, source, Caption::equipment);
  // Takes x from the preview grid but y from the equipment grid, which keeps both slots on one
  // row; PlaceSlot would use the preview grid's own y.
  previewSlot->Set(preview.cx, main.cy, items[PreviewItemIndex], preview.selectedIndex >= 0,
                   Caption::preview);
  arrow->Place(ArrowRestX, top + Kit::ArrowOffsetY);
  // A blink of 20 leaves 6 after division by 14 and shows the notice; 16 leaves 2 and does not.
  // The option name is looked up only while the notice shows, and a missing option then throws
  // before the gem grid is refreshed.
  if (ForgedShows(frame.blink)) {
    forgedLine->Show(Joined{Caption::forgedSuccessfullyPrefix, OptionName(frame.forgedOption)}, &JoinedText,
                     Kit::HintX, top + ForgedOffsetY, Kit::YellowColor);
  }
  gemGrid->Refresh(frame.grids[GemGridIndex].get(), frame.gems);
}

void UguiCraftingAUpgradeKit::PaintEffect(const UiComponent& window, CompositeEffect* resultEffect,
                                          Grids grids) {
  const GridView& preview = *grids[PreviewGridIndex];
  effect->Paint(window, resultEffect, UguiCraftingAPageKit::CenterX(preview),
                UguiCraftingAPageKit::CenterY(preview));
}

}  // namespace Nuvero::Game
