#pragma once

#include <memory>
#include <utility>

#include "views/UguiKeyedRowPool.h"

namespace Nuvero::Game {

// The rows of the shop and map lists, kept by key (a row index, a node index): a frame takes the
// rows it shows and the rows not taken are hidden at its end, kept for a later frame.
template <typename TRow>
class UguiShopsRowPool {
 public:
  using Create = typename UguiKeyedRowPool<TRow>::Create;
  using Show = typename UguiKeyedRowPool<TRow>::Show;

  UguiShopsRowPool() = default;
  UguiShopsRowPool(Create createRow, Show showRow) : rows(std::move(createRow), std::move(showRow)) {}

  void Begin() { rows.BeginFrame(); }
  TRow& Take(int32_t key) { return rows.Take(key); }
  void End() { rows.EndFrame(); }
  void Clear() { rows.Clear(); }
  size_t Count() const { return rows.Count(); }
  TRow* Find(int32_t key) const { return rows.Find(key); }

 private:
  UguiKeyedRowPool<TRow> rows;
};

}  // namespace Nuvero::Game
