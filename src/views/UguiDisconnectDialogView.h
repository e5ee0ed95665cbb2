/*
 * Declares the view of the disconnect dialog, which asks for its chrome in RefreshChrome and fills
 * a pool of plain lines in RefreshContent.
 */
#pragma once

#include <optional>
#include <string>

#include "ui/DisconnectDialog.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

// The disconnect dialog: title, a thin panel and the centred lines.
class UguiDisconnectDialogView : public UguiDialogsWindowView<DisconnectDialog> {
 public:
  // The inner panel's place, in thinner tiles.
  static constexpr int32_t PanelCornerIconId = 84;
  static constexpr int32_t PanelEdgeIconId = 5;
  // Used for both the horizontal and the vertical inset, in place of the panel frame's default.
  static constexpr int32_t PanelInset = 1;
  static constexpr int32_t TextOriginX = 4;
  static constexpr int32_t CenteredTextTrim = 8;
  // Negative, so the block of lines sits 6 pixels above the middle of the content area.
  static constexpr int32_t TextOffsetY = -6;
  static constexpr int32_t LineHeight = 12;
  static constexpr int32_t HalfLineHeight = 6;
  static constexpr int32_t WhiteColor = -1;

  std::string ViewName() const override { return "Nuvero Disconnect Dialog"; }

 protected:
  void RefreshChrome(DisconnectDialog& dialog) override;
  void BuildContent(Node* content) override;
  void RefreshContent(DisconnectDialog& dialog) override;

 private:
  // Empty until BuildContent runs, since the pool needs the content node as its parent;
  // RefreshContent dereferences it unchecked.
  std::optional<UguiDialogsTextLines> lines;
};

}  // namespace Nuvero::Game
