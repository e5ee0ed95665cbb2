/*
 * Shows the info lines of the points window in a scroll area, reusing pooled labels between
 * refreshes. BuildDialog must run before RefreshDialog, because it creates the area and gives the
 * pool its real label factory.
 */
#include "features/shops/views/UguiTopUpPointsView.h"

#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

// The pool starts with callbacks that do nothing, because the node its labels hang from does not
// exist until BuildDialog.
UguiTopUpPointsView::UguiTopUpPointsView()
    : lines([](int32_t) -> UguiLabel* { return nullptr; }, [](UguiLabel*&, bool) {}) {}

UguiTopUpPointsView::~UguiTopUpPointsView() = default;

void UguiTopUpPointsView::BuildDialog(Node* content) {
  area = UguiScrollArea::Create(content, "info");
  Node* text = area->Content();
  lines = UguiWelfarePool<UguiLabel*>(
      [text](int32_t index) {
        return UguiDraw::Text(text, "line" + std::to_string(index), *GameFont::regular, u"", 0, 0,
                              UguiDraw::AlignLeft, LineColor);
      },
      [](UguiLabel*& label, bool visible) { UguiDraw::SetVisible(label->Node(), visible); });
  appliedFirstLine = nullptr;
  appliedPoints = INT_MIN;
}

void UguiTopUpPointsView::RefreshDialog(TopUpPointsWindow& window) {
  const auto& view = window.InfoView();
  area->Refresh(view.get());
  lines.Begin();
  const auto& infoLines = window.InfoLines();
  if (view && !infoLines.empty()) {
    for (size_t i = 0; i < infoLines.size(); ++i) {
      const auto index = static_cast<int32_t>(i);
      if (!view->IsItemVisible(index)) continue;
      UguiLabel* label = lines.Next();
      label->SetText(i == 0 ? FirstLine(infoLines[0], window.TopUpPoints()) : infoLines[i]);
      label->SetPosition(0, LineTop + LineSpacing * index);
    }
  }
  lines.End();
}

const std::u16string& UguiTopUpPointsView::FirstLine(const std::u16string& templ, int32_t points) {
  // The text is compared as well as the address, so a template edited in place is noticed too.
  if (appliedFirstLine != &templ || appliedTemplate != templ || appliedPoints != points) {
    appliedFirstLine = &templ;
    appliedTemplate = templ;
    appliedPoints = points;
    firstLineText = TopUpPointsWindow::WithPoints(templ, points);
    ++firstLineBuilds;
  }
  return firstLineText;
}

}  // namespace Nuvero::Game
