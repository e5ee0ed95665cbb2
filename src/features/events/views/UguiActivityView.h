/*
 * Declares the view of the activity window and its timetable page; the other tabs use page classes
 * declared elsewhere. The timetable keeps a strip of day tabs and a pool of activity cells, both
 * refilled from the window on each refresh. Tabs and cells own their frames and point to labels
 * inside their own node. The selected day and the selected cell are held by the window, so the
 * page only reads them.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/ActivityWindow.h"
#include "features/events/views/UguiWelfarePool.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// Only pointers to these types are stored here, so their headers are needed just in the source
// file, where the destructors are defined too.
class ActivityScheduleEntry;
class UguiFontLabel;
class UguiLabel;
class UguiPanelFrame;
class UguiRectOutline;
class UguiScrollArea;

// The activity window: the weekly timetable, the server's notice, the activity handbook and the
// guide to getting stronger, one page per tab of the window.
class UguiActivityView : public UguiTabbedWindowView<ActivityWindow> {
 public:
  static constexpr int32_t ScheduleTab = 0;
  static constexpr int32_t NoticeTab = 1;
  // Taken from the window, as the guide page compares its own tab index with the window's constant
  // to choose its content.
  static constexpr int32_t HandbookTab = ActivityWindow::HandbookTab;
  static constexpr int32_t StrongerTab = ActivityWindow::StrongerTab;

  // The timetable: the day strip over the grid of the selected day's activities.
  class SchedulePage : public UguiTabPage<ActivityWindow> {
   public:
    static constexpr int32_t DayTabLeft = 2;
    // Twice DayTabLeft, which leaves the same margin on both sides of a day's frame.
    static constexpr int32_t DayFrameWidthTrim = 4;
    static constexpr int32_t DayFrameHeight = 18;
    static constexpr int32_t SelectedDayFillIconId = -20;
    static constexpr int32_t DayFillIconId = -19;
    static constexpr int32_t SmallCornerIconId = 84;
    static constexpr int32_t SmallEdgeIconId = 5;
    static constexpr int32_t SmallInset = 1;
    static constexpr int32_t DayLabelShift = 2;
    static constexpr int32_t DayLabelTop = 2;
    static constexpr int32_t SelectedDayColor = -1;
    static constexpr int32_t DayColor = static_cast<int32_t>(0xFFFFE6A8u);

    // One day of the strip: its panel and its name.
    class DayTab {
     public:
      DayTab(Node* parent, int32_t index);
      ~DayTab();
      void SetVisible(bool visible);
      UguiPanelFrame& Frame() const { return *frame; }
      UguiLabel* Label() const { return label; }
      Node* Root() const { return root; }

     private:
      Node* root;
      std::unique_ptr<UguiPanelFrame> frame;
      // Created under root and held as a plain pointer, unlike the frame, which the tab owns.
      UguiLabel* label;
    };

    // One activity of the grid: its panel, its name lines, its hours and the selection outline.
    class ActivityCell {
     public:
      static constexpr int32_t ActiveFillIconId = -21;
      static constexpr int32_t IdleFillIconId = -14;
      static constexpr int32_t FrameCornerIconId = 84;
      static constexpr int32_t FrameEdgeIconId = 5;
      static constexpr int32_t FrameInset = 1;
      static constexpr int32_t FrameLeft = 2;
      static constexpr int32_t FrameTop = 7;
      // Larger than twice FrameLeft, so the frame's middle lies one pixel left of the middle of
      // the day width; the text is centred to match.
      static constexpr int32_t FrameWidthTrim = 6;
      static constexpr int32_t FrameExtraHeight = 5;
      // Counted from the top of the cell and not of the frame, so the first line is placed 8 below
      // the frame's top edge.
      static constexpr int32_t TextTop = 15;
      static constexpr int32_t ActiveColor = static_cast<int32_t>(0xFFFFF600u);
      static constexpr int32_t IdleColor = static_cast<int32_t>(0xFFFFE6A8u);
      static constexpr int32_t SelectionColor = -1;
      static constexpr int32_t FontPercent = 75;

      ActivityCell(Node* parent, int32_t index);
      ~ActivityCell();
      // The row and column count cells, and cellSize is the step for both. Whether the activity is
      // running is asked of the window on each call.
      void Set(const ActivityWindow& window, const std::shared_ptr<ActivityScheduleEntry>& entry, int32_t row,
               int32_t column, int32_t cellSize, bool selected);
      void SetVisible(bool visible);
      Node* Root() const { return root; }
      UguiPanelFrame& Frame() const { return *frame; }
      // May contain hidden labels left from a longer name, so its size can exceed the current
      // entry's line count.
      const std::vector<UguiFontLabel*>& NameLines() const { return nameLines; }
      UguiFontLabel* Time() const { return time; }
      UguiRectOutline& Selection() const { return *selection; }

     private:
      Node* root;
      std::unique_ptr<UguiPanelFrame> frame;
      Node* name;
      std::vector<UguiFontLabel*> nameLines;
      UguiFontLabel* time;
      std::unique_ptr<UguiRectOutline> selection;
      // Used only for comparison and never dereferenced. It starts as null, so the first entry
      // with a name always gets its hours formatted.
      const ActivityScheduleEntry* timeSource = nullptr;
      // Keeps the formatted hours of timeSource between refreshes; the two have to change
      // together.
      std::u16string timeText;
    };

    using Cells = UguiWelfarePool<std::unique_ptr<ActivityCell>>;

    SchedulePage();
    ~SchedulePage() override;
    void Build(Node* page) override;
    void Refresh(ActivityWindow& window) override;

    // Like the other accessors that return references to areas or cells, valid only once Build has
    // run.
    UguiScrollArea& DayStrip() const { return *dayStrip; }
    UguiScrollArea& GridArea() const { return *gridArea; }
    const std::vector<std::unique_ptr<DayTab>>& DayTabs() const { return dayTabs; }
    Cells& ActivityCells() { return *cells; }

   private:
    std::unique_ptr<UguiScrollArea> dayStrip;
    // Grows with the number of days and is not shortened; tabs past the current count are hidden.
    // Being declared after dayStrip, the tabs are destroyed before it.
    std::vector<std::unique_ptr<DayTab>> dayTabs;
    std::unique_ptr<UguiScrollArea> gridArea;
    std::unique_ptr<Cells> cells;
    // Shares ownership of the listed entries, so they stay alive between refreshes even if the
    // timetable lets go of them.
    std::vector<std::shared_ptr<ActivityScheduleEntry>> dayActivities;
  };

  std::string ViewName() const override { return "Nuvero Activity"; }

 protected:
  void AddTabPages() override;
};

}  // namespace Nuvero::Game
