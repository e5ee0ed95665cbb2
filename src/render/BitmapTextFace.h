#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "render/EncodedTexture.h"
#include "render/TextFace.h"

namespace Nuvero::Engine::Rendering {

// A face read from a bitmap-font descriptor (tagged text lines: "info",
// "common", "char") and one page image whose glyphs are drawn as they are.
class BitmapTextFace : public TextFace {
 public:
  // The capital letters whose glyph height gives the cap height (every letter but Y).
  static constexpr std::u16string_view CapitalReferences = u"MNBDCEFKAGHIJLOPQRSTUVWXZ";

  using Fields = std::map<std::u16string, std::u16string>;

  // Throws InvalidDataException when the page is not a PNG or JPEG image.
  static std::shared_ptr<BitmapTextFace> Load(const std::string& name, const std::u16string& descriptor,
                                              const Game::ImageBytes& pageImage);

  bool UsesAlphaMask() const override { return false; }
  std::shared_ptr<Platform::PlatformTexture> Texture() override;
  std::shared_ptr<Platform::RetainedFontAsset> CorvelFont() override { return corvelFont; }
  void AppendGlyphs(Platform::RetainedMeshData& mesh, const std::u16string& text, float scaleX, float scaleY,
                    Platform::Color32 color) override;

  // The tag of a descriptor line and its key=value fields (exposed for tests).
  static std::u16string ParseFields(std::u16string_view line, Fields& fields);
  static int32_t ReadInt(const Fields& fields, const std::u16string& key, int32_t fallback);

 private:
  static size_t SkipSpaces(std::u16string_view line, size_t i);
  static void ReadPadding(const Fields& fields, int32_t& top, int32_t& bottom);
  static int32_t ParseInt(const std::u16string& value);
  static GlyphRecord CreateGlyph(const Fields& fields, int32_t base, int32_t pageWidth, int32_t pageHeight);
  static float CapitalHeight(const std::unordered_map<char16_t, GlyphRecord>& glyphs, int32_t top,
                             int32_t bottom);
  void CreateCorvelFont();

  std::shared_ptr<Game::EncodedTexture> page;
  std::shared_ptr<Platform::RetainedFontAsset> corvelFont;
};

}  // namespace Nuvero::Engine::Rendering
