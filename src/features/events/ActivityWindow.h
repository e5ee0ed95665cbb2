#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ActivityScheduleConfig.h"
#include "features/events/NoticeTextList.h"
#include "ui/TabbedWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;
class Message;
class ScrollView;

// The activity window: the weekly timetable (a day strip over a grid of that day's activities,
// the one running now lit on today's grid), the server's notice, a handbook of activity guides
// with their rewards and a guide to getting stronger. Tapping an activity offers to walk to it.
//
// It also keeps the client's timetable (loaded on first use, replaced by the server) and answers
// which activity runs now.
//
// The open message after the function id (strings as the protocol writes them):
//   string notice                       paragraphs separated by backslash and n
//   sbyte n, n x (string title, string text)   the handbook entries
// The notice or the count read past the end gives no handbook; an entry cut short is dropped,
// with the ones read whole kept (logged once).
class ActivityWindow : public TabbedWindow {
 public:
  static constexpr int32_t WindowWidth = 348;
  static constexpr int32_t WindowHeight = 216;
  static constexpr int32_t TabListId = 5000;
  static constexpr int32_t HandbookTab = 2;
  static constexpr int32_t StrongerTab = 3;

  // Actions and regions.
  static constexpr int32_t GridAction = 1010;
  static constexpr int32_t FindNpcAction = 1011;
  static constexpr int32_t DayStripAction = 1020;
  static constexpr int32_t NoticeAction = 1030;
  static constexpr int32_t ConfirmAction = 2001;
  static constexpr int32_t StrongerTextAction = 2030;
  static constexpr int32_t MasterNinjaMenuId = 3000;
  static constexpr int32_t RewardAction = 3000;
  static constexpr int32_t StrongerListAction = 8980;
  static constexpr int32_t StrongerHeaderAction = 8981;
  static constexpr int32_t HandbookListAction = 9980;
  static constexpr int32_t HandbookHeaderAction = 9981;

  static constexpr int32_t NinjaKnowledgeMapId = 86;
  static constexpr int32_t TerritoryNpcId = -2;

  // A master ninja spot of the menu.
  struct Spot {
    int32_t value;
    int32_t mapId;
    int32_t x;
    int32_t y;
  };
  static const std::array<Spot, 5>& MasterNinjaSpots();
  // The find-NPC target of a handbook entry: an NPC template, the ninja knowledge quiz, or none.
  struct FindNpcTarget {
    int32_t npcId = -1;
    bool ninjaKnowledge = false;
  };
  static std::optional<FindNpcTarget> FindNpcTargetOf(int32_t entry);
  // The reward template ids of a handbook entry (empty for none), and whether each shows unbound.
  static const std::vector<int32_t>& HandbookRewardIds(int32_t entry);
  static bool IsRewardUnbound(int32_t entry, int32_t templateId);

  // ---- The timetable ---------------------------------------------------------------------
  static ActivityScheduleConfig::Schedule& Activities();
  static ActivityScheduleConfig::Refs& Refs();
  static std::shared_ptr<ActivityScheduleEntry> NinjaKnowledgeActivity() { return Refs()[0]; }
  // Replaces the timetable from a server text; a text that fails to parse changes nothing.
  static void UpdateSchedule(const std::u16string& data);
  static std::vector<std::shared_ptr<ActivityScheduleEntry>> GetActivitiesOfDay(int32_t day);
  static void CollectActivitiesOfDay(int32_t day,
                                     std::vector<std::shared_ptr<ActivityScheduleEntry>>& result);
  static std::shared_ptr<ActivityScheduleEntry> FindActiveActivity();
  static bool IsAnyMasterNinjaRunning();
  // Walks to a master ninja spot while one of the hours runs.
  static void GoToMasterNinja(int32_t mapId, int32_t x, int32_t y);
  // Loads the timetable again from its sources (tests).
  static void ResetForTests();

