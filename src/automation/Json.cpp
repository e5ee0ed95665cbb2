/*
 * Builds JSON text by appending to one string, with needComma as the only other state. Opening a
 * container or writing a key clears the flag, a finished value or a closing bracket sets it, and
 * Comma consults it before the next key, element or container. No nesting is recorded, so callers
 * must balance their open and close calls themselves.
 */
#include "automation/Json.h"

#include <charconv>

#include "core/TextUtils.h"

namespace Nuvero::Game::Debugging {

// Leaves the flag as it is; whatever is written next has to set or clear it.
void Json::Comma() {
  if (needComma) builder += ',';
}

Json& Json::OpenObject() {
  Comma();
  builder += '{';
  needComma = false;
  return *this;
}

Json& Json::OpenArray() {
  Comma();
  builder += '[';
  needComma = false;
  return *this;
}

// No outer state needs restoring: a closed container, even an empty one, is itself a value of its
// parent, so the next sibling needs a comma.
Json& Json::CloseObject() {
  builder += '}';
  needComma = true;
  return *this;
}

Json& Json::CloseArray() {
  builder += ']';
  needComma = true;
  return *this;
}

Json& Json::Key(std::string_view name) {
  Comma();
  builder += '"';
  builder += Escape(name);
  builder += "\":";
  // Without this, Raw or OpenObject would put a comma between the colon and the value.
  needComma = false;
  return *this;
}

Json& Json::Put(std::string_view name, std::string_view value) {
  Key(name);
  WriteString(value);
  return *this;
}

Json& Json::Put(std::string_view name, std::u16string_view value) {
  Key(name);
  WriteString(value);
  return *this;
}

Json& Json::Put(std::string_view name, std::nullptr_t) {
  Key(name);
  WriteString(nullptr);
  return *this;
}

Json& Json::PutNumber(std::string_view name, int64_t value) {
  // The longest int64_t, -9223372036854775808, takes 20 characters, so the conversion cannot run
  // out of room.
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  (void)ec;
  return Key(name).Raw(std::string_view(digits, static_cast<size_t>(end - digits)));
}

Json& Json::Value(std::string_view value) {
  Comma();
  WriteString(value);
  return *this;
}

Json& Json::Value(std::u16string_view value) {
  Comma();
  WriteString(value);
  return *this;
}

Json& Json::Raw(std::string_view literal) {
  Comma();
  builder += literal;
  needComma = true;
  return *this;
}

// Callers run Comma or Key first; this only marks that a value now stands here.
void Json::WriteString(std::string_view value) {
  builder += '"';
  builder += Escape(value);
  builder += '"';
  needComma = true;
}

void Json::WriteString(std::u16string_view value) {
  builder += '"';
  builder += Escape(value);
  builder += '"';
  needComma = true;
}

void Json::WriteString(std::nullptr_t) {
  builder += "null";
  needComma = true;
}

void Json::EscapeUnit(std::string& out, char32_t unit) {
  switch (unit) {
    case '\t':
      out += "\\t";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    default:
      break;
  }
  static constexpr char Hex[] = "0123456789abcdef";
  out += "\\u00";
  out += Hex[(unit >> 4) & 0xF];
  out += Hex[unit & 0xF];
}

namespace {
bool NeedsEscape(char32_t unit) {
  return unit < 0x20 || unit == '"' || unit == '\\';
}
}  // namespace

std::string Json::Escape(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    const auto unit = static_cast<unsigned char>(c);
    if (NeedsEscape(unit)) {
      EscapeUnit(out, unit);
    } else {
      out += c;
    }
  }
  return out;
}

std::string Json::Escape(std::u16string_view value) {
  std::string out;
  out.reserve(value.size());
  size_t runStart = 0;
  // Runs one step past the end so that the last run is flushed too. For ab"c, i = 2 writes ab and
  // the escaped quote, and i = 4 writes c.
  for (size_t i = 0; i <= value.size(); ++i) {
    if (i < value.size() && !NeedsEscape(value[i])) continue;
    // Runs without escapes are encoded whole, so surrogate pairs stay together.
    if (i > runStart) out += TextUtils::ToUtf8(value.substr(runStart, i - runStart));
    if (i < value.size()) EscapeUnit(out, value[i]);
    runStart = i + 1;
  }
  return out;
}

}  // namespace Nuvero::Game::Debugging
