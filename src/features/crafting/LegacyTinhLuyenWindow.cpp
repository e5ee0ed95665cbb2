/*
 * Runs a refine as a small state machine around isRefineDone. While it is false, the placed
 * equipment and stone can be sent, first through a confirm dialog and then as a request that names
 * their cells and the chosen line. ApplyResult sets it, which blocks further sends and shows the
 * refined piece until Continue moves that piece back or a tab change drops it. One index from 0 to
 * 2 links refineItems, slotGrids and the slot touch actions, so all three must keep the same
 * order.
 */
#include "features/crafting/LegacyTinhLuyenWindow.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "features/crafting/CraftingColors.h"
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
constexpr int32_t CellSide = 30;
constexpr int32_t ButtonStyle = -8;
constexpr int32_t DropDown = 0;
// The option template types of a stat line.
constexpr int8_t LastStatLineType = 2;

}  // namespace

LegacyTinhLuyenWindow::LegacyTinhLuyenWindow(MainScreen* screen, const std::u16string& title)
    : EquipBagTabWindow(screen, title) {
  heldItems.Hold(refineItems);
}

void LegacyTinhLuyenWindow::Init() {
  EquipBagTabWindow::Init();
  const int32_t top = GetContentTop();
  const std::array<std::array<int32_t, 2>, 3> places = {
      {{width / 2 - 79, top + 20}, {width / 2 + 60, top + 20}, {width / 2 - 15, top + 86}}};
  for (size_t i = 0; i < slotGrids.size(); ++i)
    slotGrids[i] =
        std::make_shared<GridView>(Vertical, places[i][0], places[i][1], CellSide, CellSide, CellSide, 1, 1);
  refineButton = AddButton(width - 70, height - 33, Caption::refineButton, this, RefineAction, ButtonStyle);
  continueButton =
      AddButton(width - 135, height - 33, Caption::continueLabel, this, ContinueAction, ButtonStyle);
  // The button is placed relative to the stone cell, so slotGrids must be filled before this line.
  const auto& stone = *slotGrids[StoneSlot];
  autoSelectButton =
      AddButton(stone.cx + 35, stone.cy + 4, Caption::customChoice, this, AutoSelectAction, ButtonStyle);
  optionLineCombo = AddComboBox(width / 2 - 79, top + 60, ComboWidth, 0,
                                std::make_shared<OptionList>(ComboAction), this, DropDown);
  // Both start hidden. Update then decides each tick: the continue button shows after a result,
  // and on tab 0 the combo shows while equipment is placed.
  optionLineCombo->isHidden = true;
  continueButton->isHidden = true;
  for (const std::shared_ptr<UiControl>& control : std::initializer_list<std::shared_ptr<UiControl>>{
           refineButton, continueButton, autoSelectButton, optionLineCombo})
    AddTabControl(control, 0);
}

void LegacyTinhLuyenWindow::RefreshBagItems() {
  PackBagItems([](const Item& item) { return item.IsRefineInput(); });
}

std::vector<std::u16string> LegacyTinhLuyenWindow::StatLines(const Item& item) {
  std::vector<std::u16string> lines;
  for (const auto& option : item.GetOptions()) {
    // The try sits inside the loop, so an option whose template lookup throws loses only its own
    // line and the later options are still listed.
    try {
      const auto templ = option.GetItemOptionTemplate();
      if (templ && templ->type >= 0 && templ->type <= LastStatLineType) lines.push_back(option.GetText());
    } catch (const std::exception& error) {
      Utils::Println(error, "LegacyTinhLuyenWindow.StatLines");
    }
  }
  return lines;
}

void LegacyTinhLuyenWindow::FillCombo(const std::vector<std::u16string>& lines) {
  // Only the visible rows are capped: eight lines give five rows, while the list itself still
  // carries all eight.
  const auto rows = static_cast<int32_t>(std::min<size_t>(lines.size(), MaxVisibleLines));
  optionLineCombo->SetOptions(std::make_shared<OptionList>(ComboAction, lines), rows);
  // Any refill, including one from ApplyPreview, starts again at the first line.
  optionLineCombo->SetSelectedIndex(0);
}

