/*
 * Measures, draws and wraps text for seven fonts; callers work in logical units, renderers and
 * faces in pixels, and the zoom level converts between them. A font's type is the index of its
 * renderer and stays -1 until InitRenderers has run, so calls that go through RendererOf throw
 * before that. Drawing first asks IsDrawingSuppressed, then goes to a TextRenderer or, for shining
 * and plain text, straight to Graphics. LayoutRichText parses tagged text into segments cached per
 * font, while WrapWords breaks it into lines and repeats the colour code in force.
 */
#include "render/GameFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/CharacterTable.h"
#include "core/Errors.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "render/GameMapQueries.h"
#include "render/Graphics.h"
#include "render/TextRenderer.h"

namespace Nuvero::Game {

// ---- The character table ----

const std::u16string Graphics::glyphCharset = CharacterTable::Glyphs();
const std::u16string GameFont::charset = CharacterTable::CodePage();

// ---- The font set ----

GameFont::Font GameFont::regular = std::make_shared<GameFont>();
GameFont::Font GameFont::large = std::make_shared<GameFont>();
GameFont::Font GameFont::seagull = std::make_shared<GameFont>();
GameFont::Font GameFont::mangCau = std::make_shared<GameFont>();
GameFont::Font GameFont::rockwell = std::make_shared<GameFont>();
GameFont::Font GameFont::small = std::make_shared<GameFont>();
GameFont::Font GameFont::regularSmall = std::make_shared<GameFont>();
// The index is the font type. The array copies the pointers above, so it has to be defined after
// them: objects of one source file are initialised in order of definition.
const std::array<GameFont::Font, GameFont::FontCount> GameFont::fonts = {
    regular, large, seagull, mangCau, rockwell, small, regularSmall};
// Same order as fonts, because InitRenderers pairs the two arrays by index.
const std::array<std::shared_ptr<TextRenderer>, GameFont::FontCount> GameFont::renderers = {
    std::make_shared<TextRenderer>(0), std::make_shared<TextRenderer>(1), std::make_shared<TextRenderer>(2),
    std::make_shared<TextRenderer>(3), std::make_shared<TextRenderer>(4), std::make_shared<TextRenderer>(5),
    std::make_shared<TextRenderer>(6)};
ConcurrentMap<std::u16string, TextWidthCacheEntry> GameFont::shineWidthCache;
std::function<bool()> GameFont::isAppInBackground;

namespace {
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t ShineYellow = static_cast<int32_t>(0xFFFFF600u);

int32_t Zoom() {
  return DataCenter::GetInstance().zoomLevel();
}

std::u16string Decimal(int64_t value) {
  const std::string s = std::to_string(value);
  return std::u16string(s.begin(), s.end());
}

// Exactly one space goes between neighbours, even around empty parts. WrapWords counts on this
// when it steps through the joined text by piece size plus one.
std::u16string Join(const std::vector<std::u16string>& parts) {
  std::u16string joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined.push_back(u' ');
    joined += parts[i];
  }
  return joined;
}
}  // namespace

TextRenderer* GameFont::GetRenderer() const {
  if (fontType < 0 || fontType >= FontCount) return nullptr;
  return renderers[static_cast<size_t>(fontType)].get();
}

// Rejects a null font first, so callers may dereference the font once this has returned, as
// DrawText does.
TextRenderer& GameFont::RendererOf(const Font& font) {
  if (!font) throw ArgumentNullException("font");
  TextRenderer* renderer = font->GetRenderer();
  if (renderer == nullptr) throw InvalidOperationException("The font renderers are not initialised yet");
  return *renderer;
}

