/*
 * Forwards the background query to Main and both kinds of dialog to the modal dialogs, keeping no
 * state of its own.
 */
#include "app/DesktopLauncher.h"

#include "app/Main.h"
#include "core/ModalDialogs.h"

namespace Nuvero::Platform::Desktop {

bool DesktopLauncher::IsAppInBackground() {
  return Main::IsInBackground();
}

void DesktopLauncher::ShowTextInput(std::shared_ptr<Engine::Platform::ITextInputListener> listener,
                                    const std::u16string& title, const std::u16string& text,
                                    const std::u16string& hint) {
  // The caller's share of the listener is moved on, so the launcher holds nothing once the dialog
  // has been requested.
  Game::ModalDialogs::ShowTextInput(std::move(listener), title, text, hint);
}

void DesktopLauncher::ShowMessageDialog(const std::u16string& title, const std::u16string& message) {
  Game::MessageBox::Show(title, message, nullptr);
}

}  // namespace Nuvero::Platform::Desktop
