#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ConcurrentMap.h"
#include "render/RichTextLayout.h"
#include "render/TextFace.h"

namespace Nuvero::Game {

class Graphics;
class TextRenderer;

// The entry of the shining-text width cache: the centring width of a text.
struct TextWidthCacheEntry {
  int8_t fontType = 0;
  std::u16string cacheKey;
  int16_t width = 0;  // logical units
};

// One of the seven game fonts (font types 0..6). Positions and widths are
// logical units; the faces behind them measure in pixels.
class GameFont {
 public:
  using ScaledFont = Engine::Rendering::ScaledFont;
  using Font = std::shared_ptr<GameFont>;

  static constexpr size_t RichTextCacheLimit = 500;
  static constexpr size_t MaxSegmentsBeforeTail = 10;
  static constexpr size_t ShortestTagLength = 2;
  static constexpr size_t LongestTagLength = 8;
  static constexpr int32_t FontCount = 7;

  // The code page of short wire and record strings (CharsetString): a
  // character travels as its index in this table, so the game server must
  // hold the identical table, entry for entry. 232 entries: the 228 characters
  // of Graphics::glyphCharset, the spacing grave, acute and small tilde, and a
  // second space (231 distinct characters). Never reorder or extend it.
  static const std::u16string charset;

  int8_t fontType = -1;
  ConcurrentMap<std::u16string, std::shared_ptr<const RichTextLayout>> richTextCache;

  static Font regular;
  static Font large;
  static Font seagull;
  static Font mangCau;
  static Font rockwell;
  static Font small;
  static Font regularSmall;
  static const std::array<Font, FontCount> fonts;
  static const std::array<std::shared_ptr<TextRenderer>, FontCount> renderers;
  static ConcurrentMap<std::u16string, TextWidthCacheEntry> shineWidthCache;
  // Asked whether the application is in the background (set by the platform
  // launcher); none counts as not in the background.
  static std::function<bool()> isAppInBackground;

  // The renderer of this font; none before InitRenderers.
  TextRenderer* GetRenderer() const;
  static void InitRenderers();

  // ---- Measuring (logical units unless noted) ----
  static int32_t GetLineHeight(const Font& font);
  static int32_t GetPlainWidth(const Font& font, const std::u16string& text);
  static int32_t GetWidth(const Font& font, const std::u16string& text);
  static int32_t MeasureWidth(const Font& font, const std::u16string& text);
  static int32_t GetMaxWidth(const Font& font, const std::vector<std::u16string>& lines);

  // ---- Drawing (nothing while IsDrawingSuppressed) ----
  static void DrawText(const Font& font, Graphics& g, const std::u16string& text, int32_t x, int32_t y,
                       int32_t align, int32_t color, int32_t borderColor);
  static void DrawString(const Font& font, Graphics& g, const std::u16string& text, int32_t x, int32_t y,
                         int32_t align, int32_t color);
  static void DrawString(const Font& font, Graphics& g, const std::u16string& text, int32_t x, int32_t y,
                         int32_t align, int32_t color, int32_t borderColor);
  static void DrawStringCentered(const std::shared_ptr<ScaledFont>& bitmapFont, Graphics& g,
                                 const std::u16string& text, int32_t x, int32_t y, int32_t align,
                                 int32_t color, int32_t borderColor);
  static void DrawPlainString(Graphics& g, const std::u16string& text, int32_t x, int32_t y, int32_t align,
                              int32_t color);
  static void DrawShineString(const Font& font, Graphics& g, const std::u16string& text, int32_t x, int32_t y,
                              int32_t align, int32_t color, int32_t frameDelay, int32_t shineOffsetY);
  static void DrawShineStringPreset(const Font& font, Graphics& g, const std::u16string& text, int32_t x,
                                    int32_t y, int32_t align, int32_t color, int32_t frameDelay,
                                    int32_t shineOffsetY, int32_t shineLength);
  static void DrawShineString(const Font& font, Graphics& g, const std::u16string& text, int32_t x, int32_t y,
                              int32_t alignOrPenX, int32_t color, int32_t delayOrShineIndex,
                              int32_t shineOffsetY, int32_t modeOrCharIndex, int32_t lengthOrIndex);
  static void DrawBlinkingString(const Font& font, Graphics& g, const std::u16string& text, int32_t x,
                                 int32_t y, int32_t align, int32_t color, int32_t blinkColor,
                                 int32_t unusedParam, int32_t blinkPeriod);
  static bool IsDrawingSuppressed();
  // The index of the highlighted character at the current game tick.
  static int32_t GetShineIndex(const std::u16string& text, int32_t frameDelay, int32_t mode);
  // Where each letter of `text` starts when its letters are drawn one by one, in game units from
  // the text's left edge: the pen of the whole run (spaces and the face's spacing included), so a
  // text drawn letter by letter lines up with the same text drawn at once.
  static void LetterOffsets(const Font& font, const std::u16string& text, std::vector<int32_t>& offsets);

  // ---- Rich text ----
  std::shared_ptr<const RichTextLayout> LayoutRichText(const std::u16string& text, int32_t color,
                                                       const ScaledFont* font);
  static void AddSegment(RichTextLayout& layout, RichTextSegment segment);
  // The colour in force at the end of the text (for the next line).
  static int32_t DrawRichString(const Font& font, Graphics& g, const std::u16string& text, int32_t x,
                                int32_t y, int32_t align, int32_t color, int32_t borderColor);
  static int32_t DrawRichStringSmall(const Font& font, Graphics& g, const std::u16string& text, int32_t x,
                                     int32_t y, int32_t align, int32_t color, int32_t borderColor);

  // ---- Wrapping (maxWidth in logical units) ----
  static std::vector<std::u16string> WrapText(const Font& font, const std::u16string& text, int32_t maxWidth);
  static std::vector<std::u16string> WrapTextToArray(const Font& font, const std::u16string& text,
                                                     int32_t maxWidth);
  static std::vector<std::u16string> WrapWords(const Font& font, const std::u16string& text,
                                               int32_t maxWidth);
  // The second line is none for a single word.
  static std::array<std::optional<std::u16string>, 2> SplitIntoTwoLines(const std::u16string& text,
                                                                        int32_t lineCount);

  // Renderers reset, font types back to -1, every cache and hook cleared.
  static void ResetForTests();

 private:
  static TextRenderer& RendererOf(const Font& font);
  static int32_t ToLogical(int32_t pixels);
};

}  // namespace Nuvero::Game
