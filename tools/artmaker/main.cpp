// nuvero-artmaker: writes the packaged placeholder pictures of the client (the
// login and character-selection backgrounds, the loading bar, the loading
// screen, a set of client icons and the character pictures of the sample world)
// into an assets folder, so that the client looks finished when no image server
// answers.
//
// usage: nuvero-artmaker ASSETS_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/PlatformTexture.h"

namespace {

namespace fs = std::filesystem;

struct Rgba {
  float r, g, b, a;
};

Rgba Mix(Rgba x, Rgba y, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Rgba Hex(uint32_t rgb, float a = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
          static_cast<float>(rgb & 0xFF) / 255, a};
}

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

class Picture {
 public:
  Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, Rgba{0, 0, 0, 0}) {}

  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  // Paints c over the pixel with coverage `amount`.
  void Blend(int x, int y, Rgba c, float amount) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    Rgba& p = At(x, y);
    const float a = std::clamp(c.a * amount, 0.0f, 1.0f);
    const float out = a + p.a * (1 - a);
    if (out <= 0) return;
    p.r = (c.r * a + p.r * p.a * (1 - a)) / out;
    p.g = (c.g * a + p.g * p.a * (1 - a)) / out;
    p.b = (c.b * a + p.b * p.a * (1 - a)) / out;
    p.a = out;
  }

  bool Save(const fs::path& file) const {
    std::vector<uint8_t> rgba(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
      const Rgba& p = pixels[i];
      for (int k = 0; k < 4; ++k) {
        const float v = k == 0 ? p.r : k == 1 ? p.g : k == 2 ? p.b : p.a;
        rgba[i * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
      }
    }
    const std::vector<uint8_t> png =
        Nuvero::Engine::Platform::PlatformTexture::EncodePng(width, height, rgba);
    if (png.empty()) return false;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
  }

  int width, height;
  std::vector<Rgba> pixels;
};

// A landscape: sky gradient, a soft glowing disc, stars high up, and three
// rows of rolling hills that fade into the haze.
struct Scene {
  Rgba skyTop, skyHorizon, glow, disc, hillFar, hillNear;
  float discX, discY, discRadius;
  int stars;
};

Picture Landscape(int w, int h, const Scene& s) {
  Picture pic(w, h);
  for (int y = 0; y < h; ++y) {
    const float fy = static_cast<float>(y) / static_cast<float>(h);
    for (int x = 0; x < w; ++x) {
      const float fx = static_cast<float>(x) / static_cast<float>(w);
      Rgba c = Mix(s.skyTop, s.skyHorizon, Smooth(0.0f, 0.72f, fy));
      const float dx = (fx - s.discX) * static_cast<float>(w) / static_cast<float>(h);
      const float dy = fy - s.discY;
      const float d = std::sqrt(dx * dx + dy * dy);
      c = Mix(c, s.glow, 0.55f * (1 - Smooth(0.0f, 0.45f, d)));
      c = Mix(c, s.disc, 1 - Smooth(s.discRadius - 0.004f, s.discRadius + 0.004f, d));
      c.a = 1;
      pic.At(x, y) = c;
    }
  }
  // Stars: a fixed scatter from a small generator, so every build paints the same picture.
  uint32_t seed = 0x9E3779B9u;
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
  };
  for (int i = 0; i < s.stars; ++i) {
    const int x = static_cast<int>(next() % static_cast<uint32_t>(w));
    const int y = static_cast<int>(next() % static_cast<uint32_t>(h * 45 / 100));
    const float brightness = 0.35f + static_cast<float>(next() % 100) / 160.0f;
    pic.Blend(x, y, Hex(0xFFFFFF), brightness * (1 - static_cast<float>(y) / (h * 0.45f)));
  }
  for (int layer = 0; layer < 3; ++layer) {
    const float t = static_cast<float>(layer) / 2.0f;
    const Rgba colour = Mix(s.hillFar, s.hillNear, t);
    const float base = 0.62f + 0.11f * static_cast<float>(layer);
    const float amp = 0.05f + 0.025f * static_cast<float>(layer);
    const float phase = 1.7f * static_cast<float>(layer) + 0.4f;
    for (int x = 0; x < w; ++x) {
      const float fx = static_cast<float>(x) / static_cast<float>(w);
      const float ridge = base - amp * (0.6f * std::sin(fx * 6.2831f * (1.1f + 0.35f * layer) + phase) +
                                        0.4f * std::sin(fx * 6.2831f * (2.9f + 0.5f * layer) + 2 * phase));
      const float top = ridge * static_cast<float>(h);
      for (int y = std::max(0, static_cast<int>(top) - 1); y < h; ++y) {
        const float cover = std::clamp(static_cast<float>(y) + 1 - top, 0.0f, 1.0f);
        pic.Blend(x, y, colour, cover);
      }
    }
  }
  return pic;
}

