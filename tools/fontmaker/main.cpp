// Makes the packaged fonts from DejaVu Sans:
//   <assets>/NuveroFonts/font3          the outline font (the TrueType file itself)
//   <assets>/NuveroData/font8|font9|font9b.fnt/.png   bitmap fonts with one page each
//   <assets>/NuveroData/font_metrics.txt the layout table of the outline face at 40 px
// Usage: nuvero-fontmaker <assets dir> <regular .ttf> <bold .ttf>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/TextUtils.h"
#include "platform/PlatformTexture.h"
#include "platform/TtfFont.h"
#include "render/Graphics.h"

namespace fs = std::filesystem;
using Nuvero::Engine::Platform::PlatformTexture;
using Nuvero::Engine::Platform::TtfFont;

namespace {

// Row stride of the page in pixels, shared by the packer, the glyph copy and the scaleW value. A
// glyph may be at most 511 wide, because Place checks the width only to decide on a new shelf.
constexpr int PageWidth = 512;

struct BitmapFontStyle {
  const char* name;
  bool bold;
  int pixelSize;
  int outline;  // dark border baked into the page, pixels
};

// One char line of the .fnt file. MakeBitmapFont fills it by position, so the field order matters;
// a blank glyph keeps zeros everywhere except id and xadvance.
struct PackedGlyph {
  char16_t id;
  int x, y, width, height, xoffset, yoffset, xadvance;
};

// A shelf packer over a page whose height grows as needed.
struct Page {
  std::vector<uint8_t> rgba = std::vector<uint8_t>(static_cast<size_t>(PageWidth) * 64 * 4, 0);
  int height = 64;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;

