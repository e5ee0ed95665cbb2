/*
 * Draws a disciple's skill page: three frames, two icon columns, the skill points left and the
 * text of the selected skill. Refresh places the frames, stops there if the window has no skills,
 * and otherwise updates points and icons, then the description once there are at least five
 * skills. Icons and text lines come from pools that are walked anew on each refresh with Begin,
 * Next and End. The points text and the description are kept against keys, so they are made again
 * only when an input in the key differs. Build must come before Refresh.
 */
#include "mods/views/UguiTroThuSkillSubPage.h"

#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "features/items/CharacterStatTexts.h"
#include "mods/DiscipleTexts.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

const std::u16string UguiTroThuSkillSubPage::NoSelectionText = u"Click vào kỹ năng để xem thông tin";

namespace {

// The maker captures the area's content node as a raw pointer, so the pool must not create icons
// once the area is gone.
std::unique_ptr<UguiTroThuSkillSubPage::IconPool> NewIconPool(UguiScrollArea& area) {
  Engine::Platform::RetainedNode* content = area.Content();
  return std::make_unique<UguiTroThuSkillSubPage::IconPool>(
      [content](int32_t index) {
        return std::make_unique<UguiCharacterIcon>(content, "icon" + std::to_string(index));
      },
      [](std::unique_ptr<UguiCharacterIcon>& icon, bool visible) { icon->SetVisible(visible); });
}

// A null skill and a skill without a template both give the empty icon.
int32_t IconOf(const Skill* skill) {
  const auto templ = skill != nullptr ? skill->GetSkillTemplate() : nullptr;
  return templ ? templ->idIcon : UguiTroThuSkillSubPage::EmptySkillIconId;
}

}  // namespace

UguiTroThuSkillSubPage::UguiTroThuSkillSubPage() : UguiCharacterSubPage("skills", SkillSubTab) {}
UguiTroThuSkillSubPage::~UguiTroThuSkillSubPage() = default;

void UguiTroThuSkillSubPage::Build(Node* root) {
  leftFrame = UguiPanelFrame::Create(root, "leftFrame");
  rightFrame = UguiPanelFrame::Create(root, "rightFrame");
  infoFrame = UguiPanelFrame::Create(root, "infoFrame");
  skillContent = UguiDraw::Group(root, "content", 0, 0);
  points = UguiRichText::Create(skillContent, "points", GameFont::regular);
  primaryArea = UguiScrollArea::Create(skillContent, "primary");
  secondaryArea = UguiScrollArea::Create(skillContent, "secondary");
  infoArea = UguiScrollArea::Create(skillContent, "info");
  primaryIcons = NewIconPool(*primaryArea);
  secondaryIcons = NewIconPool(*secondaryArea);
  Node* lines = infoArea->Content();
  infoLabels = std::make_unique<LabelPool>(
      [lines](int32_t index) {
        return UguiDraw::Text(lines, "line" + std::to_string(index), *GameFont::regular, u"", InfoX, 0,
                              UguiDraw::AlignLeft, WhiteColor);
      },
      [](UguiLabel*& label, bool visible) { UguiDraw::SetVisible(label->Node(), visible); });
  noSelection = std::make_unique<UguiCharacterShineText>(lines, "noSelection");
  // Both keys are cleared because the controls above are new: an old points key could match and
  // leave the new text unset.
  appliedInfo = {};
  appliedPoints = {};
}

// Stacks the lines from y 10 in steps of 13, so the first three lie at 10, 23 and 36.
std::vector<UguiTroThuSkillSubPage::InfoLine> UguiTroThuSkillSubPage::Describe(const Skill& skill,
                                                                               const Character& disciple) {
  std::vector<InfoLine> lines;
  int32_t y = InfoTop;
  for (auto& line : DiscipleTexts::SkillPanel(skill, disciple)) {
    lines.push_back({std::move(line.text), y, line.color});
    y += InfoLineHeight;
  }
  return lines;
}

void UguiTroThuSkillSubPage::Refresh(TabTroThu& window) {
  const int32_t top = window.GetContentTop();
  // Frames are placed before the check for skills, so they are set even when the content group is
  // hidden.
  const int32_t frameY = top + FrameY + OriginY;
  leftFrame->Set(LeftFrameX + OriginX, frameY, SideFrameWidth, FrameHeight, SideFrameFillIconId,
                 FrameCornerIconId, FrameEdgeIconId);
  rightFrame->Set(RightFrameX + OriginX, frameY, SideFrameWidth, FrameHeight, SideFrameFillIconId,
                  FrameCornerIconId, FrameEdgeIconId);
  infoFrame->Set(InfoFrameX + OriginX, frameY, InfoFrameWidth, FrameHeight, InfoFrameFillIconId,
                 FrameCornerIconId, FrameEdgeIconId);
  const bool hasSkills = !window.skills.empty();
  UguiDraw::SetVisible(skillContent, hasSkills);
  if (!hasSkills) return;
  RefreshPoints(window, top);
  RefreshIcons(window);
  // With 4 skills the second column and the description are hidden; with 5 both appear, although
  // the second column then holds empty slots only.
  const bool wide = window.skills.size() >= static_cast<size_t>(SkillColumnSize);
  secondaryArea->SetVisible(wide);
  infoArea->SetVisible(wide);
  if (wide) RefreshInfo(window);
}

