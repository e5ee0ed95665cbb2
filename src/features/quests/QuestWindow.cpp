/*
 * Builds the quest window's three tabs (main quest, side quests, achievements) as wrapped text
 * rows, and turns taps on them into travel, item details or a cancelled quest. The refresh methods
 * compose marked-up lines with matching lists of targets and rewards, and BuildRows wraps them
 * into rows. The n-th row with a task tag belongs to the n-th target: CreateTouchRegions numbers
 * the rows that way and Navigate looks the number up again. The tab bar and cancel button must
 * exist before the first refresh. The selected tab is kept in the game screen, so that the next
 * window opens on it.
 */
#include "features/quests/QuestWindow.h"

#include <exception>
#include <stdexcept>

#include "audio/SoundManager.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataTemplateAchievement.h"
#include "data/Item.h"
#include "data/NpcTemplate.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "game/QuestTracker.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/TextTag.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TutorialPointer.h"
#include "world/Character.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Marks the tappable part of a line. Each line that contains it needs one target pushed in the
// same order, or taps lead to the wrong place.
const std::u16string TaskTag = u"c#task";
// Stands on a line of its own as the place of a row of reward icons; BuildRows replaces it and it
// is not drawn.
const std::u16string RewardMark = u"===";
constexpr int32_t RowId = 1;
constexpr int32_t ExpItem = 190;
constexpr int32_t SilverItem = 191;
constexpr int32_t LockedGoldItem = 192;
constexpr int32_t LockedSilverItem = 163;

std::u16string Number(int32_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

// An id without a template gives an empty name, so the sentence around it still shows.
std::u16string NpcName(int32_t templateId) {
  const auto& templates = DataCenter::GetInstance().npcTemplates;
  if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size() ||
      !templates[static_cast<size_t>(templateId)])
    return u"";
  return templates[static_cast<size_t>(templateId)]->name;
}

// The two -1 say that neither an item nor a monster is sought, just the NPC.
std::shared_ptr<NavigationTarget> TaskNpcTarget(const Task& task) {
  return std::make_shared<NavigationTarget>(task.idNpc, -1, -1, task.idMap, task.x, task.y);
}

// May be null; callers check it before use.
std::shared_ptr<GameScreen> Game() {
  return GameScreen::GetInstanceOrNull();
}

// The text of a row from its "c#task" tag up to the next markup code.
std::u16string TargetText(const std::u16string& row) {
  // From "c#white Find c#taskGuardc#white now" this gives "Guard"; without a following code it
  // runs to the end of the row.
  const size_t at = row.find(TaskTag);
  if (at == std::u16string::npos) return u"";
  const size_t start = at + TaskTag.size();
  const size_t end = row.find(u"c#", start);
  return row.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
}

}  // namespace

QuestWindow::QuestWindow(MainScreen* screen, Message& msg) : FeatureWindow(screen) {
  const auto& achievements = DataCenter::GetInstance().achievementTemplates;
  // The message is read by the number of local achievement templates, one unsigned short each, in
  // template order.
  achievementProgress.assign(achievements.size(), 0);
  for (auto& progress : achievementProgress) {
    progress = msg.ReadUnsignedShort();
    // The value that ran past the end and all those after it stay zero.
    if (msg.RanPastEnd()) {
      progress = 0;
      break;
    }
  }
  hasFooterBar = false;
  SetWindowSize(280, 200);
  auto tabs = std::make_shared<OptionList>(TabAction);
  tabs->labels = Caption::questTabs;
  const int32_t top = GetContentTop();
  // Created before the refreshes below, because BuildRows places the lists by its right edge.
  tabBar = std::make_shared<VerticalTabBar>(std::move(tabs), width, 0, top - 3, 0, GetContentHeight() + 6, 33,
                                            this);
  // Empty views for the start; BuildRows replaces each of them with one sized to its rows.
  for (auto& view : listViews)
    view = std::make_shared<ScrollView>(1, tabBar->GetRight() + 5, top + 10, width - 104, height - 54,
                                        RowHeight, 0);
  cancelQuestButton =
      std::make_shared<Button>(width - 84, height - 36, 0, 0, Caption::cancelQuest, this, CancelAction, 15);
  // Tied to the main tab. RefreshMainQuests hides and shows this button, so it has to exist by
  // then.
  tabBar->AddTabControl(cancelQuestButton, MainTab);
  RefreshMainQuests();
  RefreshSideQuests();
  RefreshAchievements();
  const auto game = Game();
  // A remembered tab outside the range, such as -1, falls back to the main tab.
  tabBar->SelectTab(
      game && game->questWindowTab >= 0 && game->questWindowTab < TabCount ? game->questWindowTab : MainTab);
}

