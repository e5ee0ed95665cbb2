/*
 * Shows a window's notice as labels inside a scroll area. Build makes the panel, the area and the
 * label pool and has to run before Refresh, which reads the window anew through the two getters
 * given to the constructor. The labels are slots for the visible lines and are not tied to line
 * numbers, so text and position are both set again at each refresh.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/events/views/UguiWelfarePool.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// A tab page mirroring a window's scrolling notice: the lines of its notice list in a framed
// panel, one plain label per line in view. A tab index of AnyTab shows it on every tab.
template <typename TWindow>
class UguiWelfareNoticePage : public UguiTabPage<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  using NoticeView = std::function<std::shared_ptr<ScrollView>(TWindow&)>;
  using NoticeLines = std::function<const std::vector<std::u16string>*(TWindow&)>;

  static constexpr int32_t PanelX = 9;
  static constexpr int32_t PanelTopGap = 5;
  static constexpr int32_t PanelWidthTrim = 18;
  static constexpr int32_t PanelHeightTrim = 10;
  static constexpr int32_t PanelFillIconId = 4;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;
  static constexpr int32_t LineX = 5;
  static constexpr int32_t LineTop = 6;
  static constexpr int32_t LineColor = -1;

  UguiWelfareNoticePage(int32_t tabIndex, NoticeView noticeView, NoticeLines noticeLines)
      : UguiTabPage<TWindow>("notice", tabIndex),
        noticeView(std::move(noticeView)),
        noticeLines(std::move(noticeLines)) {}

  bool IsShownFor(TWindow& window) override {
    return this->TabIndex() == UguiTabPage<TWindow>::AnyTab || window.GetSelectedTab() == this->TabIndex();
  }

  void Build(Node* page) override {
    panel = UguiPanelFrame::Create(page, "panel");
    area = UguiScrollArea::Create(page, "lines");
    // The factory lambda copies the pointer to the area's content node, so the area must exist by
    // now. Labels start with empty text at 0, 0 and get their real values in Refresh.
    lines = std::make_unique<Lines>(
        [content = area->Content()](int32_t index) {
          return UguiDraw::PlainText(content, "line" + std::to_string(index), u"", 0, 0, UguiDraw::AlignLeft,
                                     LineColor);
        },
        &ShowLine);
  }

  void Refresh(TWindow& window) override {
    panel->Set(PanelX, window.GetContentTop() + PanelTopGap, window.width - PanelWidthTrim,
               window.GetContentHeight() - PanelHeightTrim, PanelFillIconId, PanelCornerIconId,
               PanelEdgeIconId);
    const std::shared_ptr<ScrollView> view = noticeView(window);
    const std::vector<std::u16string>* text = noticeLines(window);
    // The area is refreshed with null too, when the window has no view.
    area->Refresh(view.get());
    lines->Begin();
    if (view && text != nullptr) {
      // A negative item count is raised to 0 before the cast, which would otherwise turn it into a
      // huge size_t. The smaller count wins: with itemCount 8 and 5 lines of text, 5 lines are
      // considered.
      const auto count = std::min<size_t>(static_cast<size_t>(std::max(0, view->itemCount)), text->size());
      for (size_t i = 0; i < count; ++i) {
        const auto index = static_cast<int32_t>(i);
        if (!view->IsItemVisible(index)) continue;
        UguiLabel* line = lines->Next();
        line->SetText((*text)[i]);
        line->SetPosition(LineX, index * view->itemSize + LineTop);
      }
    }
    lines->End();
  }

  UguiPanelFrame* Panel() const { return panel.get(); }
  UguiScrollArea* Area() const { return area.get(); }
  // Before Build there is no pool, and the count is 0.
  int32_t ShownLines() const { return lines ? lines->Count() : 0; }
  // The label of a line slot, shown or not.
  UguiLabel* Line(size_t index) const { return (*lines)[index]; }

 private:
  using Lines = UguiWelfarePool<UguiLabel*>;
  static void ShowLine(UguiLabel*& label, bool visible) { UguiDraw::SetVisible(label->Node(), visible); }

  NoticeView noticeView;
  NoticeLines noticeLines;
  std::unique_ptr<UguiPanelFrame> panel;
  std::unique_ptr<UguiScrollArea> area;
  std::unique_ptr<Lines> lines;
};

}  // namespace Nuvero::Game
