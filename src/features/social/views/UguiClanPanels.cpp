/*
 * Lays out the clan window's info, member, skill and log panels as retained nodes, so that
 * unchanged nodes need not be painted anew. Control enters through a panel's Refresh, which syncs
 * its scroll area with the given ScrollView and then turns ClanWindow or DataCenter data into rows
 * placed at index times itemSize. Rows come from a pool: Begin opens a pass, Next hands out a row,
 * and End closes it, so these calls must stay paired and in that order. The info panel skips
 * passes whose inputs did not change, while the other three run one on every Refresh and cache
 * only costly texts.
 */
#include "features/social/views/UguiClanPanels.h"

#include <exception>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Party.h"
#include "data/SkillClan.h"
#include "features/social/ClanWindow.h"
#include "features/social/views/UguiSocialContactRows.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"
#include "views/UguiShapes.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t RegularFont = 0;
constexpr int32_t LargeFont = 1;
constexpr int32_t SmallFont = 5;
constexpr int32_t Centred = 3;
constexpr int32_t TopLeft = 20;
constexpr int32_t AnnouncementColor = UguiSocialFormat::Yellow;

// Checks the player first, because no character may be loaded yet. The info panel uses this both
// when it takes its snapshot and when it compares against it, so the two must agree on the test.
bool PlayerHasClan() {
  const auto own = Character::GetInstance();
  return own && own->clanInfo != nullptr;
}

// A percent of zero or less means natural size, so a row layout can leave an icon unscaled by
// storing 0 for it.
void PlaceIcon(UguiSocialIcon& icon, int32_t iconId, int32_t x, int32_t y, int32_t percent, int32_t anchor) {
  if (percent > 0) {
    icon.Scaled(iconId, x, y, percent, anchor);
  } else {
    icon.Natural(iconId, 0, x, y, anchor);
  }
}

// Row factory passed by address to the announcement and log pools, so both share one font and
// alignment.
std::unique_ptr<UguiSocialTextRow> NewTextRow(UguiSocialRow::Node* parent, const std::string& name) {
  return std::make_unique<UguiSocialTextRow>(parent, name, RegularFont, UguiDraw::AlignLeft);
}

}  // namespace

// ---- UguiClanInfoPanel ----------------------------------------------------------------

UguiClanInfoPanel::UguiClanInfoPanel(Node* parent)
    : root(UguiDraw::Group(parent, "info", 0, 0)),
      list(UguiScrollArea::Create(root, "list")),
      status(list->Content(), "contributionStatus", RegularFont, UguiDraw::AlignLeft) {
  // The order matters: Refresh pairs these nodes with ClanWindow::InfoLines by index, and
  // ContributionLine (3) must stay the index of "contribution", since the status text is placed
  // beside it.
  for (const char* name :
       {"clanName", "level", "experience", "contribution", "members", "budget", "stages", "founded"})
    lines.emplace_back(list->Content(), name, RegularFont, UguiDraw::AlignLeft);
  announcement =
      std::make_unique<UguiSocialRowPool<UguiSocialTextRow>>(list->Content(), "announcement", &NewTextRow);
}

// Defined here and not in the header, which only forward-declares UguiScrollArea: unique_ptr needs
// the complete type to delete it. The other panels' destructors are here for the same reason.
UguiClanInfoPanel::~UguiClanInfoPanel() = default;

void UguiClanInfoPanel::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// Takes the snapshot that Refresh compares with the window on the next pass. A new value behind
// the info lines has to be added here and to that comparison, or a change in it would not trigger
// a new layout.
UguiClanInfoPanel::State UguiClanInfoPanel::StateOf(const ClanWindow& window, int32_t itemSize) {
  State state;
  // A default State has valid false, which forces a layout on the first Refresh even if all the
  // window's values are still zero or empty.
  state.valid = true;
  state.clanName = window.clanName;
  state.level = window.clanLevel;
  state.exp = window.clanExp;
  state.expNeeded = window.clanExpNeeded;
  state.weekly = window.weeklyContribution;
  state.target = window.WeeklyContributionTarget();
  state.memberCount = static_cast<int32_t>(window.members.size());
  state.recruits = window.recruitsLeftToday;
  state.budget = window.clanBudget;
  state.stages = window.stageOpenCount;
  state.founded = window.foundedTime;
  state.hasClan = PlayerHasClan();
  state.itemSize = itemSize;
  return state;
}

