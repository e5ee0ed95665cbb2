/*
 * Runs the forge as a loop between the bag and three material slots. PlaceMaterial moves bag items
 * into nguyenLieu, OnAction stores the combo box choices, and both the cost texts and SendCraft
 * read those same fields. The reply arrives through OnForgedItem, which fills the result slot and
 * matches the materials against the bag again. A placed material's index is its link to the bag,
 * so the bag has to be up to date before OnForgedItem runs. Closing the window or sorting the bag
 * goes through ReturnMaterialsToBag, which empties the slots.
 */
#include "mods/RenTrangBi.h"

#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/PhanThan.h"
#include "features/items/ItemMoveRules.h"
#include "mods/ModTexts.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t MaterialCell = 32;
constexpr int32_t ResultCell = 30;
constexpr int32_t ComboWidth = 100;
constexpr int32_t ComboRows = 5;
constexpr int32_t DropDown = 0;
constexpr int32_t CraftButtonStyle = -8;
constexpr int32_t AnchorTopLeft = 20;
constexpr int32_t PointCosts[] = {0, 500, 1200, 2500, 7500, 15000};
constexpr int32_t NoBandPointCost = 999999;

// Hands out the player's live bag, so writes through the reference change the real inventory.
// Without a player it is one shared empty vector, in which ReturnCell finds no cell.
std::vector<std::shared_ptr<Item>>& Bag() {
  static std::vector<std::shared_ptr<Item>> none;
  auto player = Character::GetInstance();
  return player ? player->arrItemBag : none;
}

// An item without a template gives -1, which matches none of the three material types, so
// IsMaterial rejects it.
int32_t TemplateType(const Item& item) {
  const auto templ = item.GetItemTemplate();
  return templ ? templ->type : -1;
}

const std::u16string& Hint(size_t index) {
  return ModTexts::forgeSlotHints[index];
}

// Where a material goes back: its own cell when that is empty or holds the same kind of item
// (the server's newer copy of it), else the first empty cell; -1 when the bag has no room.
int32_t ReturnCell(const std::vector<std::shared_ptr<Item>>& bag, const Item& item) {
  // An index of -1, or one past the end of the bag, skips the item's own cell and goes straight to
  // the search for an empty one.
  if (item.index >= 0 && static_cast<size_t>(item.index) < bag.size()) {
    const auto& own = bag[static_cast<size_t>(item.index)];
    if (!own || own->id == item.id) return item.index;
  }
  const auto free = std::find(bag.begin(), bag.end(), nullptr);
  return free == bag.end() ? -1 : static_cast<int32_t>(free - bag.begin());
}

}  // namespace

RenTrangBi::RenTrangBi(MainScreen* screen)
    : BagTabWindow(screen, {ModTexts::forgeTabs[0]}), nguyenLieu(MaterialCount) {}

void RenTrangBi::Init() {
  BagTabWindow::Init();
  const int32_t top = GetContentTop();
  // The width of 96 is three material cells of 32, one for each entry of nguyenLieu.
  slotGrids[0] = std::make_shared<GridView>(1, 60, top + 20, 96, 64, MaterialCell, 1, MaterialCount);
  slotGrids[1] = std::make_shared<GridView>(1, 200, top + 20, 30, 30, ResultCell, 1, 1);
  buttonSubmit = AddButton(width - 70, height - 33, Hint(2), this, CraftAction, CraftButtonStyle);
  AddTabControl(buttonSubmit, ForgeTab);
  auto combo = [this, top](int32_t x, int32_t y, int32_t action, const std::vector<std::u16string>& labels) {
    auto box = AddComboBox(x, top + y, ComboWidth, ComboRows, std::make_shared<OptionList>(action, labels),
                           this, DropDown);
    // Index 0 matches the zero defaults of typeTB, levelTB, heTB and gioiTinhTB, so the choice
    // shown and the choice priced agree before the first action arrives.
    box->SetSelectedIndex(0);
    AddTabControl(box, ForgeTab);
    return box;
  };
  // These action ids are the ones OnAction maps back to the choice fields; a new box needs a case
  // there as well.
  selectType = combo(40, 55, SlotKindAction, ModTexts::forgeSlotOptions);
  selectLevel = combo(40, 80, LevelAction, ModTexts::forgeLevelOptions);
  selectHe = combo(160, 55, ElementAction, ModTexts::forgeElementOptions);
  selectGioiTinh = combo(160, 80, GenderAction, ModTexts::forgeGenderOptions);
  ShowComboBoxes(IsForgeTab());
}

