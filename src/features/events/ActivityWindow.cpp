/*
 * Builds the activity window from the server's open message and turns taps on its four tabs into
 * day changes, opened guides, popups and navigation targets. CreateTouchRegions publishes regions
 * for what is showing, OnClick dispatches on their action ids, and a pick from the master ninja
 * menu comes back through OnAction. The window holds no list of its own: entries are looked up by
 * grid index in one timetable shared by the static methods, so the constructor sorts that list
 * before an index is used. Walking is handed to GameScreen, through navTarget or NavigateToNpc.
 */
#include "features/events/ActivityWindow.h"

#include <algorithm>
#include <utility>

#include "audio/SoundManager.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "features/events/ActivityTimetable.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/Popup.h"
#include "ui/ScrollView.h"
#include "ui/TextPopup.h"
#include "world/Character.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t PopupWidth = 180;

// Built on the first call and kept for the rest of the run, so the timetable outlives the windows
// that read it and server updates can arrive while none is open.
ActivityTimetable& GetTimetable() {
  static ActivityTimetable timetable;
  return timetable;
}

// With no player character yet this is false, the same answer as for a player without a class.
bool HasJoinedClass() {
  const auto player = Character::GetInstance();
  return player && player->idClass > 0;
}

void ShowGameMessage(const std::u16string& text, int32_t color) {
  if (const auto game = GameScreen::GetInstanceOrNull()) game->ShowMessage(text, color);
}

void SetNavigationTarget(std::shared_ptr<NavigationTarget> target) {
  if (const auto game = GameScreen::GetInstanceOrNull()) game->navTarget = std::move(target);
}

// Gives -1 without a game screen, which equals none of the map ids it is compared with here, so
// the "nearby" messages do not appear then.
int32_t CurrentMapId() {
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? game->mapID : -1;
}

}  // namespace

// ---- Tables ---------------------------------------------------------------------------------

const std::array<ActivityWindow::Spot, 5>& ActivityWindow::MasterNinjaSpots() {
  // The first number is the menu value that OnAction receives, followed by map, x and y: picking
  // 2002 leads to map 65 at (906, 137). The order must match Caption::masterNinjaTiers, since
  // OnGridClick pairs values and captions by position.
  static const std::array<Spot, 5> spots{{
      {2001, 57, 958, 443},
      {2002, 65, 906, 137},
      {2003, 87, 969, 150},
      {2004, 79, 1036, 141},
      {2005, 73, 751, 178},
  }};
  return spots;
}

// Entries 2 to 11 have a target. Update shows the find-NPC button for that same range, so a case
// added here needs the range there widened too.
std::optional<ActivityWindow::FindNpcTarget> ActivityWindow::FindNpcTargetOf(int32_t entry) {
  switch (entry) {
    case 2:
    case 6:
    case 7:
    case 8:
    case 9:
      return FindNpcTarget{32, false};
    case 3:
      return FindNpcTarget{102, false};
    case 4:
      return FindNpcTarget{98, false};
    case 5:
      return FindNpcTarget{59, false};
    case 10:
      return FindNpcTarget{99, false};
    case 11:
      // The quiz has no NPC id here; callers must test ninjaKnowledge before they use npcId.
      return FindNpcTarget{-1, true};
    default:
      return std::nullopt;
  }
}

const std::vector<int32_t>& ActivityWindow::HandbookRewardIds(int32_t entry) {
  // Static, like the lists below, so the returned reference stays valid after the call.
  static const std::vector<int32_t> none;
  static const std::vector<std::vector<int32_t>> lists{
      {164, 174, 5}, {164, 175, 4}, {164, 248, 6}, {564, 428, 218}, {164, 562, 5},
      {163, 5},      {7, 163},      {164, 310, 6}, {216, 4, 163},   {191, 599, 218},
      {163, 192},    {163, 476},    {6, 163},      {8, 163, 354},   {6, 163},
  };
  // The first list belongs to entry 3, so the 15 lists cover entries 3 to 17. Entry 4 reads
  // lists[1], which is {164, 175, 4}; entries 0 to 2 and 18 upward get the empty list.
  constexpr int32_t first = 3;
  if (entry < first || entry >= first + static_cast<int32_t>(lists.size())) return none;
  return lists[static_cast<size_t>(entry - first)];
}

