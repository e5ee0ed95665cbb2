#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterPool.h"
#include "platform/RetainedNode.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiPanelFrame;

// The framed row of the skill and inner-power lists: a panel frame, the icon, the name and a
// detail line that is either free text or the level text, formatted only when its inputs change.
class UguiCharacterSkillRow {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t FrameX = 28;
  static constexpr int32_t FrameY = 1;
  static constexpr int32_t FrameWidthTrim = 29;
  static constexpr int32_t FrameHeight = 25;
  static constexpr int32_t SelectedFillIconId = -15;
  static constexpr int32_t FillIconId = -14;
  static constexpr int32_t CornerIconId = 84;
  static constexpr int32_t EdgeIconId = 5;
  static constexpr int32_t FrameInset = 1;
  static constexpr int32_t TextX = 35;
  static constexpr int32_t NameY = 8;
  static constexpr int32_t DetailY = 18;
  static constexpr int32_t NameColor = -7812062;
  static constexpr int32_t MaxLevelColor = -2560;
  static constexpr int32_t DetailColor = -1;
  static constexpr int32_t IconX = 1;
  static constexpr int32_t IconY = 1;

  using Pool = UguiCharacterPool<std::unique_ptr<UguiCharacterSkillRow>>;

  UguiCharacterSkillRow(Node* parent, const std::string& rowName);
  ~UguiCharacterSkillRow();

  // A pool of rows named "row" plus their index under `parent`.
  static std::unique_ptr<Pool> NewPool(Node* parent);
  // One frame of a list of `entries` (shared pointers) laid out by the legacy list `view`, entry i
  // at itemSize x i: a row for each entry whose pixel row the view shows, framed as selected for
  // `selectedIndex`, then `fill(row, entry)`. A missing entry gets the frame alone when
  // `frameMissing` is set and no row otherwise. The rows left over are hidden.
  template <typename Entries, typename Fill>
  static void ShowRows(Pool& rows, const ScrollView* view, const Entries& entries, int32_t selectedIndex,
                       bool frameMissing, Fill&& fill) {
    rows.Begin();
    const auto count = view != nullptr ? static_cast<int32_t>(entries.size()) : 0;
    for (int32_t i = 0; i < count; ++i) {
      const auto& entry = entries[static_cast<size_t>(i)];
      const int32_t y = view->itemSize * i;
      if ((!entry && !frameMissing) || !view->IsPixelVisible(y)) continue;
      UguiCharacterSkillRow& row = *rows.Next();
      row.Place(y, view->width, i == selectedIndex);
      if (entry) {
        fill(row, *entry);
      } else {
        row.ShowFrameOnly();
      }
    }
    rows.End();
  }

  Node* Group() const { return group; }
  void SetVisible(bool visible);
  void Place(int32_t rowY, int32_t listWidth, bool selected);
  void SetName(const std::u16string& text);
  void SetIcon(int32_t iconId);
  // The frame alone: no name, detail or icon (an entry the game data cannot describe).
  void ShowFrameOnly();
  void SetDetail(const std::u16string& text);
  void SetLevel(int32_t level, bool maxLevel);

  UguiLabel* Name() const { return name; }
  UguiLabel* Detail() const { return detail; }
  UguiCharacterIcon& Icon() { return icon; }
  UguiPanelFrame* Frame() const { return frame.get(); }

 private:
  struct LevelKey {
    int32_t level = std::numeric_limits<int32_t>::min();
    bool maxLevel = false;
    bool hasTexts = false;
    std::u16string maxLevelText;
    std::u16string levelPrefix;
  };

  Node* group;
  std::unique_ptr<UguiPanelFrame> frame;
  UguiLabel* name;
  UguiLabel* detail;
  UguiCharacterIcon icon;
  LevelKey appliedLevel;
};

}  // namespace Nuvero::Game
