/*
 * Paints the interface pictures of the manifest. PaintInterface switches on the entry's role,
 * creates a Picture of the entry's pixel size and returns it by value; button, slot and glyph
 * roles also have DrawMark lay a symbol over the ground. Frame, bar and field pieces are painted
 * so that separate pictures meet without a visible joint, which ties the numbers in their painters
 * together. Shapes are drawn back to front, so the order of calls within a painter matters.
 * Nothing is kept between calls, and roles without a case here are handed to PaintWorld.
 */
#include <algorithm>
#include <cmath>

#include "ArtPainters.h"

namespace Nuvero::Tools::Art {

namespace {

constexpr float Pi = 3.14159265f;

// Zero means that no tint was given, so an entry cannot ask for pure black: it would get the
// painter's fallback instead.
Rgba Tint(const ArtEntry& e, uint32_t fallback) {
  return Hex(e.tint != 0 ? e.tint : fallback);
}

Rgba Lighter(Rgba c, float t) {
  return Mix(c, Hex(0xFFFFFF), t);
}

Rgba Darker(Rgba c, float t) {
  return Mix(c, Hex(0x000000), t);
}

// Sizes taken from the shorter side keep round shapes inside a picture that is not square.
float Min(const Picture& pic) {
  return static_cast<float>(std::min(pic.width, pic.height));
}

// A plate: rounded box with a light top band, used by every button face.
void Plate(Picture& pic, Rgba base, float radius, float rim) {
  // One pixel stays free around the plate. A 296 x 92 button gets a box of 294 x 90 at (1, 1).
  const int inset = 1;
  RoundedBox(pic, inset, inset, pic.width - 2 * inset, pic.height - 2 * inset, radius, Lighter(base, 0.18f),
             Darker(base, 0.28f), Darker(base, 0.6f), rim);
  // The light band covers about a third of the height and starts one pixel inside the rim, so the
  // rim keeps its colour. For the 296 x 92 button with rim 3 and radius 18 it lies at (5, 5), is
  // 286 x 30 and has radius 15. It is white that fades downwards by its alpha, so it works over
  // whatever base colour is given.
  const int band = std::max(2, pic.height / 3);
  RoundedBox(pic, inset + static_cast<int>(rim) + 1, inset + static_cast<int>(rim) + 1,
             pic.width - 2 * (inset + static_cast<int>(rim) + 1), band, std::max(1.0f, radius - rim),
             Hex(0xFFFFFF, 0.22f), Hex(0xFFFFFF, 0.04f), Hex(0xFFFFFF, 0), 0);
}

void RoundPlate(Picture& pic, Rgba base) {
  // The radius stops one pixel short of the picture's edge, which leaves room for a smooth
  // outline.
  const float c = static_cast<float>(pic.width) / 2, r = Min(pic) / 2 - 1;
  const float rim = std::max(1.5f, r * 0.1f);
  // The gold disc goes first and the base disc, smaller by rim, covers its middle, so that only a
  // gold ring remains. For a 176-pixel button r is 87 and the ring 8.7 pixels wide. The faint
  // white ellipse comes last, as a gloss on the upper half.
  Ellipse(pic, c, static_cast<float>(pic.height) / 2, r, r, Darker(base, 0.1f), Palette::Gold());
  Ellipse(pic, c, static_cast<float>(pic.height) / 2, r - rim, r - rim, base, Darker(base, 0.35f));
  Ellipse(pic, c, static_cast<float>(pic.height) / 2 - r * 0.35f, r * 0.6f, r * 0.35f, Hex(0xFFFFFF, 0.14f),
          Hex(0xFFFFFF, 0.0f));
}

// Two nested boxes make the gold border: the inner one hides all but a margin of the outer. For a
// 96 x 96 plate, r is 21.12 and rim 5.76, which rounds up to a margin of 6 and leaves an inner box
// of 84 x 84.
void SquarePlate(Picture& pic, Rgba base) {
  const float r = Min(pic) * 0.22f;
  const float rim = std::max(1.5f, Min(pic) * 0.06f);
  RoundedBox(pic, 0, 0, pic.width, pic.height, r, Palette::Gold(), Palette::GoldDark(), Palette::GoldDark(),
             1);
  // The box takes whole pixels; rounding up keeps the border at least as wide as rim.
  const int in = static_cast<int>(std::ceil(rim));
  RoundedBox(pic, in, in, pic.width - 2 * in, pic.height - 2 * in, std::max(1.0f, r - rim),
             Lighter(base, 0.12f), Darker(base, 0.3f), Darker(base, 0.5f), 1);
}

// A frame corner: the rim bends round the top-left on a tight radius with the edge's shadow line
// and body band inside it, clear beyond, so that it meets its edges and the panel's fill.
Picture CornerPiece(const ArtEntry& e) {
  Picture pic(e.width, e.height);
  // The manifest's rim wins; without one it is a sixth of the width, but at least 3 pixels. An
  // 80-pixel corner with rim 6 gets radius 11, then rim up to depth 6, shadow up to 8, body up to
  // 16, and nothing further in.
  const float rim = static_cast<float>(e.rim > 0 ? e.rim : std::max(3, e.width / 6));
  const float radius = rim * 1.5f + 2;
  for (int y = 0; y < e.height; ++y) {
    for (int x = 0; x < e.width; ++x) {
      // Distance inwards from the rounded outline of a box that extends past the picture.
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // Both values are positive only in the square where the outline bends; there depth is
      // measured from the arc, and elsewhere from the nearer straight side. With radius 11, pixel
      // (0, 0) has qx and qy of 10.5, lies 14.85 from the arc's centre and so gets a depth of
      // -3.85: it is outside.
      const float qx = std::max(radius - px, 0.0f), qy = std::max(radius - py, 0.0f);
      const float outside = std::sqrt(qx * qx + qy * qy) - radius;
      const float d = qx > 0 && qy > 0 ? -outside : std::min(px, py);
      // A ramp one pixel wide smooths the arc. On a straight side the first pixel's centre has
      // depth 0.5 and so full cover, which lets it join an edge piece whose first row is solid.
      const float cover = std::clamp(d + 0.5f, 0.0f, 1.0f);
      if (cover <= 0) continue;
      Rgba c;
      if (d < rim) {
        c = Mix(Lighter(Tint(e, 0xE0B060), 0.2f), Darker(Tint(e, 0xE0B060), 0.35f), d / rim);
      } else if (d < rim + 2) {
        // The shadow's two pixels, its colour and the body band's eight pixels are repeated in
        // EdgePiece; change them in both, or the lines break where corner and edge meet.
        c = Hex(0x000000, 0.35f);
      } else if (d < rim + 10) {
        c = Hex(0x2A1E14, 0.96f);
      } else {
        // Left untouched, so that the panel's own fill shows here.
        continue;
      }
      // Cover is below one only at the outline, so the inner bands keep their full colour.
      pic.Blend(x, y, c, cover);
    }
  }
  return pic;
}

// A frame edge: the rim along the top, a shadow line under it, the body below it on a square
// tile or the top of a long strip, clear beyond (the fill shows through there).
Picture EdgePiece(const ArtEntry& e, bool vertical) {
  // Only the direction in which depth is counted differs: from the left for a vertical piece, from
  // the top otherwise.
  Picture pic(e.width, e.height);
  const int across = vertical ? e.width : e.height;
  // An edge must resolve to the same rim as its corner. The two fallbacks use different formulas,
  // so frame pieces that belong together should state their rim in the manifest.
  const int rim = e.rim > 0 ? e.rim : std::clamp(across / 3, 3, 12);
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      const int d = vertical ? x : y;
      Rgba c{0, 0, 0, 0};
      if (d < rim) {
        const float t = static_cast<float>(d) / static_cast<float>(rim);
        // The same colours and fallback tint as the corner's rim, running from light outside to
        // dark inside.
        c = Mix(Lighter(Tint(e, 0xE0B060), 0.2f), Darker(Tint(e, 0xE0B060), 0.35f), t);
      } else if (d < rim + 2) {
        c = Hex(0x000000, 0.35f);
      } else if (across <= 3 * rim + 8 || d < rim + 2 + 8) {
        // A small tile is filled to its far side, while a long strip stops after eight pixels of
        // body. A 20-pixel tile with rim 6 is under the limit of 26 and is filled; an 80-pixel
        // strip with rim 12 is over its limit of 44, so its body covers rows 14 to 21 only.
        c = Hex(0x2A1E14, 0.96f);
      }
      // Assigned rather than blended: depths past the body store the all-zero colour, which is
      // fully clear.
      pic.At(x, y) = c;
    }
  }
  return pic;
}

