/*
 * Draws text from an outline font, rasterising glyphs at the pixel size they will cover on the
 * target. Create records the glyphs at the base size, and those records supply the advances, while
 * each draw asks the font for bitmaps at the size from DrawPixelSize. Prepare calls request the
 * characters at that size, and the append calls then look them up and emit quads. Where a
 * layoutTable is present, it sets the spacing instead of the base advances.
 */
#include "render/DynamicTextFace.h"

#include <algorithm>
#include <cmath>

#include "core/Errors.h"

namespace Nuvero::Engine::Rendering {

std::shared_ptr<DynamicTextFace> DynamicTextFace::Create(std::shared_ptr<Platform::TtfFont> font,
                                                         int basePixelSize, float outlineWidth,
                                                         const std::u16string& characters) {
  if (!font) {
    throw Game::ArgumentNullException("font");
  }
  font->RequestCharactersInTexture(characters, basePixelSize);
  std::unordered_map<char16_t, GlyphRecord> glyphs;
  for (char16_t c : characters) {
    // Skips repeats of a character already recorded; one the font lacks gets no record.
    if (glyphs.count(c) != 0) continue;
    GlyphRecord info;
    if (font->GetCharacterInfo(c, basePixelSize, info)) {
      glyphs[c] = info;
    }
  }
  // The cap height is the top of M above the baseline, or 0.7 of the size without an M: 28 for a
  // base size of 40.
  auto m = glyphs.find(CapitalReference);
  const float capHeight = m != glyphs.end() ? static_cast<float>(m->second.maxY)
                                            : static_cast<float>(basePixelSize) * FallbackCapHeightRatio;
  auto face = std::shared_ptr<DynamicTextFace>(new DynamicTextFace());
  face->font = std::move(font);
  face->basePixelSize = basePixelSize;
  // Reads the name through face->font, because the font parameter has been moved from.
  face->Build(face->font->Name() + "@" + std::to_string(basePixelSize), std::move(glyphs), capHeight,
              outlineWidth);
  return face;
}

// With a base size of 25, a scale of 0.5 gives 12.5 and rounds to 12; with 27 it gives 13.5 and
// rounds to 14. The cap of 4096 is applied before the conversion to int.
int DynamicTextFace::DrawPixelSize(float scaleY) const {
  const float size = std::nearbyint(static_cast<float>(basePixelSize) * scaleY);
  return size < 1 ? 1 : static_cast<int>(std::min(size, 4096.0f));
}

int DynamicTextFace::RoundHalfUp(float value) {
  return static_cast<int>(std::floor(value + 0.5f));
}

std::shared_ptr<Platform::PlatformTexture> DynamicTextFace::Texture() {
  return font ? font->Texture() : nullptr;
}

std::shared_ptr<Platform::RetainedFontAsset> DynamicTextFace::CorvelFont() {
  return font ? font->Asset() : nullptr;
}

// Each axis falls back to 1 on its own, so {0, 2} becomes {1, 2}. Later code divides by both
// values, so neither may be zero.
Platform::Vector2 DynamicTextFace::UsablePixelScale(Platform::Vector2 pixelScale) {
  auto usable = [](float v) { return std::isfinite(v) && v > 0.001f && v < 1000 ? v : 1.0f; };
  return {usable(pixelScale.x), usable(pixelScale.y)};
}

void DynamicTextFace::PrepareGlyphs(const std::u16string& text, float scaleY) {
  PrepareGlyphsAt(text, scaleY, 1);
}

// The size must be worked out exactly as in AppendGlyphsAt, or the glyphs requested here would not
// be the ones looked up there.
void DynamicTextFace::PrepareGlyphsAt(const std::u16string& text, float scaleY, float pixelScaleY) {
  if (text.empty() || !font) return;
  font->RequestCharactersInTexture(text, DrawPixelSize(scaleY * UsablePixelScale({1, pixelScaleY}).y));
}

void DynamicTextFace::AppendGlyphs(Platform::RetainedMeshData& mesh, const std::u16string& text, float scaleX,
                                   float scaleY, Platform::Color32 color) {
  AppendGlyphsAt(mesh, text, scaleX, scaleY, color, {1, 1});
}

void DynamicTextFace::AppendPixelGlyph(Platform::RetainedMeshData& mesh, float left, const GlyphRecord& g,
                                       Platform::Vector2 pixelScale, Platform::Color32 color) {
  // Horizontal sizes follow the vertical scale, so that a target stretched
  // unevenly stretches the glyphs as before.
  const float right = left + static_cast<float>(g.maxX - g.minX) * pixelScale.x / pixelScale.y;
  // Glyph records at the draw size are in target pixels; dividing by the scale brings the quad
  // back to the run's units.
  AppendQuad(mesh, left / pixelScale.x, static_cast<float>(g.minY) / pixelScale.y, right / pixelScale.x,
             static_cast<float>(g.maxY) / pixelScale.y, g, color);
}

void DynamicTextFace::AppendGlyphsAt(Platform::RetainedMeshData& mesh, const std::u16string& text,
                                     float scaleX, float scaleY, Platform::Color32 color,
                                     Platform::Vector2 pixelScale) {
  if (!font) return;
  const Platform::Vector2 ps = UsablePixelScale(pixelScale);
  if (layoutTable) {
    AppendTableGlyphs(mesh, text, scaleX, scaleY, color, ps);
    return;
  }
  const int size = DrawPixelSize(scaleY * ps.y);
  float pen = 0;
  for (char16_t c : text) {
    auto base = glyphs.find(c);
    if (base == glyphs.end()) continue;
    GlyphRecord g;
    if (font->GetCharacterInfo(c, size, g) && g.glyphWidth > 0 && g.glyphHeight > 0) {
      // The pen is rounded to a whole target pixel before the glyph's own offset is added.
      AppendPixelGlyph(mesh, std::nearbyint(pen * ps.x) + static_cast<float>(g.minX) * ps.x / ps.y, g, ps,
                       color);
    }
    // Advances by the base-size record, not by g, so the run's width does not depend on how the
    // draw size was rounded.
    pen += (OutlineWidth + static_cast<float>(base->second.advance)) * scaleX;
  }
}

void DynamicTextFace::AppendTableGlyphs(Platform::RetainedMeshData& mesh, const std::u16string& text,
                                        float scaleX, float scaleY, Platform::Color32 color,
                                        Platform::Vector2 pixelScale) {
  const int size = DrawPixelSize(scaleY * pixelScale.y);
  float pen = 0;
  bool first = true;
  GlyphMetrics previous;
  char16_t previousCharacter = 0;
  for (char16_t c : text) {
    GlyphMetrics m;
    // A character missing from the table leaves previous untouched, so the next one is spaced
    // against the last character that was found.
    if (!layoutTable->TryGet(c, m)) continue;
    pen += first ? layoutTable->FirstPen(m, scaleX)
                 : layoutTable->NextPen(previous, previousCharacter, c, scaleX);
    first = false;
    GlyphRecord g;
    if (font->GetCharacterInfo(c, size, g) && g.glyphWidth > 0 && g.glyphHeight > 0) {
      const float left = std::floor((pen + static_cast<float>(m.FillOffset) * scaleX) * pixelScale.x + 0.5f);
      AppendPixelGlyph(mesh, left, g, pixelScale, color);
    }
    // Updated even when no bitmap was drawn, since spacing depends on the table and not on the
    // font.
    previous = m;
    previousCharacter = c;
  }
}

}  // namespace Nuvero::Engine::Rendering
