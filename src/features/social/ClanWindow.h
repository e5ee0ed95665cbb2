#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Party.h"
#include "features/social/ContactListWindow.h"

namespace Nuvero::Game {

class CheckBox;
class GridView;
class Item;
class Message;
class ScrollView;
class VerticalTabBar;

// A clan position as the clan record, role changes and invitations carry it. 1 and 2 have no
// name; the menus only compare positions.
enum class ClanRole : int32_t { Member = 0, Elder = 3, ViceLeader = 4, Leader = 5 };

// The name of a position: "Thành viên", "Trưởng lão", "Tộc phó", "Tộc trưởng"; empty for the rest.
std::u16string ClanRoleText(int32_t role);

// The clan record the server sends with the clan window's function.
struct ClanInfoRecord {
  std::u16string clanName;
  std::u16string secondText;
  int64_t foundedTime = 0;
  int32_t clanLevel = 0;
  int32_t clanExp = 0;
  int32_t clanExpNeeded = 0;
  int32_t weeklyContribution = 0;
  int32_t clanBudget = 0;
  std::u16string announcement;
  int32_t stageOpenCount = 0;
  std::vector<MemberInfo> members;
  std::vector<std::u16string> logLines;
  std::vector<std::shared_ptr<Item>> items;
  std::vector<int32_t> learnedSkillIds;
  int32_t recruitsLeftToday = 0;
  // False when a count ran past the bytes left: nothing of the record may be used.
  bool complete = true;

  static ClanInfoRecord Read(Message& msg);
};

// The player's clan: a clan tab in front of the chat tab, split into five sections on a
// vertical column (info, members, items, skills, log), with the member and role menus, the
// skill popup and the requests they send.
class ClanWindow : public ContactListWindow {
 public:
  using ContactListWindow::MenuItems;

  static constexpr int32_t RoleTextLeft = 18;
  static constexpr int32_t ClanTab = 0;
  static constexpr int32_t InfoSection = 0;
  static constexpr int32_t MembersSection = 1;
  static constexpr int32_t ItemsSection = 2;
  static constexpr int32_t SkillsSection = 3;
  static constexpr int32_t LogSection = 4;
  static constexpr int32_t SectionCount = 5;
  static constexpr int32_t ClanChannel = 4;
  // The role that may hand out the clan's items.
  static constexpr int32_t DistributorRole = 5;
  // The GameSettings boolean of the compact view, shared with the party and relationship windows.
  static constexpr int32_t CompactViewSetting = 24;
  static constexpr int32_t LogWrapInset = 118;

  // Actions and menu items.
  static constexpr int32_t ClanOnlineOnlyAction = 100;
  static constexpr int32_t CompactViewAction = 101;
  static constexpr int32_t SectionAction = 1001;
  // The info and log lists only scroll.
  static constexpr int32_t ScrollOnlyAction = 1003;
  static constexpr int32_t RoleLabelAction = 1004;
  static constexpr int32_t MemberListAction = 1010;
  static constexpr int32_t SkillListAction = 1011;
  static constexpr int32_t ConfirmExpelAction = 2001;
  static constexpr int32_t ConfirmLeaveAction = 2002;
  static constexpr int32_t ConfirmUnlockAction = 2003;
  static constexpr int32_t ConfirmTransferAction = 2004;
  static constexpr int32_t ItemGridAction = 5001;
  static constexpr int32_t AddFriendMenuItem = 51;
  static constexpr int32_t MailMenuItem = 52;
  static constexpr int32_t PrivateChatMenuItem = 53;
  static constexpr int32_t ViewInfoMenuItem = 54;
  static constexpr int32_t DismissMenuItem = 55;
  static constexpr int32_t AppointViceLeaderMenuItem = 56;
  static constexpr int32_t AppointElderMenuItem = 57;
  static constexpr int32_t ExpelMenuItem = 58;
  static constexpr int32_t PaySalaryMenuItem = 59;
  static constexpr int32_t AnnouncementMenuItem = 60;
  static constexpr int32_t WithdrawFundMenuItem = 61;
  static constexpr int32_t ContributeFundMenuItem = 62;
  static constexpr int32_t LeaveMenuItem = 63;
  static constexpr int32_t MuteMenuItem = 64;
  static constexpr int32_t TransferMenuItem = 65;

