#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ConcurrentMap.h"
#include "render/TextFace.h"
#include "render/TextTag.h"

namespace Nuvero::Game {

class GameFont;
class Graphics;

// Measures, draws and wraps the texts of one font type, with width caches that
// are emptied as a whole once they hold more than WidthCacheLimit entries.
class TextRenderer {
 public:
  using ScaledFont = Engine::Rendering::ScaledFont;

  static constexpr size_t WidthCacheLimit = 500;
  static constexpr int32_t UnderlinedTaskColor = static_cast<int32_t>(0xFF06F6C0u);
  static constexpr int32_t UnderlinedItemColor = static_cast<int32_t>(0xFFE4F804u);
  static constexpr int32_t UnderlinedSelectColor = static_cast<int32_t>(0xFF88CC33u);
  static constexpr int32_t UnderlinedLinkColor = static_cast<int32_t>(0xFFE67063u);
  static constexpr int32_t AnimatedIconId = 752;
  static constexpr int32_t AnimatedIconFrameCount = 4;
  static constexpr int32_t AnimatedIconFrameTicks = 6;
  // A run in one of these colours is underlined.
  static bool IsUnderlinedColor(int32_t c) {
    return c == UnderlinedTaskColor || c == UnderlinedSelectColor || c == UnderlinedItemColor ||
           c == UnderlinedLinkColor;
  }

  explicit TextRenderer(int32_t fontIndex);

  int8_t fontType;
  int8_t charSpacing = 0;
  int8_t spaceWidth = 0;
  int8_t lineHeight = 0;
  ConcurrentMap<std::u16string, int32_t> plainWidthCache;
  ConcurrentMap<std::u16string, int32_t> widthCache;

  // Empties the width caches and updates the line height.
  bool Reset();
  // Twice the cap height of the font, pixels.
  void UpdateLineHeight();
  // Pixel width with markup: icons count their width, colour tags nothing.
  int32_t GetTextWidth(const std::u16string& text);
  int32_t MeasureText(const std::u16string& text) { return GetTextWidth(text); }
  void DrawString(const std::shared_ptr<ScaledFont>& font, int32_t color, int32_t borderColor, Graphics& g,
                  const std::u16string& text, int32_t x, int32_t y, int32_t align);

  // Lines of at most maxWidth logical units, broken at the last space that fits.
  std::vector<std::u16string> WrapText(const std::u16string& text, int32_t maxWidth);

  // ---- Markup lookups (any letter case) ----
  static const TextTag* GetTagAt(std::u16string_view text);
  // (index in allTags, position) of the first tag of the table found anywhere.
  static std::optional<std::pair<int32_t, int32_t>> FindTag(std::u16string_view text);
  // The tag whose code occurs earliest; the earlier tag of the table on a tie.
  static const TextTag* FindFirstTag(std::u16string_view text);
  static int32_t GetEndColor(int32_t color, std::u16string_view text);
  // Lower case character by character (lengths and positions stay).
  static std::u16string LowerInvariant(std::u16string_view text);

  // Draws a marked-up text; returns the colour in force at its end (-1 for an
  // empty text).
  int32_t DrawRichText(GameFont& font, const std::shared_ptr<ScaledFont>& scaledFont, int32_t color,
                       int32_t borderColor, Graphics& g, const std::u16string& text, int32_t x, int32_t y,
                       int32_t align);

 private:
  int32_t Limit(int32_t maxWidth) const;
};

}  // namespace Nuvero::Game
