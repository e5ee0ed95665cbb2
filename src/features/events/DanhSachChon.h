#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/CuaSoDanhSach.h"

namespace Nuvero::Game::Tabs {

// What one message of the selectable list gives: read whole before the window takes it.
struct DuLieuDanhSachChon {
  int16_t loai = 0;
  std::u16string tomTat;
  std::u16string khiRong;
  std::vector<std::u16string> nhanNut;
  std::vector<int8_t> maNut;
  std::vector<bool> nutCanChon;
  std::vector<std::u16string> khoa;
  std::vector<std::u16string> tenDong;
  std::vector<std::u16string> nhan;
  std::vector<int32_t> mauNhan;
  std::vector<std::u16string> dongHai;
  std::vector<std::u16string> dongBaTrai;
  std::vector<std::u16string> dongBaPhai;
  std::vector<std::u16string> chiTiet;
  std::vector<int8_t> nutMo;
};

// A list the server describes: a kind, a title, a summary line, a text for the empty list, a
// row of buttons and rows of three-line cards with an optional coloured tag and a detail text.
// The player picks a row, reads its detail under the list and presses a button, whose code goes
// back with the kind and, for a button that acts on a row, the row's key. Function 44 of the
// open-function message fills it (counts are signed bytes, a negative one counts as 0):
//   short loai, string tieuDe, string tomTat, string khiRong,
//   sbyte k, k x (string label, sbyte code, bool needs a row),
//   sbyte m, m x (string key, string name, string tag, int tag ARGB, string second line,
//                 string third line left, string third line right, string detail,
//                 sbyte mask of the buttons enabled for the row)
// A refresh of the same kind keeps the selected row by its key.
class DanhSachChon final : public CuaSoDanhSach, public DuLieuDanhSachChon {
 public:
  static constexpr int32_t ID_CUON = 8400;
  static constexpr int32_t ID_NUT_DAU = 8410;
  static constexpr int32_t RONG = 384;
  static constexpr int32_t CAO_DONG = 54;
  static constexpr int32_t KHOANG_GIUA_THE = 2;
  static constexpr int32_t SO_DONG_HIEN_TOI_DA = 3;
  static constexpr int32_t LE = 8;
  static constexpr int32_t VIEN = 2;
  static constexpr int32_t CAO_TOM_TAT = 24;
  static constexpr int32_t CAO_CHI_TIET = 34;
  static constexpr int32_t CAO_NUT = 38;
  static constexpr int32_t RONG_NUT = 74;
  static constexpr int32_t KHOANG_NUT = 12;
  static constexpr int32_t KIEU_NUT = -27;
  static constexpr size_t SO_DONG_CHI_TIET = 2;
  static constexpr const char16_t* GOI_Y = u"Chạm vào một dòng để xem chi tiết";

  explicit DanhSachChon(MainScreen* screen);

  void Read(Message& msg);
  bool NutBat(int32_t i) const;
  bool NutDangBat(int32_t i) const { return NutBat(i); }
  void CapNhatChiTiet();
  void GuiHanhDong(int8_t ma, const std::u16string& khoaDong);
  int16_t GetLoai() const { return loai; }

  int32_t KhungTren() const { return NoiDungTren() + 2; }
  int32_t TrongTrai() const { return 10; }
  int32_t TrongRong() const { return width - 20; }
  int32_t DanhSachTren() const { return NoiDungTren() + 28; }
  int32_t KhungTrenHienTai() const { return KhungTren(); }
  int32_t TrongTraiHienTai() const { return TrongTrai(); }
  int32_t TrongRongHienTai() const { return TrongRong(); }
  int32_t DanhSachTrenHienTai() const { return DanhSachTren(); }

  const std::u16string& TieuDe() const { return windowTitle; }
  const std::u16string& TomTat() const { return tomTat; }
  const std::u16string& KhiRong() const { return khiRong; }
  const std::vector<std::shared_ptr<Button>>& Nut() const { return cacNut; }
  const std::vector<std::u16string>& Khoa() const { return khoa; }
  const std::vector<std::u16string>& TenDong() const { return tenDong; }
  const std::vector<std::u16string>& NhanDong() const { return nhan; }
  const std::vector<int32_t>& MauNhan() const { return mauNhan; }
  const std::vector<std::u16string>& DongHai() const { return dongHai; }
  const std::vector<std::u16string>& DongBaTrai() const { return dongBaTrai; }
  const std::vector<std::u16string>& DongBaPhai() const { return dongBaPhai; }
  int32_t DangChon() const { return dongChon; }
  const std::vector<std::u16string>& DongChiTiet() const { return dongChiTiet; }
  const std::shared_ptr<ScrollView>& Cuon() const { return danhSach; }
  bool DaDoc() const { return daNhan; }

  std::vector<std::u16string> dongChiTiet;

 protected:
  size_t SoDongDaDoc() const override { return khoa.size(); }
  void VeDong(Graphics& g, int32_t i, int32_t x, int32_t y) override { VeThe(g, i, x, y); }
  void VeTruocDanhSach(Graphics& g) override;
  void VeSauDanhSach(Graphics& g) override;
  std::u16string KhiRongHien() const override { return khiRong; }
  int32_t ThongBaoY() const override;
  void TaoNut() override;
  bool NutDuocBat(size_t i) const override { return NutBat(static_cast<int32_t>(i)); }
  void BamNut(size_t i) override;
  void DaChonDong() override { CapNhatChiTiet(); }

 private:
  void VeThe(Graphics& g, int32_t i, int32_t x, int32_t y);
  // The bottom of the list.
  int32_t DayDanhSach() const;
};

}  // namespace Nuvero::Game::Tabs
