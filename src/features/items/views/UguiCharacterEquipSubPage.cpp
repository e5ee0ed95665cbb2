#include "features/items/views/UguiCharacterEquipSubPage.h"

#include <algorithm>

#include "core/DecimalParser.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

const std::u16string UguiCharacterEquipSubPage::BookLabel = u"Sách";
const std::u16string UguiCharacterEquipSubPage::EyeLabel = u"Mắt";
const std::u16string UguiCharacterEquipSubPage::WingLabel = u"Cánh";
const std::u16string UguiCharacterEquipSubPage::AuraLabel = u"Aura";
const std::u16string UguiCharacterEquipSubPage::EffectLabel = u"Hiệu ứng";
const std::u16string UguiCharacterEquipSubPage::HopTheLabel = u"Hợp thể";
const std::u16string UguiCharacterEquipSubPage::HopTheLevelPrefix = u"C";

namespace {

using Items = CharacterWindow::ItemArray;

const std::shared_ptr<Item>& ItemAt(const Items* items, int32_t index) {
  static const std::shared_ptr<Item> none;
  if (items == nullptr || index < 0 || static_cast<size_t>(index) >= items->size()) return none;
  return (*items)[static_cast<size_t>(index)];
}

const std::u16string& LabelAt(const std::vector<std::u16string>& labels, size_t index) {
  static const std::u16string none;
  return index < labels.size() ? labels[index] : none;
}

const GridView* GridAt(const std::vector<std::shared_ptr<GridView>>& grids, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < grids.size() ? grids[static_cast<size_t>(index)].get()
                                                                 : nullptr;
}

}  // namespace

UguiCharacterEquipSubPage::UguiCharacterEquipSubPage(int32_t sideTab)
    : UguiCharacterSubPage(sideTab == MainSetTab ? "mainSet" : "backupSet", sideTab),
      mainSet(sideTab == MainSetTab) {}

UguiCharacterEquipSubPage::~UguiCharacterEquipSubPage() = default;

void UguiCharacterEquipSubPage::Build(Node* root) {
  pedestal = std::make_unique<UguiCharacterIcon>(root, "pedestal");
  slots = std::make_unique<UguiCharacterSlotList>(root, "slots");
  if (mainSet) {
    hopTheLevel = UguiDraw::Text(root, "hopTheLevel", *GameFont::small, u"", 0, 0, UguiDraw::AlignRight,
                                 HopTheInactiveColor);
    UguiDraw::SetVisible(hopTheLevel->Node(), false);
  }
  preview = std::make_unique<UguiCharacterBodyPreview>(Island(root, "preview"));
  if (mainSet) {
    viewInfo = UguiDraw::Text(root, "viewInfo", *GameFont::small, u"", PreviewCenterX, ViewInfoY,
                              UguiDraw::AlignCenter, ViewInfoColor);
    viewInfoUnderline = std::make_unique<UguiCharacterIcon>(root, "viewInfoUnderline");
  }
  appliedHopTheLevel = std::numeric_limits<int32_t>::min();
}

const Items* UguiCharacterEquipSubPage::Equipment(const CharacterWindow& window) const {
  if (!window.character) return nullptr;
  return mainSet ? &window.character->arrItemBody : &window.character->arrItemBody2;
}

