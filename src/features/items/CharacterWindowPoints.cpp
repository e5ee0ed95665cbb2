/*
 * Runs the potential points tab of the character window, whose three sub-tabs show the point
 * boxes, the attack stats and the defence stats. Presses arrive in OnPotentialClick, which steps
 * the boxes, restores them, sends their totals or switches sub-tab. The boxes hold a draft that is
 * compared with the base stats to decide whether the add and cancel buttons are enabled. The
 * sub-tab index doubles as the index into the tab's list views, where list 0 is the press area for
 * the help text.
 */
#include "features/items/CharacterWindow.h"

#include <exception>
#include <string>

#include "core/Utils.h"
#include "data/Caption.h"
#include "features/items/CharacterStatTexts.h"
#include "features/items/PotentialPointBoxes.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TextPopup.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t SelectedRowFill = static_cast<int32_t>(0xFFFFE6A8u);
// Distances below the lower edge of the sub-tab bar, one for each of the four point labels.
constexpr int32_t LabelRows[4] = {20, 44, 69, 94};
constexpr int32_t GuideY = 115;
constexpr int32_t GuideUnderlineY = 119;
constexpr int32_t RemainingLineRise = 16;
constexpr int32_t RowTextX = 10;
constexpr int32_t RowTextY = 7;
constexpr int32_t ScrollBarOffsetX = -17;
constexpr int32_t ScrollBarOffsetY = -13;
constexpr int32_t HelpPopupOffsetX = 40;
constexpr int32_t HelpPopupWidth = 205;

// The empty string is static so that the returned reference stays valid when the index is past the
// end.
const std::u16string& Entry(const std::vector<std::u16string>& list, size_t index) {
  static const std::u16string empty;
  return index < list.size() ? list[index] : empty;
}

// The value of a point box; 0 for a missing box.
int32_t BoxValue(const std::shared_ptr<TextBox>& box) {
  return box ? box->GetIntValue() : 0;
}
}  // namespace

void CharacterWindow::RefreshPotentialSubTab() {
  if (!subTabBars[0]) return;
  subTabBars[0]->SelectTab(subTabBars[0]->tabs->selectedIndex);
  // Read after SelectTab, so it is the index that is really in force. Only sub-tabs 1 and 2 show
  // scrolling stat rows, and their scroll position may lie past the end once the rows have
  // changed.
  const int32_t sub = subTabBars[0]->tabs->selectedIndex;
  const auto& lists = GetListViews(PotentialSideTab);
  if ((sub == 1 || sub == 2) && static_cast<size_t>(sub) < lists.size() && lists[static_cast<size_t>(sub)])
    lists[static_cast<size_t>(sub)]->ClampScrollIndex();
}

// The order, strength, chakra, MP, HP, must be that of statTextBoxes, because the values are
// compared and restored by position.
std::array<int32_t, 4> CharacterWindow::BaseStatValues() const {
  return {baseStrength, baseChakra, baseMp, baseHp};
}

// Both buttons share one condition: the info has loaded and at least one box differs from its
// base. With a base strength of 20, a box at 25 enables them and stepping it back to 20 disables
// them again. A missing box counts as 0.
void CharacterWindow::UpdateStatPointButtons() {
  if (subTabBars[0]) subTabBars[0]->Update();
  bool differs = false;
  const auto bases = BaseStatValues();
  for (size_t k = 0; k < statTextBoxes.size(); ++k)
    differs = differs || BoxValue(statTextBoxes[k]) != bases[k];
  const bool enabled = isInfoLoaded && differs;
  for (const auto& button : {addStatPointsButton, cancelStatPointsButton}) {
    if (button) button->isDisabled = !enabled;
  }
}

// A missing character is treated as class 0 and so counts as a strength class. The answer picks
// the help text in ShowPotentialHelp.
bool CharacterWindow::IsStrengthClass() const {
  const int32_t id = character ? character->idClass : 0;
  return id == 0 || id == 1 || id == 5;
}

std::u16string CharacterWindow::AttackRowText(int32_t row) const {
  return CharacterStatTexts::AttackRow(attackStats, Caption::attackStatNames, row);
}

std::u16string CharacterWindow::DefenseRowText(int32_t row) const {
  return CharacterStatTexts::DefenseRow(character.get(), defenseStats, row);
}

std::u16string CharacterWindow::RemainingPointsText(int32_t points) {
  return CharacterStatTexts::RemainingPoints(points);
}

