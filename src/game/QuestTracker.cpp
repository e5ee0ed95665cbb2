// QuestTracker: lines, layout, regions, taps and painting.
#include "game/QuestTracker.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "audio/SoundManager.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/NpcTemplate.h"
#include "data/SideQuest.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/QuestTrackerNames.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/SettingsTab.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// These colour tags also carry meaning: LayOut searches for them to match targets to lines and to
// find the level-lock line, so changing a line's colour changes what a tap does.
constexpr std::u16string_view TaskTag = u"c#task";
constexpr std::u16string_view RedTag = u"c#red";
constexpr int32_t WrapInset = 8;
constexpr int32_t WidthPadding = 10;
constexpr int32_t TextX = 6;
constexpr int32_t TextColor = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t TextBorderColor = static_cast<int32_t>(0xFF633600u);
constexpr std::u16string_view LevelLockQuestion =
    u"Hiện tại bạn chưa đủ cấp để làm tiếp nhiệm vụ chính tuyến, bạn có muốn chuyển sang giao diện phụ "
    u"tuyến để tiếp tục làm nhiệm vụ khác không?";

bool HasTag(const std::u16string& line, std::u16string_view tag) {
  return line.find(tag) != std::u16string::npos;
}

std::shared_ptr<NavigationTarget> Target(int32_t npcId, int32_t itemId, int32_t mobId, int32_t mapId,
                                         int32_t x, int32_t y) {
  return std::make_shared<NavigationTarget>(npcId, itemId, mobId, mapId, x, y);
}

}  // namespace

QuestTracker::QuestTracker(int32_t x, int32_t y, int32_t unusedWidth, int32_t unusedHeight,
                           UiContainer* owner)
    : UiControl(x, y, Width, Height, owner),
      lineView(std::make_shared<ScrollView>(1, 0, 0, LineViewWidth, LineViewHeight, LineSize, 0)) {
  (void)unusedWidth;
  (void)unusedHeight;
  // Must run after lineView is built, because LayOut wraps to its width and sets its content.
  Refresh();
}

bool QuestTracker::IsShowingSideQuests() const {
  return GameSettings::GetInstance().ReadBoolean(SideQuestsSetting);
}

// The task colour around the name is what lets LayOut tie this line to its target. An unknown id
// gives an empty name, but the tag stays, so the pairing still holds.
std::u16string QuestTracker::FindNpcLine(int32_t npcTemplateId, const std::u16string& suffix) {
  return u"c#white" + Caption::findPrefix + u"c#task" + QuestTrackerNames::Npc(npcTemplateId) + u"c#white" +
         suffix;
}

void QuestTracker::Refresh() {
  // The builders only append and LayOut sets the index only when it meets a red line, so both must
  // be reset here or old targets and an old lock would survive.
  targets.clear();
  lockedLineIndex = -1;
  Lines logical;
  try {
    if (!IsShowingSideQuests()) {
      BuildMainQuestLines(*GameScreen::GetInstance(), logical);
    } else {
      BuildSideQuestLines(logical);
    }
  } catch (const std::exception& error) {
    // Lines added before the throw are kept and still laid out. A main task with an empty step,
    // for example, shows its title line with no target.
    Utils::Println(error, "QuestTracker.Refresh");
  }
  LayOut(logical);
}

void QuestTracker::BuildMainQuestLines(const GameScreen& screen, Lines& logical) {
  header = Caption::mainQuestPrefix;
  const auto& tasks = DataCenter::GetInstance().tasks;
  const auto task = screen.GetCurrentTask();
  if (!task) {
    // Only an id inside the table is logged, since its record is missing. A negative id or one
    // past the end shows the same "all done" line silently.
    if (screen.taskId >= 0 && static_cast<size_t>(screen.taskId) < tasks.size())
      Utils::Println("QuestTracker: task " + std::to_string(screen.taskId) + " has no record");
    logical.push_back(u"c#cyan" + header + u"c#white" + Caption::allQuestsDone);
    return;
  }
  logical.push_back(u"c#cyan" + header + u"c#white" + task->name);
  const auto player = Character::GetInstance();
  // Without a player the level counts as 0, so a received task that needs level 1 or more shows as
  // locked.
  const int32_t level = player ? player->Level() : 0;
  const auto giverTarget = [&] { return Target(task->idNpc, -1, -1, task->idMap, task->x, task->y); };
  // The order of these tests matters. A negative step must be caught before the cast to size_t
  // below, which would turn it into a huge number and pick the reward line. The level is checked
  // only once the task is received, and that branch adds no target, which is how
  // CreateTouchRegions comes to offer the level-lock action.
  if (screen.idStep < 0) {
    logical.push_back(FindNpcLine(task->idNpc, Caption::toReceiveQuestSuffix));
    targets.push_back(giverTarget());
  } else if (level < task->levelNeed) {
    logical.push_back(u"c#red" + Caption::requiredLevelLinePrefix +
                      QuestTrackerNames::Number(task->levelNeed));
  } else if (static_cast<size_t>(screen.idStep) >= task->vStep.size()) {
    logical.push_back(FindNpcLine(task->idNpc, Caption::toReceiveRewardSuffix));
    targets.push_back(giverTarget());
  } else {
    const auto& step = task->vStep[static_cast<size_t>(screen.idStep)];
    if (!step) throw std::runtime_error("task " + std::to_string(task->id) + " has an empty step");
    std::u16string line = u"c#blue- c#task" + step->name;
    // A count is shown only when more than one is needed: 3 of 5 adds " 3/5", while a requirement
    // of 1 adds nothing.
    if (step->require >= 2)
      line += u" " + QuestTrackerNames::Number(screen.idRequire) + u"/" +
              QuestTrackerNames::Number(step->require);
    logical.push_back(std::move(line));
    targets.push_back(
        Target(step->idNpc, step->GetRequiredItemId(), step->idMob, step->idMap, step->x, step->y));
  }
}