void GameFont::InitRenderers() {
  try {
    for (int32_t i = 0; i < FontCount; ++i) {
      // The type is set only after Reset has succeeded. A throw ends the loop: failing at 3 leaves
      // 0 to 2 usable and the types of 3 to 6 as they were.
      renderers[static_cast<size_t>(i)]->Reset();
      fonts[static_cast<size_t>(i)]->fontType = static_cast<int8_t>(i);
    }
  } catch (const std::exception& error) {
    // A font that cannot be measured yet keeps its old state; the next run retries.
    Utils::Println(error, "Font renderers not ready");
  }
}

void GameFont::ResetForTests() {
  for (const auto& font : fonts) {
    font->fontType = -1;
    font->richTextCache.Clear();
  }
  for (const auto& renderer : renderers) {
    renderer->widthCache.Clear();
    renderer->plainWidthCache.Clear();
    renderer->lineHeight = 0;
  }
  shineWidthCache.Clear();
  isAppInBackground = nullptr;
}

// ---- Measuring ----

int32_t GameFont::ToLogical(int32_t pixels) {
  const int32_t z = Zoom();
  // Rounds up so that a partly covered unit counts: 7 pixels at zoom 2 give 3 + 1 = 4, 6 pixels
  // give 3.
  return pixels / z + (pixels % z != 0 ? 1 : 0);
}

// Rounds down, unlike the widths: 15 pixels at zoom 2 give 7.
int32_t GameFont::GetLineHeight(const Font& font) {
  return RendererOf(font).lineHeight / Zoom();
}

// The cache holds pixels; the zoom is applied on the way out, on a hit as on a miss.
int32_t GameFont::GetPlainWidth(const Font& font, const std::u16string& text) {
  TextRenderer& r = RendererOf(font);
  if (auto cached = r.plainWidthCache.TryGet(text)) return ToLogical(*cached);
  const int32_t w = Graphics::GetTextWidth(r.fontType, text);
  // From two characters on, one letter spacing comes off: 41 pixels with a spacing of 1 count as
  // 40.
  const int32_t a = text.size() < 2 ? w : w - r.charSpacing;
  r.plainWidthCache.ClearAboveLimit(TextRenderer::WidthCacheLimit);
  // A width of 0 is not stored, so such a text is measured again next time.
  if (w > 0) r.plainWidthCache.Set(text, a);
  return ToLogical(a);
}

int32_t GameFont::GetWidth(const Font& font, const std::u16string& text) {
  return ToLogical(RendererOf(font).GetTextWidth(text));
}

int32_t GameFont::MeasureWidth(const Font& font, const std::u16string& text) {
  return GetWidth(font, text);
}

int32_t GameFont::GetMaxWidth(const Font& font, const std::vector<std::u16string>& lines) {
  int32_t widest = 0;
  for (const auto& line : lines) widest = std::max(widest, MeasureWidth(font, line));
  return widest;
}

// ---- Drawing ----

bool GameFont::IsDrawingSuppressed() {
  try {
    if (isAppInBackground && isAppInBackground()) return true;
    if (GameMapQueries::IsCurrent()) {
      return Graphics::renderingDisabled;
    }
    // Without a current map the flag is cleared, so a value left from a map cannot go on hiding
    // text. The check therefore changes shared state.
    Graphics::renderingDisabled = false;
    return false;
  } catch (const std::exception&) {
    // A failing check counts as not suppressed, so the text is still drawn.
    return false;
  }
}

void GameFont::DrawText(const Font& font, Graphics& g, const std::u16string& text, int32_t x, int32_t y,
                        int32_t align, int32_t color, int32_t borderColor) {
  // Suppression is tested before the font, so a null font throws only when drawing is allowed.
  if (IsDrawingSuppressed()) return;
  TextRenderer& r = RendererOf(font);
  r.DrawString(Graphics::GetFont(font->fontType), color, borderColor, g, text, x, y, align);
}

void GameFont::DrawString(const Font& font, Graphics& g, const std::u16string& text, int32_t x, int32_t y,
                          int32_t align, int32_t color) {
  DrawText(font, g, text, x, y, align, color, 0);
}

