#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/CharacterInfo.h"
#include "platform/PlatformTexture.h"
#include "platform/RetainedElements.h"

namespace Nuvero::Engine::Platform {

// An outline font rasterised on demand at any pixel size into one glyph atlas
// (white glyphs whose alpha is the coverage, so the vertex colour tints them).
// Glyphs once placed never move; when the atlas must grow, its height doubles,
// the texture coordinates of every glyph change and the retained scene is told
// that a font texture was rebuilt. Main thread only.
class TtfFont {
 public:
  static constexpr int AtlasWidth = 1024;
  static constexpr int InitialAtlasHeight = 512;
  static constexpr int MaxAtlasHeight = 8192;

  // The font in the given TrueType bytes; throws std::runtime_error when they
  // are no font.
  static std::shared_ptr<TtfFont> FromBytes(std::vector<uint8_t> bytes, std::string name);
  // Reads the file; throws std::runtime_error when it is missing or no font.
  static std::shared_ptr<TtfFont> FromFile(const std::string& path, std::string name);

  ~TtfFont();
  TtfFont(const TtfFont&) = delete;
  TtfFont& operator=(const TtfFont&) = delete;

  const std::string& Name() const { return name_; }
  // Puts the glyphs of the characters at this pixel size into the atlas.
  void RequestCharactersInTexture(const std::u16string& characters, int pixelSize);
  // The record of a character already requested at this size; false otherwise
  // or when the font has no glyph for it.
  bool GetCharacterInfo(char16_t character, int pixelSize, CharacterInfo& info) const;
  // The atlas as it is now (a new texture object after every change).
  std::shared_ptr<PlatformTexture> Texture();
  // The asset that text elements bind to; its texture follows Texture().
  std::shared_ptr<RetainedFontAsset> Asset();
  int AtlasHeight() const { return atlasHeight_; }

  // One glyph rasterised on its own (the font tools): the coverage of the glyph
  // grown by `outline` pixels on every side when outline > 0, and where the pen
  // origin (baseline, left) lies in it.
  struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;  // the baseline row
    int advance = 0;
    std::vector<uint8_t> alpha;
  };
  bool RenderGlyphBitmap(char16_t character, int pixelSize, int outline, GlyphBitmap& bitmap);
  // Kerning between two characters at a pixel size, pixels.
  int Kerning(char16_t first, char16_t second, int pixelSize);
  int Ascent(int pixelSize);

 private:
  struct Placed {
    bool hasGlyph = false;
    int advance = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int x = 0, y = 0, width = 0, height = 0;  // atlas pixels, y down
  };
  struct SizedFace;

  TtfFont(std::vector<uint8_t> bytes, std::string name);
  SizedFace* FaceAt(int pixelSize);
  Placed Rasterise(SizedFace& face, char16_t character);
  bool Reserve(int width, int height, int& x, int& y);
  void Grow();

  std::vector<uint8_t> bytes_;
  std::string name_;
  std::map<int, std::unique_ptr<SizedFace>> faces_;
  std::map<std::pair<int, char16_t>, Placed> glyphs_;
  std::vector<uint8_t> atlas_;
  int atlasHeight_ = InitialAtlasHeight;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool dirty_ = true;
  std::shared_ptr<PlatformTexture> texture_;
  std::shared_ptr<RetainedFontAsset> asset_;
};

}  // namespace Nuvero::Engine::Platform
