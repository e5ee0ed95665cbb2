#include "ui/MessageDialog.h"

namespace Nuvero::Game {

MessageDialog::MessageDialog(std::u16string text, MainScreen* owner, int32_t dialogStyle)
    : UiWindow(owner), message(std::move(text)), style(dialogStyle) {
  layer = 4;
  SetWindowSize(200, 110);
  AddCenterButton(u"OK", -7);
}

}  // namespace Nuvero::Game
