#pragma once

// The drawing kit of the art maker: colours, an RGBA picture saved as PNG, and
// the few soft-edged shapes every picture is built from.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Nuvero::Tools::Art {

struct Rgba {
  float r, g, b, a;
};

Rgba Mix(Rgba x, Rgba y, float t);
Rgba Hex(uint32_t rgb, float a = 1);
float Smooth(float edge0, float edge1, float x);

class Picture {
 public:
  Picture(int w, int h);

  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Paints c over the pixel with coverage `amount`.
  void Blend(int x, int y, Rgba c, float amount);
  bool Save(const std::filesystem::path& file) const;

  int width, height;
  std::vector<Rgba> pixels;
};

// A rounded rectangle filled with a vertical gradient and a rim `rimWidth` wide.
void RoundedBox(Picture& pic, int x0, int y0, int w, int h, float radius, Rgba top, Rgba bottom, Rgba rim,
                float rimWidth);
// A filled ellipse with a soft one-pixel edge and a darker rim.
void Ellipse(Picture& pic, float cx, float cy, float rx, float ry, Rgba fill, Rgba rim);
// A stroke of round ends from (x0, y0) to (x1, y1), `radius` thick on each side, with a soft edge.
void Capsule(Picture& pic, float x0, float y0, float x1, float y1, float radius, Rgba fill, Rgba rim);

struct Point {
  float x, y;
};
// A filled polygon (even-odd), its edge smoothed by four samples a pixel.
void Polygon(Picture& pic, const std::vector<Point>& points, Rgba fill);
// A ring between radii `inner` and `outer`.
void Ring(Picture& pic, float cx, float cy, float inner, float outer, Rgba colour);

}  // namespace Nuvero::Tools::Art
