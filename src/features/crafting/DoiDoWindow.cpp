/*
 * Trades one piece listed in ids6x, plus crystals and silver, for a new piece. Choosing a piece
 * moves it into mainItem, tops up the crystal cells from the bag and asks the server for a
 * preview, which arrives through NhanXemTruoc. Doi checks the costs, asks for confirmation and
 * sends the request; NhanKetQua then clears the slots according to the server's answer. Placed
 * items are held outside the bag, so a path that empties a slot must either give the item back or
 * know that the server consumed it.
 */
#include "features/crafting/DoiDoWindow.h"

#include <algorithm>
#include <array>
#include <exception>

#include "core/Utils.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "net/GameService.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

std::u16string ItemName(const Item& item) {
  const auto templ = item.GetItemTemplate();
  return templ ? templ->name : std::u16string();
}

}  // namespace

const std::u16string DoiDoWindow::TAB_NAME = u"Đổi đồ";
const std::u16string DoiDoWindow::HINT = u"Chọn trang bị 6x và Tinh thể trong túi đồ";
const std::u16string DoiDoWindow::KHONG_DOI_DUOC = u"Vật phẩm này không dùng để đổi đồ";
const std::u16string DoiDoWindow::MainSlotLabel = u"Đồ 6x";
const std::u16string DoiDoWindow::ResultSlotLabel = u"Đồ 7x";
const std::u16string DoiDoWindow::CrystalSlotLabel = u"Tinh thể";

// The usable cell count is clamped so OTrong cannot index past crystalItems: a received 12 becomes
// 9 and a 0 becomes 1.
DoiDoWindow::DoiDoWindow(MainScreen* screen, std::u16string guide, int32_t idTinhThach, int32_t soTinhThach,
                         int64_t phiBac, int32_t soNguyenLieuToiDa, std::vector<int32_t> ids6x,
                         std::u16string luuY)
    : ServerPreviewWindow(screen, TAB_NAME, std::move(guide), InfoLineCapacity),
      idTinhThach(idTinhThach),
      soTinhThach(soTinhThach),
      phiBac(phiBac),
      soNguyenLieuToiDa(std::clamp(soNguyenLieuToiDa, 1, static_cast<int32_t>(CrystalCellCount))),
      ids6x(std::move(ids6x)),
      luuY(std::move(luuY)) {
  // Default member initialisers have already run here, so crystalItems has its nine cells when it
  // is registered.
  heldItems.Hold(mainItem);
  heldItems.Hold(crystalItems);
}

void DoiDoWindow::Init() {
  ServerPreviewWindow::Init();
  const int32_t top = GetContentTop();
  oChinh = AddGrid(1, 20, top + 28, 30, 30, 1, 1, CMD_O_CHINH);
  oKetQua = AddGrid(1, 96, top + 28, 30, 30, 1, 1, CMD_O_KET_QUA);
  // Three by three cells match CrystalCellCount, which lets OnClick use the grid's selected index
  // directly as an index into crystalItems.
  oDa = AddGrid(0, 187, top + 20, 96, 32, 3, 3, CMD_O_DA);
  btnDoi = AddPageButton(width - 80, height - 33, u"Đổi", CMD_DOI);
  btnHuongDan = AddPageButton(width - 152, height - 33, u"Hướng dẫn", CMD_HUONG_DAN);
  RefreshBagItems();
}

// A listed id is not enough: a piece whose expiry differs from -1 is refused.
bool DoiDoWindow::LaDo6x(const Item* item) const {
  return item != nullptr && item->expiry == -1 &&
         std::find(ids6x.begin(), ids6x.end(), item->id) != ids6x.end();
}

// A crystal id of 0 or less matches nothing, so an exchange without a valid crystal id accepts no
// item as crystal.
bool DoiDoWindow::LaTinhThach(const Item* item) const {
  return item != nullptr && idTinhThach > 0 && item->id == idTinhThach;
}

// Placed items are recognised by pointer, not by id, so a second stack of the same crystal can
// still be chosen while the stack already in a cell cannot.
bool DoiDoWindow::CoTheChon(const Item* item) const {
  if (item == nullptr || item == mainItem.get()) return false;
  const bool placed = std::any_of(crystalItems.begin(), crystalItems.end(),
                                  [item](const auto& cell) { return cell.get() == item; });
  return !placed && (LaDo6x(item) || LaTinhThach(item));
}

void DoiDoWindow::RefreshBagItems() {
  PackBagItems([this](const Item& item) { return LaDo6x(&item) || LaTinhThach(&item); });
}

// Adds up amounts, not cells: two placed stacks of 30 and 25 count as 55.
int32_t DoiDoWindow::TongTinhThach() const {
  int32_t total = 0;
  for (const auto& cell : crystalItems) {
    if (cell) total += cell->GetAmount();
  }
  return total;
}

int32_t DoiDoWindow::OTrong() const {
  // Only the usable cells are searched. With a limit of 4, cells 4 to 8 are never offered even
  // though the grid shows them.
  for (int32_t i = 0; i < soNguyenLieuToiDa; ++i) {
    if (!crystalItems[static_cast<size_t>(i)]) return i;
  }
  return -1;
}

