/*
 * Reads the clan record from a message, keeps it as window state and builds the list views that
 * show it. Data runs from ClanInfoRecord::Read through ApplyRecord into RebuildViews, which also
 * refills the filtered member list. BuildLayout has to come before any of this, because the views
 * are placed from the tab bar and contentTop it creates. The chosen tab and section are kept on
 * the game screen, so a window opened later with a record starts where the last one was left.
 */
#include "features/social/ClanWindow.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/Item.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "ui/ChatLogView.h"
#include "ui/CheckBox.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t MemberRoleColor = static_cast<int32_t>(0xFF88CC22u);
constexpr int32_t ViceLeaderRoleColor = static_cast<int32_t>(0xFFCC00FFu);
constexpr int32_t LeaderRoleColor = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t AnnouncementWidth = 190;
constexpr int32_t InfoRow = 15;
// Rows the info view counts besides the announcement: three wrapped announcement lines give 12
// rows.
constexpr int32_t InfoFixedLines = 9;
constexpr int32_t SkillRow = 26;
constexpr int32_t ItemCell = 32;
constexpr int32_t ItemColumns = 6;
// The grid is sized for at least this many cells, which is five rows of six and exactly fills its
// height of 160.
constexpr int32_t ItemFloor = 30;
// The least bytes of one member: three bytes, a level, an empty name, two numbers, two flags.
constexpr int32_t MemberMinBytes = 3 + 2 + 2 + 4 + 4 + 2;
// The least bytes of one log line, an empty string.
constexpr int32_t TextMinBytes = 2;
// Closing the window on this main-quest step asks for the quest's next function.
constexpr int32_t QuestStepAskingForClan = 44;
constexpr int32_t QuestFunctionAfterClan = 93;

std::u16string OwnName() {
  const auto own = Character::GetInstance();
  return own ? own->name : std::u16string();
}

bool PlayerHasClan() {
  const auto own = Character::GetInstance();
  return own && own->clanInfo != nullptr;
}

// A count read from the record that must fit the bytes left, `minBytes` per entry.
bool CountFits(const Message& msg, int32_t count, int32_t minBytes) {
  // Zero and negative counts pass because the loops then do not run. The product is taken in 64
  // bits so a large count cannot overflow: ten members at 17 bytes each need 170 bytes left.
  return count <= 0 || static_cast<int64_t>(count) * minBytes <= msg.Available();
}

}  // namespace

std::u16string ClanRoleText(int32_t role) {
  switch (static_cast<ClanRole>(role)) {
    case ClanRole::Member:
      return Caption::member;
    case ClanRole::Elder:
      return Caption::clanElder;
    case ClanRole::ViceLeader:
      return Caption::clanViceLeader;
    case ClanRole::Leader:
      return Caption::clanLeader;
  }
  return {};
}

