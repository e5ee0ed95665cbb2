/*
 * Turns touches and menu picks on the clan tab into popups, dialogs and server requests. A tap
 * reaches OnClick through the regions made in CreateTouchRegions and may open a menu; the picked
 * item comes back through OnAction to RunMenuItem. From there a request is sent at once, a dialog
 * opens, or a confirmation is asked whose answer returns to OnClick under its own action id.
 * Between question and answer, targetMemberName holds the member concerned. The myRole value read
 * from the clan record decides which menu items are offered.
 */
#include <algorithm>
#include <exception>
#include <memory>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/Item.h"
#include "data/SkillClan.h"
#include "features/social/ClanDialogs.h"
#include "features/social/ClanSkillInfoPopup.h"
#include "features/social/ClanWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "ui/CheckBox.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t RoleMenuOffsetX = 5;
// Narrower than the 200 at which the popup wraps again (220 - 20), which leaves the lines built
// here some slack.
constexpr int32_t TooltipWidth = 180;
constexpr int32_t SkillPopupWidth = 220;
constexpr int32_t RoleRegionMargin = 2;
constexpr int32_t RoleRegionHeight = 14;

std::u16string OwnName() {
  const auto own = Character::GetInstance();
  return own ? own->name : std::u16string();
}

// Not owned by the caller and possibly null, so test it before use.
MainScreen* CurrentScreen() {
  return DataCenter::GetInstance().currentScreen.get();
}

// Runs a request and drops any standard exception, so a failed send does not break the touch
// handling; the player gets no message about it.
template <class Send>
void Ignoring(Send send) {
  try {
    send();
  } catch (const std::exception&) {
  }
}

}  // namespace

ClanWindow::MenuItems ClanWindow::MemberMenu(int32_t index) const {
  MenuItems items;
  const MemberInfo* member = GetMemberAt(index);
  // An unknown row and the player's own row both give an empty menu.
  if (!member || member->name == OwnName()) return items;
  const int32_t role = member->clanRole;
  // A vice leader can act on positions up to elder. A plain member can be appointed elder, and a
  // higher one is offered dismissal instead.
  if (myRole == static_cast<int32_t>(ClanRole::ViceLeader) && role <= static_cast<int32_t>(ClanRole::Elder)) {
    if (role < 1)
      items.emplace_back(AppointElderMenuItem, Caption::appointElder);
    else
      items.emplace_back(DismissMenuItem, Caption::dismissFromPosition);
    items.emplace_back(ExpelMenuItem, Caption::expel);
  }
  if (myRole == static_cast<int32_t>(ClanRole::Leader)) {
    // The leader can promote or hand over to plain members alone. Making an elder vice leader
    // therefore takes two steps, dismissal first and then the appointment.
    if (role < 1) {
      items.emplace_back(TransferMenuItem, Caption::transferClanLeadership);
      items.emplace_back(AppointViceLeaderMenuItem, Caption::appointViceLeader);
      items.emplace_back(AppointElderMenuItem, Caption::appointElder);
    } else {
      items.emplace_back(DismissMenuItem, Caption::dismissFromPosition);
    }
    items.emplace_back(ExpelMenuItem, Caption::expel);
    items.emplace_back(PaySalaryMenuItem, Caption::paySalary);
  }
  // Muting needs a strictly higher position: an elder (3) can mute a plain member (0) but not
  // another elder.
  if (myRole > 0 && role < myRole)
    items.emplace_back(MuteMenuItem, member->isChatBanned ? Caption::unmuteChat : Caption::muteChat);
  const auto game = GameScreen::GetInstanceOrNull();
  // Without a game screen the friend list cannot be asked, and the item is offered anyway.
  if (!game || !game->IsFriend(member->name)) items.emplace_back(AddFriendMenuItem, Caption::addFriend);
  items.emplace_back(MailMenuItem, Caption::sendMail);
  items.emplace_back(PrivateChatMenuItem, Caption::privateChat);
  items.emplace_back(ViewInfoMenuItem, Caption::viewInfoMenuItem);
  return items;
}

// The leader's menu has no leave item, while every other role gets one. Leader and vice leader get
// three items and the rest two, which is what RoleMenuRise tells apart.
ClanWindow::MenuItems ClanWindow::RoleMenu() const {
  if (myRole == static_cast<int32_t>(ClanRole::Leader))
    return {{AnnouncementMenuItem, Caption::clanAnnouncement},
            {WithdrawFundMenuItem, Caption::withdrawFund},
            {ContributeFundMenuItem, Caption::contributeFund}};
  if (myRole == static_cast<int32_t>(ClanRole::ViceLeader))
    return {{AnnouncementMenuItem, Caption::clanAnnouncement},
            {ContributeFundMenuItem, Caption::contributeFund},
            {LeaveMenuItem, Caption::leaveClan}};
  return {{ContributeFundMenuItem, Caption::contributeFund}, {LeaveMenuItem, Caption::leaveClan}};
}