void GameFont::DrawString(const Font& font, Graphics& g, const std::u16string& text, int32_t x, int32_t y,
                          int32_t align, int32_t color, int32_t borderColor) {
  DrawText(font, g, text, x, y, align, color, borderColor);
}

// The alignment argument is ignored and the text is centred. The small font's renderer does the
// work, but with the face the caller passes.
void GameFont::DrawStringCentered(const std::shared_ptr<ScaledFont>& bitmapFont, Graphics& g,
                                  const std::u16string& text, int32_t x, int32_t y, int32_t, int32_t color,
                                  int32_t borderColor) {
  if (IsDrawingSuppressed()) return;
  RendererOf(small).DrawString(bitmapFont, color, borderColor, g, text, x, y, Graphics::AlignCenter);
}

void GameFont::DrawPlainString(Graphics& g, const std::u16string& text, int32_t x, int32_t y, int32_t align,
                               int32_t color) {
  if (IsDrawingSuppressed()) return;
  g.DrawString(0, Graphics::GetFont(0), text, x, y, align, color, 0);
}

// The index moves one letter every frameDelay ticks; a delay of 0 holds it at the first letter.
// Mode 1 runs back and forth, showing each end twice: three letters give 0, 1, 2, 2, 1, 0. Other
// modes start over: 0, 1, 2, 0.
int32_t GameFont::GetShineIndex(const std::u16string& text, int32_t frameDelay, int32_t mode) {
  const int64_t t = frameDelay == 0 ? 0 : DataCenter::GetInstance().gameTick / frameDelay;
  const auto length = static_cast<int64_t>(text.size());
  if (length == 0) return 0;
  if (mode == 1) {
    const int64_t p = t % (2 * length);
    return static_cast<int32_t>(p < length ? p : 2 * length - 1 - p);
  }
  return static_cast<int32_t>(t % length);
}

void GameFont::LetterOffsets(const Font& font, const std::u16string& text, std::vector<int32_t>& offsets) {
  // Sized before the face is looked up, so callers can index one offset per letter even when there
  // is no face; all are then 0.
  offsets.assign(text.size(), 0);
  const auto scaled = font ? Graphics::GetFont(font->fontType) : nullptr;
  if (!scaled) return;
  // A letter's pen is the run up to and with it, less the letter's own extent (screen pixels).
  const float zoom = static_cast<float>(std::max(1, Zoom()));
  thread_local std::u16string prefix;
  thread_local std::u16string letter;
  prefix.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    prefix += text[i];
    letter.assign(1, text[i]);
    // Measuring the whole prefix takes in the spacing between letters: if "AV" is 19 wide and "V"
    // 10, V starts at 9, which at zoom 2 is 4.5 and rounds to 5.
    const float pen = scaled->MeasureWidth(prefix) - scaled->MeasureWidth(letter);
    offsets[i] = static_cast<int32_t>(std::lround(pen / zoom));
  }
}

void GameFont::DrawShineString(const Font& font, Graphics& g, const std::u16string& text, int32_t x,
                               int32_t y, int32_t align, int32_t color, int32_t frameDelay,
                               int32_t shineOffsetY) {
  // Mode 0 with a length of 1 makes first and last equal, so a single letter shines and starts
  // over at the end.
  DrawShineString(font, g, text, x, y, align, color, frameDelay, shineOffsetY, 0, 1);
}

// The unnamed arguments have no effect. The look is fixed: centred yellow text with a white trail
// of three letters, shifted by 1 in y, moving a letter every 2 ticks.
void GameFont::DrawShineStringPreset(const Font& font, Graphics& g, const std::u16string& text, int32_t x,
                                     int32_t y, int32_t, int32_t, int32_t, int32_t, int32_t) {
  DrawShineString(font, g, text, x, y, Graphics::AlignCenter, ShineYellow, 2, 1, 0, 3);
}

