/*
 * Keeps one text element and lays it out again when something it depends on differs from the last
 * layout. Set stores the request, Apply performs the layout and records the font and zoom used,
 * and LateUpdate compares those two with the current ones.
 */
#include "views/hud/UguiHudLabel.h"

#include "data/DataCenter.h"
#include "render/UguiGlyphText.h"
#include "render/UguiStroke.h"
#include "views/UguiDraw.h"
#include "views/UguiTextRun.h"
#include "views/hud/UguiHudFonts.h"

namespace Nuvero::Game {

UguiHudLabel* UguiHudLabel::Create(Engine::Platform::RetainedNode* parent, const std::string& name) {
  auto* rect = UguiDraw::NewTextElement(parent, name);
  auto* label = rect->AddBehaviour<UguiHudLabel>();
  label->glyphs = dynamic_cast<UguiGlyphText*>(rect->Graphic());
  for (const auto& effect : rect->Effects()) {
    // With several strokes on the element the last one is kept; with none, stroke stays null.
    if (auto* s = dynamic_cast<UguiStroke*>(effect.get())) label->stroke = s;
  }
  return label;
}

void UguiHudLabel::Set(int32_t labelFontKey, const std::u16string& value, int32_t labelX, int32_t labelY,
                       int32_t labelAlign, int32_t argb, float offsetX) {
  // The font is resolved before the comparison because one key can yield another font later, which
  // must count as a change.
  auto font = UguiHudFonts::Resolve(labelFontKey);
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  if (labelFontKey == fontKey && labelX == x && labelY == y && labelAlign == align && argb == color &&
      offsetX == pixelOffsetX && value == text && font == appliedFont && zoom == appliedZoom) {
    return;
  }
  fontKey = labelFontKey;
  if (value != text) text = value;
  x = labelX;
  y = labelY;
  align = labelAlign;
  color = argb;
  pixelOffsetX = offsetX;
  Apply(font, zoom);
}

void UguiHudLabel::Apply(const std::shared_ptr<ScaledFont>& font, int32_t zoom) {
  appliedFont = font;
  appliedZoom = zoom;
  ++layouts;
  if (glyphs == nullptr || Node() == nullptr) return;
  UguiTextRun::Layout(*Node(), *glyphs, stroke, font, text, x, y, align, color, pixelOffsetX, 1, zoom);
}

void UguiHudLabel::Show(bool visible) {
  UguiTextRun::Show(glyphs, stroke, visible);
}

void UguiHudLabel::LateUpdate() {
  // Until the first Set there is no request to lay out again.
  if (fontKey == UnsetFontKey) return;
  auto font = UguiHudFonts::Resolve(fontKey);
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  if (font != appliedFont || zoom != appliedZoom) Apply(font, zoom);
}

}  // namespace Nuvero::Game