void ClanWindow::ShowMemberMenu(int32_t index, int32_t x, int32_t y) {
  ShowRowMenu(index, MemberMenu(index), x, y);
}

// Called twice for one departure: first with true to ask, then with false from OnClick once
// ConfirmLeaveAction arrives, which sends the request.
void ClanWindow::LeaveClan(bool askConfirm) {
  if (askConfirm) {
    if (MainScreen* screen = CurrentScreen())
      screen->ShowConfirmDialog(Caption::confirmLeaveClan, ConfirmLeaveAction, this);
    return;
  }
  Ignoring([] { GameService::LeaveClan(); });
}

// The request names the member rather than the row. Nothing changes locally, so the list shows the
// old role until a new record is applied.
void ClanWindow::SetMemberRole(int32_t index, int32_t role) {
  const MemberInfo* member = GetMemberAt(index);
  if (!member) return;
  const std::u16string name = member->name;
  Ignoring([&] { GameService::ChangeClanRole(name, role); });
}

bool ClanWindow::IsSkillLearned(int32_t skillIndex) const {
  const auto& skills = DataCenter::GetInstance().skillClans;
  if (skillIndex < 0 || static_cast<size_t>(skillIndex) >= skills.size()) return false;
  // The argument is a position in the skill table while learnedSkillIds holds ids, so it has to be
  // translated first.
  const int32_t id = skills[static_cast<size_t>(skillIndex)]->id;
  return std::find(learnedSkillIds.begin(), learnedSkillIds.end(), id) != learnedSkillIds.end();
}

// Collects the wrapped lines in display order: name, description, price, support line, required
// level and options. An index outside the table gives an empty text.
std::u16string ClanWindow::BuildSkillTooltip(int32_t skillIndex, bool learned) const {
  const auto& skills = DataCenter::GetInstance().skillClans;
  if (skillIndex < 0 || static_cast<size_t>(skillIndex) >= skills.size()) return {};
  const SkillClan& skill = *skills[static_cast<size_t>(skillIndex)];
  std::vector<std::u16string> lines;
  const auto add = [&lines](const GameFont::Font& font, const std::u16string& text) {
    for (auto& piece : GameFont::WrapWords(font, text, TooltipWidth)) lines.push_back(std::move(piece));
  };
  add(GameFont::large, u"c#moc" + skill.name);
  if (!skill.detail.empty()) add(GameFont::regular, skill.detail);
  if (!learned)
    add(GameFont::regular, u"c#yellow" + Caption::priceLabel + u" " + Utils::NumberFormat(skill.moneyBuy) +
                               u" " + Caption::budgetSilver);
  add(GameFont::regular, u"c#green" + Caption::autoSupport);
  // Red while the clan is below the needed level, the same comparison that Unlock makes: level 3
  // against 5 is red, 5 against 5 is white.
  add(GameFont::regular, std::u16string(clanLevel < skill.levelNeed ? u"c#red" : u"c#white") +
                             Caption::skillInfoLabels.at(3) +
                             TextUtils::FromUtf8(std::to_string(skill.levelNeed)));
  if (!skill.strOptions.empty())
    for (const auto& option : skill.GetOptions()) {
      // Options with no text, or an empty one, add no line.
      const auto text = option.GetTextForClass(0);
      if (text && !text->empty()) add(GameFont::regular, *text);
    }
  std::u16string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Breaks go between lines alone, so the popup does not get an empty last row.
    if (i > 0) joined += u"\r\n";
    joined += lines[i];
  }
  return joined;
}

