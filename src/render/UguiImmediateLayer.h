#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/RetainedCanvas.h"
#include "platform/RetainedNode.h"
#include "platform/RetainedQuadList.h"
#include "platform/RetainedTypes.h"
#include "render/TextFace.h"
#include "render/UguiGlyphText.h"
#include "render/UguiStroke.h"

namespace Nuvero::Game {

// One clip region's worth of pooled elements: images under "images", texts
// under "texts", so every text of a pass lies above every image of it.
class UguiImmediatePass {
 public:
  using Vector2 = Engine::Platform::Vector2;
  using RectF = Engine::Platform::RectF;
  using Color = Engine::Platform::Color;
  using Node = Engine::Platform::RetainedNode;
  using Sprite = std::shared_ptr<Engine::Platform::RetainedSprite>;
  using Material = std::shared_ptr<Engine::Platform::RetainedMaterial>;

  static constexpr Vector2 TopLeft{0, 1};
  static constexpr Vector2 Center{0.5f, 0.5f};

  // An image as the pass's list draws it: its values are compared with the next ones to send only
  // what changed.
  using ImageSlot = Engine::Platform::RetainedQuadList::Quad;

  struct TextSlot {
    Engine::Platform::RetainedNode* Rect = nullptr;
    UguiGlyphText* Text = nullptr;
    UguiStroke* Stroke = nullptr;
    std::shared_ptr<Engine::Platform::RetainedMaterial> Material;
    Engine::Platform::Color Color{1, 1, 1, 1};
    Engine::Platform::Vector2 Position;
    Engine::Platform::Vector2 Size;
    Engine::Platform::Vector2 Pivot;
  };

  UguiImmediatePass(Node* world, int index);

  // Whether two values lie closer than 1e-5 (squared distance below 1e-10): the same for a slot.
  static bool Unchanged(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
  }
  static bool Unchanged(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
  }

  // The same bit for bit: unchanged without the distance. Only for values that are never NaN (the
  // distance calls a NaN changed): an image's size (a NaN one is never visible) and its scale.
  static bool SameBits(Vector2 a, Vector2 b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
  }
  static bool SameBits(const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof(Color)) == 0; }

  void Begin(const RectF& clip, bool clipping, Vector2 worldSize);
  TextSlot& NextText();
  // The next slots, one copy of the sprite at each centre (y down, as the draw target measures it),
  // each as Apply leaves it. A long run that the same slots took in this pass's last frame with the
  // same values is passed over whole: those slots hold its values still.
  void ApplyCopies(const Sprite& sprite, const Material& material, const Color& color,
                   std::span<const Vector2> downCenters, Vector2 size, float rotation, Vector2 scale);
  // The next slot, one image at the centre (y down), as ApplyCopies leaves a run of one. Inline: the
  // draw target's sprite path ends here for nearly every image.
  void ApplyOne(const Sprite& sprite, const Material& material, const Color& color, Vector2 downCenter,
                Vector2 size, float rotation, Vector2 scale) {
    // What ApplyCopies does with a run too short to record.
    static_assert(RecordedRunLength > 1);
    if (Apply(NextImage(), sprite, material, color, {downCenter.x, -downCenter.y}, size, rotation, scale)) {
      imageList->QuadsChanged();
    }
  }
  void Apply(TextSlot& slot, const std::shared_ptr<Engine::Rendering::ScaledFont>& font,
             const std::u16string& text, const Material& material, const Color& color, Vector2 position,
             Vector2 size, Vector2 pivot);
  // Deactivates the slots past this frame's counts.
  void Trim();
  // Makes the pass node inactive when it is active.
  void Deactivate();

  int ImageCount() const { return imageCount; }
  int TextCount() const { return textCount; }
  // The images the pass's list draws (those of the last frame until this one's grow past them).
  int ActiveImages() const { return static_cast<int>(imageList->Count()); }
  int ActiveTexts() const { return activeTexts; }
  Node* PassObject() const { return passObject; }
  // Every image slot kept, drawn or not.
  const std::vector<ImageSlot>& Images() const { return imageList->Quads(); }
  const std::vector<TextSlot>& Texts() const { return texts; }

