#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/social/views/UguiSocialElements.h"
#include "features/social/views/UguiSocialFormat.h"
#include "features/social/views/UguiSocialRows.h"

namespace Nuvero::Game {

class ClanWindow;
class MemberInfo;
class ScrollView;
class UguiRectOutline;
class UguiScrollArea;
class UguiScrollBar;

// The clan's info lines, its weekly contribution status and its announcement rows. The lines are
// laid out again only when a value behind them changed, the announcement rows only when the
// window holds another announcement.
class UguiClanInfoPanel {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t LineX = 6;
  static constexpr int32_t LineY = 7;
  static constexpr int32_t StatusY = 6;
  static constexpr int32_t StatusGap = 10;
  static constexpr int32_t ContributionLine = 3;
  static constexpr int32_t AnnouncementFirstLine = 8;
  static constexpr int32_t BaseMemberLimit = 15;
  static constexpr int32_t MemberLimitPerLevel = 5;
  static constexpr int32_t MetColor = static_cast<int32_t>(0xFF0088FFu);
  static constexpr int32_t NotMetColor = static_cast<int32_t>(0xFFD0D9DEu);
  static constexpr size_t LineCount = 8;

  // What the lines were made from.
  struct State {
    bool valid = false;
    std::u16string clanName;
    int32_t level = 0, exp = 0, expNeeded = 0, weekly = 0, target = 0, memberCount = 0, recruits = 0,
            budget = 0, stages = 0;
    int64_t founded = 0;
    bool hasClan = false;
    int32_t itemSize = 0;
    bool operator==(const State&) const = default;
  };

  explicit UguiClanInfoPanel(Node* parent);
  ~UguiClanInfoPanel();

  void SetVisible(bool visible);
  void Refresh(ClanWindow& window, ScrollView* list);

  UguiSocialText& Line(size_t k) { return lines[k]; }
  UguiSocialText& Status() { return status; }
  UguiSocialRowPool<UguiSocialTextRow>& Announcement() { return *announcement; }
  // How often the lines and the announcement rows were laid out (for the views' own checks).
  int32_t LineLayouts() const { return lineLayouts; }
  int32_t AnnouncementLayouts() const { return announcementLayouts; }

 private:
  static State StateOf(const ClanWindow& window, int32_t itemSize);

  Node* root;
  std::unique_ptr<UguiScrollArea> list;
  std::vector<UguiSocialText> lines;
  UguiSocialText status;
  std::unique_ptr<UguiSocialRowPool<UguiSocialTextRow>> announcement;
  State applied;
  const std::u16string* appliedAnnouncement = nullptr;
  size_t appliedAnnouncementCount = 0;
  int32_t appliedAnnouncementSize = -1;
  int32_t lineLayouts = 0;
  int32_t announcementLayouts = 0;
};

// A member row: frame, badge, avatar, online state, chat ban and up to four lines.
class UguiSocialClanMemberRow : public UguiSocialRow {
 public:
  static constexpr int32_t LineCount = 4;
  static constexpr int32_t LeaderRole = 5;
  static constexpr int32_t ViceLeaderRole = 4;
  static constexpr int32_t ElderRole = 3;

  UguiSocialClanMemberRow(Node* parent, const std::string& name);

  UguiSocialFrame& Frame() { return frame; }
  UguiSocialIcon& Badge() { return badge; }
  UguiSocialIcon& Avatar() { return avatar; }
  UguiSocialIcon& Status() { return status; }
  UguiSocialIcon& Banned() { return banned; }
  UguiSocialText& Line(size_t k) { return lines[k]; }
  void Begin();
  void End();
  // The member's lines, made again only when one of their inputs changed.
  const std::array<std::u16string, LineCount>& Texts(const MemberInfo& member, bool compact);
  // How often the lines were made (for the views' own checks).
  int32_t TextBuilds() const { return textBuilds; }
  // " (Trưởng lão)", " (Tộc phó)", " (Tộc trưởng)" for 3, 4, 5; else empty.
  static std::u16string RoleSuffix(int32_t role);

