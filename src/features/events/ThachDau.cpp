/*
 * Keeps the challenge list as four parallel vectors, one entry per row, and draws each row as a
 * card. Read replaces all four together and clears the selection. The selected row, dongChon, then
 * decides whether the two buttons show, whether the second one is enabled and whose name
 * SendAction sends.
 */
#include "features/events/ThachDau.h"

#include <exception>
#include <utility>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "features/events/VeBang.h"
#include "net/GameService.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Tabs {

ThachDau::ThachDau(MainScreen* screen)
    : CuaSoDanhSach(screen, TIEU_DE,
                    BoCuc{RONG, CAO_DONG, 1, SO_DONG_HIEN_TOI_DA, 42, LE, VIEN, 4, 4, ID_SCROLL}) {
  DatKichThuoc();
}

// Reads into local vectors first, so a message that fails halfway leaves the shown list and its
// selection as they were. The four vectors must stay equally long, since DrawRow uses one index
// for all of them.
void ThachDau::Read(Message& msg) {
  std::vector<std::u16string> newNames;
  std::vector<int16_t> newRanks;
  std::vector<std::u16string> newStatus;
  std::vector<bool> newCanChallenge;
  if (!DocHet(msg, "ThachDau.Read", [&] {
        const int32_t n = DocSoDem(msg);
        for (int32_t i = 0; i < n; ++i) {
          newNames.push_back(msg.ReadUTF());
          newRanks.push_back(msg.ReadShort());
          newStatus.push_back(msg.ReadUTF());
          newCanChallenge.push_back(msg.ReadBoolean());
        }
      })) {
    return;
  }
  names = std::move(newNames);
  ranks = std::move(newRanks);
  status = std::move(newStatus);
  canChallenge = std::move(newCanChallenge);
  // The old index could point at another player in the new list, or past its end.
  dongChon = -1;
  XongDoc();
}

std::u16string ThachDau::DongTen(const std::u16string& ten, int32_t hang) {
  std::u16string text = ten + u"   -   hạng: ";
  TextUtils::AppendDecimal(text, hang);
  return text;
}

// Does nothing without a valid selection. An error while sending is logged and goes no further, so
// a click handler can call this directly.
void ThachDau::SendAction(int8_t action) {
  if (dongChon < 0 || static_cast<size_t>(dongChon) >= names.size()) return;
  try {
    GameService::SendChallengeAction(action, names[static_cast<size_t>(dongChon)]);
  } catch (const std::exception& error) {
    Utils::Println(error, "ThachDau.SendAction");
  }
}

void ThachDau::TaoNut() {
  btnInfo =
      std::make_shared<Button>(width / 2 - 65, height - 29, 0, 0, THONG_TIN, this, ID_BTN_INFO, KIEU_NUT);
  btnChallenge =
      std::make_shared<Button>(width / 2 + 5, height - 29, 0, 0, TIEU_DE, this, ID_BTN_CHALLENGE, KIEU_NUT);
  // The order matters: NutDuocBat and BamNut take index 0 as the information button and treat the
  // other as the challenge button.
  cacNut = {btnInfo, btnChallenge};
}

bool ThachDau::SelectedCanChallenge() const {
  return dongChon >= 0 && static_cast<size_t>(dongChon) < canChallenge.size() &&
         canChallenge[static_cast<size_t>(dongChon)];
}

bool ThachDau::NutHien(size_t) const {
  return dongChon >= 0 && static_cast<size_t>(dongChon) < names.size();
}

// Information can be asked about any selected row, while a challenge also needs the flag that came
// with that row.
bool ThachDau::NutDuocBat(size_t i) const {
  return i == 0 || SelectedCanChallenge();
}

void ThachDau::BamNut(size_t i) {
  SendAction(i == 0 ? ACTION_INFO : ACTION_CHALLENGE);
}

void ThachDau::DrawRow(Graphics& g, int32_t index, int32_t x, int32_t y) {
  const auto row = static_cast<size_t>(index);
  const int32_t w = danhSach->width;
  const bool sel = index == dongChon;
  // The card is two pixels lower than the row, so rows of 40 show cards of 38 with a gap between
  // them.
  VeBang::The(g, x, y, w, rowHeight - 2, sel);
  VeBang::ChuCo(g, DongTen(names[row], ranks[row]), x + w / 2, y + 11, VeBang::CAN_GIUA,
                sel ? VeBang::MAU_CHON : VeBang::MAU_TEN, 110);
  // The selection colour wins over the challenge state, so a selected row looks the same whether
  // or not it can be challenged.
  const int32_t statusColor = sel                 ? VeBang::MAU_CHON_PHU
                              : canChallenge[row] ? VeBang::MAU_CHINH
                                                  : VeBang::MAU_CAM;
  VeBang::Chu(g, status[row], x + w / 2, y + 26, VeBang::CAN_GIUA, statusColor);
}

}  // namespace Nuvero::Game::Tabs
