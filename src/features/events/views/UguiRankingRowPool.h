#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "features/events/views/UguiWelfarePool.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

// The rows of a long list shown through a few reused row elements: each pass (Begin, Take per
// visible item, End) hands list item i the row i modulo the pool size, so an item keeps its row
// from pass to pass while the pool does not grow. The pool keeps as many rows as fit in the view
// plus three and grows by one when two items of the same pass land on the same row. Rows are kept
// on the welfare pool's grow-only core and never destroyed.
template <typename TRow>
class UguiRankingRowPool {
 public:
  static constexpr int32_t ExtraVisibleRows = 3;
  using Create = std::function<TRow(int32_t index)>;
  using SetVisibleFn = std::function<void(TRow& row, bool visible)>;

  UguiRankingRowPool(Create create, SetVisibleFn setVisible)
      : rows(std::move(create), [](TRow&, bool) {}), setVisible(std::move(setVisible)) {}

  int32_t Count() const { return rows.Created(); }
  TRow& operator[](size_t index) { return rows[index]; }
  const TRow& operator[](size_t index) const { return rows[index]; }

  void Begin() { ++frame; }

  TRow& Take(const ScrollView& view, int32_t index) {
    const int32_t needed = view.height / std::max(1, view.itemSize) + ExtraVisibleRows;
    while (Count() < needed) Add();
    const int32_t count = Count();
    int32_t slot = ((index % count) + count) % count;
    if (usedFrames[static_cast<size_t>(slot)] == frame) slot = Add();
    usedFrames[static_cast<size_t>(slot)] = frame;
    TRow& row = rows[static_cast<size_t>(slot)];
    setVisible(row, true);
    return row;
  }

  void End() {
    for (size_t i = 0; i < usedFrames.size(); ++i) {
      if (usedFrames[i] != frame) setVisible(rows[i], false);
    }
  }

  // Makes one more row; its index.
  int32_t Add() {
    // The core hands out a new element on every Next while its frame is never restarted.
    rows.Next();
    usedFrames.push_back(0);
    return Count() - 1;
  }

 private:
  UguiWelfarePool<TRow> rows;
  std::vector<int32_t> usedFrames;
  SetVisibleFn setVisible;
  int32_t frame = 0;
};

}  // namespace Nuvero::Game