 private:
  ImageSlot& NextImage() {
    const auto index = static_cast<size_t>(imageCount);
    ++imageCount;
    if (index == imageList->Quads().size()) [[unlikely]] {
      KeepImage();
    }
    // Shown at once; hidden again by Trim.
    if (imageList->Count() < static_cast<size_t>(imageCount)) {
      imageList->SetCount(static_cast<size_t>(imageCount));
    }
    return imageList->Edit(index);
  }
  // One slot more, unset, so that the first values given are sent.
  void KeepImage();
  // Sets what differs; true when anything did.
  static bool Apply(ImageSlot& slot, const Sprite& sprite, const Material& material, const Color& color,
                    Vector2 position, Vector2 size, float rotation, Vector2 scale) {
    bool changed = false;
    if (slot.Sprite != sprite) {
      slot.Sprite = sprite;
      changed = true;
    }
    if (slot.Material != material) {
      slot.Material = material;
      changed = true;
    }
    // Most values are the last frame's exactly: equal ones are unchanged without the distance, and
    // the same bits are equal without a comparison of each channel (a NaN one is kept as it is).
    if (!SameBits(slot.Color, color) && !(slot.Color == color) && !Unchanged(slot.Color, color)) {
      slot.SetColor(color);
      changed = true;
    }
    if (!Unchanged(slot.Position, position)) {
      slot.Position = position;
      changed = true;
    }
    if (!SameBits(slot.Size, size) && !Unchanged(slot.Size, size)) {
      slot.Size = size;
      changed = true;
    }
    if (slot.Rotation != rotation) {
      slot.Rotation = rotation;
      changed = true;
    }
    if (!SameBits(slot.Scale, scale) && !Unchanged(slot.Scale, scale)) {
      slot.Scale = scale;
      changed = true;
    }
    return changed;
  }
  TextSlot CreateTextSlot(int index);

  // The values of one run of copies, from its first slot.
  struct CopyRun {
    int First = 0;
    const Engine::Platform::RetainedSprite* Sprite = nullptr;
    const Engine::Platform::RetainedMaterial* Material = nullptr;
    Engine::Platform::Color Color;
    Engine::Platform::Vector2 Size;
    float Rotation = 0;
    Engine::Platform::Vector2 Scale;
    std::vector<Engine::Platform::Vector2> DownCenters;
  };
  // The last frame's run at the cursor starts at this frame's next slot with these values.
  bool LastRunHolds(const Sprite& sprite, const Material& material, const Color& color,
                    std::span<const Vector2> downCenters, Vector2 size, float rotation, Vector2 scale) const;
  // Runs shorter than this go slot by slot, unrecorded.
  static constexpr size_t RecordedRunLength = 8;

  Node* passObject;
  Node* imageLayer;
  Node* textLayer;
  // Every image of the pass, on the images node: one element, not a node each.
  Engine::Platform::RetainedQuadList* imageList;
  std::vector<TextSlot> texts;
  int imageCount = 0;
  int textCount = 0;
  int activeTexts = 0;
  RectF appliedClip;
  bool appliedClipping = true;
  // The long runs of the last frame that used this pass, in slot order, and those of this frame;
  // their records are reused to keep their storage.
  std::vector<CopyRun> lastRuns;
  std::vector<CopyRun> runs;
  size_t lastRunCount = 0;
  size_t runCount = 0;
  size_t lastRunCursor = 0;
};

// One canvas worth of pooled passes (no canvas for an island).
class UguiImmediateLayer {
 public:
  using Vector2 = Engine::Platform::Vector2;
  using RectF = Engine::Platform::RectF;

  UguiImmediateLayer(Engine::Platform::RetainedCanvas* canvas, Engine::Platform::RetainedNode* world);

  void Begin(Vector2 size, Vector2 origin, Vector2 scale);
  // The open pass while it takes images with this clip (the pass of nearly every image), else a new one.
  UguiImmediatePass& PassForImage(const RectF& clip, bool clipping) {
    if (current != nullptr && !currentHasText && !ClipDiffers(clip, clipping)) [[likely]] {
      return *current;
    }
    return StartPass(clip, clipping);
  }
  UguiImmediatePass& PassForText(const RectF& clip, bool clipping);
  bool ClipDiffers(const RectF& clip, bool clipping) const {
    return clipping != currentClipping || (clipping && !(clip == currentClip));
  }
  void Finish();
  // No used pass holds an image or a text.
  bool IsEmpty() const;
  void Visible(bool visible);

  Engine::Platform::RetainedCanvas* Canvas() const { return canvas; }
  Engine::Platform::RetainedNode* World() const { return world; }
  int PassCount() const { return passCount; }
  const std::vector<std::unique_ptr<UguiImmediatePass>>& Passes() const { return passes; }

 private:
  UguiImmediatePass& StartPass(const RectF& clip, bool clipping);

  Engine::Platform::RetainedCanvas* canvas;
  Engine::Platform::RetainedNode* world;
  std::vector<std::unique_ptr<UguiImmediatePass>> passes;
  int passCount = 0;
  UguiImmediatePass* current = nullptr;
  bool currentHasText = false;
  RectF currentClip;
  bool currentClipping = false;
  Vector2 worldSize;
  Vector2 appliedOrigin;
  Vector2 appliedSize;
  Vector2 appliedScale;
};

}  // namespace Nuvero::Game
