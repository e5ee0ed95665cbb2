#pragma once

// The whole client against the local test server with its sample accounts:
// a login screen to start from and helpers to walk the road to the game screen.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ClientFixture.h"
#include "testserver/AccountWorld.h"
#include "testserver/TestServer.h"
#include "world/Character.h"

namespace Nuvero::Game {
class LoginPCScreen;
class SelectCharScreen;
}  // namespace Nuvero::Game

namespace Nuvero::Testing {

using Game::DataCenter;
using Game::LoginPCScreen;
using Tools::ClientFrame;

class LoginFlowFixture : public ClientTest {
 protected:
  LoginFlowFixture();
  ~LoginFlowFixture() override;
  void SetUp() override;
  // Starts the client on the local server's entry, its game data marked loaded.
  void StartClient();
  // The start-up screen's version check, under way after its first steps, loads the built-in
  // server list on threads of its own and makes that list's server current: it is let in before
  // the local entry is chosen, so that it never replaces it in the middle of a test.
  void LetInTheStartUpServerList();
  // Ends the client as its process would end and starts a new one on the same data folder and
  // server: every process-wide state is forgotten, what the client stored on disk stays.
  void RestartClient();
  void TearDown() override;
  bool NetworkQuiet() const override;

  // The skill table of the sample world's game data: the sample character's record names its
  // learned skills by their index there. The templates stay out (tests give the player skills of
  // their own); PaintSampleWorld loads the whole data.
  static void UseSampleSkills();

  // The sample world's game data, painted with the packaged fonts and pictures, for tests
  // that compare frames of the world: its bodies and part layers name the pictures the
  // art maker draws. Pictures never come from the network.
  void PaintSampleWorld();

  std::shared_ptr<LoginPCScreen> ShowLogin();
  template <typename Condition>
  bool FrameUntil(Condition done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  template <typename ScreenType>
  std::shared_ptr<ScreenType> Current() {
    return std::dynamic_pointer_cast<ScreenType>(DataCenter::GetInstance().currentScreen);
  }
  std::vector<ClientFrame> FramesOf(int8_t cmd, int8_t sub) const;
  void Screenshot(const char* name);
  // A tap in the middle of the screen, through the canvas's input handler.
  void Tap();
  void TapCenter();

  // Logs in as "demo", creates a character and taps through its story until the
  // game screen is current; false if a step never came.
  bool EnterWithNewCharacter();
  // Logs in as "demo", enters its character "Naruto" (whose introduction is
  // done) and taps through the welcome back until the game screen is current.
  bool EnterWithReturningCharacter();
  std::shared_ptr<Game::SelectCharScreen> LogInAsDemo();
  bool ReadStoryIntoGame();

  Tools::TestServer server;
  Tools::AccountWorld accounts;
  bool paintsSampleWorld = false;
};

}  // namespace Nuvero::Testing
