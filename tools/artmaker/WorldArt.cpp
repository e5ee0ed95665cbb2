/*
 * Paints the scenery and small effect pictures, one per ArtEntry. PaintWorld chooses a painter by
 * role; the painter creates a Picture of the entry's size, lays shapes over each other from back
 * to front and returns it. Scenery depends on the size alone, while effects also use the tint, and
 * some of them the frame. Positions are mostly fractions of the size, but rims and many corner
 * radii are fixed in pixels, so they look thinner on larger pictures. Random placement comes from
 * fixed seeds, which makes repeated runs agree.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ArtPainters.h"

namespace Nuvero::Tools::Art {

namespace {

constexpr float Pi = 3.14159265f;

// A small fixed generator, so that every build paints the same scatter.
class Scatter {
 public:
  // The seed must not be zero: shifts and xors keep zero at zero, and Next would then return 0
  // forever.
  explicit Scatter(uint32_t seed) : seed_(seed) {}
  // Advances the state and returns one of 10000 steps from 0 to 0.9999, never 1. Results depend on
  // the number and order of calls, so an added call shifts every later value.
  float Next() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ % 10000) / 10000.0f;
  }

 private:
  uint32_t seed_;
};

// Black from Hex has alpha 1, so a translucent colour would also grow more opaque here; the
// callers pass opaque ones.
Rgba Darker(Rgba c, float t) {
  return Mix(c, Hex(0x000000), t);
}

Picture Tree(int w, int h) {
  Picture pic(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The trunk goes first and starts at half the height; the lowest crown ellipse reaches down to
  // 0.62 and hides its top.
  RoundedBox(pic, static_cast<int>(fw * 0.42f), static_cast<int>(fh * 0.5f), static_cast<int>(fw * 0.16f),
             static_cast<int>(fh * 0.5f), fw * 0.05f, Hex(0x7A5230), Hex(0x4A3120), Hex(0x2A190B), 3);
  const Rgba leaf = Hex(0x4E8F46), leafDark = Hex(0x2F5E2C);
  // The crown is stacked from bottom to top, each smaller and lighter ellipse overlapping the one
  // below.
  Ellipse(pic, fw * 0.5f, fh * 0.42f, fw * 0.46f, fh * 0.2f, leafDark, Hex(0x1E3A1C));
  Ellipse(pic, fw * 0.5f, fh * 0.28f, fw * 0.4f, fh * 0.17f, leaf, Hex(0x2F5E2C));
  Ellipse(pic, fw * 0.5f, fh * 0.15f, fw * 0.28f, fh * 0.13f, Mix(leaf, Hex(0xFFFFFF), 0.12f), leaf);
  // A faint highlight whose alpha falls from 0.18 to 0.02 at its rim, so it shows no hard outline.
  Ellipse(pic, fw * 0.4f, fh * 0.12f, fw * 0.1f, fh * 0.04f, Hex(0xFFFFFF, 0.18f), Hex(0xFFFFFF, 0.02f));
  return pic;
}

Picture House(int w, int h) {
  Picture pic(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // Walls, a door, two windows and the roof.
  RoundedBox(pic, static_cast<int>(fw * 0.1f), static_cast<int>(fh * 0.42f), static_cast<int>(fw * 0.8f),
             static_cast<int>(fh * 0.58f), 4, Hex(0xE3C99A), Hex(0xC8A878), Hex(0x6B4A24), 4);
  RoundedBox(pic, static_cast<int>(fw * 0.44f), static_cast<int>(fh * 0.64f), static_cast<int>(fw * 0.12f),
             static_cast<int>(fh * 0.36f), 6, Hex(0x7A5230), Hex(0x4A3120), Hex(0x2A190B), 3);
  for (const float x : {0.2f, 0.66f}) {
    RoundedBox(pic, static_cast<int>(fw * x), static_cast<int>(fh * 0.56f), static_cast<int>(fw * 0.14f),
               static_cast<int>(fh * 0.16f), 3, Hex(0x9FD8FF), Hex(0x5E9CC8), Hex(0x4A3120), 4);
  }
  // Drawn after the walls because the eaves at 0.46 must cover the wall top at 0.42. The larger,
  // darker triangle stays visible around the lighter one as a border.
  Polygon(pic, {{fw * 0.02f, fh * 0.46f}, {fw * 0.5f, fh * 0.04f}, {fw * 0.98f, fh * 0.46f}}, Hex(0xA8433A));
  Polygon(pic, {{fw * 0.1f, fh * 0.46f}, {fw * 0.5f, fh * 0.1f}, {fw * 0.9f, fh * 0.46f}}, Hex(0xC8584A));
  for (int k = 1; k < 4; ++k) {
    const float y = fh * (0.1f + 0.09f * static_cast<float>(k));
    // Half the width of the inner triangle at this height, so each line ends on its slopes. For k
    // = 2, y is 0.28 of the height and half is 0.18 / 0.36 * 0.4 = 0.2 of the width.
    const float half = (y - fh * 0.1f) / (fh * 0.36f) * fw * 0.4f;
    Capsule(pic, fw * 0.5f - half, y, fw * 0.5f + half, y, 1.5f, Hex(0xA8433A), Hex(0xA8433A));
  }
  return pic;
}

Picture Fence(int w, int h) {
  Picture pic(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const Rgba wood = Hex(0xB8895A), rim = Hex(0x5A3A1E);
  // Both rails span the full width and are painted before the posts, which then stand in front of
  // them.
  RoundedBox(pic, 0, static_cast<int>(fh * 0.3f), w, static_cast<int>(fh * 0.14f), 3, wood,
             Darker(wood, 0.2f), rim, 2);
  RoundedBox(pic, 0, static_cast<int>(fh * 0.62f), w, static_cast<int>(fh * 0.14f), 3, wood,
             Darker(wood, 0.2f), rim, 2);
  for (int k = 0; k < 4; ++k) {
    // Posts start at 0.06, 0.31, 0.56 and 0.81 and are 0.12 wide. The gaps are 0.13, and so is the
    // gap across the seam of two fences side by side (0.07 + 0.06), apart from rounding to pixels.
    const int x = static_cast<int>(fw * (0.06f + 0.25f * static_cast<float>(k)));
    RoundedBox(pic, x, 2, static_cast<int>(fw * 0.12f), h - 2, 5, Mix(wood, Hex(0xFFFFFF), 0.1f),
               Darker(wood, 0.2f), rim, 2);
  }
  return pic;
}

// Grass over earth, the same at its left and right edges so that tiles meet.
Picture Ground(int w, int h) {
  Picture pic(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const Rgba grass = Hex(0x6FA84A), grassDark = Hex(0x4E8436), earth = Hex(0x8A6440),
             earthDeep = Hex(0x4A3422);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float fx = static_cast<float>(x) / fw;
      // The grass line waves between 0.045 and 0.095 of the height. Both sines need a whole number
      // of periods across the width (5 and 13), or the line would jump where tiles meet.
      const float edge =
          fh * (0.07f + 0.015f * std::sin(fx * 2 * Pi * 5) + 0.01f * std::sin(fx * 2 * Pi * 13));
      const float fy = static_cast<float>(y);
      Rgba c;
      if (fy < edge) {
        c = Mix(grass, grassDark, fy / edge);
      } else {
        const float t = (fy - edge) / (fh - edge);
        c = Mix(earth, earthDeep, t);
        // Faint layers in the earth.
        const float band = 0.5f + 0.5f * std::sin(fy / fh * 2 * Pi * 6 + std::sin(fx * 2 * Pi * 2) * 0.8f);
        // At most half of a 12 percent darkening, so the strongest band is 6 percent darker. The
        // inner sine that bends the bands also completes whole periods across the tile.
        c = Mix(c, Darker(c, 0.12f), band * 0.5f);
      }
      // Written directly without Blend, since every pixel is set once, is opaque and lies within
      // the loop bounds.
      pic.At(x, y) = c;
    }
  }
  Scatter stones(0x51A7u);
  for (int i = 0; i < 14; ++i) {
    // Each stone takes three numbers in a fixed order: x, y, then size. The skip below comes after
    // all three, so a stone left out does not move the others.
    const float x = stones.Next() * fw, y = fh * (0.25f + 0.7f * stones.Next());
    const float r = fw * (0.008f + 0.012f * stones.Next());
    if (x < r + 2 || x > fw - r - 2) continue;
    Ellipse(pic, x, y, r * 1.4f, r, Hex(0x6E5A48), Hex(0x3E3024));
  }
  return pic;
}

// The sky over the village and the hills far off; tiles side by side.
Picture Backdrop(int w, int h) {
  Picture pic(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  for (int y = 0; y < h; ++y) {
    // The colour depends on the row only and reaches its palest tone at 0.8 of the height.
    const Rgba sky = Mix(Hex(0x6FA3D8), Hex(0xCFE6F2), Smooth(0.0f, 0.8f, static_cast<float>(y) / fh));
    for (int x = 0; x < w; ++x) pic.At(x, y) = sky;
  }
  // The far range goes first; the nearer one sits lower, has gentler waves and covers its foot.
  for (int layer = 0; layer < 2; ++layer) {
    const Rgba colour = layer == 0 ? Hex(0x9DBFAE) : Hex(0x7FA88A);
    const float base = layer == 0 ? 0.7f : 0.82f, amp = layer == 0 ? 0.07f : 0.05f;
    for (int x = 0; x < w; ++x) {
      const float fx = static_cast<float>(x) / fw;
      // Whole periods across the tile, so that neighbours meet.
      const float ridge =
          base - amp * (0.6f * std::sin(fx * 2 * Pi * (2 + layer) + 0.7f * static_cast<float>(layer)) +
                        0.4f * std::sin(fx * 2 * Pi * (5 + 2 * layer)));
      const float top = ridge * fh;
      // Starts a row early and gives the crest partial coverage. With top at 70.3, row 69 gets 0,
      // row 70 gets 0.7 and row 71 gets 1, which keeps the ridge free of steps.
      for (int y = std::max(0, static_cast<int>(top) - 1); y < h; ++y)
        pic.Blend(x, y, colour, std::clamp(static_cast<float>(y) + 1 - top, 0.0f, 1.0f));
    }
  }
  Scatter clouds(0xC10Du);
  for (int i = 0; i < 3; ++i) {
    // With the jitter and the puffs at either side, clouds span about 0.06 to 0.94 of the width,
    // so none is cut at a tile seam.
    const float x = fw * (0.15f + 0.3f * static_cast<float>(i)) + clouds.Next() * fw * 0.1f;
    const float y = fh * (0.12f + 0.2f * clouds.Next());
    for (int k = 0; k < 3; ++k) {
      // Three overlapping translucent ellipses with the middle one raised; where they overlap, the
      // cloud becomes denser.
      Ellipse(pic, x + static_cast<float>(k - 1) * fw * 0.04f, y - (k == 1 ? fh * 0.015f : 0), fw * 0.05f,
              fh * 0.025f, Hex(0xFFFFFF, 0.85f), Hex(0xFFFFFF, 0.6f));
    }
  }
  return pic;
}

Picture Bush(int w, int h) {
  Picture pic(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  for (int k = 0; k < 3; ++k) {
    // Painted left to right, so the right clump overlaps the lighter, higher middle one. Together
    // they span 0.02 to 0.98 of the width.
    Ellipse(pic, fw * (0.28f + 0.22f * static_cast<float>(k)), fh * (k == 1 ? 0.45f : 0.58f), fw * 0.26f,
            fh * 0.4f, k == 1 ? Hex(0x5E9A4A) : Hex(0x4A8440), Hex(0x2F5E2C));
  }
  return pic;
}

Picture Flowers(int w, int h) {
  Picture pic(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const uint32_t colours[] = {0xF2D24A, 0xF28AA8, 0xFFFFFF, 0xE8645A};
  for (int k = 0; k < 5; ++k) {
    const float x = fw * (0.1f + 0.2f * static_cast<float>(k));
    Capsule(pic, x, fh, x, fh * 0.45f, 1.5f, Hex(0x3E7A36), Hex(0x3E7A36));
    // Both radii come from the height, so heads stay round in a wide picture. The head reaches
    // down to 0.58 and covers the stem's upper end at 0.45. Five flowers share four colours, and
    // the fifth repeats the first.
    Ellipse(pic, x, fh * 0.38f, fh * 0.2f, fh * 0.2f, Hex(colours[k % 4]), Darker(Hex(colours[k % 4]), 0.3f));
  }
  return pic;
}

Picture Rock(int w, int h) {
  Picture pic(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  Polygon(pic,
          {{fw * 0.04f, fh},
           {fw * 0.15f, fh * 0.35f},
           {fw * 0.45f, fh * 0.08f},
           {fw * 0.8f, fh * 0.2f},
           {fw * 0.97f, fh}},
          Hex(0x8A8F98));
  // A lighter facet inside the body's outline; it has to follow the body to be seen.
  Polygon(
      pic,
      {{fw * 0.2f, fh * 0.4f}, {fw * 0.45f, fh * 0.16f}, {fw * 0.7f, fh * 0.26f}, {fw * 0.5f, fh * 0.45f}},
      Hex(0xA8ADB5));
  return pic;
}

Picture Lamp(int w, int h) {
  Picture pic(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  RoundedBox(pic, static_cast<int>(fw * 0.42f), static_cast<int>(fh * 0.2f), static_cast<int>(fw * 0.16f),
             static_cast<int>(fh * 0.8f), 3, Hex(0x4A4F58), Hex(0x2A2E34), Hex(0x15181C), 2);
  RoundedBox(pic, static_cast<int>(fw * 0.2f), static_cast<int>(fh * 0.06f), static_cast<int>(fw * 0.6f),
             static_cast<int>(fh * 0.16f), 5, Hex(0xFFE29A), Hex(0xE8A040), Hex(0x2A2E34), 3);
  // The glow comes last so that it tints the lamp head as well. Its rim has the same colour at
  // alpha 0, so it fades out instead of ending in a line.
  Ellipse(pic, fw * 0.5f, fh * 0.14f, fw * 0.48f, fh * 0.12f, Hex(0xFFE29A, 0.2f), Hex(0xFFE29A, 0.0f));
  return pic;
}

Picture Wall(int w, int h) {
  Picture pic(w, h);
  const int rows = 6, bricks = 2;
  const float rowHeight = static_cast<float>(h) / rows;
  for (int r = 0; r < rows; ++r) {
    // Every other row moves by half a brick, which is a quarter of the width.
    const float shift = r % 2 == 0 ? 0 : static_cast<float>(w) / (2 * bricks);
    // One extra brick at each end fills shifted rows. With w = 64, an odd row starts at -16, 16,
    // 48 and 80: the first and third are cut to 16-pixel halves, and the last falls outside.
    for (int k = -1; k <= bricks; ++k) {
      const int x = static_cast<int>(shift + static_cast<float>(k * w) / bricks);
      const int y = static_cast<int>(static_cast<float>(r) * rowHeight);
      const int x0 = std::max(0, x), x1 = std::min(w, x + w / bricks);
      // Drops bricks that lie outside, whose width is zero or negative after the cut, along with
      // slivers under 4 pixels.
      if (x1 - x0 < 4) continue;
      RoundedBox(pic, x0, y, x1 - x0, static_cast<int>(rowHeight), 4, Hex(0x9A9488), Hex(0x7A7468),
                 Hex(0x4A463E), 3);
    }
  }
  return pic;
}

Picture Platform(int w, int h) {
  Picture pic(w, h);
  RoundedBox(pic, 0, 0, w, h, 6, Hex(0xB8895A), Hex(0x7A5230), Hex(0x3A2410), 3);
  // Nine lines divide the width into ten planks; they stop 3 pixels from the top and bottom, the
  // width of the rim.
  for (int k = 1; k < 10; ++k) {
    const float x = static_cast<float>(w * k) / 10;
    Capsule(pic, x, 3, x, static_cast<float>(h) - 3, 1, Hex(0x5A3A1E), Hex(0x5A3A1E));
  }
  return pic;
}

// Centre and reach come from the width alone, so the entry should be square; in a taller one the
// star would sit in the upper part.
Picture Sparkle(const ArtEntry& e) {
  Picture pic(e.width, e.height);
  const float c = static_cast<float>(e.width) / 2;
  // The star swells over frames 0 to 2 and shrinks in frame 3; higher frames repeat the cycle.
  const float grow[] = {0.45f, 0.8f, 1.0f, 0.6f};
  const float s = c * grow[e.frame % 4];
  const Rgba core = Hex(e.tint);
  Ellipse(pic, c, c, s * 0.7f, s * 0.7f, Rgba{core.r, core.g, core.b, 0.25f},
          Rgba{core.r, core.g, core.b, 0.0f});
  // Four tips at distance s alternate with notches at 0.18 s. With width 32 and frame 1, s is
  // 12.8, so the side tips lie at 3.2 and 28.8.
  Polygon(pic,
          {{c, c - s},
           {c + s * 0.18f, c - s * 0.18f},
           {c + s, c},
           {c + s * 0.18f, c + s * 0.18f},
           {c, c + s},
           {c - s * 0.18f, c + s * 0.18f},
           {c - s, c},
           {c - s * 0.18f, c - s * 0.18f}},
          core);
  Ellipse(pic, c, c, s * 0.2f, s * 0.2f, Hex(0xFFFFFF), core);
  return pic;
}

Picture Puff(const ArtEntry& e) {
  Picture pic(e.width, e.height);
  const float c = static_cast<float>(e.width) / 2;
  // Runs from 0 to 1 over frames 0 to 3 and drives the spread, the turn and the fading together.
  const float t = static_cast<float>(e.frame % 4) / 3.0f;
  const Rgba smoke = Hex(e.tint);
  const float r = c * (0.35f + 0.6f * t);
  for (int k = 0; k < 8; ++k) {
    // Eight blobs 45 degrees apart, turned by up to one radian as t grows.
    const float a = static_cast<float>(k) * Pi / 4 + t;
    // The ring is flattened to 0.6 of its width. The fill's alpha drops from 0.85 to 0.255 by the
    // last frame, and blobs that then reach past the sides are clipped by Blend.
    Ellipse(pic, c + r * std::cos(a), c + r * 0.6f * std::sin(a), c * 0.22f, c * 0.18f,
            Rgba{smoke.r, smoke.g, smoke.b, 0.85f * (1 - t * 0.7f)}, Rgba{smoke.r, smoke.g, smoke.b, 0.3f});
  }
  return pic;
}

Picture Leaf(const ArtEntry& e, bool petal) {
  Picture pic(e.width, e.height);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  const Rgba colour = Hex(e.tint);
  if (petal) {
    Ellipse(pic, w / 2, h / 2, w * 0.45f, h * 0.3f, colour, Darker(colour, 0.2f));
  } else {
    Polygon(pic, {{w * 0.1f, h * 0.9f}, {w * 0.3f, h * 0.3f}, {w * 0.9f, h * 0.1f}, {w * 0.7f, h * 0.7f}},
            colour);
    // The vein runs along the leaf's long diagonal and stops short of both tips.
    Capsule(pic, w * 0.15f, h * 0.85f, w * 0.8f, h * 0.2f, 0.7f, Darker(colour, 0.3f), Darker(colour, 0.3f));
  }
  return pic;
}

Picture Marker(const ArtEntry& e) {
  Picture pic(e.width, e.height);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  // y grows downwards, so frames other than 0 sit 12 percent lower; the tip then reaches 0.97 of
  // the height and still fits.
  const float lift = e.frame == 0 ? 0 : h * 0.12f;
  // The same triangle, slightly larger and dark, goes underneath to serve as an outline.
  Polygon(pic, {{w * 0.1f, h * 0.2f + lift}, {w * 0.9f, h * 0.2f + lift}, {w * 0.5f, h * 0.85f + lift}},
          Hex(0x7A5A00));
  Polygon(pic, {{w * 0.18f, h * 0.24f + lift}, {w * 0.82f, h * 0.24f + lift}, {w * 0.5f, h * 0.76f + lift}},
          Hex(e.tint));
  return pic;
}

}  // namespace

// A role without a case here yields a fully transparent picture of the requested size, not an
// error.
Picture PaintWorld(const ArtEntry& e) {
  switch (e.role) {
    case Role::TreeTree:
      return Tree(e.width, e.height);
    case Role::TreeHouse:
      return House(e.width, e.height);
    case Role::TreeFence:
      return Fence(e.width, e.height);
    case Role::TreeGround:
      return Ground(e.width, e.height);
    case Role::TreeBackdrop:
      return Backdrop(e.width, e.height);
    case Role::TreeBush:
      return Bush(e.width, e.height);
    case Role::TreeFlowers:
      return Flowers(e.width, e.height);
    case Role::TreeRock:
      return Rock(e.width, e.height);
    case Role::TreeLamp:
      return Lamp(e.width, e.height);
    case Role::TreeWall:
      return Wall(e.width, e.height);
    case Role::TreePlatform:
      return Platform(e.width, e.height);
    case Role::EffectSparkle:
      return Sparkle(e);
    case Role::EffectPuff:
      return Puff(e);
    case Role::EffectLeaf:
      return Leaf(e, false);
    case Role::EffectPetal:
      return Leaf(e, true);
    case Role::EffectGlint: {
      Picture pic(e.width, e.height);
      const float c = static_cast<float>(e.width) / 2;
      // The radius leaves one pixel free at the sides. The width must be above 2, because Ellipse
      // divides by this radius.
      Ellipse(pic, c, c, c - 1, c - 1, Hex(e.tint, 0.9f), Hex(e.tint, 0.3f));
      return pic;
    }
    case Role::EffectMarker:
      return Marker(e);
    default:
      return Picture(e.width, e.height);
  }
}

}  // namespace Nuvero::Tools::Art
