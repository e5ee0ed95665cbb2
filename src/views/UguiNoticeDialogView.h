/*
 * Declares the notice dialog view with its layout numbers; the trims are subtracted from the
 * dialog's size, so the panel and the outline follow the dialog when it changes.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/NoticeDialog.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiDialogsWindowView.h"
#include "views/UguiShapes.h"

namespace Nuvero::Game {

// The notice dialog: its panel, an outline inside it and the centred lines.
class UguiNoticeDialogView : public UguiDialogsWindowView<NoticeDialog> {
 public:
  static constexpr int32_t PanelX = 2;
  static constexpr int32_t PanelY = 19;
  // A dialog 200 wide gives a panel 197 wide, reaching from x 2 to 199.
  static constexpr int32_t PanelWidthTrim = 3;
  static constexpr int32_t PanelHeightTrim = 29;
  static constexpr int32_t PanelFillIconId = -11;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;
  static constexpr int32_t OutlineRgb = -10275328;
  static constexpr int32_t OutlineX = 6;
  static constexpr int32_t OutlineY = 23;
  // Leaves 6 free on both sides: at width 200 the outline is 188 wide and ends at 194.
  static constexpr int32_t OutlineWidthTrim = 12;
  static constexpr int32_t OutlineHeightTrim = 38;
  static constexpr int32_t TextOriginX = 4;
  static constexpr int32_t LineHeight = 12;
  static constexpr int32_t HalfLineHeight = 6;
  static constexpr int32_t WhiteColor = -1;

  std::string ViewName() const override { return "Nuvero Notice Dialog"; }

 protected:
  void RefreshChrome(NoticeDialog& dialog) override;
  void BuildContent(Node* content) override;
  void RefreshContent(NoticeDialog& dialog) override;

 private:
  std::unique_ptr<UguiRectOutline> outline;
  // Empty until BuildContent fills it, because the text lines need the content node as their
  // parent.
  std::optional<UguiDialogsTextLines> lines;
};

}  // namespace Nuvero::Game
