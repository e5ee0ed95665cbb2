/*
 * Turns a text font descriptor and its page image into glyph records, then lays text out as
 * textured quads. Load splits the descriptor into lines, ParseFields breaks each into a tag and
 * fields, and the tag decides whether padding, page metrics or a glyph is read. Metrics apply only
 * to glyph lines that follow them, so the order of lines matters. AppendGlyphs later works from
 * the stored records alone, while Texture goes back to the page for the image.
 */
#include "render/BitmapTextFace.h"

#include <algorithm>

#include "core/Errors.h"

namespace Nuvero::Engine::Rendering {

namespace {
bool IsSpace(char16_t c) {
  return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0xA0;
}

std::u16string_view Trim(std::u16string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

size_t BitmapTextFace::SkipSpaces(std::u16string_view line, size_t i) {
  while (i < line.size() && IsSpace(line[i])) ++i;
  return i;
}

// Clears fields first, so Load can reuse one map for its lines. The line 'char id=65 x=2' gives
// the tag "char" with id "65" and x "2". A key is whatever stands between the previous value and
// the next '=', so a bare word joins the key after it. Trailing text without '=' is ignored, and a
// repeated key keeps its last value.
std::u16string BitmapTextFace::ParseFields(std::u16string_view line, Fields& fields) {
  fields.clear();
  size_t i = SkipSpaces(line, 0);
  const size_t tagStart = i;
  while (i < line.size() && !IsSpace(line[i])) ++i;
  std::u16string tag(line.substr(tagStart, i - tagStart));
  while (true) {
    i = SkipSpaces(line, i);
    const size_t eq = line.find(u'=', i);
    if (eq == std::u16string_view::npos) break;
    std::u16string key(Trim(line.substr(i, eq - i)));
    size_t v = eq + 1;
    std::u16string value;
    if (v < line.size() && line[v] == u'"') {
      const size_t close = line.find(u'"', v + 1);
      // An unclosed quote takes the rest of the line as its value and so ends the loop.
      if (close == std::u16string_view::npos) {
        value = std::u16string(line.substr(v + 1));
        i = line.size();
      } else {
        value = std::u16string(line.substr(v + 1, close - v - 1));
        i = close + 1;
      }
    } else {
      size_t end = v;
      while (end < line.size() && !IsSpace(line[end])) ++end;
      value = std::u16string(line.substr(v, end - v));
      i = end;
    }
    fields[key] = value;
  }
  return tag;
}

int32_t BitmapTextFace::ParseInt(const std::u16string& value) {
  int32_t result = 0;
  return ParseInvariantInt(value, result) ? result : 0;
}

// The fallback serves a missing key only; a value that is present but does not parse yields 0
// through ParseInt.
int32_t BitmapTextFace::ReadInt(const Fields& fields, const std::u16string& key, int32_t fallback) {
  auto it = fields.find(key);
  return it == fields.end() ? fallback : ParseInt(it->second);
}

void BitmapTextFace::ReadPadding(const Fields& fields, int32_t& top, int32_t& bottom) {
  top = 0;
  bottom = 0;
  auto it = fields.find(u"padding");
  if (it == fields.end()) return;
  std::vector<std::u16string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = it->second.find(u',', start);
    parts.push_back(
        it->second.substr(start, comma == std::u16string::npos ? std::u16string::npos : comma - start));
    if (comma == std::u16string::npos) break;
    start = comma + 1;
  }
  // Only the four-part form counts: "1,2,3,4" gives top 1 and bottom 3, and other lengths leave
  // both at 0.
  if (parts.size() == 4) {
    top = ParseInt(parts[0]);
    bottom = ParseInt(parts[2]);
  }
}

// Converts an offset measured down from the top of the line into a box measured up from the
// baseline. With base 26, yoffset 6 and height 20, maxY is 20 and minY is 0.
GlyphRecord BitmapTextFace::CreateGlyph(const Fields& fields, int32_t base, int32_t pageWidth,
                                        int32_t pageHeight) {
  const int32_t x = ReadInt(fields, u"x", 0);
  const int32_t y = ReadInt(fields, u"y", 0);
  const int32_t width = ReadInt(fields, u"width", 0);
  const int32_t height = ReadInt(fields, u"height", 0);
  const int32_t xoffset = ReadInt(fields, u"xoffset", 0);
  const int32_t yoffset = ReadInt(fields, u"yoffset", 0);
  GlyphRecord glyph;
  glyph.index = ReadInt(fields, u"id", 0);
  glyph.advance = ReadInt(fields, u"xadvance", 0);
  // Wide arithmetic: the numbers come from a file.
  auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  glyph.minX = xoffset;
  glyph.maxX = clamp(static_cast<int64_t>(xoffset) + width);
  glyph.maxY = clamp(static_cast<int64_t>(base) - yoffset);
  glyph.minY = clamp(static_cast<int64_t>(base) - yoffset - height);
  glyph.glyphWidth = width;
  glyph.glyphHeight = height;
  // A page size of 0 from a broken descriptor would divide by zero.
  const auto pw = static_cast<float>(std::max(1, pageWidth));
  const auto ph = static_cast<float>(std::max(1, pageHeight));
  const float u0 = static_cast<float>(x) / pw;
  const float u1 = static_cast<float>(static_cast<int64_t>(x) + width) / pw;
  // Descriptor rows count down from the top while v counts up from the bottom: y 64 and height 64
  // on a page 256 high give vTop 0.75 and vBottom 0.5.
  const float vTop = 1 - static_cast<float>(y) / ph;
  const float vBottom = 1 - static_cast<float>(static_cast<int64_t>(y) + height) / ph;
  glyph.uvTopLeft = {u0, vTop};
  glyph.uvTopRight = {u1, vTop};
  glyph.uvBottomLeft = {u0, vBottom};
  glyph.uvBottomRight = {u1, vBottom};
  return glyph;
}

// The first letter of CapitalReferences that has a glyph decides, so M wins over the rest, and the
// top and bottom padding is taken off its box height. When none of those letters has a glyph, the
// tallest glyph stands in.
float BitmapTextFace::CapitalHeight(const std::unordered_map<char16_t, GlyphRecord>& glyphs, int32_t top,
                                    int32_t bottom) {
  const float margins = static_cast<float>(top) + static_cast<float>(bottom);
  for (char16_t c : CapitalReferences) {
    auto it = glyphs.find(c);
    if (it != glyphs.end()) {
      return static_cast<float>(it->second.maxY - it->second.minY) - margins;
    }
  }
  float tallest = 0;
  for (const auto& [c, glyph] : glyphs) {
    tallest = std::max(tallest, static_cast<float>(glyph.maxY - glyph.minY));
  }
  return tallest - margins;
}

std::shared_ptr<BitmapTextFace> BitmapTextFace::Load(const std::string& name,
                                                     const std::u16string& descriptor,
                                                     const Game::ImageBytes& pageImage) {
  auto page = Game::EncodedTexture::FromEncodedImage(pageImage);
  if (!page) {
    throw Game::InvalidDataException("Font page image of " + name + " is not a PNG or JPEG image.");
  }
  // Once decoded, the page drops its encoded bytes. ReleaseIdleTextures passes over textures
  // without them, so the font page stays loaded.
  page->KeepTextureOnly();
  int32_t top = 0;
  int32_t bottom = 0;
  int32_t base = 0;
  int32_t pageWidth = page->Width();
  int32_t pageHeight = page->Height();
  std::unordered_map<char16_t, GlyphRecord> glyphs;
  Fields fields;
  size_t start = 0;
  while (start < descriptor.size()) {
    size_t end = descriptor.find(u'\n', start);
    if (end == std::u16string::npos) end = descriptor.size();
    const std::u16string tag =
        ParseFields(std::u16string_view(descriptor).substr(start, end - start), fields);
    start = end + 1;
    if (tag == u"info") {
      ReadPadding(fields, top, bottom);
    } else if (tag == u"common") {
      base = ReadInt(fields, u"base", 0);
      pageWidth = ReadInt(fields, u"scaleW", page->Width());
      pageHeight = ReadInt(fields, u"scaleH", page->Height());
    } else if (tag == u"char") {
      const int32_t id = ReadInt(fields, u"id", 0);
      // The map is keyed by a single UTF-16 unit, so larger ids have no place in it. start has
      // already moved on, so continue goes straight to the next line.
      if (id < 0 || id > 0xFFFF) continue;
      glyphs[static_cast<char16_t>(id)] = CreateGlyph(fields, base, pageWidth, pageHeight);
    }
  }
  auto face = std::shared_ptr<BitmapTextFace>(new BitmapTextFace());
  // Must be set before CreateCorvelFont, which acquires the texture from page.
  face->page = page;
  const float capHeight = CapitalHeight(glyphs, top, bottom);
  face->Build(name, std::move(glyphs), capHeight, 0);
  face->CreateCorvelFont();
  return face;
}

void BitmapTextFace::CreateCorvelFont() {
  corvelFont = std::make_shared<Platform::RetainedFontAsset>();
  corvelFont->name = Name;
  corvelFont->texture = page->Acquire();
}

std::shared_ptr<Platform::PlatformTexture> BitmapTextFace::Texture() {
  return page->Acquire();
}

void BitmapTextFace::AppendGlyphs(Platform::RetainedMeshData& mesh, const std::u16string& text, float scaleX,
                                  float scaleY, Platform::Color32 color) {
  float pen = 0;
  for (char16_t c : text) {
    auto it = glyphs.find(c);
    // An unknown character takes no room, whereas a glyph with an empty box, as a space may have,
    // draws nothing but still moves the pen.
    if (it == glyphs.end()) continue;
    const GlyphRecord& g = it->second;
    if (g.minX < g.maxX && g.minY < g.maxY) {
      const float left = pen + static_cast<float>(g.minX) * scaleX;
      const float right = left + static_cast<float>(g.maxX - g.minX) * scaleX;
      AppendQuad(mesh, left, static_cast<float>(g.minY) * scaleY, right, static_cast<float>(g.maxY) * scaleY,
                 g, color);
    }
    pen += static_cast<float>(g.advance) * scaleX;
  }
}

}  // namespace Nuvero::Engine::Rendering
