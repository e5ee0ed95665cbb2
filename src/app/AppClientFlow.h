#pragma once

#include "core/ClientFlow.h"

namespace Nuvero::Game {

// The application's client flow: what lower layers reach through ClientFlow.
class AppClientFlow : public ClientFlow {
 public:
  // The one flow of the process, installed by the root object at load.
  static AppClientFlow& GetInstance();

  void Restart() override;
  void Exit() override;
  bool IsStoryDialogShowing() const override;
  void PrepareGameScreen() override;
  void UpdateGameScreen() override;
  void ShowGameScreen() override;
  void RequestSdkLogin() override;

  // The start-up loading bar is done: the login screen takes over (with the image-quality
  // question until it is answered) and a platform login's token ends the automatic re-login.
  void ShowLoginAfterLoading();
};

}  // namespace Nuvero::Game
