/*
 * Draws the enhancement tab from the window's current state. BuildPage creates the elements once
 * and keeps pointers to them, RefreshPage places them and picks the texts, and PaintPageIslands
 * draws the result effect. The info rows are chosen in RefreshInfo, which goes to the result, the
 * cost, the shortage or the max line depending on the window's canEnhance flag, its blink timer
 * and whether the piece can still be enhanced.
 */
#include "features/crafting/views/UguiCuongHoaPage.h"

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "ui/ScrollView.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiCuongHoaPage::UguiCuongHoaPage() : UguiCraftingAPage<CuongHoaWindow>("cuongHoa") {}
UguiCuongHoaPage::~UguiCuongHoaPage() = default;

// Handed to Show as the formatter of the rate row, with the label and rate as its key.
std::u16string UguiCuongHoaPage::RateText(const LabelValue& key) {
  std::u16string text = LabelValueText(key);
  text += u" %";
  return text;
}

// Formats the silver row when locked silver covers the whole cost and no other silver is needed.
std::u16string UguiCuongHoaPage::FreeCostText(const std::u16string_view& label) {
  std::u16string text(label);
  text += u" 0";
  return text;
}

// Must run before any refresh or paint, since those dereference the pointers set here. The first
// two info rows each have a plain and a rich label, because costs are shown as plain text and
// results as rich text; the third row only ever shows a cost.
void UguiCuongHoaPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  equipmentSlot = &Slot(page, "equipment");
  previewSlot = &Slot(page, "preview");
  talismanSlot = &Slot(page, "talisman");
  arrow = Arrow(page, "arrow");
  sourceLevel = &Label(page, "sourceLevel");
  previewLevel = &Label(page, "previewLevel");
  firstPlain = &Label(page, "firstInfo");
  firstRich = &RichLabel(page, "firstInfoRich");
  secondPlain = &Label(page, "secondInfo");
  secondRich = &RichLabel(page, "secondInfoRich");
  thirdPlain = &Label(page, "thirdInfo");
  stoneGrid = &Grid(page, "stones");
  stoneGrid->SelectsByItemCount = true;
  stoneGrid->LabelAt = &EmptySlotLabel;
  effect = Effect(page, "resultEffect");
}

void UguiCuongHoaPage::RefreshPage(CuongHoaWindow& window) {
  const int32_t top = window.GetContentTop();
  const auto& items = window.enhanceItems;
  const auto& grids = window.slotGrids;
  hint->Show(Caption::placeStoneAndEquipment, HintX, top + HintOffsetY, GreenColor);
  // The grid and item indexes are separate constants that happen to agree for these three slots.
  // The stones break the pattern: they use grid 3 but take their items from stoneItems, not from
  // enhanceItems.
  PlaceSlot(*equipmentSlot, *grids[EquipmentGridIndex], items[SourceItemIndex], Caption::equipment);
  PlaceSlot(*previewSlot, *grids[PreviewGridIndex], items[PreviewItemIndex], Caption::preview);
  PlaceSlot(*talismanSlot, *grids[TalismanGridIndex], items[TalismanItemIndex], Caption::enhanceTalisman);
  arrow->Place(ArrowRestX, top + ArrowOffsetY);
  // RefreshInfo dereferences the source piece, so it may only be called inside this check. With no
  // piece placed, neither the levels nor the info rows are shown.
  if (const auto& piece = items[SourceItemIndex]) {
    sourceLevel->Show(piece->level, &LevelText, SourceLevelX, top + LevelOffsetY, WhiteColor);
    if (const auto& preview = items[PreviewItemIndex])
      previewLevel->Show(preview->level, &LevelText, PreviewLevelX, top + LevelOffsetY, WhiteColor);
    RefreshInfo(window, items, top);
  }
  stoneGrid->Refresh(grids[StoneGridIndex].get(), &window.stoneItems);
}