void GameFont::DrawShineString(const Font& font, Graphics& g, const std::u16string& text, int32_t x,
                               int32_t y, int32_t alignOrPenX, int32_t color, int32_t delayOrShineIndex,
                               int32_t shineOffsetY, int32_t modeOrCharIndex, int32_t lengthOrIndex) {
  // A null font is skipped silently here, whereas DrawText throws for it.
  if (IsDrawingSuppressed() || !font) return;
  const int32_t i0 = GetShineIndex(text, delayOrShineIndex, modeOrCharIndex);
  const auto scaled = Graphics::GetFont(font->fontType);
  if (!scaled) return;
  // The highlighted letters: lengthOrIndex of them from i0, onwards or backwards.
  const int64_t first = modeOrCharIndex != 0 ? i0 : static_cast<int64_t>(i0) - lengthOrIndex + 1;
  // With i0 = 1 and a length of 3, mode 0 gives -1 to 1 and lights letters 0 and 1; other modes
  // give 1 to 3. Positions outside the text match no letter.
  const int64_t last = modeOrCharIndex != 0 ? static_cast<int64_t>(i0) + lengthOrIndex - 1 : i0;
  // The cache key in a buffer kept for the next call (this draw runs every frame).
  thread_local std::u16string key;
  key.clear();
  // The type goes in front because the same text can differ in width between fonts: type 2 and
  // "Hi" give "2#Hi".
  key += Decimal(font->fontType);
  key += u'#';
  key += text;
  int32_t cachedWidth = 0;
  const bool cached =
      shineWidthCache.ReadIf(key, [&cachedWidth](const TextWidthCacheEntry& e) { cachedWidth = e.width; });
  // Other alignments leave x as the left edge of the text.
  if (alignOrPenX == Graphics::AlignCenter) {
    const int32_t w = cached ? cachedWidth : GetWidth(font, text);
    x -= w / 2;
  }
  thread_local std::vector<int32_t> offsets;
  LetterOffsets(font, text, offsets);
  for (size_t i = 0; i < text.size(); ++i) {
    const std::u16string ch = text.substr(i, 1);
    const auto index = static_cast<int64_t>(i);
    if (lengthOrIndex > 0 && index >= first && index <= last) {
      g.DrawString(0, scaled, ch, x + offsets[i], y + shineOffsetY, 0, White, 0);
    } else {
      g.DrawString(0, scaled, ch, x + offsets[i], y, 0, color, 0);
    }
  }
  // Stored even when the text was not centred, so a later centred draw of it can use the width.
  if (!cached) {
    const int32_t pw = GetWidth(font, text);
    shineWidthCache.SetClearingAbove(TextRenderer::WidthCacheLimit, key,
                                     TextWidthCacheEntry{font->fontType, key, static_cast<int16_t>(pw)});
  }
}

void GameFont::DrawBlinkingString(const Font& font, Graphics& g, const std::u16string& text, int32_t x,
                                  int32_t y, int32_t, int32_t, int32_t blinkColor, int32_t,
                                  int32_t blinkPeriod) {
  if (IsDrawingSuppressed()) return;
  // A period of 0 has no phase: the text stays white.
  const int32_t phase = blinkPeriod == 0 ? 0 : std::abs(DataCenter::GetInstance().gameTick % blinkPeriod);
  // The first half of the period shows blinkColor, the rest white: a period of 5 colours phases 0
  // and 1 and leaves 2 to 4 white, as 5 / 2 is 2.
  const int32_t color = phase < blinkPeriod / 2 ? blinkColor : White;
  RendererOf(font).DrawString(Graphics::GetFont(font->fontType), color, 0, g, text, x, y,
                              Graphics::AlignCenter);
}

// ---- Rich text ----