// Without a view it returns before touching the lines or the snapshot, so the previous layout
// stands until a view is there again.
void UguiClanInfoPanel::Refresh(ClanWindow& window, ScrollView* view) {
  list->Refresh(view);
  if (view == nullptr) return;
  const int32_t size = view->itemSize;
  // Compared field by field so that a still window copies nothing.
  const bool same =
      applied.valid && applied.clanName == window.clanName && applied.level == window.clanLevel &&
      applied.exp == window.clanExp && applied.expNeeded == window.clanExpNeeded &&
      applied.weekly == window.weeklyContribution && applied.target == window.WeeklyContributionTarget() &&
      applied.memberCount == static_cast<int32_t>(window.members.size()) &&
      applied.recruits == window.recruitsLeftToday && applied.budget == window.clanBudget &&
      applied.stages == window.stageOpenCount && applied.founded == window.foundedTime &&
      applied.hasClan == PlayerHasClan() && applied.itemSize == size;
  if (!same) {
    applied = StateOf(window, size);
    ++lineLayouts;
    const auto texts = window.InfoLines();
    for (size_t k = 0; k < lines.size() && k < texts.size(); ++k)
      lines[k].Set(texts[k], LineX, static_cast<int32_t>(k) * size + LineY, UguiSocialFormat::White);
    // Begin and End run even when the player has no clan, so that this pass leaves the status
    // unset instead of skipping it.
    status.Begin();
    if (applied.hasClan) {
      // Reaching the target exactly counts as met: 100 of 100 is met, 99 of 100 is not.
      const bool met = applied.weekly >= applied.target;
      // The x position follows the measured width of the contribution line plus a gap of 10, so it
      // moves as the numbers in that line grow. This is why a change in any of the values lays out
      // the status again too.
      status.Set(u"(" + (met ? Caption::requirementMet : Caption::notReached) + u")",
                 GameFont::GetWidth(GameFont::regular, texts[ContributionLine]) + StatusGap,
                 size * ContributionLine + StatusY, met ? MetColor : NotMetColor);
    }
    status.End();
  }
  const auto& shown = window.announcementLines;
  if (shown.data() != appliedAnnouncement || shown.size() != appliedAnnouncementCount ||
      size != appliedAnnouncementSize) {
    appliedAnnouncement = shown.data();
    appliedAnnouncementCount = shown.size();
    appliedAnnouncementSize = size;
    ++announcementLayouts;
    announcement->Begin();
    for (size_t i = 0; i < shown.size(); ++i) {
      // Announcement rows start below the eight info lines, which take rows 0 to 7. With an
      // itemSize of 12, the first row is at 12 * 8 = 96 and its text 7 lower, at 103.
      auto& row = announcement->Next(0, size * (AnnouncementFirstLine + static_cast<int32_t>(i)));
      row.Text().Set(shown[i], LineX, LineY, AnnouncementColor);
    }
    announcement->End();
  }
}

// ---- UguiSocialClanMemberRow ----------------------------------------------------------

UguiSocialClanMemberRow::UguiSocialClanMemberRow(Node* parent, const std::string& name)
    : UguiSocialRow(parent, name),
      frame(Root(), "frame"),
      badge(Root(), "badge"),
      avatar(Root(), "avatar"),
      status(Root(), "status"),
      banned(Root(), "banned") {
  for (const char* line : {"line0", "line1", "line2", "line3"})
    lines.emplace_back(Root(), line, RegularFont, UguiDraw::AlignLeft);
}

// Opens a pass on each part of the row. Parts that are optional, such as the avatar and the ban
// icon, may then be left unset, so a reused row need not be cleared by hand.
void UguiSocialClanMemberRow::Begin() {
  frame.Begin();
  badge.Begin();
  avatar.Begin();
  status.Begin();
  banned.Begin();
  for (auto& line : lines) line.Begin();
}

// Must list the same parts as Begin; a part added to one belongs in the other.
void UguiSocialClanMemberRow::End() {
  frame.End();
  badge.End();
  avatar.End();
  status.End();
  banned.End();
  for (auto& line : lines) line.End();
}

// Roles 3 to 5 give a suffix with a leading space, ready to append to a name. For example, 2 and 6
// both give an empty string.
std::u16string UguiSocialClanMemberRow::RoleSuffix(int32_t role) {
  return role >= ElderRole && role <= LeaderRole ? u" (" + ClanRoleText(role) + u")" : u"";
}

