#pragma once

#include <optional>
#include <string>

#include "features/quests/InputPromptWindow.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

class UguiRichText;

// The server's text prompt: a panel over the window, the prompt's lines
// centred and, while the quantity box shows, its label.
class UguiInputPromptWindowView : public UguiDialogsWindowView<InputPromptWindow> {
 public:
  static constexpr int32_t PanelFillIconId = 80;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;
  static constexpr int32_t CenteredTextTrim = 8;
  static constexpr int32_t LineHeight = 12;
  static constexpr int32_t HalfLineHeight = 6;
  static constexpr int32_t QuantityLabelOffsetY = 10;
  static constexpr int32_t WhiteColor = -1;

  std::string ViewName() const override { return "Nuvero Input Prompt Window"; }
  UguiRichText* QuantityLabel() const { return quantityLabel; }

 protected:
  void RefreshChrome(InputPromptWindow& window) override;
  void BuildContent(Node* content) override;
  void RefreshContent(InputPromptWindow& window) override;

 private:
  std::optional<UguiDialogsTextLines> promptLines;
  UguiRichText* quantityLabel = nullptr;
};

}  // namespace Nuvero::Game