  // Returns the top-left corner for a w x h glyph and keeps one transparent pixel between
  // neighbours. On an empty page a 20 x 30 glyph lands at (1, 1) and the next one at x = 22; after
  // a shelf break the following glyph starts at y = 32.
  void Place(int w, int h, int& x, int& y) {
    if (shelfX + w + 1 > PageWidth) {
      shelfY += shelfHeight + 1;
      shelfX = 0;
      shelfHeight = 0;
    }
    while (shelfY + h + 1 > height) {
      height *= 2;
      // Rows have a fixed width, so growing the buffer leaves placed glyphs at their offsets and
      // adds clear rows below.
      rgba.resize(static_cast<size_t>(PageWidth) * height * 4, 0);
    }
    x = shelfX + 1;
    y = shelfY + 1;
    shelfX += w + 1;
    shelfHeight = std::max(shelfHeight, h);
  }
};

void WriteFile(const fs::path& path, const std::string& text) {
  // Binary mode keeps the line ends as written on every platform.
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("Cannot write " + path.string());
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("Cannot write " + path.string());
}

// Renders, composes, crops and packs each character, and writes the .fnt text last, since page
// height and line height are known only once every glyph is placed.
void MakeBitmapFont(const BitmapFontStyle& style, TtfFont& font, const fs::path& dataDir) {
  const std::u16string& characters = Nuvero::Game::Graphics::glyphCharset;
  // The outline is added so that a border rising above the ascent still gets a yoffset of zero or
  // more.
  const int base = font.Ascent(style.pixelSize) + style.outline;
  Page page;
  std::vector<PackedGlyph> packed;
  int lineBottom = 0;
  for (char16_t c : characters) {
    // A character repeated in the set gets one entry only.
    if (std::any_of(packed.begin(), packed.end(), [c](const PackedGlyph& g) { return g.id == c; })) continue;
    TtfFont::GlyphBitmap fill;
    // A character that cannot be rendered gets no entry at all, unlike a blank one.
    if (!font.RenderGlyphBitmap(c, style.pixelSize, 0, fill)) continue;
    PackedGlyph glyph{c, 0, 0, 0, 0, 0, 0, fill.advance + style.outline};
    // Blank characters such as a space take no room on the page but must keep their advance.
    if (fill.alpha.empty()) {
      packed.push_back(glyph);
      continue;
    }
    // Compose: the dark border below, the white glyph on top, both with their
    // pen origins at the same point.
    TtfFont::GlyphBitmap border;
    // Without a usable border the glyph falls back to the plain fill and its own box.
    const bool outlined = style.outline > 0 &&
                          font.RenderGlyphBitmap(c, style.pixelSize, style.outline, border) &&
                          !border.alpha.empty();
    const int ox = outlined ? border.originX : fill.originX;
    const int oy = outlined ? border.originY : fill.originY;
    const int w = outlined ? std::max(border.width, fill.width + 2 * style.outline) : fill.width;
    const int h = outlined ? std::max(border.height, fill.height + 2 * style.outline) : fill.height;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
    // Source-over blending with straight alpha. White at alpha 128 over an opaque shade of 24
    // gives 128 + 24 * 127 / 255, about 139.95, stored as 140.
    auto blend = [&](const TtfFont::GlyphBitmap& src, int dx, int dy, uint8_t shade) {
      for (int y = 0; y < src.height; ++y) {
        for (int x = 0; x < src.width; ++x) {
          const int tx = x + dx, ty = y + dy;
          if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
          const float a = src.alpha[static_cast<size_t>(y) * src.width + x] / 255.0f;
          uint8_t* p = &rgba[(static_cast<size_t>(ty) * w + tx) * 4];
          const float da = p[3] / 255.0f;
          const float oa = a + da * (1 - a);
          // Skips pixels where both layers are clear, which would otherwise divide by zero.
          if (oa <= 0) continue;
          for (int k = 0; k < 3; ++k) {
            p[k] = static_cast<uint8_t>((shade * a + p[k] * da * (1 - a)) / oa + 0.5f);
          }
          p[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
        }
      }
    };
    // The border has to go first, or it would darken the white glyph.
    if (outlined) blend(border, ox - border.originX, oy - border.originY, 24);
    blend(fill, ox - fill.originX, oy - fill.originY, 255);
    // Crop to what is covered.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] != 0) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
      }
    }
    // A bitmap can exist and still cover nothing; it is then recorded like a blank.
    if (x1 < 0) {
      packed.push_back(glyph);
      continue;
    }
    glyph.width = x1 - x0 + 1;
    glyph.height = y1 - y0 + 1;
    page.Place(glyph.width, glyph.height, glyph.x, glyph.y);
    for (int y = 0; y < glyph.height; ++y) {
      // Copied row by row because the glyph box and the page have different strides.
      std::copy_n(&rgba[(static_cast<size_t>(y0 + y) * w + x0) * 4], glyph.width * 4,
                  &page.rgba[(static_cast<size_t>(glyph.y + y) * PageWidth + glyph.x) * 4]);
    }
    // Offsets from the pen (x) and from the top of the line (y, base below it).
    glyph.xoffset = x0 - ox + style.outline;
    // oy - y0 is how far the cropped glyph rises above the baseline. With base 34, oy 30 and y0 4
    // it rises 26, so it starts 8 pixels below the line's top.
    glyph.yoffset = base - (oy - y0);
    // Tracks the lowest row reached by any glyph, which becomes lineHeight.
    lineBottom = std::max(lineBottom, glyph.yoffset + glyph.height);
    packed.push_back(glyph);
  }
  std::ostringstream fnt;
  fnt << "info face=\"" << style.name << "\" size=" << style.pixelSize << " bold=" << (style.bold ? 1 : 0)
      << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1 outline="
      << style.outline << "\n";
  fnt << "common lineHeight=" << lineBottom << " base=" << base << " scaleW=" << PageWidth
      << " scaleH=" << page.height << " pages=1 packed=0\n";
  fnt << "page id=0 file=\"" << style.name << ".png\"\n";
  fnt << "chars count=" << packed.size() << "\n";
  for (const PackedGlyph& g : packed) {
    fnt << "char id=" << static_cast<int>(g.id) << " x=" << g.x << " y=" << g.y << " width=" << g.width
        << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
        << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
  }
  WriteFile(dataDir / (std::string(style.name) + ".fnt"), fnt.str());
  const auto png = PlatformTexture::EncodePng(PageWidth, page.height, page.rgba);
  if (png.empty()) throw std::runtime_error(std::string("Cannot encode the page of ") + style.name);
  WriteBytes(dataDir / (std::string(style.name) + ".png"), png);
}

