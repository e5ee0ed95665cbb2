#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterPool.h"
#include "features/items/views/UguiCharacterSkillRow.h"
#include "features/items/views/UguiCharacterSubPage.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiRectOutline;
class UguiRichText;
class UguiScrollArea;

// The skill side tab of the character window: the skill points left and one framed row per
// skill of the shown character, with an outline on the chosen skill while its description is
// open. A viewed character who hides this information shows a notice instead.
class UguiCharacterSkillSubPage : public UguiCharacterSubPage<CharacterWindow> {
 public:
  static constexpr int32_t SkillTab = 3;
  static constexpr int32_t SkillListIndex = 0;
  static constexpr int32_t HiddenTextOffsetX = 15;
  static constexpr int32_t HiddenTextOffsetY = 25;
  static constexpr int32_t PointsOffsetX = 8;
  static constexpr int32_t BottomGap = 16;
  static constexpr int32_t NoteColor = -6488;
  static constexpr int32_t SelectionRgb = -1;
  static constexpr int32_t SelectionSize = 26;

  using RowPool = UguiCharacterPool<std::unique_ptr<UguiCharacterSkillRow>>;

  UguiCharacterSkillSubPage();
  ~UguiCharacterSkillSubPage() override;

  void Build(Node* root) override;
  void Refresh(CharacterWindow& window) override;

  // Parts, for the view's own checks.
  UguiLabel* HiddenText() const { return hiddenText; }
  UguiRichText* Points() const { return points; }
  UguiScrollArea& ListArea() const { return *listArea; }
  RowPool& Rows() const { return *rows; }
  UguiRectOutline& Selection() const { return *selection; }

 private:
  // The key of the points text: the count and the two captions it is made of.
  struct PointsKey {
    int32_t points = std::numeric_limits<int32_t>::min();
    bool hasTexts = false;
    std::u16string label;
    std::u16string suffix;
  };

  void RefreshPoints(CharacterWindow& window);
  void RefreshList(CharacterWindow& window);

  UguiLabel* hiddenText = nullptr;
  UguiRichText* points = nullptr;
  std::unique_ptr<UguiScrollArea> listArea;
  Node* rowGroup = nullptr;
  std::unique_ptr<RowPool> rows;
  std::unique_ptr<UguiRectOutline> selection;
  PointsKey appliedPoints;
};

}  // namespace Nuvero::Game