QuestWindow::~QuestWindow() = default;

// Turns plain amounts into items that can be drawn and tapped like any other. Amounts of zero or
// less are left out, so an empty result means there is no reward to announce. Silver is the one
// currency added unlocked; the quest's own item comes last and may be null.
QuestWindow::RewardList QuestWindow::RewardItems(int32_t exp, int32_t lockedGold, int32_t silver,
                                                 int32_t lockedSilver, const std::shared_ptr<Item>& ownItem) {
  RewardList items;
  const auto add = [&](int32_t templateId, int32_t amount, bool locked) {
    if (amount <= 0) return;
    auto item = std::make_shared<Item>(templateId, locked);
    item->amount = amount;
    items.push_back(std::move(item));
  };
  add(ExpItem, exp, true);
  add(LockedGoldItem, lockedGold, true);
  add(SilverItem, silver, false);
  add(LockedSilverItem, lockedSilver, true);
  if (ownItem) items.push_back(ownItem);
  return items;
}

// Measures the text as it appears on screen: colour codes and the task tag take up characters but
// no width, so they are removed first.
int32_t QuestWindow::PlainWidth(const std::u16string& text) {
  std::u16string plain = text;
  for (const auto& tag : TextTag::colorTags()) {
    // The search resumes where the code was cut out, which also finds a second code that directly
    // followed the first.
    for (size_t at = plain.find(tag.code); at != std::u16string::npos; at = plain.find(tag.code, at))
      plain.erase(at, tag.code.size());
  }
  for (size_t at = plain.find(TaskTag); at != std::u16string::npos; at = plain.find(TaskTag, at))
    plain.erase(at, TaskTag.size());
  return GameFont::GetWidth(GameFont::regular, plain);
}

// Replaces the rows and the list view of one tab. On entry targets holds one entry per tagged
// line, on return one per tagged row. If the tag of line A shows up in two wrapped pieces and that
// of line B in one, the targets A, B become A, A, B, so either half of A can be tapped.
void QuestWindow::BuildRows(int32_t tab, const std::vector<std::u16string>& lines, Targets& targets,
                            const std::vector<RewardList>& rewards) {
  auto& rows = tabRows[static_cast<size_t>(tab)];
  rows.clear();
  Targets ownedTargets;
  size_t lineTargets = 0;
  size_t rewardIndex = 0;
  // With the window 280 wide this is 168, eight less than the list view's 176.
  const int32_t wrapWidth = width - 104 - 8;
  for (const auto& line : lines) {
    size_t taskPieces = 0;
    for (auto& piece : GameFont::WrapWords(GameFont::regular, line, wrapWidth)) {
      // The n-th mark takes the n-th reward list, so callers add a list exactly when they write a
      // mark, or at least keep the order. A mark without a list gives a blank row.
      if (piece.find(RewardMark) != std::u16string::npos) {
        std::vector<std::any> items;
        if (rewardIndex < rewards.size()) {
          for (const auto& item : rewards[rewardIndex]) items.emplace_back(item);
          ++rewardIndex;
        }
        rows.emplace_back(RowId, u"", std::move(items));
        continue;
      }
      // Counted per piece, because CreateTouchRegions later numbers rows and not lines.
      if (piece.find(TaskTag) != std::u16string::npos) ++taskPieces;
      rows.emplace_back(RowId, std::move(piece));
    }
    // A line without a tag uses up no target.
    if (line.find(TaskTag) == std::u16string::npos || lineTargets >= targets.size()) continue;
    const auto& target = targets[lineTargets++];
    for (size_t i = 0; i < std::max<size_t>(taskPieces, 1); ++i) ownedTargets.push_back(target);
  }
  targets = std::move(ownedTargets);
  const int32_t x = tabBar->GetRight() + 5;
  const int32_t y = GetContentTop() + 10;
  const auto count = static_cast<int32_t>(rows.size());
  // The view is a new object after each refresh, so get it through SelectedListView instead of
  // holding on to it. The main list is lower and can scroll three rows beyond its last one.
  listViews[static_cast<size_t>(tab)] =
      tab == MainTab ? std::make_shared<ScrollView>(1, x, y, width - 104, 120, RowHeight, count + 3)
                     : std::make_shared<ScrollView>(1, x, y, width - 104, 135, RowHeight, count);
}