void UguiCharacterEquipSubPage::Refresh(CharacterWindow& window) {
  const Items* set = Equipment(window);
  const auto& grids = window.GetSlotGrids(Index());
  const int32_t k = window.SlotSize();
  pedestal->Natural(PedestalIconId, 0, PreviewCenterX, PedestalY, PedestalAnchor);
  slots->Begin();
  if (mainSet) {
    if (const GridView* book = window.BookCell().get())
      slots->Add(book->cx, book->cy, window.combatBookItem, window.IsBookCellSelected(), BookLabel);
  }
  AddColumn(GridAt(grids, LeftColumnGrid), set, LeftColumnSlots, Caption::clothingSlotNames);
  AddColumn(GridAt(grids, RightColumnGrid), set, RightColumnSlots, Caption::weaponAccessorySlotNames);
  if (const GridView* row = GridAt(grids, SpecialRowGrid)) {
    const int32_t count = std::min(row->columns, SpecialRowSlotCount);
    for (int32_t i = 0; i < count; ++i) {
      slots->Add(row->cx + i * k, row->cy, ItemAt(set, SpecialRowSlots[static_cast<size_t>(i)]),
                 i == row->selectedIndex, LabelAt(Caption::specialSlotNames, static_cast<size_t>(i)));
    }
  }
  AddCell(GridAt(grids, FirstCostumeGrid), ItemAt(set, FirstCostumeSlot),
          LabelAt(Caption::costumeTypeNames, 0));
  AddCell(GridAt(grids, SecondCostumeGrid), ItemAt(set, SecondCostumeSlot),
          LabelAt(Caption::costumeTypeNames, 1));
  AddCell(GridAt(grids, ThirdCostumeGrid), ItemAt(set, ThirdCostumeSlot),
          LabelAt(Caption::costumeTypeNames, 2));
  AddCell(GridAt(grids, EyeGrid), ItemAt(set, EyeSlot), EyeLabel);
  AddCell(GridAt(grids, WingGrid), ItemAt(set, WingSlot), WingLabel);
  if (mainSet && window.character) {
    const Items& aura = window.character->arrItemHoaQuang;
    AddCell(window.AuraCell().get(), ItemAt(&aura, AuraSlot), AuraLabel);
    AddCell(window.HieuUngCell().get(), ItemAt(&aura, EffectSlot), EffectLabel);
    if (const GridView* fusion = window.HopTheCell().get())
      AddCell(fusion, HopTheItem(*window.character), HopTheLabel);
  }
  if (mainSet) {
    RefreshHopTheLevel(window);
    viewInfo->SetText(Caption::viewInfo);
    viewInfoUnderline->FillRgb(UnderlineRgb, UnderlineLeft, UnderlineY, UnderlineRight - UnderlineLeft, 1);
  }
  slots->End();
}

void UguiCharacterEquipSubPage::AddColumn(const GridView* grid, const Items* set,
                                          const std::array<int32_t, ColumnSlots>& indices,
                                          const std::vector<std::u16string>& labels) {
  if (grid == nullptr) return;
  const int32_t count = std::min(grid->itemCount, ColumnSlots);
  for (int32_t i = 0; i < count; ++i) {
    slots->Add(grid->cx, grid->cy + grid->itemSize * i, ItemAt(set, indices[static_cast<size_t>(i)]),
               i == grid->selectedIndex, LabelAt(labels, static_cast<size_t>(i)));
  }
}

void UguiCharacterEquipSubPage::AddCell(const GridView* grid, const std::shared_ptr<Item>& item,
                                        const std::u16string& label) {
  if (grid != nullptr) slots->Add(grid->cx, grid->cy, item, grid->selectedIndex == 0, label);
}

const std::shared_ptr<Item>& UguiCharacterEquipSubPage::HopTheItem(const Character& shown) {
  return hopTheItem.For(CharacterWindow::discipleHooks, shown);
}

void UguiCharacterEquipSubPage::RefreshHopTheLevel(const CharacterWindow& window) {
  const GridView* cell = window.HopTheCell().get();
  const Character* shown = window.character.get();
  const bool visible =
      cell != nullptr && shown != nullptr && (shown->hopTheLevel >= 1 || shown->hopTheActive);
  UguiDraw::SetVisible(hopTheLevel->Node(), visible);
  if (!visible) return;
  if (shown->hopTheLevel != appliedHopTheLevel) {
    appliedHopTheLevel = shown->hopTheLevel;
    hopTheLevel->SetText(HopTheLevelPrefix + DecimalParser::ToText(appliedHopTheLevel));
  }
  hopTheLevel->SetPosition(cell->cx + HopTheLabelOffsetX, cell->cy + HopTheLabelOffsetY);
  hopTheLevel->SetColor(shown->hopTheActive ? HopTheActiveColor : HopTheInactiveColor);
}

void UguiCharacterEquipSubPage::PaintIslands(CharacterWindow& window) {
  slots->PaintIslands();
  static const Items none;
  const Items* set = Equipment(window);
  preview->Paint(window, set != nullptr ? *set : none, PreviewCenterX);
}

}  // namespace Nuvero::Game
