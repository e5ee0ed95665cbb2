#include "features/items/views/UguiBagTabPage.h"

#include <algorithm>

#include "features/items/BagTabWindow.h"

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiCurrencyIcon.h"
#include "views/UguiDraw.h"
#include "views/UguiItemGrid.h"
#include "views/UguiLabel.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

const UguiBagTabPageBody::Items NoItems;

}  // namespace

UguiBagTabPageBody::MoneyText::MoneyText(Node* parent, const std::string& name, int32_t x, int32_t y,
                                         int32_t color)
    : label(UguiDraw::Text(parent, name, *GameFont::regular, u"", x, y, UguiDraw::AlignLeft, color)) {}

void UguiBagTabPageBody::MoneyText::Set(int64_t value) {
  if (value == appliedValue) return;
  appliedValue = value;
  label->SetText(Utils::NumberFormat(value));
}

UguiBagTabPageBody::UguiBagTabPageBody() = default;
UguiBagTabPageBody::~UguiBagTabPageBody() = default;

void UguiBagTabPageBody::Build(Node* page) {
  bagGrid = UguiItemGrid::Create(page, "bagGrid");
  extensionGrid = UguiItemGrid::Create(page, "extensionGrid");
  extensionGrid->EmptyIconId = ExtensionEmptyIconId;
  info = UguiDraw::Group(page, "info", InfoX, 0);
  slotsUsed = UguiDraw::Text(info, "slotsUsed", *GameFont::regular, u"", SlotsUsedX, SlotsUsedY,
                             UguiDraw::AlignLeft, SlotsUsedColor);
  struct Bar {
    const char* name;
    int32_t x, y;
  };
  for (const Bar& bar :
       {Bar{"silverBar", LeftBarX, SilverBarY}, Bar{"goldBar", LeftBarX, GoldBarY},
        Bar{"lockedSilverBar", RightBarX, SilverBarY}, Bar{"lockedGoldBar", RightBarX, GoldBarY}}) {
    UguiDraw::StretchBar(info, bar.name, MoneyBarCapIconId, MoneyBarMiddleIconId, bar.x, bar.y, MoneyBarWidth,
                         MoneyBarHeight);
  }
  struct Icon {
    const char* name;
    int32_t x, y, currency;
  };
  for (const Icon& icon :
       {Icon{"silverIcon", LeftBarX, SilverIconY, 0}, Icon{"goldIcon", LeftBarX, GoldIconY, 2},
        Icon{"lockedSilverIcon", RightBarX, SilverIconY, 1},
        Icon{"lockedGoldIcon", RightBarX, LockedGoldIconY, 3}}) {
    currencyIcons.push_back(UguiCurrencyIcon::Create(info, icon.name, icon.x, icon.y, u"", icon.currency));
  }
  moneyTexts[0] = std::make_unique<MoneyText>(info, "silver", LeftValueX, SilverValueY, SilverValueColor);
  moneyTexts[1] =
      std::make_unique<MoneyText>(info, "lockedSilver", RightValueX, SilverValueY, SilverValueColor);
  moneyTexts[2] = std::make_unique<MoneyText>(info, "gold", LeftValueX, GoldValueY, GoldValueColor);
  moneyTexts[3] = std::make_unique<MoneyText>(info, "lockedGold", RightValueX, GoldValueY, GoldValueColor);
}

void UguiBagTabPageBody::Refresh(BagTabWindow& window) {
  const auto player = Character::GetInstance();
  const Items& bag = player ? player->arrItemBag : NoItems;
  if (const auto& grid = window.bagGrids[BagGridIndex]) {
    bagGrid->SetVisible(true);
    RefreshBagGrid(window, *grid);
  } else {
    bagGrid->SetVisible(false);
  }
  extensionGrid->Refresh(window.bagGrids[ExtensionGridIndex].get(),
                         player ? &player->arrItemExtend : nullptr);
  UguiDraw::MoveGroup(info, InfoX, window.GetContentTop());
  RefreshSlotsUsed(bag);
  moneyTexts[0]->Set(player ? player->bac : 0);
  moneyTexts[1]->Set(player ? player->bacKhoa : 0);
  moneyTexts[2]->Set(player ? player->vang : 0);
  moneyTexts[3]->Set(player ? player->vangKhoa : 0);
}

void UguiBagTabPageBody::PaintIslands() {
  if (bagGrid) bagGrid->PaintIslands();
  if (extensionGrid) extensionGrid->PaintIslands();
}

const std::shared_ptr<Item>& UguiBagTabPageBody::ItemAt(const Items* items, int32_t index) {
  static const std::shared_ptr<Item> none;
  if (items == nullptr || index < 0 || static_cast<size_t>(index) >= items->size()) return none;
  return (*items)[static_cast<size_t>(index)];
}

void UguiBagTabPageBody::RefreshBagGrid(BagTabWindow& window, const GridView& grid) {
  bagGrid->BeginCells(&grid);
  const int32_t columns = grid.columns;
  const int32_t size = grid.itemSize;
  for (int32_t row = 0; row < grid.itemCount; ++row) {
    if (!grid.IsItemVisible(row)) continue;
    for (int32_t column = 0; column < columns; ++column) {
      const int32_t cell = row * columns + column;
      bagGrid->AddCell(column * size, row * size, ItemAt(&window.bagItems, cell), cell == grid.selectedIndex);
    }
  }
  // The player's bag items that the window does not list, shaded in its free cells, as the
  // window's own painting finds them.
  if (columns > 0) {
    for (const auto& [cell, item] : window.FindLeftOutCells()) {
      const int32_t row = cell / columns;
      if (!grid.IsItemVisible(row)) continue;
      bagGrid->AddCell((cell % columns) * size, row * size, item, cell == grid.selectedIndex,
                       UguiItemGrid::NoEmptyIcon, nullptr, HiddenItemShadeIconId);
    }
  }
  bagGrid->EndCells();
}

void UguiBagTabPageBody::RefreshSlotsUsed(const Items& allItems) {
  slotsUsedText.Refresh(*slotsUsed, allItems);
}

}  // namespace Nuvero::Game
