#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/MessageDialog.h"
#include "views/UguiDialogsImage.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

// The chrome shared by the message dialog and the picture check: the title
// centred in the window frame and the inner panel.
template <typename TDialog>
class UguiMessageDialogViewBase : public UguiDialogsWindowView<TDialog> {
 public:
  using Node = typename UguiDialogsWindowView<TDialog>::Node;
  static constexpr int32_t TextOriginX = 4;
  static constexpr int32_t LineHeight = 12;
  static constexpr int32_t HalfLineHeight = 6;
  static constexpr int32_t WhiteColor = -1;
  static constexpr int32_t ImageAnchor = 3;

  // The point the dialog's picture is centred on and the box it is fitted into.
  static void ImageBox(int32_t w, int32_t h, int32_t& x, int32_t& y, int32_t& boxWidth, int32_t& boxHeight) {
    x = w / 2;
    y = h < 109 ? 56 : 36 + (h - 68) / 2;
    boxWidth = std::max(w, 64) - 24;
    boxHeight = std::max(h, 112) - 72;
  }

 protected:
  void RefreshChrome(TDialog& dialog) override {
    this->SetFrame(dialog.title, UguiWindowView<TDialog>::TitleCenter);
    this->SetInnerPanel(dialog.width, dialog.height);
  }
  std::unique_ptr<UguiDialogsImage> CreateCaptchaImage(Node* parent) {
    return std::make_unique<UguiDialogsImage>(
        parent, "captcha",
        [this]() -> std::shared_ptr<GameImage> {
          TDialog* dialog = this->Window();
          return dialog != nullptr ? dialog->image : nullptr;
        },
        ImageAnchor);
  }
  // Fits the dialog's picture into its box.
  void PlaceCaptcha(UguiDialogsImage& captcha, const TDialog& dialog) {
    int32_t x = 0, y = 0, boxWidth = 0, boxHeight = 0;
    ImageBox(dialog.width, dialog.height, x, y, boxWidth, boxHeight);
    captcha.SetBox(x, y, boxWidth, boxHeight);
  }
};

}  // namespace Nuvero::Game
