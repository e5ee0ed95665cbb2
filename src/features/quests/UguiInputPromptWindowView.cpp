/*
 * Builds and refreshes the content of a text prompt window: the centred prompt block and a
 * quantity label shown only while the window has a visible quantity box. BuildContent has to run
 * before RefreshContent, which uses the nodes it made.
 */
#include "features/quests/UguiInputPromptWindowView.h"

#include "data/Caption.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiRichText.h"

namespace Nuvero::Game {

using Localization::Caption;

void UguiInputPromptWindowView::RefreshChrome(InputPromptWindow& window) {
  SetPanel(0, 0, window.width, window.height, PanelFillIconId, PanelCornerIconId, PanelEdgeIconId);
}

void UguiInputPromptWindowView::BuildContent(Node* content) {
  promptLines.emplace(UguiDialogsTextLines::Rich(content, "prompt"));
  quantityLabel = UguiRichText::Create(content, "quantityLabel", GameFont::regular);
  quantityLabel->SetVisible(false);
}

void UguiInputPromptWindowView::RefreshContent(InputPromptWindow& window) {
  promptLines->ShowBlock(&window.promptLines, (window.width - CenteredTextTrim) / 2,
                         window.GetContentHeight() / 2, UguiDraw::AlignCenter, WhiteColor);
  // Both pointers are tested before either is used below: the label takes its x from the input box
  // and its y from the quantity input.
  const bool quantity = window.quantityInput && window.inputBox && !window.quantityInput->isHidden;
  quantityLabel->SetVisible(quantity);
  if (quantity) {
    quantityLabel->Set(Caption::quantityPrefix, window.inputBox->cx,
                       window.quantityInput->cy + QuantityLabelOffsetY, UguiDraw::AlignLeft, WhiteColor);
  }
}

}  // namespace Nuvero::Game
