/*
 * Turns one server message into a list of selectable cards with a detail text and a row of action
 * buttons. Read parses into a temporary record, swaps it in, restores the selection by key, then
 * lets XongDoc rebuild the window before the detail is wrapped. The per-row vectors run in
 * parallel and dongChon indexes them all. A button press sends the list's kind, the button's code
 * and, where the button needs a row, that row's key.
 */
#include "features/events/DanhSachChon.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Message.h"
#include "core/Utils.h"
#include "features/events/VeBang.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Tabs {

namespace {

// The mask bit of button i: buttons from index 8 on follow bit 7, the sign of the mask byte.
constexpr int32_t MaskBit(int32_t i) {
  return std::min(i, 7);
}

}  // namespace

DanhSachChon::DanhSachChon(MainScreen* screen)
    : CuaSoDanhSach(screen, u"",
                    BoCuc{RONG, CAO_DONG, 1, SO_DONG_HIEN_TOI_DA, 102, LE, VIEN, 28, 62, ID_CUON}) {
  // With no rows read, SoDongHien gives 1, so the list is 54 high. There are no buttons yet
  // either, so the height change below leaves none misplaced.
  DatKichThuoc();
  // Before the first list the window stands at its full three rows; the list shows one.
  SetWindowSize(RONG, ChieuCao(SO_DONG_HIEN_TOI_DA));
}

void DanhSachChon::Read(Message& msg) {
  // Filled instead of the members, so a read that fails halfway leaves the shown list untouched.
  DuLieuDanhSachChon moi;
  std::u16string tieuDeMoi;
  if (!DocHet(msg, "DanhSachChon.Read", [&] {
        moi.loai = msg.ReadShort();
        tieuDeMoi = msg.ReadUTF();
        moi.tomTat = msg.ReadUTF();
        moi.khiRong = msg.ReadUTF();
        const int32_t k = DocSoDem(msg);
        for (int32_t i = 0; i < k; ++i) {
          moi.nhanNut.push_back(msg.ReadUTF());
          moi.maNut.push_back(msg.ReadByte());
          moi.nutCanChon.push_back(msg.ReadBoolean());
        }
        const int32_t m = DocSoDem(msg);
        for (int32_t i = 0; i < m; ++i) {
          moi.khoa.push_back(msg.ReadUTF());
          moi.tenDong.push_back(msg.ReadUTF());
          moi.nhan.push_back(msg.ReadUTF());
          moi.mauNhan.push_back(msg.ReadInt());
          moi.dongHai.push_back(msg.ReadUTF());
          moi.dongBaTrai.push_back(msg.ReadUTF());
          moi.dongBaPhai.push_back(msg.ReadUTF());
          moi.chiTiet.push_back(msg.ReadUTF());
          moi.nutMo.push_back(msg.ReadByte());
        }
      })) {
    return;
  }
  // Decided while khoa and loai still hold the old list; the key is copied for the same reason, as
  // the move below replaces the vector it lives in. A list of another kind starts without a
  // selection.
  const bool giuKhoa = dongChon >= 0 && static_cast<size_t>(dongChon) < khoa.size() && moi.loai == loai;
  const std::u16string khoaCu = giuKhoa ? khoa[static_cast<size_t>(dongChon)] : std::u16string();
  windowTitle = std::move(tieuDeMoi);
  static_cast<DuLieuDanhSachChon&>(*this) = std::move(moi);
  dongChon = -1;
  if (giuKhoa) {
    // If a key occurs twice, the first row with it becomes the selected one.
    const auto found = std::find(khoa.begin(), khoa.end(), khoaCu);
    if (found != khoa.end()) dongChon = static_cast<int32_t>(found - khoa.begin());
  }
  XongDoc();
  // Runs after XongDoc because the wrapping depends on the window width set there.
  CapNhatChiTiet();
}

// A button that needs no row is enabled whatever is selected. Otherwise the selected row's mask
// decides: 5 enables buttons 0 and 2, while -128 becomes 128 and enables button 7 and those after
// it.
bool DanhSachChon::NutBat(int32_t i) const {
  if (i < 0 || static_cast<size_t>(i) >= nutCanChon.size()) return false;
  if (!nutCanChon[static_cast<size_t>(i)]) return true;
  if (dongChon < 0 || static_cast<size_t>(dongChon) >= khoa.size()) return false;
  if (static_cast<size_t>(dongChon) >= nutMo.size()) return false;
  const auto mask = static_cast<uint8_t>(nutMo[static_cast<size_t>(dongChon)]);
  return ((mask >> MaskBit(i)) & 1) != 0;
}

void DanhSachChon::CapNhatChiTiet() {
  dongChiTiet.clear();
  if (dongChon < 0 || static_cast<size_t>(dongChon) >= chiTiet.size()) return;
  const std::u16string& text = chiTiet[static_cast<size_t>(dongChon)];
  if (text.empty()) return;
  // The text is drawn from x 18, so 36 leaves the same margin on both sides: 348 of a 384 wide
  // window.
  dongChiTiet = GameFont::WrapText(GameFont::regular, text, (width - 36) * 96 / VeBang::CO_CHU);
  // Further lines are dropped, as the strip under the list is laid out for one or two.
  if (dongChiTiet.size() > SO_DONG_CHI_TIET) dongChiTiet.resize(SO_DONG_CHI_TIET);
}

