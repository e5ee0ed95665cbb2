#include "features/items/CharacterWindow.h"

#include "core/Utils.h"
#include "data/DanhHieu.h"
#include "net/GameService.h"

namespace Nuvero::Game {

const std::array<std::u16string, 3> CharacterWindow::NT_TEN_TIEN = {u"Vàng", u"Bạc Khóa", u"Vàng Khóa"};
const std::u16string CharacterWindow::NT_CHUA_CO;
const std::u16string CharacterWindow::NT_KHOA;
const std::u16string CharacterWindow::NT_CANH_BAO;
const std::u16string CharacterWindow::NT_HUONG_DAN;
const std::u16string CharacterWindow::NT_DANH_SACH;
const std::u16string CharacterWindow::NT_CHUA_CO_DU_LIEU;
const std::u16string CharacterWindow::NT_KHONG_BAN;
const std::u16string CharacterWindow::NT_KHONG_HUONG_DAN;

void CharacterWindow::RequestNoiTai() {
  try {
    GameService::RequestInnateTalentInfo();
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow.RequestNoiTai");
  }
}

void CharacterWindow::RefreshNoiTai() {}

void CharacterWindow::ClampNoiTaiPage() {}

std::shared_ptr<NoiTaiSlotRecord> CharacterWindow::NoiTaiSlot() {
  return nullptr;
}

int32_t CharacterWindow::NoiTaiSoGia(const NoiTaiSlotRecord&) const {
  return 0;
}

int32_t CharacterWindow::NoiTaiPriceOrder(int32_t orderIndex) {
  return orderIndex >= 0 && orderIndex < NoiTaiPriceOrderLength()
             ? NT_THU_TU_GIA[static_cast<size_t>(orderIndex)]
             : 0;
}

std::u16string CharacterWindow::NoiTaiCurrencyName(int32_t currencyType) {
  return currencyType >= 0 && currencyType < static_cast<int32_t>(NT_TEN_TIEN.size())
             ? NT_TEN_TIEN[static_cast<size_t>(currencyType)]
             : std::u16string();
}

int32_t CharacterWindow::GetNoiTaiBandY(int32_t bandCount, int32_t bandIndex) const {
  return bandIndex * 23 + (69 - bandCount * 23) / 2 + GetContentTop() + 92;
}

const std::vector<std::u16string>& CharacterWindow::GetNoiTaiWarningLines() {
  return noiTaiCanhBao;
}

void CharacterWindow::ConfirmNoiTai(int32_t) {}

void CharacterWindow::OpenNoiTai(int32_t, int32_t) {}

void CharacterWindow::PaintNoiTaiTab(Graphics&) {}

bool CharacterWindow::OnNoiTaiClick(const TouchRegion&, int32_t) {
  return false;
}

}  // namespace Nuvero::Game
