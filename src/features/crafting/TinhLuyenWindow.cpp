/*
 * Holds refinable gear and refine stones, picks one held piece as the main item and sends it with
 * the rest to be enchanted. On the first tab each Update reconciles the main item with the
 * materials, and Paint draws from the preview, not from the main item itself. A click on the
 * enchant button asks for confirmation, and the confirm command runs the same checks again before
 * sending. The server's answer arrives through ApplyResult, which freezes the reconciling until
 * SelectTab clears the result state. Init must run before the other screen methods, since they
 * dereference the grids it creates.
 */
#include "features/crafting/TinhLuyenWindow.h"

#include <algorithm>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "features/crafting/CraftingColors.h"
#include "features/crafting/EquipBagTabWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/GuidePopup.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using namespace CraftingColors;

using Localization::Caption;

namespace {

constexpr int32_t SlotSide = 30;
constexpr int32_t ButtonStyle = -24;
// The result lines show in 7 ticks of every 20.
constexpr int32_t BlinkPeriod = 20;
// Shown while the tick's remainder is 13 to 19: tick 32 leaves 12 and hides the lines, tick 33
// leaves 13 and shows them.
constexpr int32_t BlinkShownFrom = 13;
const std::u16string EnchantLabel = u"Làm phép";

}  // namespace

// Registering materialItems with heldItems is what lets OnClose give the materials back and
// ApplyResultItem forget them.
TinhLuyenWindow::TinhLuyenWindow(MainScreen* screen, std::u16string guideText)
    : BagTabWindow(screen, {TAB_NAME}), guide(std::move(guideText)) {
  heldItems.Hold(materialItems);
}

void TinhLuyenWindow::Init() {
  BagTabWindow::Init();
  const int32_t top = GetContentTop();
  slotGrids[MainGrid] = std::make_shared<GridView>(1, 202, top + 20, SlotSide, SlotSide, SlotSide, 1, 1);
  // This grid gets no touch region and no painting here, but Update scrolls each array entry
  // without a null check, so it has to exist.
  slotGrids[1] = std::make_shared<GridView>(1, 242, top + 20, SlotSide, SlotSide, SlotSide, 1, 1);
  slotGrids[MaterialGrid] = std::make_shared<GridView>(0, 14, top + 20, 128, 160, 32, 5, MaterialColumns);
  enchantButton = AddButton(width - 80, height - 33, EnchantLabel, this, CMD_LAM_PHEP, ButtonStyle);
  btnHuongDan = AddButton(width - 152, height - 33, Caption::guide, this, CMD_HUONG_DAN, ButtonStyle);
  AddTabControl(enchantButton, 0);
  AddTabControl(btnHuongDan, 0);
}

// Null is accepted by these tests because empty material cells are null pointers.
bool TinhLuyenWindow::IsTrangBi(const Item* item) {
  return item != nullptr && item->IsTinhLuyen();
}

bool TinhLuyenWindow::IsDaTinhLuyen(const Item* item) {
  return item != nullptr && item->id == ID_DA_TINH_LUYEN;
}

bool TinhLuyenWindow::IsMaterial(const Item* item) {
  return IsTrangBi(item) || IsDaTinhLuyen(item);
}

bool TinhLuyenWindow::HasDaTinhLuyen() const {
  return std::any_of(materialItems.begin(), materialItems.end(),
                     [](const auto& material) { return IsDaTinhLuyen(material.get()); });
}

void TinhLuyenWindow::RefreshBagItems() {
  PackBagItems([](const Item& item) { return IsMaterial(&item); });
}

// The bag is returned on either tab; only the container type depends on the tab, and it is written
// into the caller's item.
ItemSlots& TinhLuyenWindow::GetActiveItemArray(Item& item) {
  if (IsBagTabSelected()) item.containerType = 0;
  return Character::GetInstance()->arrItemBag;
}

// The main item stays the same object as the held material, so it can be found again by pointer.
// Only the copy is locked, which shows the state after enchanting without touching the real piece.
void TinhLuyenWindow::SetMainItem(std::shared_ptr<Item> item) {
  const bool held =
      item && std::find(materialItems.begin(), materialItems.end(), item) != materialItems.end();
  if (held && IsTrangBi(item.get())) {
    auto copy = item->Copy();
    if (copy) copy->isLock = true;
    mainItems[0] = std::move(item);
    previewItem = std::move(copy);
    return;
  }
  mainItems[0].reset();
  previewItem.reset();
}

