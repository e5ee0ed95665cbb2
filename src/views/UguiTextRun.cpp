/*
 * Turns a font, a string and a colour into glyphs, size, pivot and an optional outline on a
 * retained element. There are two ways in: an instance owns its run, where Apply lays it out and
 * Place can move it again as the parent shifts, while the static Layout works on an element
 * supplied by the caller. Both compare before setting most properties, so repeating the same run
 * leaves those alone.
 */
#include "views/UguiTextRun.h"

#include "core/Rounding.h"
#include "render/Graphics.h"
#include "render/ImmediateDrawTarget.h"
#include "render/UguiGlyphText.h"
#include "render/UguiStroke.h"
#include "views/UguiDraw.h"
#include "views/UguiMath.h"

namespace Nuvero::Game {

using Engine::Platform::Color;

UguiTextRun::UguiTextRun(Node* parent, const std::string& name)
    : rect(UguiDraw::NewTextElement(parent, name)) {
  rect->SetAnchors(TopLeft, TopLeft);
  // Apply uses this pointer without a test, so the element must carry a UguiGlyphText graphic. The
  // stroke is optional and may stay null.
  glyphs = dynamic_cast<UguiGlyphText*>(rect->Graphic());
  for (const auto& effect : rect->Effects()) {
    if (auto* s = dynamic_cast<UguiStroke*>(effect.get())) stroke = s;
  }
}

void UguiTextRun::Apply(const std::shared_ptr<ScaledFont>& font, const std::u16string& cleanText,
                        int32_t argb, Vector2 localOrigin, Vector2 parentSurfaceOffset) {
  // Kept so that Place can be called later with a new parent offset and no new layout.
  origin = localOrigin;
  Color fill, outline;
  Graphics::Material material;
  bool outlined = false;
  Graphics::TextRunColors(*font, argb, fill, material, outlined, outline);
  // Laid out at the origin because only pivot, size and outline width are used here; the position
  // comes from Place.
  const auto layout = ImmediateDrawTarget::LayoutTextRun(*font, cleanText, 0, 0, outlined);
  font->PrepareGlyphs(cleanText);
  glyphs->SetRun(font, cleanText);
  if (glyphs->Material() != material) glyphs->SetMaterial(material);
  if (!UguiMath::SameColor(glyphs->GetColor(), fill)) glyphs->SetColor(fill);
  if (!UguiMath::Same(rect->Pivot(), layout.Pivot)) rect->SetPivot(layout.Pivot);
  UguiMath::SetSize(*rect, layout.Size);
  Place(parentSurfaceOffset);
  if (stroke != nullptr) {
    if (stroke->Enabled() != outlined) stroke->SetEnabled(outlined);
    if (outlined) stroke->Apply(outline, layout.OutlineWidth, UguiStroke::EightDirections);
  }
  if (!glyphs->Enabled()) glyphs->SetEnabled(true);
}

// Rounds in surface space, then converts back to the parent's. With a parent x of 10.25 and an
// origin of 2.5, 12.75 rounds to 13 and the element goes to 2.75. The y is negated because the
// surface counts downwards and the element's position upwards. Exact halves go to the even pixel,
// so 12.5 becomes 12.
void UguiTextRun::Place(Vector2 parentSurfaceOffset) {
  const float xs = RoundHalfToEven(parentSurfaceOffset.x + origin.x);
  const float ys = RoundHalfToEven(parentSurfaceOffset.y + origin.y);
  UguiMath::SetPosition(*rect, {xs - parentSurfaceOffset.x, parentSurfaceOffset.y - ys});
}

void UguiTextRun::SetActive(bool active) {
  if (rect->ActiveSelf() != active) rect->SetActive(active);
}

bool UguiTextRun::Layout(Node& rect, UguiGlyphText& glyphs, UguiStroke* stroke,
                         const std::shared_ptr<ScaledFont>& font, const std::u16string& text, int32_t x,
                         int32_t y, int32_t align, int32_t color, float pixelOffsetX, float alpha,
                         int32_t zoom) {
  const std::u16string str = Graphics::CleanDrawText(text);
  // Tested after cleaning, so text that cleans down to nothing is hidden as well.
  if (!font || str.empty()) {
    Show(&glyphs, stroke, false);
    return false;
  }
  const float width = font->MeasureWidth(str);
  const auto origin = Graphics::TextRunOrigin(*font, width, static_cast<float>(x * zoom),
                                              static_cast<float>(y * zoom), align, pixelOffsetX);
  Color fill, outline;
  Graphics::Material material;
  bool outlined = false;
  Graphics::TextRunColors(*font, color, fill, material, outlined, outline);
  const auto layout = ImmediateDrawTarget::LayoutTextRun(*font, width, origin.x, origin.y, outlined);
  font->PrepareGlyphs(str);
  glyphs.SetRun(font, str);
  if (glyphs.Material() != material) glyphs.SetMaterial(material);
  // Applied before the comparison, so a change of alpha alone still updates the colour. The
  // outline is faded by the same factor below.
  fill.a *= alpha;
  if (!UguiMath::SameColor(glyphs.GetColor(), fill)) glyphs.SetColor(fill);
  if (!UguiMath::Same(rect.Pivot(), layout.Pivot)) rect.SetPivot(layout.Pivot);
  UguiMath::SetSize(rect, layout.Size);
  UguiMath::SetPosition(rect, layout.Position);
  if (stroke != nullptr) {
    if (stroke->Enabled() != outlined) stroke->SetEnabled(outlined);
    if (outlined) {
      outline.a *= alpha;
      stroke->Apply(outline, layout.OutlineWidth, UguiStroke::EightDirections);
    }
  }
  Show(&glyphs, stroke, true);
  return true;
}

void UguiTextRun::Show(UguiGlyphText* glyphs, UguiStroke* stroke, bool visible) {
  if (glyphs != nullptr && glyphs->Enabled() != visible) glyphs->SetEnabled(visible);
  // Hiding turns the stroke off too, but showing leaves it alone, since whether a run is outlined
  // is decided by Layout.
  if (!visible && stroke != nullptr && stroke->Enabled()) stroke->SetEnabled(false);
}

}  // namespace Nuvero::Game
