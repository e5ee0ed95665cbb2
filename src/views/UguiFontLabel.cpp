/*
 * Creates a text node with its label behaviour and lays the text out again only when something it
 * depends on has changed. Set stores new values and marks them dirty, then Refresh compares the
 * dirty flag, font and zoom with what was last applied before calling UguiTextRun.
 */
#include "views/UguiFontLabel.h"

#include "data/DataCenter.h"
#include "render/Graphics.h"
#include "render/UguiGlyphText.h"
#include "render/UguiStroke.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

UguiFontLabel* UguiFontLabel::Create(Engine::Platform::RetainedNode* parent, const std::string& name,
                                     FontSource fontSource) {
  auto* rect = UguiDraw::NewTextElement(parent, name);
  auto* label = rect->AddBehaviour<UguiFontLabel>();
  label->glyphs = dynamic_cast<UguiGlyphText*>(rect->Graphic());
  // front() needs at least one effect on the node; the outline that NewTextElement adds meets
  // this.
  label->stroke = dynamic_cast<UguiStroke*>(rect->Effects().front().get());
  label->fontSource = std::move(fontSource);
  return label;
}

void UguiFontLabel::Set(const std::u16string& value, int32_t px, int32_t py, int32_t alignment,
                        int32_t argb) {
  if (value != text || px != x || py != y || alignment != align || argb != color) {
    text = value;
    x = px;
    y = py;
    align = alignment;
    color = argb;
    dirty = true;
  }
  Refresh();
}

std::shared_ptr<UguiFontLabel::ScaledFont> UguiFontLabel::ResolveFont() {
  const int32_t zoom = Graphics::WideViewBaseZoom();
  // A null font is cached too, and a source that changes its answer is asked again only once the
  // base zoom differs.
  if (resolved && resolvedFontZoom == zoom) return resolvedFont;
  resolvedFont = fontSource ? fontSource() : nullptr;
  resolvedFontZoom = zoom;
  resolved = true;
  return resolvedFont;
}

void UguiFontLabel::Refresh() {
  // Returning here leaves dirty set, so the layout is still due later.
  if (glyphs == nullptr || Node() == nullptr) return;
  auto font = ResolveFont();
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  if (!dirty && font == appliedFont && zoom == appliedZoom) return;
  appliedFont = font;
  appliedZoom = zoom;
  dirty = false;
  UguiTextRun::Layout(*Node(), *glyphs, stroke, font, text, x, y, align, color, 0, 1, zoom);
}

void UguiFontLabel::Show(bool visible) {
  UguiTextRun::Show(glyphs, stroke, visible);
}

}  // namespace Nuvero::Game
