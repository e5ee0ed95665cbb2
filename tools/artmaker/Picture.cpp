/*
 * Draws soft-edged shapes into a grid of float RGBA pixels and writes the result as PNG. Each
 * shape walks the pixels of its bounding box, works out how much of each pixel it covers, from 0
 * to 1, and passes that to Blend, which composites it over what is already there. Later shapes
 * therefore lie on top, and the order of calls decides the picture. Colours stay in floats, with
 * alpha kept apart from the colour, until Save rounds them to bytes.
 */
#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/PlatformTexture.h"

namespace Nuvero::Tools::Art {

namespace fs = std::filesystem;

// Alpha is mixed along with the colour, and a t outside 0 to 1 gives one of the two ends, so
// callers may pass unclamped ramps.
Rgba Mix(Rgba x, Rgba y, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Reads 0xRRGGBB and ignores the top byte: 0x7A5230 becomes 122/255, 82/255, 48/255.
Rgba Hex(uint32_t rgb, float a) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
          static_cast<float>(rgb & 0xFF) / 255, a};
}

// The two edges must differ, since their distance is the divisor. The curve is flat at both ends:
// a quarter of the way gives 0.156, halfway gives 0.5.
float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Picture::Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, Rgba{0, 0, 0, 0}) {}

void Picture::Blend(int x, int y, Rgba c, float amount) {
  // At checks no bounds, so this test is what lets shapes run past the border of the picture.
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  Rgba& p = At(x, y);
  const float a = std::clamp(c.a * amount, 0.0f, 1.0f);
  // Both colours are weighted by their alpha and divided by the combined alpha. An opaque colour
  // at amount 0.5 over an empty pixel gives alpha 0.5 and the full colour, not one darkened by the
  // empty black.
  const float out = a + p.a * (1 - a);
  // Two fully transparent layers would otherwise divide by zero below.
  if (out <= 0) return;
  p.r = (c.r * a + p.r * p.a * (1 - a)) / out;
  p.g = (c.g * a + p.g * p.a * (1 - a)) / out;
  p.b = (c.b * a + p.b * p.a * (1 - a)) / out;
  p.a = out;
}

// Returns false when the encoder yields no bytes or the stream reports an error;
// create_directories throws if it fails.
bool Picture::Save(const fs::path& file) const {
  std::vector<uint8_t> rgba(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Rgba& p = pixels[i];
    for (int k = 0; k < 4; ++k) {
      const float v = k == 0 ? p.r : k == 1 ? p.g : k == 2 ? p.b : p.a;
      rgba[i * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    }
  }
  const std::vector<uint8_t> png = Nuvero::Engine::Platform::PlatformTexture::EncodePng(width, height, rgba);
  if (png.empty()) return false;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

// A rounded rectangle filled with a vertical gradient and a one-pixel rim.
void RoundedBox(Picture& pic, int x0, int y0, int w, int h, float radius, Rgba top, Rgba bottom, Rgba rim,
                float rimWidth) {
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const float px = static_cast<float>(x - x0) + 0.5f;
      const float py = static_cast<float>(y - y0) + 0.5f;
      // qx and qy measure how far the pixel centre lies beyond the box shrunk by radius. Along a
      // straight side one of them is zero, so only the corners come out round.
      const float qx = std::max(std::abs(px - w / 2.0f) - (w / 2.0f - radius), 0.0f);
      const float qy = std::max(std::abs(py - h / 2.0f) - (h / 2.0f - radius), 0.0f);
      const float dist = std::sqrt(qx * qx + qy * qy) - radius;  // < 0 inside
      // A centre exactly on the outline counts as half covered; half a pixel further in it is
      // fully covered.
      const float inside = std::clamp(0.5f - dist, 0.0f, 1.0f);
      if (inside <= 0) continue;
      Rgba c = Mix(top, bottom, py / static_cast<float>(h));
      if (rimWidth > 0) c = Mix(c, rim, std::clamp(dist + rimWidth + 0.5f, 0.0f, 1.0f));
      pic.Blend(x, y, c, inside);
    }
  }
}

