#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Nuvero::Game {

// Rows of a scrolling list kept by key (a row index, a node index), used once per refresh as
// Begin, any number of Take, End. A frame takes the rows it shows; at End the rows whose keys were
// not taken are hidden and kept idle, and a key new to the pool gets the idle row released last
// (a row is made only when none is idle). Rows live as long as the pool and are never destroyed.
// A pool made with KeepPerKey instead parks a hidden row under its key and gives it back to that
// key only, for lists whose rows are looked up by key while hidden.
template <typename TRow, typename TKey = int32_t>
class UguiKeyedRowPool {
 public:
  // Makes a row for the key that first needs one (it may serve other keys later).
  using Create = std::function<std::unique_ptr<TRow>(TKey key)>;
  using Show = std::function<void(TRow& row, bool visible)>;

  enum class Reuse { HiddenRows, KeepPerKey };

  UguiKeyedRowPool() = default;
  UguiKeyedRowPool(Create createRow, Show showRow, Reuse reuse = Reuse::HiddenRows)
      : create(std::move(createRow)),
        setVisible(std::move(showRow)),
        keepPerKey(reuse == Reuse::KeepPerKey) {}

  // Forgets the keys taken; the active rows stay as they are.
  void Begin() {
    takenKeys.clear();
    ++frame;
  }
  // The key's row: an active one unchanged, else an idle or new one, shown. A key taken twice in a
  // frame counts once, at its first place.
  TRow& Take(TKey key) {
    auto found = active.find(key);
    if (found == active.end()) {
      std::unique_ptr<TRow> row;
      auto parkedRow = parked.find(key);
      if (parkedRow != parked.end()) {
        row = std::move(parkedRow->second);
        parked.erase(parkedRow);
      } else if (!keepPerKey && !idle.empty()) {
        row = std::move(idle.back());
        idle.pop_back();
      } else {
        row = create(key);
      }
      found = active.emplace(key, Active{std::move(row), 0}).first;
      setVisible(*found->second.row, true);
    }
    if (found->second.takenFrame != frame) {
      found->second.takenFrame = frame;
      takenKeys.push_back(key);
    }
    return *found->second.row;
  }
  // Hides and frees every active row whose key was not taken since Begin.
  void End() {
    releasedKeys.clear();
    for (const auto& entry : active) {
      if (entry.second.takenFrame != frame) releasedKeys.push_back(entry.first);
    }
    for (const TKey& key : releasedKeys) {
      auto found = active.find(key);
      setVisible(*found->second.row, false);
      if (keepPerKey) {
        parked.emplace(key, std::move(found->second.row));
      } else {
        idle.push_back(std::move(found->second.row));
      }
      active.erase(found);
    }
  }
  void HideAll() {
    Begin();
    End();
  }

  // The keys taken this frame, in the order of their first take.
  int32_t Count() const { return static_cast<int32_t>(takenKeys.size()); }
  TKey KeyAt(int32_t order) const { return takenKeys[static_cast<size_t>(order)]; }
  TRow& RowAt(int32_t order) const { return *active.at(KeyAt(order)).row; }
  const std::vector<TKey>& Taken() const { return takenKeys; }
  // The row active (or parked) for a key, or null.
  TRow* Find(TKey key) const {
    auto found = active.find(key);
    if (found != active.end()) return found->second.row.get();
    auto kept = parked.find(key);
    return kept == parked.end() ? nullptr : kept->second.get();
  }
  size_t ActiveCount() const { return active.size(); }
  size_t IdleCount() const { return idle.size(); }

 private:
  // A row in use and the frame that last took its key (frames are counted by Begin).
  struct Active {
    std::unique_ptr<TRow> row;
    uint64_t takenFrame = 0;
  };

  std::unordered_map<TKey, Active> active;
  std::vector<std::unique_ptr<TRow>> idle;
  std::unordered_map<TKey, std::unique_ptr<TRow>> parked;
  std::vector<TKey> takenKeys;
  uint64_t frame = 1;
  std::vector<TKey> releasedKeys;
  Create create;
  Show setVisible;
  bool keepPerKey = false;
};

}  // namespace Nuvero::Game
