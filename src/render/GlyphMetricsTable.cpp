/*
 * Reads the packaged metrics text into one table per face and lays out character runs from those
 * tables. Find loads the text on first use, Parse cuts it into lines and fields and fills the
 * table of the latest face line, and the finished tables are shared as read-only. MeasureRun then
 * walks a string with FirstPen for the first known character and NextPen for the later ones. The
 * loaded flag and the table map are static and have no lock here.
 */
#include "render/GlyphMetricsTable.h"

#include <charconv>
#include <vector>

#include "core/BundledResources.h"
#include "core/Errors.h"
#include "core/TextUtils.h"
#include "core/Utils.h"

namespace Nuvero::Engine::Rendering {

namespace {

// The range 0x09 to 0x0D includes the carriage return, so lines that end in CR LF parse like those
// that end in LF.
bool IsBlank(char16_t c) {
  return c == u' ' || (c >= 0x09 && c <= 0x0D);
}

// The ASCII form of a trimmed number; false for anything outside ASCII.
bool ToAscii(std::u16string_view text, std::string& out) {
  size_t start = 0;
  size_t end = text.size();
  while (start < end && IsBlank(text[start])) ++start;
  while (end > start && IsBlank(text[end - 1])) --end;
  out.clear();
  for (size_t i = start; i < end; ++i) {
    // Checked before the narrowing cast, which would otherwise turn some wide characters into
    // ASCII digits.
    if (text[i] > 0x7F) return false;
    out.push_back(static_cast<char>(text[i]));
  }
  // std::from_chars takes a minus sign but no plus, so "+5" has to become "5".
  if (!out.empty() && out[0] == '+') out.erase(0, 1);
  return !out.empty();
}

// A run of separators counts as one, so no field is ever empty. The fields are views into the line
// and must not outlive its text.
std::vector<std::u16string_view> Fields(std::u16string_view line) {
  std::vector<std::u16string_view> fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && GlyphMetricsTable::FieldSeparators.find(line[i]) != std::u16string_view::npos)
      ++i;
    const size_t start = i;
    while (i < line.size() && GlyphMetricsTable::FieldSeparators.find(line[i]) == std::u16string_view::npos)
      ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

int32_t IntField(const std::vector<std::u16string_view>& fields, size_t index, size_t lineNumber) {
  int32_t value = 0;
  if (index >= fields.size() || !ParseInvariantInt(fields[index], value)) {
    throw Game::InvalidDataException("font_metrics.txt line " + std::to_string(lineNumber) +
                                     ": a number is missing or malformed");
  }
  return value;
}

char16_t CharField(const std::vector<std::u16string_view>& fields, size_t index, size_t lineNumber) {
  const int32_t code = IntField(fields, index, lineNumber);
  if (code < 0 || code > 0xFFFF) {
    throw Game::InvalidDataException("font_metrics.txt line " + std::to_string(lineNumber) +
                                     ": character code out of range");
  }
  return static_cast<char16_t>(code);
}

}  // namespace

bool ParseInvariantInt(std::u16string_view text, int32_t& value) {
  std::string ascii;
  if (!ToAscii(text, ascii)) return false;
  const char* end = ascii.data() + ascii.size();
  auto [ptr, ec] = std::from_chars(ascii.data(), end, value);
  // Requires the whole text to be used: "12x" fails, though value has been written by then. A
  // number too large for int32_t fails through ec.
  return ec == std::errc() && ptr == end;
}

bool ParseInvariantFloat(std::u16string_view text, float& value) {
  std::string ascii;
  if (!ToAscii(text, ascii)) return false;
  const char* end = ascii.data() + ascii.size();
  auto [ptr, ec] = std::from_chars(ascii.data(), end, value, std::chars_format::general);
  return ec == std::errc() && ptr == end;
}

std::map<std::string, std::shared_ptr<const GlyphMetricsTable>>& GlyphMetricsTable::Tables() {
  static std::map<std::string, std::shared_ptr<const GlyphMetricsTable>> tables;
  return tables;
}

// Tables already handed out live on through their shared pointers; the next Find reads the file
// again.
void GlyphMetricsTable::ResetForTests() {
  Tables().clear();
  tablesLoaded = false;
}

std::map<std::string, std::shared_ptr<const GlyphMetricsTable>> GlyphMetricsTable::Parse(
    const std::u16string& text) {
  std::map<std::string, std::shared_ptr<const GlyphMetricsTable>> result;
  std::shared_ptr<GlyphMetricsTable> current;
  size_t lineNumber = 0;
  size_t start = 0;
  // The last line may lack a newline: end becomes text.size() and start goes one past it, which
  // ends the loop.
  while (start <= text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    ++lineNumber;
    std::u16string_view line = std::u16string_view(text).substr(start, end - start);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    const auto fields = Fields(line);
    start = end + 1;
    if (fields.empty()) continue;
    if (fields[0] == u"face") {
      if (fields.size() < 4) {
        throw Game::InvalidDataException("font_metrics.txt line " + std::to_string(lineNumber) +
                                         ": a face line needs a name and two pads");
      }
      auto table = std::make_shared<GlyphMetricsTable>();
      if (!ParseInvariantFloat(fields[2], table->PadLeft) ||
          !ParseInvariantFloat(fields[3], table->PadRight)) {
        throw Game::InvalidDataException("font_metrics.txt line " + std::to_string(lineNumber) +
                                         ": malformed pad");
      }
      // The map holds the same table as current, so the g and k lines that follow still fill it. A
      // later face line with the same name replaces the earlier table.
      current = table;
      result[Game::TextUtils::ToUtf8(fields[1])] = table;
    } else if (fields[0] == u"g" && current) {
      const char16_t c = CharField(fields, 1, lineNumber);
      GlyphMetrics m{IntField(fields, 2, lineNumber), IntField(fields, 3, lineNumber),
                     IntField(fields, 4, lineNumber), IntField(fields, 5, lineNumber)};
      if (!current->glyphs.emplace(c, m).second) {
        throw Game::InvalidDataException("font_metrics.txt line " + std::to_string(lineNumber) +
                                         ": character given twice");
      }
    } else if (fields[0] == u"k" && current) {
      const char16_t first = CharField(fields, 1, lineNumber);
      const char16_t second = CharField(fields, 2, lineNumber);
      const int32_t amount = IntField(fields, 3, lineNumber);
      // Packs the pair into one key, first character in the high half: 0x41 and 0x56 give
      // 0x00410056. Kerning must build its key in the same way.
      const int32_t key = static_cast<int32_t>((static_cast<uint32_t>(first) << 16) | second);
      if (!current->kernings.emplace(key, amount).second) {
        throw Game::InvalidDataException("font_metrics.txt line " + std::to_string(lineNumber) +
                                         ": kerning pair given twice");
      }
    }
  }
  return result;
}

std::shared_ptr<const GlyphMetricsTable> GlyphMetricsTable::Find(const std::string& faceName) {
  if (!tablesLoaded) {
    std::u16string text;
    bool present = true;
    try {
      text = Platform::BundledResources::ReadText(ResourceName);
    } catch (const std::exception& e) {
      Game::Utils::Println(e);
      present = false;
    }
    // A malformed file throws out of here and is read again by the next face.
    Tables() = present ? Parse(text) : std::map<std::string, std::shared_ptr<const GlyphMetricsTable>>();
    // Set only after Parse has returned, so that an exception leaves the load to be repeated. A
    // missing file does set it and is not looked for again.
    tablesLoaded = true;
  }
  auto it = Tables().find(faceName);
  return it == Tables().end() ? nullptr : it->second;
}

// Leaves metrics untouched when the character has no entry.
bool GlyphMetricsTable::TryGet(char16_t character, GlyphMetrics& metrics) const {
  auto it = glyphs.find(character);
  if (it == glyphs.end()) return false;
  metrics = it->second;
  return true;
}

int32_t GlyphMetricsTable::Kerning(char16_t first, char16_t second) const {
  if (kernings.empty()) return 0;
  auto it = kernings.find(static_cast<int32_t>((static_cast<uint32_t>(first) << 16) | second));
  return it == kernings.end() ? 0 : it->second;
}

// Puts the left of the first measured box at -PadLeft: with Offset 2, PadLeft 1 and scale 1 the
// pen starts at -3 and the box at -1.
float GlyphMetricsTable::FirstPen(const GlyphMetrics& first, float scaleX) const {
  return -static_cast<float>(first.Offset) * scaleX - PadLeft;
}

// Returns the distance to move the pen, not its new position. Kerning is added before scaling, so
// it is in the same units as the advance.
float GlyphMetricsTable::NextPen(const GlyphMetrics& previous, char16_t previousCharacter, char16_t character,
                                 float scaleX) const {
  return static_cast<float>(previous.Advance + Kerning(previousCharacter, character)) * scaleX;
}

float GlyphMetricsTable::MeasureRun(const std::u16string& text, float scaleX) const {
  float pen = 0;
  bool any = false;
  GlyphMetrics last;
  char16_t lastCharacter = 0;
  for (char16_t c : text) {
    GlyphMetrics m;
    // An unknown character takes no room, and kerning then applies between the known characters on
    // either side of it.
    if (!TryGet(c, m)) continue;
    pen += any ? NextPen(last, lastCharacter, c, scaleX) : FirstPen(m, scaleX);
    any = true;
    last = m;
    lastCharacter = c;
  }
  if (!any) return 0;
  // From the pen of the last character to the right of its box, less the pad. Two characters with
  // advance 10, offset 2 and width 7, both pads 1, scale 1 and no kerning: the pen goes from -3 to
  // 7, and 7 + 9 - 1 = 15.
  return pen + static_cast<float>(last.Offset + last.Width) * scaleX - PadRight;
}

}  // namespace Nuvero::Engine::Rendering