// A panel's body: one flat colour, so that any region of it, cut or stretched, looks the same.
Picture PanelFill(const ArtEntry& e) {
  Picture pic(e.width, e.height);
  const Rgba base = Tint(e, 0x2A1E14);
  // The tint gives only the colour. The alpha is the 0.96 that the corner and edge pieces use for
  // their body band, so that frame and panel match.
  for (Rgba& p : pic.pixels) p = Rgba{base.r, base.g, base.b, 0.96f};
  return pic;
}

Picture BarFill(const ArtEntry& e) {
  Picture pic(e.width, e.height);
  const Rgba c = Tint(e, 0xD9413A);
  for (int y = 0; y < pic.height; ++y) {
    // Runs from 0 on the top row to 1 on the bottom row; the max avoids dividing by zero for a
    // picture one pixel high.
    const float t = static_cast<float>(y) / static_cast<float>(std::max(1, pic.height - 1));
    // The top 40 percent goes from a lighter shade to the colour itself and the rest on to a
    // darker one; both parts meet at c, so no step shows. Each row is a single colour, which lets
    // the fill be stretched sideways without a change.
    const Rgba row =
        t < 0.4f ? Mix(Lighter(c, 0.35f), c, t / 0.4f) : Mix(c, Darker(c, 0.35f), (t - 0.4f) / 0.6f);
    for (int x = 0; x < pic.width; ++x) pic.At(x, y) = row;
  }
  return pic;
}

