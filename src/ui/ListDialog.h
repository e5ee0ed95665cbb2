#pragma once

#include <memory>

#include "ui/OptionList.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The dialog that offers a list of options (layer 3); its rows come with the dialogs.
class ListDialog : public UiWindow {
 public:
  ListDialog(std::shared_ptr<OptionList> list, MainScreen* owner, int32_t dialogStyle, bool closable)
      : UiWindow(owner), options(std::move(list)), style(dialogStyle), hasCloseButton(closable) {}

  std::shared_ptr<OptionList> options;
  int32_t style;
  bool hasCloseButton;
};

}  // namespace Nuvero::Game