void QuestTracker::BuildSideQuestLines(Lines& logical) {
  header = Caption::secondaryPrefix;
  static constexpr Builder Repeat = &AppendRepeatQuest, Tame = &AppendCaptureQuest,
                           Wanted = &AppendTruyNaQuest, NewYear = &AppendNewYearQuest,
                           LostChild = &AppendLostChildQuest, Seal = &AppendSealQuest;
  std::vector<Builder> order;
  // The priority moves its own kind to the front. Values 0, 1, 2 and 6 try just three kinds; New
  // Year, lost child and seal quests are tried only under 3, 4 and 5.
  switch (prioritySideQuest) {
    case 0:
    case 2:
      order = {Repeat, Tame, Wanted};
      break;
    case 1:
      order = {Tame, Repeat, Wanted};
      break;
    case 3:
      order = {NewYear, LostChild, Seal, Repeat, Tame, Wanted};
      break;
    case 4:
      order = {LostChild, Seal, NewYear, Repeat, Tame, Wanted};
      break;
    case 5:
      order = {Seal, LostChild, NewYear, Repeat, Tame, Wanted};
      break;
    case 6:
      order = {Wanted, Repeat, Tame};
      break;
    default:
      // No kind is tried and no line is shown.
      return;
  }
  // The first builder that finds its quest ends the search, so at most one side quest is shown.
  // The "no quest" line is reached only when each builder in the order declines.
  for (const Builder build : order) {
    if (build(logical, targets, header)) return;
  }
  logical.push_back(u"c#yellow" + header + u"c#white" + Caption::noQuestAvailable);
}

// Wraps the logical lines into display lines and rebuilds the targets to match. Tagged lines take
// targets in order, so builders must push targets in the same order as their tagged lines. If the
// first line's tag appears in two pieces and the second's in one, targets A, B become A, A, B.
void QuestTracker::LayOut(const Lines& logical) {
  lines.clear();
  Targets aligned;
  size_t nextTarget = 0;
  int32_t widest = 0;
  for (const auto& line : logical) {
    const auto pieces = GameFont::WrapWords(GameFont::small, line, lineView->width - WrapInset);
    size_t taskPieces = 0;
    for (const auto& piece : pieces) {
      if (HasTag(piece, TaskTag)) ++taskPieces;
      // The size before the append is the index this piece will get. If several pieces are red,
      // the last one wins.
      if (HasTag(piece, RedTag)) lockedLineIndex = static_cast<int32_t>(lines.size());
      widest = std::max(widest, GameFont::MeasureWidth(GameFont::small, piece));
      lines.emplace_back(1, piece);
    }
    // One target per piece that holds the task colour.
    if (HasTag(line, TaskTag) && nextTarget < targets.size()) {
      // The minimum of one keeps the target even when wrapping leaves no single piece with the
      // whole tag.
      const auto& target = targets[nextTarget++];
      for (size_t i = 0; i < std::max<size_t>(taskPieces, 1); ++i) aligned.push_back(target);
    }
  }
  while (nextTarget < targets.size()) aligned.push_back(targets[nextTarget++]);
  // Order is preserved and unmatched targets go to the end, so the front entry, the one a tap
  // walks to, is the same as before the layout.
  targets = std::move(aligned);
  const auto count = static_cast<int32_t>(lines.size());
  // Two display lines still give the minimum height of 33, while five give 55. The width follows
  // the widest piece, so the tappable area changes with the text.
  SetSize(widest + WidthPadding, RowHeight * std::max(MinRows, count));
  lineView->SetContent(lineView->overscrollItems, LineSize, count);
}

void QuestTracker::ToggleMainSide() {
  auto& settings = GameSettings::GetInstance();
  // Written before Refresh, which reads the setting back to choose the view.
  settings.WriteBoolean(SideQuestsSetting, !settings.ReadBoolean(SideQuestsSetting));
  SoundManager::GetInstance().PlayClickSound();
  Refresh();
}

