/*
 * Turns TrueType bytes into glyph pictures and packs them into one RGBA atlas for drawing text.
 * RequestCharactersInTexture opens a face for the pixel size through FaceAt, Rasterise draws each
 * new character, and Reserve finds it a place on the current shelf, calling Grow when the atlas is
 * too low. GetCharacterInfo only looks up what was requested before and derives texture
 * coordinates from the present atlas height, so they must be fetched again after a growth. Changed
 * pixels set dirty_, and the next Texture or Asset call builds a new texture from them.
 */
#include "platform/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>

#include "platform/RetainedCanvas.h"

namespace Nuvero::Engine::Platform {

namespace {
// Empty texels kept between neighbouring glyphs, so that filtered sampling at the edge of one does
// not pick up the next.
constexpr int GlyphPadding = 1;

// The game fonts hold one reference to the font library for the whole process
// (the library counts its users): others that start and quit it, such as the
// dialog renderer, can never close it under a font that is still open.
void EnsureTtf() {
  static std::mutex lock;
  static bool started = false;
  std::lock_guard guard(lock);
  if (started) return;
  if (TTF_Init() != 0) {
    throw std::runtime_error(std::string("Cannot start the font library: ") + TTF_GetError());
  }
  // Set only after success: a failed start throws and the next call tries again.
  started = true;
}
}  // namespace

struct TtfFont::SizedFace {
  TTF_Font* font = nullptr;
  ~SizedFace() {
    if (font != nullptr) {
      TTF_CloseFont(font);
    }
  }
};

TtfFont::TtfFont(std::vector<uint8_t> bytes, std::string name)
    : bytes_(std::move(bytes)),
      name_(std::move(name)),
      atlas_(static_cast<size_t>(AtlasWidth) * InitialAtlasHeight * 4, 0),
      asset_(std::make_shared<RetainedFontAsset>()) {
  asset_->name = name_;
}

// Defaulted here because SizedFace is complete only in this file. Members are destroyed in reverse
// order, so faces_ closes its fonts while bytes_, which they read from, still exists.
TtfFont::~TtfFont() = default;

std::shared_ptr<TtfFont> TtfFont::FromBytes(std::vector<uint8_t> bytes, std::string name) {
  // The upper bound keeps the cast to int in FaceAt from overflowing.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    throw std::runtime_error("Font " + name + " is empty or too large");
  }
  std::shared_ptr<TtfFont> font(new TtfFont(std::move(bytes), std::move(name)));
  // Opening one face is the test for valid font data; 16 is just a size to try, and the face stays
  // cached for later use.
  if (font->FaceAt(16) == nullptr) {
    throw std::runtime_error("Font " + font->name_ + " is not a TrueType font: " + TTF_GetError());
  }
  return font;
}

std::shared_ptr<TtfFont> TtfFont::FromFile(const std::string& path, std::string name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("Missing font file " + path);
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(std::move(bytes), std::move(name));
}

// Returns the cached face for this size or opens it. A failure gives null and is not cached, so a
// later call tries again.
TtfFont::SizedFace* TtfFont::FaceAt(int pixelSize) {
  auto it = faces_.find(pixelSize);
  if (it != faces_.end()) {
    return it->second.get();
  }
  EnsureTtf();
  // SDL reads straight from bytes_ without copying it, so the vector must not change or move its
  // storage while a face is open.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  if (rw == nullptr) {
    return nullptr;
  }
  // The 1 hands rw to SDL_ttf, which closes it even when opening fails.
  TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);
  if (font == nullptr) {
    return nullptr;
  }
  auto face = std::make_unique<SizedFace>();
  face->font = font;
  return faces_.emplace(pixelSize, std::move(face)).first->second.get();
}

