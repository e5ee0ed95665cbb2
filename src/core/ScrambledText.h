#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Nuvero::Game {

// The stored form of saved user names, passwords, security codes and mail
// recipients: Base64 of (key + Base64 of the UTF-8 text) with every byte raised
// by the key's length, cut into lines of 76 characters each ended by "#".
// The key is the application key (setting "appKey"); files can only be read
// back with the key that wrote them.
class ScrambledText {
 public:
  // Default of the "appKey" setting until the configuration supplies it at start-up.
  static constexpr std::string_view kDefaultAppKey = "";

  static void SetKey(std::string_view key);
  static std::string Key();

  // nullopt when anything fails.
  static std::optional<std::u16string> Encode(std::u16string_view text);
  // The stored text exactly as it was encoded; nullopt for text that is not
  // this form or was written with another key. Never logs the text.
  static std::optional<std::u16string> Decode(std::u16string_view text);
};

}  // namespace Nuvero::Game
