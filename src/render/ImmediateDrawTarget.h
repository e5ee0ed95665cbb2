#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/RetainedElements.h"
#include "platform/RetainedMaterial.h"
#include "platform/RetainedTypes.h"
#include "platform/Vector.h"
#include "render/TextFace.h"
#include "render/TextRunLayout.h"

namespace Nuvero::Game {

class UguiImmediateLayer;

// The surface Graphics draws into: one frame of immediate drawing in pixels,
// y down from the top-left corner of the world.
class ImmediateDrawTarget {
 public:
  using Vector2 = Engine::Platform::Vector2;
  using RectF = Engine::Platform::RectF;
  using Color = Engine::Platform::Color;
  using Sprite = std::shared_ptr<Engine::Platform::RetainedSprite>;
  using Material = std::shared_ptr<Engine::Platform::RetainedMaterial>;
  using ScaledFont = Engine::Rendering::ScaledFont;

  static constexpr float MinimumTextHeight = 1.0f;

  virtual ~ImmediateDrawTarget() = default;

  // The layer that receives drawing while the frame is open.
  virtual UguiImmediateLayer* CurrentLayer() = 0;
  virtual void BeginFrame(Vector2 size, Vector2 origin, Vector2 scale) = 0;
  virtual void EndFrame() = 0;
  // Renders what was drawn so far; later drawing lies above what renders next.
  virtual void Flush() {}

  bool IsFrameOpen() const { return isFrameOpen; }
  Vector2 WorldSize() const { return worldSize; }
  const RectF& Clip() const { return clip; }
  bool Clipping() const { return clipping; }
  bool ClipEmpty() const { return clipEmpty; }
  const RectF& VisibleArea() const { return visibleArea; }

  void SetClip(const RectF& area);
  void ResetClip();
  void FillRect(float left, float top, float width, float height, const Color& color);
  void DrawLine(Vector2 from, Vector2 to, float thickness, const Color& color);
  void DrawSprite(const Sprite& sprite, const Material& material, const Color& color, Vector2 center,
                  Vector2 size, float clockwiseDegrees, bool flipX, bool flipY);
  // One copy of the sprite at each centre, in order, each exactly as DrawSprite draws it there; the
  // checks, the turned box and the pass are worked out once for all of them.
  void DrawSpriteCopies(const Sprite& sprite, const Material& material, const Color& color,
                        std::span<const Vector2> centers, Vector2 size, float clockwiseDegrees, bool flipX,
                        bool flipY);
  void DrawText(const std::shared_ptr<ScaledFont>& font, const std::u16string& text, float left,
                float baseline, const Color& fill, const Material& material, bool outlined,
                const Color& outlineColor);
  // The same for a run whose width the caller measured already (font->MeasureWidth(text)).
  void DrawText(const std::shared_ptr<ScaledFont>& font, const std::u16string& text, float measuredWidth,
                float left, float baseline, const Color& fill, const Material& material, bool outlined,
                const Color& outlineColor);

  static TextRunLayout LayoutTextRun(const ScaledFont& font, const std::u16string& text, float left,
                                     float baseline, bool outlined);
  static TextRunLayout LayoutTextRun(const ScaledFont& font, float measuredWidth, float left, float baseline,
                                     bool outlined);
  static RectF Intersection(const RectF& first, const RectF& second);

 protected:
  // Hands one visible sprite, or one visible text run, to the current layer; a
  // recording target keeps it instead. Sprites go straight to directLayer while it is set: a target
  // that overrides SubmitSprite leaves it null.
  virtual void SubmitSprite(const Sprite& sprite, const Material& material, const Color& color,
                            Vector2 center, Vector2 size, float clockwiseDegrees, bool flipX, bool flipY);
  virtual void SubmitText(const std::shared_ptr<ScaledFont>& font, const std::u16string& text,
                          const TextRunLayout& layout, const Color& fill, const Material& material,
                          bool outlined, const Color& outlineColor);
  // The visible copies of DrawSpriteCopies, as SubmitSprite hands one; into one pass of the
  // current layer (a target that overrides SubmitSprite overrides this too).
  virtual void SubmitSpriteCopies(const Sprite& sprite, const Material& material, const Color& color,
                                  std::span<const Vector2> centers, Vector2 size, float clockwiseDegrees,
                                  bool flipX, bool flipY);

  RectF clip;
  bool clipping = false;
  bool clipEmpty = false;
  RectF visibleArea;
  bool isFrameOpen = false;
  Vector2 worldSize;
  // The layer that CurrentLayer() returns, kept by a target whose sprites take this class's own
  // SubmitSprite, so that each sprite reaches its pass without a virtual call; null for the others.
  UguiImmediateLayer* directLayer = nullptr;

 private:
  bool Visible(const RectF& bounds) const;
  // DrawSprite's work, inline for FillRect too.
  void Draw(const Sprite& sprite, const Material& material, const Color& color, Vector2 center, Vector2 size,
            float clockwiseDegrees, bool flipX, bool flipY);
  // False when no sprite can show (no frame, no area, an empty clip); else a negative side of the
  // size is made positive and mirrors the sprite on that axis.
  bool Drawable(Vector2& size, bool& flipX, bool& flipY) const;
  // The width and height of the box around the size turned by the angle (from the last angle's
  // kept cosine and sine while the angle repeats).
  Vector2 TurnedExtent(Vector2 size, float degrees);
  // The box of that width and height about the centre.
  static RectF BoxAround(Vector2 center, Vector2 extent) {
    return {center.x - extent.x / 2, center.y - extent.y / 2, extent.x, extent.y};
  }
  // The pass's scale of a sprite mirrored on those axes.
  static Vector2 FlipScale(bool flipX, bool flipY);

  // The last angle a sprite was turned by, other than none, with the sizes of its cosine and sine.
  struct Turn {
    float degrees = 0;
    float c = 1;
    float s = 0;
  };
  Turn lastTurn;
  // The visible centres of the current DrawSpriteCopies (kept for the room).
  std::vector<Vector2> visibleCopies;
};

}  // namespace Nuvero::Game