// Returns a reference to the row's own array, which the next call with other inputs overwrites.
// The key holds the member's address as well as copies of the values, since a member can change in
// place and a row can be handed a different member.
const std::array<std::u16string, UguiSocialClanMemberRow::LineCount>& UguiSocialClanMemberRow::Texts(
    const MemberInfo& m, bool compact) {
  const void* labels = &Caption::partyPanelLabels;
  if (hasTexts && textMember == &m && textCompact == compact && textName == m.name && textLevel == m.level &&
      textClass == m.idClass && textRole == m.clanRole && textWeekly == m.weeklyContribution &&
      textContribution == m.contribution && textLabels == labels)
    return texts;
  hasTexts = true;
  textMember = &m;
  textCompact = compact;
  textName = m.name;
  textLevel = m.level;
  textClass = m.idClass;
  textRole = m.clanRole;
  textWeekly = m.weeklyContribution;
  textContribution = m.contribution;
  textLabels = labels;
  ++textBuilds;
  // The window's own painting makes the same lines.
  auto made = ClanWindow::MemberLines(m, compact);
  // Fills all four entries even when fewer lines were made, so that a switch to a shorter form
  // leaves no text of the previous one behind.
  for (size_t k = 0; k < LineCount; ++k) texts[k] = k < made.size() ? std::move(made[k]) : std::u16string();
  return texts;
}

// ---- UguiClanMembersPanel -------------------------------------------------------------

UguiClanMembersPanel::UguiClanMembersPanel(Node* parent)
    : root(UguiDraw::Group(parent, "members", 0, 0)), list(UguiScrollArea::Create(root, "list")) {
  rows = std::make_unique<UguiSocialRowPool<UguiSocialClanMemberRow>>(
      list->Content(), "rows", [](Node* group, const std::string& name) {
        return std::make_unique<UguiSocialClanMemberRow>(group, name);
      });
}

UguiClanMembersPanel::~UguiClanMembersPanel() = default;

void UguiClanMembersPanel::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// Runs the pool's pass even without a view, so that the panel then ends up with no rows in use.
// The compact flag is read once and decides layout, font and line count together, which keeps the
// rows of one pass alike.
void UguiClanMembersPanel::Refresh(ClanWindow& window, ScrollView* view) {
  list->Refresh(view);
  rows->Begin();
  if (view != nullptr) {
    const bool compact = window.IsCompactView();
    const ClanWindow::MemberRowLayout& at =
        compact ? ClanWindow::CompactMemberRow : ClanWindow::FullMemberRow;
    const int32_t font = compact ? SmallFont : RegularFont;
    const int32_t size = view->itemSize;
    for (size_t i = 0; i < window.shownMembers.size(); ++i) {
      const auto r = static_cast<int32_t>(i);
      // Skipped before Next, so a member out of view takes no pooled row. The position still comes
      // from the member's index, so the visible rows keep their places.
      if (!UguiSocialFormat::IsPixelRowVisible(view, r, VisibilityMargin)) continue;
      auto& row = rows->Next(0, r * size);
      row.Begin();
      // Stays inside the row's Begin and End: an exception on one member is caught here, End still
      // runs below, and the loop goes on with the next member.
      try {
        const MemberInfo& m = window.shownMembers.at(i);
        row.Frame().Row(0, 0, view->width, size - FrameHeightTrim,
                        r == view->selectedIndex ? SelectedFillIconId : RowFillIconId);
        PlaceIcon(row.Badge(), BadgeIconId, at.iconX, at.iconY, at.badgePercent, Centred);
        const int32_t avatar = m.GetAvatarIconId();
        // A negative id means that there is no avatar to show; the badge behind it is placed
        // either way.
        if (avatar >= 0) PlaceIcon(row.Avatar(), avatar, at.iconX, at.iconY, at.avatarPercent, Centred);
        PlaceIcon(row.Status(),
                  m.isOnline ? UguiSocialContacts::OnlineIconId : UguiSocialContacts::OfflineIconId,
                  at.statusX, at.statusY, at.statusPercent, TopLeft);
        // Measured from the right edge, so the icon follows the view's width: a width of 200 and
        // an inset of 10 put it at x = 190.
        if (m.isChatBanned)
          PlaceIcon(row.Banned(), BannedIconId, view->width - at.mutedInset, at.mutedY, at.mutedPercent,
                    Centred);
        // Moves the text one pixel right and down while the row counts as shifted; the frame and
        // icons stay put.
        const int32_t s = UguiSocialPlayers::IsShifted(*view, r, m.name) ? 1 : 0;
        const auto& texts = row.Texts(m, compact);
        const size_t count = compact ? 2 : UguiSocialClanMemberRow::LineCount;
        for (size_t k = 0; k < count; ++k)
          row.Line(k).Set(font, texts[k], at.textX + s,
                          at.textY + s + ClanWindow::MemberLineStep * static_cast<int32_t>(k),
                          UguiSocialFormat::White);
      } catch (const std::exception&) {
        // A member that went away leaves its row as far as it was filled.
      }
      row.End();
    }
  }
  rows->End();
}

// ---- UguiSocialClanSkillRow -----------------------------------------------------------

UguiSocialClanSkillRow::UguiSocialClanSkillRow(Node* parent, const std::string& name)
    : UguiSocialRow(parent, name),
      frame(Root(), "frame"),
      nameText(Root(), "name", LargeFont, UguiDraw::AlignLeft),
      state(Root(), "state", RegularFont, UguiDraw::AlignLeft),
      icon(Root(), "icon") {}

