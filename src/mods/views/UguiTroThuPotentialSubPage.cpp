/*
 * Shows one of three sub tabs of a disciple's potential page: point labels, attack stats or
 * defence stats. Refresh reads the selected tab from the window's bar, sets the visibility of all
 * three parts and then updates just the selected one. Both stat tabs go through RefreshList, which
 * asks AttackText or DefenseText for the visible rows; these format a row only when its cache key
 * no longer matches. The two caches and the points-left text share one counter of formatted texts.
 * Build must run before Refresh.
 */
#include "mods/views/UguiTroThuPotentialSubPage.h"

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

UguiTroThuPotentialSubPage::UguiTroThuPotentialSubPage()
    : UguiCharacterSubPage("potential", PotentialSubTab) {}
UguiTroThuPotentialSubPage::~UguiTroThuPotentialSubPage() = default;

void UguiTroThuPotentialSubPage::Build(Node* root) {
  subTabs = UguiTabBar::Create(root, "subTabs");
  points = UguiDraw::Group(root, "points", 0, 0);
  for (size_t i = 0; i < statLabels.size(); ++i) {
    statLabels[i] = UguiDraw::Text(points, "stat" + std::to_string(i), *GameFont::regular, u"", LabelX,
                                   StatLabelY[i], UguiDraw::AlignLeft, TextColor);
  }
  guide =
      UguiDraw::Text(points, "guide", *GameFont::small, u"", LabelX, GuideY, UguiDraw::AlignLeft, TextColor);
  guideUnderline = std::make_unique<UguiCharacterIcon>(points, "guideUnderline");
  remaining = UguiDraw::Text(points, "remaining", *GameFont::regular, u"", LabelX, RemainingWithoutGuideY,
                             UguiDraw::AlignLeft, TextColor);
  attackList = std::make_unique<UguiCharacterTextList>(root, "attack", GameFont::regular);
  defenseList = std::make_unique<UguiCharacterTextList>(root, "defense", GameFont::regular);
  // Forgets the text last applied, since the label was just created empty. With the old key kept,
  // RefreshPoints could find nothing changed and leave the new label blank.
  appliedRemaining = {};
}

void UguiTroThuPotentialSubPage::Refresh(TabTroThu& window) {
  const auto& bar = window.PotentialTabs();
  subTabs->Refresh(bar.get());
  // Without a bar or its tabs the index is -1, which hides all three parts and matches no case
  // below.
  const int32_t subTab = bar && bar->tabs ? bar->tabs->selectedIndex : -1;
  UguiDraw::SetVisible(points, subTab == PointsTab);
  attackList->SetVisible(subTab == AttackTab);
  defenseList->SetVisible(subTab == DefenseTab);
  switch (subTab) {
    case PointsTab:
      RefreshPoints(window);
      break;
    case AttackTab:
      // The row count comes from the caption names, not from the view as in the defence case.
      RefreshList(*attackList, window.GetPotentialList(AttackListIndex).get(), window.GetContentTop(),
                  static_cast<int32_t>(Caption::attackStatNames.size()),
                  [&](int32_t row) -> const std::u16string& { return AttackText(window.optionPT, row); });
      break;
    case DefenseTab: {
      ScrollView* view = window.GetPotentialList(DefenseListIndex).get();
      RefreshList(*defenseList, view, window.GetContentTop(), view != nullptr ? view->itemCount : 0,
                  [&](int32_t row) -> const std::u16string& {
                    return DefenseText(window._char.get(), window.optionTC, row);
                  });
      break;
    }
    default:
      break;
  }
}