// Kind 1 is tested before the odd kinds because it is odd itself. Kind 1 in band 2 costs 350000 *
// 3 = 1050000, kind 3 in band 0 costs 250000, and kind 4 in band 1 costs 180000 * 2 = 360000.
int64_t RenTrangBi::ForgeSilverCost(int32_t slotKind, int32_t levelBand) {
  const int64_t base = slotKind == 1 ? 350000 : slotKind % 2 != 0 ? 250000 : 180000;
  return base * (1 + static_cast<int64_t>(levelBand));
}

// Band 0 costs nothing and band 5 costs 15000; -1 or 6 gives 999999 instead of reading outside the
// table.
int32_t RenTrangBi::ForgePointCost(int32_t levelBand) {
  if (levelBand < 0 || levelBand >= static_cast<int32_t>(std::size(PointCosts))) return NoBandPointCost;
  return PointCosts[levelBand];
}

bool RenTrangBi::IsMaterial(const Item& item) {
  const int32_t type = TemplateType(item);
  return type == FragmentType || type == OreType || type == WaterType;
}

const std::shared_ptr<GridView>& RenTrangBi::GetSlotGrid(int32_t index) const {
  static const std::shared_ptr<GridView> none;
  return index >= 0 && index < static_cast<int32_t>(slotGrids.size()) ? slotGrids[static_cast<size_t>(index)]
                                                                      : none;
}

// Both tabs share the player's bag, so the result does not depend on the tab; on the bag tab the
// item is also marked with container type 0.
std::vector<std::shared_ptr<Item>>& RenTrangBi::GetActiveItemArray(Item& item) {
  if (IsBagTabSelected()) item.containerType = 0;
  return Bag();
}

void RenTrangBi::RefreshBagItems() {
  PackBagItems(&RenTrangBi::IsMaterial);
}

// The null check lets this run before Init has created the boxes.
void RenTrangBi::ShowComboBoxes(bool shown) {
  for (const auto& box : {selectType, selectLevel, selectHe, selectGioiTinh}) {
    if (box) box->SetHidden(!shown);
  }
}

// The bag tab is packed again on every tick, so materials that were placed or returned show up
// without a separate refresh. The effect and the success countdown run on whichever tab is open.
void RenTrangBi::Update() {
  BagTabWindow::Update();
  if (IsBagTabSelected()) {
    RefreshBagItems();
    ShowComboBoxes(false);
  } else if (IsForgeTab()) {
    ShowComboBoxes(true);
    for (const auto& grid : slotGrids) {
      if (grid) grid->UpdateScroll();
    }
  }
  if (resultEffect) {
    resultEffect->Update();
    if (resultEffect->IsFinished()) resultEffect.reset();
  }
  if (successMessageTicks > 0) --successMessageTicks;
}

void RenTrangBi::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  // The pointer form of any_cast gives null instead of throwing when the data holds something
  // else, so an unexpected payload leaves the current choice as it was.
  auto selected = [&data](int32_t fallback) {
    const auto* list = std::any_cast<std::shared_ptr<OptionList>>(&data);
    return list && *list ? (*list)->selectedIndex : fallback;
  };
  switch (actionId) {
    case SlotKindAction:
      typeTB = selected(typeTB);
      break;
    case LevelAction:
      levelTB = selected(levelTB);
      break;
    case ElementAction:
      heTB = selected(heTB);
      break;
    case GenderAction:
      gioiTinhTB = selected(gioiTinhTB);
      break;
    default:
      BagTabWindow::OnAction(actionId, std::move(data), sender);
      break;
  }
}

void RenTrangBi::SelectTab(int32_t tabIndex) {
  BagTabWindow::SelectTab(tabIndex);
  if (tabIndex != ForgeTab) isForgeDone = false;
}

void RenTrangBi::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  if (!IsForgeTab()) return;
  if (slotGrids[0]) regions.push_back(slotGrids[0]->CreateRegion(MaterialGridAction, this));
  if (slotGrids[1]) regions.push_back(slotGrids[1]->CreateRegion(ResultGridAction, this));
}

void RenTrangBi::SelectGridCell(GridView& grid, int32_t index) {
  for (const auto& view : slotGrids) {
    if (view) view->selectedIndex = -1;
  }
  grid.selectedIndex = index;
}

