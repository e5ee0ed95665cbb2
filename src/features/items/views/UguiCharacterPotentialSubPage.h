#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterRowTexts.h"
#include "features/items/views/UguiCharacterSubPage.h"
#include "features/items/views/UguiCharacterTextList.h"

namespace Nuvero::Game {

class Character;
class ScrollView;
class UguiLabel;
class UguiTabBar;

// The potential side tab of the character window: its three sub tabs (points, attack and
// defence stats) as the window's sub tab bar 0 chooses them. The point boxes and buttons are the
// window's own controls; the page shows the labels, the guide link, the remaining points and the
// two lists, whose rows it formats once and keeps until their value (or element) changes.
class UguiCharacterPotentialSubPage : public UguiCharacterSubPage<CharacterWindow> {
 public:
  static constexpr int32_t PotentialTab = 2;
  static constexpr int32_t PotentialSubTabBar = 0;
  static constexpr int32_t PointsSubTab = 0;
  static constexpr int32_t AttackSubTab = 1;
  static constexpr int32_t DefenseSubTab = 2;
  static constexpr int32_t AttackListIndex = 1;
  static constexpr int32_t DefenseListIndex = 2;
  static constexpr int32_t ContentGap = 2;
  static constexpr int32_t LabelIndent = 6;
  static constexpr int32_t LabelsTopGap = 10;
  static constexpr int32_t FirstLabelOffset = 10;
  static constexpr int32_t SecondLabelOffset = 34;
  static constexpr int32_t ThirdLabelOffset = 59;
  static constexpr int32_t FourthLabelOffset = 84;
  static constexpr std::array<int32_t, 4> StatLabelOffsets = {FirstLabelOffset, SecondLabelOffset,
                                                              ThirdLabelOffset, FourthLabelOffset};
  static constexpr int32_t GuideOffset = 105;
  static constexpr int32_t UnderlineGap = 4;
  static constexpr int32_t RemainingBottomGap = 16;
  static constexpr int32_t TextColor = -1;
  static constexpr int32_t HighlightRgb = -6488;
  static constexpr int32_t RowTextX = 10;
  static constexpr int32_t HighlightX = 3;
  static constexpr int32_t HighlightWidthTrim = 9;
  static constexpr int32_t ScrollBarOffsetX = -17;
  static constexpr int32_t ScrollBarOffsetY = -13;
  static constexpr int32_t MinimumGuideClass = 0;
  static constexpr int32_t ElementCounteredRow = 10;
  static constexpr int32_t ElementCounteringRow = 11;
  static constexpr int64_t NoElement = -1;

  UguiCharacterPotentialSubPage();
  ~UguiCharacterPotentialSubPage() override;

  void Build(Node* root) override;
  void Refresh(CharacterWindow& window) override;

  // Row r of the attack list over `names`, from the cache while its value is unchanged.
  const std::u16string& AttackText(std::span<const int64_t> stats, const std::vector<std::u16string>& names,
                                   int32_t row);
  // Row r of the defence list of `character`, from the cache while its value and element detail
  // are unchanged.
  const std::u16string& DefenseText(const Character* character, std::span<const int32_t> stats, int32_t row);
  // The element that defence row r names for `character` (the cache key of rows 10 and 11);
  // NoElement for the other rows and for a character without an element.
  static int64_t ElementDetail(const Character* character, int32_t row);

  // Parts, for the view's own checks.
  UguiCharacterRowTexts& AttackTexts() { return attackTexts; }
  UguiCharacterRowTexts& DefenseTexts() { return defenseTexts; }
  UguiTabBar& SubTabs() const { return *subTabs; }
  Node* Points() const { return points; }
  UguiLabel* StatLabel(size_t index) const { return statLabels[index]; }
  UguiLabel* Guide() const { return guide; }
  UguiCharacterIcon& GuideUnderline() const { return *guideUnderline; }
  UguiLabel* Remaining() const { return remaining; }
  UguiCharacterTextList& AttackList() const { return *attackList; }
  UguiCharacterTextList& DefenseList() const { return *defenseList; }
  // How many rows were formatted (cache misses) since the page was made.
  int64_t Formatted() const { return formatted; }

 private:
  struct RemainingKey {
    int32_t points = std::numeric_limits<int32_t>::min();
    std::u16string label;
    std::u16string suffix;
    bool set = false;
  };

  void RefreshPoints(CharacterWindow& window, const TabBar& bar);
  template <typename RowText>
  void RefreshList(UguiCharacterTextList& list, ScrollView* view, int32_t rows, RowText rowText);

  UguiCharacterRowTexts attackTexts;
  UguiCharacterRowTexts defenseTexts;
  std::unique_ptr<UguiTabBar> subTabs;
  Node* points = nullptr;
  std::array<UguiLabel*, 4> statLabels{};
  UguiLabel* guide = nullptr;
  std::unique_ptr<UguiCharacterIcon> guideUnderline;
  UguiLabel* remaining = nullptr;
  std::unique_ptr<UguiCharacterTextList> attackList;
  std::unique_ptr<UguiCharacterTextList> defenseList;
  RemainingKey appliedRemaining;
  int64_t formatted = 0;
};

}  // namespace Nuvero::Game
