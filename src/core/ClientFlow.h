#pragma once

namespace Nuvero::Game {

// The client's flow between screens, implemented by the application and installed at start-up,
// so that lower layers can ask for a restart or an exit without naming the screens.
class ClientFlow {
 public:
  virtual ~ClientFlow() = default;

  // The client restarts: the loading bar shows a reload and the icons are dropped (the canvas
  // restarter then rebuilds the canvas).
  virtual void Restart() = 0;
  // The application quits.
  virtual void Exit() = 0;
  // The story dialog is the current screen.
  virtual bool IsStoryDialogShowing() const = 0;
  // The game screen takes the canvas size and loads its loading picture in the background, so
  // that entering the game shows the picture at once.
  virtual void PrepareGameScreen() = 0;
  // The world keeps running under a story: the game screen's update runs.
  virtual void UpdateGameScreen() = 0;
  // The story is over: the game screen becomes the current screen.
  virtual void ShowGameScreen() = 0;
  // The platform's own sign-in is asked for a token (the token login waits for it).
  virtual void RequestSdkLogin() = 0;

  // The installed flow, or null (tools and tests without the application).
  static ClientFlow* Installed();
  static void Install(ClientFlow* flow);
};

}  // namespace Nuvero::Game