// The reads follow the order of the fields in the message, and each one moves the position on, so
// none may be moved or dropped. Every list count is checked against the bytes left before its loop
// starts, which keeps a bad count from filling a vector with made-up entries.
ClanInfoRecord ClanInfoRecord::Read(Message& msg) {
  ClanInfoRecord r;
  // Logs which list failed, marks the record unusable and hands back what was read so far, so a
  // caller has to test complete before using it.
  const auto cut = [&r](const char* what) {
    Utils::Println(std::string("ClanWindow.ReadClanInfo: the ") + what + " count runs past the record");
    r.complete = false;
    return r;
  };
  r.clanName = msg.ReadUTF();
  r.secondText = msg.ReadUTF();
  r.foundedTime = msg.ReadLong();
  r.clanLevel = msg.ReadShort();
  r.clanExp = msg.ReadInt();
  r.clanExpNeeded = msg.ReadInt();
  r.weeklyContribution = msg.ReadInt();
  r.clanBudget = msg.ReadInt();
  r.announcement = msg.ReadUTF();
  r.stageOpenCount = msg.ReadByte();
  const int32_t memberCount = msg.ReadShort();
  if (!CountFits(msg, memberCount, MemberMinBytes)) return cut("member");
  for (int32_t i = 0; i < memberCount; ++i) {
    MemberInfo m;
    m.clanRole = msg.ReadByte();
    m.idClass = msg.ReadByte();
    m.idChar = msg.ReadByte();
    m.level = msg.ReadShort();
    m.name = msg.ReadUTF();
    m.contribution = msg.ReadInt();
    m.weeklyContribution = msg.ReadInt();
    m.isOnline = msg.ReadBoolean();
    m.isChatBanned = msg.ReadBoolean();
    r.members.push_back(std::move(m));
  }
  const int32_t logCount = msg.ReadShort();
  if (!CountFits(msg, logCount, TextMinBytes)) return cut("log line");
  for (int32_t i = 0; i < logCount; ++i) r.logLines.push_back(msg.ReadUTF());
  const int32_t itemCount = msg.ReadShort();
  // One byte per item is just a lower bound, as Item::Read decides the real size; a count can pass
  // here and the bytes still run out later.
  if (!CountFits(msg, itemCount, 1)) return cut("item");
  for (int32_t i = 0; i < itemCount; ++i) {
    auto item = std::make_shared<Item>();
    item->Read(msg);
    r.items.push_back(std::move(item));
  }
  // The mask turns a signed byte into 0 to 255, so a count sent as 200 does not become -56.
  const int32_t skillCount = msg.ReadByte() & 0xFF;
  if (!CountFits(msg, skillCount, 1)) return cut("skill");
  for (int32_t i = 0; i < skillCount; ++i) r.learnedSkillIds.push_back(msg.ReadByte());
  // The value is not used, but its bytes must be consumed to reach the number after it.
  msg.ReadLong();
  r.recruitsLeftToday = msg.ReadShort();
  // Running out of bytes is logged but leaves complete true, unlike a count that does not fit.
  if (msg.RanPastEnd())
    Utils::Println("ClanWindow.ReadClanInfo: the record ends early, its last numbers read zero");
  return r;
}

ClanWindow::ClanWindow(MainScreen* screen)
    : ContactListWindow(screen, ClanChannel, {Caption::clanTitle}, Layout{}), clanName(Caption::none) {
  // The layout comes first because RebuildViews dereferences clanTabBar.
  BuildLayout();
  RebuildViews();
}

ClanWindow::ClanWindow(MainScreen* screen, Message& msg)
    : ContactListWindow(screen, ClanChannel, {Caption::clanTitle}, Layout{}), clanName(Caption::none) {
  BuildLayout();
  ReadClanInfo(msg);
  // A rejected record returns before any view is made, so the views are built here as well;
  // SelectTab and later updates can then rely on them.
  RebuildViews();
  if (const auto game = GameScreen::GetInstanceOrNull()) {
    // The remembered section is clamped to 0 to 4 before it is used as a tab index.
    clanTabBar->SelectTab(std::clamp(game->clanWindowSubTab, 0, SectionCount - 1));
    SelectTab(game->clanWindowTab);
  }
}

ClanWindow::~ClanWindow() = default;

std::string ClanWindow::OnlineOnlyCacheKey() {
  const auto own = Character::GetInstance();
  // Each character keeps its own filter choice: entity 42 uses "clan42", and "clan0" stands in
  // when there is no character.
  return "clan" + std::to_string(own ? own->idEntity : 0);
}

void ClanWindow::BuildLayout() {
  hasFooterBar = false;
  // The size is set first, since the tab bar and check boxes are placed from the width and content
  // height.
  SetWindowSize(WindowWidth, WindowHeight);
  auto sections = std::make_shared<OptionList>(SectionAction);
  sections->labels = Caption::clanTabs;
  const int32_t top = GetContentTop();
  const int32_t contentHeight = GetContentHeight();
  clanTabBar = std::make_shared<VerticalTabBar>(std::move(sections), width, 1, top - 3, 87, contentHeight + 6,
                                                VerticalTabBar::TabSize, this);
  const int32_t columnRight = clanTabBar->GetRight();
  const int32_t boxY = top + contentHeight - 25;
  onlineOnlyCheckBox =
      std::make_shared<CheckBox>(columnRight + 7, boxY, Caption::showOnlineOnly, this, ClanOnlineOnlyAction);
  // Both boxes take their saved state here, before the first RebuildMemberList reads them to
  // filter rows and pick the row height.
  onlineOnlyCheckBox->isChecked = CacheStore::ReadBoolean(OnlineOnlyCacheKey());
  compactViewCheckBox =
      std::make_shared<CheckBox>(columnRight + 87, boxY, Caption::compactView, this, CompactViewAction);
  compactViewCheckBox->isChecked = GameSettings::GetInstance().ReadBoolean(CompactViewSetting);
  clanTabBar->AddTabControl(onlineOnlyCheckBox, MembersSection);
  clanTabBar->AddTabControl(compactViewCheckBox, MembersSection);
  // Every list and the item grid are placed from this, so it must be set before RebuildViews.
  contentTop = clanTabBar->cy + 7;
}

