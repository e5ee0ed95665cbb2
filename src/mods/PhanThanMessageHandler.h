#pragma once

#include <memory>

namespace Nuvero::Game {

class Message;
class TabTroThu;
class UiContainer;

// The decoder of the disciple's server messages (command -119): the player's disciple, its window
// while that window is on top and shows the player's own disciple, the fusion state and sprites, the
// characters of the zone and the forge window's result.
class PhanThanMessageHandler {
 public:
  static PhanThanMessageHandler& GetInstance();

  // One message, its sub-command byte first. A failure is logged and the rest of the message
  // dropped; what was stored before it stays.
  void OnReceivePhanThan(Message& message);
  // `window` as the own disciple window: a disciple window that is not view-only; else null.
  static TabTroThu* GetOwnTroThuTab(UiContainer* window);
};

}  // namespace Nuvero::Game