// The layout table of the outline face as the client builds it (40 pixels,
// an outline of 2 pixels around each glyph).
void MakeMetrics(TtfFont& font, const fs::path& dataDir) {
  constexpr int Size = 40;
  constexpr int Outline = 2;
  const std::u16string& characters = Nuvero::Game::Graphics::glyphCharset;
  std::ostringstream out;
  out << "# Layout metrics of the packaged faces, pixels at the face's own size.\n";
  out << "# face <name> <padLeft> <padRight>; g <code> <advance> <offset> <width> <fillOffset>;"
         " k <first> <second> <amount>\n";
  out << "face font3@" << Size << " 0 0\n";
  std::u16string done;
  // Requested at the same size that the loop below reads.
  font.RequestCharactersInTexture(characters, Size);
  for (char16_t c : characters) {
    if (done.find(c) != std::u16string::npos) continue;
    done.push_back(c);
    Nuvero::Engine::Platform::CharacterInfo info;
    if (!font.GetCharacterInfo(c, Size, info)) continue;
    // Blank glyphs get zero offset and width, while advance and fillOffset are still written.
    const bool empty = info.maxX <= info.minX;
    // The outline widens the box on both sides but the advance only once: advance 24, minX 3 and
    // maxX 21 give "26 1 22 3".
    out << "g " << static_cast<int>(c) << ' ' << info.advance + Outline << ' '
        << (empty ? 0 : info.minX - Outline) << ' ' << (empty ? 0 : info.maxX - info.minX + 2 * Outline)
        << ' ' << info.minX << "\n";
  }
  // Tries every ordered pair, since kerning depends on which character comes first. Only non-zero
  // amounts are written, so a missing pair means 0.
  for (char16_t a : done) {
    for (char16_t b : done) {
      const int k = font.Kerning(a, b, Size);
      if (k != 0) out << "k " << static_cast<int>(a) << ' ' << static_cast<int>(b) << ' ' << k << "\n";
    }
  }
  WriteFile(dataDir / "font_metrics.txt", out.str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: nuvero-fontmaker <assets dir> <regular .ttf> <bold .ttf>\n";
    return 2;
  }
  // Outputs are written one after another, so a failure midway leaves the earlier ones on disk and
  // returns 1.
  try {
    const fs::path assets = argv[1];
    const fs::path fontsDir = assets / "NuveroFonts";
    const fs::path dataDir = assets / "NuveroData";
    fs::create_directories(fontsDir);
    // The write helpers do not create folders, so this must come first.
    fs::create_directories(dataDir);
    // Without overwrite_existing a second run would fail on the font already there.
    fs::copy_file(argv[2], fontsDir / "font3", fs::copy_options::overwrite_existing);
    auto regular = TtfFont::FromFile(argv[2], "font3");
    auto bold = TtfFont::FromFile(argv[3], "bold");
    // The bold flag only reaches the info line; the face passed beside it decides the actual
    // weight, so the two must agree.
    MakeBitmapFont({"font8", true, 34, 2}, *bold, dataDir);
    MakeBitmapFont({"font9", false, 34, 0}, *regular, dataDir);
    MakeBitmapFont({"font9b", true, 34, 1}, *bold, dataDir);
    // Must use the regular face, the same file that was copied as font3.
    MakeMetrics(*regular, dataDir);
  } catch (const std::exception& e) {
    std::cerr << "nuvero-fontmaker: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
