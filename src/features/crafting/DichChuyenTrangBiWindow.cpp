/*
 * Collects two pieces of equipment and a talisman in three cells, checks them against the transfer
 * rules and sends their positions to the server. A press on the button runs the checks and opens a
 * dialog; its ConfirmAction comes back through OnClick, and SendTransfer checks again before
 * sending. The cells stay filled until OnTransferDone stores the answer and sets isTransferDone.
 * From then on they are only a display, so changing the tab or closing forgets them instead of
 * giving them back.
 */
#include "features/crafting/DichChuyenTrangBiWindow.h"

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingColors.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TooltipPopup.h"
#include "world/Character.h"

namespace Nuvero::Game {

using namespace CraftingColors;

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t CellSide = 30;

// Where the three cells stand from the content top.
constexpr std::array<std::array<int32_t, 2>, 3> CellOffsets = {{{94, 20}, {174, 20}, {134, 65}}};

int32_t LevelNeed(const Item& item) {
  const auto templ = item.GetItemTemplate();
  return templ ? templ->levelNeed : 0;
}

int32_t TemplateType(const Item& item) {
  const auto templ = item.GetItemTemplate();
  // -1 keeps a piece without a template from passing as type 0.
  return templ ? templ->type : -1;
}

}  // namespace

DichChuyenTrangBiWindow::DichChuyenTrangBiWindow(MainScreen* screen, const std::u16string& title)
    : EquipBagTabWindow(screen, title) {
  // From here on heldItems looks after the three cells, which is why Forget on it is enough to let
  // them go.
  heldItems.Hold(transferItems);
}

void DichChuyenTrangBiWindow::Init() {
  EquipBagTabWindow::Init();
  const int32_t top = GetContentTop();
  // CellOffsets, slotGrids and transferItems share one order: source, target, talisman. A change
  // to one must be made in all three.
  for (size_t i = 0; i < slotGrids.size(); ++i) {
    slotGrids[i] = std::make_shared<GridView>(Vertical, CellOffsets[i][0], top + CellOffsets[i][1], CellSide,
                                              CellSide, CellSide, 1, 1);
  }
  transferButton = AddButton(width - 70, height - 33, Caption::transfer, this, TransferAction, -8);
  AddTabControl(transferButton, 0);
}

void DichChuyenTrangBiWindow::RefreshBagItems() {
  PackBagItems([](const Item& item) { return item.IsTransferInput(); });
}

void DichChuyenTrangBiWindow::Update() {
  try {
    // Names BagTabWindow directly, so an Update in EquipBagTabWindow would not run for this
    // window.
    BagTabWindow::Update();
    if (GetSelectedTab() != 0) {
      RefreshBagItems();
    } else {
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    UpdateResultEffect();
  } catch (const std::exception& error) {
    Utils::Println(error, "DichChuyenTrangBiWindow.Update");
  }
}

std::u16string DichChuyenTrangBiWindow::Refusal() const {
  const auto& source = transferItems[SourceCell];
  const auto& target = transferItems[TargetCell];
  const auto& talisman = transferItems[TalismanCell];
  // Must come first, since the checks below dereference the cells.
  if (!source || !target || !talisman) return Caption::needEquipmentAndTransferTalisman;
  // Type is compared before level need. A source that needs level 40 can go to a target that needs
  // 40 or 50, but not to one that needs 30.
  if (TemplateType(*source) != TemplateType(*target)) return Caption::cannotTransferDifferentTypes;
  if (LevelNeed(*target) < LevelNeed(*source)) return Caption::onlyTransferToSameOrHigherLevel;
  // The talisman depends on the source's level: up to +10 any held one passes, +11 to +14 needs
  // 157 or 158, and +15 upwards needs 158. Testing 15 before 11 gives a +15 piece with a lesser
  // talisman the message that names what it really needs.
  if (source->level >= 15 && talisman->id != AdvancedTalismanId)
    return Caption::plusFifteenNeedsAdvancedTalisman;
  if (source->level >= 11 && talisman->id != MediumTalismanId && talisman->id != AdvancedTalismanId)
    return Caption::plusElevenNeedsMediumTalisman;
  return {};
}

void DichChuyenTrangBiWindow::SendTransfer(bool askConfirm) {
  try {
    // After a success the cells show the finished pieces, so another press only gets a message and
    // sends no second request.
    if (isTransferDone) {
      if (screen) screen->ShowMessage(Caption::enhanceTransferred, Yellow);
      return;
    }
    const auto refusal = Refusal();
    if (!refusal.empty()) {
      if (screen) screen->ShowMessage(refusal, Red);
      return;
    }
    if (askConfirm) {
      if (screen) screen->ShowConfirmDialog(Caption::confirmTransferWillLock, ConfirmAction, this);
      // Nothing is sent yet. The dialog's ConfirmAction calls this method again with askConfirm
      // false, and the checks above are repeated on the cells as they are then.
      return;
    }
    // An empty refusal means that all three cells are filled, so they can be dereferenced. Each
    // piece is named by container and index, the talisman by its index alone.
    const auto& source = *transferItems[SourceCell];
    const auto& target = *transferItems[TargetCell];
    GameService::TransferItemEnhancement(source.containerType, source.index, target.containerType,
                                         target.index, transferItems[TalismanCell]->index);
  } catch (const std::exception& error) {
    Utils::Println(error, "DichChuyenTrangBiWindow.SendTransfer");
  }
}

void DichChuyenTrangBiWindow::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    GameFont::DrawString(font, g, Caption::placeEquipmentAndTransferTalisman, (width - 8) / 2 + 4, top + 9, 2,
                         Hint);
    for (size_t i = 0; i < slotGrids.size(); ++i) {
      const auto& grid = *slotGrids[i];
      SizedEntity::PaintItemSlot(g, grid.cx, grid.cy, transferItems[i], grid.selectedIndex >= 0,
                                 i == TalismanCell ? Caption::talisman : Caption::equipment);
    }
    PaintArrow(g, 142, top + 25);
    // Only source and target get a level text, 7 pixels right of their cell's left edge (94 + 7,
    // 174 + 7). After a success it shows the levels of the answer's pieces.
    const std::array<int32_t, 2> levelX = {101, 181};
    for (size_t i = 0; i < levelX.size(); ++i) {
      if (const auto& piece = transferItems[i])
        GameFont::DrawString(font, g, u"(+" + DecimalParser::ToText(piece->level) + u")", levelX[i], top + 60,
                             0, White);
    }
    // The same two lines state the transfer rules before a success and the outcome after it.
    const bool done = isTransferDone;
    GameFont::DrawString(font, g, done ? Caption::transferSucceeded : Caption::transferRequiresSameType, 24,
                         top + 108, 0, done ? Yellow : White);
    GameFont::DrawString(font, g,
                         done ? Caption::enhanceLevelsSwapped : Caption::transferRequiresSameOrHigherLevel,
                         24, top + 124, 0, done ? Yellow : White);
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "DichChuyenTrangBiWindow.Paint");
  }
}

void DichChuyenTrangBiWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  EquipBagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != 0) return;
  for (size_t i = 0; i < slotGrids.size(); ++i)
    regions.push_back(slotGrids[i]->CreateRegion(FirstCellAction + static_cast<int32_t>(i), this));
}

void DichChuyenTrangBiWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  EquipBagTabWindow::OnClick(region, x, y);
  if (GetSelectedTab() != 0) return;
  const int32_t id = region.actionId;
  if (id == TransferAction || id == ConfirmAction) {
    // Only the button's own action asks; the dialog's goes straight to sending.
    SendTransfer(id == TransferAction);
    return;
  }
  // Reverses the ids given in CreateTouchRegions: 1003 becomes cell 2 and selectedSlotType 3. Ids
  // outside 1001 to 1003 drop out at the range check.
  const int32_t cell = id - FirstCellAction;
  if (cell < 0 || cell >= static_cast<int32_t>(slotGrids.size())) return;
  auto& grid = *slotGrids[static_cast<size_t>(cell)];
  selectedSlotType = cell + 1;
  SelectGridCell(grid, 0);
  if (const auto& item = transferItems[static_cast<size_t>(cell)]) {
    if (auto info = SizedEntity::ShowItemInfo(this, grid.cx + 32, grid.cy, 0, item)) SetPopup(info);
    return;
  }
  // Listed in cell order, because the cell number picks the hint for an empty cell.
  static const std::array<const std::u16string*, 3> hints = {
      &Caption::equipmentEnhanced, &Caption::equipmentNotEnhanced, &Caption::transferTalismanHint};
  SetPopup(SizedEntity::ShowTooltip(*hints[static_cast<size_t>(cell)], this, grid.cx + 32, grid.cy, 100));
}

void DichChuyenTrangBiWindow::SelectGridCell(GridView& grid, int32_t index) {
  SelectOneCell(slotGrids, grid, index);
}

void DichChuyenTrangBiWindow::SelectTab(int32_t tabIndex) {
  EquipBagTabWindow::SelectTab(tabIndex);
  if (!isTransferDone) return;
  // The cells only showed the pieces the answer already put back.
  isTransferDone = false;
  heldItems.Forget();
}

void DichChuyenTrangBiWindow::OnClose() {
  // The pieces are already in their containers, so EquipBagTabWindow's closing is bypassed and the
  // cells are forgotten.
  if (isTransferDone) {
    BagTabWindow::OnClose();
    heldItems.Forget();
    return;
  }
  EquipBagTabWindow::OnClose();
}

void DichChuyenTrangBiWindow::OnTransferDone(const std::shared_ptr<Item>& source,
                                             const std::shared_ptr<Item>& target, bool talismanUsedUp) {
  isTransferDone = true;
  const auto& cell = *slotGrids[TargetCell];
  // Half a cell is added to reach the middle of the target cell: 174 + 15 = 189 across.
  StartResultEffect(cell.cx + CellSide / 2, cell.cy + CellSide / 2);
  auto& talisman = transferItems[TalismanCell];
  // A stack of 3 that is not used up loses one and goes back as 2. An amount of 1, or a used-up
  // talisman, is simply dropped.
  if (!talismanUsedUp && talisman && talisman->GetAmount() > 1) {
    talisman->SetAmount(talisman->GetAmount() - 1);
    HeldItems::GiveBack(talisman);
  }
  talisman.reset();
  // The answer's pieces replace the ones put in before, which must not be given back as well.
  transferItems[SourceCell] = source;
  transferItems[TargetCell] = target;
}

}  // namespace Nuvero::Game
