#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/OptionList.h"
#include "ui/UiControl.h"

namespace Nuvero::Game {

class GameScreen;
class NavigationTarget;
class ScrollView;
class SideQuest;

// The quest lines of the HUD's quest/party panel: the main quest (task name and what to do next)
// or the first side quest present, in coloured lines. A line holding the "c#task" colour leads to
// a navigation target; a tap walks the player to the first one. While the main quest is shown the
// tracker also points the tutorial hand at itself during the first tasks (QuestTrackerPointer.cpp).
class QuestTracker : public UiControl {
 public:
  using Lines = std::vector<std::u16string>;
  using Targets = std::vector<std::shared_ptr<NavigationTarget>>;
  using Builder = bool (*)(Lines&, Targets&, const std::u16string&);

  static constexpr int32_t Width = 90;
  static constexpr int32_t Height = 31;
  // The line view: 90 x 54 at (0, 0), one line per 9 units.
  static constexpr int32_t LineViewWidth = 90;
  static constexpr int32_t LineViewHeight = 54;
  static constexpr int32_t LineSize = 9;
  // The tracker grows by this much per display line (three lines at least).
  static constexpr int32_t RowHeight = 11;
  static constexpr int32_t MinRows = 3;
  // Region actions: walk to the first target, switch main/side, the main quest is level-locked.
  static constexpr int32_t ActionNavigate = 4000;
  static constexpr int32_t ActionToggleMainSide = 4001;
  static constexpr int32_t ActionLevelLocked = 4002;
  // The agree id of the level-lock question; the game screen answers it with ToggleMainSide.
  static constexpr int32_t LevelLockAgreeId = 2100;
  // Settings slot shared with the quest panel mode byte: 1 means side quests.
  static constexpr int32_t SideQuestsSetting = 13;
  // The NPCs the side-quest find lines lead to.
  static constexpr int32_t RepeatQuestNpc = 102;
  static constexpr int32_t TameQuestNpc = 98;
  static constexpr int32_t RewardNpc = 76;
  static constexpr int32_t SealNpc = 73;
  static constexpr int32_t SealNpcMap = 86;
  // "Update ends" from this task on, except task 14.
  static constexpr int32_t FirstUnguidedTask = 13;

  // The width and height arguments are not used: the tracker starts 90 x 31 and refreshes.
  QuestTracker(int32_t x, int32_t y, int32_t unusedWidth, int32_t unusedHeight, UiContainer* owner);

  // Rebuilds lines, targets and size from the quest state.
  void Refresh();
  // Flips between the main quest and side quests (with the click sound).
  void ToggleMainSide();
  void SetShowSideQuests(bool showSide);
  bool IsShowingSideQuests() const;

  // The side-quest line builders, shared with the quest window: each appends a header line and a
  // task line with one target and answers true when its quest is present.
  static bool AppendRepeatQuest(Lines& lines, Targets& targets, const std::u16string& header);
  static bool AppendCaptureQuest(Lines& lines, Targets& targets, const std::u16string& header);
  // There is no daily line: appends nothing, answers false.
  static bool AppendDailyQuest(Lines& lines, Targets& targets, const std::u16string& header);
  static bool AppendNewYearQuest(Lines& lines, Targets& targets, const std::u16string& header);
  static bool AppendLostChildQuest(Lines& lines, Targets& targets, const std::u16string& header);
  static bool AppendSealQuest(Lines& lines, Targets& targets, const std::u16string& header);
  static bool AppendTruyNaQuest(Lines& lines, Targets& targets, const std::u16string& header);
  // The line that sends the player to an NPC: "- Tìm " + the NPC's name + the suffix.
  static std::u16string FindNpcLine(int32_t npcTemplateId, const std::u16string& suffix);

  // Starts auto-navigation to the first target (an NPC standing here puts the target on this map,
  // a target without a map gets the nearest village) and gives a copy; none (logged) on failure.
  std::shared_ptr<NavigationTarget> NavigateToFirstTarget(int32_t unused);

  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnRelease() override;
  void Paint(Graphics& g) override;

  // The tutorial hand at (cx + offsetX, cy + 15), shown; the step target flag cleared.
  void PointTutorialAt(int32_t offsetX);

  std::shared_ptr<ScrollView> lineView;
  std::vector<IdTextItem> lines;
  Targets targets;
  bool atStepTarget = false;
  std::u16string header;
  int32_t lockedLineIndex = -1;
  // Which side-quest kind is tried first: 0 repeatable, 1 tame, 2 daily, 3 New Year, 4 lost child,
  // 5 seal, 6 wanted.
  static inline int32_t prioritySideQuest = 0;

 private:
  void BuildMainQuestLines(const GameScreen& screen, Lines& logical);
  void BuildSideQuestLines(Lines& logical);
  void LayOut(const Lines& logical);
  // The tutorial rules of one tick (the gate has passed).
  void UpdateTutorialPointer(const GameScreen& screen);
  // A tap in the main view during task 22 hands the side quest its navigation target.
  bool HandOverToSideQuest(GameScreen& screen);
};

}  // namespace Nuvero::Game
