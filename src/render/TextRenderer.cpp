/*
 * Measures, wraps and draws texts with markup tags for one font type. WrapText sizes its candidate
 * lines with GetTextWidth, which takes the tags out one by one, adds their icon widths and caches
 * the sum. Tag lookups run on a lower-case copy of equal length, so positions found there hold in
 * the source text. Measured widths are pixels, while wrap limits and draw positions are logical
 * units, with the zoom level as the factor.
 */
#include "render/TextRenderer.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"

namespace Nuvero::Game {

namespace {
int32_t Zoom() {
  return DataCenter::GetInstance().zoomLevel();
}

bool IsWhiteSpaceOnly(const std::u16string& text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return TextUtils::IsWhiteSpace(c); });
}
}  // namespace

TextRenderer::TextRenderer(int32_t fontIndex) : fontType(static_cast<int8_t>(fontIndex)) {}

// The cache keys hold the text alone, not the zoom level or charSpacing, so widths measured before
// a change of these stay in use until this is called.
bool TextRenderer::Reset() {
  widthCache.Clear();
  plainWidthCache.Clear();
  UpdateLineHeight();
  return true;
}

void TextRenderer::UpdateLineHeight() {
  // Stored as a signed byte, as the line height has always been kept.
  lineHeight = static_cast<int8_t>(static_cast<uint8_t>(2 * Graphics::GetTextHeight(fontType, u"Ấ")));
}

std::u16string TextRenderer::LowerInvariant(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) {
    const char32_t l = TextUtils::ToLower(static_cast<char32_t>(c));
    // A lower-case form beyond one UTF-16 unit leaves the character as it is, which keeps length
    // and positions.
    if (l <= 0xFFFF) c = static_cast<char16_t>(l);
  }
  return lower;
}

int32_t TextRenderer::GetTextWidth(const std::u16string& text) {
  if (auto cached = widthCache.TryGet(text)) {
    return *cached;
  }
  int32_t width = 0;
  std::u16string t = text;
  // The search starts again on the shortened text after an erase, so the position fits t. At zoom
  // 2 a ":)" adds 16 * 2 = 32 pixels plus charSpacing.
  while (auto found = FindTag(t)) {
    const TextTag& tag = TextTag::allTags()[static_cast<size_t>(found->first)];
    width += tag.iconWidth * Zoom() + charSpacing;
    t.erase(static_cast<size_t>(found->second), tag.code.size());
  }
  const int32_t w = Graphics::GetTextWidth(fontType, t);
  width += w;
  if (text.size() > 1) {
    width -= charSpacing;
  }
  // Emptying comes before the insert, so the new width survives it.
  widthCache.ClearAboveLimit(WidthCacheLimit);
  if (w > 0) {
    widthCache.Set(text, width);
  }
  return width;
}

void TextRenderer::DrawString(const std::shared_ptr<ScaledFont>& font, int32_t color, int32_t, Graphics& g,
                              const std::u16string& text, int32_t x, int32_t y, int32_t align) {
  if (font != nullptr) {
    g.DrawString(0, font, text, x, y, align, color, 0);
  }
}

// Multiplies in 64 bits, so a huge maxWidth stops at the int32_t bounds: at zoom 2, 100 gives 200
// pixels and 2000000000 gives INT32_MAX.
int32_t TextRenderer::Limit(int32_t maxWidth) const {
  const int64_t limit = static_cast<int64_t>(maxWidth) * Zoom();
  return static_cast<int32_t>(std::clamp<int64_t>(limit, INT32_MIN, INT32_MAX));
}

// Grows p one character at a time and cuts it once it is wider than the limit. An empty text gives
// no lines, and a line break at the very end adds no empty line after it.
std::vector<std::u16string> TextRenderer::WrapText(const std::u16string& text, int32_t maxWidth) {
  const int32_t limit = Limit(maxWidth);
  std::vector<std::u16string> lines;
  std::u16string p;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'n') {
      lines.push_back(p);
      p.clear();
      i += 2;
      continue;
    }
    if (text[i] == u'\n') {
      lines.push_back(p);
      p.clear();
      i += 1;
      continue;
    }
    p.push_back(text[i]);
    if (GetTextWidth(p) > limit) {
      // The last space that lets the line fit, searching no further back than
      // the tail of the line still fits on a line of its own.
      std::optional<size_t> space;
      std::u16string tail;
      for (size_t j = p.size(); j-- > 0;) {
        tail.push_back(p[j]);  // reversed, as it has always been measured
        if (GetTextWidth(tail) > limit) break;
        if (p[j] == u' ') {
          space = j;
          break;
        }
      }
      if (space) {
        lines.push_back(p.substr(0, *space));
        // p ends at text[i], so this goes back to the space and one past it: for the text "ab cd"
        // with i = 4 and the space at 2, i becomes 4 - 2 + 1 = 3, the "c".
        i = i - (p.size() - 1 - *space) + 1;
      } else if (p.size() == 1) {
        // A single character wider than the limit gets a line of its own; without the step forward
        // the loop would never end.
        lines.push_back(p);
        i += 1;
      } else {
        lines.push_back(p.substr(0, p.size() - 1));  // the overflowing character begins the next line
      }
      p.clear();
      continue;
    }
    if (i == text.size() - 1 && !p.empty() && !IsWhiteSpaceOnly(p)) {
      lines.push_back(p);
    }
    i += 1;
  }
  return lines;
}

