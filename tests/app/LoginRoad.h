#pragma once

// What the whole-client tests of the login road share: the local test server
// as the chosen server with its accounts, the login screen, and waiting for a
// bounded number of frames.
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "data/DataCenter.h"
#include "data/SealedSecret.h"
#include "net/Session.h"
#include "screens/LoginPCScreen.h"
#include "screens/SelectCharScreen.h"
#include "screens/Server.h"
#include "testserver/AccountWorld.h"
#include "testserver/TestServer.h"
#include "world/Character.h"

namespace Nuvero::Testing {

// Resets the process-wide state the login road leaves behind.
inline void ResetLoginRoad() {
  Game::Session::ResetForTests();
  Game::DataCenter::autoLoginState = 0;
  Game::SealedSecret::ResetForTests();
  Game::SelectCharScreen::ResetForTests();
  Game::LoginPCScreen::ResetForTests();
  *Game::Character::GetInstance() = Game::Character();
}

// Closes the connection and the server, then resets the login road's state.
inline void EndLoginRoad(Tools::TestServer& server) {
  Game::Session::GetInstance().Close();
  server.Stop();
  *Game::Character::GetInstance() = Game::Character();
  Game::LoginPCScreen::ResetForTests();
}

// The server answers from its accounts; the client's chosen server is it, and
// the game data counts as loaded.
inline void UseLocalServer(Tools::TestServer& server, Tools::AccountWorld& accounts) {
  server.AddResponder([&accounts](const Tools::ClientFrame& frame) { return accounts.Answer(frame); });
  auto& data = Game::DataCenter::GetInstance();
  data.isGameDataLoaded = true;
  auto entry = std::make_shared<Game::Server>();
  entry->ip = "127.0.0.1";
  entry->port = static_cast<int16_t>(server.Port());
  entry->name = u"Local";
  data.SetServer(entry);
}

inline std::shared_ptr<Game::LoginPCScreen> ShowLogin() {
  auto login = Game::LoginPCScreen::CreateScreen();
  Game::DataCenter::GetInstance().SetScreen(login);
  return login;
}

// Runs frames until the condition holds, at most `limit` of them.
template <typename FrameFn, typename Condition>
bool FrameUntil(FrameFn frame, Condition done, int limit = 600) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

template <typename ScreenType>
std::shared_ptr<ScreenType> CurrentScreen() {
  return std::dynamic_pointer_cast<ScreenType>(Game::DataCenter::GetInstance().currentScreen);
}

inline std::vector<Tools::ClientFrame> FramesOf(const Tools::TestServer& server, int8_t cmd, int8_t sub) {
  std::vector<Tools::ClientFrame> out;
  for (const auto& frame : server.Frames())
    if (frame.cmd == cmd && frame.Sub() == sub) out.push_back(frame);
  return out;
}

}  // namespace Nuvero::Testing
