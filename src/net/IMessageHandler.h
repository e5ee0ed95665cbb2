#pragma once

#include <cstdint>
#include <memory>

namespace Nuvero::Game {

class Message;

// Receives, on the game thread, the session's connection changes and the
// server's messages.
class IMessageHandler {
 public:
  virtual ~IMessageHandler() = default;
  virtual void OnConnectOK() = 0;
  virtual void OnConnectionFail() = 0;
  virtual void OnDisconnected() = 0;
  virtual void OnMessage(std::shared_ptr<Message> msg) = 0;

  // A character's move point, in the order the server sent it; `stopAtPoint` when the
  // character stops there.
  virtual void OnCharMovePoint(int32_t /*charId*/, int16_t /*x*/, int16_t /*y*/, bool /*stopAtPoint*/) {}
  // Asked by a close that is not a log-out: true keeps the connection open (the game map shows).
  virtual bool KeepsConnectionOpen() const { return false; }
  // A resource step finished (the game map's loading bar advances).
  virtual void OnResourceStepDone() {}
  // The map's resources are in: the game map rebuilds when it shows `lastArrivedMapId`
  // (below 0: whichever map it shows).
  virtual void OnMapResourcesReady(int16_t /*lastArrivedMapId*/) {}
};

}  // namespace Nuvero::Game