// Takes whole stacks in bag order until the need is met or no usable cell is free, counting
// crystals placed earlier. The total can overshoot: a need of 50 with two stacks of 30 takes both
// and holds 60.
void DoiDoWindow::ThemTinhThach() {
  const auto& bag = Character::GetInstance()->arrItemBag;
  for (size_t i = 0; i < bag.size(); ++i) {
    if (TongTinhThach() >= soTinhThach) return;
    // The pointer is copied, not referenced, so the item stays alive while it moves from the bag
    // to its cell.
    const auto crystal = bag[i];
    if (!LaTinhThach(crystal.get())) continue;
    const int32_t cell = OTrong();
    if (cell < 0) return;
    TakeFromBag(crystal);
    crystalItems[static_cast<size_t>(cell)] = crystal;
  }
}

void DoiDoWindow::Chon(std::shared_ptr<Item> item) {
  try {
    if (!CoTheChon(item.get())) {
      Toast(KHONG_DOI_DUOC, MAU_DO);
      return;
    }
    // This test comes first, so an id that is both a listed piece and the crystal is placed as the
    // piece.
    if (LaDo6x(item.get())) {
      // The earlier piece must go back before mainItem is overwritten, or the slot would lose its
      // hold on it.
      if (mainItem) HeldItems::GiveBack(mainItem);
      TakeFromBag(item);
      mainItem = std::move(item);
      isExchangeDone = false;
      ThemTinhThach();
      RefreshBagItems();
      XinXemTruoc();
      SelectTab(0);
      return;
    }
    // A crystal fills one cell and leaves the current tab selected, so several stacks can be added
    // in a row.
    const int32_t cell = OTrong();
    if (cell < 0) {
      Toast(u"Ô Tinh thể đã đầy", MAU_DO);
      return;
    }
    TakeFromBag(item);
    crystalItems[static_cast<size_t>(cell)] = std::move(item);
    isExchangeDone = false;
    RefreshBagItems();
  } catch (const std::exception& error) {
    Utils::Println(error, "DoiDoWindow.Chon");
  }
}

void DoiDoWindow::LayRa(const std::shared_ptr<Item>& item) {
  if (!item) return;
  if (item == mainItem) {
    HeldItems::GiveBack(mainItem);
    // The preview depends on the piece alone, so it is forgotten here but kept when only a crystal
    // is taken out.
    ForgetPreview();
  } else {
    const auto cell = std::find(crystalItems.begin(), crystalItems.end(), item);
    if (cell == crystalItems.end()) return;
    HeldItems::GiveBack(*cell);
  }
  isExchangeDone = false;
  RefreshBagItems();
}

void DoiDoWindow::XinXemTruoc() {
  RequestPreview(mainItem.get(), &GameService::PreviewItemExchange);
}

void DoiDoWindow::NhanXemTruoc(int32_t bagIndex, bool ok, std::shared_ptr<Item> preview,
                               const std::u16string& errorText) {
  // An answer that does not match the piece now in the slot is dropped before anything changes, as
  // the piece may have been removed or replaced since the request.
  if (!IsAwaited(mainItem.get(), bagIndex)) return;
  if (!ok) {
    // A refusal returns the piece only; the crystals stay placed for the next choice.
    HeldItems::GiveBack(mainItem);
    ForgetPreview();
    RefreshBagItems();
    Toast(errorText.empty() ? KHONG_DOI_DUOC : errorText, MAU_DO);
    return;
  }
  previewItem = std::move(preview);
}

// Runs twice for one trade: first from the button with askConfirm true, which ends at the dialog,
// then from the confirmation with false, which sends. The checks are repeated the second time
// because the slots or the silver may have changed in between.
void DoiDoWindow::Doi(bool askConfirm) {
  try {
    if (!mainItem) {
      Toast(HINT, MAU_DO);
      return;
    }
    const std::u16string need = Utils::NumberFormat(soTinhThach);
    const std::u16string fee = Utils::NumberFormat(phiBac);
    if (TongTinhThach() < soTinhThach) {
      Toast(u"Cần " + need + u" Tinh thể", MAU_DO);
      return;
    }
    if (Character::GetInstance()->bac < phiBac) {
      Toast(u"Cần " + fee + u" bạc", MAU_DO);
      return;
    }
    if (askConfirm) {
      std::u16string head = u"Đổi " + ItemName(*mainItem);
      // The trade does not wait for the preview; without one the question just leaves out the
      // resulting piece.
      if (previewItem) head += u" lấy " + ItemName(*previewItem);
      head += u", tốn " + need + u" Tinh thể và " + fee + u" bạc.";
      if (screen) screen->ShowConfirmDialog(ComposeConfirmation(head, {&luuY}), CMD_XAC_NHAN, this);
      return;
    }
    // The slots stay filled after sending; NhanKetQua empties them when the result arrives.
    GameService::ExchangeItem(mainItem->containerType, mainItem->index, crystalItems);
  } catch (const std::exception& error) {
    Utils::Println(error, "DoiDoWindow.Doi");
  }
}

