#pragma once

#include <string>

namespace Nuvero::Game {

class CommandTable;
class Message;

// The server's answers on the way from login to play: the account family
// (-122), the captcha family (-125), the character-creation report (-124), the
// story (-97), the server's dialogs (-110, -109) and the voice endpoint (-113).
class AccountMessages {
 public:
  static void Register(CommandTable& table);

  static void OpenSelectCharScreen(Message& msg);
  static void SetLoginUsername(const std::u16string& username);
  // True for the addresses the client opens in the browser: http and https only.
  static bool IsOpenableUrl(const std::u16string& url);
  static void OpenServerUrl(const std::u16string& url);
  static void ShowServerDialog(Message& msg);
};

}  // namespace Nuvero::Game
