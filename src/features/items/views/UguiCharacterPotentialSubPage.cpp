/*
 * Keeps the elements of the potential tab in step with the window. Build creates them, then each
 * Refresh reads the selected sub tab, shows at most one of the three groups and fills that one
 * alone. Both lists go through the same row loop and take their texts from a cache, so a row is
 * formatted on a miss and reused otherwise. Build has to run before Refresh, which uses the
 * elements without checking for them.
 */
#include "features/items/views/UguiCharacterPotentialSubPage.h"

#include "data/Caption.h"
#include "features/items/CharacterStatTexts.h"
#include "render/GameFont.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiTabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Gives null for an index outside the lists as well as for an empty entry, so callers need to test
// only the pointer.
ScrollView* ListAt(const std::vector<std::shared_ptr<ScrollView>>& lists, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < lists.size() ? lists[static_cast<size_t>(index)].get()
                                                                 : nullptr;
}

}  // namespace

UguiCharacterPotentialSubPage::UguiCharacterPotentialSubPage()
    : UguiCharacterSubPage("potential", PotentialTab) {}
UguiCharacterPotentialSubPage::~UguiCharacterPotentialSubPage() = default;

void UguiCharacterPotentialSubPage::Build(Node* root) {
  subTabs = UguiTabBar::Create(root, "subTabs");
  points = UguiDraw::Group(root, "points", 0, 0);
  for (size_t i = 0; i < statLabels.size(); ++i) {
    statLabels[i] = UguiDraw::Text(points, "stat" + std::to_string(i), *GameFont::regular, u"", 0, 0,
                                   UguiDraw::AlignLeft, TextColor);
  }
  guide = UguiDraw::Text(points, "guide", *GameFont::small, u"", 0, 0, UguiDraw::AlignLeft, TextColor);
  guideUnderline = std::make_unique<UguiCharacterIcon>(points, "guideUnderline");
  remaining =
      UguiDraw::Text(points, "remaining", *GameFont::regular, u"", 0, 0, UguiDraw::AlignLeft, TextColor);
  attackList = std::make_unique<UguiCharacterTextList>(root, "attack", GameFont::regular);
  defenseList = std::make_unique<UguiCharacterTextList>(root, "defense", GameFont::regular);
  // The new label starts empty, so its key is cleared with it; if an old key stayed, RefreshPoints
  // could take the text as already applied and leave the label blank.
  appliedRemaining = {};
}

void UguiCharacterPotentialSubPage::Refresh(CharacterWindow& window) {
  const auto bar = window.GetSubTabBar(PotentialSubTabBar);
  subTabs->Refresh(bar.get());
  // Without a bar or its tabs the value is -1, which matches no sub tab: all three groups are
  // hidden and the switch does nothing. The points case is therefore reached only with a bar and
  // can dereference it.
  const int32_t subTab = bar && bar->tabs ? bar->tabs->selectedIndex : -1;
  UguiDraw::SetVisible(points, subTab == PointsSubTab);
  attackList->SetVisible(subTab == AttackSubTab);
  defenseList->SetVisible(subTab == DefenseSubTab);
  const auto& lists = window.GetListViews(PotentialTab);
  switch (subTab) {
    case PointsSubTab:
      RefreshPoints(window, *bar);
      break;
    case AttackSubTab:
      RefreshList(*attackList, ListAt(lists, AttackListIndex),
                  static_cast<int32_t>(Caption::attackStatNames.size()),
                  [&](int32_t row) -> const std::u16string& {
                    return AttackText(window.attackStats, Caption::attackStatNames, row);
                  });
      break;
    case DefenseSubTab: {
      ScrollView* view = ListAt(lists, DefenseListIndex);
      // The row count comes from the view here, while the attack list has one row per stat name;
      // without a view it is 0.
      RefreshList(*defenseList, view, view != nullptr ? view->itemCount : 0,
                  [&](int32_t row) -> const std::u16string& {
                    return DefenseText(window.character.get(), window.defenseStats, row);
                  });
      break;
    }
    default:
      break;
  }
}