// A bar's end or middle: dark trough with a gold rim top and bottom.
Picture BarPiece(const ArtEntry& e) {
  Picture pic(e.width, e.height);
  // Only the top 16 pixels are painted, however tall the picture is. A 64-pixel square has rim on
  // rows 0, 1, 14 and 15, trough between them, and nothing painted from row 16 down.
  const int bar = std::min(pic.height, 16);
  for (int y = 0; y < bar; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      // The cap is mirrored for the bar's right end: it is the same either way round.
      const bool rim = y < 2 || y >= bar - 2;
      pic.At(x, y) = rim ? Palette::Gold() : Rgba{0.08f, 0.06f, 0.04f, 0.9f};
    }
  }
  return pic;
}

Picture FieldPiece(const ArtEntry& e, bool cap) {
  Picture pic(e.width, e.height);
  // An eighth of the height stays free above and below: an 80-pixel piece has its field on rows 10
  // to 69, 60 pixels high.
  const int top = e.height / 8, bottom = e.height - e.height / 8;
  if (cap) {
    // The cap is cut from a field four times as wide, so that the rounding of the far end falls
    // outside the copied columns. A 24-pixel cap is the left quarter of a 96-pixel field.
    Picture whole(e.width * 4, e.height);
    RoundedBox(whole, 0, top, whole.width, bottom - top, static_cast<float>(bottom - top) / 2,
               Hex(0x1E1711, 0.92f), Hex(0x2E2319, 0.92f), Palette::Gold(), 3);
    for (int y = 0; y < e.height; ++y)
      for (int x = 0; x < e.width; ++x) pic.At(x, y) = whole.At(x, y);
    return pic;
  }
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      // The rim of 3 pixels, the gold and the two fill colours repeat those given to RoundedBox
      // for the cap; change them together, so that cap and middle still join.
      const bool rim = y < top + 3 || y >= bottom - 3;
      pic.At(x, y) = rim ? Palette::Gold()
                         : Mix(Hex(0x1E1711, 0.92f), Hex(0x2E2319, 0.92f),
                               static_cast<float>(y - top) / static_cast<float>(bottom - top));
    }
  }
  return pic;
}

// The frame over two bars: a gold outline with two clear slots.
Picture StatusFrame(const ArtEntry& e) {
  Picture pic(e.width, e.height);
  // The fills have zero alpha, so these boxes add only their outlines. The second starts 4 pixels
  // in, where the gold rim ends, and its radius is smaller by the same 4, so the shadow follows
  // the gold round the corners.
  RoundedBox(pic, 0, 0, e.width, e.height, 14, Hex(0x000000, 0), Hex(0x000000, 0), Palette::Gold(), 4);
  RoundedBox(pic, 4, 4, e.width - 8, e.height - 8, 10, Hex(0x000000, 0), Hex(0x000000, 0),
             Hex(0x000000, 0.45f), 2);
  return pic;
}

