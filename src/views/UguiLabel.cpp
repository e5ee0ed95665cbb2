/*
 * Stores text, font, place and colour, and defers the layout until Refresh. A setter that changes
 * a value marks the label dirty and queues it; ApplyPending or LateUpdate then runs Refresh, so
 * several changes cost one layout. Configure instead lays out at once and is also what finds the
 * glyph and stroke objects.
 */
#include "views/UguiLabel.h"

#include "data/DataCenter.h"
#include "platform/RetainedNode.h"
#include "render/Graphics.h"
#include "render/ImmediateDrawTarget.h"
#include "render/UguiGlyphText.h"
#include "render/UguiStroke.h"
#include "views/UguiMath.h"

namespace Nuvero::Game {

using Engine::Platform::Color;

// Looks up only what is still null, so repeated calls are cheap. Without a stroke effect the
// pointer stays null; with several, the last one wins.
void UguiLabel::Bind() {
  if (Node() == nullptr) return;
  if (glyphs == nullptr) glyphs = dynamic_cast<UguiGlyphText*>(Node()->Graphic());
  if (stroke == nullptr) {
    for (const auto& effect : Node()->Effects()) {
      if (auto* s = dynamic_cast<UguiStroke*>(effect.get())) stroke = s;
    }
  }
}

void UguiLabel::Configure(int32_t type, const std::u16string& value, int32_t px, int32_t py,
                          int32_t alignment, int32_t argb) {
  Bind();
  fontType = type;
  text = value;
  x = px;
  y = py;
  align = alignment;
  color = argb;
  MarkDirty();
  Refresh();
}

void UguiLabel::SetText(const std::u16string& value) {
  if (value == text) return;
  text = value;
  MarkDirty();
}

void UguiLabel::SetColor(int32_t argb) {
  if (argb == color) return;
  color = argb;
  MarkDirty();
}

void UguiLabel::SetFont(int32_t type) {
  if (type == fontType) return;
  fontType = type;
  MarkDirty();
}

void UguiLabel::SetPosition(int32_t px, int32_t py) {
  if (px == x && py == y) return;
  x = px;
  y = py;
  MarkDirty();
}

void UguiLabel::SetAlign(int32_t value) {
  if (value == align) return;
  align = value;
  MarkDirty();
}

void UguiLabel::SetPixelOffsetX(float offset) {
  if (offset == pixelOffsetX) return;
  pixelOffsetX = offset;
  MarkDirty();
}

void UguiLabel::SetAlpha(float value) {
  if (value == alpha) return;
  alpha = value;
  MarkDirty();
}

void UguiLabel::MarkDirty() {
  dirty = true;
  EnqueueOnce();
}

void UguiLabel::ApplyPending() {
  // Leaves the queue before refreshing, so a later change can queue the label again.
  ClearQueued();
  Refresh();
}

void UguiLabel::Refresh() {
  // Returns before dirty is cleared, so changes made while unbound are kept for the first Refresh
  // after Configure.
  if (glyphs == nullptr || Node() == nullptr) return;
  auto font = Graphics::GetFont(fontType);
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  // Font and zoom are compared as well because they can change without a setter being called.
  if (!dirty && font == appliedFont && zoom == appliedZoom) return;
  appliedFont = font;
  appliedZoom = zoom;
  dirty = false;
  UguiTextRun::Layout(*Node(), *glyphs, stroke, font, text, x, y, align, color, pixelOffsetX, alpha, zoom);
}

void UguiLabel::Show(bool visible) {
  UguiTextRun::Show(glyphs, stroke, visible);
}

}  // namespace Nuvero::Game
