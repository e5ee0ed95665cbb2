#include "net/Session.h"

#include <memory>

#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "platform/Log.h"

namespace Nuvero::Game {

std::shared_ptr<Session> Session::instance = std::make_shared<Session>();

void Session::DispatchPendingMessages() {}

void Session::Connect(const std::string&, int32_t) {}

void Session::Close() {
  auto& data = DataCenter::GetInstance();
  if (std::dynamic_pointer_cast<GameScreen>(data.currentScreen) && !data.isLoggingOut) {
    Engine::Platform::Log::Warning("[Nuvero-Socket] Bỏ qua đóng kết nối khi đang trong game");
    return;
  }
  connected = false;
}

}  // namespace Nuvero::Game
