#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterRowTexts.h"
#include "features/items/views/UguiCharacterSubPage.h"
#include "features/items/views/UguiCharacterTextList.h"
#include "mods/TabTroThu.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiTabBar;

// The potential page of the disciple tab: its three sub tabs (points, attack and defence stats)
// as the window's potential bar chooses them. The point boxes and buttons are the window's own
// controls; the page shows the labels, the guide, the points left and the two lists, whose rows
// it formats once and keeps until their value (or element) changes.
class UguiTroThuPotentialSubPage : public UguiCharacterSubPage<TabTroThu> {
 public:
  static constexpr int32_t PotentialSubTab = 2;
  static constexpr int32_t PointsTab = 0;
  static constexpr int32_t AttackTab = 1;
  static constexpr int32_t DefenseTab = 2;
  static constexpr int32_t AttackListIndex = 1;
  static constexpr int32_t DefenseListIndex = 2;
  static constexpr int32_t LabelX = 26;
  static constexpr int32_t GuideUnderlineX = 32;
  static constexpr int32_t GuideY = 141;
  static constexpr int32_t UnderlineGap = 4;
  static constexpr int32_t RemainingAfterGuideY = 164;
  static constexpr int32_t RemainingWithoutGuideY = 143;
  static constexpr int32_t MinimumGuideClass = 0;
  static constexpr int32_t TextColor = -1;
  static constexpr int32_t RowTextX = 10;
  static constexpr int32_t FirstRowY = 5;
  static constexpr int32_t ScrollBarOffsetX = -17;
  static constexpr int32_t ScrollBarOffsetY = -13;
  // The window paints its lists' scroll bars from the page frame's corner, below the page bar.
  static constexpr int32_t ScrollBarOriginX = 4;
  static constexpr int32_t ScrollBarOriginY = 22;
  static constexpr int32_t ElementCounteredRow = 10;
  static constexpr int32_t ElementCounteringRow = 11;
  static constexpr std::array<int32_t, 4> StatLabelY = {45, 69, 94, 120};
  static constexpr int32_t GroupX = 4;
  static constexpr int32_t GroupY = 22;
  static constexpr int64_t NoElement = -1;

  UguiTroThuPotentialSubPage();
  ~UguiTroThuPotentialSubPage() override;

  void Build(Node* root) override;
  void Refresh(TabTroThu& window) override;

  // Row r of the attack list, from the cache while its value is unchanged.
  const std::u16string& AttackText(std::span<const int64_t> stats, int32_t row);
  // Row r of the defence list of `disciple`, from the cache while its value and element are
  // unchanged.
  const std::u16string& DefenseText(const Character* disciple, std::span<const int32_t> stats, int32_t row);

  UguiTabBar& SubTabs() const { return *subTabs; }
  Node* Points() const { return points; }
  UguiLabel* StatLabel(size_t index) const { return statLabels[index]; }
  UguiLabel* Guide() const { return guide; }
  UguiCharacterIcon& GuideUnderline() const { return *guideUnderline; }
  UguiLabel* Remaining() const { return remaining; }
  UguiCharacterTextList& AttackList() const { return *attackList; }
  UguiCharacterTextList& DefenseList() const { return *defenseList; }
  // How many rows and remaining-points texts were formatted since the page was made.
  int64_t Formatted() const { return formatted; }

 private:
  struct RemainingKey {
    int32_t points = std::numeric_limits<int32_t>::min();
    std::u16string label;
    std::u16string suffix;
    bool set = false;
  };

  void RefreshPoints(TabTroThu& window);
  template <typename RowText>
  void RefreshList(UguiCharacterTextList& list, ScrollView* view, int32_t top, int32_t rows, RowText rowText);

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
