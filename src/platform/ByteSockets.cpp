/*
 * Holds the process-wide ByteSockets under a lock, creating the WebSocket client on the first
 * request and again on the next one after nullptr was installed.
 */
#include "platform/ByteSockets.h"

#include <mutex>

namespace Nuvero::Engine::Platform {

namespace {
std::mutex gSocketsMutex;
std::shared_ptr<ByteSockets> gSockets;
}  // namespace

std::shared_ptr<ByteSockets> ByteSockets::Current() {
  std::lock_guard lock(gSocketsMutex);
  if (!gSockets) gSockets = CreateWebSocketClient();
  return gSockets;
}

void ByteSockets::SetCurrent(std::shared_ptr<ByteSockets> sockets) {
  std::lock_guard lock(gSocketsMutex);
  gSockets = std::move(sockets);
}

}  // namespace Nuvero::Engine::Platform