void UguiCharacterPotentialSubPage::RefreshPoints(CharacterWindow& window, const TabBar& bar) {
  const int32_t x = (window.sideTabBar ? window.sideTabBar->GetRight() : 0) + ContentGap + LabelIndent;
  const int32_t top = bar.cy + bar.height;
  // PointsLabel(0) belongs to the remaining points below, so the four stats take 1 to 4. With a
  // bar ending at y 50, the first label sits at 50 + 10 + 10 = 70 and the second at 50 + 34 + 10 =
  // 94.
  for (size_t i = 0; i < statLabels.size(); ++i) {
    statLabels[i]->SetText(CharacterStatTexts::PointsLabel(i + 1));
    statLabels[i]->SetPosition(x, top + StatLabelOffsets[i] + LabelsTopGap);
  }
  const bool guideShown =
      window.IsViewingOwnCharacter() && window.character && window.character->idClass > MinimumGuideClass;
  UguiDraw::SetVisible(guide->Node(), guideShown);
  guideUnderline->SetVisible(guideShown);
  if (guideShown) {
    const int32_t guideY = top + GuideOffset + LabelsTopGap;
    guide->SetText(Caption::guide);
    guide->SetPosition(x, guideY);
    // The width is measured in the same small font as the link, so the line keeps the length of
    // the caption when that changes.
    guideUnderline->FillRgb(TextColor, x, guideY + UnderlineGap,
                            GameFont::GetWidth(GameFont::small, Caption::guide), 1);
  }
  const int32_t left = window.remainingPotentialPoints;
  const std::u16string& label = CharacterStatTexts::PointsLabel(0);
  // The captions are part of the key, so a changed label or suffix rebuilds the text even at the
  // same number of points. The set flag makes the first pass write the text whatever the points
  // are.
  if (!appliedRemaining.set || appliedRemaining.points != left || appliedRemaining.label != label ||
      appliedRemaining.suffix != Caption::pointsSuffix) {
    appliedRemaining = {left, label, Caption::pointsSuffix, true};
    remaining->SetText(CharacterStatTexts::RemainingPoints(left));
  }
  // Stays outside the check because the position follows the window's content area, which the key
  // does not cover.
  remaining->SetPosition(x, window.GetContentTop() + window.GetContentHeight() - RemainingBottomGap);
}

// Rows are placed in list coordinates: with an itemSize of 20, row 3 starts at y 60 and its text
// goes to y 70. A row the view does not show is skipped before rowText is called, so it is neither
// formatted nor cached.
template <typename RowText>
void UguiCharacterPotentialSubPage::RefreshList(UguiCharacterTextList& list, ScrollView* view, int32_t rows,
                                                RowText rowText) {
  list.Begin(view);
  if (view != nullptr) {
    for (int32_t r = 0; r < rows; ++r) {
      const int32_t y = r * view->itemSize;
      if (!view->IsPixelVisible(y)) continue;
      if (r == view->selectedIndex)
        list.AddHighlight(HighlightRgb, HighlightX, y, view->width - HighlightWidthTrim, view->itemSize);
      list.AddText(rowText(r), RowTextX, y + view->itemSize / 2, UguiDraw::AlignLeft, TextColor);
    }
  }
  list.End();
  if (view != nullptr) {
    list.RefreshScrollBar(view, ScrollBarOffsetX, ScrollBarOffsetY);
  } else {
    list.HideScrollBar();
  }
}

// The returned reference points into the cache, and storing another row can move the entries, so
// use the text before asking for the next one.
const std::u16string& UguiCharacterPotentialSubPage::AttackText(std::span<const int64_t> stats,
                                                                const std::vector<std::u16string>& names,
                                                                int32_t row) {
  // A row without a stat is keyed with the value 0.
  const int64_t value =
      row >= 0 && static_cast<size_t>(row) < stats.size() ? stats[static_cast<size_t>(row)] : 0;
  // The detail is a constant 0, as an attack row depends on no element.
  if (const auto* cached = attackTexts.TryGet(row, names.data(), value, 0)) return *cached;
  ++formatted;
  return attackTexts.Store(row, names.data(), value, 0, CharacterStatTexts::AttackRow(stats, names, row));
}

// Supplies the second part of the defence cache key. Rows 10 and 11 name an element that can
// differ while the stat value stays the same; the other rows get the constant -1, so an element
// change does not format them again.
int64_t UguiCharacterPotentialSubPage::ElementDetail(const Character* character, int32_t row) {
  if (character == nullptr || character->idhe <= 0) return NoElement;
  if (row != ElementCounteredRow && row != ElementCounteringRow) return NoElement;
  return CharacterStatTexts::CounterElement(character, row);
}

const std::u16string& UguiCharacterPotentialSubPage::DefenseText(const Character* character,
                                                                 std::span<const int32_t> stats,
                                                                 int32_t row) {
  const int64_t value =
      row >= 0 && static_cast<size_t>(row) < stats.size() ? stats[static_cast<size_t>(row)] : 0;
  // If the element of row 10 goes from 1 to 2 at an unchanged value, the key differs and the row
  // is formatted again, while row 3 keeps -1 and is found.
  const int64_t detail = ElementDetail(character, row);
  const auto& source = Caption::defenseStatNames;
  if (const auto* cached = defenseTexts.TryGet(row, source.data(), value, detail)) return *cached;
  ++formatted;
  return defenseTexts.Store(row, source.data(), value, detail,
                            CharacterStatTexts::DefenseRow(character, stats, row));
}

}  // namespace Nuvero::Game
