/*
 * Shows the skill tab of the character window and turns presses into skill choices, point upgrades
 * or a description popup. A press sets selectedSkillIndex, which the row highlight, the button
 * states and the requests all read. DescribeSkill builds the popup text from the skill's template,
 * its present level and the next level found in DataCenter. The row and notice painters are shared
 * with the innate talent tab. The window's skills and the game screen's skills are indexed with
 * the same number, so for the player's own character the two lists must run in the same order.
 */
#include "features/items/CharacterWindow.h"

#include <exception>
#include <string>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/ItemOption.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "features/items/SkillInfoPopup.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t Green = static_cast<int32_t>(0xFF88CC22u);
constexpr int32_t Parchment = static_cast<int32_t>(0xFFFFE6A8u);
// Painting, the icon outline and the popup position use this height, while visibility and pressed
// rows come from the list, so the list's item size has to agree with it.
constexpr int32_t SkillRowSize = 26;
constexpr int32_t SelectedRowFillIconId = -15;
constexpr int32_t RowFillIconId = -14;
constexpr int32_t RowCornerIconId = 84;
constexpr int32_t RowEdgeIconId = 5;
constexpr int32_t TopLeftAnchor = 20;
// A press this close to the list's left edge lands on the icon and opens the description.
constexpr int32_t IconPressWidth = 56;
constexpr int32_t PopupWidth = 220;
constexpr int32_t InfoWrapWidth = 180;
// Template types above this are automatic supports.
constexpr int32_t LastCastType = 4;
constexpr int32_t TeamRangeTemplates[3] = {15, 16, 17};
constexpr int32_t TimedOnlyTemplate = 29;

const std::u16string& Entry(const std::vector<std::u16string>& list, size_t index) {
  static const std::u16string empty;
  return index < list.size() ? list[index] : empty;
}

std::u16string Number(int64_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

bool InRange(int32_t index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) < size;
}
}  // namespace

// Each level of a skill is its own entry, so the next level is found by asking for level + 1. Null
// means the data has no such level, and callers must allow for that.
std::shared_ptr<Skill> CharacterWindow::FindSkill(int32_t templateId, int32_t level) {
  for (const auto& skill : DataCenter::GetInstance().skills) {
    if (skill && skill->idTemplate == templateId && skill->level == level) return skill;
  }
  return nullptr;
}

// Appends the requirement, costs, ranges and option texts for one level. Without a character it
// works with level 0, class 0 and no range bonus.
void CharacterWindow::AddSkillDetails(std::vector<std::u16string>& lines, const Skill& skill) {
  const Character* c = character.get();
  const int32_t level = c != nullptr ? c->Level() : 0;
  const int32_t rangeBonus = c != nullptr ? c->attackRangeBonus : 0;
  // Red marks a requirement not yet met: a skill needing level 10 is red at level 8 and white at
  // level 10.
  lines.push_back((level < skill.levelNeed ? u"c#red" : u"c#white") + Entry(Caption::skillInfoLabels, 3) +
                  Number(skill.levelNeed));
  // This line does not depend on the type tests below, so these templates show their range even
  // when they are support skills, which get no ordinary range line.
  for (int32_t id : TeamRangeTemplates) {
    if (skill.idTemplate == id)
      lines.push_back(Caption::partySupportRangePrefix + Number(skill.rangeNgang + rangeBonus));
  }
  const auto templ = skill.GetSkillTemplate();
  const int32_t type = templ ? templ->type : 0;
  // coolDown is in thousandths of a second, so 2500 stands for two and a half seconds.
  const std::u16string castTime =
      Entry(Caption::skillInfoLabels, 8) + Utils::FormatThousandths(skill.coolDown) + Caption::secondsSuffix;
  // Automatic supports have no MP cost or cast time to show, apart from one template that shows
  // its time alone. A skill without a template passes as type 0 and gets the full set.
  if (type <= LastCastType) {
    lines.push_back(Entry(Caption::skillInfoLabels, 7) + Number(skill.mpUse));
    lines.push_back(castTime);
    if (!skill.IsSupportSkill()) {
      lines.push_back(Entry(Caption::skillInfoLabels, 9) + Number(skill.rangeNgang + rangeBonus));
      lines.push_back(Entry(Caption::skillInfoLabels, 10) + Number(skill.maxTarget));
    }
  } else if (skill.idTemplate == TimedOnlyTemplate) {
    lines.push_back(castTime);
  }
  for (const auto& option : skill.GetOptions()) {
    auto text = option.GetTextForClass(c != nullptr ? c->idClass : 0);
    if (text && !text->empty()) lines.push_back(std::move(*text));
  }
}

