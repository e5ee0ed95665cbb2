/*
 * Draws the skill section from the window's state at each refresh and keeps no skill data of its
 * own. Build makes the elements and Refresh fills them, so Build has to run first. Refresh picks
 * one of two states: the notice alone, or the points text with the scrolled rows. The points text
 * has a cache key here, while the rows and the outline are set again each time.
 */
#include "features/items/views/UguiCharacterSkillSubPage.h"

#include "core/DecimalParser.h"
#include "data/Caption.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "features/items/SkillInfoPopup.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiShapes.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Returns a reference, so the empty case hands out a static string that outlives the call; a local
// one would leave the caller with a dangling reference.
const std::u16string& FirstOf(const std::vector<std::u16string>& list) {
  static const std::u16string none;
  return list.empty() ? none : list.front();
}

}  // namespace

UguiCharacterSkillSubPage::UguiCharacterSkillSubPage() : UguiCharacterSubPage("skills", SkillTab) {}
UguiCharacterSkillSubPage::~UguiCharacterSkillSubPage() = default;

void UguiCharacterSkillSubPage::Build(Node* root) {
  hiddenText = UguiDraw::Text(root, "hidden", *GameFont::regular, u"", 0, 0, UguiDraw::AlignLeft, NoteColor);
  points = UguiRichText::Create(root, "points", GameFont::regular);
  listArea = UguiScrollArea::Create(root, "list");
  rowGroup = UguiDraw::Group(listArea->Content(), "rows", 0, 0);
  rows = UguiCharacterSkillRow::NewPool(rowGroup);
  selection = UguiRectOutline::Create(listArea->Content(), "selection", SelectionRgb, 0, 0, SelectionSize,
                                      SelectionSize);
  selection->SetVisible(false);
}

void UguiCharacterSkillSubPage::Refresh(CharacterWindow& window) {
  const bool hidden = window.HidesSkillInfo();
  UguiDraw::SetVisible(hiddenText->Node(), hidden);
  points->SetVisible(!hidden);
  listArea->SetVisible(!hidden);
  // The positions set below come from the side tab bar. Without one, the visibility above is
  // already right, and the texts and rows keep what they had.
  if (window.sideTabBar == nullptr) return;
  if (hidden) {
    hiddenText->SetText(Caption::skillInfoHidden);
    hiddenText->SetPosition(window.sideTabBar->GetRight() + HiddenTextOffsetX,
                            window.sideTabBar->cy + HiddenTextOffsetY);
    return;
  }
  RefreshPoints(window);
  RefreshList(window);
}

void UguiCharacterSkillSubPage::RefreshPoints(CharacterWindow& window) {
  const int32_t x = window.sideTabBar->GetRight() + PointsOffsetX;
  const int32_t y = window.GetContentTop() + window.GetContentHeight() - BottomGap;
  const std::u16string& label = FirstOf(Caption::potentialStatLabels);
  // The text is built again only when the count or a caption differs from what was last set;
  // otherwise it is just moved, since its place can change on its own. Comparing the captions
  // catches new wording while the count stays equal.
  if (appliedPoints.hasTexts && appliedPoints.points == window.skillPoints && appliedPoints.label == label &&
      appliedPoints.suffix == Caption::pointsSuffix) {
    points->SetPosition(x, y);
    return;
  }
  appliedPoints.points = window.skillPoints;
  appliedPoints.hasTexts = true;
  appliedPoints.label = label;
  appliedPoints.suffix = Caption::pointsSuffix;
  points->Set(label + u" " + DecimalParser::ToText(window.skillPoints) + Caption::pointsSuffix, x, y,
              UguiDraw::AlignLeft, NoteColor);
}

void UguiCharacterSkillSubPage::RefreshList(CharacterWindow& window) {
  const auto& lists = window.GetListViews(SkillTab);
  const ScrollView* view =
      SkillListIndex < static_cast<int32_t>(lists.size()) ? lists[SkillListIndex].get() : nullptr;
  listArea->Refresh(view);
  // A skill the game data has no template for shows its frame alone; an empty place shows none.
  UguiCharacterSkillRow::ShowRows(*rows, view, window.skills, window.selectedSkillIndex, false,
                                  [](UguiCharacterSkillRow& row, const Skill& skill) {
                                    const auto templ = skill.GetSkillTemplate();
                                    if (!templ) {
                                      row.ShowFrameOnly();
                                      return;
                                    }
                                    row.SetName(templ->name);
                                    row.SetLevel(skill.level, skill.level == templ->levelMax);
                                    row.SetIcon(templ->idIcon);
                                  });
  // The cast gives null both for no popup and for a popup of another type, so neither draws an
  // outline. Testing view here is what lets the next lines read its itemSize.
  const bool outlined = view != nullptr && dynamic_cast<const SkillInfoPopup*>(window.popup.get()) != nullptr;
  selection->SetVisible(outlined);
  // Row 3 with an itemSize of 26 puts the outline at y 78 within the list's content.
  if (outlined) selection->Set(0, window.selectedSkillIndex * view->itemSize, SelectionSize, SelectionSize);
}

}  // namespace Nuvero::Game