// A rounded rectangle filled with a vertical gradient and a one-pixel rim.
void RoundedBox(Picture& pic, int x0, int y0, int w, int h, float radius, Rgba top, Rgba bottom, Rgba rim,
                float rimWidth) {
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const float px = static_cast<float>(x - x0) + 0.5f;
      const float py = static_cast<float>(y - y0) + 0.5f;
      const float qx = std::max(std::abs(px - w / 2.0f) - (w / 2.0f - radius), 0.0f);
      const float qy = std::max(std::abs(py - h / 2.0f) - (h / 2.0f - radius), 0.0f);
      const float dist = std::sqrt(qx * qx + qy * qy) - radius;  // < 0 inside
      const float inside = std::clamp(0.5f - dist, 0.0f, 1.0f);
      if (inside <= 0) continue;
      Rgba c = Mix(top, bottom, py / static_cast<float>(h));
      if (rimWidth > 0) c = Mix(c, rim, std::clamp(dist + rimWidth + 0.5f, 0.0f, 1.0f));
      pic.Blend(x, y, c, inside);
    }
  }
}

Rgba HueColour(int id) {
  // Muted, evenly spread hues so that neighbouring ids are told apart.
  const float h = std::fmod(static_cast<float>(id) * 0.61803f, 1.0f) * 6;
  const float f = h - std::floor(h);
  const float v = 0.62f, s = 0.38f;
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (static_cast<int>(h)) {
    case 0:
      return {v, t, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, t, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {t, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

// The client icons loaded at start-up.
std::vector<int> StartupIconIds() {
  const int runs[][2] = {{1, 2},     {5, 5},     {14, 14},     {16, 17},     {19, 20},    {29, 29},
                         {34, 34},   {36, 36},   {38, 38},     {49, 49},     {55, 57},    {59, 59},
                         {67, 73},   {75, 78},   {81, 82},     {84, 84},     {87, 90},    {94, 94},
                         {98, 99},   {305, 305}, {329, 359},   {375, 376},   {460, 506},  {553, 554},
                         {620, 628}, {642, 648}, {660, 660},   {687, 687},   {705, 706},  {751, 752},
                         {924, 932}, {979, 984}, {1023, 1026}, {1171, 1173}, {1180, 1181}};
  std::vector<int> ids;
  for (const auto& run : runs) {
    for (int id = run[0]; id <= run[1]; ++id) ids.push_back(id);
  }
  return ids;
}

// A filled ellipse with a soft one-pixel edge and a darker rim.
void Ellipse(Picture& pic, float cx, float cy, float rx, float ry, Rgba fill, Rgba rim) {
  for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
    for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
      const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      const float d = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);  // < 0 inside, in pixels
      const float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (inside <= 0) continue;
      pic.Blend(x, y, Mix(fill, rim, Smooth(-3.5f, -0.5f, d)), inside);
    }
  }
}

// The ground shadow under players, monsters and NPCs: a flat dark ellipse whose
// darkness fades out towards its rim.
Picture Shadow() {
  Picture pic(64, 64);
  const float cx = 32, cy = 32, rx = 30, ry = 12;
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
      const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      const float d = std::sqrt(dx * dx + dy * dy);  // 1 on the rim
      if (d >= 1) continue;
      pic.Blend(x, y, Hex(0x000000, 0.5f), 1 - Smooth(0.35f, 1.0f, d));
    }
  }
  return pic;
}