const TextTag* TextRenderer::GetTagAt(std::u16string_view text) {
  // No code is longer than eight characters.
  const std::u16string lower = LowerInvariant(text.substr(0, 8));
  for (const TextTag& tag : TextTag::allTags()) {
    if (lower.starts_with(tag.code)) return &tag;
  }
  return nullptr;
}

// Table order decides, not position: "c#red :)" gives ":)" at 6, as emoticons come before colour
// tags. That is enough for GetTextWidth, which removes the tags in turn.
std::optional<std::pair<int32_t, int32_t>> TextRenderer::FindTag(std::u16string_view text) {
  const std::u16string lower = LowerInvariant(text);
  const auto& tags = TextTag::allTags();
  for (size_t k = 0; k < tags.size(); ++k) {
    const size_t at = lower.find(tags[k].code);
    if (at != std::u16string::npos) {
      return std::make_pair(static_cast<int32_t>(k), static_cast<int32_t>(at));
    }
  }
  return std::nullopt;
}

const TextTag* TextRenderer::FindFirstTag(std::u16string_view text) {
  const std::u16string lower = LowerInvariant(text);
  const TextTag* best = nullptr;
  size_t bestAt = std::u16string::npos;
  for (const TextTag& tag : TextTag::allTags()) {
    const size_t at = lower.find(tag.code);
    if (at != std::u16string::npos && (best == nullptr || at < bestAt)) {
      best = &tag;
      bestAt = at;
    }
  }
  return best;
}

// Skips each matched code whole, so no match starts inside another one, and the last colour tag
// wins. Without a colour tag the given colour comes back.
int32_t TextRenderer::GetEndColor(int32_t color, std::u16string_view text) {
  const std::u16string lower = LowerInvariant(text);
  size_t i = 0;
  while (i < lower.size()) {
    const TextTag* tag = nullptr;
    for (const TextTag& t : TextTag::allTags()) {
      if (std::u16string_view(lower).substr(i).starts_with(t.code)) {
        tag = &t;
        break;
      }
    }
    if (tag == nullptr) {
      ++i;
      continue;
    }
    if (tag->IsColorTag()) color = tag->color;
    i += tag->code.size();
  }
  return color;
}

int32_t TextRenderer::DrawRichText(GameFont& font, const std::shared_ptr<ScaledFont>& scaledFont,
                                   int32_t color, int32_t, Graphics& g, const std::u16string& text, int32_t x,
                                   int32_t y, int32_t align) {
  if (text.empty()) return -1;
  if (scaledFont == nullptr) return GetEndColor(color, text);
  const auto layout = font.LayoutRichText(text, color, scaledFont.get());
  const int32_t z = Zoom();
  const auto zf = static_cast<float>(z);
  // o shifts the whole run in pixels; b below is the offset in whole logical units. A centred
  // layout 100 pixels wide at zoom 2 starts at o = -50 and b = -25.
  float o = 0;
  if (align == Graphics::AlignCenter) {
    o = -layout->width / 2;
  } else if (align == Graphics::AlignRight) {
    o = -layout->width;
  }
  float pen = 0;
  for (const RichTextSegment& segment : layout->segments) {
    const auto b = static_cast<int32_t>((o + pen) / zf);
    if (segment.iconId == 0) {
      // The alignment is already part of o, so 0 is passed instead of align.
      g.DrawString(0, scaledFont, segment.text, x, y, 0, segment.color, o + pen);
      const int32_t c = segment.color;
      if (IsUnderlinedColor(c)) {
        g.SetColor(c);
        g.DrawLine(x + b, y + 4, x + b + static_cast<int32_t>(segment.width) / z, y + 5);
      }
    } else {
      int32_t id = segment.iconId;
      if (id == AnimatedIconId) {
        const int32_t tick = DataCenter::GetInstance().gameTick;
        // One cycle is 24 ticks, 6 for each frame: tick 13 gives 13 / 6 = 2, so icon 754.
        id = AnimatedIconId +
             (tick % (AnimatedIconFrameCount * AnimatedIconFrameTicks)) / AnimatedIconFrameTicks;
      }
      IconManager::DrawClientIcon(g, id, 0, x + z / 2 + b, y, 6);
    }
    pen += segment.width;
  }
  return layout->endColor;
}

}  // namespace Nuvero::Game
