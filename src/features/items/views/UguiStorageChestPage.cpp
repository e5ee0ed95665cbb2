/*
 * Shows the player's stored items in a grid, with a used-slot count and a bar for each stored
 * currency. Build creates the elements, and Refresh then reads the items from the player's
 * character and the currency amounts from the window. Without a player or with an empty item array
 * everything is hidden. The slot count and the bar amounts are cached, so their text is rewritten
 * only on change.
 */
#include "features/items/views/UguiStorageChestPage.h"

#include <algorithm>

#include "core/Utils.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiCurrencyIcon.h"
#include "views/UguiDraw.h"
#include "views/UguiItemGrid.h"
#include "views/UguiLabel.h"
#include "world/Character.h"

namespace Nuvero::Game {

// The index picks the icon position, currency type and text colour from three parallel tables,
// unchecked, so each table needs an entry for every bar. Their order must also match StoredAmount.
UguiStorageChestPage::CurrencyBar::CurrencyBar(Node* parent, int32_t index)
    : group(UguiDraw::Group(parent, "currency" + std::to_string(index), 0, 0)),
      capLeft(group, "capLeft"),
      capRight(group, "capRight"),
      middle(group, "middle"),
      icon(UguiCurrencyIcon::Create(group, "icon", 0, CurrencyIconY[static_cast<size_t>(index)], u"",
                                    CurrencyTypes[static_cast<size_t>(index)])),
      value(UguiDraw::Text(group, "value", *GameFont::regular, u"", ValueX, ValueY, UguiDraw::AlignLeft,
                           ValueColors[static_cast<size_t>(index)])) {}

UguiStorageChestPage::CurrencyBar::~CurrencyBar() = default;

void UguiStorageChestPage::CurrencyBar::SetVisible(bool visible) {
  UguiDraw::SetVisible(group, visible);
}

// The caps take CapWidth at each end and the middle stretches over w - 2 * CapWidth, so the three
// parts together span exactly w.
void UguiStorageChestPage::CurrencyBar::Refresh(const ScrollView& view, int64_t amount) {
  UguiDraw::MoveGroup(group, view.cx, view.cy);
  const int32_t w = view.width;
  capLeft.Natural(MoneyBarCapIconId, 0, 0, 0, UguiDraw::AnchorTopLeft);
  capRight.Natural(MoneyBarCapIconId, MirroredTransform, w - CapWidth, 0, UguiDraw::AnchorTopLeft);
  middle.Stretched(MoneyBarMiddleIconId, 0, CapWidth, 0, w - 2 * CapWidth, view.height);
  // Position and size are applied before this check, so a bar still follows its view when the
  // amount stays the same.
  if (amount == appliedValue) return;
  appliedValue = amount;
  value->SetText(Utils::NumberFormat(amount));
}

UguiStorageChestPage::UguiStorageChestPage() : UguiTabPage<StorageChestWindow>("storage", StorageTabIndex) {}
UguiStorageChestPage::~UguiStorageChestPage() = default;

void UguiStorageChestPage::Build(Node* page) {
  storageGrid = UguiItemGrid::Create(page, "storageGrid");
  info = UguiDraw::Group(page, "info", InfoX, 0);
  slotsUsed = UguiDraw::Text(info, "slotsUsed", *GameFont::regular, u"", SlotsUsedX, SlotsUsedY,
                             UguiDraw::AlignRight, SlotsUsedColor);
  barGroup = UguiDraw::Group(page, "storedCurrency", 0, 0);
  for (size_t i = 0; i < bars.size(); ++i)
    bars[i] = std::make_unique<CurrencyBar>(barGroup, static_cast<int32_t>(i));
  // The label was just created blank, so the remembered counts are dropped to force the first
  // text.
  appliedSlotsUsed.Reset();
}

void UguiStorageChestPage::Refresh(StorageChestWindow& window) {
  const auto player = Character::GetInstance();
  // Null stands for both no player and an empty array, and the pointer is used only within this
  // call.
  const Items* items = player && !player->arrItemBox.empty() ? &player->arrItemBox : nullptr;
  storageGrid->SetVisible(items != nullptr);
  UguiDraw::SetVisible(info, items != nullptr);
  UguiDraw::SetVisible(barGroup, items != nullptr && window.hasStoredCurrency);
  // From here on items is valid; the grid, info and bar groups have already been hidden if it was
  // null.
  if (items == nullptr) return;
  // A chest whose size is not a multiple of nine leaves the rest of its last row blank.
  storageGrid->CellLimit = static_cast<int32_t>(items->size());
  storageGrid->Refresh(window.storageGrid.get(), items);
  // Only the vertical position follows the window; InfoX stays fixed.
  UguiDraw::MoveGroup(info, InfoX, window.GetContentTop());
  RefreshSlotsUsed(*items);
  if (!window.hasStoredCurrency) return;
  // Clamping keeps the count usable for the bars: a negative value gives 0, and one above the
  // number of bars gives that number.
  const auto shown = static_cast<size_t>(
      std::clamp<int32_t>(StorageChestWindow::StoredCurrencyViewCount, 0, static_cast<int32_t>(bars.size())));
  for (size_t i = 0; i < bars.size(); ++i) {
    // Bars at or past shown get null without the window being asked, and are hidden like those
    // whose view is missing.
    const auto view = i < shown ? window.GetStoredCurrencyView(static_cast<int32_t>(i)) : nullptr;
    bars[i]->SetVisible(view != nullptr);
    if (view) bars[i]->Refresh(*view, StoredAmount(window, static_cast<int32_t>(i)));
  }
}

void UguiStorageChestPage::PaintIslands(StorageChestWindow&) {
  // Does nothing until Build has created the grid.
  if (storageGrid) storageGrid->PaintIslands();
}

void UguiStorageChestPage::RefreshSlotsUsed(const Items& boxItems) {
  appliedSlotsUsed.Refresh(*slotsUsed, boxItems);
}

int64_t UguiStorageChestPage::StoredAmount(const StorageChestWindow& window, int32_t index) {
  // Bar order is silver, gold, locked silver, locked gold. It differs from the chest dialogs'
  // currency codes, where 1 is locked silver and 2 is gold, so the two must not be interchanged.
  // Index 3 and any other value fall to locked gold.
  switch (index) {
    case 0:
      return window.storedSilver;
    case 1:
      return window.storedGold;
    case 2:
      return window.storedLockedSilver;
    default:
      return window.storedLockedGold;
  }
}

}  // namespace Nuvero::Game
