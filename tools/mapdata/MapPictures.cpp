/*
 * Paints each picture pixel by pixel on a small RGBA canvas, which is then enlarged and encoded as
 * a PNG. A later pixel replaces an earlier one, so the order of painting decides what lies on top:
 * background, then paths, then walls on a map's picture, and terrain before roads on the world
 * map. Nothing here is random, so the same input paints the same pixels.
 */
#include "mapdata/MapPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/PlatformTexture.h"

namespace Nuvero::Tools {

namespace {

using Rgb = std::array<uint8_t, 3>;
constexpr int Texels = 4;

// A picture of legacy pixels, each painted as a square of texels.
class Canvas {
 public:
  // The buffer starts zeroed, so a pixel that is never set stays fully transparent.
  Canvas(int width, int height)
      : width_(width), height_(height), rgba_(static_cast<size_t>(width) * height * 4) {}
  void Set(int x, int y, Rgb c) {
    // Clipping here lets callers paint lines and walls that run past the picture's edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c[0];
    p[1] = c[1];
    p[2] = c[2];
    p[3] = 255;
  }
  std::vector<uint8_t> Png() const {
    const int w = width_ * Texels, h = height_ * Texels;
    std::vector<uint8_t> big(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const uint8_t* from = &rgba_[(static_cast<size_t>(y / Texels) * width_ + x / Texels) * 4];
        std::copy(from, from + 4, &big[(static_cast<size_t>(y) * w + x) * 4]);
      }
    }
    return Engine::Platform::PlatformTexture::EncodePng(w, h, big);
  }

 private:
  int width_, height_;
  std::vector<uint8_t> rgba_;
};

// The y of a line at x, when the line spans x.
bool LineYAt(const std::vector<MapDescription::Point>& points, int x, int& y) {
  for (size_t i = 1; i < points.size(); ++i) {
    const auto& a = points[i - 1];
    const auto& b = points[i];
    // Both ends count as spanned, and the first matching segment wins even if a later one doubles
    // back over x.
    if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
    // A vertical segment would divide by zero, so it gives its upper end. Otherwise, from (0, 100)
    // to (200, 200), x 50 gives 100 + 100 * 50 / 200 = 125.
    y = a.x == b.x ? std::min(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    return true;
  }
  return false;
}

}  // namespace

std::vector<uint8_t> MapPictures::SmallPicture(const MapDescription& map) {
  const int w = std::max(1, map.width / Scale);
  const int h = std::max(1, map.height / Scale);
  // With 4 texels a pixel, w and h may reach 1024. A 2000 x 600 map gives 500 x 150 pixels and
  // passes.
  if (w * Texels > MaxSide || h * Texels > MaxSide) return {};
  Canvas canvas(w, h);
  for (int x = 0; x < w; ++x) {
    const int wx = x * Scale;
    // The highest floor under the sky at this column.
    int ground = h;
    // Where no floor spans the column, ground stays h and the column is all sky.
    for (const auto& line : map.lines) {
      int y = 0;
      if (line.isFloorLine && LineYAt(line.points, wx, y)) ground = std::min(ground, y / Scale);
    }
    for (int y = 0; y < h; ++y) {
      const int shade = 120 * y / h;
      Rgb sky{static_cast<uint8_t>(70 + shade / 3), static_cast<uint8_t>(130 + shade / 4), 215};
      // Red fades by one for every two pixels of depth and stops at 30. The value counts only
      // below the ground; rows above it take the sky.
      Rgb earth{static_cast<uint8_t>(90 - std::min(60, (y - ground) / 2)), 120, 50};
      canvas.Set(x, y, y < ground ? sky : y == ground ? Rgb{60, 170, 60} : earth);
    }
    for (const auto& line : map.lines) {
      int y = 0;
      if (!line.isFloorLine && LineYAt(line.points, wx, y)) canvas.Set(x, y / Scale, {200, 170, 110});
    }
  }
  for (const auto& wall : map.obstacles) {
    // The bounds start inside out so that the first point sets them, and a wall without points
    // paints nothing. The wall is filled as its bounding box, whatever its shape.
    int left = w, right = 0, top = h, bottom = 0;
    for (const auto& p : wall) {
      left = std::min(left, p.x / Scale);
      right = std::max(right, p.x / Scale);
      top = std::min(top, p.y / Scale);
      bottom = std::max(bottom, p.y / Scale);
    }
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) canvas.Set(x, y, {110, 100, 95});
  }
  return canvas.Png();
}

std::vector<uint8_t> MapPictures::WorldPicture(const std::vector<Node>& nodes) {
  Canvas canvas(WorldWidth, WorldHeight);
  for (int y = 0; y < WorldHeight; ++y) {
    for (int x = 0; x < WorldWidth; ++x) {
      // Land within reach of a node and wherever the rolling hills rise, sea elsewhere.
      int nearest = WorldWidth * WorldWidth;
      // Distances stay squared: 900 below means 30 pixels. Without nodes the starting value
      // exceeds both limits, and the hills alone make land.
      for (const auto& node : nodes)
        nearest = std::min(nearest, (x - node.x) * (x - node.x) + (y - node.y) * (y - node.y));
      const double hills = std::sin(x / 23.0) + std::cos(y / 17.0) + std::sin((x + 2 * y) / 41.0);
      const bool land = nearest < 900 || hills > 0.9;
      const bool coast = !land && (nearest < 1100 || hills > 0.7);
      const auto shade = static_cast<uint8_t>(150 + 20 * std::sin((x * 3 + y) / 29.0));
      canvas.Set(x, y,
                 land    ? Rgb{static_cast<uint8_t>(shade - 40), shade, 80}
                 : coast ? Rgb{220, 205, 150}
                         : Rgb{40, 90, static_cast<uint8_t>(190 - y / 4)});
    }
  }
  for (size_t i = 1; i < nodes.size(); ++i) {
    const auto& a = nodes[i - 1];
    const auto& b = nodes[i];
    // Stepping along the longer axis leaves no gaps in the road.
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int s = 0; s <= steps; ++s) {
      // Two nodes on the same spot give 0 steps, so the divisor is held at 1 and a single pixel is
      // painted.
      const int x = a.x + (b.x - a.x) * s / std::max(1, steps);
      const int y = a.y + (b.y - a.y) * s / std::max(1, steps);
      canvas.Set(x, y, {210, 180, 120});
    }
  }
  return canvas.Png();
}

std::vector<uint8_t> MapPictures::NodeMarker() {
  Canvas canvas(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      canvas.Set(x, y, (x == 0 || y == 0 || x == 3 || y == 3) ? Rgb{255, 255, 255} : Rgb{220, 40, 40});
  return canvas.Png();
}

}  // namespace Nuvero::Tools