// Either the entry or the template decides. All rewards of entry 3 show unbound, while in entry 4
// just 164 does and 175 and 4 keep the lock state they were created with.
bool ActivityWindow::IsRewardUnbound(int32_t entry, int32_t templateId) {
  return entry == 3 || entry == 6 || entry == 8 || templateId == 164 || templateId == 685 ||
         templateId == 698;
}

// ---- The timetable --------------------------------------------------------------------------

ActivityScheduleConfig::Schedule& ActivityWindow::Activities() {
  return GetTimetable().Activities();
}

ActivityScheduleConfig::Refs& ActivityWindow::Refs() {
  return GetTimetable().Refs();
}

void ActivityWindow::ResetForTests() {
  GetTimetable().Reset();
}

void ActivityWindow::UpdateSchedule(const std::u16string& data) {
  // The result is not needed: on failure Update has logged under this tag and kept the old
  // timetable.
  GetTimetable().Update(data, "[Nuvero-Activity]");
}

void ActivityWindow::CollectActivitiesOfDay(int32_t day,
                                            std::vector<std::shared_ptr<ActivityScheduleEntry>>& result) {
  GetTimetable().CollectOfDay(day, result);
}

std::vector<std::shared_ptr<ActivityScheduleEntry>> ActivityWindow::GetActivitiesOfDay(int32_t day) {
  std::vector<std::shared_ptr<ActivityScheduleEntry>> result;
  CollectActivitiesOfDay(day, result);
  return result;
}

std::shared_ptr<ActivityScheduleEntry> ActivityWindow::FindActiveActivity() {
  return GetTimetable().FindActive();
}

bool ActivityWindow::IsAnyMasterNinjaRunning() {
  const auto& refs = Refs();
  // Slot 0 holds the ninja knowledge quiz, so the search starts at slot 1. Slots may be null.
  return std::any_of(refs.begin() + 1, refs.end(), [](const auto& ref) { return ref && ref->IsActiveNow(); });
}

void ActivityWindow::GoToMasterNinja(int32_t mapId, int32_t x, int32_t y) {
  if (!IsAnyMasterNinjaRunning()) {
    ShowGameMessage(Caption::masterNinjaNotFound, White);
    return;
  }
  // Being on the right map counts as arrived: a message is shown and the current navigation target
  // stays as it is.
  if (CurrentMapId() == mapId) {
    ShowGameMessage(Caption::masterNinjaNearby, Yellow);
    return;
  }
  SetNavigationTarget(std::make_shared<NavigationTarget>(mapId, x, y));
}

// ---- Construction ---------------------------------------------------------------------------

ActivityWindow::ActivityWindow(MainScreen* screen, Message& msg) : TabbedWindow(screen) {
  try {
    SetupTabs(std::make_shared<OptionList>(TabListId, Caption::activityTabs), 170, 74, 4);
    hasFooterBar = false;
    SetWindowSize(WindowWidth, WindowHeight);
    selectedDay = Utils::GetDay();
    // Depends on SetWindowSize having set width: with 348 a day column is (348 - 10) / 7 = 48
    // wide, and the seven together take 336.
    dayWidth = (width - 10) / 7;
    cellHeight = 35;
    dayTabsX = 6;
    dayTabsY = GetContentTop() + 2;
    tabViews[0] = {std::make_shared<ScrollView>(0, dayTabsX, dayTabsY, dayWidth * 7, 18, dayWidth, 7)};

    const int32_t nameWidth = (width - 10) / 6 - 12;
    for (const auto& entry : Activities()) {
      // The wrapped lines are stored on the shared timetable entries, and PaintGridCell reads them
      // from there. At width 348 a line gets 338 / 6 - 12 = 44.
      if (entry) entry->nameLines = GameFont::WrapTextToArray(GameFont::small, entry->name, nameWidth);
    }
    // Sorts the shared list in place. Grid cells follow list order, so this gives a day's cells by
    // start time; entries starting together keep their relative order.
    std::stable_sort(Activities().begin(), Activities().end(), ActivityScheduleEntry::startTimeComparator);
    RebuildActivityGrid();

    try {
      // The message is read in sequence: the notice has to be taken before ReadHandbook reads the
      // entry count.
      notice.SetText(msg.ReadUTF(), width - 54);
      notice.CreateView(14, GetContentTop() + 14, width - 28, 154);
      tabViews[1] = {notice.view};
    } catch (const std::exception&) {
      // A notice that cannot be read leaves the tab empty.
    }

    ReadHandbook(msg);

    if (const auto game = GameScreen::GetInstanceOrNull())
      game->showActivityBadge = FindActiveActivity() == nullptr;

    findNpcButton = AddButton(width - 75, height - 37, Caption::findNpc, this, FindNpcAction, -8);
    // AddButton attaches the button to the window as a whole. It is detached and added again as a
    // control of the handbook tab; the findNpcButton member keeps it alive in between.
    RemoveControl(findNpcButton.get());
    AddTabControl(findNpcButton, HandbookTab);
    tabs->selectedIndex = -1;
    // Selected last, once the views and controls of all tabs exist.
    SelectTab(0);
  } catch (const std::exception& error) {
    // What was set up before the exception stays. activityGrid and findNpcButton can then be null
    // and tabViews empty, which is why later methods check them before use.
    Utils::Println(error, "[Nuvero-Activity] activity window built in part");
  }
}