// Serves both stat sub-tabs; the flag selects the text source, while the number of rows comes from
// the list itself.
void CharacterWindow::PaintStatList(Graphics& g, ScrollView& list, bool attack) {
  const int32_t originX = g.translateX, originY = g.translateY;
  BeginScrollView(g, list);
  for (int32_t i = 0; i < list.itemCount; ++i) {
    if (!list.IsItemVisible(i)) continue;
    const int32_t rowY = i * list.itemSize;
    // Filled before the text is drawn, otherwise the fill would cover it.
    if (i == list.selectedIndex) {
      g.SetColor(SelectedRowFill);
      g.FillRect(3, rowY, list.width - 9, list.itemSize);
    }
    GameFont::DrawString(GameFont::regular, g, attack ? AttackRowText(i) : DefenseRowText(i), RowTextX,
                         rowY + RowTextY, 0, White);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  // Painted after the origin is restored, so the bar does not move with the scrolled rows.
  list.PaintScrollBar(g, ScrollBarOffsetX, ScrollBarOffsetY);
}

void CharacterWindow::PaintPotentialTab(Graphics& g) {
  const auto& bar = subTabBars[0];
  if (!bar || !sideTabBar) return;
  bar->Paint(g);
  const int32_t x = sideTabBar->GetRight() + 8;
  const auto& lists = GetListViews(PotentialSideTab);
  switch (bar->tabs->selectedIndex) {
    case 0: {
      const int32_t y0 = bar->cy + bar->height;
      // Labels are numbered from 1, so box k takes label k + 1.
      for (size_t k = 0; k < 4; ++k)
        GameFont::DrawString(GameFont::regular, g, CharacterStatTexts::PointsLabel(k + 1), x,
                             y0 + LabelRows[k], 0, White);
      // The guide link appears only on the player's own window and once a class has been taken;
      // class 0 gets none.
      if (IsOwnCharacter() && character && character->idClass > 0) {
        GameFont::DrawString(GameFont::small, g, Caption::guide, x, y0 + GuideY, 0, White);
        g.SetColor(White);
        g.DrawLine(x, y0 + GuideUnderlineY, x + GameFont::GetWidth(GameFont::small, Caption::guide),
                   y0 + GuideUnderlineY);
      }
      GameFont::DrawString(GameFont::regular, g, RemainingPointsText(remainingPotentialPoints), x,
                           GetContentTop() + GetContentHeight() - RemainingLineRise, 0, White);
      break;
    }
    case 1:
      if (lists.size() > 1 && lists[1]) PaintStatList(g, *lists[1], true);
      break;
    case 2:
      if (lists.size() > 2 && lists[2]) PaintStatList(g, *lists[2], false);
      break;
    default:
      break;
  }
}

void CharacterWindow::StepStatPoint(size_t box, int32_t step) {
  PotentialPointBoxes::Step(statTextBoxes, box, step, remainingPotentialPoints);
}

void CharacterWindow::CancelStatPoints() {
  PotentialPointBoxes::Cancel(statTextBoxes, BaseStatValues(), remainingPotentialPoints);
}

// Sends the four values in box order, or nothing when SentTotals gives no result. The base stats
// and remaining points are left as they are here, so a failed send, which is just logged, changes
// nothing in the window.
void CharacterWindow::SendStatPoints() {
  const auto totals = PotentialPointBoxes::SentTotals(statTextBoxes);
  if (!totals) return;
  try {
    GameService::AddPotentialPoints((*totals)[0], (*totals)[1], (*totals)[2], (*totals)[3]);
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow.SendStatPoints");
  }
}

// Answers a press on list 0, and only while the points sub-tab is showing. Help entry 0 is for
// strength classes and entry 1 for the others; a missing entry gives an empty text.
void CharacterWindow::ShowPotentialHelp() {
  const auto& lists = GetListViews(PotentialSideTab);
  if (lists.empty() || !lists[0] || lists[0]->selectedIndex < 0) return;
  if (!subTabBars[0] || subTabBars[0]->tabs->selectedIndex != 0) return;
  UpdateTabButtons();
  const ScrollView& area = *lists[0];
  const auto& help = Entry(Caption::potentialStatHelp, IsStrengthClass() ? 0 : 1);
  popup = SizedEntity::ShowTextPopup(help, this, area.cx + HelpPopupOffsetX, area.cy, HelpPopupWidth);
}

bool CharacterWindow::OnPotentialClick(const TouchRegion&, int32_t actionId) {
  switch (actionId) {
    case StrengthMinusAction:
    case ChakraMinusAction:
    case MpMinusAction:
    case HpMinusAction:
      // The division expects the four minus ids to lie two apart: offsets 0, 2, 4 and 6 from
      // StrengthMinusAction give boxes 0, 1, 2 and 3. The plus and plus-10 groups are decoded in
      // the same way, so renumbering the ids breaks the mapping.
      StepStatPoint(static_cast<size_t>((actionId - StrengthMinusAction) / 2), -1);
      return true;
    case StrengthPlusAction:
    case ChakraPlusAction:
    case MpPlusAction:
    case HpPlusAction:
      StepStatPoint(static_cast<size_t>((actionId - StrengthPlusAction) / 2), 1);
      return true;
    case StrengthPlus10Action:
    case ChakraPlus10Action:
    case MpPlus10Action:
    case HpPlus10Action:
      StepStatPoint(static_cast<size_t>((actionId - StrengthPlus10Action) / 2), 10);
      return true;
    case CancelPointsAction:
      CancelStatPoints();
      return true;
    case AddPointsAction:
      SendStatPoints();
      return true;
    case PotentialSubTabAction:
      // tabStrip holds the tab that was pressed, and SelectTab makes it current. That has to come
      // before RefreshPotentialSubTab, which works from the current index; a negative index means
      // no tab was hit.
      if (subTabBars[0] && subTabBars[0]->tabStrip && subTabBars[0]->tabStrip->selectedIndex >= 0) {
        subTabBars[0]->SelectTab(subTabBars[0]->tabStrip->selectedIndex);
        RefreshPotentialSubTab();
      }
      return true;
    case PotentialListAction:
      ShowPotentialHelp();
      return true;
    default:
      return false;
  }
}

}  // namespace Nuvero::Game