 private:
  UguiSocialFrame frame;
  UguiSocialIcon badge;
  UguiSocialIcon avatar;
  UguiSocialIcon status;
  UguiSocialIcon banned;
  std::vector<UguiSocialText> lines;
  std::array<std::u16string, LineCount> texts;
  bool hasTexts = false;
  const MemberInfo* textMember = nullptr;
  bool textCompact = false;
  std::u16string textName;
  int32_t textLevel = 0;
  int32_t textClass = 0;
  int32_t textRole = 0;
  int32_t textWeekly = 0;
  int32_t textContribution = 0;
  const void* textLabels = nullptr;
  int32_t textBuilds = 0;
};

// The members, compact or full.
class UguiClanMembersPanel {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t SelectedFillIconId = 4;
  static constexpr int32_t RowFillIconId = -17;
  static constexpr int32_t FrameHeightTrim = 2;
  static constexpr int32_t BadgeIconId = 92;
  static constexpr int32_t BannedIconId = 584;
  static constexpr int32_t VisibilityMargin = 1;

  explicit UguiClanMembersPanel(Node* parent);
  ~UguiClanMembersPanel();

  void SetVisible(bool visible);
  void Refresh(ClanWindow& window, ScrollView* list);
  UguiSocialRowPool<UguiSocialClanMemberRow>& Rows() { return *rows; }

 private:
  Node* root;
  std::unique_ptr<UguiScrollArea> list;
  std::unique_ptr<UguiSocialRowPool<UguiSocialClanMemberRow>> rows;
};

// A clan skill row: frame, name, state and icon.
class UguiSocialClanSkillRow : public UguiSocialRow {
 public:
  UguiSocialClanSkillRow(Node* parent, const std::string& name);
  UguiSocialFrame& Frame() { return frame; }
  UguiSocialText& Name() { return nameText; }
  UguiSocialText& State() { return state; }
  UguiSocialIcon& Icon() { return icon; }
  UguiSocialTextCache& PriceText() { return priceText; }

 private:
  UguiSocialFrame frame;
  UguiSocialText nameText;
  UguiSocialText state;
  UguiSocialIcon icon;
  UguiSocialTextCache priceText;
};

// The clan skills with their state and the selection outline.
class UguiClanSkillsPanel {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t FrameX = 28;
  static constexpr int32_t FrameY = 1;
  static constexpr int32_t FrameWidthTrim = 29;
  static constexpr int32_t FrameHeight = 25;
  static constexpr int32_t SelectedFillIconId = -15;
  static constexpr int32_t RowFillIconId = -14;
  static constexpr int32_t TextX = 35;
  static constexpr int32_t NameY = 8;
  static constexpr int32_t StateY = 18;
  static constexpr int32_t IconX = 1;
  static constexpr int32_t IconY = 1;
  static constexpr int32_t SelectionSize = 26;
  static constexpr int32_t SelectionRgb = static_cast<int32_t>(0xFFFFFFFFu);

  explicit UguiClanSkillsPanel(Node* parent);
  ~UguiClanSkillsPanel();

  void SetVisible(bool visible);
  void Refresh(ClanWindow& window, ScrollView* list);
  UguiSocialRowPool<UguiSocialClanSkillRow>& Rows() { return *rows; }
  Node* Root() const { return root; }

 private:
  Node* root;
  std::unique_ptr<UguiScrollArea> list;
  std::unique_ptr<UguiSocialRowPool<UguiSocialClanSkillRow>> rows;
  std::unique_ptr<UguiRectOutline> selection;
};

// The clan's log lines and scroll bar.
class UguiClanLogPanel {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t LineX = 6;
  static constexpr int32_t LineY = 5;
  static constexpr int32_t VisibilityMargin = 1;
  static constexpr int32_t ScrollBarOffsetX = -10;
  static constexpr int32_t ScrollBarOffsetY = -16;

  explicit UguiClanLogPanel(Node* parent);
  ~UguiClanLogPanel();

  void SetVisible(bool visible);
  void Refresh(ClanWindow& window, ScrollView* list);
  UguiSocialRowPool<UguiSocialTextRow>& Lines() { return *lines; }

 private:
  Node* root;
  std::unique_ptr<UguiScrollArea> list;
  std::unique_ptr<UguiSocialRowPool<UguiSocialTextRow>> lines;
  std::unique_ptr<UguiScrollBar> scrollBar;
};

}  // namespace Nuvero::Game