void ActivityWindow::ReadHandbook(Message& msg) {
  int32_t n = msg.ReadByte();
  // The count is a signed byte, so a negative value is treated as an empty handbook.
  if (msg.RanPastEnd() || n < 0) n = 0;
  for (int32_t i = 0; i < n; ++i) {
    std::u16string title = msg.ReadUTF();
    std::u16string text = msg.ReadUTF();
    // Tested after both strings and before either is stored, so titles and texts stay the same
    // length. If n is 3 and the data ends inside the second text, one entry is kept.
    if (msg.RanPastEnd()) {
      Utils::Println("[Nuvero-Activity] handbook ends after " + std::to_string(i) + " of " +
                     std::to_string(n) + " entries");
      break;
    }
    handbookEntries[0].push_back(std::move(title));
    handbookEntries[1].push_back(std::move(text));
  }
  // Counts the entries stored, not the n announced, so a shortened message gives no blank rows.
  const auto count = static_cast<int32_t>(handbookEntries[0].size());
  CreateHandbookRewards(count);
  CreateGuideViews(HandbookTab, count, 105);
  // Row 0 holds the titles and row 1 the texts, the same layout as handbookEntries; a missing row
  // becomes an empty list.
  strongerEntries = {
      Caption::strongerGuide.size() > 0 ? Caption::strongerGuide[0] : std::vector<std::u16string>{},
      Caption::strongerGuide.size() > 1 ? Caption::strongerGuide[1] : std::vector<std::u16string>{}};
  CreateGuideViews(StrongerTab, static_cast<int32_t>(strongerEntries[0].size()), 120);
}

void ActivityWindow::CreateHandbookRewards(int32_t count) {
  // Both tables get one slot per entry, even for entries without rewards, so an entry number in
  // range can index them directly.
  handbookRewards.assign(static_cast<size_t>(count), {});
  handbookRewardViews.assign(static_cast<size_t>(count), {});
  const int32_t top = GetContentTop() + height - 63;
  for (int32_t entry = 0; entry < count; ++entry) {
    const auto& ids = HandbookRewardIds(entry);
    for (size_t k = 0; k < ids.size(); ++k) {
      auto item = std::make_shared<Item>(ids[k], true);
      if (IsRewardUnbound(entry, ids[k])) item->isLock = false;
      // Item and view are pushed together: position k in one belongs to position k in the other,
      // and CreateTouchRegions relies on that. The views start at x 75, 110 and 145.
      handbookRewards[static_cast<size_t>(entry)].push_back(std::move(item));
      handbookRewardViews[static_cast<size_t>(entry)].push_back(
          std::make_shared<ScrollView>(1, 75 + 35 * static_cast<int32_t>(k), top, 28, 28, 1, 1));
    }
  }
}

