#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/CharacterInfo.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedTypes.h"
#include "render/GlyphMetricsTable.h"

namespace Nuvero::Engine::Rendering {

class ScaledFont;

// The per-character record of both kinds of face (the host font's record).
using GlyphRecord = Platform::CharacterInfo;

// One loaded font: glyph records at the face's own size, the texture that holds
// the glyph images and the vertical measures, all in pixels (y up from the
// baseline). Faces live for the whole process.
class TextFace {
 public:
  virtual ~TextFace() = default;

  std::string Name;
  float CapHeight = 0;
  float OutlineWidth = 0;
  float Ascent = 0;
  float Descent = 0;

  // True when the glyph texture is an alpha mask that the vertex colour tints.
  virtual bool UsesAlphaMask() const = 0;
  virtual std::shared_ptr<Platform::PlatformTexture> Texture() = 0;
  // The asset that a text element is bound to.
  virtual std::shared_ptr<Platform::RetainedFontAsset> CorvelFont() = 0;
  // Makes sure the glyphs of the text exist at the size drawn for scaleY.
  virtual void PrepareGlyphs(const std::u16string&, float) {}
  virtual void AppendGlyphs(Platform::RetainedMeshData& mesh, const std::u16string& text, float scaleX,
                            float scaleY, Platform::Color32 color) = 0;
  // The same run for a target that shows pixelScale pixels per unit (x, y). A
  // face that rasterises at the drawn size puts every glyph there at its own
  // pixel size on whole pixels of the run, so that it is drawn unscaled; the
  // pens, and so the advances, stay those of AppendGlyphs. Others draw as
  // AppendGlyphs.
  virtual void PrepareGlyphsAt(const std::u16string& text, float scaleY, float) {
    PrepareGlyphs(text, scaleY);
  }
  virtual void AppendGlyphsAt(Platform::RetainedMeshData& mesh, const std::u16string& text, float scaleX,
                              float scaleY, Platform::Color32 color, Platform::Vector2) {
    AppendGlyphs(mesh, text, scaleX, scaleY, color);
  }
  // Pixels at scaleX: with a metrics table its run width, else the native
  // width scaled. Virtual so that tests can stand in a face of fixed widths.
  virtual float MeasureWidth(const std::u16string& text, float scaleX);
  float MeasureNativeWidth(const std::u16string& text) const;

  // One scaled font per exact scale pair, created on first use (any thread).
  std::shared_ptr<ScaledFont> At(float scaleX, float scaleY);
  bool Supports(char16_t character) const { return glyphs.count(character) != 0; }
  const std::shared_ptr<const GlyphMetricsTable>& LayoutTable() const { return layoutTable; }
  bool TryGetMetrics(char16_t character, GlyphRecord& glyph) const;

  // Two triangles (bottom-left, top-left, top-right; top-right, bottom-right,
  // bottom-left) with the glyph's texture corners.
  static void AppendQuad(Platform::RetainedMeshData& mesh, float left, float bottom, float right, float top,
                         const GlyphRecord& glyph, Platform::Color32 color);

 protected:
  // Stores the measures, finds the metrics table of the name and takes the
  // ascent and descent from the glyphs.
  void Build(std::string name, std::unordered_map<char16_t, GlyphRecord> faceGlyphs, float capHeight,
             float outlineWidth);

  std::unordered_map<char16_t, GlyphRecord> glyphs;
  std::shared_ptr<const GlyphMetricsTable> layoutTable;

 private:
  std::mutex scaledFontsLock;
  std::map<std::pair<float, float>, std::shared_ptr<ScaledFont>> scaledFonts;
};

// A face at a horizontal and a vertical scale: what drawing and measuring pass
// around.
class ScaledFont {
 public:
  ScaledFont(TextFace* face, float scaleX, float scaleY);

  TextFace* Face;
  float ScaleX;
  float ScaleY;
  // Face name + "@" + ScaleX + "x" + ScaleY, shortest float forms ("font3@40@0.96x0.96").
  std::string CacheKey;

  float CapHeight() const { return Face->CapHeight * ScaleY; }
  float Ascent() const { return Face->Ascent * ScaleY; }
  float Descent() const { return Face->Descent * ScaleY; }
  float OutlineWidth() const { return Face->OutlineWidth * ScaleX; }
  bool UsesAlphaMask() const { return Face->UsesAlphaMask(); }
  float MeasureWidth(const std::u16string& text) const { return Face->MeasureWidth(text, ScaleX); }
  void PrepareGlyphs(const std::u16string& text) const { Face->PrepareGlyphs(text, ScaleY); }
};

}  // namespace Nuvero::Engine::Rendering
