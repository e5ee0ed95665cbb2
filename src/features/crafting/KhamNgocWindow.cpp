/*
 * Lets the player put gems into a piece of equipment, with one slot for the piece, one for a
 * computed preview and a grid of gem cells. While the first tab is selected, each Update rebuilds
 * the preview from what lies in the slots, and Paint and Inlay read that shared result instead of
 * working it out again. Clicks arrive at OnClick as action ids and lead to a server request, a
 * dialog or a slot being opened. The real piece is changed only by the server's answer, which
 * OnInlayDone applies by dropping the spent gems before the rest go home. Init has to run before
 * the others, since it creates the grids they dereference.
 */
#include "features/crafting/KhamNgocWindow.h"

#include <algorithm>
#include <exception>

#include "core/DecimalParser.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/CraftingColors.h"
#include "features/items/ItemMoveRules.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "world/Character.h"

namespace Nuvero::Game {

using namespace CraftingColors;

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t SlotCell = 30;
constexpr int32_t GemCell = 32;
constexpr int32_t LinesX = 150;
constexpr int32_t UpwardDrop = 1;
// Options that put a new gem option before the last option.
constexpr int32_t HokageOptionId = 148;

std::u16string Number(int64_t value) {
  return DecimalParser::ToText(value);
}

// "- " and the parts joined by single spaces.
std::u16string Line(std::initializer_list<std::u16string> parts) {
  std::u16string text = u"-";
  // Each part brings its own leading space, so an empty part, such as the name of an unknown
  // template, leaves two spaces in a row.
  for (const auto& part : parts) text += u" " + part;
  return text;
}

// The id doubles as the index into the template list. A negative id, one past the end or an empty
// entry gives an empty text, so a painted line loses the name instead of failing.
std::u16string TemplateName(int32_t id) {
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  if (id < 0 || static_cast<size_t>(id) >= templates.size() || !templates[static_cast<size_t>(id)]) return {};
  return templates[static_cast<size_t>(id)]->name;
}

bool HasOption(const std::vector<ItemOption>& options, int32_t id) {
  return std::any_of(options.begin(), options.end(), [id](const ItemOption& o) { return o.GetId() == id; });
}

}  // namespace

KhamNgocWindow::KhamNgocWindow(MainScreen* screen, const std::u16string& title, int32_t unlockedGemSlots)
    : EquipBagTabWindow(screen, title), extraGemSlots(unlockedGemSlots) {
  // The equipment slot and the gem cells are registered because they hold the player's real items.
  // The preview slot is left out: it only ever holds a copy built by RefreshPreview.
  heldItems.Hold(equipItems[EquipSlot]);
  heldItems.Hold(gemItems);
}

void KhamNgocWindow::Init() {
  EquipBagTabWindow::Init();
  const int32_t top = GetContentTop();
  slotGrids[EquipSlot] =
      std::make_shared<GridView>(Vertical, 162, top + 20, SlotCell, SlotCell, SlotCell, 1, 1);
  slotGrids[PreviewSlot] =
      std::make_shared<GridView>(Vertical, 242, top + 20, SlotCell, SlotCell, SlotCell, 1, 1);
  // The visible area is a square of GemColumns by GemColumns cells, whatever the number of rows;
  // rows beyond it are reached by scrolling.
  slotGrids[GemGrid] =
      std::make_shared<GridView>(Vertical, 14, top + 20, GemCell * GemColumns, GemCell * GemColumns, GemCell,
                                 GemCells / GemColumns, GemColumns);
  expandButton = AddButton(width - 136, height - 33, Caption::expand, this, ExpandAction, -8);
  inlayButton = AddButton(width - 70, height - 33, Caption::inlay, this, InlayAction, -8);
  autoSelectButton = AddButton(89, height - 33, Caption::customChoice, this, AutoSelectAction, -8);
  autoSelectButton->width += 1;
  std::vector<std::u16string> names;
  // Names and templates are appended in step, so the combo box's selected index is also the index
  // into gemTemplates. AutoSelect relies on this; sorting or filtering just one of the lists would
  // make it pick the wrong gem.
  for (const auto& templ : DataCenter::GetInstance().itemTemplates) {
    if (templ && templ->type == GemTemplateType) {
      gemTemplates.push_back(templ);
      names.push_back(templ->name);
    }
  }
  const auto rows = static_cast<int32_t>(names.size());
  gemTypeCombo = AddComboBox(14, height - 32, 70, rows, std::make_shared<OptionList>(GemComboAction, names),
                             this, UpwardDrop);
  gemTypeCombo->SetSelectedIndex(0);
  // The casts give the braced list a single element type; without them the pointers to different
  // control classes could not be deduced as one list.
  for (const auto& control :
       {std::static_pointer_cast<UiControl>(expandButton), std::static_pointer_cast<UiControl>(inlayButton),
        std::static_pointer_cast<UiControl>(autoSelectButton),
        std::static_pointer_cast<UiControl>(gemTypeCombo)})
    AddTabControl(control, 0);
}

