#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/events/CuaSoDanhSach.h"
#include "features/events/VeBang.h"

namespace Nuvero::Game::Tabs {

// The server's ranking table: a title and up to 127 rows, each a name optionally followed by
// " - " and a value; the first three with gold, silver and bronze names and badges, seven rows
// shown at a time. Function 126 of the open-function message fills it:
//   string title, sbyte n (negative counts as 0), n x string row
// It sends nothing back; a tap only selects a row.
class BangXepHang final : public CuaSoDanhSach {
 public:
  static constexpr int32_t ID_SCROLL = 8300;
  static constexpr int32_t SO_DONG_HIEN_TOI_DA = 7;
  static constexpr int32_t LE = 8;
  static constexpr int32_t VIEN = 2;
  static constexpr int32_t RONG = 330;
  static constexpr int32_t CAO_DONG = 32;
  static constexpr int32_t RANK_COLORS[3] = {Argb(0xFFFFD700u), Argb(0xFFE0E0E0u), Argb(0xFFF0A050u)};
  static constexpr const char16_t* KHONG_AI = u"Chưa có ai trên bảng";

  explicit BangXepHang(MainScreen* screen);

  void Read(Message& msg);

  // The text before the last " - " and, in `giaTri`, the text after it; the whole text and no
  // value when there is no separator past the first character.
  static std::u16string TachTen(const std::u16string& tenDayDu, std::u16string& giaTri);
  static int32_t MauHang(int32_t index);

  const std::u16string& Title() const { return windowTitle; }
  const std::vector<std::u16string>& Names() const { return names; }
  int32_t RowHeight() const { return rowHeight; }
  int32_t SelectedIndex() const { return dongChon; }
  const std::shared_ptr<ScrollView>& Scroll() const { return danhSach; }
  bool IsRead() const { return daNhan; }

  std::vector<std::u16string> names;
  int32_t rowHeight = CAO_DONG;

 protected:
  size_t SoDongDaDoc() const override { return names.size(); }
  void VeDong(Graphics& g, int32_t i, int32_t x, int32_t y) override { DrawRow(g, i, x, y); }
  std::u16string KhiRongHien() const override { return KHONG_AI; }

 private:
  void DrawRow(Graphics& g, int32_t index, int32_t x, int32_t y);
};

}  // namespace Nuvero::Game::Tabs
