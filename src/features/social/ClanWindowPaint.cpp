/*
 * Draws the clan tab of a chat window, one section at a time. Paint runs the base window first,
 * then picks a section painter through PaintSection, and for a player with a clan also runs the
 * frame logic and draws the role label. The section painters share one pattern: note the graphics
 * translation, draw rows between BeginScrollView and EndScrollView, then put the translation back
 * so that later painting starts from the same origin.
 */
#include <exception>

#include <algorithm>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/SkillClan.h"
#include "features/social/ClanWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t AnnouncementColor = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t MetColor = static_cast<int32_t>(0xFF0088FFu);
constexpr int32_t NotMetColor = static_cast<int32_t>(0xFFD0D9DEu);
constexpr int32_t WarmPanelImageId = 61;
constexpr int32_t DarkPanelImageId = -11;
constexpr int32_t LineX = 6;
constexpr int32_t LineY = 7;
// Index of the weekly contribution line in the list from InfoLines. PaintInfo uses it to place the
// met or not reached note, so it has to change if a line is added or removed above that entry.
constexpr int32_t ContributionLine = 3;
constexpr int32_t InfoRow = 15;
constexpr int32_t LogColor = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t LogLineY = 5;
constexpr int32_t LogScrollBarX = -10;
constexpr int32_t LogScrollBarY = -16;
constexpr int32_t SkillNameColor = static_cast<int32_t>(0xFF88CC22u);
constexpr int32_t OpenedColor = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t Centred = 3;
constexpr int32_t TopLeft = 20;
constexpr int32_t RowCorner = 84;
constexpr int32_t RowEdge = 5;
constexpr int32_t MemberBadgeIconId = 92;
constexpr int32_t OnlineIconId = 302;
constexpr int32_t OfflineIconId = 304;
constexpr int32_t MutedIconId = 584;
constexpr int32_t RoleTextRise = 10;
constexpr int32_t RoleLineRise = 5;
constexpr int32_t RoleLineEndRise = 9;


// A percent of zero or less selects the unscaled draw, so a layout can turn scaling off with 0.
void DrawIcon(Graphics& g, int32_t iconId, int32_t x, int32_t y, int32_t percent, int32_t anchor) {
  if (percent > 0)
    ResourceUtils::DrawClientIconScaled(g, iconId, 0, x, y, percent, static_cast<int8_t>(anchor));
  else
    IconManager::DrawClientIcon(g, iconId, 0, x, y, anchor);
}

int32_t InfoRowY(int32_t line) {
  return InfoRow * line + LineY;
}

// Also false while there is no player character, so callers need no null check of their own.
bool PlayerHasClan() {
  const auto own = Character::GetInstance();
  return own && own->clanInfo != nullptr;
}

std::u16string Number(int32_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

}  // namespace

// Position matters here: PaintInfo looks up entry 3 for the weekly contribution and puts the
// announcement right after the last entry. Lines added at the end push the announcement down by
// themselves.
std::vector<std::u16string> ClanWindow::InfoLines() const {
  std::u16string members =
      Caption::membersPrefix + Number(static_cast<int32_t>(this->members.size())) + u"/" +
      Number(MemberLimit()) +
      TextUtils::ReplaceAll(Caption::dailyRecruitRemainingFormat, u"#", Number(recruitsLeftToday));
  std::u16string founded = Caption::foundedDatePrefix;
  // Without a clan the founding line keeps its label but shows no date.
  if (PlayerHasClan()) founded += Utils::FormatDateTimeWithSeconds(foundedTime);
  return {
      Caption::clanNamePrefix + clanName,
      Caption::levelProgressPrefix + Number(clanLevel) + u" + " + Number(LevelProgressPercent()) + u"%",
      Caption::experiencePrefix + Utils::NumberFormat(clanExp) + u"/" + Utils::NumberFormat(clanExpNeeded),
      Caption::weeklyContributionPrefix + Utils::NumberFormat(weeklyContribution) + u"/" +
          Utils::NumberFormat(WeeklyContributionTarget()),
      members,
      Caption::budgetPrefix + Utils::NumberFormat(clanBudget) + Caption::silverSuffix,
      Caption::stageOpenCountPrefix + Number(stageOpenCount),
      founded};
}

void ClanWindow::Paint(Graphics& g) {
  ChatTabWindow::Paint(g);
  if (GetSelectedTab() != ClanTab) return;
  try {
    const int32_t section = SelectedSection();
    // The comparison depends on the numeric order of the section constants: values up to
    // ItemsSection get the warm panel, higher ones the dark panel.
    clanTabBar->Paint(g, section <= ItemsSection ? WarmPanelImageId : DarkPanelImageId);
    PaintSection(g);
    if (PlayerHasClan()) {
      RunFrameLogic();
      PaintRoleLabel(g);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "ClanWindow.Paint");
  }
}

