/*
 * Draws the disciple and beast pages on top of what the base window paints, and adjusts button
 * visibility on the way. Paint picks the page painter by the selected tab and sub-tab; a painter
 * first moves the origin to its page area, then draws from the window's state. Scrolled content
 * sits between BeginScrollView and EndScrollView, after which the saved origin has to be restored
 * before anything else is drawn. RunFrameLogic offers the hiding of the skill buttons without any
 * painting.
 */
#include <algorithm>
#include <exception>
#include <string>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/MobTemplate.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "data/SkillTemplate.h"
#include "data/SpriteFrame.h"
#include "features/items/CharacterStatTexts.h"
#include "mods/DiscipleTexts.h"
#include "mods/HopTheInfo.h"
#include "mods/ModTexts.h"
#include "mods/TabTroThu.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t PageTop = 29 + 22;
constexpr int32_t FrameFill = 61;
constexpr int32_t FrameCorner = 55;
constexpr int32_t FrameEdge = 56;
constexpr int32_t PanelCorner = 84;
constexpr int32_t PanelEdge = 5;
constexpr int32_t StandIcon = 16;
constexpr int32_t EmptySkillIcon = 460;
constexpr int32_t TopLeft = 20;
constexpr int32_t BottomCentre = 33;
constexpr int32_t LineStep = 13;
// The literal is larger than int32_t can hold, so it is written unsigned and cast, which keeps its
// bits.
constexpr int32_t PointsBeige = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t OutlineBrown = static_cast<int32_t>(0xFF633600u);
constexpr int32_t White = DiscipleTexts::White;

void Hide(std::initializer_list<std::shared_ptr<Button>> controls) {
  for (const auto& control : controls) {
    if (control) control->SetHidden(true);
  }
}

void Text(Graphics& g, const std::u16string& text, int32_t x, int32_t y, int32_t color = White) {
  GameFont::DrawString(GameFont::regular, g, text, x, y, 0, color);
}

// Returns a reference, so the fallback for a short list is a static empty string that outlives the
// call.
const std::u16string& Entry(const std::vector<std::u16string>& list, size_t index) {
  static const std::u16string empty;
  return index < list.size() ? list[index] : empty;
}

}  // namespace

// The base window is painted first, so the pages land on top of it. An exception in a page is
// logged and ends the painting of that frame's page, not the program.
void TabTroThu::Paint(Graphics& g) {
  BagTabWindow::Paint(g);
  try {
    if (GetSelectedTab() != TAB_DE_TU) {
      // The beast pages take a window tab of their own only where the bag does not.
      if (ShowsBeastPages() && navBar2) {
        navBar2->Paint(g);
        // Has to come before PaintBeastSkillPage, which shows the two buttons again when a skill
        // is picked. On other beast pages they therefore stay hidden.
        Hide({btn_upVT, btn_delVT});
        SetSkillButtonsHidden(true);
        if (navBar2->tabs && navBar2->tabs->selectedIndex == 0) PaintBeastSkillPage(g);
      }
      return;
    }
    if (!navBar1) return;
    navBar1->Paint(g);
    // The skills page is left out because Update and its own painter settle the buttons there.
    if (GetSubTab() != PageSkills) SetSkillButtonsHidden(true);
    switch (GetSubTab()) {
      case PageEquipment:
        PaintEquipmentPage(g);
        break;
      case PageInfo:
        PaintInfoPage(g);
        break;
      case PagePotential:
        PaintPotentialPage(g);
        break;
      case PageSkills:
        PaintSkillsPage(g);
        break;
      case PageBehaviour:
        PaintBehaviourPage(g);
        break;
      case TAB_HOP_THE:
        PaintFusionPage(g);
        break;
      default:
        // A page without a painter still gets the empty frame.
        PaintPageFrame(g);
        break;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "TabTroThu.Paint");
  }
}

