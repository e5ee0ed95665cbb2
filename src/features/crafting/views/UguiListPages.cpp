/*
 * Draws three tabs built around an item grid with explanatory text. The layout helper pairs a grid
 * with an information group, and its refresh returns where text beside the grid starts. The
 * delivery and scroll exchange tabs put their labels in such a group, so their rows use heights
 * relative to it. The pill tab instead places its notes and grid directly on the page, measuring
 * each note from the content top. Each page has to be built before it is refreshed.
 */
#include "features/crafting/views/UguiListPages.h"

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameTable.h"
#include "data/ItemTemplate.h"
#include "data/Task.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

using Localization::Caption;

// Hands back two things: the grid as the return value and the new group through info, which the
// caller must keep for later refreshes.
UguiCraftingAGrid& UguiCraftingAListLayout::Build(UguiCraftingAPageKit& kit, Node* page,
                                                  const std::string& gridName, Node*& info) {
  auto& grid = kit.Grid(page, gridName);
  grid.CullsHiddenRows = true;
  info = UguiDraw::Group(page, "info", InfoX, 0);
  return grid;
}

int32_t UguiCraftingAListLayout::Refresh(UguiCraftingAGrid& grid, Node* info, const GridView* view,
                                         const std::vector<std::shared_ptr<Item>>& items, int32_t top,
                                         int32_t gap) {
  grid.Refresh(view, &items);
  // Moving the group carries its labels along, so rows inside it need no content top in their own
  // heights.
  UguiDraw::MoveGroup(info, InfoX, top);
  // The result is relative to the group: a grid 120 wide with a gap of 10 gives 110 + 20 = 130. A
  // null view counts as width 0 and leaves just the gap.
  return (view != nullptr ? view->width : 0) + gap;
}

UguiDeliverItemsPage::UguiDeliverItemsPage() : UguiCraftingAListPage<DeliverItemsWindow>("deliverItems") {}
UguiDeliverItemsPage::~UguiDeliverItemsPage() = default;

std::u16string UguiDeliverItemsPage::RequirementText(const AmountName& key) {
  std::u16string text = u"- " + DecimalParser::ToText(std::get<0>(key)) + u" ";
  text += std::get<1>(key);
  return text;
}

void UguiDeliverItemsPage::BuildPage(Node* page) {
  // The kept pointers refer to labels of the previous build. Clearing them makes the next refresh
  // create labels under the new group instead of reusing old ones.
  requirementLines.clear();
  BuildList(page, "items");
  label = &Label(Info(), "label");
}

void UguiDeliverItemsPage::RefreshPage(DeliverItemsWindow& window) {
  const int32_t x = RefreshList(window, window.itemGrid, window.deliverItems, LabelGap);
  label->Show(Caption::itemsToDeliverLabel, x, LabelY, WhiteColor);
  // x already includes LabelGap, so it is taken off before the requirement gap is added; both
  // texts are thus measured from the same grid edge.
  ShowAllRequirements(DeliverItemsWindow::RequirementSteps(), x - LabelGap + RequirementGap);
}

// The position in the list fixes both the label used and its height, one LineSpacing lower per
// step. The steps are dereferenced unchecked, so the list must hold no null entries.
void UguiDeliverItemsPage::ShowAllRequirements(const std::vector<std::shared_ptr<Step>>& steps,
                                               int32_t textX) {
  for (size_t order = 0; order < steps.size(); ++order)
    ShowRequirement(order, *steps[order], textX,
                    FirstRequirementY + LineSpacing * static_cast<int32_t>(order));
}

void UguiDeliverItemsPage::ShowRequirement(size_t order, const Step& step, int32_t textX, int32_t textY) {
  // Lines are made the first time they are needed and kept.
  while (requirementLines.size() <= order)
    requirementLines.push_back(&Label(Info(), "requirement" + std::to_string(requirementLines.size())));
  // Without a matching template the name is empty, and the row still shows the required amount.
  const auto templ = GameTable::Find(DataCenter::GetInstance().itemTemplates, step.GetRequiredItemId());
  const std::u16string_view name = templ ? std::u16string_view(templ->name) : std::u16string_view();
  requirementLines[order]->Show(AmountName{step.require, name}, &RequirementText, textX, textY, WhiteColor);
}

UguiDoiBiKipPage::UguiDoiBiKipPage() : UguiCraftingAListPage<DoiBiKipWindow>("doiBiKip") {}
UguiDoiBiKipPage::~UguiDoiBiKipPage() = default;

// The amount is the constant ExchangeFee, formatted by NumberFormat, so the key holds only the
// template.
std::u16string UguiDoiBiKipPage::FeeText(const std::u16string_view& feeTemplate) {
  return Utils::ReplaceAll(feeTemplate, Utils::NumberFormat(ExchangeFee));
}

void UguiDoiBiKipPage::BuildPage(Node* page) {
  BuildList(page, "fragments");
  requirementLine = &Label(Info(), "requirement");
  feeLine = &Label(Info(), "fee");
  rewardLine = &Label(Info(), "reward");
}

void UguiDoiBiKipPage::RefreshPage(DoiBiKipWindow& window) {
  // No gap is passed here, so the default one applies; the three rows share the resulting x and
  // differ in height.
  const int32_t x = RefreshList(window, window.FragmentGrid(), window.fragmentItems);
  requirementLine->Show(Caption::placeThousandScrollFragments, x, RequirementY, WhiteColor);
  feeLine->Show(std::u16string_view(Caption::feeSilverFormat), &FeeText, x, FeeY, WhiteColor);
  rewardLine->Show(Caption::rewardAdvancedScroll, x, RewardY, YellowColor);
}

UguiPillTransferPage::UguiPillTransferPage() : UguiCraftingAPage<PillTransferWindow>("pillTransfer") {}
UguiPillTransferPage::~UguiPillTransferPage() = default;

void UguiPillTransferPage::BuildPage(Node* page) {
  lostNote = &Label(page, "lostNote");
  firstWeeklyNote = &Label(page, "firstWeeklyNote");
  secondWeeklyNote = &Label(page, "secondWeeklyNote");
  thirdWeeklyNote = &Label(page, "thirdWeeklyNote");
  pillGrid = &Grid(page, "pills");
  // Hidden rows are culled here as in the list layout, which this page does not go through.
  pillGrid->CullsHiddenRows = true;
}

void UguiPillTransferPage::RefreshPage(PillTransferWindow& window) {
  const int32_t top = window.GetContentTop();
  lostNote->Show(Caption::pillsLostAfterTransfer, NoteX, top + LostOffsetY, WhiteColor);
  firstWeeklyNote->Show(Caption::pillsWeeklyNoteLine1, NoteX, top + FirstWeeklyOffsetY, WhiteColor);
  secondWeeklyNote->Show(Caption::pillsWeeklyNoteLine2, NoteX, top + SecondWeeklyOffsetY, WhiteColor);
  thirdWeeklyNote->Show(Caption::pillsWeeklyNoteLine3, NoteX, top + ThirdWeeklyOffsetY, WhiteColor);
  pillGrid->Refresh(window.PillGrid().get(), &window.pillItems);
}

}  // namespace Nuvero::Game
