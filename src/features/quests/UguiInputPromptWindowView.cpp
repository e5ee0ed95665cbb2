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
  const int32_t n = static_cast<int32_t>(window.promptLines.size());
  const int32_t base = window.GetContentHeight() / 2 - HalfLineHeight * n;
  promptLines->Begin();
  for (int32_t i = 0; i < n; ++i) {
    promptLines->Add(window.promptLines[static_cast<size_t>(i)], (window.width - CenteredTextTrim) / 2,
                     base + LineHeight * i, UguiDraw::AlignCenter, WhiteColor);
  }
  promptLines->End();
  const bool quantity = window.quantityInput && window.inputBox && !window.quantityInput->isHidden;
  quantityLabel->SetVisible(quantity);
  if (quantity) {
    quantityLabel->Set(Caption::quantityPrefix, window.inputBox->cx,
                       window.quantityInput->cy + QuantityLabelOffsetY, UguiDraw::AlignLeft, WhiteColor);
  }
}

}  // namespace Nuvero::Game
