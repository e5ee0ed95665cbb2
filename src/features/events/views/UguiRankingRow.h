#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class UguiIcon;
class UguiLabel;

// One pooled row of a ranking list: a selection bar under a growing set of centred text cells.
// The row remembers what it was last bound to, so a view re-sets its cells only when the entry,
// index or mode behind the row changed.
class UguiRankingRow {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t TextColor = static_cast<int32_t>(0xFFC8FF87u);
  static constexpr int32_t SelectionRgb = 0xC8722A;
  static constexpr int32_t TextY = 8;
  static constexpr int32_t NoIndex = INT_MIN;

  UguiRankingRow(Node* parent, const std::string& name);

  Node* Root() const { return root; }
  UguiIcon* Selection() const { return selection; }
  bool SelectionShown() const { return selectionShown; }
  const std::vector<UguiLabel*>& Cells() const { return cells; }

  // False when source, index and mode equal the last binding; otherwise stores them.
  bool Bind(const void* source, int32_t index, int32_t mode);
  // Shows column `column` with `text` centred at x.
  void Cell(size_t column, const std::u16string& text, int32_t x);
  // Hides every cell from `usedColumns` on.
  void EndCells(size_t usedColumns);

  void Place(int32_t y, bool selected, int32_t selectionX, int32_t selectionWidth, int32_t rowHeight);
  void Hide();

 private:
  Node* root;
  UguiIcon* selection;
  std::vector<UguiLabel*> cells;
  const void* boundSource = nullptr;
  int32_t boundIndex = NoIndex;
  int32_t boundMode = 0;
  std::array<int32_t, 4> appliedSelection{NoIndex, 0, 0, 0};
  bool selectionShown = false;
};

}  // namespace Nuvero::Game