// ---- UguiClanSkillsPanel --------------------------------------------------------------

UguiClanSkillsPanel::UguiClanSkillsPanel(Node* parent)
    : root(UguiDraw::Group(parent, "skills", 0, 0)), list(UguiScrollArea::Create(root, "list")) {
  rows = std::make_unique<UguiSocialRowPool<UguiSocialClanSkillRow>>(
      list->Content(), "rows", [](Node* group, const std::string& name) {
        return std::make_unique<UguiSocialClanSkillRow>(group, name);
      });
  selection =
      UguiRectOutline::Create(list->Content(), "selection", SelectionRgb, 0, 0, SelectionSize, SelectionSize);
  // Hidden until a Refresh finds a selected skill.
  selection->SetVisible(false);
}

UguiClanSkillsPanel::~UguiClanSkillsPanel() = default;

void UguiClanSkillsPanel::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// The skill list is taken from DataCenter and the window only tells which entries are learned, so
// the index r must mean the same skill in both, and in the view's selectedIndex.
void UguiClanSkillsPanel::Refresh(ClanWindow& window, ScrollView* view) {
  list->Refresh(view);
  rows->Begin();
  if (view != nullptr) {
    const auto& skills = DataCenter::GetInstance().skillClans;
    const int32_t size = view->itemSize;
    for (size_t i = 0; i < skills.size(); ++i) {
      const auto r = static_cast<int32_t>(i);
      // Null entries are passed over but keep their slot: with an itemSize of 26, skill 4 is at y
      // = 104 whether or not skill 2 exists.
      if (!skills[i] || !view->IsPixelVisible(r * size)) continue;
      const SkillClan& skill = *skills[i];
      auto& row = rows->Next(0, r * size);
      row.Frame().Row(FrameX, FrameY, view->width - FrameWidthTrim, FrameHeight,
                      r == view->selectedIndex ? SelectedFillIconId : RowFillIconId);
      row.Name().Set(skill.name, TextX, NameY, UguiSocialFormat::Green);
      if (window.IsSkillLearned(r)) {
        row.State().Set(Caption::opened, TextX, StateY, UguiSocialFormat::Yellow);
      } else {
        // The price text is built only when the label, amount or currency caption differs from
        // what this row's cache holds, because SkillPriceText is an argument of the Store branch
        // alone.
        auto& cache = row.PriceText();
        const std::u16string& price =
            cache.Matches(Caption::priceLabel, skill.moneyBuy, Caption::budgetSilver, nullptr)
                ? cache.Text()
                : cache.Store(Caption::priceLabel, skill.moneyBuy, Caption::budgetSilver, nullptr,
                              ClanWindow::SkillPriceText(skill.moneyBuy));
        row.State().Set(price, TextX, StateY, UguiSocialFormat::White);
      }
      row.Icon().Natural(skill.idIcon, 0, IconX, IconY, TopLeft);
    }
  }
  rows->End();
  // A negative selectedIndex means no selection. The view is tested first, as it may be null here.
  const bool selected = view != nullptr && view->selectedIndex >= 0;
  selection->SetVisible(selected);
  if (selected) selection->Set(0, view->selectedIndex * view->itemSize, SelectionSize, SelectionSize);
}

// ---- UguiClanLogPanel -----------------------------------------------------------------

UguiClanLogPanel::UguiClanLogPanel(Node* parent)
    : root(UguiDraw::Group(parent, "log", 0, 0)), list(UguiScrollArea::Create(root, "list")) {
  lines = std::make_unique<UguiSocialRowPool<UguiSocialTextRow>>(list->Content(), "lines", &NewTextRow);
  scrollBar = UguiScrollBar::Create(root, "scrollBar");
}

UguiClanLogPanel::~UguiClanLogPanel() = default;

void UguiClanLogPanel::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiClanLogPanel::Refresh(ClanWindow& window, ScrollView* view) {
  list->Refresh(view);
  lines->Begin();
  if (view != nullptr) {
    for (size_t i = 0; i < window.logLines.size(); ++i) {
      const auto r = static_cast<int32_t>(i);
      if (!UguiSocialFormat::IsPixelRowVisible(view, r, VisibilityMargin)) continue;
      lines->Next(0, r * view->itemSize)
          .Text()
          .Set(window.logLines[i], LineX, LineY, UguiSocialFormat::Label);
    }
  }
  lines->End();
  // Runs after the lines and outside the null check, so the scroll bar is also told when there is
  // no view.
  scrollBar->Refresh(view, ScrollBarOffsetX, ScrollBarOffsetY);
}

}  // namespace Nuvero::Game