Picture AvatarFrame(const ArtEntry& e) {
  Picture pic(e.width, e.height);
  // The centre comes from the width for both axes, so the entry has to be square. At 128 pixels
  // the gold ring spans radii 57 to 63 and the shadow 55 to 57; inside that nothing is drawn, and
  // the face shows through.
  const float c = static_cast<float>(e.width) / 2, r = c - 1;
  Ring(pic, c, c, r - 6, r, Palette::Gold());
  Ring(pic, c, c, r - 8, r - 6, Hex(0x000000, 0.5f));
  return pic;
}

Picture Pedestal(const ArtEntry& e) {
  Picture pic(e.width, e.height);
  // The upper disc covers most of a slightly larger, darker one that sits 6 pixels lower, and what
  // remains visible of that one looks like the pedestal's side. Drawing them the other way round
  // would hide the top.
  const float cx = static_cast<float>(e.width) / 2, cy = static_cast<float>(e.height) * 0.6f;
  Ellipse(pic, cx, cy + 6, cx - 2, static_cast<float>(e.height) * 0.22f, Hex(0x4A3A2A), Hex(0x1E1711));
  Ellipse(pic, cx, cy, cx - 4, static_cast<float>(e.height) * 0.18f, Hex(0x8C7656), Hex(0x4A3A2A));
  Ring(pic, cx, cy, cx * 0.4f, cx * 0.46f, Hex(0xE0B060, 0.5f));
  return pic;
}

Picture Avatar(const ArtEntry& e) {
  // Painted back to front: background disc, face, hair, eyes. Only the face takes the entry's
  // tint. The layout is based on the width, so the entry has to be square, while the eyes keep a
  // fixed size of a few pixels at any scale.
  Picture pic(e.width, e.height);
  const float c = static_cast<float>(e.width) / 2;
  Ellipse(pic, c, c, c - 2, c - 2, Hex(0x2E4450), Hex(0x141C22));
  Ellipse(pic, c, c + 4, c * 0.52f, c * 0.58f, Tint(e, 0xF2C9A0), Hex(0x9C6B45));
  Ellipse(pic, c, c - c * 0.35f, c * 0.58f, c * 0.3f, Hex(0x2A1E16), Hex(0x120C08));
  Ellipse(pic, c - c * 0.2f, c + 4, 3, 4, Hex(0x1A1A1A), Hex(0x000000));
  Ellipse(pic, c + c * 0.2f, c + 4, 3, 4, Hex(0x1A1A1A), Hex(0x000000));
  return pic;
}

Picture Potion(const ArtEntry& e) {
  Picture pic(e.width, e.height);
  // Heights are fractions of the width too, so the flask keeps its shape only in a square entry.
  // The highlight comes last because it lies on the liquid.
  const float w = static_cast<float>(e.width);
  RoundedBox(pic, static_cast<int>(w * 0.4f), 2, static_cast<int>(w * 0.2f), static_cast<int>(w * 0.16f), 2,
             Hex(0xA87A4A), Hex(0x6B4A24), Hex(0x3A2410), 1);
  Ellipse(pic, w / 2, w * 0.62f, w * 0.34f, w * 0.32f, Tint(e, 0xD9413A), Darker(Tint(e, 0xD9413A), 0.55f));
  Ellipse(pic, w * 0.4f, w * 0.52f, w * 0.08f, w * 0.06f, Hex(0xFFFFFF, 0.6f), Hex(0xFFFFFF, 0.1f));
  return pic;
}

}  // namespace

