#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Nuvero::Game {

// Rows of a list kept by key: a frame takes the rows it shows (creating a
// row the first time its key is taken) and the rows not taken are hidden at
// the end of the frame. Rows live as long as the pool.
template <typename TRow, typename TKey = int32_t>
class UguiKeyedRowPool {
 public:
  using Create = std::function<std::unique_ptr<TRow>(TKey key)>;
  using Show = std::function<void(TRow& row, bool visible)>;

  UguiKeyedRowPool() = default;
  UguiKeyedRowPool(Create createRow, Show showRow) : create(std::move(createRow)), show(std::move(showRow)) {}

  void BeginFrame() { taken.clear(); }
  TRow& Take(TKey key) {
    auto found = rows.find(key);
    if (found == rows.end()) found = rows.emplace(key, create(key)).first;
    taken.push_back(key);
    show(*found->second, true);
    return *found->second;
  }
  // Hides every row not taken since BeginFrame.
  void EndFrame() {
    for (auto& [key, row] : rows) {
      bool wasTaken = false;
      for (const TKey& k : taken) wasTaken = wasTaken || k == key;
      if (!wasTaken) show(*row, false);
    }
  }
  void Clear() {
    rows.clear();
    taken.clear();
  }
  size_t Count() const { return rows.size(); }
  TRow* Find(TKey key) const {
    auto found = rows.find(key);
    return found == rows.end() ? nullptr : found->second.get();
  }
  const std::vector<TKey>& Taken() const { return taken; }

 private:
  Create create;
  Show show;
  std::unordered_map<TKey, std::unique_ptr<TRow>> rows;
  std::vector<TKey> taken;
};

}  // namespace Nuvero::Game