// Leaves the origin at the page area, 4 right and 51 down from the window's corner, and the
// callers draw relative to it. A window of 330 by 245 gets a frame 315 wide and 245 - 51 - 9 = 185
// high.
void TabTroThu::PaintPageFrame(Graphics& g) {
  TranslateTo(g, GetScreenX() + 4, GetScreenY() + PageTop);
  PaintFrame(g, 3, 0, width - 15, height - PageTop - 9, FrameFill, FrameCorner, FrameEdge);
}

void TabTroThu::PaintEquipmentPage(Graphics& g) {
  PaintPageFrame(g);
  // Moves the origin 15 further right than the frame's; the slot positions below count from here.
  TranslateTo(g, GetScreenX() + 19, GetScreenY() + PageTop);
  IconManager::DrawClientIcon(g, StandIcon, 0, 145, 175, BottomCentre);
  for (int32_t k = 0; k < BodySlots; ++k) {
    int32_t x = 0;
    int32_t y = 0;
    // Slots 0 to 9 fill two columns, even ones left and odd ones right. With a slot size of 32,
    // slot 5 is at x 242 and y 10 + 32 * 2 = 74.
    if (k < 10) {
      x = k % 2 == 0 ? 18 : 242;
      y = 10 + slotSize * (k / 2);
    } else if (k < 16) {
      x = 18 + slotSize * (k - 9);
      y = 138;
    } else {
      // Slots 16 to 18 take three of the four inner places above that row. The fourth, at (50,
      // 106), is the book's.
      static constexpr int32_t LastX[] = {210, 50, 210};
      static constexpr int32_t LastY[] = {106, 74, 74};
      x = LastX[k - 16];
      y = LastY[k - 16];
    }
    const auto& cell = buttonsItem[static_cast<size_t>(k)];
    std::shared_ptr<Item> item;
    if (_char && static_cast<size_t>(k) < _char->arrItemBody.size())
      item = _char->arrItemBody[static_cast<size_t>(k)];
    SizedEntity::PaintItemSlot(g, x, y, item, cell && cell->selectedIndex == 0,
                               Entry(ModTexts::equipSlotNames, static_cast<size_t>(k)));
  }
  SizedEntity::PaintItemSlot(g, 50, 106, sach, sachKiNang && sachKiNang->selectedIndex == 0, u"Sách");
  // The slots above are drawn empty when there is no character; the figure and nameplate need one.
  if (!_char) return;
  auto layers = _char->BuildPartLayers(_char->arrItemBody, false);
  // The pose value flips every 8 game ticks: 0 for ticks 0 to 7, 1 for ticks 8 to 15, then 0
  // again.
  _char->PaintBody(g, 145, 108, layers, (DataCenter::GetInstance().gameTick / 8) % 2, _char->movePose, false);
  _char->PaintNameplate(g, 145, 45);
}