void ClanWindow::ShowSkillPopup(int32_t row) {
  const auto& skills = DataCenter::GetInstance().skillClans;
  if (row < 0 || static_cast<size_t>(row) >= skills.size()) return;
  // One flag serves two purposes: it hides the unlock button and, passed as learned, leaves out
  // the price. Only the leader looking at a skill not yet learned sees both.
  const bool hide = IsSkillLearned(row) || myRole != static_cast<int32_t>(ClanRole::Leader);
  const ScrollView& list = *clanViews[2];
  int32_t x = list.cx + 27;
  // Follows the row as scrolled: row 4 at 26 each, scrolled by 30, lies 104 - 30 + 1 = 75 below
  // the top of the list.
  int32_t y = list.cy + row * list.itemSize - list.scrollOffset + 1;
  auto created =
      std::make_shared<ClanSkillInfoPopup>(x, y, SkillPopupWidth, this, BuildSkillTooltip(row, hide), hide);
  const auto& data = DataCenter::GetInstance();
  // Popup positions are relative to the window, hence the subtraction of cx. On a screen 320 wide
  // with cx 40 and the list at 100, x starts at 127 and is pulled back to 60. That would cover the
  // icons' side of the list, so it moves left to -96, and the last check stops it at -40, the
  // screen's left edge.
  if (data.widthScreen - created->width - cx < x) x = data.widthScreen - created->width - cx;
  if (x < list.cx + 27) x = list.cx - created->width + 24;
  if (x < -cx) x = -cx;
  // The popup is built before this because its height depends on the wrapped text; here it is
  // raised until its bottom fits the screen.
  if (data.heightScreen - created->height - cy < y) y = data.heightScreen - created->height - cy;
  created->cx = x;
  created->cy = y;
  ReplacePopup(std::move(created));
}

void ClanWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  ChatTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != ClanTab) return;
  regions.push_back(clanTabBar->CreateTouchRegion());
  // The role label reacts to touch just for a player who has a clan. With the label at 18 and 60
  // wide, the region runs from 16 to 80.
  if (Character::GetInstance() && Character::GetInstance()->clanInfo) {
    const int32_t bottom = RoleLabelBottom();
    regions.emplace_back(RoleLabelAction, roleTextX - RoleRegionMargin, bottom - RoleRegionHeight,
                         roleTextX + roleTextWidth + RoleRegionMargin, bottom, nullptr, this);
  }
  // Only the list of the selected section gets a region. Section numbers and clanViews slots
  // differ, so skills use slot 2 and the log slot 3.
  switch (SelectedSection()) {
    case MembersSection:
      regions.push_back(clanViews[1]->CreateRegion(MemberListAction, this));
      break;
    case ItemsSection:
      regions.push_back(clanItemGrid->CreateRegion(ItemGridAction, this));
      break;
    case SkillsSection:
      regions.push_back(clanViews[2]->CreateRegion(SkillListAction, this));
      break;
    case InfoSection:
      regions.push_back(clanViews[0]->CreateRegion(ScrollOnlyAction, this));
      break;
    case LogSection:
      regions.push_back(clanViews[3]->CreateRegion(ScrollOnlyAction, this));
      break;
    default:
      break;
  }
}

// Handles taps on regions as well as the answers of confirm dialogs, which arrive with the Confirm
// action ids. The tab is checked after the base call because that call may change it.
void ClanWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  ChatTabWindow::OnClick(region, x, y);
  if (GetSelectedTab() != ClanTab) return;
  switch (region.actionId) {
    case SectionAction: {
      const int32_t tapped = clanTabBar->tabStrip ? clanTabBar->tabStrip->selectedIndex : -1;
      // The index comes from the tapped strip and can be -1, so it is checked before it is
      // selected and remembered.
      if (tapped >= 0 && tapped < SectionCount) {
        clanTabBar->SelectTab(tapped);
        if (const auto game = GameScreen::GetInstanceOrNull()) game->clanWindowSubTab = tapped;
      }
      break;
    }
    case RoleLabelAction: {
      const MenuItems items = RoleMenu();
      // The menu opens 20 left of the touch and above it: with three items a touch at y 200 puts
      // it at 128.
      ShowRowMenu(0, items, x + RoleMenuOffsetX - 25, y - RoleMenuRise(items.size()));
      break;
    }
    case MemberListAction:
      if (clanViews[1]->selectedIndex >= 0) ShowMemberMenu(clanViews[1]->selectedIndex, x, y);
      break;
    case SkillListAction:
      if (clanViews[2]->selectedIndex >= 0) ShowSkillPopup(clanViews[2]->selectedIndex);
      break;
    case ConfirmExpelAction:
      // Uses the name stored when the question was asked, so a list rebuilt in the meantime cannot
      // redirect the request to another member.
      if (!targetMemberName.empty()) Ignoring([this] { GameService::ExpelClanMember(targetMemberName); });
      break;
    case ConfirmLeaveAction:
      LeaveClan(false);
      break;
    case ConfirmUnlockAction: {
      const auto& skills = DataCenter::GetInstance().skillClans;
      // The row is read from the selection at the time of the answer and checked again. The server
      // is sent the skill's id, not the row.
      const int32_t row = clanViews[2]->selectedIndex;
      if (row >= 0 && static_cast<size_t>(row) < skills.size())
        Ignoring([&] { GameService::UnlockClanSkill(skills[static_cast<size_t>(row)]->id); });
      break;
    }
    case ConfirmTransferAction:
      Ignoring(
          [this] { GameService::ChangeClanRole(targetMemberName, static_cast<int32_t>(ClanRole::Leader)); });
      break;
    case ItemGridAction: {
      const int32_t cell = clanItemGrid->selectedIndex;
      // The grid has at least 30 cells, often more than there are items: with 8 items, a tap on
      // cell 12 does nothing.
      if (cell >= 0 && static_cast<size_t>(cell) < clanItems.size() && clanItems[static_cast<size_t>(cell)])
        ReplacePopup(SizedEntity::ShowItemInfoForRegion(region, this, clanItems[static_cast<size_t>(cell)]));
      break;
    }
    default:
      break;
  }
}

