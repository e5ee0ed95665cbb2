/*
 * Assembles the pages of the activity window and draws the timetable page itself. Refresh fills
 * the day strip first, then collects the selected day's activities and lays them out row by row in
 * the grid. Day tabs and cells are created on demand and reused, so each refresh rewrites their
 * place, text and colour. The notice and guide tabs are handled by their own page classes, which
 * are only registered here.
 */
#include "features/events/views/UguiActivityView.h"

#include "core/Utils.h"
#include "data/ActivityScheduleEntry.h"
#include "data/Caption.h"
#include "features/events/views/UguiActivityGuidePage.h"
#include "features/events/views/UguiWelfareNoticePage.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiFontLabel.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiShapes.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The labels of a cell take this function's address rather than a font, so name lines and hours
// share one scale.
std::shared_ptr<Engine::Rendering::ScaledFont> CellFont() {
  return Graphics::GetTtfFontScaled(UguiActivityView::SchedulePage::ActivityCell::FontPercent);
}

}  // namespace

// ---- DayTab -----------------------------------------------------------------------------------

UguiActivityView::SchedulePage::DayTab::DayTab(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "day" + std::to_string(index), 0, 0)),
      frame(UguiPanelFrame::Create(root, "frame")),
      label(UguiDraw::Text(root, "label", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter, DayColor)) {}

UguiActivityView::SchedulePage::DayTab::~DayTab() = default;

void UguiActivityView::SchedulePage::DayTab::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// ---- ActivityCell -----------------------------------------------------------------------------

UguiActivityView::SchedulePage::ActivityCell::ActivityCell(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "activity" + std::to_string(index), 0, 0)),
      frame(UguiPanelFrame::Create(root, "frame")),
      name(UguiDraw::Group(root, "name", 0, 0)),
      time(UguiFontLabel::Create(root, "time", &CellFont)),
      selection(UguiRectOutline::Create(root, "selection", 0xFFFFFF, 0, 0, 0, 0)) {}

UguiActivityView::SchedulePage::ActivityCell::~ActivityCell() = default;

void UguiActivityView::SchedulePage::ActivityCell::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// Places the cell by row and column in steps of cellSize, while the frame's size comes from the
// window. Column 2 and row 1 with a cellSize of 60 give left 120 and top 60, so the frame starts
// at (122, 67). The entry must not be null.
void UguiActivityView::SchedulePage::ActivityCell::Set(const ActivityWindow& window,
                                                       const std::shared_ptr<ActivityScheduleEntry>& entry,
                                                       int32_t row, int32_t column, int32_t cellSize,
                                                       bool selected) {
  const bool running = window.ShowsAsRunning(*entry);
  const int32_t color = running ? ActiveColor : IdleColor;
  const int32_t left = column * cellSize;
  const int32_t top = row * cellSize;
  frame->Set(left + FrameLeft, top + FrameTop, window.DayWidth() - FrameWidthTrim,
             window.ActivityCellHeight() + FrameExtraHeight, running ? ActiveFillIconId : IdleFillIconId,
             FrameCornerIconId, FrameEdgeIconId, FrameInset, FrameInset);
  // An entry the timetable added after the window was built has no wrapped name: its frame only.
  const bool described = !entry->nameLines.empty();
  const size_t lineCount = entry->nameLines.size();
  // Labels are added up to the longest name this cell has shown and kept for later entries.
  while (nameLines.size() < lineCount)
    nameLines.push_back(UguiFontLabel::Create(name, "line" + std::to_string(nameLines.size()), &CellFont));
  // This is the middle of the frame: with left 120 and a day width of 60 the frame runs from 122
  // to 176, and x is 149.
  const int32_t x = left + window.DayWidth() / 2 - 1;
  // The line step comes from the small font, although the text is drawn with the scaled cell font.
  const int32_t lineHeight = GameFont::GetLineHeight(GameFont::small);
  // Labels beyond the current name are hidden here, since the cell may have shown a longer name
  // before.
  for (size_t k = 0; k < nameLines.size(); ++k) {
    UguiFontLabel* line = nameLines[k];
    UguiDraw::SetVisible(line->Node(), k < lineCount);
    if (k < lineCount)
      line->Set(entry->nameLines[k], x, top + TextTop + static_cast<int32_t>(k) * lineHeight,
                UguiDraw::AlignCenter, color);
  }
  UguiDraw::SetVisible(time->Node(), described);
  if (described) {
    // The hours are formatted only when the cell receives another entry object; the comparison is
    // by address, not by content.
    if (timeSource != entry.get()) {
      timeSource = entry.get();
      timeText = Utils::FormatTimeOfDay(entry->startTime) + u" - " + Utils::FormatTimeOfDay(entry->endTime);
    }
    // The hours follow directly below the name: with top 60, a line height of 10 and two name
    // lines at 75 and 85, they stand at 95.
    time->Set(timeText, x, top + TextTop + static_cast<int32_t>(lineCount) * lineHeight,
              UguiDraw::AlignCenter, color);
  }
  // A cell that is only a frame gets no outline, even when it is selected.
  const bool outlined = selected && described;
  UguiDraw::SetVisible(selection->Root(), outlined);
  if (outlined) {
    // The outline starts one pixel left of and above the frame and is one larger in both sizes, so
    // its computed right and bottom edges coincide with the frame's.
    selection->Set(left + 1, top + 6, window.DayWidth() - 5, window.ActivityCellHeight() + 6);
  }
}

