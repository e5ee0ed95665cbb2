#include "core/SoftKeyboardInput.h"

#include "core/BuildFlags.h"
#include "core/MainThread.h"

#include <atomic>

namespace Nuvero::Engine::Platform {

namespace {
SoftKeyboardInput::KeyboardOpener& Opener() {
  static SoftKeyboardInput::KeyboardOpener opener;
  return opener;
}

std::atomic<SoftKeyboardInput*> gActive{nullptr};
}  // namespace

SoftKeyboardInput* SoftKeyboardInput::Active() {
  return gActive.load();
}

void SoftKeyboardInput::SetActive(SoftKeyboardInput* input) {
  gActive = input;
}

void SoftKeyboardInput::SetTouchKeyboardOpener(KeyboardOpener opener) {
  Opener() = std::move(opener);
}

bool SoftKeyboardInput::IsTouchKeyboardSupported() {
  return static_cast<bool>(Opener());
}

void SoftKeyboardInput::SetVisible(bool visible) {
  if (!Nuvero::Game::BuildFlags::IsMobile() || !IsTouchKeyboardSupported()) return;
  if (!visible) {
    Close();
    return;
  }
  if (keyboard && keyboard->Active()) return;
  lastText.clear();
  keyboard = Opener()();
}

void SoftKeyboardInput::Poll(const TypeCharacter& typeCharacter, const std::function<void()>& submit) {
  if (!keyboard) return;
  const std::u16string current = keyboard->Text();
  if (current != lastText) TypeDifference(typeCharacter, lastText, current);
  lastText = current;
  switch (keyboard->GetStatus()) {
    case TouchScreenKeyboard::Status::Done:
      if (submit) submit();
      Close();
      break;
    case TouchScreenKeyboard::Status::Canceled:
    case TouchScreenKeyboard::Status::LostFocus:
      Close();
      break;
    case TouchScreenKeyboard::Status::Visible:
      break;
  }
}

void SoftKeyboardInput::Close() {
  if (keyboard) {
    keyboard->Deactivate();
    keyboard.reset();
  }
  lastText.clear();
}

void SoftKeyboardInput::TypeDifference(const TypeCharacter& typeCharacter, const std::u16string& previous,
                                       const std::u16string& current) {
  size_t n = 0;
  while (n < previous.size() && n < current.size() && previous[n] == current[n]) ++n;
  for (size_t i = n; i < previous.size(); ++i) typeCharacter(BackspaceCharacter);
  for (size_t i = n; i < current.size(); ++i) typeCharacter(current[i]);
}

void OnscreenKeyboard::SetVisible(bool visible) {
  if (!Nuvero::Game::BuildFlags::IsMobile()) return;
  MainThread::RunOrPost([visible] {
    if (auto* keyboard = SoftKeyboardInput::Active()) keyboard->SetVisible(visible);
  });
}

}  // namespace Nuvero::Engine::Platform