// A filled ellipse with a soft one-pixel edge and a darker rim.
void Ellipse(Picture& pic, float cx, float cy, float rx, float ry, Rgba fill, Rgba rim) {
  for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
    for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
      const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      // Exact for a circle, approximate otherwise: with rx 20 and ry 10, a point one pixel beyond
      // the long end gives 0.5, so the edge is softer there.
      const float d = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);  // < 0 inside, in pixels
      const float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (inside <= 0) continue;
      pic.Blend(x, y, Mix(fill, rim, Smooth(-3.5f, -0.5f, d)), inside);
    }
  }
}

// A stroke of round ends from (x0, y0) to (x1, y1), `radius` thick on each side, with a soft edge.
void Capsule(Picture& pic, float x0, float y0, float x1, float y1, float radius, Rgba fill, Rgba rim) {
  const int left = static_cast<int>(std::min(x0, x1) - radius) - 1;
  const int right = static_cast<int>(std::max(x0, x1) + radius) + 1;
  const int top = static_cast<int>(std::min(y0, y1) - radius) - 1;
  const int bottom = static_cast<int>(std::max(y0, y1) + radius) + 1;
  const float vx = x1 - x0, vy = y1 - y0;
  // Keeps the division valid when both ends coincide; the stroke then becomes a round dot.
  const float length2 = std::max(vx * vx + vy * vy, 1e-6f);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const float px = static_cast<float>(x) + 0.5f - x0, py = static_cast<float>(y) + 0.5f - y0;
      // The nearest place on the segment, clamped to its ends, which makes the ends round.
      const float t = std::clamp((px * vx + py * vy) / length2, 0.0f, 1.0f);
      const float dx = px - t * vx, dy = py - t * vy;
      const float d = std::sqrt(dx * dx + dy * dy) - radius;  // < 0 inside
      const float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (inside <= 0) continue;
      pic.Blend(x, y, Mix(fill, rim, Smooth(-2.5f, -0.5f, d)), inside);
    }
  }
}

void Polygon(Picture& pic, const std::vector<Point>& points, Rgba fill) {
  if (points.size() < 3) return;
  float left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (const Point& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const auto inside = [&](float x, float y) {
    bool in = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point& a = points[i];
      const Point& b = points[j];
      // An edge counts only if its ends lie on different sides of the sample's height, so a level
      // edge never reaches the division and a shared corner is not counted twice.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
  // The box is cut to the picture here, before the costly edge tests, instead of leaving that to
  // Blend.
  for (int y = std::max(0, static_cast<int>(top)); y <= std::min(pic.height - 1, static_cast<int>(bottom));
       ++y) {
    for (int x = std::max(0, static_cast<int>(left)); x <= std::min(pic.width - 1, static_cast<int>(right));
         ++x) {
      int hits = 0;
      for (const float dy : {0.25f, 0.75f})
        for (const float dx : {0.25f, 0.75f})
          hits += inside(static_cast<float>(x) + dx, static_cast<float>(y) + dy);
      if (hits > 0) pic.Blend(x, y, fill, static_cast<float>(hits) / 4);
    }
  }
}

void Ring(Picture& pic, float cx, float cy, float inner, float outer, Rgba colour) {
  for (int y = static_cast<int>(cy - outer) - 1; y <= static_cast<int>(cy + outer) + 1; ++y) {
    for (int x = static_cast<int>(cx - outer) - 1; x <= static_cast<int>(cx + outer) + 1; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      // The nearer of the two outlines decides, so both are soft: with radii 5 and 8, distance 6.5
      // gives 1 and distance 8 gives 0.5.
      const float cover = std::clamp(std::min(outer - d, d - inner) + 0.5f, 0.0f, 1.0f);
      if (cover > 0) pic.Blend(x, y, colour, cover);
    }
  }
}

}  // namespace Nuvero::Tools::Art