// Views are not indexed by section number: info uses clanViews 0, members 1, skills 2 and log 3,
// while items has its own grid. An unknown section draws nothing.
void ClanWindow::PaintSection(Graphics& g) {
  switch (SelectedSection()) {
    case InfoSection:
      PaintInfo(g);
      break;
    case MembersSection:
      PaintMembers(g);
      break;
    case ItemsSection:
      PaintItems(g);
      break;
    case SkillsSection:
      PaintSkills(g);
      break;
    case LogSection:
      PaintLog(g);
      break;
    default:
      break;
  }
}

void ClanWindow::PaintInfo(Graphics& g) {
  ScrollView& view = *clanViews[0];
  const int32_t originX = g.translateX, originY = g.translateY;
  const auto& font = GameFont::regular;
  const auto lines = InfoLines();
  BeginScrollView(g, view);
  for (size_t k = 0; k < lines.size(); ++k)
    GameFont::DrawString(font, g, lines[k], LineX, InfoRowY(static_cast<int32_t>(k)), 0, White);
  if (PlayerHasClan()) {
    // Reaching the target exactly counts as met: 500 of 500 gives the met text and colour.
    const bool met = weeklyContribution >= WeeklyContributionTarget();
    GameFont::DrawString(font, g, u"(" + (met ? Caption::requirementMet : Caption::notReached) + u")",
                         GameFont::GetWidth(font, lines[ContributionLine]) + 10,
                         rowHeight * ContributionLine + 6, 0, met ? MetColor : NotMetColor);
  }
  // Announcement rows go on from the info lines. With eight of those, the first lands at
  // InfoRowY(8) = 127.
  for (size_t i = 0; i < announcementLines.size(); ++i)
    GameFont::DrawString(font, g, announcementLines[i], LineX,
                         InfoRowY(static_cast<int32_t>(i + lines.size())), 0, AnnouncementColor);
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

// Compact mode joins the text into two lines and full mode returns four. PaintMembers draws
// however many come back, so the row layout has to leave room for them.
std::vector<std::u16string> ClanWindow::MemberLines(const MemberInfo& m, bool compact) {
  const auto& labels = Caption::partyPanelLabels;
  // The role is added for values from Elder to Leader inclusive; others show the bare name. This
  // compares numbers, so it depends on the enum's order.
  const std::u16string role = m.clanRole >= static_cast<int32_t>(ClanRole::Elder) &&
                                      m.clanRole <= static_cast<int32_t>(ClanRole::Leader)
                                  ? u" (" + ClanRoleText(m.clanRole) + u")"
                                  : u"";
  const std::u16string name = labels.at(3) + u" " + m.name + role;
  const std::u16string classAndLevel =
      labels.at(4) + u" " + ClassName(m.idClass) + u", " + labels.at(5) + u" " + Number(m.level);
  const std::u16string weekly =
      Caption::weeklyContributionPrefix + u" " + Utils::NumberFormat(m.weeklyContribution);
  const std::u16string total = Caption::contributionPrefix + u" " + Utils::NumberFormat(m.contribution);
  if (compact) return {name + u", " + classAndLevel, weekly + u", " + total};
  return {name, classAndLevel, weekly, total};
}

void ClanWindow::PaintMembers(Graphics& g) {
  ScrollView& view = *clanViews[1];
  const int32_t originX = g.translateX, originY = g.translateY;
  const bool compact = IsCompactView();
  const auto& font = compact ? GameFont::small : GameFont::regular;
  const MemberRowLayout& at = compact ? CompactMemberRow : FullMemberRow;
  BeginScrollView(g, view);
  for (size_t i = 0; i < shownMembers.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (!view.IsItemVisible(r)) continue;
    // Caught per row, so a member that fails to draw is logged and the loop still reaches the rest
    // and EndScrollView.
    try {
      const MemberInfo& m = shownMembers[i];
      const int32_t top = r * view.itemSize;
      // Two pixels less than the item height leaves a gap between rows. The frame goes first
      // because the icons and text are painted over it.
      PaintFrame(g, 0, top, view.width, view.itemSize - 2, r == view.selectedIndex ? 4 : -17, RowCorner,
                 RowEdge, 1, 1);
      DrawIcon(g, MemberBadgeIconId, at.iconX, top + at.iconY, at.badgePercent, Centred);
      DrawIcon(g, m.GetAvatarIconId(), at.iconX, top + at.iconY, at.avatarPercent, Centred);
      DrawIcon(g, m.isOnline ? OnlineIconId : OfflineIconId, at.statusX, top + at.statusY, at.statusPercent,
               TopLeft);
      if (m.isChatBanned)
        DrawIcon(g, MutedIconId, view.width - at.mutedInset, top + at.mutedY, at.mutedPercent, Centred);
      const int32_t s = IsShifted(view, r, m.name) ? 1 : 0;
      const auto lines = MemberLines(m, compact);
      for (size_t k = 0; k < lines.size(); ++k)
        GameFont::DrawString(font, g, lines[k], at.textX + s,
                             top + at.textY + s + MemberLineStep * static_cast<int32_t>(k), 0, White);
    } catch (const std::exception& error) {
      Utils::Println(error, "ClanWindow.PaintMembers");
    }
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

void ClanWindow::PaintItems(Graphics& g) {
  GridView& grid = *clanItemGrid;
  const int32_t originX = g.translateX, originY = g.translateY;
  BeginScrollView(g, grid);
  for (int32_t row = 0; row < grid.itemCount; ++row) {
    if (!grid.IsItemVisible(row)) continue;
    for (int32_t column = 0; column < grid.columns; ++column) {
      // Cells are numbered row by row: with 5 columns, row 2 column 3 is 13. Cells past the end of
      // clanItems are still painted, with a null item.
      const int32_t index = column + row * grid.columns;
      const std::shared_ptr<Item> item =
          static_cast<size_t>(index) < clanItems.size() ? clanItems[static_cast<size_t>(index)] : nullptr;
      PaintItemSlotAlt(g, column * grid.cellSize, row * grid.cellSize, item, index == grid.selectedIndex);
    }
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

void ClanWindow::PaintSkills(Graphics& g) {
  if (!PlayerHasClan()) return;
  ScrollView& view = *clanViews[2];
  const int32_t originX = g.translateX, originY = g.translateY;
  const auto& skills = DataCenter::GetInstance().skillClans;
  BeginScrollView(g, view);
  for (size_t i = 0; i < skills.size(); ++i) {
    const int32_t y = static_cast<int32_t>(i) * view.itemSize;
    // Empty entries and rows scrolled out of view are skipped, but y still comes from the list
    // index, so a gap stays and the selection box lines up with its row.
    if (!skills[i] || !view.IsPixelVisible(y)) continue;
    const SkillClan& skill = *skills[i];
    const bool selected = static_cast<int32_t>(i) == view.selectedIndex;
    PaintFrame(g, 28, y + 1, view.width - 29, 25, selected ? -15 : -14, RowCorner, RowEdge, 1, 1);
    GameFont::DrawString(GameFont::large, g, skill.name, 35, y + 8, 0, SkillNameColor);
    if (IsSkillLearned(static_cast<int32_t>(i)))
      GameFont::DrawString(GameFont::regular, g, Caption::opened, 35, y + 18, 0, OpenedColor);
    else
      GameFont::DrawString(GameFont::regular, g, SkillPriceText(skill.moneyBuy), 35, y + 18, 0, White);
    IconManager::DrawClientIcon(g, skill.idIcon, 0, 1, y + 1, TopLeft);
  }
  // Drawn after the rows so that they do not cover it. The outline is a square of one item height
  // at the left, around the icon, and a negative index means no selection.
  if (view.selectedIndex >= 0) {
    g.SetColor(White);
    g.DrawRect(0, view.selectedIndex * view.itemSize, view.itemSize, view.itemSize);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

std::u16string ClanWindow::SkillPriceText(int32_t price) {
  return Caption::priceLabel + u" " + Utils::NumberFormat(price) + u" " + Caption::budgetSilver;
}

void ClanWindow::PaintLog(Graphics& g) {
  ScrollView& view = *clanViews[3];
  const int32_t originX = g.translateX, originY = g.translateY;
  BeginScrollView(g, view);
  for (size_t i = 0; i < logLines.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (view.IsItemVisible(r))
      GameFont::DrawPlainString(g, logLines[i], LineX, r * view.itemSize + LogLineY, 0, LogColor);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  // The bar is drawn outside the scrolled area, from the origin noted above, so it does not move
  // with the lines. The second restore drops any translation left behind by the bar.
  view.PaintScrollBar(g, LogScrollBarX, LogScrollBarY);
  TranslateTo(g, originX, originY);
}

int32_t ClanWindow::RoleLabelBottom() const {
  return GetContentTop() + GetContentHeight();
}

// Placed from the bottom of the content area, so it follows the window's height. The line below
// the name is slanted: it starts 5 above the bottom and ends 9 above it.
void ClanWindow::PaintRoleLabel(Graphics& g) {
  const int32_t bottom = RoleLabelBottom();
  GameFont::DrawString(GameFont::regular, g, roleName, roleTextX, bottom - RoleTextRise, 0, roleColor);
  g.SetColor(roleColor);
  g.DrawLine(roleTextX, bottom - RoleLineRise, roleTextX + roleTextWidth, bottom - RoleLineEndRise);
}

}  // namespace Nuvero::Game