RichTextSegment RichTextSegment::Text(int32_t, const Engine::Rendering::ScaledFont* font, std::u16string text,
                                      int32_t color) {
  RichTextSegment segment;
  // In pixels, with one logical unit of gap added: 30 at zoom 2 gives 32. The text has to be
  // measured before it is moved into the segment.
  segment.width = (font != nullptr ? font->MeasureWidth(text) : 0) + static_cast<float>(Zoom());
  segment.text = std::move(text);
  segment.color = color;
  return segment;
}

RichTextSegment RichTextSegment::Icon(int32_t iconId, int32_t iconWidth) {
  RichTextSegment segment;
  segment.iconId = iconId;
  // Two logical units of gap are added before scaling: an icon 16 wide at zoom 2 takes 36 pixels.
  segment.width = static_cast<float>(static_cast<int64_t>(Zoom()) * (static_cast<int64_t>(iconWidth) + 2));
  return segment;
}

// Keeps layout.width equal to the sum of its segments; pushing a segment directly would break
// that.
void GameFont::AddSegment(RichTextLayout& layout, RichTextSegment segment) {
  layout.width += segment.width;
  layout.segments.push_back(std::move(segment));
}

std::shared_ptr<const RichTextLayout> GameFont::LayoutRichText(const std::u16string& text, int32_t color,
                                                               const ScaledFont* font) {
  // The cache key in a buffer kept for the next call (chat lines are laid out every frame):
  // the font's key byte by byte, the colour and the text.
  thread_local std::u16string key;
  key.clear();
  if (font != nullptr) {
    // Goes through unsigned char because a signed char would be sign-extended: byte 0xE9 has to
    // become 0x00E9, not 0xFFE9.
    for (const char c : font->CacheKey) key.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  }
  key += u'_';
  TextUtils::AppendDecimal(key, color);
  key += u'_';
  key += text;
  if (auto cached = richTextCache.TryGet(key)) return *cached;
  auto layout = std::make_shared<RichTextLayout>();
  layout->cacheKey = key;
  int32_t current = color;
  // rest keeps the letters to show, while lower finds codes whatever their case. Both lose the
  // same number of characters at each tag, so they must stay equal in length.
  std::u16string rest = text;
  std::u16string lower = TextRenderer::LowerInvariant(text);
  const auto& byCode = TextTag::tagsByCode();
  size_t i = 0;
  // The segment limit is checked before a pass that may add two: from 10 a pass can reach 12, and
  // the tail makes 13. Codes in that tail stay unparsed.
  while (i + 1 < lower.size() && layout->segments.size() <= MaxSegmentsBeforeTail) {
    const TextTag* hit = nullptr;
    // The shortest match wins: where a 2-character code also begins a longer one, the shorter is
    // taken.
    for (size_t n = ShortestTagLength; n <= LongestTagLength && hit == nullptr; ++n) {
      auto it = byCode.find(lower.substr(i, n));
      if (it != byCode.end()) hit = it->second;
    }
    if (hit == nullptr) {
      ++i;
      continue;
    }
    // Added before the colour changes, because the text ahead of a tag still has the earlier
    // colour.
    if (i > 0) AddSegment(*layout, RichTextSegment::Text(0, font, rest.substr(0, i), current));
    if (hit->IsColorTag()) {
      current = hit->color;
    } else {
      AddSegment(*layout, RichTextSegment::Icon(hit->iconId, hit->iconWidth));
    }
    // Drops the text and the tag, then the scan restarts at 0: two letters before a 3-character
    // code remove 5 characters.
    rest.erase(0, i + hit->code.size());
    lower.erase(0, i + hit->code.size());
    i = 0;
  }
  if (!rest.empty()) AddSegment(*layout, RichTextSegment::Text(0, font, rest, current));
  // Asked of the whole text, since current does not see codes left in the tail.
  layout->endColor = TextRenderer::GetEndColor(color, text);
  richTextCache.SetClearingAbove(RichTextCacheLimit, key, layout);
  return layout;
}

