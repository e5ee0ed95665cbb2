/*
 * Holds the glyphs of one typeface, measures text with them and turns single glyphs into mesh
 * triangles. Build fills the face and must come first, since measuring and the scaled fonts read
 * what it stores. At then hands out one shared ScaledFont per pair of scales.
 */
#include "render/TextFace.h"

#include <algorithm>
#include <charconv>

namespace Nuvero::Engine::Rendering {

namespace {
// Shortest text that reads back as the same float, so 1.5 gives "1.5" and different scales give
// different cache keys.
std::string ShortestFloat(float value) {
  char buffer[32];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}
}  // namespace

void TextFace::Build(std::string name, std::unordered_map<char16_t, GlyphRecord> faceGlyphs, float capHeight,
                     float outlineWidth) {
  Name = std::move(name);
  glyphs = std::move(faceGlyphs);
  CapHeight = capHeight;
  OutlineWidth = outlineWidth;
  layoutTable = GlyphMetricsTable::Find(Name);
  // Starting from 0 drops the values of an earlier Build and keeps both from going negative. A
  // lowest minY of -3 gives a Descent of 3.
  Ascent = 0;
  Descent = 0;
  for (const auto& [c, glyph] : glyphs) {
    Ascent = std::max(Ascent, static_cast<float>(glyph.maxY));
    Descent = std::max(Descent, static_cast<float>(-glyph.minY));
  }
}

// The lock covers lookup and creation, so concurrent callers get the same font. The font keeps a
// raw pointer to this face and must not be used after it.
std::shared_ptr<ScaledFont> TextFace::At(float scaleX, float scaleY) {
  std::lock_guard<std::mutex> lock(scaledFontsLock);
  auto& slot = scaledFonts[{scaleX, scaleY}];
  if (!slot) {
    slot = std::make_shared<ScaledFont>(this, scaleX, scaleY);
  }
  return slot;
}

bool TextFace::TryGetMetrics(char16_t character, GlyphRecord& glyph) const {
  auto it = glyphs.find(character);
  if (it == glyphs.end()) return false;
  glyph = it->second;
  return true;
}

float TextFace::MeasureWidth(const std::u16string& text, float scaleX) {
  if (text.empty()) return 0;
  if (layoutTable) return layoutTable->MeasureRun(text, scaleX);
  return MeasureNativeWidth(text) * scaleX;
}

// The last glyph counts to its right edge, not its advance. With outline 1 and two glyphs of maxX
// 8 and advance 10, the pen moves to 11 and the width is 11 + 8 + 1 = 20. Characters without a
// glyph add nothing.
float TextFace::MeasureNativeWidth(const std::u16string& text) const {
  float pen = 0;
  float width = 0;
  for (char16_t c : text) {
    auto it = glyphs.find(c);
    if (it == glyphs.end()) continue;
    width = pen + static_cast<float>(it->second.maxX) + OutlineWidth;
    pen += OutlineWidth + static_cast<float>(it->second.advance);
  }
  return width;
}

void TextFace::AppendQuad(Platform::RetainedMeshData& mesh, float left, float bottom, float right, float top,
                          const GlyphRecord& glyph, Platform::Color32 color) {
  // Glyph coordinates have v = 1 at the top; mesh coordinates grow downwards.
  auto vertex = [&](float x, float y, Platform::Vector2 uv) {
    return Platform::RetainedVertex{{x, y}, color, {uv.x, 1 - uv.y}};
  };
  const auto bl = vertex(left, bottom, glyph.uvBottomLeft);
  const auto tl = vertex(left, top, glyph.uvTopLeft);
  const auto tr = vertex(right, top, glyph.uvTopRight);
  const auto br = vertex(right, bottom, glyph.uvBottomRight);
  // Two triangles sharing the diagonal from bottom left to top right, six vertices without an
  // index list.
  mesh.vertices.insert(mesh.vertices.end(), {bl, tl, tr, tr, br, bl});
}

ScaledFont::ScaledFont(TextFace* face, float scaleX, float scaleY)
    : Face(face),
      ScaleX(scaleX),
      ScaleY(scaleY),
      CacheKey(face->Name + "@" + ShortestFloat(scaleX) + "x" + ShortestFloat(scaleY)) {}

}  // namespace Nuvero::Engine::Rendering