void TabTroThu::PaintInfoPage(Graphics& g) {
  PaintPageFrame(g);
  if (!tabInfo || !_char) return;
  // When even the first row has no text there is nothing to list, and the scroll bar is left out
  // too.
  if (!DiscipleTexts::InfoRow(*_char, 0)) return;
  // Kept because the scroll view shifts the origin, while the scroll bar is placed in page
  // coordinates.
  const int32_t originX = g.translateX;
  const int32_t originY = g.translateY;
  BeginScrollView(g, *tabInfo);
  // Visible rows are measured at the list's pitch and drawn a little further apart from the first.
  int32_t y = -1;
  for (int32_t r = 0; r < DiscipleTexts::InfoRows; ++r) {
    if (!tabInfo->IsItemVisible(r)) continue;
    // A negative y means that no visible row has come yet. With a pitch of 12 and row 3 the first
    // visible one, the rows are at 42, 56, 70 and so on. A row without text still takes up its
    // step.
    y = y < 0 ? tabInfo->itemSize * r + 6 : y + 14;
    if (const auto row = DiscipleTexts::InfoRow(*_char, r)) Text(g, *row, 10, y);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  tabInfo->PaintScrollBar(g, 55, -13);
}

void TabTroThu::PaintPotentialPage(Graphics& g) {
  PaintPageFrame(g);
  if (!buttonSub[0]) return;
  buttonSub[0]->Paint(g);
  const int32_t sub = buttonSub[0]->tabs ? buttonSub[0]->tabs->selectedIndex : 0;
  if (sub == 0) {
    static constexpr int32_t LabelY[] = {45, 69, 94, 120};
    // The labels are numbered from 1, the rows from 0.
    for (size_t k = 0; k < 4; ++k) Text(g, CharacterStatTexts::PointsLabel(k + 1), 26, LabelY[k]);
    // The guide link is for the player's own disciple once it has a class. It also pushes the line
    // with the remaining points from y 143 down to 164.
    const bool guide = IsOwnDisciple() && _char && _char->idClass > 0;
    if (guide) {
      GameFont::DrawString(GameFont::small, g, Caption::guide, 26, 141, 0, White, OutlineBrown);
      g.SetColor(White);
      g.DrawLine(32, 145, 32 + GameFont::GetPlainWidth(GameFont::small, Caption::guide), 145);
    }
    Text(g, CharacterStatTexts::RemainingPoints(pointTiemNang), 26, guide ? 164 : 143);
    return;
  }
  // Any sub-tab other than 0 and 1 is treated as the defence list. The row count and the row text
  // below repeat the same test, so the three must change together.
  const auto& list = tabTiemNang[static_cast<size_t>(sub == 1 ? 1 : 2)];
  if (!list) return;
  const int32_t originX = g.translateX;
  const int32_t originY = g.translateY;
  BeginScrollView(g, *list);
  const int32_t rows = sub == 1 ? AttackStats : DefenceStats;
  for (int32_t i = 0; i < rows; ++i) {
    if (!list->IsItemVisible(i)) continue;
    const auto text = sub == 1 ? CharacterStatTexts::AttackRow(optionPT, Caption::attackStatNames, i)
                               : CharacterStatTexts::DefenseRow(_char.get(), optionTC, i);
    // The position follows the row number, not the count of rows drawn, so skipping invisible rows
    // moves nothing: row 4 is always at 5 + 13 * 4 = 57.
    Text(g, text, 10, 5 + LineStep * i);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  list->PaintScrollBar(g, -17, -13);
}

// Uses three frames of its own in place of the common page frame: an icon column on each side and
// the description between them. They are drawn even when there are no skills yet.
void TabTroThu::PaintSkillsPage(Graphics& g) {
  TranslateTo(g, GetScreenX() + 19, GetScreenY() + PageTop);
  PaintFrame(g, 2, 2, 40, 170, -20, FrameCorner, FrameEdge);
  PaintFrame(g, 248, 2, 40, 170, -20, FrameCorner, FrameEdge);
  PaintFrame(g, 45, 2, 200, 170, -23, FrameCorner, FrameEdge);
  if (skills.empty() || !tabIconSkills1 || !tabIconSkills2 || !tabInfoSkills) return;
  const int32_t originX = g.translateX;
  const int32_t originY = g.translateY;
  GameFont::DrawRichString(GameFont::regular, g, CharacterStatTexts::RemainingPoints(pointSkill), 50,
                           tabInfoSkills->height + 30, 0, PointsBeige, 0);
  // An absent skill and a skill without a template both get the placeholder icon.
  const auto icon = [](const std::shared_ptr<Skill>& skill) {
    const auto templ = skill ? skill->GetSkillTemplate() : nullptr;
    return templ ? templ->idIcon : EmptySkillIcon;
  };
  BeginScrollView(g, *tabIconSkills1);
  for (int32_t i = 0; i < 5 && static_cast<size_t>(i) < skills.size(); ++i) {
    if (tabIconSkills1->IsItemVisible(i))
      IconManager::DrawClientIcon(g, icon(skills[static_cast<size_t>(i)]), 0, 1, 30 * i + 1, TopLeft);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  // The right column appears from five skills on, and places without a skill show the placeholder.
  // With 7 skills, rows 0 and 1 are skills 5 and 6, and rows 2 to 4 are placeholders.
  if (skills.size() >= 5) {
    BeginScrollView(g, *tabIconSkills2);
    for (int32_t i = 0; i < 5; ++i) {
      if (!tabIconSkills2->IsItemVisible(i)) continue;
      const auto index = static_cast<size_t>(i + 5);
      IconManager::DrawClientIcon(g, index < skills.size() ? icon(skills[index]) : EmptySkillIcon, 0, 10,
                                  30 * i + 1, TopLeft);
    }
    EndScrollView(g);
    TranslateTo(g, originX, originY);
  }
  BeginScrollView(g, *tabInfoSkills);
  // The index is checked against the current list, since a selection can outlast the skills it was
  // made on.
  if (selectedSkillIndex >= 0 && static_cast<size_t>(selectedSkillIndex) < skills.size() && _char) {
    int32_t y = 10;
    for (const auto& line :
         DiscipleTexts::SkillPanel(*skills[static_cast<size_t>(selectedSkillIndex)], *_char)) {
      Text(g, line.text, 10, y, line.color);
      y += LineStep;
    }
  } else {
    // With nothing to describe, the buttons go as well and a hint takes the panel's place.
    SetSkillButtonsHidden(true);
    GameFont::DrawShineString(GameFont::large, g, u"Click vào kỹ năng để xem thông tin",
                              tabInfoSkills->width / 2 + 10, tabInfoSkills->height / 2, 2,
                              DiscipleTexts::Yellow, 2, 1);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

void TabTroThu::PaintBehaviourPage(Graphics& g) {
  PaintPageFrame(g);
  PaintFrame(g, 25, 5, 270, 35, -20, PanelCorner, PanelEdge, 1, 1);
  PaintFrame(g, 25, 40, 270, 135, -22, PanelCorner, PanelEdge, 1, 1);
  // The y of 23 centres the text in the upper panel, which runs from 5 to 40.
  GameFont::DrawShineString(GameFont::large, g, ModTexts::statusChangeableWhileAlive, width / 2, 23, 2,
                            DiscipleTexts::Yellow, 2, 1);
}

// The state lines come first, 14 apart from y 12; the guide lines follow, 13 apart from guideTop.
// Of 6 lines with 4 in the guide, the first two are at 12 and 26, and the third starts at
// guideTop.
void TabTroThu::PaintFusionPage(Graphics& g) {
  PaintPageFrame(g);
  int32_t guideTop = 0;
  const auto lines = DiscipleTexts::FusionLines(&guideTop);
  const size_t guideLines = HopTheInfo::daNhan ? ModTexts::hopTheGuideLines.size() : 0;
  // The sizes are unsigned, so the smaller of the two is subtracted: a guide longer than the whole
  // list gives 0 instead of wrapping to a huge count.
  const size_t stateLines = lines.size() - std::min(guideLines, lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto at = static_cast<int32_t>(i);
    const int32_t y =
        i < stateLines ? 12 + 14 * at : guideTop + LineStep * (at - static_cast<int32_t>(stateLines));
    Text(g, lines[i].text, 10, y, lines[i].color);
  }
}

void TabTroThu::PaintBeastSkillPage(Graphics& g) {
  TranslateTo(g, GetScreenX() + 4, GetScreenY() + PageTop);
  PaintFrame(g, 2, 2, 40, 170, -20, FrameCorner, FrameEdge);
  PaintFrame(g, 45, 2, 240, 170, -23, FrameCorner, FrameEdge);
  const int64_t now = Utils::DeviceTime();
  // Switches the picture between frames 0 and 1 whenever 250 units of device time have passed. It
  // runs before the null check, so it goes on even if the lists are missing.
  if (now > timePainMob) {
    index_img = 1 - index_img;
    timePainMob = now + 250;
  }
  if (!tabIconSkillVT || !tabInfoSkillVT) return;
  const int32_t originX = g.translateX;
  const int32_t originY = g.translateY;
  BeginScrollView(g, *tabIconSkillVT);
  for (int32_t i = 0; i < BeastSkillSlots; ++i) {
    if (!tabIconSkillVT->IsItemVisible(i)) continue;
    const auto& skill = skillsViThu[static_cast<size_t>(i)];
    // All six places are drawn, 27 apart; a place without a skill shows the placeholder.
    IconManager::DrawClientIcon(g, skill ? skill->idIcon : EmptySkillIcon, 0, 1, 27 * i, TopLeft);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  BeginScrollView(g, *tabInfoSkillVT);
  // Covers both the range and an empty place. Picking an empty place leaves the panel blank, with
  // the buttons still hidden by Paint.
  const bool picked =
      index_sk >= 0 && index_sk < BeastSkillSlots && skillsViThu[static_cast<size_t>(index_sk)];
  if (index_sk == -1 && mob) {
    const auto frame = static_cast<size_t>(index_img);
    // The beast may have fewer than two frames, or a frame without parts; that turn of the
    // animation then draws nothing. Only the first part of a frame is drawn.
    if (frame < mob->frames.size() && mob->frames[frame] && !mob->frames[frame]->parts.empty()) {
      const auto& part = mob->frames[frame]->parts[0];
      IconManager::DrawCharIcon(g, part.imageId, Utils::GetTransformAngle(part.transform), 125,
                                29 + part.offsetY + 100, BottomCentre);
    }
    Hide({btn_upVT, btn_delVT});
  } else if (picked) {
    const auto& skill = *skillsViThu[static_cast<size_t>(index_sk)];
    GameFont::DrawRichString(GameFont::regular, g, skill.name, 15, 15, 0, DiscipleTexts::SkillGreen, 0);
    Text(g, Caption::autoSupport, 15, 35, DiscipleTexts::SupportGreen);
    // The stored value counts from 0 and the text from 1: a levelNeed of 2 reads as 3.
    Text(g, Caption::skillLevelPrefix + TextUtils::FromUtf8(std::to_string(skill.levelNeed + 1)), 15, 55,
         DiscipleTexts::Yellow);
    std::vector<std::u16string> lines;
    AddSkillOptionLines(lines, skill);
    for (size_t i = 0; i < lines.size(); ++i) Text(g, lines[i], 15, 80 + 20 * static_cast<int32_t>(i));
    // Undoes the hiding that Paint did just before, so the buttons show in frames with a picked
    // skill.
    for (const auto& button : {btn_upVT, btn_delVT}) {
      if (button) button->SetHidden(false);
    }
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

// Changes visibility alone; whether the buttons are enabled is decided in UpdateButtonSkill.
void TabTroThu::SetSkillButtonsHidden(bool hidden) {
  for (const auto& button : {submit_Skill, select_Skill}) {
    if (button) button->SetHidden(hidden);
  }
}

// This only ever hides; showing is left to UpdateButtonSkill. With fewer than five skills, the
// skills page keeps whatever visibility is already set, even if nothing is selected.
void TabTroThu::HideSkillButtonsOutsideSkillTab() {
  if (GetSelectedTab() != TAB_DE_TU) return;
  if (GetSubTab() != PageSkills) {
    SetSkillButtonsHidden(true);
  } else if (skills.size() >= 5 &&
             (selectedSkillIndex < 0 || static_cast<size_t>(selectedSkillIndex) >= skills.size())) {
    SetSkillButtonsHidden(true);
  }
}

void TabTroThu::RunFrameLogic() {
  HideSkillButtonsOutsideSkillTab();
}

// Appends to `lines` and keeps what is already there. Options without text add no line, so the
// caller's row spacing has no gaps.
void TabTroThu::AddSkillOptionLines(std::vector<std::u16string>& lines, const SkillClan& skill) {
  for (const auto& option : skill.GetOptions()) {
    auto text = option.GetTextForClass(0);
    if (text && !text->empty()) lines.push_back(std::move(*text));
  }
}

}  // namespace Nuvero::Game