// While drawing is suppressed the result is 0, not the colour in force. The border argument is
// ignored.
int32_t GameFont::DrawRichString(const Font& font, Graphics& g, const std::u16string& text, int32_t x,
                                 int32_t y, int32_t align, int32_t color, int32_t) {
  if (IsDrawingSuppressed()) return 0;
  return RendererOf(font).DrawRichText(*font, Graphics::GetFont(font->fontType), color, 0, g, text, x, y,
                                       align);
}

// Differs from DrawRichString only in the face. LayoutRichText puts the face's key into its cache
// key, so layouts for different faces can share one font's cache.
int32_t GameFont::DrawRichStringSmall(const Font& font, Graphics& g, const std::u16string& text, int32_t x,
                                      int32_t y, int32_t align, int32_t color, int32_t) {
  if (IsDrawingSuppressed()) return 0;
  return RendererOf(font).DrawRichText(*font, Graphics::GetTtfFontScaled(75), color, 0, g, text, x, y, align);
}

// ---- Wrapping ----

std::vector<std::u16string> GameFont::WrapText(const Font& font, const std::u16string& text,
                                               int32_t maxWidth) {
  return RendererOf(font).WrapText(text, maxWidth);
}

std::vector<std::u16string> GameFont::WrapTextToArray(const Font& font, const std::u16string& text,
                                                      int32_t maxWidth) {
  return WrapText(font, text, maxWidth);
}

// First cuts the text into pieces that fit, then walks them joined as c, where pos is the offset
// of b[i] and sum the pixels used on the line. A line ends before the piece that would pass the
// limit, and the last colour code seen is inserted where the next line starts.
std::vector<std::u16string> GameFont::WrapWords(const Font& font, const std::u16string& text,
                                                int32_t maxWidth) {
  TextRenderer& r = RendererOf(font);
  const int64_t limit = static_cast<int64_t>(maxWidth) * Zoom();
  std::u16string normalised = TextUtils::ReplaceAll(text, u"\n", u" \n ");
  // A real line break and the two characters backslash and n both become a word of their own,
  // which forces a break below.
  normalised = TextUtils::ReplaceAll(normalised, u"\\n", u" \n ");
  std::vector<std::u16string> pieces;
  for (const std::u16string& word : Utils::Split(normalised, u" ")) {
    if (r.GetTextWidth(word) < limit) {
      pieces.push_back(word);
      continue;
    }
    std::u16string part;
    // Letters are added until the part reaches the limit, then all but the last become a piece:
    // with letters 10 wide and a limit of 25, four letters give two pieces of two.
    for (char16_t ch : word) {
      part.push_back(ch);
      if (r.GetTextWidth(part) >= limit) {
        if (part.size() > 1) {
          pieces.push_back(part.substr(0, part.size() - 1));
          part = std::u16string(1, ch);
        }
        if (r.GetTextWidth(part) >= limit) {  // a character that reaches the limit alone
          pieces.push_back(part);
          part.clear();
        }
      }
    }
    if (!part.empty()) pieces.push_back(part);
  }
  std::vector<std::u16string> lines;
  if (pieces.empty()) return lines;

  std::u16string c = Join(pieces);
  std::vector<std::u16string> b = pieces;
  size_t pos = 0;
  size_t lineStart = 0;
  int64_t sum = 0;
  const TextTag* carried = nullptr;
  bool trimStart = false;
  // A line opened by a line break still has that character at its front, so it is trimmed at both
  // ends; other lines are trimmed only at the end.
  auto emit = [&](size_t end) {
    const std::u16string_view line = std::u16string_view(c).substr(lineStart, end - lineStart);
    lines.push_back(trimStart ? TextUtils::Trim(line) : Utils::TrimEnd(line));
  };
  for (size_t i = 0; i < b.size(); ++i) {
    const bool newline = b[i] == u"\n";
    if (newline || sum + r.GetTextWidth(b[i]) > limit) {
      emit(pos);
      if (carried != nullptr) {
        if (newline) {
          // Replaces the break and the space after it, so the code and the next word join the
          // break in one piece. The min covers a break at the very end of the text.
          c = c.substr(0, pos) + u"\n" + carried->code + c.substr(std::min(pos + 2, c.size()));
        } else {
          c = c.substr(0, pos) + carried->code + c.substr(pos);
        }
        b = Utils::Split(c, u" ");
        // b now starts over at the same text; find the piece that begins at pos.
        size_t at = 0;
        // Text before pos is unchanged, so adding up sizes plus one space finds the piece: for "ab
        // cd ef" and pos 6 the sum goes 3, 6 and k ends at 2.
        size_t k = 0;
        while (k < b.size() && at < pos) at += b[k++].size() + 1;
        i = k;
      }
      // Only the first character is compared, as the break may now have a code and a word behind
      // it.
      trimStart = !b[i].empty() && b[i][0] == u'\n';
      lineStart = pos;
      sum = 0;
      // An inserted code is part of the text from pos on, so the measuring below picks it up
      // again.
      carried = nullptr;
    }
    // Measure the piece: leading codes one by one, then the rest as text.
    size_t consumed = 0;
    const size_t length = b[i].size();
    while (consumed < length) {
      const TextTag* tag = TextRenderer::GetTagAt(std::u16string_view(c).substr(pos));
      if (tag != nullptr) {
        pos += tag->code.size();
        consumed += tag->code.size();
        sum += static_cast<int64_t>(tag->iconWidth) * Zoom() + r.charSpacing;
        if (tag->IsColorTag()) carried = tag;
        continue;
      }
      const size_t end = std::min(c.size(), pos + (length - consumed));
      sum += r.GetTextWidth(c.substr(pos, end - pos) + u" ");
      // The colour in force at the end of the piece is the one the next line needs.
      for (size_t k = pos; k < end; ++k) {
        // The view stops at the end of the piece, so a match cannot run into the next one.
        const TextTag* inner = TextRenderer::GetTagAt(std::u16string_view(c).substr(k, end - k));
        if (inner != nullptr && inner->IsColorTag()) carried = inner;
      }
      pos = end;
      break;
    }
    // No further piece can trigger a break, so the open line is emitted here.
    if (i + 1 == b.size()) emit(c.size());
    // Steps over the joining space to the start of the next piece.
    pos += 1;
    sum += r.spaceWidth + r.charSpacing;
  }
  return lines;
}