void ClanWindow::ReadClanInfo(Message& msg) {
  ClanInfoRecord record;
  try {
    record = ClanInfoRecord::Read(msg);
  } catch (const std::exception& error) {
    Utils::Println(error, "ClanWindow.ReadClanInfo");
  }
  if (!record.complete) return;
  ApplyRecord(std::move(record));
}

// Takes the record over field by field and rebuilds the views last, because their row counts come
// from the vectors filled here. It does not test complete itself; ReadClanInfo does that before
// calling.
void ClanWindow::ApplyRecord(ClanInfoRecord record) {
  clanName = std::move(record.clanName);
  unusedClanText = std::move(record.secondText);
  foundedTime = record.foundedTime;
  clanLevel = record.clanLevel;
  clanExp = record.clanExp;
  clanExpNeeded = record.clanExpNeeded;
  weeklyContribution = record.weeklyContribution;
  clanBudget = record.clanBudget;
  announcementLines = GameFont::WrapTextToArray(GameFont::regular, record.announcement, AnnouncementWidth);
  stageOpenCount = record.stageOpenCount;
  // Names are compared in lower case to find the player's own row. When no row matches, myRole
  // keeps the value it had.
  const std::u16string own = TextUtils::ToLower(OwnName());
  members = std::move(record.members);
  for (const auto& m : members)
    if (TextUtils::ToLower(m.name) == own) myRole = m.clanRole;
  logLines.clear();
  // One log entry can become several wrapped pieces, and the log view counts pieces rather than
  // entries.
  for (const auto& line : record.logLines)
    for (auto& piece : GameFont::WrapTextToArray(GameFont::regular, u"- " + line, width - LogWrapInset))
      logLines.push_back(std::move(piece));
  clanItems = std::move(record.items);
  learnedSkillIds = std::move(record.learnedSkillIds);
  recruitsLeftToday = record.recruitsLeftToday;
  RebuildViews();
}

// Replaces every view with a new one, so scroll positions and selections from before are lost. The
// slots of clanViews do not follow the section numbers: 0 is info, 1 members, 2 skills and 3 the
// log, while the items section uses clanItemGrid.
void ClanWindow::RebuildViews() {
  const int32_t columnRight = clanTabBar->GetRight();
  const int32_t listWidth = width - 108;
  rowHeight = InfoRow;
  clanViews[0] =
      std::make_shared<ScrollView>(1, columnRight + 7, contentTop + 10, listWidth, InfoRow * 11, InfoRow,
                                   static_cast<int32_t>(announcementLines.size()) + InfoFixedLines);
  RebuildMemberList();
  const auto skillCount = static_cast<int32_t>(DataCenter::GetInstance().skillClans.size());
  clanViews[2] = std::make_shared<ScrollView>(1, columnRight + 8, contentTop + 6, 190, SkillRow * 6 + 1,
                                              SkillRow, skillCount);
  clanViews[3] = std::make_shared<ScrollView>(1, columnRight + 7, contentTop + 10, listWidth, InfoRow * 11,
                                              InfoRow, static_cast<int32_t>(logLines.size()));
  const auto itemCount = static_cast<int32_t>(clanItems.size());
  // Rounded up to whole rows: 8 items still give 5 rows because of the floor of 30, and 31 items
  // give 6.
  clanItemGrid =
      std::make_shared<GridView>(1, columnRight + 9, contentTop + 5, 192, 160, ItemCell,
                                 Utils::CeilDiv(std::max(itemCount, ItemFloor), ItemColumns), ItemColumns);
  roleName = Caption::member;
  roleColor = MemberRoleColor;
  if (myRole == static_cast<int32_t>(ClanRole::ViceLeader)) {
    roleName = Caption::clanViceLeader;
    roleColor = ViceLeaderRoleColor;
  } else if (myRole == static_cast<int32_t>(ClanRole::Leader)) {
    roleName = Caption::clanLeader;
    roleColor = LeaderRoleColor;
  }
  // Measured after the name is chosen, as the touch region of the role label is as wide as this.
  roleTextWidth = GameFont::GetWidth(GameFont::regular, roleName);
}