void UguiTroThuPotentialSubPage::RefreshPoints(TabTroThu& window) {
  UguiDraw::MoveGroup(points, GroupX, window.GetContentTop() + GroupY);
  // Label 0 belongs to the points left, so boxes 0 to 3 take labels 1 to 4.
  for (size_t i = 0; i < statLabels.size(); ++i)
    statLabels[i]->SetText(CharacterStatTexts::PointsLabel(i + 1));
  const bool guideShown =
      window.IsOwnDiscipleView() && window._char && window._char->idClass > MinimumGuideClass;
  UguiDraw::SetVisible(guide->Node(), guideShown);
  guideUnderline->SetVisible(guideShown);
  if (guideShown) {
    guide->SetText(Caption::guide);
    // The width is measured from the caption, so the line fits whatever text it holds. It lies at
    // y 141 + 4 = 145 and is 1 high.
    guideUnderline->FillRgb(TextColor, GuideUnderlineX, GuideY + UnderlineGap,
                            GameFont::GetPlainWidth(GameFont::small, Caption::guide), 1);
  }
  const int32_t left = window.pointTiemNang;
  const std::u16string& label = CharacterStatTexts::PointsLabel(0);
  // Label and suffix are compared too, so changed captions renew the text even when the number of
  // points is the same.
  if (!appliedRemaining.set || appliedRemaining.points != left || appliedRemaining.label != label ||
      appliedRemaining.suffix != Caption::pointsSuffix) {
    appliedRemaining = {left, label, Caption::pointsSuffix, true};
    remaining->SetText(CharacterStatTexts::RemainingPoints(left));
    ++formatted;
  }
  // Done outside the check above because the guide can appear or vanish while the points stay the
  // same: y is 164 with it, 143 without.
  remaining->SetPosition(LabelX, guideShown ? RemainingAfterGuideY : RemainingWithoutGuideY);
}

// Begin and End run even for a null view, which gives a pass with no rows and no scroll bar. With
// itemSize 20, row 2 lies at 2 * 20 + 5 = 45; the same y decides whether the row is visible and
// where it is drawn, and rowText is not called for hidden rows.
template <typename RowText>
void UguiTroThuPotentialSubPage::RefreshList(UguiCharacterTextList& list, ScrollView* view, int32_t top,
                                             int32_t rows, RowText rowText) {
  list.Begin(view);
  if (view != nullptr) {
    for (int32_t r = 0; r < rows; ++r) {
      const int32_t y = r * view->itemSize + FirstRowY;
      if (!view->IsPixelVisible(y)) continue;
      list.AddText(rowText(r), RowTextX, y, UguiDraw::AlignLeft, TextColor);
    }
    list.RefreshScrollBar(view, ScrollBarOffsetX + ScrollBarOriginX,
                          ScrollBarOffsetY + top + ScrollBarOriginY);
  } else {
    list.HideScrollBar();
  }
  list.End();
}

const std::u16string& UguiTroThuPotentialSubPage::AttackText(std::span<const int64_t> stats, int32_t row) {
  const auto& names = Caption::attackStatNames;
  // Serves as the cache key only; a row outside stats is keyed as 0. The address of the names
  // joins the key, so a caption table at another address is a miss.
  const int64_t value =
      row >= 0 && static_cast<size_t>(row) < stats.size() ? stats[static_cast<size_t>(row)] : 0;
  if (const auto* cached = attackTexts.TryGet(row, names.data(), value, 0)) return *cached;
  ++formatted;
  return attackTexts.Store(row, names.data(), value, 0, CharacterStatTexts::AttackRow(stats, names, row));
}

const std::u16string& UguiTroThuPotentialSubPage::DefenseText(const Character* disciple,
                                                              std::span<const int32_t> stats, int32_t row) {
  const int64_t value =
      row >= 0 && static_cast<size_t>(row) < stats.size() ? stats[static_cast<size_t>(row)] : 0;
  int64_t detail = NoElement;
  // The element enters the key just for rows 10 and 11, so a change of element leaves the other
  // rows cached. An idhe below 1, or no disciple, gives -1.
  if (disciple != nullptr && (row == ElementCounteredRow || row == ElementCounteringRow))
    detail = disciple->idhe < 1 ? NoElement : CharacterStatTexts::CounterElement(disciple, row);
  const auto& source = Caption::defenseStatNames;
  if (const auto* cached = defenseTexts.TryGet(row, source.data(), value, detail)) return *cached;
  ++formatted;
  return defenseTexts.Store(row, source.data(), value, detail,
                            CharacterStatTexts::DefenseRow(disciple, stats, row));
}

}  // namespace Nuvero::Game
