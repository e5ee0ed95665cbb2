/*
 * Fills the ranking list from a server message and paints its rows. Read stores the title and raw
 * row texts, and DrawRow splits a row into name and value each time it is painted, so the stored
 * text stays whole.
 */
#include "features/events/BangXepHang.h"

#include <utility>

#include "core/Message.h"
#include "features/events/VeBang.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Tabs {

namespace {

constexpr std::u16string_view Separator = u" - ";

}  // namespace

BangXepHang::BangXepHang(MainScreen* screen)
    : CuaSoDanhSach(screen, u"",
                    BoCuc{RONG, CAO_DONG, 2, SO_DONG_HIEN_TOI_DA, 14, LE, VIEN, 4, 4, ID_SCROLL}) {
  DatKichThuoc();
}

void BangXepHang::Read(Message& msg) {
  std::u16string title;
  std::vector<std::u16string> rows;
  // Reading goes into locals first, so a failed read leaves the old title and rows in place.
  if (!DocHet(msg, "BangXepHang.Read", [&] {
        title = msg.ReadUTF();
        const int32_t n = DocSoDem(msg);
        for (int32_t i = 0; i < n; ++i) rows.push_back(msg.ReadUTF());
      })) {
    return;
  }
  windowTitle = std::move(title);
  names = std::move(rows);
  // The old selection indexed the replaced rows.
  dongChon = -1;
  XongDoc();
}

std::u16string BangXepHang::TachTen(const std::u16string& tenDayDu, std::u16string& giaTri) {
  // Searching from the end keeps separators inside a name: "A - B - 5" gives "A - B" and "5".
  const size_t at = tenDayDu.rfind(Separator);
  if (at == std::u16string::npos || at < 1) {
    giaTri.clear();
    return tenDayDu;
  }
  giaTri = tenDayDu.substr(at + Separator.size());
  return tenDayDu.substr(0, at);
}

int32_t BangXepHang::MauHang(int32_t index) {
  return index >= 0 && index < 3 ? RANK_COLORS[index] : VeBang::MAU_PHU;
}

void BangXepHang::DrawRow(Graphics& g, int32_t index, int32_t x, int32_t y) {
  const int32_t w = danhSach->width;
  const bool selected = index == dongChon;
  const int32_t cardHeight = rowHeight - 2;
  VeBang::The(g, x, y, w, cardHeight, selected);
  const int32_t yc = y + cardHeight / 2;
  VeBang::HuyHieu(g, x + 5, yc - 10, 26, 20, index + 1);
  std::u16string value;
  const std::u16string name = TachTen(names[static_cast<size_t>(index)], value);
  // Centres the name between the badge side, x + 36, and the right margin, which grows from 8 to
  // 70 when a value needs room.
  const int32_t nameX = value.empty() ? x + (w - 8 + 36) / 2 : x + (w - 70 + 36) / 2;
  VeBang::ChuCo(g, name, nameX, yc, VeBang::CAN_GIUA, selected ? VeBang::MAU_CHON : MauHang(index), 112);
  if (!value.empty()) {
    VeBang::Chu(g, value, x + w - 10, yc, VeBang::CAN_PHAI,
                selected ? VeBang::MAU_CHON_PHU : VeBang::MAU_CHINH);
  }
}

}  // namespace Nuvero::Game::Tabs