// Produces the same description twice: as one string with line breaks, which it returns, and as
// items in skillInfoLines. The items are cleared first, so a null skill leaves nothing of the
// previous description behind.
std::u16string CharacterWindow::DescribeSkill(const std::shared_ptr<Skill>& skill) {
  skillInfoLines.clear();
  if (!skill) return {};
  const auto templ = skill->GetSkillTemplate();
  const auto next = FindSkill(skill->idTemplate, skill->level + 1);
  std::vector<std::u16string> lines;
  lines.push_back(u"c#moc" + (templ ? templ->name : std::u16string()));
  if (templ && !templ->detail.empty()) lines.push_back(templ->detail);
  const int32_t levelMax = templ ? templ->levelMax : 0;
  lines.push_back(Entry(Caption::skillInfoLabels, 4) + Number(levelMax));
  if (templ && templ->type > LastCastType) {
    lines.push_back(u"c#green" + Caption::autoSupport);
  } else if (skill->IsSupportSkill()) {
    lines.push_back(u"c#green" + Caption::useSupport);
  }
  // With a top level of 10, level 0 shows what level 1 needs, level 4 shows levels 4 and 5, and
  // level 10 shows itself only. Level 0 is tested first because without a template levelMax is 0
  // too, and an unlearned skill would then read as finished.
  if (skill->level == 0) {
    // Without the first level in the game data only the skill's own lines are shown.
    if (next) {
      lines.push_back(u"c#red" + Caption::skillLevelPrefix + Number(next->level) + Caption::notLearnedSuffix);
      AddSkillDetails(lines, *next);
    }
  } else if (skill->level == levelMax) {
    lines.push_back(u"c#yellow" + Caption::maxLevelReached);
    AddSkillDetails(lines, *skill);
  } else {
    lines.push_back(u"c#yellow" + Caption::currentLevelPrefix + Number(skill->level));
    AddSkillDetails(lines, *skill);
    if (next) {
      lines.push_back(u"c#red" + Caption::nextLevelPrefix + Number(next->level));
      AddSkillDetails(lines, *next);
    }
  }
  std::u16string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The name is painted larger than the rest, so it has to be measured with the large font to
    // wrap correctly. Its pieces carry id 0 and the others id 1.
    const auto& font = i == 0 ? GameFont::large : GameFont::regular;
    for (auto& piece : GameFont::WrapWords(font, lines[i], InfoWrapWidth)) {
      // The second test matters when the first piece is empty: the text is still empty then, but a
      // line has been counted and the break is needed. The item is added last because it moves the
      // piece away.
      if (!text.empty() || !skillInfoLines.empty()) text += u"\r\n";
      text += piece;
      skillInfoLines.push_back(std::make_shared<IdTextItem>(i == 0 ? 0 : 1, std::move(piece)));
    }
  }
  return text;
}

// The index is stored even when it is out of range; the description is then empty.
std::u16string CharacterWindow::BuildSkillInfoText(int32_t skillIndex) {
  selectedSkillIndex = skillIndex;
  return DescribeSkill(InRange(skillIndex, skills.size()) ? skills[static_cast<size_t>(skillIndex)]
                                                          : nullptr);
}

// Describes a pet's skill without touching selectedSkillIndex. A bad index never reaches
// DescribeSkill, so the old lines have to be cleared here.
std::u16string CharacterWindow::SkillPet(int32_t petSkillIndex) {
  if (!character || !InRange(petSkillIndex, character->arrSkillPet.size())) {
    skillInfoLines.clear();
    return {};
  }
  return DescribeSkill(character->arrSkillPet[static_cast<size_t>(petSkillIndex)]);
}

// Reads the game screen's list, not the window's skills, which may belong to another character.
std::shared_ptr<Skill> CharacterWindow::SelectedOwnSkill() const {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game || !InRange(selectedSkillIndex, game->skills.size())) return nullptr;
  return game->skills[static_cast<size_t>(selectedSkillIndex)];
}