void TtfFont::RequestCharactersInTexture(const std::u16string& characters, int pixelSize) {
  if (pixelSize < 1 || characters.empty()) {
    return;
  }
  SizedFace* face = nullptr;
  for (char16_t c : characters) {
    const auto key = std::make_pair(pixelSize, c);
    // Characters without a glyph are recorded too, so they are not tried again. This also skips
    // repeats within one string: "aab" rasterises two glyphs.
    if (glyphs_.count(key) != 0) {
      continue;
    }
    if (face == nullptr) {
      face = FaceAt(pixelSize);
      if (face == nullptr) {
        return;
      }
    }
    glyphs_[key] = Rasterise(*face, c);
  }
}

TtfFont::Placed TtfFont::Rasterise(SizedFace& face, char16_t character) {
  Placed placed;
  if (TTF_GlyphIsProvided32(face.font, character) == 0) {
    return placed;
  }
  if (TTF_GlyphMetrics32(face.font, character, &placed.minX, &placed.maxX, &placed.minY, &placed.maxY,
                         &placed.advance) != 0) {
    return placed;
  }
  placed.hasGlyph = true;
  const int w = placed.maxX - placed.minX;
  const int h = placed.maxY - placed.minY;
  if (w <= 0 || h <= 0) {
    return placed;  // a space: advance only
  }
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, character, SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) {
    return placed;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) {
    return placed;
  }
  // The rendered glyph has its pen origin at (max(0, -minX), max(ascent, maxY)).
  const int originX = std::max(0, -placed.minX);
  const int originY = std::max(TTF_FontAscent(face.font), placed.maxY);
  int x = 0;
  int y = 0;
  // Without room the record keeps its metrics but a width and height of 0, so text still advances
  // past the character.
  if (Reserve(w, h, x, y)) {
    placed.x = x;
    placed.y = y;
    placed.width = w;
    placed.height = h;
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int row = 0; row < h; ++row) {
      // Copies only the ink box out of the rendered surface. With an ascent of 20 and maxY of 15,
      // originY is 20 and the first ink row is 5; with minX of -2, originX is 2 and the first
      // column is 0. Pixels outside the surface stay transparent.
      const int sy = originY - placed.maxY + row;
      if (sy < 0 || sy >= rgba->h) {
        continue;
      }
      for (int col = 0; col < w; ++col) {
        const int sx = originX + placed.minX + col;
        if (sx < 0 || sx >= rgba->w) {
          continue;
        }
        const uint8_t alpha = src[static_cast<size_t>(sy) * rgba->pitch + static_cast<size_t>(sx) * 4 + 3];
        uint8_t* dst = &atlas_[(static_cast<size_t>(y + row) * AtlasWidth + (x + col)) * 4];
        dst[0] = dst[1] = dst[2] = 255;
        dst[3] = alpha;
      }
    }
    dirty_ = true;
  }
  SDL_FreeSurface(rgba);
  return placed;
}

