#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

class CommandTable;
class Message;
class MessageDialog;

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
  // The server's dialog (-109): a text and a kind, which is also the sub-command
  // its accept button sends back; the kind chooses the buttons and the layout.
  static void ShowServerDialog(Message& msg);
  static void LayOutServerDialog(MessageDialog& dialog, int8_t kind);

  // Kinds of the server dialog with a layout of their own.
  static constexpr int8_t CountdownDialogKind = -123;
  static constexpr int8_t WideDialogKind = -116;
  static constexpr int8_t ListDialogKind = -99;
};

}  // namespace Nuvero::Game