void ActivityWindow::CreateGuideViews(int32_t tab, int32_t listCount, int32_t detailHeight) {
  const int32_t top = GetContentTop();
  // View 0 is the list, view 1 the guide text and view 2 the header shown above an open guide. The
  // text view starts with 0 lines and is replaced by OpenGuideEntry. Row heights 27 and 15 are
  // repeated in the paint code and must change together with it.
  tabViews[static_cast<size_t>(tab)] = {
      std::make_shared<ScrollView>(1, 13, top + 11, width - 26, 162, 27, listCount),
      std::make_shared<ScrollView>(1, 13, top + 45, width - 26, detailHeight, 15, 0),
      std::make_shared<ScrollView>(1, 13, top + 11, width - 26, 27, 27, 1),
  };
}

void ActivityWindow::RebuildActivityGrid() {
  const auto count = static_cast<int32_t>(GetActivitiesOfDay(selectedDay).size());
  // Rows are rounded up: 9 activities need 2 rows of 7. The new grid also replaces the old one's
  // selection and scroll position, which belonged to another day.
  activityGrid = std::make_shared<GridView>(1, 6, GetContentTop() + 25, dayWidth * 7, dayWidth * 3, dayWidth,
                                            Utils::CeilDiv(count, 7), 7);
}

std::shared_ptr<ScrollView> ActivityWindow::TabView(int32_t tabIndex, int32_t viewIndex) const {
  if (tabIndex < 0 || viewIndex < 0 || static_cast<size_t>(tabIndex) >= tabViews.size()) return nullptr;
  const auto& views = tabViews[static_cast<size_t>(tabIndex)];
  return static_cast<size_t>(viewIndex) < views.size() ? views[static_cast<size_t>(viewIndex)] : nullptr;
}

bool ActivityWindow::IsSelectedRewardItem(const std::shared_ptr<Item>& item) const {
  // Compares the item object, not its template, so two slots with the same reward do not light up
  // together.
  return selectedRewardItem && selectedRewardItem == item;
}

bool ActivityWindow::ShowsAsRunning(const ActivityScheduleEntry& entry) const {
  return selectedDay == Utils::GetDay() && entry.IsActiveNow();
}

std::shared_ptr<ActivityScheduleEntry> ActivityWindow::SelectedGridEntry() const {
  if (!activityGrid) return nullptr;
  // Collected afresh on each call, so an index left from before a timetable update may name
  // another entry or fall out of range, which gives null.
  const auto entries = GetActivitiesOfDay(selectedDay);
  const int32_t index = activityGrid->selectedIndex;
  if (index < 0 || index >= static_cast<int32_t>(entries.size())) return nullptr;
  return entries[static_cast<size_t>(index)];
}

// ---- Per tick and input ---------------------------------------------------------------------

void ActivityWindow::Update() {
  TabbedWindow::Update();
  for (const auto& views : tabViews)
    for (const auto& view : views)
      if (view) view->UpdateScroll();
  if (activityGrid) activityGrid->UpdateScroll();
  if (findNpcButton) {
    // The same range for which FindNpcTargetOf has a target.
    const bool shown = isHandbookDetailOpen && selectedHandbookEntry >= 2 && selectedHandbookEntry <= 11;
    findNpcButton->SetHidden(!shown);
  }
}

void ActivityWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  TabbedWindow::CreateTouchRegions(regions);
  const auto add = [&](int32_t tab, int32_t view, int32_t action) {
    if (const auto v = TabView(tab, view)) regions.push_back(v->CreateRegion(action, this));
  };
  switch (GetSelectedTab()) {
    case 0:
      // The position is added to the action id, and OnClick accepts ids up to DayStripAction + 9.
      for (int32_t i = 0; i < static_cast<int32_t>(tabViews[0].size()); ++i) add(0, i, DayStripAction + i);
      if (activityGrid) regions.push_back(activityGrid->CreateRegion(GridAction, this));
      break;
    case 1:
      add(1, 0, NoticeAction);
      break;
    case HandbookTab:
      if (!isHandbookDetailOpen) {
        add(HandbookTab, 0, HandbookListAction);
        break;
      }
      add(HandbookTab, 2, HandbookHeaderAction);
      // NoticeAction has no case in OnClick, so tapping the text triggers nothing there; the same
      // holds for StrongerTextAction.
      add(HandbookTab, 1, NoticeAction);
      if (selectedHandbookEntry >= 0 &&
          selectedHandbookEntry < static_cast<int32_t>(handbookRewards.size())) {
        const auto entry = static_cast<size_t>(selectedHandbookEntry);
        // Each region carries its item as the tag. It must stay a shared_ptr<Item>, the exact type
        // OnClick casts to.
        for (size_t k = 0; k < handbookRewardViews[entry].size(); ++k)
          regions.push_back(
              handbookRewardViews[entry][k]->CreateRegion(RewardAction, this, handbookRewards[entry][k]));
      }
      break;
    case StrongerTab:
      if (!isStrongerDetailOpen) {
        add(StrongerTab, 0, StrongerListAction);
        break;
      }
      add(StrongerTab, 2, StrongerHeaderAction);
      add(StrongerTab, 1, StrongerTextAction);
      break;
    default:
      break;
  }
}

void ActivityWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  TabbedWindow::OnClick(region, x, y);
  try {
    const int32_t action = region.actionId;
    // Covers 1020 to 1029 and so ends just before NoticeAction at 1030.
    if (action >= DayStripAction && action <= DayStripAction + 9) {
      // A tap that selected no day has index -1 and leaves the current day and grid alone.
      if (region.scrollView && region.scrollView->selectedIndex >= 0) {
        selectedDay = region.scrollView->selectedIndex;
        RebuildActivityGrid();
      }
      return;
    }
    switch (action) {
      case GridAction:
        OnGridClick(x, y);
        break;
      case ConfirmAction:
        OnConfirm();
        break;
      case FindNpcAction:
        OnFindNpc();
        break;
      case HandbookListAction:
        if (const auto view = TabView(HandbookTab, 0)) OpenGuideEntry(HandbookTab, view->selectedIndex);
        break;
      case StrongerListAction:
        if (const auto view = TabView(StrongerTab, 0)) OpenGuideEntry(StrongerTab, view->selectedIndex);
        break;
      case HandbookHeaderAction:
        isHandbookDetailOpen = false;
        break;
      case StrongerHeaderAction:
        isStrongerDetailOpen = false;
        break;
      case RewardAction: {
        // The pointer form of any_cast gives null for a tag of another type instead of throwing.
        const auto* item = std::any_cast<std::shared_ptr<Item>>(&region.tag);
        selectedRewardItem = item ? *item : nullptr;
        if (popup) RemoveControl(popup.get());
        popup = SizedEntity::ShowItemInfo(this, region.right + 2, region.top, 32, selectedRewardItem);
        SoundManager::GetInstance().PlayClickSound();
        break;
      }
      default:
        break;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "[Nuvero-Activity] activity window tap failed");
  }
}

void ActivityWindow::OnGridClick(int32_t x, int32_t y) {
  const auto entry = SelectedGridEntry();
  if (!entry) return;
  // The popup of the previous tap goes first, whichever branch follows, so popups do not pile up.
  if (popup) RemoveControl(popup.get());
  popup.reset();
  if (!HasJoinedClass()) {
    popup = SizedEntity::ShowTextPopup(Caption::autoFindActivityAfterJoinClass, this, x, y, PopupWidth);
    return;
  }
  if (entry->npcId == TerritoryNpcId) {
    popup = SizedEntity::ShowTextPopup(Caption::territoryBossInfo, this, x, y, PopupWidth);
    return;
  }
  // This map stands for several spots, so the player picks one from a menu and the chosen value
  // reaches OnAction.
  if (entry->mapId == ActivityScheduleConfig::MasterNinjaMapId) {
    std::vector<int32_t> values;
    for (const auto& spot : MasterNinjaSpots()) values.push_back(spot.value);
    popup = SizedEntity::ShowPopupMenu(
        this, x, y,
        std::make_shared<OptionList>(MasterNinjaMenuId, std::move(values), Caption::masterNinjaTiers));
    return;
  }
  // Held weakly: if the timetable is replaced while the dialog is open, the entry can go away and
  // OnConfirm finds null.
  pendingConfirm = entry;
  std::u16string text = Caption::confirmAutoFindActivity;
  // The first '#' of a copy of the caption is replaced by the activity's name; a caption without
  // one is shown unchanged.
  if (const auto at = text.find(u'#'); at != std::u16string::npos) text.replace(at, 1, entry->name);
  if (screen) screen->ShowConfirmDialog(text, ConfirmAction, this);
}