int32_t LegacyTinhLuyenWindow::SelectedLine() const {
  const auto& options = optionLineCombo ? optionLineCombo->options : nullptr;
  if (!options || options->labels.empty()) return 0;
  // Keeps the index inside the list whatever the combo holds: with five labels, -1 becomes 0 and 7
  // becomes 4.
  return std::clamp(options->selectedIndex, 0, static_cast<int32_t>(options->labels.size()) - 1);
}

void LegacyTinhLuyenWindow::RequestRefinePreview() {
  const auto& equipment = refineItems[EquipmentSlot];
  if (!equipment) {
    if (optionLineCombo) optionLineCombo->isHidden = true;
    return;
  }
  try {
    GameService::PreviewItemRefineLegacy(equipment->containerType, equipment->index);
  } catch (const std::exception&) {
    // The preview only improves the combo's texts.
  }
  // Reached even when the request threw, so there are lines to choose from without waiting for an
  // answer.
  if (optionLineCombo) FillCombo(StatLines(*equipment));
}

void LegacyTinhLuyenWindow::ApplyPreview(const std::shared_ptr<Item>& preview) {
  previewItem = preview;
  // A null preview clears previewItem but leaves the lines already listed.
  if (preview && optionLineCombo) FillCombo(StatLines(*preview));
}

void LegacyTinhLuyenWindow::ApplyResult(const std::shared_ptr<Item>& refined) {
  isRefineDone = true;
  // The stone was used and the piece already sits in its container.
  heldItems.Forget();
  // Must come after Forget, which empties the slots and would take the result with it.
  refineItems[ResultSlot] = refined;
}

// Runs twice for one refine: RefineAction calls it with true to open the dialog, and ConfirmAction
// calls it again with false to send. Both passes make the same checks, so a slot emptied or a
// result received while the dialog was open still stops the request.
void LegacyTinhLuyenWindow::SendRefine(bool askConfirm) {
  try {
    if (isRefineDone) {
      if (screen) screen->ShowMessage(Caption::equipmentRefined, Yellow);
      return;
    }
    const auto& equipment = refineItems[EquipmentSlot];
    const auto& stone = refineItems[StoneSlot];
    if (!equipment || !stone) {
      if (screen) screen->ShowMessage(Caption::placeEquipmentAndRefineStone, Red);
      return;
    }
    if (askConfirm) {
      if (screen) screen->ShowConfirmDialog(Caption::confirmRefineEquipment, ConfirmAction, this);
      return;
    }
    // The equipment is named by container and cell, the stone by its cell alone, so a placed item
    // has to keep the index of the cell it came from.
    GameService::RefineItemLegacy(equipment->containerType, equipment->index, stone->index, SelectedLine());
  } catch (const std::exception& error) {
    Utils::Println(error, "LegacyTinhLuyenWindow.SendRefine");
  }
}

void LegacyTinhLuyenWindow::Continue() {
  // Lets AutoSelect call this at any time. Without the check, the move below would overwrite
  // placed equipment with the empty result slot.
  if (!isRefineDone) return;
  isRefineDone = false;
  refineItems[EquipmentSlot] = std::move(refineItems[ResultSlot]);
  refineItems[ResultSlot].reset();
}

void LegacyTinhLuyenWindow::AutoSelect() {
  Continue();
  if (refineItems[StoneSlot]) return;
  auto& bag = Character::GetInstance()->arrItemBag;
  for (size_t i = 0; i < bag.size(); ++i) {
    if (!bag[i] || bag[i]->id != RefineMaterialId) continue;
    auto stone = std::move(bag[i]);
    bag[i].reset();
    // Records the home cell on the stack itself. A stack found in bag cell 7 leaves that cell
    // empty and carries container 0, index 7, which is the index SendRefine later sends.
    stone->containerType = 0;
    stone->index = static_cast<int32_t>(i);
    refineItems[StoneSlot] = std::move(stone);
    return;
  }
}

