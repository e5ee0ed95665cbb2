#pragma once

#include <memory>
#include <string>

#include "platform/TtfFont.h"
#include "render/TextFace.h"

namespace Nuvero::Engine::Rendering {

// A face over an outline font that is rasterised on demand at the pixel size
// each run is drawn at; its records at the base size drive measuring.
class DynamicTextFace : public TextFace {
 public:
  static constexpr char16_t CapitalReference = u'M';
  static constexpr float FallbackCapHeightRatio = 0.7f;

  // Rasterises the characters at the base size and keeps the records of those
  // the font has; the name is the font's name + "@" + the base size.
  static std::shared_ptr<DynamicTextFace> Create(std::shared_ptr<Platform::TtfFont> font, int basePixelSize,
                                                 float outlineWidth, const std::u16string& characters);

  // The pixel size a run at scaleY is rasterised at (halves to even, at least 1).
  int DrawPixelSize(float scaleY) const;
  static int RoundHalfUp(float value);

  bool UsesAlphaMask() const override { return true; }
  std::shared_ptr<Platform::PlatformTexture> Texture() override;
  std::shared_ptr<Platform::RetainedFontAsset> CorvelFont() override;
  void PrepareGlyphs(const std::u16string& text, float scaleY) override;
  void AppendGlyphs(Platform::RetainedMeshData& mesh, const std::u16string& text, float scaleX, float scaleY,
                    Platform::Color32 color) override;
  void PrepareGlyphsAt(const std::u16string& text, float scaleY, float pixelScaleY) override;
  void AppendGlyphsAt(Platform::RetainedMeshData& mesh, const std::u16string& text, float scaleX,
                      float scaleY, Platform::Color32 color, Platform::Vector2 pixelScale) override;

  int BasePixelSize() const { return basePixelSize; }

 private:
  void AppendTableGlyphs(Platform::RetainedMeshData& mesh, const std::u16string& text, float scaleX,
                         float scaleY, Platform::Color32 color, Platform::Vector2 pixelScale);
  // The glyph at the pixel size, its left edge at `left` target pixels from the run's origin.
  static void AppendPixelGlyph(Platform::RetainedMeshData& mesh, float left, const GlyphRecord& g,
                               Platform::Vector2 pixelScale, Platform::Color32 color);
  static Platform::Vector2 UsablePixelScale(Platform::Vector2 pixelScale);

  std::shared_ptr<Platform::TtfFont> font;
  int basePixelSize = 0;
};

}  // namespace Nuvero::Engine::Rendering