// Shows one of four states: no quest left, a quest still to be received (step below 0), steps in
// progress, or all steps done and a reward to collect. Each tagged line pushes its target at once
// to keep both lists in step.
void QuestWindow::RefreshMainQuests() {
  // Hidden first, so the two early returns below leave it hidden: there is no accepted quest to
  // cancel.
  cancelQuestButton->isHidden = true;
  mainQuestTargets.clear();
  std::vector<std::u16string> lines;
  std::vector<RewardList> rewards;
  const auto game = Game();
  const auto& tasks = DataCenter::GetInstance().tasks;
  const std::shared_ptr<Task> task = game ? game->GetCurrentTask() : nullptr;
  // Besides a missing game or task, an id outside the task list also counts as all quests done.
  if (!game || game->taskId < 0 || static_cast<size_t>(game->taskId) >= tasks.size() || !task) {
    lines.push_back(u"c#white" + Caption::allQuestsCompletedAwaitUpdate);
    BuildRows(MainTab, lines, mainQuestTargets, rewards);
    return;
  }
  const std::u16string npcName = NpcName(task->idNpc);
  lines.push_back(u"c#yellow" + Caption::questPrefix + u"c#white" + task->name);
  if (game->idStep < 0) {
    lines.push_back(u"c#white" + Caption::noteFindPrefix + TaskTag + npcName + u"c#white" +
                    Caption::toReceiveQuestSuffix);
    mainQuestTargets.push_back(TaskNpcTarget(*task));
    BuildRows(MainTab, lines, mainQuestTargets, rewards);
    return;
  }
  cancelQuestButton->isHidden = false;
  const auto player = Character::GetInstance();
  const int32_t level = player ? player->Level() : 0;
  // Turns the level line red and, further down, holds counted steps at zero.
  const bool lowLevel = level < task->levelNeed;
  lines.push_back((lowLevel ? u"c#red" : u"c#white") + Caption::requiredLevelIndentedPrefix +
                  Number(task->levelNeed));
  const auto stepCount = static_cast<int32_t>(task->vStep.size());
  // With idStep 1, idRequire 2 and three steps of 5 each, the lines end in 5/5, 2/5 and 0/5.
  for (int32_t i = 0; i < stepCount; ++i) {
    const auto& step = task->vStep[static_cast<size_t>(i)];
    if (!step) continue;
    const bool inProgress = i == game->idStep;
    // To be called once for each tagged step line, right after it.
    const auto target = [&] {
      mainQuestTargets.push_back(std::make_shared<NavigationTarget>(
          step->idNpc, step->GetRequiredItemId(), step->idMob, step->idMap, step->x, step->y));
    };
    // A step that needs fewer than two of something shows no counter.
    if (step->require < 2) {
      if (inProgress) {
        lines.push_back(u"c#green  - " + TaskTag + step->name);
        target();
      } else {
        lines.push_back(u"c#white  - " + step->name);
      }
    } else if (lowLevel) {
      // Without the task tag the line can't be tapped, so even the current counted step gets no
      // target until the level is reached.
      lines.push_back(u"c#white  - " + step->name + u" 0/" + Number(step->require));
    } else if (inProgress) {
      lines.push_back(u"c#green  - " + TaskTag + step->name + u" " + Number(game->idRequire) + u"/" +
                      Number(step->require));
      target();
    } else if (i < game->idStep) {
      lines.push_back(u"c#white  - " + step->name + u" " + Number(step->require) + u"/" +
                      Number(step->require));
    } else {
      lines.push_back(u"c#white  - " + step->name + u" 0/" + Number(step->require));
    }
  }
  // idStep equal to the number of steps means all are done; the note then sends the player back to
  // the NPC.
  if (game->idStep < stepCount) {
    if (!task->STR3.empty()) lines.push_back(u"c#white" + task->STR3);
  } else {
    lines.push_back(u"c#white" + Caption::noteQuestDoneFindPrefix + TaskTag + npcName + u"c#white" +
                    Caption::toReceiveRewardSuffix);
    mainQuestTargets.push_back(TaskNpcTarget(*task));
  }
  std::shared_ptr<Item> own;
  // A failure here costs just the quest's own item; the amounts are still shown.
  try {
    own = task->CreateRewardItem();
  } catch (const std::exception& error) {
    Utils::Println(error, "QuestWindow.RefreshMainQuests");
  }
  rewards.push_back(
      RewardItems(task->amountExp, task->amountVangKhoa, task->amountBac, task->amountBacKhoa, own));
  // An empty reward list writes no mark, so BuildRows never looks at it.
  if (!rewards.back().empty())
    lines.push_back(u"c#blue" + Caption::rewardPrefix + u"\n" + RewardMark + u"\n");
  BuildRows(MainTab, lines, mainQuestTargets, rewards);
}

