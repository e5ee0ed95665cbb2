/*
 * Breaks each table part into plain rectangles and one-pixel outlines and hands them to a
 * TableShapeSink, with colours from VeBang. Nothing is stored between calls, so a sink sees the
 * same shapes for the same arguments. Later shapes cover earlier ones: bodies go first, then
 * borders, and the corner pixels last. Badge and Card build on Gradient and Corners.
 */
#include "features/events/TableShapes.h"

#include <algorithm>

#include "features/events/VeBang.h"

namespace Nuvero::Game::Tabs {

void TableShapes::Corners(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height,
                          int32_t rgb) {
  out.Fill(rgb, x, y, 1, 1);
  out.Fill(rgb, x + width - 1, y, 1, 1);
  out.Fill(rgb, x, y + height - 1, 1, 1);
  out.Fill(rgb, x + width - 1, y + height - 1, 1, 1);
}

// Paints bands two pixels high, each in one colour mixed by its offset i from the top. The last
// band is cut to what is left: a height of 5 gives bands of 2, 2 and 1. A height of 0 or less
// draws nothing.
void TableShapes::Gradient(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height,
                           int32_t top, int32_t bottom) {
  for (int32_t i = 0; i < height; i += BandHeight) {
    out.Fill(VeBang::Tron(top, bottom, i, height), x, y + i, width, std::min(BandHeight, height - i));
  }
}

void TableShapes::Panel(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height) {
  out.Fill(VeBang::VIEN_KHUNG_NGOAI, x, y, width, height);
  out.Fill(VeBang::NEN_KHUNG, x + 1, y + 1, width - 2, height - 2);
  // An outline covers one pixel more than its size each way, so width - 3 from x + 1 ends at x +
  // width - 2, just inside the outer border.
  out.Outline(VeBang::VIEN_KHUNG_TRONG, x + 1, y + 1, width - 3, height - 3);
  Corners(out, x, y, width, height, VeBang::VIEN_KHUNG_NGOAI);
}

void TableShapes::Divider(TableShapeSink& out, int32_t x, int32_t y, int32_t width) {
  out.Fill(VeBang::GACH_NGANG, x, y, width, 1);
}

void TableShapes::Badge(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t rank) {
  int32_t top = 0;
  int32_t bottom = 0;
  int32_t border = 0;
  VeBang::MauHuyHieu(rank, top, bottom, border);
  Gradient(out, x, y, width, height, top, bottom);
  out.Outline(border, x, y, width - 1, height - 1);
  // Painting the four corner pixels in the panel's fill colour makes the badge look notched when
  // it lies on a panel, so this has to follow the outline.
  Corners(out, x, y, width, height, VeBang::NEN_KHUNG);
}

void TableShapes::Card(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height,
                       bool selected) {
  if (selected) {
    Gradient(out, x, y, width, height, VeBang::CHON_TREN, VeBang::CHON_DUOI);
    out.Outline(VeBang::CHON_VIEN, x, y, width - 1, height - 1);
    out.Outline(VeBang::CHON_VIEN_TRONG, x + 1, y + 1, width - 3, height - 3);
  } else {
    Gradient(out, x, y, width, height, VeBang::TAM_TREN, VeBang::TAM_DUOI);
    out.Fill(VeBang::TAM_SANG, x + 1, y, width - 2, 1);
    // The side lines start one pixel down and are two shorter than the card, which leaves the
    // corner pixels to Corners.
    out.Fill(VeBang::TAM_CANH, x, y + 1, 1, height - 2);
    out.Fill(VeBang::TAM_CANH, x + width - 1, y + 1, 1, height - 2);
    out.Fill(VeBang::TAM_BONG, x + 1, y + height - 1, width - 2, 1);
  }
  Corners(out, x, y, width, height, VeBang::NEN_KHUNG);
}

void TableShapes::Tag(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height,
                      int32_t borderRgb) {
  out.Fill(VeBang::NEN_NHAN, x, y, width, height);
  out.Outline(borderRgb, x, y, width - 1, height - 1);
  Corners(out, x, y, width, height, VeBang::NEN_NHAN);
}

void TableShapes::ScrollThumb(TableShapeSink& out, const ScrollView* view) {
  int32_t x = 0;
  int32_t y = 0;
  int32_t height = 0;
  // The null test has to come first, because the view is dereferenced for the call that fills in
  // x, y and height.
  if (view != nullptr && VeBang::ViTriThanhCuon(*view, x, y, height))
    out.Fill(VeBang::CUON_NUT, x, y, 2, height);
}

}  // namespace Nuvero::Game::Tabs