void KhamNgocWindow::RefreshBagItems() {
  PackBagItems([](const Item& item) { return item.IsInlayInput(); });
}

void KhamNgocWindow::ReturnGemsToBag() {
  for (auto& gem : gemItems) ItemMoves::SendHome(gem, ItemMoves::Rule::Bag);
}

void KhamNgocWindow::SelectGridCell(GridView& grid, int32_t index) {
  SelectOneCell(slotGrids, grid, index);
}

void KhamNgocWindow::Update() {
  try {
    BagTabWindow::Update();
    // Tab 0 shows the slots. On another tab only the bag list is refreshed, and the preview stays
    // as last computed.
    if (GetSelectedTab() != 0) {
      RefreshBagItems();
    } else {
      // Rebuilding on every tick means that code placing or removing an item need not report the
      // change.
      RefreshPreview();
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    UpdateResultEffect();
  } catch (const std::exception& error) {
    Utils::Println(error, "KhamNgocWindow.Update");
  }
}

// Clears all three results first, so every early return leaves a consistent state without a
// preview. The work is done on a copy; the held piece keeps its options.
void KhamNgocWindow::RefreshPreview() {
  equipItems[PreviewSlot].reset();
  inlayPreviewInfo.reset();
  totalGemAmount = 0;
  const auto& equipment = equipItems[EquipSlot];
  if (!equipment) return;
  int32_t gemId = -1;
  bool mixed = false;
  for (const auto& gem : gemItems) {
    if (!gem) continue;
    if (gemId < 0) gemId = gem->id;
    // The first gem found sets the kind. A different one ends the count, so stacks of 20 and 10 of
    // one kind followed by 5 of another give a total of 30 and the mixed flag, which keeps the
    // preview slot empty.
    if (gem->id != gemId) {
      mixed = true;
      break;
    }
    totalGemAmount += gem->GetAmount();
  }
  if (gemId < 0) return;
  const auto copy = equipment->Copy();
  if (!copy) return;
  std::vector<ItemOption> gemOptions;
  bool allowed = false;
  // The call also collects the piece's gem options in gemOptions, which the next branch counts. A
  // kind already inlaid needs no free place, so only its level cap matters here.
  if (const auto option = copy->FindGemOption(gemOptions, gemId)) {
    allowed = !mixed && !option->IsAtMaxGemLevel(*copy);
  } else if (static_cast<int32_t>(gemOptions.size()) < copy->GetMaxGemTypes() + extraGemSlots) {
    // Reached only when a further kind fits: with 3 kinds allowed and 2 unlocked, a piece with 4
    // kinds takes a fifth, but one with 5 does not.
    auto options = copy->GetOptions();
    const auto added = ItemOption::CreateGemOption(gemId);
    // On such gear the last option must stay last, so options a, b, m become a, b, new, m. The
    // check for an empty list comes first because end() - 1 is invalid there.
    if (!options.empty() && (HasOption(options, HokageOptionId) || copy->HasHokageOrAdvancedMarker()))
      options.insert(options.end() - 1, added);
    else
      options.push_back(added);
    // The list is a local copy, so it has to be written back before UpgradeGemOption can find the
    // new option.
    copy->strOptions = Item::JoinOptions(options);
    allowed = !mixed;
  }
  // Raises the gem on the copy and reports four values: the gem id, its present level, the level
  // reached and the gems needed. It runs even when the preview is not allowed, so that
  // PreviewLines can still explain why.
  if (totalGemAmount >= 1) inlayPreviewInfo = copy->UpgradeGemOption(totalGemAmount, gemId);
  // With too few gems for a level the two levels are equal; the slot then stays empty while the
  // info remains for the red lines.
  if (allowed && inlayPreviewInfo && (*inlayPreviewInfo)[2] != (*inlayPreviewInfo)[1])
    equipItems[PreviewSlot] = copy;
}

void KhamNgocWindow::Inlay() {
  try {
    const auto& equipment = equipItems[EquipSlot];
    const bool anyGem =
        std::any_of(gemItems.begin(), gemItems.end(), [](const auto& gem) { return gem != nullptr; });
    if (!anyGem || !equipment) {
      if (screen) screen->ShowMessage(Caption::needEquipmentAndGem, Red);
      return;
    }
    if (inlayPreviewInfo) {
      const auto& info = *inlayPreviewInfo;
      // A gem at its cap, or gems that gain no level, send nothing. Starting the blink timer makes
      // the lines already on screen flash as the answer to the click.
      if (info[1] >= equipment->GetMaxGemLevel() || info[2] == info[1]) {
        blinkTimer = ResultBlinkTicks;
        return;
      }
    }
    // A gem of a new kind beyond the allowed kinds has no preview: the server decides.
    GameService::InlayGems(equipment->containerType, equipment->index, gemItems);
  } catch (const std::exception& error) {
    Utils::Println(error, "KhamNgocWindow.Inlay");
  }
}

void KhamNgocWindow::Expand() {
  try {
    if (!screen) return;
    // The cap is tested before the level, so a player who has unlocked everything gets the cap
    // message at any level. The count does not change here but when the server reports it.
    if (extraGemSlots >= MaxExtraGemSlots) {
      screen->ShowMessage(Caption::maxSixExtraGemTypes, Red);
    } else if (Character::GetInstance()->Level() < UnlockLevel) {
      screen->ShowMessage(Caption::gemSlotsByLevelInfo, White);
    } else {
      // The gold is charged by the server.
      screen->ShowConfirmDialog(Caption::confirmExpandGemTypes, ConfirmExpandAction, this);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "KhamNgocWindow.Expand");
  }
}

void KhamNgocWindow::AutoSelect() {
  try {
    // Gems already placed go back first, which frees the cells and lets the same stacks be picked
    // again.
    ReturnGemsToBag();
    const int32_t selected =
        gemTypeCombo && gemTypeCombo->options ? gemTypeCombo->options->selectedIndex : -1;
    if (selected < 0 || static_cast<size_t>(selected) >= gemTemplates.size()) return;
    const int32_t gemId = gemTemplates[static_cast<size_t>(selected)]->id;
    auto& bag = Character::GetInstance()->arrItemBag;
    auto cell = gemItems.begin();
    for (auto& item : bag) {
      // The search resumes at the last cell used, which is now filled, and so moves on to the next
      // free one. Matching stacks land in the cells in bag order, and the loop ends once no cell
      // is free.
      cell = std::find(cell, gemItems.end(), nullptr);
      if (cell == gemItems.end()) break;
      if (!item || item->id != gemId) continue;
      // Set before the move, because item is null afterwards. The gem's index is left alone:
      // OnInlayDone compares it with the bag slots the server names.
      item->containerType = 0;
      *cell = std::move(item);
      item = nullptr;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "KhamNgocWindow.AutoSelect");
  }
}

void KhamNgocWindow::OnInlayDone(const std::shared_ptr<Item>& item, std::span<const ConsumedSlot> usedGems) {
  // One timer serves both the refusal in Inlay and the success here; PreviewLines tells them apart
  // by whether preview info exists.
  blinkTimer = ResultBlinkTicks;
  const auto& cell = *slotGrids[EquipSlot];
  StartResultEffect(cell.cx + SlotCell / 2, cell.cy + SlotCell / 2);
  // Gems the server did not use go back; the used ones are gone.
  for (auto& gem : gemItems) {
    if (!gem) continue;
    // Container and index must both match, since an index alone could also name a slot of another
    // container.
    const bool used = std::any_of(usedGems.begin(), usedGems.end(), [&gem](const ConsumedSlot& slot) {
      return slot.container == CraftResultReader::BagContainer && slot.index == gem->index;
    });
    if (used) gem.reset();
  }
  // Must follow the loop above, or spent gems would be handed back to the bag as well.
  ReturnGemsToBag();
  // The old piece was replaced by the new one in its container; a piece the answer does not
  // name goes home.
  equipItems[PreviewSlot].reset();
  HoldAgain(equipItems[EquipSlot], item);
  // With the gem cells emptied, RefreshPreview finds no gem and leaves this unset, so the success
  // text can blink until the timer runs out.
  inlayPreviewInfo.reset();
}

void KhamNgocWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  EquipBagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != 0) return;
  // The action id carries the grid's index, which OnClick recovers by subtracting FirstSlotAction.
  for (size_t i = 0; i < slotGrids.size(); ++i)
    regions.push_back(slotGrids[i]->CreateRegion(FirstSlotAction + static_cast<int32_t>(i), this));
}

void KhamNgocWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  EquipBagTabWindow::OnClick(region, x, y);
  if (GetSelectedTab() != 0) return;
  switch (region.actionId) {
    case InlayAction:
      Inlay();
      return;
    case ExpandAction:
      Expand();
      return;
    case ConfirmExpandAction:
      GameService::UnlockGemSlot();
      return;
    case AutoSelectAction:
      AutoSelect();
      return;
    default:
      break;
  }
  const int32_t slot = region.actionId - FirstSlotAction;
  // Ids that belong to other controls fall outside the range and end here.
  if (slot < 0 || slot >= static_cast<int32_t>(slotGrids.size())) return;
  // The gem grid names the cell released on; the single slots have one.
  const int32_t cell = slot == GemGrid ? slotGrids[GemGrid]->selectedIndex : 0;
  // A release that hit no cell leaves a negative index and is ignored.
  if (cell < 0 || cell >= GemCells) return;
  OpenSlot(slot, cell);
}

void KhamNgocWindow::OpenSlot(int32_t slot, int32_t cell) {
  auto& grid = *slotGrids[static_cast<size_t>(slot)];
  SelectGridCell(grid, cell);
  selectedSlotType = slot + 1;
  const auto& item =
      slot == GemGrid ? gemItems[static_cast<size_t>(cell)] : equipItems[static_cast<size_t>(slot)];
  if (item) {
    const int32_t size = slot == GemGrid ? GemCell : SlotCell;
    // The popup opens at the right edge of the clicked cell: column 1, row 2 of the gem grid gives
    // an offset of (1 + 1) x 32 = 64 across and 2 x 32 = 64 down.
    const int32_t column = slot == GemGrid ? cell % GemColumns : 0;
    const int32_t row = slot == GemGrid ? cell / GemColumns : 0;
    if (auto info =
            SizedEntity::ShowItemInfo(this, grid.cx + (column + 1) * size, grid.cy + row * size, 0, item))
      SetPopup(info);
    return;
  }
  // Only an empty equipment slot leads on to another tab; an empty gem cell or preview slot is
  // just selected.
  if (slot == EquipSlot) {
    SelectTab(GetLastTabIndex());
    if (screen) screen->ShowMessage(Caption::chooseEquipmentAndGem, White);
  }
}