// The first three kinds get a block and a blank line in any case, the last three when their
// function reports that it wrote something. Those functions append to both lists and must keep
// tagged lines and targets in the same order.
void QuestWindow::RefreshSideQuests() {
  sideQuestTargets.clear();
  QuestTracker::Lines lines;
  const std::u16string& header = Caption::questPrefix;
  for (auto* always : {&QuestTracker::AppendRepeatQuest, &QuestTracker::AppendCaptureQuest,
                       &QuestTracker::AppendDailyQuest}) {
    always(lines, sideQuestTargets, header);
    lines.emplace_back();
  }
  for (auto* present : {&QuestTracker::AppendNewYearQuest, &QuestTracker::AppendLostChildQuest,
                        &QuestTracker::AppendSealQuest}) {
    if (present(lines, sideQuestTargets, header)) lines.emplace_back();
  }
  BuildRows(SideTab, lines, sideQuestTargets, {});
}

void QuestWindow::RefreshAchievements() {
  std::vector<std::u16string> lines;
  std::vector<RewardList> rewards;
  const auto& achievements = DataCenter::GetInstance().achievementTemplates;
  for (size_t i = 0; i < achievements.size(); ++i) {
    const auto& achievement = achievements[i];
    if (!achievement) continue;
    // Templates beyond the stored progress count as not begun.
    int32_t progress = i < achievementProgress.size() ? achievementProgress[i] : 0;
    const int32_t required = achievement->requiredCount;
    std::u16string line;
    if (progress >= required) {
      line = u"c#yellow- ";
      // Caps the display: 12 of 10 reads 10/10.
      progress = required;
    } else {
      line = u"c#white- ";
    }
    line += achievement->name;
    if (required > 1) line += u" " + Number(progress) + u"/" + Number(required);
    std::shared_ptr<Item> own;
    try {
      own = achievement->CreateRewardItem();
    } catch (const std::exception& error) {
      Utils::Println(error, "QuestWindow.RefreshAchievements");
    }
    auto items = RewardItems(achievement->amountExp, achievement->amountVangKhoa, achievement->amountBac,
                             achievement->amountBacKhoa, own);
    // Mark and list are added together. A list without its mark would shift the rewards of all
    // later achievements by one.
    if (!items.empty()) {
      line += u"\nc#blue" + Caption::rewardPrefix + u"\n" + RewardMark + u"\n";
      rewards.push_back(std::move(items));
    }
    lines.push_back(std::move(line));
  }
  // BuildRows writes its targets back, so it needs a variable even though achievements lead
  // nowhere.
  Targets none;
  BuildRows(AchievementTab, lines, none, rewards);
}

// Gives -1 without a tab strip; callers check the range before using it as an index.
int32_t QuestWindow::SelectedTab() const {
  return tabBar && tabBar->tabs ? tabBar->tabs->selectedIndex : -1;
}

std::shared_ptr<ScrollView> QuestWindow::SelectedListView() const {
  const int32_t tab = SelectedTab();
  return tab >= 0 && tab < TabCount ? listViews[static_cast<size_t>(tab)] : nullptr;
}

// The empty list is static because a reference to it is returned.
const QuestWindow::Rows& QuestWindow::SelectedTabRows() const {
  static const Rows none;
  const int32_t tab = SelectedTab();
  return tab >= 0 && tab < TabCount ? tabRows[static_cast<size_t>(tab)] : none;
}

