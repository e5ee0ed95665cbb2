#pragma once

#include <memory>
#include <string>

#include "app/VoiceCallbacks.h"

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
