#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "render/GlyphMetrics.h"

namespace Nuvero::Engine::Rendering {

// Per-character advances, boxes and kerning that replace a face's own advances
// when the face's name has a table in the packaged "font_metrics.txt":
//   face <name> <padLeft> <padRight>
//   g <code> <advance> <offset> <width> <fillOffset>
//   k <first> <second> <amount>
class GlyphMetricsTable {
 public:
  static constexpr std::string_view ResourceName = "font_metrics.txt";
  static constexpr std::u16string_view FieldSeparators = u" \t";

  // The table of that face, loading the file on the first call; none when the
  // file has no table for it. A missing file is logged and leaves no tables; a
  // malformed one throws InvalidDataException and is tried again next time.
  static std::shared_ptr<const GlyphMetricsTable> Find(const std::string& faceName);
  // Parses a metrics text into face name -> table (throws on a malformed line).
  static std::map<std::string, std::shared_ptr<const GlyphMetricsTable>> Parse(const std::u16string& text);
  static void ResetForTests();

  bool TryGet(char16_t character, GlyphMetrics& metrics) const;
  int32_t Kerning(char16_t first, char16_t second) const;
  float FirstPen(const GlyphMetrics& first, float scaleX) const;
  float NextPen(const GlyphMetrics& previous, char16_t previousCharacter, char16_t character,
                float scaleX) const;
  float MeasureRun(const std::u16string& text, float scaleX) const;

  std::unordered_map<char16_t, GlyphMetrics> glyphs;
  std::unordered_map<int32_t, int32_t> kernings;
  float PadLeft = 0;
  float PadRight = 0;

 private:
  static std::map<std::string, std::shared_ptr<const GlyphMetricsTable>>& Tables();
  inline static bool tablesLoaded = false;
};

}  // namespace Nuvero::Engine::Rendering

namespace Nuvero::Engine::Rendering {

// Numbers of the font files: optional blanks around an optional sign and
// digits (integers), or a decimal number with a point (floats); nothing else.
bool ParseInvariantInt(std::u16string_view text, int32_t& value);
bool ParseInvariantFloat(std::u16string_view text, float& value);

}  // namespace Nuvero::Engine::Rendering