void LegacyTinhLuyenWindow::Update() {
  try {
    EquipBagTabWindow::Update();
    // Derived from the flag every tick, so ApplyResult, Continue and SelectTab only have to change
    // isRefineDone.
    continueButton->isHidden = !isRefineDone;
    if (GetSelectedTab() != 0) {
      RefreshBagItems();
    } else {
      for (const auto& grid : slotGrids) grid->UpdateScroll();
      optionLineCombo->isHidden = !refineItems[EquipmentSlot];
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "LegacyTinhLuyenWindow.Update");
  }
}

void LegacyTinhLuyenWindow::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    GameFont::DrawString(font, g, Caption::placeEquipmentAndRefineStone, (width - 8) / 2 + 4, top + 9, 2,
                         Hint);
    for (size_t i = 0; i < slotGrids.size(); ++i) {
      const auto& grid = *slotGrids[i];
      SizedEntity::PaintItemSlot(g, grid.cx, grid.cy, refineItems[i], grid.selectedIndex >= 0,
                                 i == StoneSlot ? Caption::refineStoneLabel : Caption::equipment);
    }
    PaintArrow(g, 142, top + 25);
    // The success line blinks on a 16 tick cycle: ticks 0 to 7 show it, ticks 8 to 15 hide it.
    const auto tick = DataCenter::GetInstance().gameTick;
    if (!isRefineDone) {
      GameFont::DrawRichString(font, g, Caption::refineOneLineAtATime, 24, top + 127, 0, White, 0);
      GameFont::DrawRichString(font, g, Caption::oneRefineStoneRandomStat, 24, top + 142, 0, White, 0);
      GameFont::DrawRichString(font, g, Caption::fiftyRefineStonesMaxStat, 24, top + 157, 0, White, 0);
    } else if ((tick / 8) % 2 == 0) {
      GameFont::DrawString(font, g, Caption::equipmentRefined, 24, top + 140, 0, Yellow);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "LegacyTinhLuyenWindow.Paint");
  }
}

void LegacyTinhLuyenWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  EquipBagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != 0) return;
  for (size_t i = 0; i < slotGrids.size(); ++i)
    regions.push_back(slotGrids[i]->CreateRegion(FirstSlotAction + static_cast<int32_t>(i), this));
}

void LegacyTinhLuyenWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  EquipBagTabWindow::OnClick(region, x, y);
  if (GetSelectedTab() != 0) return;
  try {
    const int32_t id = region.actionId;
    switch (id) {
      case RefineAction:
      case ConfirmAction:
        SendRefine(id == RefineAction);
        return;
      case ContinueAction:
        Continue();
        return;
      case AutoSelectAction:
        AutoSelect();
        return;
      default:
        break;
    }
    // Action 1003 gives slot 2, the stone, and selectedSlotType 3. Ids outside the three slots,
    // such as 2000 from the combo, which gives 999, end at the range check.
    const int32_t slot = id - FirstSlotAction;
    if (slot < 0 || slot >= static_cast<int32_t>(slotGrids.size())) return;
    auto& grid = *slotGrids[static_cast<size_t>(slot)];
    selectedSlotType = slot + 1;
    SelectGridCell(grid, 0);
    if (auto info =
            SizedEntity::ShowItemInfo(this, grid.cx + 32, grid.cy, 0, refineItems[static_cast<size_t>(slot)]))
      SetPopup(info);
  } catch (const std::exception& error) {
    Utils::Println(error, "LegacyTinhLuyenWindow.OnClick");
  }
}

void LegacyTinhLuyenWindow::SelectGridCell(GridView& grid, int32_t index) {
  SelectOneCell(slotGrids, grid, index);
}

void LegacyTinhLuyenWindow::SelectTab(int32_t tabIndex) {
  EquipBagTabWindow::SelectTab(tabIndex);
  // A result on show already sits in its container, so leaving the page drops it from the slots
  // and lets a new refine start. Without a result, the placed items are left as the base class
  // handled them.
  if (!isRefineDone) return;
  isRefineDone = false;
  heldItems.Forget();
}

}  // namespace Nuvero::Game