void ActivityWindow::OnConfirm() {
  const auto entry = SelectedGridEntry();
  const auto confirmed = pendingConfirm.lock();
  // Cleared before anything else happens, so one dialog leads to at most one walk.
  pendingConfirm.reset();
  // The day or the timetable changed under the dialog: the entry it named is no longer selected.
  if (!entry || entry != confirmed) return;
  // A map takes precedence over an NPC. The quiz is tested before the general NPC case because it
  // must be running first; otherwise the window stays open with a message. An entry with neither
  // target just closes the window.
  if (entry->mapId >= 0) {
    SetNavigationTarget(std::make_shared<NavigationTarget>(entry->npcId, -1, -1, entry->mapId, 0, 0));
    Close();
  } else if (entry->npcId == ActivityScheduleConfig::NinjaKnowledgeNpcId) {
    if (GoToNinjaKnowledge()) Close();
  } else if (entry->npcId >= 0) {
    GameScreen::NavigateToNpc(entry->npcId);
    Close();
  } else {
    Close();
  }
}

bool ActivityWindow::GoToNinjaKnowledge() {
  const auto quiz = NinjaKnowledgeActivity();
  // The quiz slot can be empty, which counts as not running.
  if (!quiz || !quiz->IsActiveNow()) {
    ShowGameMessage(Caption::npcNotFoundActivityNotStarted, White);
    return false;
  }
  if (CurrentMapId() == NinjaKnowledgeMapId) {
    ShowGameMessage(Caption::tsunadeNearby, Yellow);
  } else {
    SetNavigationTarget(std::make_shared<NavigationTarget>(NinjaKnowledgeMapId, 0, 0));
  }
  // True also when the player is already on the map, so callers close the window in both cases.
  return true;
}

void ActivityWindow::OnFindNpc() {
  if (!HasJoinedClass()) {
    ShowGameMessage(Caption::mustJoinClassFirst, White);
    return;
  }
  const auto target = FindNpcTargetOf(selectedHandbookEntry);
  if (!target) return;
  // Tested first because the quiz target carries npcId -1.
  if (target->ninjaKnowledge) {
    if (GoToNinjaKnowledge()) Close();
    return;
  }
  GameScreen::NavigateToNpc(target->npcId);
  Close();
}

void ActivityWindow::OpenGuideEntry(int32_t tab, int32_t entry) {
  const bool handbook = tab == HandbookTab;
  const auto& entries = handbook ? handbookEntries : strongerEntries;
  // Also turns away index -1, which a list without a selection reports.
  if (entry < 0 || entry >= static_cast<int32_t>(entries[0].size())) return;
  const std::u16string text =
      static_cast<size_t>(entry) < entries[1].size() ? entries[1][static_cast<size_t>(entry)] : u"";
  auto lines = NoticeTextList::WrapParagraphs(text, width - 48);
  // Taken before the lines are moved into the member below.
  const auto count = static_cast<int32_t>(lines.size());
  // A new view with the real line count starts the text from the top. The heights 105 and 120
  // repeat those ReadHandbook passes to CreateGuideViews.
  tabViews[static_cast<size_t>(tab)][1] =
      std::make_shared<ScrollView>(1, 13, GetContentTop() + 45, width - 26, handbook ? 105 : 120, 15, count);
  if (handbook) {
    selectedHandbookEntry = entry;
    handbookLines = std::move(lines);
    isHandbookDetailOpen = true;
  } else {
    selectedStrongerEntry = entry;
    strongerLines = std::move(lines);
    isStrongerDetailOpen = true;
  }
}

void ActivityWindow::OnAction(int32_t actionId, std::any, UiComponent*) {
  for (const auto& spot : MasterNinjaSpots()) {
    // Ids that match no spot fall through the loop and are ignored.
    if (spot.value != actionId) continue;
    GoToMasterNinja(spot.mapId, spot.x, spot.y);
    // Closes even when GoToMasterNinja showed just a message.
    Close();
    return;
  }
}

}  // namespace Nuvero::Game
