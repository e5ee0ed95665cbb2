#include "features/events/VeBang.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/TextRenderer.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Tabs {

namespace {

int32_t Channel(int32_t color, int32_t shift) {
  return static_cast<int32_t>((static_cast<uint32_t>(color) >> shift) & 0xFFu);
}

void Fill(Graphics& g, int32_t color, int32_t x, int32_t y, int32_t w, int32_t h) {
  g.SetColor(color);
  g.FillRect(x, y, w, h);
}

void Outline(Graphics& g, int32_t color, int32_t x, int32_t y, int32_t w, int32_t h) {
  g.SetColor(color);
  g.DrawRect(x, y, w, h);
}

}  // namespace

int32_t VeBang::Tron(int32_t a, int32_t b, int32_t i, int32_t n) {
  if (n <= 0) return static_cast<int32_t>(static_cast<uint32_t>(a) | 0xFF000000u);
  uint32_t result = 0xFF000000u;
  for (int32_t shift : {16, 8, 0}) {
    const int32_t ca = Channel(a, shift);
    const int32_t cb = Channel(b, shift);
    const auto c = static_cast<int32_t>(ca + static_cast<int64_t>(i) * (cb - ca) / n);
    result |= static_cast<uint32_t>(std::clamp(c, 0, 255)) << shift;
  }
  return static_cast<int32_t>(result);
}

void VeBang::DoMau(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t tren, int32_t duoi) {
  for (int32_t i = 0; i < h; i += 2) Fill(g, Tron(tren, duoi, i, h), x, y + i, w, std::min(2, h - i));
}

void VeBang::BoGoc(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t mauNen) {
  g.SetColor(mauNen);
  g.FillRect(x, y, 1, 1);
  g.FillRect(x + w - 1, y, 1, 1);
  g.FillRect(x, y + h - 1, 1, 1);
  g.FillRect(x + w - 1, y + h - 1, 1, 1);
}

void VeBang::Khung(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
  Fill(g, VIEN_KHUNG_NGOAI, x, y, w, h);
  Fill(g, NEN_KHUNG, x + 1, y + 1, w - 2, h - 2);
  Outline(g, VIEN_KHUNG_TRONG, x + 1, y + 1, w - 3, h - 3);
}

void VeBang::The(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, bool chon) {
  if (chon) {
    DoMau(g, x, y, w, h, CHON_TREN, CHON_DUOI);
    Outline(g, CHON_VIEN, x, y, w - 1, h - 1);
    Outline(g, CHON_VIEN_TRONG, x + 1, y + 1, w - 3, h - 3);
  } else {
    DoMau(g, x, y, w, h, TAM_TREN, TAM_DUOI);
    Fill(g, TAM_SANG, x + 1, y, w - 2, 1);
    g.SetColor(TAM_CANH);
    g.FillRect(x, y + 1, 1, h - 2);
    g.FillRect(x + w - 1, y + 1, 1, h - 2);
    Fill(g, TAM_BONG, x + 1, y + h - 1, w - 2, 1);
  }
  BoGoc(g, x, y, w, h, NEN_KHUNG);
}

void VeBang::MauHuyHieu(int32_t hang, int32_t& tren, int32_t& duoi, int32_t& vien) {
  switch (hang) {
    case 1:
      tren = Argb(0xFFFFE68Au), duoi = Argb(0xFFD8961Au), vien = Argb(0xFFFFF8D0u);
      return;
    case 2:
      tren = Argb(0xFFF4F6FAu), duoi = Argb(0xFF9AA6B6u), vien = Argb(0xFFFFFFFFu);
      return;
    case 3:
      tren = Argb(0xFFF2B47Au), duoi = Argb(0xFFAE5E24u), vien = Argb(0xFFFFE0C0u);
      return;
    default:
      tren = Argb(0xFF6E4626u), duoi = Argb(0xFF46280Fu), vien = VIEN_KHUNG_TRONG;
  }
}

void VeBang::HuyHieu(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t hang) {
  int32_t tren = 0;
  int32_t duoi = 0;
  int32_t vien = 0;
  MauHuyHieu(hang, tren, duoi, vien);
  DoMau(g, x, y, w, h, tren, duoi);
  Outline(g, vien, x, y, w - 1, h - 1);
  BoGoc(g, x, y, w, h, NEN_KHUNG);
  std::u16string so;
  TextUtils::AppendDecimal(so, hang);
  ChuCo(g, so, x + w / 2, y + h / 2, CAN_GIUA, MAU_CHON, CO_CHU_HUY_HIEU);
}

int32_t VeBang::RongNhan(const std::u16string& noiDung) {
  return GameFont::GetWidth(GameFont::regular, noiDung) * CO_CHU / 96 + LE_NHAN;
}

void VeBang::Nhan(Graphics& g, const std::u16string& noiDung, int32_t xPhai, int32_t yGiua, int32_t mau) {
  const int32_t wd = RongNhan(noiDung);
  const int32_t left = xPhai - wd;
  Fill(g, NEN_NHAN, left, yGiua - 7, wd, CAO_NHAN);
  Outline(g, mau, left, yGiua - 7, wd - 1, CAO_NHAN - 1);
  BoGoc(g, left, yGiua - 7, wd, CAO_NHAN, NEN_NHAN);
  ChuCo(g, noiDung, left + wd / 2, yGiua, CAN_GIUA, mau, CO_CHU);
}

void VeBang::ChuCo(Graphics& g, const std::u16string& noiDung, int32_t x, int32_t y, int32_t canLe,
                   int32_t mau, int32_t phanTram) {
  if (noiDung.empty() || !GameFont::large || GameFont::IsDrawingSuppressed()) return;
  TextRenderer* renderer = GameFont::large->GetRenderer();
  if (renderer == nullptr) return;
  renderer->DrawRichText(*GameFont::large, Graphics::GetTtfFontScaled(phanTram), mau, MAU_VIEN_CHU, g,
                         noiDung, x, y, canLe);
}

void VeBang::Chu(Graphics& g, const std::u16string& noiDung, int32_t x, int32_t y, int32_t canLe,
                 int32_t mau) {
  ChuCo(g, noiDung, x, y, canLe, mau, CO_CHU);
}

void VeBang::GachNgang(Graphics& g, int32_t x, int32_t y, int32_t w) {
  Fill(g, GACH_NGANG, x, y, w, 1);
}

bool VeBang::ViTriThanhCuon(const ScrollView& cuon, int32_t& x, int32_t& y, int32_t& cao) {
  x = y = cao = 0;
  const int64_t content = static_cast<int64_t>(cuon.itemSize) * cuon.itemCount;
  const int64_t viewHeight = cuon.height;
  if (viewHeight >= content) return false;
  cao = static_cast<int32_t>(std::max<int64_t>(CAO_CUON_TOI_THIEU, viewHeight * viewHeight / content));
  const int32_t m = std::max(1, cuon.maxOffset);
  const int32_t o = std::clamp(cuon.scrollOffset, 0, m);
  x = cuon.cx + cuon.width - 5;
  y = cuon.cy + static_cast<int32_t>(static_cast<int64_t>(o) * (viewHeight - cao) / m);
  return true;
}

void VeBang::ThanhCuon(Graphics& g, const ScrollView& cuon) {
  int32_t x = 0;
  int32_t y = 0;
  int32_t cao = 0;
  if (ViTriThanhCuon(cuon, x, y, cao)) Fill(g, CUON_NUT, x, y, 2, cao);
}

}  // namespace Nuvero::Game::Tabs