// Copies the members that pass the filter, saves the filter and makes a view with the matching row
// height. Run it after members or either check box changes, or the rows shown no longer match the
// data.
void ClanWindow::RebuildMemberList() {
  shownMembers.clear();
  const bool onlineOnly = onlineOnlyCheckBox && onlineOnlyCheckBox->isChecked;
  for (const auto& m : members)
    if (!onlineOnly || m.isOnline) shownMembers.push_back(m);
  CacheStore::WriteBoolean(OnlineOnlyCacheKey(), onlineOnly);
  const bool compact = IsCompactView();
  // Six rows of 25 and three rows of 50 both come to 150, so the list keeps its height in either
  // view.
  const int32_t memberRow = compact ? 25 : 50;
  clanViews[1] = std::make_shared<ScrollView>(1, clanTabBar->GetRight() + 7, contentTop + 6, width - 108,
                                              memberRow * (compact ? 6 : 3), memberRow,
                                              static_cast<int32_t>(shownMembers.size()));
}

// The index counts rows of the list on display: with A offline and B online, row 0 of the filtered
// list is B. The pointer goes into a vector that a rebuild replaces, so copy what is needed and do
// not keep it.
const MemberInfo* ClanWindow::GetMemberAt(int32_t index) const {
  if (index < 0) return nullptr;
  const auto& list = SelectedSection() == MembersSection ? shownMembers : members;
  return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

int32_t ClanWindow::LevelProgressPercent() const {
  // Avoids a division by zero before a record has set the needed amount. The product is 64-bit
  // because 30,000,000 * 100 no longer fits 32 bits. 250 of 1000 gives 25, and the result is not
  // capped at 100.
  const int64_t divisor = clanExpNeeded == 0 ? 1 : clanExpNeeded;
  return static_cast<int32_t>(static_cast<int64_t>(clanExp) * 100 / divisor);
}

bool ClanWindow::IsCompactView() const {
  return compactViewCheckBox && compactViewCheckBox->isChecked;
}

int32_t ClanWindow::SelectedSection() const {
  return clanTabBar && clanTabBar->tabs ? clanTabBar->tabs->selectedIndex : 0;
}

void ClanWindow::RunFrameLogic() {
  if (GetSelectedTab() == ClanTab && PlayerHasClan()) roleTextX = RoleTextLeft;
}

void ClanWindow::Update() {
  ChatTabWindow::Update();
  if (GetSelectedTab() != ClanTab) return;
  clanTabBar->Update();
  // Hidden sections are updated too, and slots without a view are skipped.
  for (const auto& view : clanViews)
    if (view) view->UpdateScroll();
  if (clanItemGrid) clanItemGrid->UpdateScroll();
}

void ClanWindow::SelectTab(int32_t tabIndex) {
  ChatTabWindow::SelectTab(tabIndex);
  // Entering the chat tab switches it to the clan channel, whichever channel was selected before.
  if (IsChatTabSelected() && channelTabs && channelTabs->tabs) {
    channelTabs->SelectTab(ChatLogView::ClanTab);
    RefreshCurrentChannel();
  }
  // Stores the tab actually selected after the base call, not the requested index.
  if (const auto game = GameScreen::GetInstanceOrNull()) game->clanWindowTab = GetSelectedTab();
  if (clanTabBar) clanTabBar->SetTabControlsHidden(GetSelectedTab() != ClanTab);
}

void ClanWindow::OnClose() {
  if (const auto game = GameScreen::GetInstanceOrNull()) {
    game->clanWindowTab = GetSelectedTab();
    game->clanWindowSubTab = SelectedSection();
    // An error in the quest step is logged here so that the base class still gets to close the
    // window.
    try {
      if (const auto step = game->GetCurrentStep(); step && step->id == QuestStepAskingForClan)
        GameScreen::OpenFunc(QuestFunctionAfterClan);
    } catch (const std::exception& error) {
      Utils::Println(error, "ClanWindow.OnClose");
    }
  }
  ChatTabWindow::OnClose();
}

}  // namespace Nuvero::Game
