#pragma once

#include "core/Listeners.h"

namespace Nuvero::Platform::Desktop {

// Answers the platform requests on every platform of this client: no restart,
// no microphone, dialogs through the modal dialogs.
class DesktopLauncher : public Game::Listeners::AppEventListener,
                        public Game::Listeners::IDialogTextListener {
 public:
  void RestartApp() override {}
  void RequestRecordPermission(
      std::shared_ptr<Game::Listeners::VoiceRecordPermissionCallback> callback) override {
    if (callback) callback->OnPermissionGranted();
  }
  bool IsMicrophoneSupported() override { return false; }
  bool IsAppInBackground() override;
  void ShowTextInput(std::shared_ptr<Engine::Platform::ITextInputListener> listener,
                     const std::u16string& title, const std::u16string& text,
                     const std::u16string& hint) override;
  void ShowMessageDialog(const std::u16string& title, const std::u16string& message) override;
};

}  // namespace Nuvero::Platform::Desktop