// Side quests have no reward rows, and the main quest has them once it is accepted, matching what
// RefreshMainQuests builds.
bool QuestWindow::ShowsRewards(int32_t tab) const {
  if (tab == AchievementTab) return true;
  const auto game = Game();
  return tab == MainTab && game && game->idStep >= 0 && game->GetCurrentTask() != nullptr;
}

// Paint calls this, so the remembered tab follows the selection from frame to frame.
void QuestWindow::RunFrameLogic() {
  if (const auto game = Game()) game->questWindowTab = static_cast<int8_t>(SelectedTab());
}

void QuestWindow::Update() {
  tabBar->Update();
  // All three lists are updated, not just the visible one.
  for (const auto& view : listViews) view->UpdateScroll();
  const auto game = Game();
  auto& pointer = DataCenter::GetInstance().tutorialPointer;
  // True while the very first quest has not been accepted yet; the pointer then aims at a spot
  // inside the main tab.
  if (game && pointer && game->taskId == 0 && game->idStep == -1 && game->idRequire == 0 &&
      SelectedTab() == MainTab) {
    pointer->PointTo(cx + 190, cy + 70);
    pointer->isVisible = true;
  }
}

// The regions follow the current scroll offset, so they fit the rows only for the position at
// which they were made.
void QuestWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  regions.push_back(tabBar->CreateTouchRegion());
  const auto view = SelectedListView();
  if (!view) return;
  const Rows& rows = SelectedTabRows();
  int32_t k = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::u16string& text = rows[i].text;
    const size_t at = text.find(TaskTag);
    if (at == std::u16string::npos) continue;
    // Counted before the visibility test: a tagged row scrolled out of view still uses up its
    // number, which keeps the later rows matched to their targets.
    const int32_t index = k++;
    const int32_t y = view->cy + static_cast<int32_t>(i) * RowHeight - view->scrollOffset;
    const int32_t centre = y + RowHeight / 2;
    // A row counts as visible when its middle lies inside the view, and the numbers must stay
    // within the range of action ids that OnClick reserves for targets.
    if (index >= TargetActionCount || centre < view->cy || centre >= view->cy + view->height) continue;
    // The tappable area starts after the text before the tag, measured without its colour codes.
    const int32_t x = view->cx + PlainWidth(text.substr(0, at)) + 5;
    regions.push_back(TouchRegion(FirstTargetAction + index, x, y,
                                  x + GameFont::GetWidth(GameFont::regular, TargetText(text)), y + RowHeight,
                                  nullptr, this));
  }
  if (ShowsRewards(SelectedTab())) {
    // Strips above and below the list, for which this class's OnClick does no more than clear the
    // selected item.
    regions.push_back(
        TouchRegion(ListAction, view->cx, view->cy - 11, view->cx + view->width, view->cy, nullptr, this));
    regions.push_back(TouchRegion(ListAction, view->cx, view->cy + view->height, view->cx + view->width,
                                  view->cy + view->height + 50, nullptr, this));
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].children.empty() || !view->IsItemVisible(static_cast<int32_t>(i))) continue;
      const int32_t y = view->cy + static_cast<int32_t>(i) * RowHeight - view->scrollOffset;
      for (size_t j = 0; j < rows[i].children.size(); ++j) {
        const int32_t x = view->cx + 4 + RewardSlotStep * static_cast<int32_t>(j);
        // The item travels along as the region's tag, and OnClick takes it from there.
        regions.push_back(TouchRegion(RewardAction, x, y, x + RewardSlotSize, y + RewardSlotSize, nullptr,
                                      this, rows[i].children[j]));
      }
    }
  }
  regions.push_back(view->CreateRegion(ListAction, this));
}

