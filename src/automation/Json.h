#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Nuvero::Game::Debugging {

// The streaming JSON writer of the debug bridge's replies. It checks nothing:
// it writes exactly the sequence of calls it is given, with a comma before
// every value that follows another at the same level. The text is UTF-8; game
// text (UTF-16) is escaped unit by unit and then encoded.
class Json {
 public:
  static constexpr size_t InitialCapacity = 4096;

  Json() { builder.reserve(InitialCapacity); }

  Json& OpenObject();
  Json& CloseObject();
  Json& OpenArray();
  Json& CloseArray();
  Json& Key(std::string_view name);
  Json& ObjectField(std::string_view name) { return Key(name).OpenObject(); }
  Json& ArrayField(std::string_view name) { return Key(name).OpenArray(); }

  Json& Put(std::string_view name, std::string_view value);
  Json& Put(std::string_view name, std::u16string_view value);
  Json& Put(std::string_view name, const char* value) { return Put(name, std::string_view(value)); }
  Json& Put(std::string_view name, std::nullptr_t);
  template <typename T>
  requires std::same_as<T, bool> Json& Put(std::string_view name, T value) {
    return Key(name).Raw(value ? "true" : "false");
  }
  template <std::integral T>
  requires(!std::same_as<T, bool>) Json& Put(std::string_view name, T value) {
    return PutNumber(name, static_cast<int64_t>(value));
  }

  // An array element.
  Json& Value(std::string_view value);
  Json& Value(std::u16string_view value);
  // A literal written as it is (a number, true, false, null).
  Json& Raw(std::string_view literal);

  // A quoted, escaped string (or the bare word null) without a comma before it.
  void WriteString(std::string_view value);
  void WriteString(std::u16string_view value);
  void WriteString(std::nullptr_t);
  void Comma();

  // Tab, line feed and carriage return become \t, \n, \r; the double quote and
  // the backslash are escaped; every other unit below 0x20 becomes \u and four
  // lower-case hexadecimal digits. The slash, DEL and everything from 0x80 up
  // are kept (UTF-16 is encoded as UTF-8; an unpaired surrogate becomes U+FFFD).
  static std::string Escape(std::string_view value);
  static std::string Escape(std::u16string_view value);

  const std::string& ToString() const { return builder; }

 private:
  Json& PutNumber(std::string_view name, int64_t value);
  static void EscapeUnit(std::string& out, char32_t unit);

  std::string builder;
  bool needComma = false;
};

}  // namespace Nuvero::Game::Debugging
