#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/CuaSoDanhSach.h"

namespace Nuvero::Game::Tabs {

// The challenge list "Thách Đấu": players with their rank and a status line; the player picks one
// and asks for information about them or challenges them. Function 125 of the open-function
// message fills it (the title never comes from the server):
//   sbyte n (negative counts as 0), n x (string name, short rank, string status, bool can be challenged)
// Both buttons send the action (0 information, 1 challenge) with the selected row's name.
class ThachDau final : public CuaSoDanhSach {
 public:
  static constexpr int32_t ID_SCROLL = 8100;
  static constexpr int32_t ID_BTN_INFO = 8201;
  static constexpr int32_t ID_BTN_CHALLENGE = 8202;
  static constexpr int32_t SO_DONG_HIEN_TOI_DA = 4;
  static constexpr int32_t LE = 6;
  static constexpr int32_t VIEN = 2;
  static constexpr int32_t RONG = 300;
  static constexpr int32_t CAO_DONG = 40;
  static constexpr int32_t KIEU_NUT = -8;
  static constexpr int8_t ACTION_INFO = 0;
  static constexpr int8_t ACTION_CHALLENGE = 1;
  static constexpr const char16_t* TIEU_DE = u"Thách Đấu";
  static constexpr const char16_t* THONG_TIN = u"Thông tin";

  explicit ThachDau(MainScreen* screen);

  void Read(Message& msg);
  // "<ten>   -   hạng: <hang>".
  static std::u16string DongTen(const std::u16string& ten, int32_t hang);
  void SendAction(int8_t action);

  const std::u16string& Title() const { return windowTitle; }
  const std::vector<std::u16string>& Names() const { return names; }
  const std::vector<int16_t>& Ranks() const { return ranks; }
  const std::vector<std::u16string>& Statuses() const { return status; }
  const std::vector<bool>& CanChallenge() const { return canChallenge; }
  int32_t SelectedIndex() const { return dongChon; }
  const std::shared_ptr<ScrollView>& Scroll() const { return danhSach; }
  int32_t RowHeight() const { return rowHeight; }
  bool IsRead() const { return daNhan; }
  std::shared_ptr<Button> InfoButton() const { return btnInfo; }
  std::shared_ptr<Button> ChallengeButton() const { return btnChallenge; }

  std::vector<std::u16string> names;
  std::vector<int16_t> ranks;
  std::vector<std::u16string> status;
  std::vector<bool> canChallenge;
  int32_t rowHeight = CAO_DONG;
  std::shared_ptr<Button> btnInfo;
  std::shared_ptr<Button> btnChallenge;

 protected:
  size_t SoDongDaDoc() const override { return names.size(); }
  void VeDong(Graphics& g, int32_t i, int32_t x, int32_t y) override { DrawRow(g, i, x, y); }
  void TaoNut() override;
  bool NutHien(size_t) const override;
  bool NutDuocBat(size_t i) const override;
  void BamNut(size_t i) override;

 private:
  void DrawRow(Graphics& g, int32_t index, int32_t x, int32_t y);
  bool SelectedCanChallenge() const;
};

}  // namespace Nuvero::Game::Tabs