// Every shape is given as fractions of the half size around the centre, with y growing downwards,
// so a mark scales with size alone. Shapes later in a case cover earlier ones. The mark goes onto
// whatever the picture already holds.
void DrawMark(Picture& pic, Mark mark, float cx, float cy, float size, Rgba c) {
  const float s = size / 2;                      // half size
  // The lower limit takes over for marks under about 13 pixels, whose strokes would otherwise
  // become too thin to see.
  const float t = std::max(1.2f, size * 0.09f);  // stroke half-width
  const Rgba rim = c;
  switch (mark) {
    case Mark::None:
      // Lets callers pass an entry's mark unconditionally: a plate without one stays plain.
      return;
    case Mark::Plus:
      Capsule(pic, cx - s * 0.7f, cy, cx + s * 0.7f, cy, t, c, rim);
      Capsule(pic, cx, cy - s * 0.7f, cx, cy + s * 0.7f, t, c, rim);
      return;
    case Mark::Minus:
      Capsule(pic, cx - s * 0.7f, cy, cx + s * 0.7f, cy, t, c, rim);
      return;
    case Mark::Cross:
      Capsule(pic, cx - s * 0.55f, cy - s * 0.55f, cx + s * 0.55f, cy + s * 0.55f, t, c, rim);
      Capsule(pic, cx - s * 0.55f, cy + s * 0.55f, cx + s * 0.55f, cy - s * 0.55f, t, c, rim);
      return;
    case Mark::Check:
      Capsule(pic, cx - s * 0.6f, cy, cx - s * 0.15f, cy + s * 0.5f, t, c, rim);
      Capsule(pic, cx - s * 0.15f, cy + s * 0.5f, cx + s * 0.65f, cy - s * 0.55f, t, c, rim);
      return;
    case Mark::Dot:
      Ellipse(pic, cx, cy, s * 0.45f, s * 0.45f, c, Darker(c, 0.3f));
      return;
    case Mark::Arrow:
      // Points right; a user of the picture that needs another direction has to mirror or turn it.
      Polygon(pic, {{cx - s * 0.45f, cy - s * 0.7f}, {cx + s * 0.6f, cy}, {cx - s * 0.45f, cy + s * 0.7f}},
              c);
      return;
    case Mark::DoubleArrow:
      // The two triangles span -0.85 to -0.05 and -0.05 to 0.75 of the half size, so the first
      // one's tip just touches the second one's base.
      for (const float dx : {-s * 0.45f, s * 0.35f}) {
        Polygon(pic,
                {{cx + dx - s * 0.4f, cy - s * 0.7f},
                 {cx + dx + s * 0.4f, cy},
                 {cx + dx - s * 0.4f, cy + s * 0.7f}},
                c);
      }
      return;
    case Mark::Star: {
      std::vector<Point> points;
      // Ten corners 36 degrees apart, starting straight up, alternate between the outer and the
      // inner radius; that gives five points.
      for (int i = 0; i < 10; ++i) {
        const float a = -Pi / 2 + static_cast<float>(i) * Pi / 5;
        const float r = i % 2 == 0 ? s * 0.85f : s * 0.38f;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
      }
      Polygon(pic, points, c);
      return;
    }
    case Mark::Diamond:
      Polygon(pic, {{cx, cy - s * 0.8f}, {cx + s * 0.55f, cy}, {cx, cy + s * 0.8f}, {cx - s * 0.55f, cy}}, c);
      return;
    case Mark::Bag:
      Ellipse(pic, cx, cy + s * 0.2f, s * 0.65f, s * 0.55f, c, Darker(c, 0.4f));
      Capsule(pic, cx - s * 0.25f, cy - s * 0.5f, cx + s * 0.25f, cy - s * 0.5f, t, Darker(c, 0.2f),
              Darker(c, 0.4f));
      Capsule(pic, cx - s * 0.45f, cy - s * 0.25f, cx + s * 0.45f, cy - s * 0.25f, t * 0.7f, Darker(c, 0.45f),
              Darker(c, 0.45f));
      return;
    case Mark::Sword:
      // The blade rises to the upper right, and the shorter, darker guard crosses it at a right
      // angle near its lower end.
      Capsule(pic, cx - s * 0.5f, cy + s * 0.5f, cx + s * 0.7f, cy - s * 0.7f, t, c, rim);
      Capsule(pic, cx - s * 0.65f, cy + s * 0.15f, cx - s * 0.15f, cy + s * 0.65f, t, Darker(c, 0.25f), rim);
      return;
    case Mark::Person:
      Ellipse(pic, cx, cy - s * 0.35f, s * 0.3f, s * 0.3f, c, Darker(c, 0.3f));
      Ellipse(pic, cx, cy + s * 0.55f, s * 0.6f, s * 0.4f, c, Darker(c, 0.3f));
      return;
    case Mark::Gear:
      // The spokes reach 0.75 of the half size and the ring only 0.55, so their ends stick out as
      // eight teeth.
      for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * Pi / 4;
        Capsule(pic, cx, cy, cx + s * 0.75f * std::cos(a), cy + s * 0.75f * std::sin(a), t, c, rim);
      }
      Ring(pic, cx, cy, s * 0.2f, s * 0.55f, c);
      return;
    case Mark::Chat:
      Ellipse(pic, cx, cy - s * 0.1f, s * 0.75f, s * 0.5f, c, Darker(c, 0.3f));
      Polygon(
          pic,
          {{cx - s * 0.4f, cy + s * 0.2f}, {cx - s * 0.1f, cy + s * 0.3f}, {cx - s * 0.55f, cy + s * 0.75f}},
          c);
      return;
    case Mark::Map:
      Polygon(pic,
              {{cx - s * 0.7f, cy - s * 0.5f},
               {cx - s * 0.2f, cy - s * 0.7f},
               {cx + s * 0.25f, cy - s * 0.5f},
               {cx + s * 0.7f, cy - s * 0.7f},
               {cx + s * 0.7f, cy + s * 0.5f},
               {cx + s * 0.25f, cy + s * 0.7f},
               {cx - s * 0.2f, cy + s * 0.5f},
               {cx - s * 0.7f, cy + s * 0.7f}},
              c);
      return;
    case Mark::Drop:
      // The triangle's base corners lie just inside the round part, so the sides run into it
      // without a notch.
      Ellipse(pic, cx, cy + s * 0.25f, s * 0.5f, s * 0.5f, c, Darker(c, 0.3f));
      Polygon(pic, {{cx, cy - s * 0.8f}, {cx + s * 0.45f, cy + s * 0.1f}, {cx - s * 0.45f, cy + s * 0.1f}},
              c);
      return;
    case Mark::Shield:
      // Symmetric about the vertical axis, which the manifest relies on for the flags that the HUD
      // mirrors.
      Polygon(pic,
              {{cx - s * 0.6f, cy - s * 0.6f},
               {cx + s * 0.6f, cy - s * 0.6f},
               {cx + s * 0.55f, cy + s * 0.1f},
               {cx, cy + s * 0.8f},
               {cx - s * 0.55f, cy + s * 0.1f}},
              c);
      return;
    case Mark::Book:
      // The pages stop 0.05 of the half size either side of the centre; the gap left between them
      // reads as the spine.
      Polygon(pic,
              {{cx - s * 0.7f, cy - s * 0.55f},
               {cx - s * 0.05f, cy - s * 0.4f},
               {cx - s * 0.05f, cy + s * 0.7f},
               {cx - s * 0.7f, cy + s * 0.55f}},
              c);
      Polygon(pic,
              {{cx + s * 0.05f, cy - s * 0.4f},
               {cx + s * 0.7f, cy - s * 0.55f},
               {cx + s * 0.7f, cy + s * 0.55f},
               {cx + s * 0.05f, cy + s * 0.7f}},
              c);
      return;
    case Mark::Heart:
      // Both ellipse colours are plain c, without the shading other marks have, because the flat
      // triangle below would otherwise show a seam. Its upper corners meet the outer edges of the
      // two lobes.
      Ellipse(pic, cx - s * 0.3f, cy - s * 0.2f, s * 0.35f, s * 0.35f, c, c);
      Ellipse(pic, cx + s * 0.3f, cy - s * 0.2f, s * 0.35f, s * 0.35f, c, c);
      Polygon(pic, {{cx - s * 0.63f, cy - s * 0.08f}, {cx + s * 0.63f, cy - s * 0.08f}, {cx, cy + s * 0.7f}},
              c);
      return;
    case Mark::Flag:
      Capsule(pic, cx - s * 0.5f, cy - s * 0.75f, cx - s * 0.5f, cy + s * 0.75f, t * 0.8f, c, rim);
      Polygon(pic,
              {{cx - s * 0.45f, cy - s * 0.75f},
               {cx + s * 0.7f, cy - s * 0.45f},
               {cx - s * 0.45f, cy - s * 0.1f}},
              c);
      return;
    case Mark::Bolt:
      Polygon(pic,
              {{cx + s * 0.15f, cy - s * 0.85f},
               {cx - s * 0.5f, cy + s * 0.1f},
               {cx - s * 0.02f, cy + s * 0.1f},
               {cx - s * 0.2f, cy + s * 0.85f},
               {cx + s * 0.5f, cy - s * 0.15f},
               {cx + s * 0.02f, cy - s * 0.15f}},
              c);
      return;
    case Mark::Eye:
      Ellipse(pic, cx, cy, s * 0.85f, s * 0.45f, c, Darker(c, 0.4f));
      // The pupil has fixed dark colours, whatever colour the mark is given.
      Ellipse(pic, cx, cy, s * 0.28f, s * 0.28f, Hex(0x2A1E16), Hex(0x000000));
      return;
    case Mark::Lines:
      for (int i = -1; i <= 1; ++i) {
        const float y = cy + static_cast<float>(i) * s * 0.45f;
        Capsule(pic, cx - s * 0.6f, y, cx + s * 0.6f, y, t * 0.8f, c, rim);
      }
      return;
    case Mark::Backspace:
      Polygon(pic,
              {{cx - s * 0.85f, cy},
               {cx - s * 0.35f, cy - s * 0.55f},
               {cx + s * 0.8f, cy - s * 0.55f},
               {cx + s * 0.8f, cy + s * 0.55f},
               {cx - s * 0.35f, cy + s * 0.55f}},
              c);
      // The small cross is always dark, so that it stands out from a key shape drawn in the mark's
      // colour.
      Capsule(pic, cx - s * 0.05f, cy - s * 0.25f, cx + s * 0.45f, cy + s * 0.25f, t * 0.7f, Hex(0x2A1E16),
              Hex(0x2A1E16));
      Capsule(pic, cx - s * 0.05f, cy + s * 0.25f, cx + s * 0.45f, cy - s * 0.25f, t * 0.7f, Hex(0x2A1E16),
              Hex(0x2A1E16));
      return;
    case Mark::Gift:
      // The casts drop fractions because the box takes whole pixels. Ribbon and bow follow in a
      // fixed red, over the box.
      RoundedBox(pic, static_cast<int>(cx - s * 0.65f), static_cast<int>(cy - s * 0.3f),
                 static_cast<int>(s * 1.3f), static_cast<int>(s * 1.0f), 2, c, Darker(c, 0.2f),
                 Darker(c, 0.4f), 1);
      Capsule(pic, cx, cy - s * 0.3f, cx, cy + s * 0.7f, t * 0.8f, Hex(0xD9413A), Hex(0xD9413A));
      Ellipse(pic, cx - s * 0.25f, cy - s * 0.45f, s * 0.22f, s * 0.15f, Hex(0xD9413A), Hex(0x8E2B28));
      Ellipse(pic, cx + s * 0.25f, cy - s * 0.45f, s * 0.22f, s * 0.15f, Hex(0xD9413A), Hex(0x8E2B28));
      return;
    case Mark::Ring:
      Ring(pic, cx, cy, s * 0.4f, s * 0.65f, c);
      return;
    case Mark::Hand:
      Ellipse(pic, cx, cy + s * 0.3f, s * 0.5f, s * 0.45f, c, Darker(c, 0.45f));
      // The finger's thickness is its own fraction of the half size, not the common stroke, so it
      // keeps its proportion to the palm.
      Capsule(pic, cx - s * 0.1f, cy + s * 0.1f, cx - s * 0.1f, cy - s * 0.8f, s * 0.16f, c,
              Darker(c, 0.45f));
      return;
    case Mark::Box:
      RoundedBox(pic, static_cast<int>(cx - s * 0.6f), static_cast<int>(cy - s * 0.6f),
                 static_cast<int>(s * 1.2f), static_cast<int>(s * 1.2f), 2, c, Darker(c, 0.25f),
                 Darker(c, 0.5f), 1);
      return;
    case Mark::Spinner:
      for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * Pi / 4;
        // The dots start at the right and go clockwise, their alpha rising from 0.30 for the first
        // to 0.93 for the eighth, which suggests turning in a still picture. Only the colour
        // channels of c are used here.
        Ellipse(pic, cx + s * 0.65f * std::cos(a), cy + s * 0.65f * std::sin(a), s * 0.14f, s * 0.14f,
                Rgba{c.r, c.g, c.b, 0.3f + 0.09f * static_cast<float>(i)}, Rgba{c.r, c.g, c.b, 0.2f});
      }
      return;
  }
}