void CharacterWindow::UpdateSkillButtons() {
  const bool shown = character && character->idClass != 0 && IsOwnCharacter();
  for (const auto& button : {chooseSkillButton, addSkillPointButton}) {
    if (button) button->isHidden = !shown;
  }
  if (!shown || !chooseSkillButton || !addSkillPointButton) return;
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game || !InRange(selectedSkillIndex, game->skills.size())) {
    chooseSkillButton->isDisabled = true;
    addSkillPointButton->isDisabled = true;
    return;
  }
  const auto skill = SelectedOwnSkill();
  if (!skill) return;
  const auto& chosen = character->selectedSkill;
  // Choosing needs a learned, active skill that is not the chosen one already. The comparison goes
  // by template, since the same skill at another level is a different object.
  chooseSkillButton->isDisabled =
      !(skill->level > 0 && skill->IsActiveSkill() && !(chosen && chosen->idTemplate == skill->idTemplate));
  const auto templ = skill->GetSkillTemplate();
  const auto next = FindSkill(skill->idTemplate, skill->level + 1);
  // Adding a point is barred with no points left, at the top level, or when the character is below
  // the next level's requirement. If the data has no next level, that last test is passed over.
  addSkillPointButton->isDisabled = skillPoints < 1 || (templ && skill->level >= templ->levelMax) ||
                                    (next && character->Level() < next->levelNeed);
}

void CharacterWindow::ChooseSelectedSkill() {
  if (InRange(selectedSkillIndex, skills.size()) && skills[static_cast<size_t>(selectedSkillIndex)])
    SendChooseSkill(skills[static_cast<size_t>(selectedSkillIndex)]->idTemplate);
}

void CharacterWindow::AddPointToSelectedSkill() {
  if (InRange(selectedSkillIndex, skills.size()) && skills[static_cast<size_t>(selectedSkillIndex)])
    SendAddSkillPoint(skills[static_cast<size_t>(selectedSkillIndex)]->idTemplate);
}

// Changes the player's selected skill at once, without waiting for a reply, and takes the object
// from the game's own list. The template id is saved and sent even when no learned skill matches
// it.
void CharacterWindow::SendChooseSkill(int32_t skillTemplateId) {
  try {
    const auto game = GameScreen::GetInstanceOrNull();
    const auto player = Character::GetInstance();
    if (game && player) {
      for (const auto& skill : game->skills) {
        if (skill && skill->idTemplate == skillTemplateId && skill->level > 0) {
          player->selectedSkill = skill;
          break;
        }
      }
    }
    GameScreen::SaveLastSkillConfig(skillTemplateId);
    GameService::SelectSkill(skillTemplateId);
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow.SendChooseSkill");
  }
}

// Level and skillPoints are not changed here, so the tab keeps its present values after the
// request.
void CharacterWindow::SendAddSkillPoint(int32_t skillTemplateId) {
  try {
    GameService::UpgradeSkill(skillTemplateId);
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow.SendAddSkillPoint");
  }
}

// The check box matters only for other characters; when it is missing their skills are shown.
bool CharacterWindow::HidesSkillInfo() const {
  return !IsOwnCharacter() && hideInfoCheckBox && hideInfoCheckBox->isChecked;
}

