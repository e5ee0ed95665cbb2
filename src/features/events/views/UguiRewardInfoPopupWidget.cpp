/*
 * Mirrors the popup into a frame and a scrolling column of labels, adding labels as the text grows
 * and hiding the surplus when it shrinks.
 */
#include "features/events/views/UguiRewardInfoPopupWidget.h"

#include <string>

#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

UguiRewardInfoPopupWidget::UguiRewardInfoPopupWidget(Node* parent)
    : UguiControlWidget<RewardInfoPopup>(parent, "RewardInfoPopup"),
      frame(UguiPanelFrame::Create(Root(), "frame")),
      area(UguiScrollArea::Create(Root(), "text")) {}

UguiRewardInfoPopupWidget::~UguiRewardInfoPopupWidget() = default;

void UguiRewardInfoPopupWidget::Refresh(RewardInfoPopup& popup) {
  frame->Set(0, 0, popup.width, popup.height, FillIconId, CornerIconId, EdgeIconId);
  const ScrollView* view = popup.TextView().get();
  area->Refresh(view);
  // Without a text view the count is 0, so the loop below hides all labels and never reaches the
  // use of view->itemSize.
  const size_t count = view ? popup.lines.size() : 0;
  while (lines.size() < count) {
    // The font is chosen once, at creation: label 0 keeps the title font because line k always
    // uses label k.
    const auto& font = lines.empty() ? GameFont::seagull : GameFont::regular;
    lines.push_back(UguiDraw::Text(area->Content(), "line" + std::to_string(lines.size()),
                                   font ? font->fontType : 0, u"", LineX, LineTop, 0, LineColor));
  }
  for (size_t k = 0; k < lines.size(); ++k) {
    const bool shown = k < count;
    UguiDraw::SetVisible(lines[k]->Node(), shown);
    if (!shown) continue;
    lines[k]->SetText(popup.lines[k]);
    lines[k]->SetPosition(LineX, static_cast<int32_t>(k) * view->itemSize + LineTop);
  }
}

}  // namespace Nuvero::Game