void RenTrangBi::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  const int32_t id = region.actionId;
  // The materials go back before the base class handles the click, because items still in the
  // forge slots would be missing from the bag being sorted.
  if (IsBagTabSelected() && id == SortAction) OnClose();
  BagTabWindow::OnClick(region, x, y);
  // CraftAction is 0, so this check also keeps a region with id 0 on another tab from sending a
  // craft.
  if (!IsForgeTab()) return;
  if (id == MaterialGridAction || id == ResultGridAction) {
    const bool result = id == ResultGridAction;
    auto& grid = slotGrids[result ? 1 : 0];
    if (!grid) return;
    selectedSlotKind = 2;
    // The index is read first because SelectGridCell resets both grids to -1 before writing it
    // back, which leaves one selection across the two grids.
    const int32_t cell = grid->selectedIndex;
    SelectGridCell(*grid, cell);
    std::shared_ptr<Item> item;
    if (result) {
      item = itemTrangBi[0];
    } else if (cell >= 0 && cell < MaterialCount) {
      item = nguyenLieu[static_cast<size_t>(cell)];
    }
    if (!item) return;
    // The region is const, so a copy carries the grid to the item info.
    TouchRegion cellRegion = region;
    cellRegion.scrollView = grid;
    if (auto info = SizedEntity::ShowItemInfoForRegion(cellRegion, this, item)) SetPopup(info);
  } else if (id == CraftAction) {
    SendCraft();
  }
}

// Sorts the slots by template type and sends the craft when all three types are present; with
// three slots that means one of each. Amounts, silver and forge points are not compared here; a
// missing type shows the warning toast instead.
void RenTrangBi::SendCraft() {
  try {
    // Cleared first, so a material found by an earlier attempt cannot satisfy the check below
    // after it has left its slot.
    manhTB.reset();
    khoangThach.reset();
    nuocTinhLuyen.reset();
    for (const auto& material : nguyenLieu) {
      if (!material) continue;
      switch (TemplateType(*material)) {
        case FragmentType:
          manhTB = material;
          break;
        case OreType:
          khoangThach = material;
          break;
        case WaterType:
          nuocTinhLuyen = material;
          break;
        default:
          break;
      }
    }
    if (manhTB && khoangThach && nuocTinhLuyen) {
      // Band and element are sent counted from 1, slot kind and gender from 0: first entries in
      // all four boxes send 0, 1, 1, 0.
      GameService::ForgeDiscipleEquipment(nguyenLieu, typeTB, levelTB + 1, heTB + 1, gioiTinhTB);
    } else {
      ToastMessage::GetInstance().AddMessage(ModTexts::notEnoughForgeMaterials, GameFont::regular,
                                             WarningColor);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "RenTrangBi.SendCraft");
  }
}

bool RenTrangBi::PlaceMaterial(const std::shared_ptr<Item>& item) {
  if (!item || !IsMaterial(*item)) return false;
  return ItemMoves::Choose(ItemMoves::Rule::FirstFree, item, Bag(), nguyenLieu) == ItemMoves::Outcome::Moved;
}

// Runs on a sort as well as on a real close. A second call finds the slots empty and moves
// nothing.
void RenTrangBi::OnClose() {
  BagTabWindow::OnClose();
  ReturnMaterialsToBag();
}

void RenTrangBi::ReturnMaterialsToBag() {
  auto& bag = Bag();
  for (auto& material : nguyenLieu) {
    if (!material) continue;
    const int32_t cell = ReturnCell(bag, *material);
    if (cell < 0) {
      // The server's next bag brings it back.
      Utils::Println("RenTrangBi: no bag cell for a material");
    } else {
      // The index follows the item to its new cell, because OnForgedItem later looks the material
      // up by it. Filling the cell at once also keeps the next material from being given the same
      // empty cell.
      material->index = cell;
      bag[static_cast<size_t>(cell)] = material;
    }
    material.reset();
  }
}

// A material with index 7 takes the amount of bag cell 7 if the ids match. An empty cell, another
// id or an index outside the bag empties the slot.
void RenTrangBi::OnForgedItem(std::shared_ptr<Item> item) {
  itemTrangBi[0] = std::move(item);
  successMessageTicks = SuccessTicks;
  const auto& bag = Bag();
  for (auto& material : nguyenLieu) {
    if (!material) continue;
    const int32_t cell = material->index;
    const bool inBag = cell >= 0 && static_cast<size_t>(cell) < bag.size();
    // Mixing an element with nullptr makes the conditional yield a temporary shared_ptr; binding
    // it to the reference keeps it alive for the rest of this pass.
    const auto& current = inBag ? bag[static_cast<size_t>(cell)] : nullptr;
    if (current && current->id == material->id) {
      material->amount = current->amount;
    } else {
      material.reset();
    }
  }
  manhTB.reset();
  khoangThach.reset();
  nuocTinhLuyen.reset();
}

