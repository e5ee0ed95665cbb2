#include <exception>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "features/social/ClanWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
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
constexpr int32_t ContributionLine = 3;
constexpr int32_t InfoRow = 15;

int32_t InfoRowY(int32_t line) {
  return InfoRow * line + LineY;
}

bool PlayerHasClan() {
  const auto own = Character::GetInstance();
  return own && own->clanInfo != nullptr;
}

std::u16string Number(int32_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

}  // namespace

std::vector<std::u16string> ClanWindow::InfoLines() const {
  std::u16string members =
      Caption::membersPrefix + Number(static_cast<int32_t>(this->members.size())) + u"/" +
      Number(MemberLimit()) +
      TextUtils::ReplaceAll(Caption::dailyRecruitRemainingFormat, u"#", Number(recruitsLeftToday));
  std::u16string founded = Caption::foundedDatePrefix;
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

void ClanWindow::PaintSection(Graphics& g) {
  switch (SelectedSection()) {
    case InfoSection:
      PaintInfo(g);
      break;
    case MembersSection:
      PaintMembers(g);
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
    const bool met = weeklyContribution >= WeeklyContributionTarget();
    GameFont::DrawString(font, g, u"(" + (met ? Caption::requirementMet : Caption::notReached) + u")",
                         GameFont::GetWidth(font, lines[ContributionLine]) + 10,
                         rowHeight * ContributionLine + 6, 0, met ? MetColor : NotMetColor);
  }
  for (size_t i = 0; i < announcementLines.size(); ++i)
    GameFont::DrawString(font, g, announcementLines[i], LineX,
                         InfoRowY(static_cast<int32_t>(i + lines.size())), 0, AnnouncementColor);
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

void ClanWindow::PaintMembers(Graphics& g) {
  ScrollView& view = *clanViews[1];
  const int32_t originX = g.translateX, originY = g.translateY;
  const bool compact = IsCompactView();
  const auto& font = compact ? GameFont::regularSmall : GameFont::regular;
  BeginScrollView(g, view);
  for (size_t i = 0; i < shownMembers.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (!view.IsItemVisible(r)) continue;
    const MemberInfo& m = shownMembers[i];
    const int32_t top = r * view.itemSize;
    PaintFrame(g, 0, top, view.width, view.itemSize - 2, r == view.selectedIndex ? 4 : -17, 84, 5, 1, 1);
    const std::u16string role = m.clanRole >= 3 ? u" (" + ClanRoleText(m.clanRole) + u")" : u"";
    GameFont::DrawString(font, g, m.name + role, compact ? 24 : 46, top + (compact ? 7 : 8), 0, White);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

void ClanWindow::PaintLog(Graphics& g) {
  ScrollView& view = *clanViews[3];
  const int32_t originX = g.translateX, originY = g.translateY;
  BeginScrollView(g, view);
  for (size_t i = 0; i < logLines.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (view.IsItemVisible(r))
      GameFont::DrawString(GameFont::regular, g, logLines[i], LineX, r * view.itemSize + 5, 0, White);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

void ClanWindow::PaintRoleLabel(Graphics& g) {
  GameFont::DrawString(GameFont::regular, g, roleName, roleTextX, 10, 0, roleColor);
}

}  // namespace Nuvero::Game