Picture PaintInterface(const ArtEntry& e) {
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  // Marks on a plate take 60 percent of the shorter side, which keeps them clear of the rim.
  const float markSize = std::min(w, h) * 0.6f;
  switch (e.role) {
    case Role::ButtonFace: {
      Picture pic(e.width, e.height);
      // The four text button faces use fixed colours and ignore the entry's tint and mark. Their
      // radius follows the height up to a cap: 92 pixels would give 27.6, so 18 is used.
      Plate(pic, Hex(0xC07A2C), std::min(h * 0.3f, 18.0f), 3);
      return pic;
    }
    case Role::DisabledFace: {
      Picture pic(e.width, e.height);
      Plate(pic, Hex(0x6E6A66), std::min(h * 0.3f, 18.0f), 3);
      return pic;
    }
    case Role::FlatFace: {
      Picture pic(e.width, e.height);
      Plate(pic, Hex(0x3A3028), std::min(h * 0.3f, 18.0f), 2);
      return pic;
    }
    case Role::WideFace: {
      Picture pic(e.width, e.height);
      Plate(pic, Hex(0x2F6F78), std::min(h * 0.35f, 20.0f), 3);
      return pic;
    }
    case Role::RoundButton: {
      Picture pic(e.width, e.height);
      RoundPlate(pic, Tint(e, 0x2E4450));
      // An animated button's frames turn its mark.
      const float wobble = static_cast<float>(e.frame) * 0.06f;
      // Each frame draws the mark 6 percent larger than frame 0 does. On a 120-pixel button it
      // grows from 72 pixels to 93.6 at frame 5.
      DrawMark(pic, e.mark, w / 2, h / 2, markSize * (1 + wobble), Palette::Mark());
      return pic;
    }
    case Role::SquareButton: {
      Picture pic(e.width, e.height);
      SquarePlate(pic, Tint(e, 0x2E4450));
      DrawMark(pic, e.mark, w / 2, h / 2, markSize, Palette::Mark());
      return pic;
    }
    case Role::SkillSlot: {
      Picture pic(e.width, e.height);
      SquarePlate(pic, Tint(e, 0x2A2018));
      // The mark is a pale shade of the slot's own tint instead of the shared mark colour, and
      // slightly larger than on a button.
      DrawMark(pic, e.mark, w / 2, h / 2, markSize * 1.1f, Lighter(Tint(e, 0x2A2018), 0.75f));
      return pic;
    }
    case Role::Glyph: {
      Picture pic(e.width, e.height);
      // Animated glyphs pulse over their frames.
      const float pulse = 1.0f - 0.08f * static_cast<float>(e.frame);
      // A half-transparent black copy, one pixel down and to the right, goes first as a shadow.
      // Without a plate the mark may fill 90 percent of the shorter side. Each frame takes off 8
      // percent: a 48-pixel glyph shrinks from 43.2 to about 32.8 at frame 3. The factor is
      // positive only up to frame 12.
      DrawMark(pic, e.mark, w / 2 + 1, h / 2 + 1, std::min(w, h) * 0.9f * pulse, Hex(0x000000, 0.45f));
      DrawMark(pic, e.mark, w / 2, h / 2, std::min(w, h) * 0.9f * pulse, Tint(e, 0xF4E8CC));
      return pic;
    }
    case Role::Badge: {
      Picture pic(e.width, e.height);
      Ellipse(pic, w / 2, h / 2, w / 2 - 1, h / 2 - 1, Hex(0xE8413A), Hex(0xFFFFFF));
      return pic;
    }
    case Role::Corner:
      return CornerPiece(e);
    case Role::Edge:
      return EdgePiece(e, false);
    case Role::SideEdge:
      // True turns the piece: the rim runs down the left side.
      return EdgePiece(e, true);
    case Role::PanelFill:
      return PanelFill(e);
    case Role::BarFill:
      return BarFill(e);
    case Role::BarCap:
      // Cap and middle share one painter, so their rows line up where they join.
      return BarPiece(e);
    case Role::BarMiddle:
      return BarPiece(e);
    case Role::FieldCap:
      return FieldPiece(e, true);
    case Role::FieldMiddle:
      return FieldPiece(e, false);
    case Role::StatusFrame:
      return StatusFrame(e);
    case Role::AvatarFrame:
      return AvatarFrame(e);
    case Role::Pedestal:
      return Pedestal(e);
    case Role::Avatar:
      return Avatar(e);
    case Role::Potion:
      return Potion(e);
    default:
      // A role added for the interface needs its own case above, or its entries end up in
      // PaintWorld.
      return PaintWorld(e);
  }
}

}  // namespace Nuvero::Tools::Art