  // Where a member row's pieces go, in the compact and the full view (percent 0: natural size).
  struct MemberRowLayout {
    int32_t iconX, iconY, badgePercent, avatarPercent;
    int32_t statusX, statusY, statusPercent;
    int32_t mutedInset, mutedY, mutedPercent;
    int32_t textX, textY;
  };
  static constexpr MemberRowLayout CompactMemberRow{11, 11, 42, 40, 3, 14, 60, 6, 15, 60, 24, 7};
  static constexpr MemberRowLayout FullMemberRow{22, 24, 86, 83, 5, 32, 0, 10, 36, 0, 46, 8};
  static constexpr int32_t MemberLineStep = 10;

  // An empty clan (no record yet).
  explicit ClanWindow(MainScreen* screen);
  // Opened by the server with the clan's record.
  ClanWindow(MainScreen* screen, Message& msg);
  ~ClanWindow() override;

  // Reads a record into the window and rebuilds every view; a record whose counts run past its
  // bytes leaves the window as it was.
  void ReadClanInfo(Message& msg);
  void ApplyRecord(ClanInfoRecord record);
  void RebuildMemberList();
  // Null for a negative or unknown index; the shown members while the members section is up.
  const MemberInfo* GetMemberAt(int32_t index) const;
  void RunFrameLogic();

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void OnClose() override;
  void SelectTab(int32_t tabIndex) override;
  Contacts ShownContacts() const override { return Contacts::None; }

  // The member menu's items for the member at `index` (none for the player's own row).
  MenuItems MemberMenu(int32_t index) const;
  // The role menu's items; it opens 57 above the touch with two items and 72 with three.
  MenuItems RoleMenu() const;
  static int32_t RoleMenuRise(size_t itemCount) { return itemCount > 2 ? 72 : 57; }
  void ShowMemberMenu(int32_t index, int32_t x, int32_t y);
  void LeaveClan(bool askConfirm);
  void SetMemberRole(int32_t index, int32_t role);
  // The skill's description, with its price line unless `learned`.
  std::u16string BuildSkillTooltip(int32_t skillIndex, bool learned) const;
  bool IsSkillLearned(int32_t skillIndex) const;

  // Derived values.
  int32_t WeeklyContributionTarget() const { return clanLevel * 100 + 500; }
  int32_t MemberLimit() const { return clanLevel * 5 + 15; }
  int32_t LevelProgressPercent() const;
  bool IsCompactView() const;
  int32_t SelectedSection() const;
  // The info section's lines without the announcement.
  std::vector<std::u16string> InfoLines() const;

  static std::string OnlineOnlyCacheKey();
  // A member row's lines: two in the compact view, four in the full one.
  static std::vector<std::u16string> MemberLines(const MemberInfo& member, bool compact);
  // "Giá: " + the price + " bạc ngân sách", the state line of a skill not unlocked yet.
  static std::u16string SkillPriceText(int32_t price);
  // The role label stands on this line (window units).
  int32_t RoleLabelBottom() const;

  std::shared_ptr<VerticalTabBar> clanTabBar;
  std::array<std::shared_ptr<ScrollView>, SectionCount> clanViews{};
  std::shared_ptr<GridView> clanItemGrid;
  int32_t rowHeight = 15;
  std::u16string clanName;
  std::u16string unusedClanText;
  int32_t clanLevel = 0;
  int32_t clanExp = 0;
  int32_t clanExpNeeded = 0;
  int32_t clanBudget = 0;
  int32_t weeklyContribution = 0;
  int64_t foundedTime = 0;
  std::vector<std::u16string> announcementLines;
  int32_t stageOpenCount = 0;
  // The player's role in the clan; 0 until the player's row is read.
  int32_t myRole = 0;
  std::vector<MemberInfo> members;
  std::vector<MemberInfo> shownMembers;
  std::vector<std::u16string> logLines;
  // The clan's items; handing one out sends its index.
  std::vector<std::shared_ptr<Item>> clanItems;
  std::vector<int32_t> learnedSkillIds;
  std::shared_ptr<CheckBox> onlineOnlyCheckBox;
  std::shared_ptr<CheckBox> compactViewCheckBox;
  int32_t roleColor = 0;
  int32_t roleTextWidth = 0;
  int32_t recruitsLeftToday = 0;
  std::u16string roleName;
  int32_t contentTop = 0;
  int32_t roleTextX = 0;
  std::u16string targetMemberName;

 private:
  void BuildLayout();
  void RebuildViews();
  void RunMenuItem(int32_t item, int32_t row);
  void ShowSkillPopup(int32_t row);
  void PaintSection(Graphics& g);
  void PaintInfo(Graphics& g);
  void PaintMembers(Graphics& g);
  void PaintItems(Graphics& g);
  void PaintSkills(Graphics& g);
  void PaintLog(Graphics& g);
  void PaintRoleLabel(Graphics& g);
};

}  // namespace Nuvero::Game
