/*
 * Runs the combine tab: pieces chosen in the bag fill the slots, the server previews the outcome
 * for the piece in slot 0, and a confirmed request is answered through NhanKetQua. Chon, LayRa and
 * DatSoMon change the slots and then refresh the bag list; a different piece in slot 0 also leads
 * to a new preview request, because the preview is asked for that piece alone. previewItem and
 * soMonCo come from the same answer. Init has to run before Paint or OnClick, which dereference
 * the grids it creates.
 */
#include "features/crafting/GhepDoWindow.h"

#include <algorithm>
#include <exception>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "data/ItemOption.h"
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

std::u16string Num(int32_t value) {
  return DecimalParser::ToText(value);
}

// The option template's type; -1 for an option the table does not know.
int32_t OptionTemplateType(const ItemOption& option) {
  try {
    const auto templ = option.GetItemOptionTemplate();
    return templ ? templ->type : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

const std::u16string GhepDoWindow::TAB_NAME = u"Ghép đồ";
const std::u16string GhepDoWindow::HINT = u"Chọn vật phẩm cần ghép trong túi đồ";
const std::u16string GhepDoWindow::KHONG_GHEP_DUOC = u"Vật phẩm này không thể ghép";
const std::u16string GhepDoWindow::MainSlotLabel = u"Chính";
const std::u16string GhepDoWindow::ResultSlotLabel = u"Kết quả";

GhepDoWindow::GhepDoWindow(MainScreen* screen, std::u16string guide, std::vector<int32_t> loai,
                           int32_t capToiDa, int32_t soLanToiDa, std::vector<std::vector<int32_t>> rates,
                           std::u16string luuYThatBai, std::u16string luuYChung)
    : ServerPreviewWindow(screen, TAB_NAME, std::move(guide), InfoLineCapacity),
      loai(std::move(loai)),
      capToiDa(capToiDa),
      soLanToiDa(soLanToiDa),
      luuYThatBai(std::move(luuYThatBai)),
      luuYChung(std::move(luuYChung)) {
  // The order of the pairs is kept: it sets the button rows in Init and the wording of MoTaSoMon.
  for (const auto& pair : rates) {
    if (pair.size() == 2) tiLe.push_back({pair[0], pair[1]});
  }
  heldItems.Hold(slotItems);
}

void GhepDoWindow::Init() {
  ServerPreviewWindow::Init();
  const int32_t top = GetContentTop();
  oGhep = AddGrid(0, 20, top + 24, 64, 32, 2, 2, CMD_O_GHEP);
  oKetQua = AddGrid(1, 124, top + 40, 30, 30, 1, 1, CMD_O_KET_QUA);
  btnGhep = AddPageButton(width - 80, height - 33, u"Ghép", CMD_GHEP);
  btnHuongDan = AddPageButton(width - 152, height - 33, u"Hướng dẫn", CMD_HUONG_DAN);
  // The row is carried in the action id, and OnClick subtracts CMD_SO_MON to get it back: row 1
  // has id 1631 and stands for tiLe[1].
  for (size_t j = 0; j < tiLe.size(); ++j) {
    const auto row = static_cast<int32_t>(j);
    btnSoMon.push_back(AddPageButton(width - 80, top + 22 + 30 * row,
                                     Num(tiLe[j][0]) + u" món " + Num(tiLe[j][1]) + u"%", CMD_SO_MON + row));
  }
  RefreshBagItems();
}

// Integer division drops the remainder, so 12 goes 6, 3, 1 and gives 3. Zero and negative values
// skip the loop and give 0.
int32_t GhepDoWindow::SoLanTuHeSo(int32_t multiplier) {
  int32_t halvings = 0;
  while (multiplier > 1) {
    multiplier /= 2;
    ++halvings;
  }
  return halvings;
}

// Tests the piece against the server's rules without looking at the slots. The null test comes
// first, so callers may pass an empty pointer; an expiry other than -1 rules the item out.
bool GhepDoWindow::DuDieuKien(const Item* item) const {
  if (item == nullptr || item->expiry != -1 || item->level > capToiDa || !item->IsTypeTrangBi()) return false;
  const auto templ = item->GetItemTemplate();
  if (!templ || std::find(loai.begin(), loai.end(), templ->type) == loai.end()) return false;
  try {
    for (const auto& option : item->GetOptions()) {
      if (OptionTemplateType(option) == LOAI_OPTION_KHAM) return false;
      // The option stores a multiplier, not a count. With soLanToiDa 2, a value of 2 gives one
      // halving and passes, while 4 gives two and is refused. A piece without this option is not
      // limited here.
      if (option.GetId() == OPTION_DA_GHEP && SoLanTuHeSo(option.GetValue()) >= soLanToiDa) return false;
    }
  } catch (const std::exception& error) {
    // Options that cannot be read cannot be judged.
    Utils::Println(error, "GhepDoWindow.DuDieuKien");
    return false;
  }
  return true;
}

// Compares addresses, so two equal pieces count as different ones. A null argument would match an
// empty slot; CoTheChon rules that out by calling DuDieuKien first.
bool GhepDoWindow::Holds(const Item* item) const {
  return std::any_of(slotItems.begin(), slotItems.end(),
                     [item](const auto& slot) { return slot.get() == item; });
}

bool GhepDoWindow::CoTheChon(const Item* item) const {
  return DuDieuKien(item) && !Holds(item);
}

void GhepDoWindow::RefreshBagItems() {
  PackBagItems([this](const Item& item) { return DuDieuKien(&item); });
}

int32_t GhepDoWindow::PlacedCount() const {
  return static_cast<int32_t>(
      std::count_if(slotItems.begin(), slotItems.end(), [](const auto& s) { return s != nullptr; }));
}

size_t GhepDoWindow::FreeSlot() const {
  return static_cast<size_t>(std::find(slotItems.begin(), slotItems.end(), nullptr) - slotItems.begin());
}

// Overwrites the slot without giving back what was in it, so callers pass an index from FreeSlot
// that is below SO_O.
void GhepDoWindow::PlaceInSlot(size_t slot, const std::shared_ptr<Item>& item) {
  TakeFromBag(item);
  slotItems[slot] = item;
}

// Closes the gaps left by removed pieces and keeps the order of the rest: [A, -, C, D] becomes [A,
// C, D, -]. When slot 0 was emptied, the next piece moves up and becomes the main one.
void GhepDoWindow::PackSlots() {
  std::stable_partition(slotItems.begin(), slotItems.end(), [](const auto& s) { return s != nullptr; });
}

// A piece that finds no room stays in its slot, so the slots are packed again afterwards.
void GhepDoWindow::ReturnAllPieces() {
  heldItems.GiveBackAll();
  PackSlots();
}

void GhepDoWindow::ForgetPreview() {
  ServerPreviewWindow::ForgetPreview();
  soMonCo = -1;
}

void GhepDoWindow::Chon(std::shared_ptr<Item> item) {
  try {
    // This also turns away null, which makes the later reads of item->id valid.
    if (!CoTheChon(item.get())) {
      Toast(KHONG_GHEP_DUOC, MAU_DO);
      return;
    }
    // Another kind starts a new combine.
    if (slotItems[0] && slotItems[0]->id != item->id) ReturnAllPieces();
    const size_t slot = FreeSlot();
    if (slot >= SO_O) {
      Toast(u"Đã đặt đủ " + Num(static_cast<int32_t>(SO_O)) + u" vật phẩm", MAU_DO);
      return;
    }
    PlaceInSlot(slot, item);
    isCombineDone = false;
    RefreshBagItems();
    // Only the main piece goes into the preview request, so pieces in later slots neither ask
    // again nor switch the tab.
    if (slot == 0) {
      XinXemTruoc();
      SelectTab(0);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GhepDoWindow.Chon");
  }
}

void GhepDoWindow::LayRa(const std::shared_ptr<Item>& item) {
  const auto placed = std::find(slotItems.begin(), slotItems.end(), item);
  // A null item would be found in the first empty slot, hence the separate test.
  if (!item || placed == slotItems.end()) return;
  // Remembered to notice a change of main piece after packing. With A, B, C placed, taking out A
  // moves B to slot 0 and asks for a new preview; taking out C leaves A there and the present
  // preview stays valid.
  const auto mainBefore = slotItems[0];
  HeldItems::GiveBack(*placed);
  PackSlots();
  isCombineDone = false;
  RefreshBagItems();
  if (!slotItems[0]) {
    ForgetPreview();
  } else if (slotItems[0] != mainBefore) {
    XinXemTruoc();
  }
}

// The first pair with this count wins. Callers treat a rate below 1 as a number of pieces that
// cannot be combined, so a pair with 0 percent is refused as well.
int32_t GhepDoWindow::TiLeTheoSoMon(int32_t pieces) const {
  for (const auto& [count, rate] : tiLe) {
    if (count == pieces) return rate;
  }
  return 0;
}

std::u16string GhepDoWindow::MoTaSoMon() const {
  std::u16string text;
  for (size_t j = 0; j < tiLe.size(); ++j) {
    // The last entry is joined with "hoặc" and the earlier ones with a comma; two entries
    // therefore have no comma, and an empty table gives an empty text.
    if (j > 0) text += j + 1 == tiLe.size() ? u" hoặc " : u", ";
    text += Num(tiLe[j][0]);
  }
  return text;
}

void GhepDoWindow::DatSoMon(int32_t target) {
  try {
    // The main piece decides which bag items match, so a number button has nothing to fill with
    // before slot 0 is taken.
    if (!slotItems[0]) {
      SelectTab(GetLastTabIndex());
      Toast(HINT, MAU_TRANG);
      return;
    }
    // Runs from the last slot down and stops before slot 0, so the main piece stays. With four
    // pieces and target 2, slots 3 and 2 are given back. The bound of 1 also keeps the unsigned
    // index from wrapping below zero.
    for (size_t slot = SO_O - 1; slot >= 1 && PlacedCount() > target; --slot) {
      if (slotItems[slot]) HeldItems::GiveBack(slotItems[slot]);
    }
    const auto& bag = Character::GetInstance()->arrItemBag;
    const int32_t mainId = slotItems[0]->id;
    for (size_t i = 0; i < bag.size() && PlacedCount() < target; ++i) {
      // The copy matters: PlaceInSlot takes a reference and removes the item from the bag before
      // storing it, so passing bag[i] itself could store a pointer that was just emptied.
      const auto item = bag[i];
      if (!item || item->id != mainId || !CoTheChon(item.get())) continue;
      const size_t slot = FreeSlot();
      // Stops a target larger than the number of slots from writing past the end.
      if (slot >= SO_O) break;
      PlaceInSlot(slot, item);
    }
    // Slot 0 was not touched above, so packing keeps the same main piece and no new preview is
    // needed.
    PackSlots();
    isCombineDone = false;
    RefreshBagItems();
    if (PlacedCount() < target)
      Toast(u"Trong túi chỉ có " + Num(PlacedCount()) + u" vật phẩm giống nhau", MAU_DO);
  } catch (const std::exception& error) {
    Utils::Println(error, "GhepDoWindow.DatSoMon");
  }
}

// Needs a piece in slot 0. The old count is dropped first, so the info line does not show it while
// the answer is on its way.
void GhepDoWindow::XinXemTruoc() {
  soMonCo = -1;
  RequestPreview(slotItems[0].get(), &GameService::PreviewItemCombine);
}

void GhepDoWindow::NhanXemTruoc(int32_t bagIndex, bool ok, std::shared_ptr<Item> preview,
                                int32_t sameItemCount, const std::u16string& errorText) {
  // The main piece may have changed since the request, so an answer that is not awaited for the
  // present one is dropped before it touches any state.
  if (!IsAwaited(slotItems[0].get(), bagIndex)) return;
  if (!ok) {
    // A refusal of the main piece empties the other slots too, since they were filled to match it.
    ReturnAllPieces();
    ForgetPreview();
    RefreshBagItems();
    Toast(errorText.empty() ? KHONG_GHEP_DUOC : errorText, MAU_DO);
    return;
  }
  previewItem = std::move(preview);
  soMonCo = sameItemCount;
}

// Runs twice for one combine: CMD_GHEP comes with askConfirm true and opens the dialog, then
// CMD_XAC_NHAN comes back through OnClick with false and sends. The checks are repeated on the
// second pass because the slots may have changed meanwhile. The pieces stay in their slots until
// NhanKetQua.
void GhepDoWindow::Ghep(bool askConfirm) {
  try {
    if (!slotItems[0]) {
      Toast(HINT, MAU_DO);
      return;
    }
    const int32_t pieces = PlacedCount();
    const int32_t rate = TiLeTheoSoMon(pieces);
    if (rate < 1) {
      Toast(u"Cần đặt " + MoTaSoMon() + u" vật phẩm giống nhau", MAU_DO);
      return;
    }
    if (askConfirm) {
      const std::u16string head = u"Ghép " + Num(pieces) + u" món, tỉ lệ thành công " + Num(rate) + u"%.";
      // At 100 percent the failure note is left out by passing null for it.
      const std::u16string* failureNote = rate <= 99 ? &luuYThatBai : nullptr;
      if (screen)
        screen->ShowConfirmDialog(ComposeConfirmation(head, {failureNote, &luuYChung}), CMD_XAC_NHAN, this);
      return;
    }
    GameService::CombineItem(slotItems);
  } catch (const std::exception& error) {
    Utils::Println(error, "GhepDoWindow.Ghep");
  }
}

void GhepDoWindow::NhanKetQua(bool success, const std::shared_ptr<Item>& resultItem, int32_t lostCount,
                              const std::vector<int32_t>& emptiedSlots) {
  for (auto& piece : slotItems) {
    if (!piece) continue;
    // emptiedSlots are bag cells, so an index is compared only for pieces with containerType 0.
    // With pieces from cells 5 and 9 and {9} emptied, the one from 9 is dropped and the one from 5
    // goes on to ReturnIfCellEmpty.
    const bool lost = piece->containerType == 0 &&
                      std::find(emptiedSlots.begin(), emptiedSlots.end(), piece->index) != emptiedSlots.end();
    if (lost) {
      piece = nullptr;
    } else {
      ReturnIfCellEmpty(piece);
    }
  }
  thanhCong = success;
  isCombineDone = true;
  soMatDi = lostCount;
  // The count was taken before the combine and no longer holds.
  soMonCo = -1;
  ShowWorkResult(resultItem, *oKetQua);
}

void GhepDoWindow::SelectTab(int32_t tabIndex) {
  ServerPreviewWindow::SelectTab(tabIndex);
  // Ends the result text, so the info lines describe the slots again after a tab change.
  isCombineDone = false;
}

// Each state writes at most three lines, which is InfoLineCapacity: one or two for a result, three
// with a main piece placed, two for empty slots. A further line needs a larger capacity.
int32_t GhepDoWindow::ComposeInfoLines(std::vector<std::u16string>& texts,
                                       std::vector<int32_t>& colors) const {
  InfoLineWriter line(texts, colors);
  if (isCombineDone) {
    if (thanhCong) {
      line(u"- Ghép thành công! Chỉ số gốc x2.", MAU_VANG);
    } else {
      line(u"- Ghép thất bại.", MAU_TRANG);
      if (soMatDi > 0) line(u"- Mất " + Num(soMatDi) + u" món nguyên liệu.", MAU_TRANG);
    }
    return line.Count();
  }
  if (slotItems[0]) {
    const int32_t pieces = PlacedCount();
    std::u16string placed = u"- Đã đặt " + Num(pieces) + u"/" + Num(static_cast<int32_t>(SO_O)) + u" món";
    if (soMonCo >= 0) placed += u" (có " + Num(soMonCo) + u" món giống nhau)";
    line(std::move(placed), MAU_TRANG);
    const int32_t rate = TiLeTheoSoMon(pieces);
    if (rate < 1) {
      line(u"- Cần đặt " + MoTaSoMon() + u" món giống nhau", MAU_DO);
    } else {
      line(u"- Tỉ lệ thành công: " + Num(rate) + u"%", rate < 100 ? MAU_CAM : MAU_VANG);
    }
    if (previewItem) {
      line(u"- Thành công: chỉ số gốc x2 (bấm ô Kết quả để xem).", MAU_XANH);
    } else {
      line(u"- Đang xem trước kết quả...", MAU_TRANG);
    }
    return line.Count();
  }
  line(u"- Đặt " + MoTaSoMon() + u" vật phẩm giống nhau để ghép.", MAU_TRANG);
  line(u"- Thành công: chỉ số gốc x2.", MAU_XANH);
  return line.Count();
}

void GhepDoWindow::Paint(Graphics& g) {
  try {
    BagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    PaintHint(g, HINT);
    static const std::array<std::u16string, 1> mainLabel = {MainSlotLabel};
    PaintSlotGrid(g, *oGhep, slotItems, mainLabel);
    PaintArrow(g, 98, top + 47);
    static const std::array<std::u16string, 1> resultLabel = {ResultSlotLabel};
    // Wrapped in an array so the slot painter for grids can be reused. Unlike the labels it is not
    // static, because previewItem changes between frames.
    const std::array<std::shared_ptr<Item>, 1> result = {previewItem};
    PaintSlotGrid(g, *oKetQua, result, resultLabel);
    PaintInfoLines(g, InfoX, top + InfoOffsetY, InfoLineSpacing);
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "GhepDoWindow.Paint");
  }
}

void GhepDoWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  ServerPreviewWindow::OnClick(region, x, y);
  // The base handler has already run and may have switched tabs, so the tab is read only now.
  if (GetSelectedTab() != 0) return;
  const int32_t id = region.actionId;
  switch (id) {
    case CMD_GHEP:
    case CMD_XAC_NHAN:
      Ghep(id == CMD_GHEP);
      return;
    case CMD_HUONG_DAN:
      ShowGuide();
      return;
    case CMD_O_GHEP: {
      const int32_t cell = oGhep->selectedIndex;
      SelectCell(*oGhep, cell);
      // The selected index may be negative or point at an empty cell; both lead to the bag tab,
      // where a piece can be chosen.
      if (cell >= 0 && static_cast<size_t>(cell) < SO_O && slotItems[static_cast<size_t>(cell)]) {
        selectedSlotKind = 0;
        SetPopup(SizedEntity::ShowItemInfoForRegion(region, this, slotItems[static_cast<size_t>(cell)]));
      } else {
        SelectTab(GetLastTabIndex());
        Toast(HINT, MAU_TRANG);
      }
      return;
    }
    case CMD_O_KET_QUA:
      OnResultSlot(region, *oKetQua, HINT);
      return;
    default:
      break;
  }
  // Ids below CMD_SO_MON give a negative row and ids past the table are ignored. Id 1632 gives row
  // 2 and asks for the piece count of the third pair.
  const int32_t j = id - CMD_SO_MON;
  if (j >= 0 && static_cast<size_t>(j) < tiLe.size()) DatSoMon(tiLe[static_cast<size_t>(j)][0]);
}

}  // namespace Nuvero::Game
