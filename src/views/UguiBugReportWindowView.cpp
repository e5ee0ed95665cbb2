/*
 * Names the fields of the bug report and sets its frame title. BuildContent creates the labels
 * that RefreshContent fills and places from the window's layoutY, so the content must be built
 * before it is refreshed.
 */
#include "views/UguiBugReportWindowView.h"

#include "data/Caption.h"
#include "render/GameFont.h"
#include "ui/OptionList.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

using Localization::Caption;

// Both are defined here because the header only forward declares UguiDialogsLabel, and its
// unique_ptr members need the complete type to delete it.
UguiBugReportWindowView::UguiBugReportWindowView() = default;
UguiBugReportWindowView::~UguiBugReportWindowView() = default;

void UguiBugReportWindowView::RefreshChrome(BugReportWindow&) {
  SetFrame(Caption::reportBug, TitleCenter);
}

void UguiBugReportWindowView::BuildContent(Node* content) {
  reportType = std::make_unique<UguiDialogsLabel>(content, "reportType", GameFont::regular,
                                                  UguiDraw::AlignLeft, TextColor);
  contentLabel = std::make_unique<UguiDialogsLabel>(content, "content", GameFont::regular,
                                                    UguiDraw::AlignLeft, TextColor);
  titleLabel =
      std::make_unique<UguiDialogsLabel>(content, "title", GameFont::regular, UguiDraw::AlignLeft, TextColor);
}

void UguiBugReportWindowView::RefreshContent(BugReportWindow& window) {
  const int32_t y0 = window.layoutY;
  reportType->Set(Caption::reportTypeLabel, LabelX, y0 + ReportTypeOffsetY);
  contentLabel->Set(Caption::contentLabel, LabelX, y0 + ContentOffsetY);
  const auto& combo = window.reportTypeCombo;
  const bool hasOptions = combo != nullptr && combo->options != nullptr;
  titleLabel->SetVisible(hasOptions);
  // Without combo options there is no selection to choose a caption by, so the third label stays
  // hidden and the pointers below are not followed.
  if (!hasOptions) return;
  static const std::u16string none;
  const auto& cardLabels = Caption::cardTopUpLabels;
  // A label list too short for the index gives an empty caption instead of a read past its end.
  const std::u16string& serial =
      TitleCardLabelIndex < cardLabels.size() ? cardLabels[TitleCardLabelIndex] : none;
  titleLabel->Set(combo->options->selectedIndex != 0 ? serial : Caption::reportTitleLabel, LabelX,
                  y0 + TitleOffsetY);
}

}  // namespace Nuvero::Game
