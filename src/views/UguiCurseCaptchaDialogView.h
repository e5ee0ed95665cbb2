#pragma once

#include <memory>
#include <string>

#include "ui/MessageDialog.h"
#include "views/UguiMessageDialogViewBase.h"

namespace Nuvero::Game {

class UguiDialogsImage;

// The picture check: the message dialog's chrome and the server's picture
// fitted into the dialog.
class UguiCurseCaptchaDialogView : public UguiMessageDialogViewBase<CurseCaptchaDialog> {
 public:
  std::string ViewName() const override { return "Nuvero Curse Captcha Dialog"; }
  UguiDialogsImage* Captcha() const { return captcha.get(); }

 protected:
  void BuildContent(Node* content) override { captcha = CreateCaptchaImage(content); }
  void RefreshContent(CurseCaptchaDialog& dialog) override { PlaceCaptcha(*captcha, dialog); }

 private:
  std::unique_ptr<UguiDialogsImage> captcha;
};

}  // namespace Nuvero::Game
