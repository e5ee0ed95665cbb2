#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "net/IMessageHandler.h"

namespace Nuvero::Game {

class DisconnectDialog;

// The one receiver of the session's events: the connection changes (the
// fallback-server walk, the disconnect dialog, the automatic re-login) and the
// server's messages, which go through the command table.
class ServerMessageHandler : public IMessageHandler {
 public:
  // What the higher layers do for the handler; each area installs its own.
  struct Hooks {
    // Requests the application to quit (takes effect on a later frame).
    std::function<void()> exitApp;
    // Clears the member list of the game screen's party, when there is one.
    std::function<void()> clearPartyMembers;
    // True while the player's character is in play (its entity id above 0).
    std::function<bool()> isCharacterInPlay;
    // Makes a new login screen current.
    std::function<void()> showNewLoginScreen;
    // Hands a character's move point to the game map.
    std::function<void(int32_t charId, int16_t x, int16_t y, bool stopAtPoint)> addCharMovePoint;
    // True while the game map shows (a close that is not a log-out keeps the connection).
    std::function<bool()> isGameMapShowing;
    // Advances the game map's loading bar, when it shows.
    std::function<void()> advanceLoadingBar;
    // Rebuilds the game map when it shows the given map (below 0: any).
    std::function<void(int16_t mapId)> rebuildMap;
  };

  static std::shared_ptr<ServerMessageHandler> instance;
  static Hooks hooks;
  // Any failure or loss first asks the application to quit (desktop account order).
  static bool exitOnConnectionLoss;
  // True once a connection succeeded or every listed server was tried.
  static bool serverFallbackDone;
  // Flat positions in the server list of the servers the fallback has chosen.
  static std::vector<int32_t> triedServerIndexes;

  ServerMessageHandler();
  static void ResetForTests();

  void OnConnectOK() override;
  void OnConnectionFail() override;
  void OnDisconnected() override;
  void OnMessage(std::shared_ptr<Message> msg) override;
  void OnCharMovePoint(int32_t charId, int16_t x, int16_t y, bool stopAtPoint) override;
  bool KeepsConnectionOpen() const override;
  void OnResourceStepDone() override;
  void OnMapResourcesReady(int16_t lastArrivedMapId) override;

  // Takes the next untried server of the list as the next address; false when none is left.
  static bool TrySelectNextFallbackServer(std::vector<int32_t>& triedIndexes);

  std::shared_ptr<DisconnectDialog> disconnectDialog;

 private:
  void ShowDisconnectDialog(const std::u16string& text);
  static void StartAutoRelogin();
};

}  // namespace Nuvero::Game