// The character-part pictures of the sample world, each the whole figure's box
// (they are stacked on one foot point) with only its own part painted: the
// player's legs (201) and upper body in two poses (202, 203), the grey wolf's
// body and head and then the whole wolf (501 to 503), the village elder's robe
// and head and then the whole elder (511 to 513), and the glows of the sample
// effects and projectiles.
void CharacterPictures(const std::function<void(const Picture&, int)>& save) {
  const Rgba skin = Hex(0xF2C9A0), skinRim = Hex(0x9C6B45);
  {
    Picture legs(96, 200);
    RoundedBox(legs, 30, 120, 15, 76, 6, Hex(0x39406A), Hex(0x222741), Hex(0x15182A), 2);
    RoundedBox(legs, 51, 120, 15, 76, 6, Hex(0x39406A), Hex(0x222741), Hex(0x15182A), 2);
    RoundedBox(legs, 26, 186, 22, 12, 5, Hex(0x3A2A20), Hex(0x1E140E), Hex(0x0E0906), 2);
    RoundedBox(legs, 48, 186, 22, 12, 5, Hex(0x3A2A20), Hex(0x1E140E), Hex(0x0E0906), 2);
    save(legs, 201);
  }
  for (int pose = 0; pose < 2; ++pose) {
    Picture upper(96, 200);
    const float lift = pose == 0 ? 0.0f : -4.0f;
    // Arms, the coat, the belt, the head with its hair and headband.
    RoundedBox(upper, 14, static_cast<int>(72 + lift), 14, 52, 6, Hex(0xD9534F), Hex(0x8E2B28), Hex(0x4A1412),
               2);
    RoundedBox(upper, 68, static_cast<int>(72 - lift), 14, 52, 6, Hex(0xD9534F), Hex(0x8E2B28), Hex(0x4A1412),
               2);
    RoundedBox(upper, 24, 66, 48, 62, 12, Hex(0xE8615C), Hex(0xA8352F), Hex(0x4A1412), 2);
    RoundedBox(upper, 24, 116, 48, 10, 3, Hex(0x2B2B2B), Hex(0x111111), Hex(0x000000), 1);
    Ellipse(upper, 48, 40 + lift, 23, 25, skin, skinRim);
    Ellipse(upper, 48, 26 + lift, 24, 15, Hex(0x2A1E16), Hex(0x120C08));
    RoundedBox(upper, 24, static_cast<int>(32 + lift), 48, 7, 3, Hex(0x7E8A99), Hex(0x4D5663), Hex(0x222830),
               1);
    Ellipse(upper, 40, 46 + lift, 3, 4, Hex(0x1A1A1A), Hex(0x000000));
    Ellipse(upper, 56, 46 + lift, 3, 4, Hex(0x1A1A1A), Hex(0x000000));
    save(upper, 202 + pose);
  }
  // A body's second frame is one picture of the whole body.
  const Rgba fur = Hex(0x8A8F98), furRim = Hex(0x3F434A);
  const auto wolfBody = [&](Picture& pic, int stride) {
    Ellipse(pic, 26, 56, 20, 9, Mix(fur, Hex(0x000000), 0.15f), furRim);
    Ellipse(pic, 80, 70, 52, 26, fur, furRim);
    for (int leg = 0; leg < 4; ++leg) {
      RoundedBox(pic, 40 + leg * 22 + (leg % 2 ? stride : -stride), 80, 12, 38, 5, fur,
                 Mix(fur, Hex(0x000000), 0.4f), furRim, 2);
    }
  };
  const auto wolfHead = [&](Picture& pic) {
    Ellipse(pic, 128, 50, 22, 18, fur, furRim);
    Ellipse(pic, 146, 58, 12, 8, Mix(fur, Hex(0xFFFFFF), 0.2f), furRim);
    Ellipse(pic, 120, 30, 7, 12, fur, furRim);
    Ellipse(pic, 134, 44, 3, 3, Hex(0xFFD23F), Hex(0x7A5A00));
  };
  {
    Picture body(160, 120);
    wolfBody(body, 0);
    save(body, 501);
    Picture head(160, 120);
    wolfHead(head);
    save(head, 502);
    Picture whole(160, 120);
    wolfBody(whole, 3);
    wolfHead(whole);
    save(whole, 503);
  }
  const auto elderRobe = [&](Picture& pic) {
    RoundedBox(pic, 22, 80, 56, 156, 16, Hex(0x5E8C5A), Hex(0x2F4D2C), Hex(0x172615), 2);
    RoundedBox(pic, 22, 150, 56, 10, 3, Hex(0xC8A26A), Hex(0x8B6A3A), Hex(0x4A3618), 1);
    RoundedBox(pic, 82, 40, 8, 196, 3, Hex(0x8B5A2B), Hex(0x4F3117), Hex(0x2A190B), 1);
    Ellipse(pic, 86, 38, 9, 9, Hex(0x9FD8FF), Hex(0x3A7FB0));
  };
  const auto elderHead = [&](Picture& pic, float lift) {
    Ellipse(pic, 50, 56 + lift, 22, 24, skin, skinRim);
    Ellipse(pic, 50, 84 + lift, 16, 18, Hex(0xEDEDED), Hex(0x9A9A9A));
    Ellipse(pic, 50, 36 + lift, 24, 12, Hex(0xD8D8D8), Hex(0x8A8A8A));
  };
  {
    Picture robe(100, 240);
    elderRobe(robe);
    save(robe, 511);
    Picture head(100, 240);
    elderHead(head, 0);
    save(head, 512);
    Picture whole(100, 240);
    elderRobe(whole);
    elderHead(whole, 2);
    save(whole, 513);
  }
  for (int id : {301, 302, 303, 401, 402, 403}) {
    Picture glow(48, 48);
    const Rgba core = id < 400 ? Hex(0xFFE28A) : Hex(0x9FD8FF);
    for (int ring = 0; ring < 4; ++ring) {
      Ellipse(glow, 24, 24, 22.0f - ring * 5, 22.0f - ring * 5,
              Rgba{core.r, core.g, core.b, 0.25f + ring * 0.2f}, Rgba{core.r, core.g, core.b, 0.1f});
    }
    save(glow, id);
  }
}

