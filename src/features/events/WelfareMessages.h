#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Nuvero::Game {

class Message;
class PhucLoiWindow;

// The welfare window's server messages: a reward claimed (-70), the list again (-61) and the
// top-up wheel's result (-60). Each goes to the welfare window on top of the game screen, else to
// auto-play's unopened copy, else nowhere (nothing is read).
class WelfareMessages {
 public:
  // Installs the readers behind the general sub-command table's welfare rows.
  static void Install();
  static void OnReceivePhucLoiRewardClaimed(Message& msg);
  static void OnReceivePhucLoiDataRefresh(Message& msg);
  static void OnReceivePhucLoiSpinResult(Message& msg);
  // The window the messages go to, null for none.
  static PhucLoiWindow* Target();

  // Installed by the client: auto-play's unopened welfare window, null for none.
  static inline std::function<std::shared_ptr<PhucLoiWindow>()> autoPlayCopy;
};

}  // namespace Nuvero::Game
