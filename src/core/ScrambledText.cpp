#include "core/ScrambledText.h"

#include <mutex>

#include "core/TextUtils.h"
#include "core/Utils.h"

namespace Nuvero::Game {

namespace {

constexpr size_t kLineLength = 76;

std::mutex gKeyMutex;
std::string& KeySlot() {
  static std::string key(ScrambledText::kDefaultAppKey);
  return key;
}

std::string_view AsChars(const Utils::Bytes& bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Utils::Bytes AsBytes(std::string_view text) {
  return Utils::Bytes(text.begin(), text.end());
}

}  // namespace

void ScrambledText::SetKey(std::string_view key) {
  std::lock_guard lock(gKeyMutex);
  KeySlot() = std::string(key);
}

std::string ScrambledText::Key() {
  std::lock_guard lock(gKeyMutex);
  return KeySlot();
}

std::optional<std::u16string> ScrambledText::Encode(std::u16string_view text) {
  try {
    const std::string key = Key();
    const auto shift = static_cast<uint8_t>(key.size() % 256);
    Utils::Bytes bytes = AsBytes(key + Utils::Base64Encode(AsBytes(TextUtils::ToUtf8(text))));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(b + shift);
    const std::string base64 = Utils::Base64Encode(bytes);
    std::u16string out;
    for (size_t i = 0; i < base64.size(); i += kLineLength) {
      const std::string_view line = std::string_view(base64).substr(i, kLineLength);
      out.append(line.begin(), line.end());
      out.push_back(u'#');
    }
    return out;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::u16string> ScrambledText::Decode(std::u16string_view text) {
  try {
    std::string base64;
    for (char16_t c : text) {
      if (c == u'#' || c == u'\n' || c == u'\r') continue;
      if (c > 0x7F) return std::nullopt;
      base64.push_back(static_cast<char>(c));
    }
    std::optional<Utils::Bytes> bytes = Utils::Base64Decode(base64);
    if (!bytes) return std::nullopt;
    const std::string key = Key();
    const auto shift = static_cast<uint8_t>(key.size() % 256);
    for (uint8_t& b : *bytes) b = static_cast<uint8_t>(b - shift);
    // The writer puts the key in front; only that copy is the key. The rest is
    // the inner Base64, taken as it is even when it happens to contain the key.
    const std::string_view s = AsChars(*bytes);
    if (s.substr(0, key.size()) != key) return std::nullopt;
    const std::optional<Utils::Bytes> plain = Utils::Base64Decode(s.substr(key.size()));
    if (!plain) return std::nullopt;
    return TextUtils::FromUtf8(AsChars(*plain));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Nuvero::Game