// Removing the main piece takes two calls to replace: the first clears it and returns, the next
// picks the first refinable material in cell order. With a stone in cell 0 and gear in cells 1 and
// 2, cell 1 is chosen.
void TinhLuyenWindow::ReconcileMainItem() {
  const auto& main = mainItems[0];
  if (main) {
    if (std::find(materialItems.begin(), materialItems.end(), main) == materialItems.end())
      SetMainItem(nullptr);
    return;
  }
  const auto first = std::find_if(materialItems.begin(), materialItems.end(),
                                  [](const auto& material) { return IsTrangBi(material.get()); });
  if (first != materialItems.end()) SetMainItem(*first);
}

void TinhLuyenWindow::Update() {
  try {
    BagTabWindow::Update();
    if (IsBagTabSelected()) {
      RefreshBagItems();
    } else {
      // A result item need not be among the materials, so reconciling it would clear the slot
      // before the player sees the outcome.
      if (!isEnchantDone) ReconcileMainItem();
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    // The effect advances on both tabs, so it still finishes after the player switches to the bag.
    if (resultEffect) {
      resultEffect->Update();
      if (resultEffect->IsFinished()) resultEffect.reset();
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "TinhLuyenWindow.Update");
  }
}

void TinhLuyenWindow::SendEnchant(bool askConfirm) {
  try {
    const auto main = mainItems[0];
    if (!IsTrangBi(main.get())) {
      if (screen) screen->ShowMessage(HINT, Red);
      return;
    }
    if (!HasDaTinhLuyen()) {
      if (screen) screen->ShowMessage(NEED_STONE, Red);
      return;
    }
    // With askConfirm the method stops here and sends nothing. The confirmed call starts from the
    // top, so a piece or stone removed in the meantime is still refused.
    if (askConfirm) {
      if (screen) screen->ShowConfirmDialog(CONFIRM, CMD_CONFIRM, this);
      return;
    }
    ItemSlots ordered{main};
    for (const auto& material : materialItems) {
      // The main item is already first and also sits in the grid, so it is skipped here to avoid
      // sending it twice; empty cells are dropped too.
      if (material && material != main) ordered.push_back(material);
    }
    GameService::RefineItem(std::move(ordered));
  } catch (const std::exception& error) {
    Utils::Println(error, "TinhLuyenWindow.SendEnchant");
  }
}

void TinhLuyenWindow::ApplyResult(int32_t resultCode, const std::shared_ptr<Item>& resultItem) {
  isEnchantDone = true;
  ketQua = resultCode;
  const auto& slot = *slotGrids[MainGrid];
  // The effect is centred on the main slot by adding half its side, 15 pixels, to each coordinate.
  resultEffect =
      std::make_shared<CompositeEffect>(ResultEffectId, slot.cx + SlotSide / 2, slot.cy + SlotSide / 2, 1);
  ApplyResultItem(resultItem);
}

void TinhLuyenWindow::ApplyResultItem(const std::shared_ptr<Item>& item) {
  // Forget comes instead of GiveBackAll because the server has already settled these materials;
  // closing the window later must not return them.
  heldItems.Forget();
  mainItems.assign(mainItems.size(), nullptr);
  mainItems[0] = item;
  // Main item and preview are now the same object, with no locked copy. A null result leaves both
  // empty.
  previewItem = item;
}

void TinhLuyenWindow::Paint(Graphics& g) {
  try {
    BagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    GameFont::DrawString(font, g, HINT, 14, top + 9, 0, Hint);
    if (!isEnchantDone) {
      if (previewItem) {
        GameFont::DrawString(font, g, PreviewLevelPrefix + DecimalParser::ToText(previewItem->level), 149,
                             top + 108, 0, Orange);
        const bool stone = HasDaTinhLuyen();
        GameFont::DrawString(font, g, stone ? StoneReadyText : StoneMissingText, 149, top + 124, 0,
                             stone ? Hint : Orange);
      }
    } else if (DataCenter::GetInstance().gameTick % BlinkPeriod >= BlinkShownFrom) {
      if (ketQua == KQ_THANH_CONG) {
        GameFont::DrawString(font, g, EnchantSucceededText, 149, top + 108, 0, Yellow);
      } else if (ketQua == KQ_THAT_BAI || ketQua == KQ_THAT_BAI_GIAM_CAP) {
        GameFont::DrawString(font, g, EnchantFailedText, 149, top + 108, 0, White);
        GameFont::DrawString(
            font, g, ketQua == KQ_THAT_BAI ? Caption::equipmentUnchanged : Caption::enhanceLevelDecreased,
            149, top + 124, 0, White);
      }
    }
    const auto& main = *slotGrids[MainGrid];
    // The selection frame follows the grid, while the picture comes from the preview, which is the
    // result item once an answer has arrived.
    SizedEntity::PaintItemSlot(g, main.cx, main.cy, previewItem, main.selectedIndex >= 0, Caption::preview);
    auto& grid = *slotGrids[MaterialGrid];
    grid.BeginPaint(g, cx, cy, grid.width, grid.height);
    for (size_t i = 0; i < materialItems.size(); ++i) {
      const auto cell = static_cast<int32_t>(i);
      // Cells run row by row: with 5 columns, cell 7 lands in column 2 of row 1.
      SizedEntity::PaintItemSlotAlt(g, (cell % MaterialColumns) * grid.cellSize,
                                    (cell / MaterialColumns) * grid.cellSize, materialItems[i],
                                    grid.selectedIndex == cell, std::u16string());
    }
    g.ResetClip();
    // The translation is brought back to zero and then set to the window's origin, because the
    // effect's position is relative to the window and not to the scrolled grid.
    g.Translate(-g.translateX, -g.translateY);
    g.Translate(cx, cy);
    if (resultEffect) resultEffect->PaintEntity(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "TinhLuyenWindow.Paint");
  }
}

void TinhLuyenWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != 0) return;
  regions.push_back(slotGrids[MainGrid]->CreateRegion(CMD_SLOT, this));
  regions.push_back(slotGrids[MaterialGrid]->CreateRegion(CMD_GRID, this));
}

void TinhLuyenWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  try {
    const int32_t id = region.actionId;
    if (IsBagTabSelected()) {
      // Every held material goes home before the server reorders the bag.
      if (id == SortAction) OnClose();
      BagTabWindow::OnClick(region, x, y);
      return;
    }
    BagTabWindow::OnClick(region, x, y);
    // The base handler may have changed the tab, so it is checked again before the commands of the
    // first tab run.
    if (GetSelectedTab() != 0) return;
    switch (id) {
      case CMD_LAM_PHEP:
      case CMD_CONFIRM:
        SendEnchant(id == CMD_LAM_PHEP);
        return;
      case CMD_SLOT:
        OnMainSlotClick();
        return;
      case CMD_GRID:
        OnMaterialClick();
        return;
      case CMD_HUONG_DAN:
        ShowGuide();
        return;
      default:
        return;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "TinhLuyenWindow.OnClick");
  }
}

void TinhLuyenWindow::OnMainSlotClick() {
  auto& grid = *slotGrids[MainGrid];
  if (!mainItems[0]) {
    // An empty slot sends the player to the last tab to choose an item.
    SelectTab(GetLastTabIndex());
    if (screen) screen->ShowMessage(HINT, White);
    return;
  }
  selectedSlotKind = 1;
  SelectGridCell(grid, 0);
  if (auto info = SizedEntity::ShowItemInfo(this, grid.cx + 32, grid.cy, 0, previewItem)) SetPopup(info);
}

void TinhLuyenWindow::OnMaterialClick() {
  auto& grid = *slotGrids[MaterialGrid];
  // The touched cell is read before SelectGridCell updates the selection across the grids.
  const int32_t cell = grid.selectedIndex;
  selectedSlotKind = 0;
  SelectGridCell(grid, cell);
  // An empty cell or one out of range stays selected but opens no popup.
  if (cell < 0 || cell >= static_cast<int32_t>(materialItems.size())) return;
  const auto& material = materialItems[static_cast<size_t>(cell)];
  if (!material) return;
  // The scroll offset is subtracted from x only, so the popup follows a grid scrolled sideways.
  const int32_t cellX = grid.cx + (cell % MaterialColumns) * grid.cellSize - grid.scrollOffset;
  const int32_t cellY = grid.cy + (cell / MaterialColumns) * grid.cellSize;
  if (auto info = SizedEntity::ShowItemInfo(this, cellX + 32, cellY, 0, material)) SetPopup(info);
}

void TinhLuyenWindow::ShowGuide() {
  if (guide.empty()) {
    if (screen) screen->ShowMessage(NO_GUIDE, White);
    return;
  }
  auto popup = std::make_shared<GuidePopup>(this, guide);
  AddControl(popup);
  SetPopup(popup);
}

void TinhLuyenWindow::SelectGridCell(GridView& grid, int32_t index) {
  EquipBagTabWindow::SelectOneCell(slotGrids, grid, index);
}

// Clearing the result state lets the next Update on the first tab reconcile again, which drops a
// result item that is not among the materials.
void TinhLuyenWindow::SelectTab(int32_t tabIndex) {
  BagTabWindow::SelectTab(tabIndex);
  isEnchantDone = false;
  ketQua = 0;
}

void TinhLuyenWindow::OnClose() {
  BagTabWindow::OnClose();
  heldItems.GiveBackAll();
}

void TinhLuyenWindow::RequestOpen() {
  GameScreen::OpenFunc(GameScreen::FUNC_TINH_LUYEN);
}

}  // namespace Nuvero::Game
