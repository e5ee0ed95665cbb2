#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Nuvero::Game {

class CommandTable;
class Message;

// The server's general family (-123): feature messages of the game screen and
// small session orders (back to login, clear the cache, open a page, quit).
// The table holds one row per sub-command from -127 to -10; a sub-command
// whose reader belongs to a window or screen part not built yet is bound to a
// named placeholder that reads nothing, and the area that builds it registers
// its own handler over it.
class GeneralMessages {
 public:
  static constexpr int8_t Family = -123;

  static void Register(CommandTable& table);

  // -85: short template id and int amount of the prize won, passed to `showLuckyDrawResult`.
  static void OnLuckyDrawResult(Message& msg);
  static void RefreshRechargeWindow();
  static void CloseBugReportWindow();

  // Installed by the application: starts a voice recording with the upload token.
  static inline std::function<void(bool toClan, const std::u16string& token)> startVoiceRecording;
  // Installed by the password window while it is made: the account name and the new password.
  static inline std::function<std::optional<std::pair<std::u16string, std::u16string>>()> changedPassword;
  // Installed by the events area: shows the prize won in a lucky draw on top, if one is.
  static inline std::function<void(int32_t itemId, int32_t amount)> showLuckyDrawResult;
  // Installed by the events area: reads the welfare window's sub-commands (-70, -61, -60).
  static inline std::function<void(int8_t sub, Message& msg)> welfareMessage;
  // Tests: drops the installed callbacks.
  static void ResetForTests();
};

}  // namespace Nuvero::Game