void KhamNgocWindow::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    GameFont::DrawString(font, g, Caption::placeEquipmentAndSameTypeGem, 14, top + 9, 0, Hint);
    const auto& equipGrid = *slotGrids[EquipSlot];
    const auto& previewGrid = *slotGrids[PreviewSlot];
    SizedEntity::PaintItemSlot(g, equipGrid.cx, equipGrid.cy, equipItems[EquipSlot],
                               equipGrid.selectedIndex >= 0, Caption::equipment);
    SizedEntity::PaintItemSlot(g, previewGrid.cx, previewGrid.cy, equipItems[PreviewSlot],
                               previewGrid.selectedIndex >= 0, Caption::preview);
    PaintArrow(g, ArrowRestX, top + 25);
    if (extraGemSlots > 0)
      GameFont::DrawString(
          font, g,
          u"- " + TextUtils::ReplaceAll(Caption::extraGemTypesOpenedFormat, u"#", Number(extraGemSlots)),
          LinesX, top + 60, 0, Yellow);
    // Shows the same sum that RefreshPreview uses as its limit for a new gem kind.
    if (const auto& equipment = equipItems[EquipSlot])
      GameFont::DrawString(font, g,
                           u"- " + TextUtils::ReplaceAll(Caption::maxGemTypesFormat, u"#",
                                                         Number(equipment->GetMaxGemTypes() + extraGemSlots)),
                           LinesX, top + 74, 0, White);
    for (const auto& line : PreviewLines())
      GameFont::DrawString(font, g, line.text, LinesX, top + line.dy, 0, line.color);
    auto& gemGrid = *slotGrids[GemGrid];
    // Until EndScrollView the cells are placed relative to the grid's own corner, not the
    // window's.
    BeginScrollView(g, gemGrid);
    const auto& hints = Caption::crystalGemSlotHints;
    for (int32_t cell = 0; cell < GemCells; ++cell) {
      const int32_t column = cell % GemColumns;
      const size_t hint = column % 2 == 0 ? 2 : 3;
      SizedEntity::PaintItemSlotAlt(g, column * GemCell, (cell / GemColumns) * GemCell,
                                    gemItems[static_cast<size_t>(cell)], cell == gemGrid.selectedIndex,
                                    hint < hints.size() ? hints[hint] : std::u16string());
    }
    EndScrollView(g);
    // Painted last so that the effect lies over the slots.
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "KhamNgocWindow.Paint");
  }
}

