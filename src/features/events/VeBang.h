#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {
class Graphics;
class ScrollView;
}  // namespace Nuvero::Game

namespace Nuvero::Game::Tabs {

// A colour written as its ARGB hex digits.
constexpr int32_t Argb(uint32_t value) {
  return static_cast<int32_t>(value);
}

// The dark wooden look of the server-driven list windows, drawn only with filled rectangles,
// one-pixel outlines, two-pixel gradient bands and outlined text: the sunken list frame, row
// cards, rank badges, tags, separators and the scroll thumb. Colours are ARGB; coordinates are in
// the caller's drawing origin. The retained views call MauHuyHieu, Tron, ViTriThanhCuon and
// RongNhan to match the same colours and geometry.
class VeBang {
 public:
  static constexpr int32_t NEN_KHUNG = Argb(0xFF1C0F07u);
  static constexpr int32_t MAU_TIEU_DE = Argb(0xFFFFE6A8u);
  static constexpr int32_t MAU_TEN = Argb(0xFFFFE04Au);
  static constexpr int32_t MAU_CHINH = Argb(0xFFB4FF5Au);
  static constexpr int32_t MAU_PHU = Argb(0xFFF4F4F4u);
  static constexpr int32_t MAU_NHAN_MANH = Argb(0xFF7DE6FFu);
  static constexpr int32_t MAU_CAM = Argb(0xFFFF8E80u);
  static constexpr int32_t MAU_CHON = Argb(0xFFFFFFFFu);
  static constexpr int32_t MAU_CHON_PHU = Argb(0xFFFFF7C2u);
  static constexpr int32_t CO_CHU_TEN = 120;
  static constexpr int32_t CO_CHU = 102;
  static constexpr int32_t MAU_VIEN_CHU = Argb(0xFF000000u);
  static constexpr int32_t VIEN_KHUNG_NGOAI = Argb(0xFF0A0402u);
  static constexpr int32_t VIEN_KHUNG_TRONG = Argb(0xFFA06C38u);
  static constexpr int32_t GACH_NGANG = Argb(0xFF6A4424u);
  static constexpr int32_t TAM_TREN = Argb(0xFF603A1Cu);
  static constexpr int32_t TAM_DUOI = Argb(0xFF3A1F0Cu);
  static constexpr int32_t TAM_SANG = Argb(0xFF9C6A3Au);
  static constexpr int32_t TAM_CANH = Argb(0xFF74482Au);
  static constexpr int32_t TAM_BONG = Argb(0xFF120802u);
  static constexpr int32_t CHON_TREN = Argb(0xFFF6AE48u);
  static constexpr int32_t CHON_DUOI = Argb(0xFFC4601Au);
  static constexpr int32_t CHON_VIEN = Argb(0xFFFFF3B0u);
  static constexpr int32_t CHON_VIEN_TRONG = Argb(0xFFFFC24Au);
  static constexpr int32_t CUON_NUT = Argb(0xFFE8A640u);
  static constexpr int32_t NEN_NHAN = Argb(0xFF140A04u);
  static constexpr int32_t CAO_NHAN = 15;
  static constexpr int32_t LE_NHAN = 12;
  static constexpr int32_t CO_CHU_HUY_HIEU = 110;
  // The shortest scroll thumb, however long the list.
  static constexpr int32_t CAO_CUON_TOI_THIEU = 14;

  // Text anchors (the toolkit's).
  static constexpr int32_t CAN_TRAI = 0;
  static constexpr int32_t CAN_PHAI = 1;
  static constexpr int32_t CAN_GIUA = 2;

  static void Khung(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
  static void The(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, bool chon);
  static void HuyHieu(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t hang);
  // Gradient top, bottom and border of the badge of rank `hang`: gold, silver and bronze for 1
  // to 3, brown for any other.
  static void MauHuyHieu(int32_t hang, int32_t& tren, int32_t& duoi, int32_t& vien);
  static void Nhan(Graphics& g, const std::u16string& noiDung, int32_t xPhai, int32_t yGiua, int32_t mau);
  static int32_t RongNhan(const std::u16string& noiDung);
  // Outlined rich text in the large font at `phanTram` percent, anchored at (x, y) horizontally
  // by `canLe` and centred vertically on y. An empty text draws nothing.
  static void ChuCo(Graphics& g, const std::u16string& noiDung, int32_t x, int32_t y, int32_t canLe,
                    int32_t mau, int32_t phanTram);
  static void Chu(Graphics& g, const std::u16string& noiDung, int32_t x, int32_t y, int32_t canLe,
                  int32_t mau);
  static void GachNgang(Graphics& g, int32_t x, int32_t y, int32_t w);
  static void ThanhCuon(Graphics& g, const ScrollView& cuon);
  // Whether the list shows a thumb, with its position and height; all 0 when it does not.
  static bool ViTriThanhCuon(const ScrollView& cuon, int32_t& x, int32_t& y, int32_t& cao);
  // Vertical gradient in bands of two pixels (the last band of an odd height is one pixel).
  static void DoMau(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t tren, int32_t duoi);
  static void BoGoc(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t mauNen);
  // Colour i/n of the way from a to b, opaque; n of 0 (or less) gives a.
  static int32_t Tron(int32_t a, int32_t b, int32_t i, int32_t n);
};

}  // namespace Nuvero::Game::Tabs