void QuestTracker::SetShowSideQuests(bool showSide) {
  GameSettings::GetInstance().WriteBoolean(SideQuestsSetting, showSide);
  Refresh();
}

void QuestTracker::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  const auto screen = GameScreen::GetInstanceOrNull();
  // A collapsed or collapsing panel offers no region, so the tracker cannot be tapped while it is
  // folded away.
  if (!screen || !screen->questPartyPanel || !screen->questPartyPanel->IsExpandedOrExpanding()) return;
  int32_t action = 0;
  // Targets take precedence over the level lock. With neither, as when all quests are done, no
  // region is made and a tap does nothing.
  if (!targets.empty()) {
    action = ActionNavigate;
  } else if (lockedLineIndex >= 0) {
    action = ActionLevelLocked;
  } else {
    return;
  }
  regions.emplace_back(action, 0, 0, width, height, lineView, this);
}

void QuestTracker::OnClick(const TouchRegion& region, int32_t, int32_t) {
  const auto screen = GameScreen::GetInstanceOrNull();
  if (!screen) return;
  switch (region.actionId) {
    case ActionLevelLocked: {
      // The dialog opens on the current screen, or on the game screen if there is none, but the
      // game screen is passed along in both cases because it handles the agree id.
      const auto current = DataCenter::GetInstance().currentScreen;
      (current ? current.get() : static_cast<MainScreen*>(screen.get()))
          ->ShowConfirmDialog(std::u16string(LevelLockQuestion), LevelLockAgreeId, screen.get());
      break;
    }
    case ActionToggleMainSide:
      ToggleMainSide();
      break;
    case ActionNavigate:
      // Done ahead of both routes below, so auto-train is off even if no walk can be started.
      if (const auto settings = SettingsTab::GetInstance()) settings->SetAutoTrain(false);
      if (!HandOverToSideQuest(*screen)) NavigateToFirstTarget(0);
      break;
    default:
      break;
  }
}

bool QuestTracker::HandOverToSideQuest(GameScreen& screen) {
  // False tells OnClick to walk to the tracker's own first target instead.
  if (IsShowingSideQuests() || screen.taskId != 22) return false;
  Builder build = nullptr;
  if (screen.idStep == 0 && screen.tameQuest) {
    // The priority must be set before ToggleMainSide, whose Refresh uses it to decide which side
    // quest the tracker shows.
    prioritySideQuest = 1;
    build = &AppendCaptureQuest;
  } else if (screen.idStep == 1 && screen.dailyTask) {
    prioritySideQuest = 0;
    build = &AppendRepeatQuest;
  } else {
    return false;
  }
  ToggleMainSide();
  // The builder is run again into throwaway lists just to obtain its target. The tracker's own
  // lists were already filled by the toggle.
  Lines scratchLines;
  Targets scratchTargets;
  build(scratchLines, scratchTargets, u"");
  // Only the target is stored here; StartNavigation is not called. The result is true even without
  // a target, because the tap has already switched the view.
  if (!scratchTargets.empty()) screen.navTarget = scratchTargets.front();
  return true;
}

std::shared_ptr<NavigationTarget> QuestTracker::NavigateToFirstTarget(int32_t) {
  try {
    // Thrown to reach the handler below, so an empty list is logged and gives null like other
    // failures.
    if (targets.empty()) throw std::out_of_range("the quest tracker has no target");
    const auto& target = targets.front();
    auto screen = GameScreen::GetInstance();
    if (target->npcId >= 0) {
      // An NPC found here overrides the stored map; the village is looked up only if the map is
      // still negative. The change is made to the tracker's own target, so it lasts until the next
      // Refresh.
      if (screen->FindNpcByTemplateId(target->npcId)) target->mapId = screen->mapID;
      if (target->mapId < 0) GameScreen::AssignNearestVillageMap(*target);
    }
    // Navigation receives a copy, which keeps the tracker's entry a separate object from the one
    // being walked to.
    auto copy = target->Copy();
    if (!copy) return nullptr;
    screen->StartNavigation(copy);
    return copy;
  } catch (const std::exception& error) {
    Utils::Println(error, "QuestTracker.NavigateToFirstTarget");
    return nullptr;
  }
}

void QuestTracker::OnRelease() {
  UiComponent::OnRelease();
  if (touchRegions) touchRegions->pressedIndex = -1;
}

void QuestTracker::Paint(Graphics& g) {
  try {
    GameScreen::DrawHudFrame(g, *this);
    // With an item size of 9, row 0 is drawn at y 6 and row 1 at y 15, since 9 / 2 rounds down to
    // 4.
    const int32_t s = lineView->itemSize;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!lineView->IsItemVisible(static_cast<int32_t>(i))) continue;
      GameFont::DrawRichStringSmall(GameFont::small, g, lines[i].text, TextX,
                                    static_cast<int32_t>(i) * s + s / 2 + 2, 0, TextColor, TextBorderColor);
    }
  } catch (const std::exception&) {
    // A frame that fails to paint is skipped.
  }
}

}  // namespace Nuvero::Game