std::array<std::optional<std::u16string>, 2> GameFont::SplitIntoTwoLines(const std::u16string& text,
                                                                         int32_t) {
  std::vector<std::u16string> words;
  std::u16string_view rest = text;
  size_t from = 0;
  while (true) {
    // After the first round, rest starts with the space just found; searching from 1 avoids
    // finding it again, which would never end.
    const size_t space = rest.find(u' ', from);
    if (space == std::u16string_view::npos) break;
    words.push_back(TextUtils::Trim(rest.substr(0, space)));
    rest.remove_prefix(space);  // the rest starts with that space
    from = 1;
  }
  words.push_back(TextUtils::Trim(rest));
  // Rounds down, so the second line gets the extra word: five words split into two and three.
  const size_t h = words.size() / 2;
  std::array<std::optional<std::u16string>, 2> lines;
  // This also keeps h = 0 away from the remainder taken below.
  if (h == 0) {
    lines[0] = words[0] + u" ";
    return lines;
  }
  std::vector<std::u16string> first(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(h));
  lines[0] = TextUtils::Trim(Join(first));
  std::u16string second;
  for (size_t k = h; k < words.size(); ++k) {
    second += words[k] + u" ";
    // After every h words the line is trimmed back to one trailing space, so blanks from empty
    // words do not pile up there.
    if ((k - h + 1) % h == 0) second = TextUtils::Trim(second) + u" ";
  }
  lines[1] = second;
  return lines;
}

}  // namespace Nuvero::Game