// Fills shelves from left to right, and starts a new one below the tallest glyph when the row is
// full. On an empty atlas a 10 by 12 glyph lands at (1, 1) and leaves shelfX_ at 11, so the next
// starts at x 12 with column 11 empty. A following shelf begins at shelfY_ 13 and places its
// glyphs at y 14.
bool TtfFont::Reserve(int width, int height, int& x, int& y) {
  if (width + GlyphPadding > AtlasWidth) {
    return false;
  }
  if (shelfX_ + width + GlyphPadding > AtlasWidth) {
    shelfY_ += shelfHeight_ + GlyphPadding;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  while (shelfY_ + height + GlyphPadding > atlasHeight_) {
    if (atlasHeight_ * 2 > MaxAtlasHeight) {
      return false;
    }
    Grow();
  }
  x = shelfX_ + GlyphPadding;
  y = shelfY_ + GlyphPadding;
  shelfX_ += width + GlyphPadding;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

// The width stays fixed, so resizing adds rows at the end and leaves existing pixels where they
// are. Only v changes: a glyph top at row 256 has v 0.5 at height 512 and 0.75 at height 1024.
void TtfFont::Grow() {
  atlasHeight_ *= 2;
  atlas_.resize(static_cast<size_t>(AtlasWidth) * atlasHeight_ * 4, 0);
  dirty_ = true;
  // Texture coordinates of meshes built so far no longer hold.
  RetainedScene::GetInstance().NotifyFontTextureRebuilt();
}

bool TtfFont::GetCharacterInfo(char16_t character, int pixelSize, CharacterInfo& info) const {
  auto it = glyphs_.find(std::make_pair(pixelSize, character));
  if (it == glyphs_.end() || !it->second.hasGlyph) {
    return false;
  }
  const Placed& p = it->second;
  info = CharacterInfo();
  info.index = character;
  info.advance = p.advance;
  info.minX = p.minX;
  info.maxX = p.maxX;
  info.minY = p.minY;
  info.maxY = p.maxY;
  info.glyphWidth = p.width;
  info.glyphHeight = p.height;
  const float w = AtlasWidth;
  const auto h = static_cast<float>(atlasHeight_);
  const float u0 = static_cast<float>(p.x) / w;
  const float u1 = static_cast<float>(p.x + p.width) / w;
  // Atlas rows count downwards while v counts upwards, hence the subtraction from 1.
  const float vTop = 1 - static_cast<float>(p.y) / h;
  const float vBottom = 1 - static_cast<float>(p.y + p.height) / h;
  info.uvTopLeft = {u0, vTop};
  info.uvTopRight = {u1, vTop};
  info.uvBottomLeft = {u0, vBottom};
  info.uvBottomRight = {u1, vBottom};
  return true;
}

bool TtfFont::RenderGlyphBitmap(char16_t character, int pixelSize, int outline, GlyphBitmap& bitmap) {
  SizedFace* face = FaceAt(pixelSize);
  if (face == nullptr || TTF_GlyphIsProvided32(face->font, character) == 0) {
    return false;
  }
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(face->font, character, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    return false;
  }
  bitmap = GlyphBitmap();
  bitmap.advance = advance;
  // The same origin rule as the atlas; an outline grows the picture on every side.
  bitmap.originX = std::max(0, -minX) + std::max(0, outline);
  bitmap.originY = std::max(TTF_FontAscent(face->font), maxY) + std::max(0, outline);
  // A character without ink, such as a space, succeeds with an empty picture and a valid advance.
  if (maxX - minX <= 0 || maxY - minY <= 0) {
    return true;
  }
  TTF_SetFontOutline(face->font, std::max(0, outline));
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face->font, character, SDL_Color{255, 255, 255, 255});
  // The face is shared with the atlas, so the outline must be reset before any return, or glyphs
  // requested later would come out thickened.
  TTF_SetFontOutline(face->font, 0);
  if (rendered == nullptr) {
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) {
    return false;
  }
  bitmap.width = rgba->w;
  bitmap.height = rgba->h;
  bitmap.alpha.resize(static_cast<size_t>(rgba->w) * rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, which may be larger than four bytes times the width.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      bitmap.alpha[static_cast<size_t>(y) * rgba->w + x] = row[static_cast<size_t>(x) * 4 + 3];
    }
  }
  SDL_FreeSurface(rgba);
  return true;
}

int TtfFont::Kerning(char16_t first, char16_t second, int pixelSize) {
  SizedFace* face = FaceAt(pixelSize);
  return face == nullptr ? 0 : TTF_GetFontKerningSizeGlyphs32(face->font, first, second);
}

int TtfFont::Ascent(int pixelSize) {
  SizedFace* face = FaceAt(pixelSize);
  return face == nullptr ? 0 : TTF_FontAscent(face->font);
}

std::shared_ptr<PlatformTexture> TtfFont::Texture() {
  if (dirty_ || texture_ == nullptr) {
    texture_ = PlatformTexture::FromPixels(AtlasWidth, atlasHeight_, atlas_);
    // The asset object stays the same while its texture is replaced, so elements bound to it need
    // no new binding.
    asset_->texture = texture_;
    dirty_ = false;
  }
  return texture_;
}

std::shared_ptr<RetainedFontAsset> TtfFont::Asset() {
  Texture();
  return asset_;
}

}  // namespace Nuvero::Engine::Platform
