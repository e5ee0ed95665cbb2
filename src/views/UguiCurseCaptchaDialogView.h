#pragma once

#include <string>

#include "ui/MessageDialog.h"
#include "views/UguiDialogsPaintedView.h"
#include "views/UguiMessageDialogViewBase.h"

namespace Nuvero::Game {

// The retained view of the picture check; it replays the window's own painting until its
// retained parts are written.
class UguiCurseCaptchaDialogView
    : public UguiDialogsPaintedView<UguiMessageDialogViewBase<CurseCaptchaDialog>, CurseCaptchaDialog> {
 public:
  std::string ViewName() const override { return "Nuvero Curse Captcha Dialog"; }
};

}  // namespace Nuvero::Game
