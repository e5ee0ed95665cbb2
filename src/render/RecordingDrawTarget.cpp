/*
 * Turns the drawing that reaches the Submit methods into counts and, if wanted, lines of text,
 * without touching a layer. BeginFrame drops the last frame's results and opens the frame; they
 * stay readable after EndFrame until the next BeginFrame. Numbers are rounded before they are
 * logged, so tiny float differences seldom change a line.
 */
#include "render/RecordingDrawTarget.h"

#include <cmath>
#include <cstdio>

#include "core/TextUtils.h"

namespace Nuvero::Game {

namespace {

std::string ColorText(const Engine::Platform::Color& c) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f %.2f %.2f %.2f", c.r, c.g, c.b, c.a);
  return buffer;
}

std::string Number(float value) {
  char buffer[24];
  // Rounds to hundredths, and %g then drops trailing zeros: 3.14159 gives "3.14" and 12.50 gives
  // "12.5".
  std::snprintf(buffer, sizeof buffer, "%g", std::nearbyint(value * 100) / 100);
  return buffer;
}

}  // namespace

void RecordingDrawTarget::BeginFrame(Vector2 size, Vector2, Vector2) {
  worldSize = size;
  sprites = 0;
  texts = 0;
  log.clear();
  ResetClip();
  isFrameOpen = true;
}

void RecordingDrawTarget::SubmitSpriteCopies(const Sprite& sprite, const Material& material,
                                             const Color& color, std::span<const Vector2> centers,
                                             Vector2 size, float clockwiseDegrees, bool flipX, bool flipY) {
  for (const Vector2 center : centers) {
    // Each copy counts and logs as a sprite of its own, the same as separate DrawSprite calls.
    SubmitSprite(sprite, material, color, center, size, clockwiseDegrees, flipX, flipY);
  }
}

void RecordingDrawTarget::SubmitSprite(const Sprite&, const Material&, const Color& color, Vector2 center,
                                       Vector2 size, float clockwiseDegrees, bool flipX, bool flipY) {
  ++sprites;
  // Counting comes first, so the totals hold without a log too.
  if (!keepLog) return;
  std::string line = "sprite " + Number(size.x) + "x" + Number(size.y) + " at (" + Number(center.x) + ", " +
                     Number(center.y) + ") rot " + Number(clockwiseDegrees);
  if (flipX) line += " flipX";
  if (flipY) line += " flipY";
  if (clipping)
    line += " clip (" + Number(clip.x) + ", " + Number(clip.y) + ", " + Number(clip.width) + ", " +
            Number(clip.height) + ")";
  log.push_back(line + " " + ColorText(color));
}

void RecordingDrawTarget::SubmitText(const std::shared_ptr<ScaledFont>&, const std::u16string& text,
                                     const TextRunLayout& layout, const Color& fill, const Material&, bool,
                                     const Color&) {
  ++texts;
  if (!keepLog) return;
  // The sign of the layout's y is turned: a position of -40 is logged as 40.
  log.push_back("text '" + TextUtils::ToUtf8(text) + "' at (" + Number(layout.Position.x) + ", " +
                Number(-layout.Position.y) + ") " + ColorText(fill));
}

}  // namespace Nuvero::Game