void CharacterWindow::PaintSkillTab(Graphics& g) {
  if (!sideTabBar) return;
  const int32_t right = sideTabBar->GetRight();
  if (HidesSkillInfo()) {
    PaintHiddenInfoNotice(g);
    return;
  }
  GameFont::DrawRichString(GameFont::regular, g, RemainingPointsText(skillPoints), right + 8,
                           GetContentTop() + GetContentHeight() - 16, 0, Parchment, 0);
  const auto& lists = GetListViews(SkillSideTab);
  if (lists.empty() || !lists[0]) return;
  ScrollView& list = *lists[0];
  const int32_t originX = g.translateX, originY = g.translateY;
  BeginScrollView(g, list);
  for (size_t i = 0; i < skills.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i);
    const auto& skill = skills[i];
    // A null skill is skipped but still uses up its row, so painted rows stay matched to the index
    // a press reports.
    if (!skill || !list.IsItemVisible(row)) continue;
    const auto templ = skill->GetSkillTemplate();
    IconListRow content;
    if (templ) {
      const bool atMax = skill->level == templ->levelMax;
      content = {templ->name,
                 atMax ? Caption::maxLevelReached : Caption::currentLevelPrefix + Number(skill->level),
                 atMax ? Yellow : White, templ->idIcon};
    }
    PaintIconListRow(g, list.width, SkillRowSize * row, row == selectedSkillIndex,
                     templ ? &content : nullptr);
  }
  // While the description is open its icon is outlined. The cast of a null popup gives null, so no
  // separate test is needed, and the outline must come before EndScrollView because it is in list
  // coordinates.
  if (dynamic_cast<SkillInfoPopup*>(popup.get()) != nullptr) {
    g.SetColor(White);
    g.DrawRect(0, SkillRowSize * selectedSkillIndex, SkillRowSize, SkillRowSize);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

void CharacterWindow::PaintHiddenInfoNotice(Graphics& g) {
  if (!sideTabBar) return;
  GameFont::DrawString(GameFont::regular, g, Caption::skillInfoHidden, sideTabBar->GetRight() + 15,
                       sideTabBar->cy + 25, 0, Parchment);
}

// The frame starts at 28 to leave a column for the icon on its left. Null content paints the frame
// alone.
void CharacterWindow::PaintIconListRow(Graphics& g, int32_t listWidth, int32_t rowY, bool selected,
                                       const IconListRow* content) {
  PaintFrame(g, 28, rowY + 1, listWidth - 29, SkillRowSize - 1,
             selected ? SelectedRowFillIconId : RowFillIconId, RowCornerIconId, RowEdgeIconId, 1, 1);
  if (!content) return;
  GameFont::DrawString(GameFont::large, g, content->name, 35, rowY + 8, 0, Green);
  GameFont::DrawString(GameFont::regular, g, content->line, 35, rowY + 18, 0, content->lineColor);
  IconManager::DrawClientIcon(g, content->iconId, 0, 1, rowY + 1, TopLeftAnchor);
}

void CharacterWindow::OpenSkillInfo(int32_t row, const ScrollView& list) {
  // Stores the selection first, because UpdateTabButtons works from it and the flags below are
  // then read from the refreshed buttons. In the other order the popup would get the state of the
  // previously selected skill.
  const std::u16string text = BuildSkillInfoText(row);
  UpdateTabButtons();
  const bool own = IsOwnCharacter();
  const bool locked = !character || character->idClass == 0 || !own;
  const bool chooseDisabled = locked || !chooseSkillButton || chooseSkillButton->isDisabled;
  const bool addDisabled = locked || !addSkillPointButton || addSkillPointButton->isDisabled;
  auto info =
      std::make_shared<SkillInfoPopup>(list.cx + 27, list.cy + SkillRowSize * row - list.scrollOffset + 1,
                                       PopupWidth, this, text, chooseDisabled, addDisabled, own);
  // Held inside the screen, in window coordinates; it opens to the left of the list when
  // there is no room on its right.
  const auto& data = DataCenter::GetInstance();
  int32_t x = info->cx, y = info->cy;
  // Window coordinates put the screen's right edge at widthScreen - cx. With a screen of 320, cx
  // 20, list.cx 60 and a width of 220, x starts at 87 and is cut to 80. That would cover the
  // icons, so it becomes 60 - 220 + 24 = -136, and is finally held at -20, the screen's left edge.
  if (x > data.widthScreen - info->width - cx) x = data.widthScreen - info->width - cx;
  if (x < list.cx + 27) x = list.cx - info->width + 24;
  if (x < -cx) x = -cx;
  if (y > data.heightScreen - info->height - cy) y = data.heightScreen - info->height - cy;
  info->SetXY(x, y);
  AddControl(info);
  popup = info;
}

bool CharacterWindow::OnSkillClick(const TouchRegion&, int32_t actionId) {
  switch (actionId) {
    case SkillListAction: {
      const auto& lists = GetListViews(SkillSideTab);
      if (lists.empty() || !lists[0]) return true;
      const ScrollView& list = *lists[0];
      const int32_t row = list.selectedIndex;
      if (row < 0) return true;
      // A press anywhere on the row selects it; only one near the icon goes on to open the
      // description.
      selectedSkillIndex = row;
      // The release point is in screen coordinates. With cx 20 and list.cx 60, a release at 110
      // lies 30 into the list and opens the description, while one at 150 lies 70 in and just
      // selects.
      const int32_t pressX = touchRegions ? touchRegions->lastReleasePoint.cx - cx : 0;
      if (InRange(row, skills.size()) && pressX - list.cx < IconPressWidth) OpenSkillInfo(row, list);
      return true;
    }
    case ChooseSkillAction:
      // The id of a disabled button is taken as handled but sends nothing.
      if (chooseSkillButton && !chooseSkillButton->isDisabled) ChooseSelectedSkill();
      return true;
    case AddSkillPointAction:
      if (addSkillPointButton && !addSkillPointButton->isDisabled) AddPointToSelectedSkill();
      return true;
    default:
      return false;
  }
}

}  // namespace Nuvero::Game
