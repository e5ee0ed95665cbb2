/*
 * Draws sprites, fills, lines and text by checking each against the frame, the clip and the
 * visible area, then handing it to a pass of the immediate layer. Callers use a y axis that points
 * down and clockwise angles; the signs are turned when the layer is given its values. SetClip
 * prepares the clip state that all later draws read. Fills and lines are sprites with an empty
 * sprite and material, while text first gets a layout that serves both the visibility test and the
 * drawing.
 */
#include "render/ImmediateDrawTarget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/UguiImmediateLayer.h"

namespace Nuvero::Game {

void ImmediateDrawTarget::SetClip(const RectF& area) {
  // An empty clip gets its own flag, which makes the draw calls return before they measure or
  // submit anything.
  clipEmpty = area.width <= 0 || area.height <= 0;
  clip = area;
  // Clipping is needed only when the area leaves out part of the world. With a world of 800 x 600,
  // the area {0, 0, 800, 600} needs none, but {10, 0, 790, 600} does because x is above 0.
  clipping =
      area.x > 0 || area.y > 0 || area.x + area.width < worldSize.x || area.y + area.height < worldSize.y;
  const RectF world{0, 0, worldSize.x, worldSize.y};
  visibleArea = clipping ? Intersection(area, world) : world;
}

void ImmediateDrawTarget::ResetClip() {
  SetClip({0, 0, worldSize.x, worldSize.y});
}

ImmediateDrawTarget::RectF ImmediateDrawTarget::Intersection(const RectF& a, const RectF& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  // Areas that don't overlap give a width or height of 0, never a negative one.
  return {x0, y0, std::max(x0, x1) - x0, std::max(y0, y1) - y0};
}

// Gives the size of the upright box around a turned rectangle, which the visibility test needs. A
// 100 x 20 sprite turned by 90 degrees needs a box of about 20 x 100. The size must be positive
// here, so Drawable has to run first.
inline ImmediateDrawTarget::Vector2 ImmediateDrawTarget::TurnedExtent(Vector2 size, float degrees) {
  if (degrees == 0) [[likely]] {
    return size;
  }
  // The turned pictures of a frame mostly share one angle: its cosine and sine are made once.
  if (!(lastTurn.degrees == degrees)) [[unlikely]] {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    // Absolute values, because the box grows by the same amount whichever way the sprite turns.
    lastTurn = {degrees, std::fabs(std::cos(r)), std::fabs(std::sin(r))};
  }
  return {size.x * lastTurn.c + size.y * lastTurn.s, size.x * lastTurn.s + size.y * lastTurn.c};
}

ImmediateDrawTarget::Vector2 ImmediateDrawTarget::FlipScale(bool flipX, bool flipY) {
  return {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
}

bool ImmediateDrawTarget::Visible(const RectF& b) const {
  const RectF& v = visibleArea;
  // Strict comparisons: a box that only touches the edge is not visible. With the area starting at
  // x = 0, a box at -10 with width 10 is skipped.
  return b.x + b.width > v.x && b.x < v.x + v.width && b.y + b.height > v.y && b.y < v.y + v.height;
}

namespace {
// What a fill draws with: it shares them rather than making and dropping a pair for each.
const ImmediateDrawTarget::Sprite NoSprite;
const ImmediateDrawTarget::Material NoMaterial;
}  // namespace

inline void ImmediateDrawTarget::Draw(const Sprite& sprite, const Material& material, const Color& color,
                                      Vector2 center, Vector2 size, float clockwiseDegrees, bool flipX,
                                      bool flipY) {
  // Drawable may change the size and flips, so it comes before the box is measured and before
  // anything is submitted.
  if (!Drawable(size, flipX, flipY)) {
    return;
  }
  if (!Visible(BoxAround(center, TurnedExtent(size, clockwiseDegrees)))) {
    return;
  }
  if (directLayer != nullptr) [[likely]] {
    // What SubmitSprite does, for the layer it would ask for.
    directLayer->PassForImage(clip, clipping)
        .ApplyOne(sprite, material, color, center, size, -clockwiseDegrees, FlipScale(flipX, flipY));
    return;
  }
  SubmitSprite(sprite, material, color, center, size, clockwiseDegrees, flipX, flipY);
}

void ImmediateDrawTarget::FillRect(float left, float top, float width, float height, const Color& color) {
  // Sprites are placed by their centre: left 10 and width 100 give 60. A negative width works too:
  // left 10 and width -4 give centre 8, and Drawable makes the width 4, which covers 6 to 10.
  Draw(NoSprite, NoMaterial, color, {left + width / 2, top + height / 2}, {width, height}, 0, false, false);
}

// A line is a rectangle as long as the distance, centred between the ends and turned to their
// direction. From (0, 0) to (30, 40) it is 50 long, centred at (15, 20) and turned by about 53
// degrees, which is clockwise because y points down.
void ImmediateDrawTarget::DrawLine(Vector2 from, Vector2 to, float thickness, const Color& color) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Written this way, the test also rejects a length that is not a number.
  if (!(length > 0)) {
    return;
  }
  DrawSprite(NoSprite, NoMaterial, color, {(from.x + to.x) / 2, (from.y + to.y) / 2}, {length, thickness},
             std::atan2(dy, dx) * 57.29578f, false, false);
}

// Changes its arguments: a negative size becomes positive and toggles the flip on that axis. A
// width of -32 with flipX set becomes 32 without a flip, since mirroring twice cancels out.
bool ImmediateDrawTarget::Drawable(Vector2& size, bool& flipX, bool& flipY) const {
  if (!isFrameOpen || size.x == 0 || size.y == 0 || clipEmpty) {
    return false;
  }
  if (size.x < 0) {
    size.x = -size.x;
    flipX = !flipX;
  }
  if (size.y < 0) {
    size.y = -size.y;
    flipY = !flipY;
  }
  return true;
}

void ImmediateDrawTarget::DrawSprite(const Sprite& sprite, const Material& material, const Color& color,
                                     Vector2 center, Vector2 size, float clockwiseDegrees, bool flipX,
                                     bool flipY) {
  Draw(sprite, material, color, center, size, clockwiseDegrees, flipX, flipY);
}

void ImmediateDrawTarget::DrawSpriteCopies(const Sprite& sprite, const Material& material, const Color& color,
                                           std::span<const Vector2> centers, Vector2 size,
                                           float clockwiseDegrees, bool flipX, bool flipY) {
  if (centers.empty() || !Drawable(size, flipX, flipY)) {
    return;
  }
  // The copies share one size and angle, so the box is measured once and only its centre moves.
  const Vector2 e = TurnedExtent(size, clockwiseDegrees);
  // The list is a member so that its memory is reused from call to call. The centres passed in
  // must not point into it, because it is cleared before they are read.
  visibleCopies.clear();
  for (const Vector2 center : centers) {
    if (Visible(BoxAround(center, e))) {
      visibleCopies.push_back(center);
    }
  }
  if (!visibleCopies.empty()) {
    SubmitSpriteCopies(sprite, material, color, visibleCopies, size, clockwiseDegrees, flipX, flipY);
  }
}

void ImmediateDrawTarget::SubmitSpriteCopies(const Sprite& sprite, const Material& material,
                                             const Color& color, std::span<const Vector2> centers,
                                             Vector2 size, float clockwiseDegrees, bool flipX, bool flipY) {
  // Without a current layer the copies are dropped silently.
  UguiImmediateLayer* layer = CurrentLayer();
  if (layer == nullptr) {
    return;
  }
  UguiImmediatePass& pass = layer->PassForImage(clip, clipping);
  // The angle is negated because the pass turns the other way from this class's clockwise angles.
  pass.ApplyCopies(sprite, material, color, centers, size, -clockwiseDegrees, FlipScale(flipX, flipY));
}

void ImmediateDrawTarget::SubmitSprite(const Sprite& sprite, const Material& material, const Color& color,
                                       Vector2 center, Vector2 size, float clockwiseDegrees, bool flipX,
                                       bool flipY) {
  // As this class's own SubmitSpriteCopies (not an override's) hands a run of one copy.
  UguiImmediateLayer* layer = CurrentLayer();
  if (layer == nullptr) {
    return;
  }
  layer->PassForImage(clip, clipping)
      .ApplyOne(sprite, material, color, center, size, -clockwiseDegrees, FlipScale(flipX, flipY));
}

TextRunLayout ImmediateDrawTarget::LayoutTextRun(const ScaledFont& font, const std::u16string& text,
                                                 float left, float baseline, bool outlined) {
  return LayoutTextRun(font, font.MeasureWidth(text), left, baseline, outlined);
}

TextRunLayout ImmediateDrawTarget::LayoutTextRun(const ScaledFont& font, float measuredWidth, float left,
                                                 float baseline, bool outlined) {
  // Whole coordinates for the text origin. In the default rounding mode halves go to the even
  // number: 10.5 becomes 10 and 11.5 becomes 12.
  const float l = std::nearbyint(left);
  const float b = std::nearbyint(baseline);
  const float o = outlined ? font.OutlineWidth() : 0;
  const float w = measuredWidth;
  const float asc = font.Ascent();
  const float desc = font.Descent();
  // The outline adds to both the ascent and the descent. With ascent 12, descent 4 and outline 1,
  // the height is 13 + 5 = 18, unless MinimumTextHeight is larger.
  const float h = std::max(MinimumTextHeight, (o + asc) + (o + desc));
  const float width = std::max(1.0f, w);
  TextRunLayout layout;
  // Position has y pointing up, hence the minus sign, while Bounds below stays in the caller's
  // downward axis.
  layout.Position = {l, -b};
  layout.Size = {width, h};
  // The pivot lies on the baseline, measured from the bottom of the box: 5 / 18 in the example
  // above. Position therefore places the baseline, not a corner.
  layout.Pivot = {0, (o + desc) / h};
  layout.OutlineWidth = o;
  // Unlike Size, Bounds includes the outline at both sides. With left 10, baseline 100 and width
  // 50, the example gives {9, 87, 52, 18}.
  layout.Bounds = {l - o, b - (o + asc), width + 2 * o, h};
  return layout;
}

void ImmediateDrawTarget::DrawText(const std::shared_ptr<ScaledFont>& font, const std::u16string& text,
                                   float left, float baseline, const Color& fill, const Material& material,
                                   bool outlined, const Color& outlineColor) {
  // Checked here as well as in the overload below, because the font is used for measuring before
  // that call.
  if (!isFrameOpen || font == nullptr || clipEmpty || text.empty()) {
    return;
  }
  DrawText(font, text, font->MeasureWidth(text), left, baseline, fill, material, outlined, outlineColor);
}

void ImmediateDrawTarget::DrawText(const std::shared_ptr<ScaledFont>& font, const std::u16string& text,
                                   float measuredWidth, float left, float baseline, const Color& fill,
                                   const Material& material, bool outlined, const Color& outlineColor) {
  if (!isFrameOpen || font == nullptr || clipEmpty || text.empty()) {
    return;
  }
  // The width is taken as given, so it must belong to this text and font; a wrong one can hide
  // text that should show.
  const TextRunLayout layout = LayoutTextRun(*font, measuredWidth, left, baseline, outlined);
  if (!Visible(layout.Bounds)) {
    return;
  }
  SubmitText(font, text, layout, fill, material, outlined, outlineColor);
}

void ImmediateDrawTarget::SubmitText(const std::shared_ptr<ScaledFont>& font, const std::u16string& text,
                                     const TextRunLayout& layout, const Color& fill, const Material& material,
                                     bool outlined, const Color& outlineColor) {
  // Glyphs are prepared before a pass takes the text, and even when there turns out to be no
  // layer.
  font->PrepareGlyphs(text);
  UguiImmediateLayer* layer = CurrentLayer();
  if (layer == nullptr) {
    return;
  }
  UguiImmediatePass& pass = layer->PassForText(clip, clipping);
  UguiImmediatePass::TextSlot& slot = pass.NextText();
  pass.Apply(slot, font, text, material, fill, layout.Position, layout.Size, layout.Pivot);
  // The slot's stroke may be on or off already, so it is switched in both directions, but only
  // when the state differs.
  if (slot.Stroke->Enabled() != outlined) {
    slot.Stroke->SetEnabled(outlined);
  }
  if (outlined) {
    slot.Stroke->Apply(outlineColor, layout.OutlineWidth, UguiStroke::EightDirections);
  }
}

}  // namespace Nuvero::Game