void ClanWindow::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  ChatTabWindow::OnAction(actionId, data, sender);
  if (GetSelectedTab() != ClanTab) return;
  switch (actionId) {
    case ClanOnlineOnlyAction:
      // Also saves the choice, so no separate write is needed, unlike for the compact view below.
      RebuildMemberList();
      return;
    case CompactViewAction:
      GameSettings::GetInstance().WriteBoolean(CompactViewSetting, IsCompactView());
      RebuildMemberList();
      return;
    default:
      // Every other id is treated as a menu item, with the row its menu was opened for;
      // RunMenuItem ignores ids it does not know.
      RunMenuItem(actionId, PickedRow(data));
      return;
  }
}

// Works in two stages. The role menu's items come first and need no member; they must be handled
// before the row lookup, because that menu is opened with row 0 whoever is in it. Everything after
// the lookup concerns the member at that row and stops when there is none.
void ClanWindow::RunMenuItem(int32_t item, int32_t row) {
  MainScreen* screen = CurrentScreen();
  // The clan dialogs open on the game screen, owned by this window's screen.
  const auto openDialog = [](std::shared_ptr<UiContainer> dialog) {
    if (const auto game = GameScreen::GetInstanceOrNull()) game->OpenWindow(std::move(dialog));
  };
  switch (item) {
    case AnnouncementMenuItem:
      openDialog(std::make_shared<ClanAnnouncementWindow>(Screen()));
      return;
    case WithdrawFundMenuItem:
      openDialog(std::make_shared<ClanFundWithdrawWindow>(Screen(), clanBudget));
      return;
    case ContributeFundMenuItem:
      openDialog(std::make_shared<ClanFundDonateWindow>(Screen()));
      return;
    default:
      break;
  }
  if (item == LeaveMenuItem) {
    LeaveClan(true);
    return;
  }
  const MemberInfo* member = GetMemberAt(row);
  if (!member) return;
  // A copy, since member points into a list that is replaced when the views are rebuilt.
  const std::u16string name = member->name;
  switch (item) {
    case AddFriendMenuItem:
      // The contact entries are translated to the base window's own item ids, so adding friends,
      // mail, chat and info run through its shared code.
      RunContactAction(AddFriendItem, Contacts::None, name, false);
      break;
    case MailMenuItem:
      RunContactAction(MailItem, Contacts::None, name, false);
      break;
    case PrivateChatMenuItem:
      RunContactAction(PrivateChatItem, Contacts::None, name, false);
      break;
    case ViewInfoMenuItem:
      RunContactAction(ViewInfoItem, Contacts::None, name, false);
      break;
    case PaySalaryMenuItem:
      openDialog(std::make_shared<ClanSalaryWindow>(Screen(), name));
      break;
    case DismissMenuItem:
      // There is no separate dismiss request; dismissing sets the position back to plain member.
      SetMemberRole(row, static_cast<int32_t>(ClanRole::Member));
      break;
    case AppointViceLeaderMenuItem:
      SetMemberRole(row, static_cast<int32_t>(ClanRole::ViceLeader));
      break;
    case AppointElderMenuItem:
      SetMemberRole(row, static_cast<int32_t>(ClanRole::Elder));
      break;
    case ExpelMenuItem:
      // Stored before the dialog opens, because the answer carries the action id and not the name.
      targetMemberName = name;
      if (screen)
        screen->ShowConfirmDialog(Caption::confirmExpelPrefix + name + Caption::fromClanQuestionSuffix,
                                  ConfirmExpelAction, this);
      break;
    case MuteMenuItem:
      Ignoring([&] { GameService::ToggleClanMemberMute(name); });
      break;
    case TransferMenuItem:
      // Shares its field with the expel question, so the latest question asked decides the name.
      // On confirmation OnClick sends this member the leader role.
      targetMemberName = name;
      if (screen)
        screen->ShowConfirmDialog(TextUtils::ReplaceAll(Caption::confirmTransferClanLeadership, u"#", name),
                                  ConfirmTransferAction, this);
      break;
    default:
      break;
  }
}

}  // namespace Nuvero::Game
