/*
 * Mirrors the popup's size, list and buttons onto retained elements on each Refresh. The list
 * lines are painted between the painter's Begin and End, and only those rows the scroll view
 * reports visible are issued. Without a list view or without lines, a centred notice takes the
 * list's place.
 */
#include "features/items/views/UguiNoiTaiListPopupWidget.h"

#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t RegularFont = 0;
constexpr int32_t AlignLeft = 0;
constexpr int32_t AlignCenter = 2;
}  // namespace

// linePainter takes listArea's Content(), so listArea must stay declared before it.
UguiNoiTaiListPopupWidget::UguiNoiTaiListPopupWidget(Node* parent)
    : UguiControlWidget<NoiTaiListPopup>(parent, "NoiTaiListPopup"),
      frame(UguiPanelFrame::Create(Root(), "frame")),
      title(UguiDraw::Text(Root(), "title", RegularFont, NoiTaiListPopup::TITLE, TitleX, TitleY, AlignLeft,
                           TitleColor)),
      listFrame(UguiPanelFrame::Create(Root(), "listFrame")),
      emptyText(UguiDraw::Text(Root(), "empty", RegularFont, NoiTaiListPopup::EMPTY, 0, 0, AlignCenter,
                               EmptyColor)),
      listArea(UguiScrollArea::Create(Root(), "list")),
      linePainter(listArea->Content()),
      buttons(Root(), "buttons") {}

UguiNoiTaiListPopupWidget::~UguiNoiTaiListPopupWidget() = default;

void UguiNoiTaiListPopupWidget::Refresh(NoiTaiListPopup& popup) {
  const int32_t w = popup.width, h = popup.height;
  frame->Set(0, 0, w, h, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  const ScrollView* view = popup.listView.get();
  listFrame->SetVisible(view != nullptr);
  if (view != nullptr) {
    // The frame surrounds the view by ListInset above and below. With w 160, cy 30 and a view
    // height of 100 it stands at 4, 26 and measures 152 by 108.
    listFrame->Set(ListInset, view->cy - ListInset, w - 2 * ListInset, view->height + 2 * ListInset,
                   ListFillIconId, FrameCornerIconId, FrameEdgeIconId);
  }
  // A missing view counts as empty too, which is what lets the loop below use view without its own
  // check.
  const bool empty = popup.lines.empty() || view == nullptr;
  UguiDraw::SetVisible(emptyText->Node(), empty);
  if (empty) emptyText->SetPosition(w / 2, h / 2);
  listArea->SetVisible(!empty);
  linePainter.Begin();
  if (!empty) {
    listArea->Refresh(view);
    for (size_t i = 0; i < popup.lines.size(); ++i) {
      // p is the row's top within the content, and visibility is tested there, before LineOffsetY
      // is added. With a LineHeight of 20, row 3 is tested at 60 and its text drawn at 67.
      const int32_t p = popup.LineHeight * static_cast<int32_t>(i);
      if (view->IsPixelVisible(p))
        linePainter.Text("line", RegularFont, popup.lines[i], LineX, p + LineOffsetY, AlignLeft, LineColor,
                         true);
    }
  }
  // Begin and End run even for an empty list, so the painter also sees a pass that issued no
  // lines.
  linePainter.End();
  RefreshButtons(popup);
}

void UguiNoiTaiListPopupWidget::RefreshButtons(NoiTaiListPopup& popup) {
  buttons.Refresh(popup.buttons);
}

void UguiNoiTaiListPopupWidget::Unbind() {
  UguiControlWidget<NoiTaiListPopup>::Unbind();
  buttons.Hide();
}

}  // namespace Nuvero::Game
