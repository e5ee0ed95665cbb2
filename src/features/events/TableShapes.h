#pragma once

#include <cstdint>

namespace Nuvero::Game {
class ScrollView;
}  // namespace Nuvero::Game

namespace Nuvero::Game::Tabs {

// Where the table shapes go: filled rectangles and one-pixel outlines that cover
// (width + 1) x (height + 1), in the order drawn. Colours are RGB (any alpha bits are ignored by
// the painters that draw them opaque).
class TableShapeSink {
 public:
  virtual ~TableShapeSink() = default;
  virtual void Fill(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  virtual void Outline(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height) = 0;
};

// The shapes of the dark wooden tables as plain rectangles: the sunken panel, knocked-in corners,
// dividers, two-pixel gradient bands, rank badges, row cards, tags and the scroll thumb. Both the
// immediate painter and the retained tables draw from these, so the two cannot drift apart.
class TableShapes {
 public:
  static constexpr int32_t BandHeight = 2;

  static void Panel(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height);
  static void Corners(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height, int32_t rgb);
  static void Divider(TableShapeSink& out, int32_t x, int32_t y, int32_t width);
  static void Gradient(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height, int32_t top,
                       int32_t bottom);
  static void Badge(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height, int32_t rank);
  static void Card(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height, bool selected);
  static void Tag(TableShapeSink& out, int32_t x, int32_t y, int32_t width, int32_t height,
                  int32_t borderRgb);
  // Nothing when there is no list or its rows fit.
  static void ScrollThumb(TableShapeSink& out, const ScrollView* view);
};

}  // namespace Nuvero::Game::Tabs