// A stroke of round ends from (x0, y0) to (x1, y1), `radius` thick on each side, with a soft edge.
void Capsule(Picture& pic, float x0, float y0, float x1, float y1, float radius, Rgba fill, Rgba rim) {
  const int left = static_cast<int>(std::min(x0, x1) - radius) - 1;
  const int right = static_cast<int>(std::max(x0, x1) + radius) + 1;
  const int top = static_cast<int>(std::min(y0, y1) - radius) - 1;
  const int bottom = static_cast<int>(std::max(y0, y1) + radius) + 1;
  const float vx = x1 - x0, vy = y1 - y0;
  const float length2 = std::max(vx * vx + vy * vy, 1e-6f);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const float px = static_cast<float>(x) + 0.5f - x0, py = static_cast<float>(y) + 0.5f - y0;
      const float t = std::clamp((px * vx + py * vy) / length2, 0.0f, 1.0f);
      const float dx = px - t * vx, dy = py - t * vy;
      const float d = std::sqrt(dx * dx + dy * dy) - radius;  // < 0 inside
      const float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (inside <= 0) continue;
      pic.Blend(x, y, Mix(fill, rim, Smooth(-2.5f, -0.5f, d)), inside);
    }
  }
}

// The item icons of the sample world (88 x 88, 22 units at zoom 4): the wooden sword and
// the healing potion, saved as client icons 4101 and 4102, clear of the icons the screens use.
Picture WoodenSword() {
  Picture pic(88, 88);
  const Rgba wood = Hex(0xC89A5E), woodRim = Hex(0x6B4A24);
  Capsule(pic, 26, 62, 72, 16, 7, wood, woodRim);                    // blade
  Capsule(pic, 30, 58, 68, 20, 1.5f, Hex(0xE3C08A), Hex(0xE3C08A));  // its edge light
  Capsule(pic, 14, 48, 40, 74, 5, Hex(0x7A5230), Hex(0x3A2410));     // guard
  Capsule(pic, 12, 76, 24, 64, 5, Hex(0x4A3322), Hex(0x22170E));     // grip
  Ellipse(pic, 10, 78, 6, 6, Hex(0xD9B44A), Hex(0x7A5A10));          // pommel
  return pic;
}

