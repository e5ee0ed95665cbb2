// GameScreen: the local compaction of the bag and the storage chest after a sort or a smaller bag.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "data/DataCenter.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "game/GameScreen.h"

namespace Nuvero::Game {

namespace {

ItemTemplate* TemplateOf(const Item& item) {
  return GameTable::Find(DataCenter::GetInstance().itemTemplates, item.id).get();
}

// Two pieces of one stack: same template, same lock, and the same expiry or none at all.
bool SameStack(const Item& a, const Item& b) {
  return a.id == b.id && a.isLock == b.isLock && (a.expiry == b.expiry || (a.expiry <= 0 && b.expiry <= 0));
}

// The sum of two stacks, held at the largest amount an item can carry.
int32_t MergedAmount(const Item& a, const Item& b) {
  const int64_t sum = static_cast<int64_t>(a.GetAmount()) + b.GetAmount();
  return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void GameScreen::CompactAndStackItems(std::vector<std::shared_ptr<Item>>& items) {
  std::vector<std::shared_ptr<Item>> work;
  work.reserve(items.size());
  for (auto& cell : items) {
    if (!cell) continue;
    // Templates that must stack stay marked for the rest of the run.
    if (auto* templ = TemplateOf(*cell); ItemTemplate::ShouldForceXepChong(templ)) templ->isXepChong = true;
    work.push_back(std::move(cell));
    cell = nullptr;
  }
  for (size_t p = 0; p < work.size(); ++p) {
    auto* templ = TemplateOf(*work[p]);
    if (templ == nullptr || (!templ->isXepChong && !ItemTemplate::ShouldForceXepChong(templ))) continue;
    templ->isXepChong = true;
    // From the back, so that each later piece folds into the first one.
    for (size_t q = work.size() - 1; q > p; --q) {
      if (!SameStack(*work[p], *work[q])) continue;
      work[p]->SetAmount(MergedAmount(*work[p], *work[q]));
      work.erase(work.begin() + static_cast<std::ptrdiff_t>(q));
    }
  }
  for (size_t i = 0; i < work.size(); ++i) {
    work[i]->index = static_cast<int32_t>(i);
    items[i] = std::move(work[i]);
  }
}

}  // namespace Nuvero::Game
