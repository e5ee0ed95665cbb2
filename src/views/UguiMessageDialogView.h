#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "views/UguiDialogsLabel.h"
#include "views/UguiIsland.h"
#include "views/UguiMessageDialogViewBase.h"

namespace Nuvero::Game {

// The message dialog: its lines centred, left aligned (style 2) or shining
// (style 1, painted on an island), or its picture fitted into the panel with
// the lines beside it where the dialog's own painting puts them.
class UguiMessageDialogView : public UguiMessageDialogViewBase<MessageDialog> {
 public:
  static constexpr int32_t ShineStyle = 1;
  static constexpr int32_t LeftAlignedStyle = 2;
  static constexpr int32_t LeftAlignedTextX = 15;
  static constexpr int32_t TextOffsetY = -4;
  static constexpr int32_t CenteredTextTrim = 8;
  static constexpr int32_t ShineColor = -7812062;
  static constexpr int32_t ShineFrameDelay = 3;
  static constexpr int32_t ShineOffsetY = 0;
  // Beside a picture: the dialog's own painting puts the lines here.
  static constexpr int32_t ImageTextX = 10;
  static constexpr int32_t ImageTextOffsetY = 25;

  std::string ViewName() const override { return "Nuvero Message Dialog"; }

  UguiDialogsImage* Captcha() const { return captcha.get(); }
  UguiDialogsTextLines* Lines() { return lines ? &*lines : nullptr; }
  UguiWindowIsland* Shine() const { return shine.get(); }

 protected:
  void BuildContent(Node* content) override;
  void RefreshContent(MessageDialog& dialog) override;
  void PaintContentIslands(MessageDialog& dialog) override;

 private:
  std::unique_ptr<UguiDialogsImage> captcha;
  std::optional<UguiDialogsTextLines> lines;
  std::unique_ptr<UguiWindowIsland> shine;
};

}  // namespace Nuvero::Game