// Band index 2 is counted as 3, which gives 300 fragments and 45 ore; the water stays at 1.
std::u16string RenTrangBi::MaterialsText() const {
  const int32_t band = levelTB + 1;
  return u"Nguyên liệu: " + Utils::NumberFormat(FragmentsPerLevel * band) + u" Mảnh, " +
         Utils::NumberFormat(OresPerLevel * band) + u" Khoáng thạch, 1 Nước tinh luyện";
}

std::u16string RenTrangBi::SilverText() const {
  return u"Bạc khóa: " + Utils::NumberFormat(GetBacKhoa());
}

std::u16string RenTrangBi::PointsText() const {
  return u"Yêu cầu điểm rèn: " + Utils::NumberFormat(GetPointRen());
}

bool RenTrangBi::HasSilver() const {
  const auto player = Character::GetInstance();
  return player && player->bacKhoa >= GetBacKhoa();
}

bool RenTrangBi::HasForgePoints() const {
  return HasForgePoints(GetPointRen());
}

// The chosen slot kind is the index into pointRen. A missing player, disciple or record, or a kind
// outside the list, counts as not enough, even for band 0 with its cost of 0.
bool RenTrangBi::HasForgePoints(int32_t pointCost) const {
  const auto player = Character::GetInstance();
  if (!player || !player->deTu || !player->deTu->infoPhanThan) return false;
  const auto& points = player->deTu->infoPhanThan->pointRen;
  if (typeTB < 0 || static_cast<size_t>(typeTB) >= points.size()) return false;
  return points[static_cast<size_t>(typeTB)] >= pointCost;
}

// The arrow steps left one pixel every three ticks and then jumps back: ticks 0 to 2 give 170, 3
// to 5 give 169, 6 to 8 give 168, and tick 9 is 170 again.
int32_t RenTrangBi::ArrowXNow() const {
  const int32_t tick = DataCenter::GetInstance().gameTick;
  return ArrowX - (tick % (ArrowFrameTicks * ArrowFrames)) / ArrowFrameTicks;
}

// Remainders 3 to 13 show the text and 0 to 2 hide it. Counting down from 200, it shows at 200 and
// 199, hides from 198 to 196, then shows from 195 to 185.
bool RenTrangBi::ShowsSuccess() const {
  return successMessageTicks > 0 && successMessageTicks % SuccessBlinkPeriod > SuccessBlinkHidden;
}

void RenTrangBi::Paint(Graphics& g) {
  BagTabWindow::Paint(g);
  if (!IsForgeTab()) return;
  const int32_t top = GetContentTop();
  const auto& font = GameFont::regular;
  GameFont::DrawString(font, g, HintText, HintX, top + HintY, 0, HintColor);
  GameFont::DrawString(font, g, MaterialsText(), CostX, top + MaterialsY, 0, WhiteColor);
  GameFont::DrawString(font, g, SilverText(), CostX, top + SilverY, 0,
                       HasSilver() ? WhiteColor : WarningColor);
  GameFont::DrawString(font, g, PointsText(), CostX, top + PointsY, 0,
                       HasForgePoints() ? WhiteColor : WarningColor);
  const auto& materialGrid = slotGrids[0];
  const auto& resultGrid = slotGrids[1];
  if (resultGrid && materialGrid) {
    SizedEntity::PaintItemSlot(g, resultGrid->cx, materialGrid->cy, itemTrangBi[0],
                               resultGrid->selectedIndex >= 0, Hint(0));
  }
  IconManager::DrawClientIcon(g, ArrowIconId, 0, ArrowXNow(), top + ArrowY, AnchorTopLeft);
  if (ShowsSuccess())
    GameFont::DrawString(font, g, ModTexts::forgeEquipmentSucceeded, HintX, top + SuccessY, 0, SuccessColor);
  if (materialGrid) {
    BeginScrollView(g, *materialGrid);
    for (int32_t column = 0; column < MaterialCount; ++column) {
      // Between BeginScrollView and EndScrollView the cells are placed relative to the grid, at x
      // 0, 32 and 64, not at window positions.
      SizedEntity::PaintItemSlot(g, column * materialGrid->cellSize, 0,
                                 nguyenLieu[static_cast<size_t>(column)],
                                 column == materialGrid->selectedIndex, Hint(1));
    }
    EndScrollView(g);
  }
  // Drawn last so the effect lies over the slots, centred on the result cell by adding half its
  // side, 15.
  if (resultEffect && resultGrid)
    resultEffect->PaintAt(g, resultGrid->cx + ResultCell / 2, resultGrid->cy + ResultCell / 2);
}

}  // namespace Nuvero::Game