void UguiTroThuSkillSubPage::RefreshPoints(TabTroThu& window, int32_t top) {
  const ScrollView* info = window.SkillInfoList().get();
  // The text goes 30 below the info list. With top 40 and a list height of 140, y is 40 + 22 + 140
  // + 30 = 232.
  const int32_t y = top + OriginY + (info != nullptr ? info->height : 0) + PointsGap;
  const std::u16string& label = CharacterStatTexts::PointsLabel(0);
  if (appliedPoints.points != window.pointSkill || appliedPoints.label != label ||
      appliedPoints.suffix != Caption::pointsSuffix) {
    appliedPoints = {window.pointSkill, label, Caption::pointsSuffix};
    points->Set(CharacterStatTexts::RemainingPoints(window.pointSkill), PointsX + OriginX, y,
                UguiDraw::AlignLeft, NoteColor);
  } else {
    // The text is unchanged, but top or the list height may not be, so the position is still
    // applied.
    points->SetPosition(PointsX + OriginX, y);
  }
}

void UguiTroThuSkillSubPage::RefreshIcons(TabTroThu& window) {
  const auto& skills = window.skills;
  const ScrollView* primary = window.PrimarySkillIconList().get();
  primaryArea->Refresh(primary);
  primaryIcons->Begin();
  if (primary != nullptr) {
    const size_t count = std::min(skills.size(), static_cast<size_t>(SkillColumnSize));
    for (size_t i = 0; i < count; ++i) {
      const int32_t y = primary->itemSize * static_cast<int32_t>(i);
      if (!primary->IsPixelVisible(y)) continue;
      // The pool hands out icons per visible row, not per skill, so one icon can show different
      // skills as the list scrolls.
      primaryIcons->Next()->Natural(IconOf(skills[i].get()), 0, PrimaryIconX, y + IconOffsetY, TopLeftAnchor);
    }
  }
  primaryIcons->End();
  // Begin and End also run when there is no second column, so the pool gets a pass with no icons
  // taken.
  secondaryIcons->Begin();
  const ScrollView* secondary = window.SecondarySkillIconList().get();
  if (skills.size() >= static_cast<size_t>(SkillColumnSize) && secondary != nullptr) {
    secondaryArea->Refresh(secondary);
    // Fills all five slots, whatever the number of skills. With 7 skills, slots 0 and 1 show
    // skills 5 and 6, and slots 2 to 4 show the empty icon.
    for (int32_t i = 0; i < SkillColumnSize; ++i) {
      const int32_t y = secondary->itemSize * i;
      if (!secondary->IsPixelVisible(y)) continue;
      const auto index = static_cast<size_t>(i + SkillColumnSize);
      const Skill* skill = index < skills.size() ? skills[index].get() : nullptr;
      secondaryIcons->Next()->Natural(skill != nullptr ? IconOf(skill) : EmptySkillIconId, 0, SecondaryIconX,
                                      y + IconOffsetY, TopLeftAnchor);
    }
  }
  secondaryIcons->End();
}

void UguiTroThuSkillSubPage::RefreshInfo(TabTroThu& window) {
  const ScrollView* view = window.SkillInfoList().get();
  infoArea->Refresh(view);
  const int32_t selected = window.selectedSkillIndex;
  // Checks range, skill and disciple together, as the dereferences below rely on all of them.
  const bool valid = selected >= 0 && static_cast<size_t>(selected) < window.skills.size() &&
                     window.skills[static_cast<size_t>(selected)] && window._char;
  noSelection->SetVisible(!valid);
  infoLabels->Begin();
  if (!valid) {
    // Ends the pass with no lines taken. The key and the entries are left alone, so choosing the
    // same skill again needs no new description.
    infoLabels->End();
    if (view != nullptr)
      noSelection->Set(GameFont::large, NoSelectionText, view->width / 2 + ShineOffsetX, view->height / 2);
    return;
  }
  const Skill& skill = *window.skills[static_cast<size_t>(selected)];
  const Character& disciple = *window._char;
  // Holds what the description depends on, with lists and skill compared by address. If the
  // description comes to read another value, add it here, or a change of that value would leave
  // the old text in place.
  const InfoKey key{window.skills.data(),
                    &skill,
                    selected,
                    skill.level,
                    disciple.Level(),
                    disciple.attackRangeBonus,
                    disciple.idClass,
                    Caption::skillInfoLabels.data()};
  if (!(key == appliedInfo)) {
    // Stored before the attempt, so a description that throws is not tried again on each refresh
    // but only once the key differs.
    appliedInfo = key;
    ++described;
    try {
      infoEntries = Describe(skill, disciple);
    } catch (const std::exception& error) {
      // A throw leaves the previous skill's lines in place, and they must not be shown for this
      // one.
      infoEntries.clear();
      Utils::Println(error, "UguiTroThuSkillSubPage.RefreshInfo");
    }
  }
  // Labels are set on each refresh from the kept entries; only the formatting is skipped.
  for (const InfoLine& line : infoEntries) {
    UguiLabel* label = infoLabels->Next();
    label->SetText(line.Text);
    label->SetPosition(InfoX, line.Y);
    label->SetColor(line.Color);
  }
  infoLabels->End();
}

}  // namespace Nuvero::Game
