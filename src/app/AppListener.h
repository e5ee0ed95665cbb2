#pragma once

#include <memory>

#include "app/VoiceCallbacks.h"

namespace Nuvero::Game {

namespace Listeners {

// What the platform launcher offers the game.
class AppEventListener {
 public:
  virtual ~AppEventListener() = default;
  virtual void RestartApp() = 0;
  virtual void RequestRecordPermission(std::shared_ptr<VoiceRecordPermissionCallback> callback) = 0;
  virtual bool IsMicrophoneSupported() = 0;
  virtual bool IsAppInBackground() = 0;
};

}  // namespace Listeners

// Stand-in until the application listener is built: only the installed
// platform listener.
class AppListener {
 public:
  static AppListener& GetInstance() {
    static AppListener instance;
    return instance;
  }
  void SetAppEventListener(std::shared_ptr<Listeners::AppEventListener> eventListener) {
    app = std::move(eventListener);
  }
  std::shared_ptr<Listeners::AppEventListener> GetAppEventListener() const { return app; }

 private:
  std::shared_ptr<Listeners::AppEventListener> app;
};

}  // namespace Nuvero::Game