Picture HealingPotion() {
  Picture pic(88, 88);
  RoundedBox(pic, 34, 6, 20, 12, 4, Hex(0xA87A4A), Hex(0x6B4A24), Hex(0x3A2410), 2);               // cork
  RoundedBox(pic, 32, 16, 24, 22, 5, Hex(0xD8E6EE, 0.9f), Hex(0xB8CAD6, 0.9f), Hex(0x5E7280), 2);  // neck
  Ellipse(pic, 44, 56, 30, 28, Hex(0xE2413B), Hex(0x6E1410));             // the filled flask
  Ellipse(pic, 34, 46, 8, 6, Hex(0xFFFFFF, 0.55f), Hex(0xFFFFFF, 0.1f));  // shine
  return pic;
}

// A coin of the money bars (64 x 64): silver (35) or gold (25), with a square hole.
Picture Coin(Rgba face, Rgba rim) {
  Picture pic(64, 64);
  Ellipse(pic, 32, 32, 28, 28, face, rim);
  Ellipse(pic, 32, 32, 19, 19, Mix(face, rim, 0.25f), Mix(face, rim, 0.6f));
  RoundedBox(pic, 25, 25, 14, 14, 2, Mix(rim, Hex(0x000000), 0.3f), Mix(rim, Hex(0x000000), 0.5f), rim, 1);
  Ellipse(pic, 22, 20, 6, 4, Hex(0xFFFFFF, 0.5f), Hex(0xFFFFFF, 0.1f));
  return pic;
}

// The lock mark of a locked item (44), drawn stretched to 6 x 7 units.
Picture Padlock() {
  Picture pic(24, 28);
  Capsule(pic, 7, 13, 7, 8, 2, Hex(0xB8BEC6), Hex(0x4A5058));
  Capsule(pic, 17, 13, 17, 8, 2, Hex(0xB8BEC6), Hex(0x4A5058));
  Capsule(pic, 7, 7, 17, 7, 2, Hex(0xB8BEC6), Hex(0x4A5058));
  RoundedBox(pic, 2, 12, 20, 15, 3, Hex(0xF2CF5B), Hex(0xB8891E), Hex(0x5E4210), 2);
  RoundedBox(pic, 10, 16, 4, 7, 1.5f, Hex(0x3A2A08), Hex(0x3A2A08), Hex(0x3A2A08), 0);
  return pic;
}