// Sends the player to the index-th target of the selected tab. Failures are logged and leave the
// window open.
void QuestWindow::Navigate(int32_t index) {
  try {
    const int32_t tab = SelectedTab();
    const Targets& targets = tab == SideTab ? sideQuestTargets : mainQuestTargets;
    // Thrown to the catch below, which logs it.
    if (index < 0 || static_cast<size_t>(index) >= targets.size())
      throw std::out_of_range("no quest target " + std::to_string(index));
    const auto& target = targets[static_cast<size_t>(index)];
    // The tapped quest becomes the one the tracker prefers.
    if (tab == SideTab) QuestTracker::prioritySideQuest = target->sideQuestType;
    SoundManager::GetInstance().PlayClickSound();
    const auto game = GameScreen::GetInstance();
    if (game->questTracker) game->questTracker->SetShowSideQuests(tab != MainTab);
    if (target->npcId >= 0) {
      // An NPC found on the present map overrides the stored map, so no journey is made to another
      // one. This changes the target in the window's own list. If no map is known after that, the
      // nearest village is filled in.
      if (game->FindNpcByTemplateId(target->npcId)) target->mapId = game->mapID;
      if (target->mapId < 0) GameScreen::AssignNearestVillageMap(*target);
    }
    // No travel for this value: the window stays open, though the sound and the tracker switch
    // have already happened.
    if (target->mapId == -2) return;
    // The navigation gets its own object instead of the one in the window's list.
    auto copy = target->Copy();
    if (!copy) return;
    game->StartNavigation(copy);
    // Last, because target is a reference into this window's lists.
    Close();
  } catch (const std::exception& error) {
    Utils::Println(error, "QuestWindow.Navigate");
  }
}

void QuestWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  FeatureWindow::OnClick(region, x, y);
  const int32_t action = region.actionId;
  // Target taps return before the selection is cleared; every other tap handled below clears it
  // first.
  if (action >= FirstTargetAction && action < FirstTargetAction + TargetActionCount) {
    Navigate(action - FirstTargetAction);
    return;
  }
  selectedItem.reset();
  switch (action) {
    case TabAction: {
      const int32_t tapped = tabBar->tabStrip ? tabBar->tabStrip->selectedIndex : -1;
      // No tab was hit when the index is -1, and the current one stays.
      if (tapped >= 0) tabBar->SelectTab(tapped);
      break;
    }
    case CancelAction: {
      const auto game = Game();
      // This one quest skips the question by calling OnClick with the same action that the dialog
      // sends on agreement, so both ways end in the case below.
      if (game && game->taskId == CancelWithoutAskingTask) {
        OnClick(TouchRegion(ConfirmCancelAction, 0, 0, 0, 0, nullptr, this), x, y);
      } else if (auto* owner = Screen()) {
        owner->ShowConfirmDialog(Caption::confirmCancelQuest, ConfirmCancelAction, this);
      }
      break;
    }
    case ConfirmCancelAction:
      try {
        GameService::CancelQuest();
      } catch (const std::exception& error) {
        Utils::Println(error, "QuestWindow.CancelQuest");
      }
      break;
    case RewardAction:
      // The pointer form of any_cast gives null for a tag of another type instead of throwing.
      if (const auto* item = std::any_cast<std::shared_ptr<Item>>(&region.tag)) {
        selectedItem = *item;
        ShowItemInfo(this, x, y, RewardSlotSize, selectedItem);
      }
      break;
    default:
      break;
  }
}

// The frame is drawn in screen coordinates; everything after the translation is relative to the
// window.
void QuestWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, Caption::quests, 2, false);
  TranslateTo(g, GetScreenX(), GetScreenY());
  tabBar->Paint(g, -11);
  RunFrameLogic();
  const auto view = SelectedListView();
  // Leaves before BeginScrollView, so that begin and end stay paired.
  if (!view) return;
  const int32_t tab = SelectedTab();
  const Rows& rows = SelectedTabRows();
  BeginScrollView(g, *view);
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto row = static_cast<int32_t>(i);
    if (!view->IsItemVisible(row)) continue;
    // Row positions start at 0 inside the scroll view, and the text is placed at half the row's
    // height. Reward rows have an empty text and show just their icons.
    GameFont::DrawRichString(GameFont::regular, g, rows[i].text, 6, row * RowHeight + RowHeight / 2, 0, -1,
                             0);
    if (tab == SideTab) continue;
    for (size_t j = 0; j < rows[i].children.size(); ++j) {
      // Uses the same slot step as the touch regions; a change to one has to be made in both, or
      // taps miss the icons.
      const auto* item = std::any_cast<std::shared_ptr<Item>>(&rows[i].children[j]);
      if (item == nullptr) continue;
      PaintItemSlotAlt(g, 4 + RewardSlotStep * static_cast<int32_t>(j), row * RowHeight, *item,
                       IsSelectedItem(*item));
    }
  }
  EndScrollView(g);
  // Drawn after the scrolled part has ended, as the bar is not one of the rows.
  view->PaintScrollBar(g, -12, -13);
}

}  // namespace Nuvero::Game
