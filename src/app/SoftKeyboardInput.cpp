/*
 * Turns edits of a touch keyboard's text into typed characters, and keeps a keyboard that never
 * opens on this host. TypeDifference is the working part and touches no members.
 */
#include "app/SoftKeyboardInput.h"

namespace Nuvero::Engine::Platform {

// No touch keyboard on this host: showing it does nothing.
void SoftKeyboardInput::SetVisible(bool visible) {
  if (!visible) Close();
}

void SoftKeyboardInput::Poll(const TypeCharacter&, const std::function<void()>&) {}

void SoftKeyboardInput::Close() {
  keyboardOpen = false;
  lastText.clear();
}

void SoftKeyboardInput::TypeDifference(const TypeCharacter& typeCharacter, const std::u16string& previous,
                                       const std::u16string& current) {
  // Going from "cart" to "care", n stops at 3, so one backspace and then "e" are typed.
  size_t n = 0;
  while (n < previous.size() && n < current.size() && previous[n] == current[n]) ++n;
  for (size_t i = n; i < previous.size(); ++i) typeCharacter(BackspaceCharacter);
  for (size_t i = n; i < current.size(); ++i) typeCharacter(current[i]);
}

}  // namespace Nuvero::Engine::Platform