  ActivityWindow(MainScreen* screen, Message& msg);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}

  std::shared_ptr<ScrollView> TabView(int32_t tabIndex, int32_t viewIndex) const;
  bool IsSelectedRewardItem(const std::shared_ptr<Item>& item) const;
  void RebuildActivityGrid();
  // A cell is lit while its activity runs, on today's grid only.
  bool ShowsAsRunning(const ActivityScheduleEntry& entry) const;
  // The entry under the grid's selection in the selected day, or none.
  std::shared_ptr<ActivityScheduleEntry> SelectedGridEntry() const;

  // ---- Read-only state for a retained view -------------------------------------------------
  const std::shared_ptr<GridView>& ActivityGrid() const { return activityGrid; }
  int32_t SelectedDay() const { return selectedDay; }
  int32_t DayWidth() const { return dayWidth; }
  int32_t ActivityCellHeight() const { return cellHeight; }
  const std::vector<std::u16string>& NoticeLines() const { return notice.lines; }
  const std::vector<std::u16string>& HandbookLines() const { return handbookLines; }
  const std::vector<std::u16string>& StrongerLines() const { return strongerLines; }
  const std::array<std::vector<std::u16string>, 2>& HandbookEntries() const { return handbookEntries; }
  const std::array<std::vector<std::u16string>, 2>& StrongerEntries() const { return strongerEntries; }
  bool IsHandbookDetailOpen() const { return isHandbookDetailOpen; }
  bool IsStrongerDetailOpen() const { return isStrongerDetailOpen; }
  int32_t SelectedHandbookEntry() const { return selectedHandbookEntry; }
  int32_t SelectedStrongerEntry() const { return selectedStrongerEntry; }
  const std::vector<std::vector<std::shared_ptr<Item>>>& HandbookRewards() const { return handbookRewards; }

  std::array<std::vector<std::shared_ptr<ScrollView>>, 4> tabViews;
  std::shared_ptr<GridView> activityGrid;
  int32_t selectedDay = 0;
  int32_t dayWidth = 0;
  int32_t cellHeight = 35;
  int32_t dayTabsX = 6;
  int32_t dayTabsY = 0;
  NoticeTextList notice;
  std::vector<std::u16string> handbookLines;
  std::vector<std::u16string> strongerLines;
  std::array<std::vector<std::u16string>, 2> handbookEntries;
  std::array<std::vector<std::u16string>, 2> strongerEntries;
  bool isHandbookDetailOpen = false;
  bool isStrongerDetailOpen = false;
  int32_t selectedHandbookEntry = 0;
  int32_t selectedStrongerEntry = 0;
  std::shared_ptr<Button> findNpcButton;
  // Per handbook entry (empty where it has none).
  std::vector<std::vector<std::shared_ptr<Item>>> handbookRewards;
  std::vector<std::vector<std::shared_ptr<ScrollView>>> handbookRewardViews;
  std::shared_ptr<Item> selectedRewardItem;
  // The entry the open confirm dialog names.
  std::weak_ptr<ActivityScheduleEntry> pendingConfirm;

 private:
  void ReadHandbook(Message& msg);
  void CreateHandbookRewards(int32_t count);
  void CreateGuideViews(int32_t tab, int32_t listCount, int32_t detailHeight);
  void OpenGuideEntry(int32_t tab, int32_t entry);
  void OnGridClick(int32_t x, int32_t y);
  void OnConfirm();
  void OnFindNpc();
  // The ninja knowledge quiz: walks to its map while it runs; false while the window stays open.
  bool GoToNinjaKnowledge();

  // ---- Painting (ActivityWindowPaint.cpp) ------------------------------------------------------
  void PaintTimetable(Graphics& g);
  void PaintGridCell(Graphics& g, const ActivityScheduleEntry& entry, int32_t index, int32_t cell);
  void PaintGuideTab(Graphics& g, int32_t tab);
  void PaintGuideList(Graphics& g, int32_t tab);
  void PaintGuideDetail(Graphics& g, int32_t tab);
};

}  // namespace Nuvero::Game