void UguiCuongHoaPage::RefreshInfo(const CuongHoaWindow& window,
                                   const std::vector<std::shared_ptr<Item>>& items, int32_t top) {
  const int32_t blink = window.blinkTimer;
  const bool enhanceable = items[SourceItemIndex]->CanEnhance();
  // While the window can enhance, a running blink timer means a result is being shown, and it
  // takes the place of the cost rows even in the ticks where it is dark. The cost or the max line
  // follows once the timer is no longer positive.
  if (window.canEnhance) {
    if (blink > 0) {
      // Visible while the remainder by 14 is 8 to 13: a timer of 27 gives 13 and shows the result,
      // 21 gives 7 and hides it.
      if (ResultShows(blink))
        RefreshResult(window.resultCode, top + FirstInfoOffsetY, top + SecondInfoOffsetY);
    } else if (enhanceable) {
      RefreshCost(window, items, top);
    } else {
      ShowMaxLine(top);
    }
    return;
  }
  // With the timer at 0 the row stays on. Before that it blinks by tens: 19 leaves 9 and shows, 15
  // leaves 5 and hides.
  if (!ShortageShows(blink)) return;
  if (enhanceable) {
    // Names the full cost, not the part that is lacking.
    firstPlain->Show(
        PrefixValueSuffix{Caption::needPrefix, window.silverCost, Caption::lockedSilverDotSuffix},
        &PrefixValueSuffixText, InfoX, top + FirstInfoOffsetY, RedColor);
  } else {
    ShowMaxLine(top);
  }
}

void UguiCuongHoaPage::ShowMaxLine(int32_t top) {
  firstRich->Show(Caption::enhanceAlreadyMax, InfoX, top + FirstInfoOffsetY, YellowColor);
}

// Unchanged and decreased share the failure line and differ only in the second row. Any other code
// shows nothing.
void UguiCuongHoaPage::RefreshResult(int32_t resultCode, int32_t firstY, int32_t secondY) {
  switch (resultCode) {
    case SucceededResult:
      firstRich->Show(Caption::enhanceSucceeded, InfoX, firstY, YellowColor);
      secondRich->Show(Caption::equipmentLeveledUp, InfoX, secondY, YellowColor);
      break;
    case UnchangedResult:
    case DecreasedResult:
      firstRich->Show(Caption::enhanceFailed, InfoX, firstY, WhiteColor);
      secondRich->Show(
          resultCode == UnchangedResult ? Caption::equipmentUnchanged : Caption::enhanceLevelDecreased, InfoX,
          secondY, WhiteColor);
      break;
    default:
      break;
  }
}

// Expects a piece that can still be enhanced; RefreshInfo checks that first. The rate shown comes
// from ShownRate, which also takes into account whether a talisman is placed and the preview's
// level, with 0 standing in when there is no preview.
void UguiCuongHoaPage::RefreshCost(const CuongHoaWindow& window,
                                   const std::vector<std::shared_ptr<Item>>& items, int32_t top) {
  const auto& preview = items[PreviewItemIndex];
  // Without a preview the level rule does not apply.
  const int64_t rate = CuongHoaWindow::ShownRate(window.successRate, items[TalismanItemIndex] != nullptr,
                                                 preview ? preview->level : 0);
  firstPlain->Show(LabelValue{Caption::successRateLabel, rate}, &RateText, InfoX, top + FirstInfoOffsetY,
                   OrangeColor);
  // The cost is paid from locked silver first.
  const auto player = Character::GetInstance();
  // Without a player the locked silver counts as 0, so the whole cost appears in the silver row.
  const int64_t locked = player ? player->bacKhoa : 0;
  const int64_t cost = window.silverCost;
  // Splits the cost over two rows. With a cost of 1000 and 300 locked, the rows show 700 silver
  // and 300 locked. With 1000 or more locked, they show 0 silver and 1000 locked, so the locked
  // row never exceeds the cost.
  if (locked < cost) {
    secondPlain->Show(LabelValue{Caption::silverCostLabel, cost - locked}, &LabelFormattedValueText, InfoX,
                      top + SecondInfoOffsetY, OrangeColor);
    thirdPlain->Show(LabelValue{Caption::lockedSilverCostLabel, locked}, &LabelFormattedValueText, InfoX,
                     top + ThirdInfoOffsetY, OrangeColor);
  } else {
    secondPlain->Show(std::u16string_view(Caption::silverCostLabel), &FreeCostText, InfoX,
                      top + SecondInfoOffsetY, OrangeColor);
    thirdPlain->Show(LabelValue{Caption::lockedSilverCostLabel, cost}, &LabelFormattedValueText, InfoX,
                     top + ThirdInfoOffsetY, OrangeColor);
  }
}

// The effect is centred on the equipment slot, not on the preview. The grid is dereferenced
// unchecked, so the window must have its slot grids in place before painting.
void UguiCuongHoaPage::PaintPageIslands(CuongHoaWindow& window) {
  const auto& piece = *window.slotGrids[EquipmentGridIndex];
  effect->Paint(window, window.resultEffect.get(), CenterX(piece), CenterY(piece));
}

}  // namespace Nuvero::Game