// The client icons of item cells and money bars: the 28 x 28 cell (53), the empty extension
// cell's mark (54, 20 x 20), and a money bar's end cap (26, 4 x 21, mirrored for the right end)
// and its middle (27, stretched).
void CellAndBarIcons(const std::function<void(const Picture&, int)>& save) {
  {
    Picture cell(112, 112);
    RoundedBox(cell, 2, 2, 108, 108, 12, Hex(0x4A3A2A, 0.95f), Hex(0x2E2319, 0.95f), Hex(0xB89868), 4);
    RoundedBox(cell, 10, 10, 92, 92, 8, Hex(0x1E1711, 0.55f), Hex(0x140F0B, 0.55f), Hex(0x5A4632, 0.6f), 2);
    save(cell, 53);
  }
  {
    Picture mark(80, 80);
    RoundedBox(mark, 6, 6, 68, 68, 10, Hex(0x6B5A44, 0.35f), Hex(0x4A3D2E, 0.35f), Hex(0x8C7656, 0.7f), 3);
    Capsule(mark, 40, 24, 40, 56, 4, Hex(0x9C8664, 0.8f), Hex(0x9C8664, 0.8f));
    Capsule(mark, 24, 40, 56, 40, 4, Hex(0x9C8664, 0.8f), Hex(0x9C8664, 0.8f));
    save(mark, 54);
  }
  const Rgba top = Hex(0x2A2018, 0.92f), bottom = Hex(0x17110C, 0.92f), rim = Hex(0xB89868);
  {
    // The left end: the bar's rounded left side; the right end is the same picture mirrored.
    Picture cap(16, 84);
    Picture whole(48, 84);
    RoundedBox(whole, 0, 0, 48, 84, 14, top, bottom, rim, 3);
    for (int y = 0; y < 84; ++y)
      for (int x = 0; x < 16; ++x) cap.At(x, y) = whole.At(x, y);
    save(cap, 26);
    Picture middle(16, 84);
    for (int y = 0; y < 84; ++y)
      for (int x = 0; x < 16; ++x) middle.At(x, y) = whole.At(24, y);
    save(middle, 27);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nuvero-artmaker ASSETS_DIR\n");
    return 2;
  }
  const fs::path assets = argv[1];
  const fs::path data = assets / "NuveroData";
  bool ok = true;
  auto save = [&ok](const Picture& pic, const fs::path& file) {
    if (!pic.Save(file)) {
      std::fprintf(stderr, "nuvero-artmaker: cannot write %s\n", file.string().c_str());
      ok = false;
    }
  };

  // Login: dusk over the hills.
  save(Landscape(1280, 720,
                 {Hex(0x1B2A4A), Hex(0xE8A766), Hex(0xFFD9A0), Hex(0xFFF1D6), Hex(0x5A4A6B), Hex(0x1E1A2E),
                  0.68f, 0.56f, 0.05f, 90}),
       data / "login_background.png");
  // Character selection ("e"): a moonlit night.
  save(Landscape(1280, 720,
                 {Hex(0x070B1E), Hex(0x2B3D6B), Hex(0x9FB4E0), Hex(0xEEF2FF), Hex(0x2C3A5E), Hex(0x0C1224),
                  0.24f, 0.22f, 0.045f, 260}),
       data / "e");
  // Loading screen ("f"): early morning.
  save(Landscape(1280, 720,
                 {Hex(0x6FA3D8), Hex(0xF3E2C0), Hex(0xFFF4DC), Hex(0xFFFBF0), Hex(0x7F9C8A), Hex(0x2F4A3C),
                  0.5f, 0.6f, 0.04f, 0}),
       data / "f");
  // "n": a plain warm panel.
  {
    Picture pic(512, 288);
    RoundedBox(pic, 0, 0, 512, 288, 18, Hex(0x3B2A1E, 0.94f), Hex(0x23180F, 0.94f), Hex(0xC8A26A), 3);
    save(pic, data / "n");
  }
  // Loading bar: the frame ("c") and its fill ("b").
  {
    Picture frame(256, 24);
    RoundedBox(frame, 0, 0, 256, 24, 11, Hex(0x141018, 0.85f), Hex(0x231C28, 0.85f), Hex(0xD9B77A), 2);
    save(frame, data / "c");
    Picture fill(248, 16);
    RoundedBox(fill, 0, 0, 248, 16, 7, Hex(0xFFE29A), Hex(0xD88A2E), Hex(0xFFF3CF), 0);
    save(fill, data / "b");
  }
  // The start-up client icons: quiet tiles, one hue each.
  for (int id : StartupIconIds()) {
    Picture icon(64, 64);
    const Rgba base = HueColour(id);
    RoundedBox(icon, 2, 2, 60, 60, 10, Mix(base, Hex(0xFFFFFF), 0.25f), Mix(base, Hex(0x000000), 0.35f),
               Mix(base, Hex(0xFFFFFF), 0.6f), 2);
    save(icon, assets / "GameData/img/zoom4/iconClient" / (std::to_string(id) + ".png"));
  }
  // The shadows (small and large) replace their tiles.
  for (int id : {21, 642})
    save(Shadow(), assets / "GameData/img/zoom4/iconClient" / (std::to_string(id) + ".png"));
  const auto saveClientIcon = [&](const Picture& pic, int id) {
    save(pic, assets / "GameData/img/zoom4/iconClient" / (std::to_string(id) + ".png"));
  };
  saveClientIcon(WoodenSword(), 4101);
  saveClientIcon(HealingPotion(), 4102);
  saveClientIcon(Coin(Hex(0xDDE3E8), Hex(0x6A747C)), 35);
  saveClientIcon(Coin(Hex(0xFFD54A), Hex(0x8A6210)), 25);
  saveClientIcon(Padlock(), 44);
  CellAndBarIcons(saveClientIcon);
  CharacterPictures([&](const Picture& pic, int id) {
    save(pic, assets / "GameData/img/zoom4/iconChar" / (std::to_string(id) + ".png"));
  });
  return ok ? 0 : 1;
}