void DoiDoWindow::NhanKetQua(const std::shared_ptr<Item>& resultItem,
                             const std::vector<int16_t>& consumedIndexes) {
  for (auto& crystal : crystalItems) {
    if (!crystal) continue;
    // Crystals are matched by the bag index they carry. With stacks from cells 4 and 7 and a
    // consumed list of 4 alone, the first is dropped and the second goes on to ReturnIfCellEmpty.
    if (std::find(consumedIndexes.begin(), consumedIndexes.end(), crystal->index) != consumedIndexes.end()) {
      crystal = nullptr;
    } else {
      ReturnIfCellEmpty(crystal);
    }
  }
  // The piece has been traded away, so it is dropped and not given back.
  mainItem = nullptr;
  isExchangeDone = true;
  ShowWorkResult(resultItem, *oKetQua);
}

void DoiDoWindow::SelectTab(int32_t tabIndex) {
  ServerPreviewWindow::SelectTab(tabIndex);
  // Selecting a tab, even the current one, ends the success text and brings the cost lines back.
  isExchangeDone = false;
}

// The longest case writes crystals, silver and two preview lines, four in all, which equals
// InfoLineCapacity; a further line would exceed it.
int32_t DoiDoWindow::ComposeInfoLines(std::vector<std::u16string>& texts,
                                      std::vector<int32_t>& colors) const {
  InfoLineWriter line(texts, colors);
  if (isExchangeDone) {
    line(u"- Đổi đồ thành công!", MAU_VANG);
    line(u"- Bấm ô Đồ 7x để xem chỉ số.", MAU_TRANG);
    return line.Count();
  }
  const int32_t crystals = TongTinhThach();
  line(u"- Tinh thể: " + Utils::NumberFormat(crystals) + u"/" + Utils::NumberFormat(soTinhThach),
       crystals < soTinhThach ? MAU_DO : MAU_XANH);
  const int64_t silver = Character::GetInstance()->bac;
  line(u"- Bạc: " + Utils::NumberFormat(silver) + u"/" + Utils::NumberFormat(phiBac),
       silver < phiBac ? MAU_DO : MAU_XANH);
  if (!mainItem) {
    line(u"- Chưa đặt trang bị 6x", MAU_TRANG);
  } else if (!previewItem) {
    line(u"- Đang xem trước đồ 7x...", MAU_TRANG);
  } else {
    line(u"- Đồ 7x: chỉ số thấp nhất, khi đổi", MAU_XANH);
    line(u"  sẽ ngẫu nhiên từ mức này trở lên", MAU_XANH);
  }
  return line.Count();
}

void DoiDoWindow::Paint(Graphics& g) {
  try {
    BagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    PaintHint(g, HINT);
    static const std::array<std::u16string, 1> mainLabel = {MainSlotLabel};
    static const std::array<std::u16string, 1> resultLabel = {ResultSlotLabel};
    static const std::array<std::u16string, 1> crystalLabel = {CrystalSlotLabel};
    const std::array<std::shared_ptr<Item>, 1> main = {mainItem};
    PaintSlotGrid(g, *oChinh, main, mainLabel);
    // Stands in the gap between the piece slot, which ends at 20 + 30 = 50, and the result slot at
    // 96.
    PaintArrow(g, 70, top + 35);
    const std::array<std::shared_ptr<Item>, 1> result = {previewItem};
    PaintSlotGrid(g, *oKetQua, result, resultLabel);
    PaintSlotGrid(g, *oDa, crystalItems, crystalLabel);
    PaintInfoLines(g, InfoX, top + InfoOffsetY, InfoLineSpacing);
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "DoiDoWindow.Paint");
  }
}

void DoiDoWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  ServerPreviewWindow::OnClick(region, x, y);
  // Checked after the base call, since the base may have changed the tab while handling the press.
  if (GetSelectedTab() != 0) return;
  switch (region.actionId) {
    case CMD_DOI:
    case CMD_XAC_NHAN:
      Doi(region.actionId == CMD_DOI);
      return;
    case CMD_HUONG_DAN:
      ShowGuide();
      return;
    case CMD_O_CHINH:
      if (mainItem) {
        selectedSlotKind = 0;
        SelectCell(*oChinh, 0);
        SetPopup(SizedEntity::ShowItemInfoForRegion(region, this, mainItem));
      } else {
        SelectTab(GetLastTabIndex());
        Toast(HINT, MAU_TRANG);
      }
      return;
    case CMD_O_KET_QUA:
      OnResultSlot(region, *oKetQua, HINT);
      return;
    case CMD_O_DA: {
      const int32_t cell = oDa->selectedIndex;
      SelectCell(*oDa, cell);
      // The selected index can be -1 or name an empty cell; both lead to the last tab with the
      // hint in place of a popup.
      if (cell >= 0 && static_cast<size_t>(cell) < CrystalCellCount &&
          crystalItems[static_cast<size_t>(cell)]) {
        selectedSlotKind = 0;
        SetPopup(SizedEntity::ShowItemInfoForRegion(region, this, crystalItems[static_cast<size_t>(cell)]));
      } else {
        SelectTab(GetLastTabIndex());
        Toast(HINT, MAU_TRANG);
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace Nuvero::Game