void DanhSachChon::GuiHanhDong(int8_t ma, const std::u16string& khoaDong) {
  // A send that throws is logged here and does not escape into the click handling.
  try {
    GameService::SendSelectionListAction(loai, ma, khoaDong);
  } catch (const std::exception& error) {
    Utils::Println(error, "DanhSachChon.GuiHanhDong");
  }
}

void DanhSachChon::TaoNut() {
  cacNut.clear();
  const auto k = static_cast<int32_t>(nhanNut.size());
  // Centres the row of buttons. Three in a 384 wide window take 222 plus two gaps of 12, leaving
  // 138, so they start at 69, 155 and 241. The max keeps an empty row from counting a negative
  // gap.
  const int32_t x0 = (width - k * RONG_NUT - std::max(0, k - 1) * KHOANG_NUT) / 2;
  for (int32_t i = 0; i < k; ++i) {
    cacNut.push_back(std::make_shared<Button>(x0 + (RONG_NUT + KHOANG_NUT) * i, height - 31, 0, 0,
                                              nhanNut[static_cast<size_t>(i)], this, ID_NUT_DAU + i,
                                              KIEU_NUT));
  }
}

void DanhSachChon::BamNut(size_t i) {
  if (i >= maNut.size() || i >= nutCanChon.size()) return;
  std::u16string key;
  // The index needs no check here because OnClick calls this only after NutDuocBat, which refuses
  // such a button without a valid selected row. Other buttons send an empty key.
  if (nutCanChon[i]) key = khoa[static_cast<size_t>(dongChon)];
  GuiHanhDong(maNut[i], key);
}

int32_t DanhSachChon::DayDanhSach() const {
  return NoiDungTren() + (danhSach ? danhSach->height : 0) + 28;
}

int32_t DanhSachChon::ThongBaoY() const {
  // The middle of the list: at a height of 54 it spans 28 to 82 below the content top, so the text
  // stands at 55.
  return (DayDanhSach() + NoiDungTren() + 28) / 2;
}

void DanhSachChon::VeTruocDanhSach(Graphics& g) {
  const int32_t tren = NoiDungTren();
  VeBang::Chu(g, tomTat, width / 2, tren + 16, VeBang::CAN_GIUA, VeBang::MAU_TIEU_DE);
  VeBang::GachNgang(g, 10, tren + 26, width - 20);
}

void DanhSachChon::VeSauDanhSach(Graphics& g) {
  const int32_t tren = NoiDungTren();
  const int32_t day = DayDanhSach();
  VeBang::GachNgang(g, 10, day, width - 20);
  if (!dongChiTiet.empty()) {
    const int32_t l = danhSach ? danhSach->height : 0;
    // Two lines stand at 39 and 53, and a single one at their middle, 46, which is also the height
    // of the hint below.
    int32_t y = tren + l + (dongChiTiet.size() == 1 ? 46 : 39);
    for (const auto& line : dongChiTiet) {
      VeBang::Chu(g, line, 18, y, VeBang::CAN_TRAI, VeBang::MAU_PHU);
      y += 14;
    }
  } else if (daNhan && !khoa.empty()) {
    // Also shown when the selected row has no detail text, since dongChiTiet is empty then too.
    VeBang::Chu(g, GOI_Y, width / 2, day + 18, VeBang::CAN_GIUA, VeBang::MAU_TIEU_DE);
  }
}

void DanhSachChon::VeThe(Graphics& g, int32_t i, int32_t x, int32_t y) {
  // One index serves all the row vectors, since Read appends to each of them once per row.
  const auto row = static_cast<size_t>(i);
  const int32_t w = danhSach->width;
  const bool sel = i == dongChon;
  // The card is 52 high in a 54 pitch, which leaves the gap between neighbours.
  VeBang::The(g, x, y, w, CAO_DONG - KHOANG_GIUA_THE, sel);
  VeBang::ChuCo(g, tenDong[row], x + 10, y + 12, VeBang::CAN_TRAI, sel ? VeBang::MAU_CHON : VeBang::MAU_TEN,
                VeBang::CO_CHU_TEN);
  if (!nhan[row].empty()) VeBang::Nhan(g, nhan[row], x + w - 10, y + 12, mauNhan[row]);
  VeBang::Chu(g, dongHai[row], x + 10, y + 28, VeBang::CAN_TRAI,
              sel ? VeBang::MAU_CHON_PHU : VeBang::MAU_CHINH);
  VeBang::Chu(g, dongBaTrai[row], x + 10, y + 42, VeBang::CAN_TRAI, sel ? VeBang::MAU_CHON : VeBang::MAU_PHU);
  if (!dongBaPhai[row].empty()) {
    VeBang::Chu(g, dongBaPhai[row], x + w - 10, y + 42, VeBang::CAN_PHAI,
                sel ? VeBang::MAU_CHON : VeBang::MAU_NHAN_MANH);
  }
}

}  // namespace Nuvero::Game::Tabs
