/*
 * Previews the removal of a piece's enhancement and asks the server for it. On tab 0 each update
 * rebuilds a level 0 copy, the returned stones and the silver from the piece in the equip slot,
 * and painting shows the result. These figures are worked out locally from the DataCenter tables,
 * while the request carries just the piece's container type and index. Once isSplitDone is set,
 * both the rebuilding and further requests stop.
 */
#include "features/crafting/TachCuongHoaWindow.h"

#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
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

namespace Nuvero::Game {

using namespace CraftingColors;

using Localization::Caption;

namespace {

constexpr int32_t LinesX = 149;
constexpr int32_t Cost = static_cast<int32_t>(0xFFFF8700u);
constexpr int32_t WeaponType = 1;
// The share of the spent points and silver that comes back.
constexpr int64_t RefundShare = 3;

// Entries 1 to `level` of a table, those that exist.
template <class T>
int64_t SumUpTo(const std::vector<T>& table, int32_t level) {
  int64_t total = 0;
  // Entry 0 is never counted: level 3 adds entries 3, 2 and 1, and level 0 gives 0. A level past
  // the end starts at the last entry, and an empty table gives 0.
  const auto last = static_cast<int64_t>(table.size()) - 1;
  for (int64_t k = std::min<int64_t>(level, last); k >= 1; --k) total += table[static_cast<size_t>(k)];
  return total;
}

}  // namespace

TachCuongHoaWindow::Refund TachCuongHoaWindow::RefundOf(const Item& piece) {
  const auto& data = DataCenter::GetInstance();
  const auto templ = piece.GetItemTemplate();
  const int32_t type = templ ? templ->type : -1;
  // Type 1 is a weapon, the even types 0 to 8 are clothing and the odd types 3 to 9 are
  // accessories. Another type, or -1 for a missing template, returns an empty refund.
  const bool weapon = type == WeaponType;
  const bool clothing = type >= 0 && type <= 8 && type % 2 == 0;
  const bool accessory = type >= 3 && type <= 9 && type % 2 == 1;
  Refund refund;
  if (!weapon && !clothing && !accessory) return refund;
  const int32_t level = piece.level;
  const int64_t silver = weapon     ? SumUpTo(data.bacKhoaUpgradeVuKhi, level)
                         : clothing ? SumUpTo(data.bacKhoaUpgradeTrangBi, level)
                                    : SumUpTo(data.bacKhoaUpgradePhuKien, level);
  const int64_t points = weapon     ? SumUpTo(data.pointUpgradeVuKhi, level)
                         : clothing ? SumUpTo(data.pointUpgradeTrangBi, level)
                                    : SumUpTo(data.pointUpgradePhuKien, level);
  refund.lockedSilver = silver / RefundShare;
  const auto& worth = data.pointGhepDa;
  // The silver is already set here, so a piece with fewer than 3 points can still return silver
  // without a stone.
  if (worth.empty() || points < RefundShare) return refund;
  // 100 points leave 33; if the stones were worth 1, 4 and 16, the loop would take 16, 16 and 1.
  // Points left when the cells are full or no stone fits are not returned.
  int64_t remaining = points / RefundShare;
  // The dearest stone that fits, again and again.
  while (remaining > 0 && static_cast<int32_t>(refund.stones.size()) < ReturnedCells) {
    int32_t fit = static_cast<int32_t>(worth.size()) - 1;
    while (fit >= 0 && worth[static_cast<size_t>(fit)] > remaining) --fit;
    if (fit < 0) break;
    auto stone = std::make_shared<Item>(StoneId(fit), true);
    stone->expiry = -1;
    refund.stones.push_back(std::move(stone));
    remaining -= worth[static_cast<size_t>(fit)];
  }
  return refund;
}

TachCuongHoaWindow::TachCuongHoaWindow(MainScreen* screen, const std::u16string& title)
    : RemovalWindow(screen, title, Caption::chooseItemToSplitEnhance) {}

void TachCuongHoaWindow::RefreshBagItems() {
  PackBagItems([](const Item& item) { return item.IsEnhancedEquipment(); });
}

void TachCuongHoaWindow::Update() {
  try {
    // Names BagTabWindow directly, so an override in a class between the two would not run here.
    BagTabWindow::Update();
    if (GetSelectedTab() != 0) {
      RefreshBagItems();
    } else {
      if (!isSplitDone) RefreshPreview();
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    UpdateResultEffect();
  } catch (const std::exception& error) {
    Utils::Println(error, "TachCuongHoaWindow.Update");
  }
}

void TachCuongHoaWindow::RefreshPreview() {
  std::fill(stoneItems.begin(), stoneItems.end(), nullptr);
  const auto& piece = equipItems[EquipSlot];
  if (!piece) {
    equipItems[PreviewSlot].reset();
    return;
  }
  // The level is cleared on a copy because the held piece must keep its own, which RefundOf reads
  // below.
  auto copy = piece->Copy();
  if (copy) copy->SetLevel(0);
  equipItems[PreviewSlot] = copy;
  auto refund = RefundOf(*piece);
  // Needs at least ReturnedCells cells in stoneItems, the limit at which RefundOf stops adding
  // stones.
  std::copy(refund.stones.begin(), refund.stones.end(), stoneItems.begin());
  lockedSilverRefund = refund.lockedSilver;
}

std::vector<TachCuongHoaWindow::TextLine> TachCuongHoaWindow::RefundLines() const {
  // The slot decides, not the amount: RefreshPreview leaves lockedSilverRefund at its last value
  // when the slot is empty.
  if (!equipItems[EquipSlot]) return {};
  const int32_t top = GetContentTop();
  const auto& notes = Caption::splitEnhanceNoteLines;
  std::vector<TextLine> lines = {
      {Caption::lockedSilverReceivedLabel + u" " + Utils::NumberFormat(lockedSilverRefund), LinesX, top + 108,
       Cost}};
  for (size_t i = 0; i < notes.size() && i < 2; ++i)
    lines.push_back({notes[i], LinesX, top + 124 + 16 * static_cast<int32_t>(i), Hint});
  return lines;
}

void TachCuongHoaWindow::SendSplit(bool askConfirm) {
  try {
    if (!screen) return;
    if (isSplitDone) {
      screen->ShowMessage(Caption::enhanceSplitDone, White);
      return;
    }
    const auto& piece = equipItems[EquipSlot];
    if (!piece) {
      screen->ShowMessage(Caption::placeEnhancedEquipment, Red);
      return;
    }
    // This branch only opens the dialog; the request goes out on a call with askConfirm false.
    if (askConfirm) {
      screen->ShowConfirmDialog(Caption::confirmSplitResetsEnhance, ConfirmSplitAction, this);
      return;
    }
    GameService::RemoveItemEnhancement(piece->containerType, piece->index);
  } catch (const std::exception& error) {
    Utils::Println(error, "TachCuongHoaWindow.SendSplit");
  }
}

void TachCuongHoaWindow::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    PaintSlots(g, Caption::placeEquipmentToSplitEnhance);
    for (const auto& line : RefundLines())
      GameFont::DrawString(GameFont::regular, g, line.text, line.x, line.y, 0, line.color);
    PaintReturnedGrid(g, false);
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "TachCuongHoaWindow.Paint");
  }
}

}  // namespace Nuvero::Game
