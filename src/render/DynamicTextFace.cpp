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
    if (glyphs.count(c) != 0) continue;
    GlyphRecord info;
    if (font->GetCharacterInfo(c, basePixelSize, info)) {
      glyphs[c] = info;
    }
  }
  auto m = glyphs.find(CapitalReference);
  const float capHeight = m != glyphs.end() ? static_cast<float>(m->second.maxY)
                                            : static_cast<float>(basePixelSize) * FallbackCapHeightRatio;
  auto face = std::shared_ptr<DynamicTextFace>(new DynamicTextFace());
  face->font = std::move(font);
  face->basePixelSize = basePixelSize;
  face->Build(face->font->Name() + "@" + std::to_string(basePixelSize), std::move(glyphs), capHeight,
              outlineWidth);
  return face;
}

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

void DynamicTextFace::PrepareGlyphs(const std::u16string& text, float scaleY) {
  if (text.empty() || !font) return;
  font->RequestCharactersInTexture(text, DrawPixelSize(scaleY));
}

void DynamicTextFace::AppendGlyphs(Platform::RetainedMeshData& mesh, const std::u16string& text, float scaleX,
                                   float scaleY, Platform::Color32 color) {
  if (!font) return;
  if (layoutTable) {
    AppendTableGlyphs(mesh, text, scaleX, scaleY, color);
    return;
  }
  const int size = DrawPixelSize(scaleY);
  float pen = 0;
  for (char16_t c : text) {
    auto base = glyphs.find(c);
    if (base == glyphs.end()) continue;
    GlyphRecord g;
    if (font->GetCharacterInfo(c, size, g) && g.glyphWidth > 0 && g.glyphHeight > 0) {
      const float x0 = std::nearbyint(pen);
      const float left = x0 + static_cast<float>(g.minX);
      AppendQuad(mesh, left, static_cast<float>(g.minY), left + static_cast<float>(g.maxX - g.minX),
                 static_cast<float>(g.maxY), g, color);
    }
    pen += (OutlineWidth + static_cast<float>(base->second.advance)) * scaleX;
  }
}

void DynamicTextFace::AppendTableGlyphs(Platform::RetainedMeshData& mesh, const std::u16string& text,
                                        float scaleX, float scaleY, Platform::Color32 color) {
  const int size = DrawPixelSize(scaleY);
  float pen = 0;
  bool first = true;
  GlyphMetrics previous;
  char16_t previousCharacter = 0;
  for (char16_t c : text) {
    GlyphMetrics m;
    if (!layoutTable->TryGet(c, m)) continue;
    pen += first ? layoutTable->FirstPen(m, scaleX)
                 : layoutTable->NextPen(previous, previousCharacter, c, scaleX);
    first = false;
    GlyphRecord g;
    if (font->GetCharacterInfo(c, size, g) && g.glyphWidth > 0 && g.glyphHeight > 0) {
      const float left = std::floor(pen + static_cast<float>(m.FillOffset) * scaleX + 0.5f);
      AppendQuad(mesh, left, static_cast<float>(g.minY), left + static_cast<float>(g.maxX - g.minX),
                 static_cast<float>(g.maxY), g, color);
    }
    previous = m;
    previousCharacter = c;
  }
}

}  // namespace Nuvero::Engine::Rendering
