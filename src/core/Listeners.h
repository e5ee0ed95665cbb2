#pragma once

#include <memory>
#include <string>

#include "core/VoiceCallbacks.h"

namespace Nuvero::Engine::Platform {

// Receives the answer of a text-input dialog.
class ITextInputListener {
 public:
  virtual ~ITextInputListener() = default;
  virtual void Input(const std::u16string& text) = 0;
  virtual void Canceled() = 0;
};

}  // namespace Nuvero::Engine::Platform

namespace Nuvero::Game::Listeners {

// What only the operating system can answer.
class AppEventListener {
 public:
  virtual ~AppEventListener() = default;
  virtual void RestartApp() = 0;
  virtual void RequestRecordPermission(std::shared_ptr<VoiceRecordPermissionCallback> callback) = 0;
  virtual bool IsMicrophoneSupported() = 0;
  virtual bool IsAppInBackground() = 0;
};

// Platform-SDK hooks: markers without operations; nothing installs one.
class SDKListener {
 public:
  virtual ~SDKListener() = default;
};
class SDKLoginCallback {
 public:
  virtual ~SDKLoginCallback() = default;
};
class SDKLogoutCallback {
 public:
  virtual ~SDKLogoutCallback() = default;
};
class SDKPaymentCallback {
 public:
  virtual ~SDKPaymentCallback() = default;
};
class ViewAdsCallback {
 public:
  virtual ~ViewAdsCallback() = default;
};

}  // namespace Nuvero::Game::Listeners

namespace Nuvero::Game {
class AppListener;
class GameScreen;
}  // namespace Nuvero::Game

namespace Nuvero::Game::Listeners {

// Kept for the platform-SDK flows; nothing creates them in this client.
class AppSdkLoginCallback : public SDKLoginCallback {
 public:
  explicit AppSdkLoginCallback(AppListener* owner) : app(owner) {}
  AppListener* app;
};
class GameSdkPaymentCallback : public SDKPaymentCallback {
 public:
  explicit GameSdkPaymentCallback(GameScreen* owner) : screen(owner) {}
  GameScreen* screen;
};

// System text input and message dialogs.
class IDialogTextListener {
 public:
  virtual ~IDialogTextListener() = default;
  virtual void ShowTextInput(std::shared_ptr<Engine::Platform::ITextInputListener> listener,
                             const std::u16string& title, const std::u16string& text,
                             const std::u16string& hint) = 0;
  virtual void ShowMessageDialog(const std::u16string& title, const std::u16string& message) = 0;
};

}  // namespace Nuvero::Game::Listeners
