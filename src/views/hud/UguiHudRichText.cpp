/*
 * Draws one line of rich text by laying it out into runs and giving each run a pooled segment with
 * an icon, a label and an underline. Draw resolves the font face, fetches the cached layout and
 * walks the runs while summing their widths in screen pixels. Segments are kept between frames,
 * and the frame calls are passed on to their parts, so parts a shorter text leaves unused are
 * hidden.
 */
#include "views/hud/UguiHudRichText.h"

#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/RichTextLayout.h"
#include "views/UguiDraw.h"
#include "views/hud/UguiHudColors.h"
#include "views/hud/UguiHudFonts.h"

namespace Nuvero::Game {

UguiHudRichText::Segment::Segment(Node* parent, size_t index)
    : Icon(parent, "icon" + std::to_string(index)),
      Label(parent, "text" + std::to_string(index)),
      Underline(parent, "underline" + std::to_string(index)) {}

UguiHudRichText::UguiHudRichText(Node* parent, const std::string& name)
    : UguiHudElement(UguiDraw::Group(parent, name, 0, 0)) {}

void UguiHudRichText::BeginFrame() {
  UguiHudElement::BeginFrame();
  for (const auto& segment : segments) {
    segment->Icon.BeginFrame();
    segment->Label.BeginFrame();
    segment->Underline.BeginFrame();
  }
}

void UguiHudRichText::EndFrame() {
  for (const auto& segment : segments) {
    segment->Icon.EndFrame();
    segment->Label.EndFrame();
    segment->Underline.EndFrame();
  }
  UguiHudElement::EndFrame();
}

// Grows the pool up to the index and never shrinks it; segments sit behind unique_ptr, so
// references stay valid when the vector reallocates.
UguiHudRichText::Segment& UguiHudRichText::SegmentAt(size_t index) {
  while (segments.size() <= index) segments.push_back(std::make_unique<Segment>(Root(), segments.size()));
  return *segments[index];
}

const RichTextLayout& UguiHudRichText::LayoutOf(GameFont& font,
                                                const std::shared_ptr<Engine::Rendering::ScaledFont>& face,
                                                const std::u16string& text, int32_t color) {
  // The colour is part of the key because the runs carry their own colours, worked out from it.
  if (!layout || &font != layoutFont || face != layoutFace || color != layoutColor || text != layoutText) {
    layout = font.LayoutRichText(text, color, face.get());
    layoutFont = &font;
    layoutFace = face;
    layoutColor = color;
    layoutText = text;
  }
  return *layout;
}

void UguiHudRichText::Draw(GameFont& font, int32_t fontKey, const std::u16string& text, int32_t x, int32_t y,
                           int32_t align, int32_t color) {
  if (text.empty()) return;
  const auto face = UguiHudFonts::Resolve(fontKey);
  if (!face) return;
  Use();
  const RichTextLayout& runs = LayoutOf(font, face, text, color);
  const int32_t z = UguiHudSprite::Zoom();
  const auto zf = static_cast<float>(z);
  float a = 0;
  if (align == AlignCenter) {
    a = -runs.width / 2;
  } else if (align == AlignRight) {
    a = -runs.width;
  }
  float s = 0;
  for (size_t i = 0; i < runs.segments.size(); ++i) {
    const RichTextSegment& run = runs.segments[i];
    Segment& segment = SegmentAt(i);
    // Offsets are screen pixels, while x is in legacy pixels. A centred layout 50 wide at zoom 2
    // starts at a = -25, so b is -12; the label gets the exact -25 instead.
    const auto b = static_cast<int32_t>((a + s) / zf);
    if (run.iconId < 1) {
      segment.Label.Draw(fontKey, run.text, x, y, 0, run.color, a + s);
      if (IsUnderlined(run.color)) {
        // At zoom 2 with b = 15, x = 100 and a run 41 wide, the line goes from 115 to 135.
        const int32_t c = x + b;
        segment.Underline.Line(run.color, c, y + 4, c + static_cast<int32_t>(run.width) / z, y + 5);
      }
    } else {
      int32_t id = run.iconId;
      if (id == AnimatedIconId) {
        const int32_t cycle = AnimatedIconFrameCount * AnimatedIconFrameTicks;
        // With 3 frames of 4 ticks, for instance, tick 17 gives 17 % 12 = 5 and 5 / 4 = 1, the
        // second icon.
        id = AnimatedIconId + (DataCenter::GetInstance().gameTick % cycle) / AnimatedIconFrameTicks;
      }
      segment.Icon.ClientIcon(id, 0, x + z / 2 + b, y, IconAnchor, UguiHudColors::Untinted);
    }
    s += run.width;
  }
}

}  // namespace Nuvero::Game
