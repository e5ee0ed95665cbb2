/*
 * Copies a clan skill popup into its retained nodes on each Refresh: first the frame, then the
 * scroll position, one rich-text row per description line, and last the buttons. Rows are pooled,
 * so they are filled between Begin and End.
 */
#include "features/social/views/UguiClanSkillInfoPopupWidget.h"

#include <string>
#include <vector>

#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

UguiClanSkillInfoPopupWidget::UguiClanSkillInfoPopupWidget(Node* parent)
    : UguiControlWidget<ClanSkillInfoPopup>(parent, "ClanSkillInfoPopup"),
      frame(Root(), "frame"),
      text(UguiScrollArea::Create(Root(), "text")),
      lines(text->Content(), "lines",
            [](Node* rowParent, const std::string& name) {
              return std::make_unique<UguiSocialRichRow>(rowParent, name, GameFont::regular);
            }),
      buttons(Root(), "buttons") {}

UguiClanSkillInfoPopupWidget::~UguiClanSkillInfoPopupWidget() = default;

void UguiClanSkillInfoPopupWidget::Refresh(ClanSkillInfoPopup& popup) {
  frame.Panel(0, 0, popup.width, popup.height, FrameFillIconId);
  text->Refresh(popup.TextView().get());
  lines.Begin();
  const auto& shown = popup.Lines();
  for (size_t i = 0; i < shown.size(); ++i) {
    const int32_t y = static_cast<int32_t>(i) * ClanSkillInfoPopup::LineHeight;
    UguiSocialRichRow& row = lines.Next(0, y);
    // A row may have no rich text; it then keeps its place but shows nothing.
    if (UguiRichText* rich = row.Text())
      rich->Set(shown[i], LineX, LineY, UguiDraw::AlignLeft, UguiSocialText::White);
  }
  lines.End();
  buttons.Refresh({popup.Buttons().begin(), popup.Buttons().end()});
}

}  // namespace Nuvero::Game
