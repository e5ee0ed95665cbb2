/*
 * Draws the wooden look of the list windows by wrapping the Graphics in a short-lived shape sink
 * and letting TableShapes decide which rectangles to send through it. Text takes another path:
 * Nhan, HuyHieu and Chu all end in ChuCo, which draws with the renderer of the large font. Tron,
 * MauHuyHieu, RongNhan and ViTriThanhCuon only compute colours and sizes, so they need no
 * Graphics. Nothing is kept between calls here.
 */
#include "features/events/VeBang.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "features/events/TableShapes.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/TextRenderer.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Tabs {

namespace {

int32_t Channel(int32_t color, int32_t shift) {
  return static_cast<int32_t>((static_cast<uint32_t>(color) >> shift) & 0xFFu);
}

// The table shapes drawn straight onto the graphics.
class GraphicsShapes final : public TableShapeSink {
 public:
  explicit GraphicsShapes(Graphics& graphics) : g(graphics) {}
  void Fill(int32_t rgb, int32_t x, int32_t y, int32_t w, int32_t h) override {
    g.SetColor(rgb);
    g.FillRect(x, y, w, h);
  }
  void Outline(int32_t rgb, int32_t x, int32_t y, int32_t w, int32_t h) override {
    g.SetColor(rgb);
    g.DrawRect(x, y, w, h);
  }

 private:
  Graphics& g;
};

}  // namespace

// Mixes red, green and blue separately and ignores the alpha of both inputs. With channels 200 and
// 0, i = 1 and n = 4, the result is 200 + 1 * (0 - 200) / 4 = 150.
int32_t VeBang::Tron(int32_t a, int32_t b, int32_t i, int32_t n) {
  if (n <= 0) return static_cast<int32_t>(static_cast<uint32_t>(a) | 0xFF000000u);
  uint32_t result = 0xFF000000u;
  for (int32_t shift : {16, 8, 0}) {
    const int32_t ca = Channel(a, shift);
    const int32_t cb = Channel(b, shift);
    // The product is taken in 64 bits so that a large i cannot overflow it. An i outside 0 to n
    // runs past the end colours, and the clamp below keeps the channel from spilling into its
    // neighbours.
    const auto c = static_cast<int32_t>(ca + static_cast<int64_t>(i) * (cb - ca) / n);
    result |= static_cast<uint32_t>(std::clamp(c, 0, 255)) << shift;
  }
  return static_cast<int32_t>(result);
}

void VeBang::DoMau(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t tren, int32_t duoi) {
  GraphicsShapes out(g);
  TableShapes::Gradient(out, x, y, w, h, tren, duoi);
}

void VeBang::BoGoc(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t mauNen) {
  GraphicsShapes out(g);
  TableShapes::Corners(out, x, y, w, h, mauNen);
}

void VeBang::Khung(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
  GraphicsShapes out(g);
  TableShapes::Panel(out, x, y, w, h);
}

void VeBang::The(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, bool chon) {
  GraphicsShapes out(g);
  TableShapes::Card(out, x, y, w, h, chon);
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

// The number is drawn after the badge so that it lies on top of it, centred on the middle of the
// rectangle.
void VeBang::HuyHieu(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t hang) {
  GraphicsShapes out(g);
  TableShapes::Badge(out, x, y, w, h, hang);
  std::u16string so;
  TextUtils::AppendDecimal(so, hang);
  ChuCo(g, so, x + w / 2, y + h / 2, CAN_GIUA, MAU_CHON, CO_CHU_HUY_HIEU);
}

// Multiplies before dividing to keep the precision: a measured width of 48 gives 48 * 102 / 96 =
// 51, plus 12 for the margin, so 63. Nhan uses the same result for its box.
int32_t VeBang::RongNhan(const std::u16string& noiDung) {
  return GameFont::GetWidth(GameFont::regular, noiDung) * CO_CHU / 96 + LE_NHAN;
}

void VeBang::Nhan(Graphics& g, const std::u16string& noiDung, int32_t xPhai, int32_t yGiua, int32_t mau) {
  const int32_t wd = RongNhan(noiDung);
  const int32_t left = xPhai - wd;
  GraphicsShapes out(g);
  // With a height of 15, starting 7 above yGiua puts yGiua on the middle row of the tag, where the
  // text is centred too.
  TableShapes::Tag(out, left, yGiua - 7, wd, CAO_NHAN, mau);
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
  GraphicsShapes out(g);
  TableShapes::Divider(out, x, y, w);
}

// For 10 items of 20 in a height of 100, the content is 200 and the thumb 100 * 100 / 200 = 50.
// With maxOffset 100 and scrollOffset 50 it sits 50 * 50 / 100 = 25 below the top. With 100 items
// the share would be 5, so the minimum of 14 applies.
bool VeBang::ViTriThanhCuon(const ScrollView& cuon, int32_t& x, int32_t& y, int32_t& cao) {
  x = y = cao = 0;
  const int64_t content = static_cast<int64_t>(cuon.itemSize) * cuon.itemCount;
  const int64_t viewHeight = cuon.height;
  if (viewHeight >= content) return false;
  cao = static_cast<int32_t>(std::max<int64_t>(CAO_CUON_TOI_THIEU, viewHeight * viewHeight / content));
  // At least 1, because m is a divisor below. The clamp on the next line holds the thumb at the
  // ends of its track when the list is scrolled past them.
  const int32_t m = std::max(1, cuon.maxOffset);
  const int32_t o = std::clamp(cuon.scrollOffset, 0, m);
  x = cuon.cx + cuon.width - 5;
  y = cuon.cy + static_cast<int32_t>(static_cast<int64_t>(o) * (viewHeight - cao) / m);
  return true;
}

void VeBang::ThanhCuon(Graphics& g, const ScrollView& cuon) {
  GraphicsShapes out(g);
  TableShapes::ScrollThumb(out, &cuon);
}

}  // namespace Nuvero::Game::Tabs