// ---- SchedulePage -----------------------------------------------------------------------------

UguiActivityView::SchedulePage::SchedulePage() : UguiTabPage<ActivityWindow>("schedule", ScheduleTab) {}
UguiActivityView::SchedulePage::~SchedulePage() = default;

// Creates the two scroll areas and the cell pool; day tabs wait for Refresh, which knows the
// number of days.
void UguiActivityView::SchedulePage::Build(Node* page) {
  dayStrip = UguiScrollArea::Create(page, "days");
  gridArea = UguiScrollArea::Create(page, "activities");
  Node* content = gridArea->Content();
  cells = std::make_unique<Cells>(
      [content](int32_t index) { return std::make_unique<ActivityCell>(content, index); },
      [](std::unique_ptr<ActivityCell>& cell, bool visible) { cell->SetVisible(visible); });
  // Tabs made by an earlier Build hang under the strip that was just replaced, so the list starts
  // empty again.
  dayTabs.clear();
  dayActivities.clear();
}

void UguiActivityView::SchedulePage::Refresh(ActivityWindow& window) {
  const std::shared_ptr<ScrollView> strip = window.TabView(ScheduleTab, 0);
  dayStrip->Refresh(strip.get());
  // Without a strip view there are no days, and the loop below hides the tabs that exist.
  const int32_t days = strip ? strip->itemCount : 0;
  while (static_cast<int32_t>(dayTabs.size()) < days)
    dayTabs.push_back(std::make_unique<DayTab>(dayStrip->Content(), static_cast<int32_t>(dayTabs.size())));
  const int32_t dayWidth = window.DayWidth();
  const int32_t lineHeight = GameFont::GetLineHeight(GameFont::regular);
  for (size_t i = 0; i < dayTabs.size(); ++i) {
    DayTab& tab = *dayTabs[i];
    const auto day = static_cast<int32_t>(i);
    // The view's day count is also limited by the number of weekday names, which keeps the
    // subscript below in range.
    const bool visible = day < days && i < Caption::weekdayNames.size();
    tab.SetVisible(visible);
    if (!visible) continue;
    const bool selected = day == window.SelectedDay();
    // With a day width of 50, day 2 gets a frame at x 102 that is 46 wide, leaving 4 between
    // neighbours; its label is centred on 125.
    tab.Frame().Set(dayWidth * day + DayTabLeft, 0, dayWidth - DayFrameWidthTrim, DayFrameHeight,
                    selected ? SelectedDayFillIconId : DayFillIconId, SmallCornerIconId, SmallEdgeIconId,
                    SmallInset, SmallInset);
    tab.Label()->SetText(Caption::weekdayNames[i]);
    tab.Label()->SetPosition(dayWidth / 2 + dayWidth * day, lineHeight / 2 + DayLabelTop);
    tab.Label()->SetColor(selected ? SelectedDayColor : DayColor);
  }

  // The order of this list decides the cells: position in the list, not anything in the entry,
  // gives row and column.
  ActivityWindow::CollectActivitiesOfDay(window.SelectedDay(), dayActivities);
  const GridView* grid = window.ActivityGrid().get();
  cells->Begin();
  // The test for columns protects the division below; a day without activities takes the other
  // branch and hides the grid.
  if (!dayActivities.empty() && grid != nullptr && grid->columns > 0) {
    gridArea->Refresh(grid);
    const auto count = static_cast<int32_t>(dayActivities.size());
    // Rounds up so that a partly filled last row counts: 7 activities in 3 columns make 3 rows.
    const int32_t rows = (count + grid->columns - 1) / grid->columns;
    for (int32_t r = 0; r < rows; ++r) {
      // Visibility is asked for whole rows, so the argument is the row number and not the
      // activity's index.
      if (!grid->IsItemVisible(r)) continue;
      for (int32_t c = 0; c < grid->columns; ++c) {
        const int32_t index = r * grid->columns + c;
        // Ends a last row that is not full: with 7 activities in 3 columns, row 2 stops after its
        // first cell.
        if (index >= count) break;
        cells->Next()->Set(window, dayActivities[static_cast<size_t>(index)], r, c, grid->cellSize,
                           index == grid->selectedIndex);
      }
    }
  } else {
    gridArea->SetVisible(false);
  }
  // Runs on both branches, so that a Begin without any Next is closed as well.
  cells->End();
}

// ---- The view ---------------------------------------------------------------------------------

void UguiActivityView::AddTabPages() {
  AddTabPage(std::make_unique<SchedulePage>());
  // The notice page is a template that knows nothing about this window, so it gets one function
  // for the scroll view and one for the address of the window's lines, which are not copied.
  AddTabPage(std::make_unique<UguiWelfareNoticePage<ActivityWindow>>(
      NoticeTab, [](ActivityWindow& window) { return window.TabView(NoticeTab, 0); },
      [](ActivityWindow& window) { return &window.NoticeLines(); }));
  // Both guides use the same class; the flag must be true only for the handbook, whose reward
  // lists the page reads.
  AddTabPage(std::make_unique<UguiActivityGuidePage>(HandbookTab, true));
  AddTabPage(std::make_unique<UguiActivityGuidePage>(StrongerTab, false));
}

}  // namespace Nuvero::Game
