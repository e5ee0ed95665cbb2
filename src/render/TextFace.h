#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/RetainedElements.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Engine::Rendering {

class ScaledFont;

// A loaded font: glyphs, their texture and the vertical measures (declaration
// only: what the drawing code uses; the font work fills it in).
class TextFace {
 public:
  virtual ~TextFace() = default;

  std::string Name;
  float CapHeight = 0;
  float OutlineWidth = 0;
  float Ascent = 0;
  float Descent = 0;

  virtual bool UsesAlphaMask() const = 0;
  virtual std::shared_ptr<Platform::PlatformTexture> Texture() = 0;
  virtual std::shared_ptr<Platform::RetainedFontAsset> CorvelFont() = 0;
  virtual void PrepareGlyphs(const std::u16string&, float) {}
  virtual void AppendGlyphs(Platform::RetainedMeshData& mesh, const std::u16string& text, float scaleX,
                            float scaleY, Platform::Color32 color) = 0;
  virtual float MeasureWidth(const std::u16string& text, float scaleX) = 0;

  // One scaled font per exact scale pair, created on first use.
  std::shared_ptr<ScaledFont> At(float scaleX, float scaleY);

 private:
  std::map<std::pair<float, float>, std::shared_ptr<ScaledFont>> scaledFonts;
};

// A face at a horizontal and a vertical scale.
class ScaledFont {
 public:
  ScaledFont(TextFace* face, float scaleX, float scaleY) : Face(face), ScaleX(scaleX), ScaleY(scaleY) {}

  TextFace* Face;
  float ScaleX;
  float ScaleY;

  float CapHeight() const { return Face->CapHeight * ScaleY; }
  float Ascent() const { return Face->Ascent * ScaleY; }
  float Descent() const { return Face->Descent * ScaleY; }
  float OutlineWidth() const { return Face->OutlineWidth * ScaleX; }
  bool UsesAlphaMask() const { return Face->UsesAlphaMask(); }
  float MeasureWidth(const std::u16string& text) const { return Face->MeasureWidth(text, ScaleX); }
  void PrepareGlyphs(const std::u16string& text) const { Face->PrepareGlyphs(text, ScaleY); }
};

inline std::shared_ptr<ScaledFont> TextFace::At(float scaleX, float scaleY) {
  auto& slot = scaledFonts[{scaleX, scaleY}];
  if (!slot) {
    slot = std::make_shared<ScaledFont>(this, scaleX, scaleY);
  }
  return slot;
}

}  // namespace Nuvero::Engine::Rendering