// Chooses the text from the state RefreshPreview left: no info, gem at its cap, too few gems for a
// level, or a level gained. Each line carries its own vertical offset, in steps of 14 that
// continue the rows Paint draws at 60 and 74.
std::vector<KhamNgocWindow::NoteLine> KhamNgocWindow::PreviewLines() const {
  std::vector<NoteLine> lines;
  if (!inlayPreviewInfo) {
    if (SuccessBlink.Shows(blinkTimer)) lines.push_back({Caption::inlaySucceeded, 130, Yellow});
    return lines;
  }
  // A stopped timer shows the lines steadily; a running one shows them only in the blink's visible
  // phases.
  if (blinkTimer != 0 && !PreviewBlink.Shows(blinkTimer)) return lines;
  const auto& equipment = equipItems[EquipSlot];
  const int32_t maxLevel = equipment ? equipment->GetMaxGemLevel() : 0;
  const auto& info = *inlayPreviewInfo;
  const int32_t level = info[1];
  const int32_t reached = info[2];
  const std::u16string gem = TemplateName(info[0]);
  if (level >= maxLevel) {
    lines.push_back({Line({Caption::inlay, gem, Caption::gemMaxLevelReachedSuffix}), 102, Yellow});
    return lines;
  }
  const auto& cost = DataCenter::GetInstance().ngocKhamUpgrade;
  if (reached == level) {
    // The cost table is indexed by the level to be reached, so a gem at level 4 shows cost[5].
    // Past the end of the table 0 is shown.
    const auto next = static_cast<size_t>(level + 1);
    lines.push_back({Line({Caption::inlay, gem, Caption::levelWord, Number(level + 1)}), 102, Red});
    lines.push_back(
        {Line({Caption::need, Number(next < cost.size() ? cost[next] : 0), Caption::inlayGem}), 116, Red});
  } else {
    lines.push_back({Line({Caption::inlay, gem, Caption::levelWord, Number(reached)}), 88, White});
    lines.push_back({Line({Caption::currentLevelPrefix + Number(level)}), 102, White});
    lines.push_back({Line({Caption::need, Number(info[3]), Caption::inlayGem}), 116, White});
    // If 100 gems are needed and 130 lie in the cells, the 30 extra bring no further level and the
    // player is told so.
    if (info[3] < totalGemAmount) lines.push_back({Line({Caption::usingMoreIsWasteful}), 130, Yellow});
  }
  // The fee notes add up: reaching level 17 shows the first, reaching 18 shows both.
  if (reached > 16) lines.push_back({Line({Caption::inlayLevelSeventeenFee}), 144, Yellow});
  if (reached > 17) lines.push_back({Line({Caption::inlayLevelEighteenFee}), 158, Yellow});
  return lines;
}

}  // namespace Nuvero::Game
