/*
 * Builds the layer lists of a character's look and finds which layer group a look uses.
 * AppearanceTable turns class, gender, look and upgrade level into a group id, and the
 * PartLayerGroup with that id appends clones of its table layers to a list. Clones come from a
 * per-thread store that Recycle refills, or are taken over from an earlier list when they still
 * match.
 */
#include "data/PartLayer.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "data/DataCenter.h"

namespace Nuvero::Game {

namespace {

// Clones that were recycled; a character rebuilds its layers on each tick its look
// changes (a mounted one every tick), so the store holds enough for a crowded map
// (a few hundred characters of a few layers each, some 100 bytes a layer).
constexpr size_t MaxRecycledLayers = 4096;
// Each thread has its own store, so no lock is needed; a layer recycled on one thread is reused
// only there.
std::vector<std::shared_ptr<PartLayer>>& RecycledLayers() {
  thread_local std::vector<std::shared_ptr<PartLayer>> recycled;
  return recycled;
}

}  // namespace

void PartLayer::Recycle(std::vector<std::shared_ptr<PartLayer>>& layers) {
  auto& recycled = RecycledLayers();
  for (auto& layer : layers) {
    if (recycled.size() >= MaxRecycledLayers) break;
    // A count of 1 means that this list is the sole owner. A layer held elsewhere must not enter
    // the store, since its next reuse would overwrite it under the other holder; clear() below
    // merely drops this list's share.
    if (layer && layer.use_count() == 1) recycled.push_back(std::move(layer));
  }
  layers.clear();
}

std::shared_ptr<PartLayer> PartLayer::CloneLayer() const {
  auto& recycled = RecycledLayers();
  std::shared_ptr<PartLayer> clone;
  if (recycled.empty()) {
    clone = std::make_shared<PartLayer>();
  } else {
    clone = std::move(recycled.back());
    recycled.pop_back();
  }
  // A recycled layer still carries its previous contents, so each field has to be assigned. A
  // field added to PartLayer must be copied here and compared in IsCloneOf. The frames are shared,
  // not copied: changing them through a clone changes the table layer too.
  clone->id = id;
  clone->layerType = layerType;
  clone->hueShift = hueShift;
  clone->frames = frames;
  return clone;
}

// The pointer leads into the shared frame list and is valid only while that list lives and is not
// resized.
const PartFrame* PartLayer::FrameAt(int32_t pose) const {
  if (!frames || pose < 0 || static_cast<size_t>(pose) >= frames->size()) return nullptr;
  return &(*frames)[static_cast<size_t>(pose)];
}

void PartLayerGroup::AddLayers(std::vector<std::shared_ptr<PartLayer>>& layers, int32_t hueShift) const {
  static const std::vector<std::shared_ptr<PartLayer>> nothingReusable;
  AddLayers(layers, hueShift, nothingReusable);
}

// Walks the ids as AddLayers does, and the two must stay in step. On a mismatch it returns false
// and leaves place untouched; on success place moves past the matched layers, ready for the next
// group.
bool PartLayerGroup::TakesBackAll(const std::vector<std::shared_ptr<PartLayer>>& reusable, size_t& place,
                                  int32_t hueShift) const {
  // Nothing here writes to memory: the tables' sizes are read once.
  const auto& table = DataCenter::GetInstance().partLayers;
  const std::shared_ptr<PartLayer>* const sources = table.data();
  const size_t sourceCount = table.size();
  const std::shared_ptr<PartLayer>* const kept = reusable.data();
  const size_t keptCount = reusable.size();
  size_t at = place;
  // Counts down with an unsigned index: the test precedes the decrement, so index 0 is still
  // visited. Ids {4,7,9} are compared in the order 9, 7, 4.
  for (auto i = layerIds.size(); i-- > 0; ++at) {
    const int32_t id = layerIds[i];
    // AddLayers would stop at this id as well, so the layers matched so far are the whole group
    // and the answer is still true.
    if (id < 0 || static_cast<size_t>(id) >= sourceCount || !sources[static_cast<size_t>(id)]) break;
    if (at >= keptCount || !kept[at] || !kept[at]->IsCloneOf(*sources[static_cast<size_t>(id)], hueShift))
      return false;
  }
  place = at;
  return true;
}

void PartLayerGroup::AddLayers(std::vector<std::shared_ptr<PartLayer>>& layers, int32_t hueShift,
                               const std::vector<std::shared_ptr<PartLayer>>& reusable) const {
  const auto& table = DataCenter::GetInstance().partLayers;
  for (auto i = layerIds.size(); i-- > 0;) {
    const int32_t id = layerIds[i];
    if (id < 0 || static_cast<size_t>(id) >= table.size() || !table[static_cast<size_t>(id)]) return;
    const PartLayer& source = *table[static_cast<size_t>(id)];
    const size_t place = layers.size();
    // The old layer object itself is appended. While both lists hold it its use count is above 1,
    // so recycling the old list leaves it alone.
    if (place < reusable.size() && reusable[place] && reusable[place]->IsCloneOf(source, hueShift)) {
      layers.push_back(reusable[place]);
      continue;
    }
    auto clone = source.CloneLayer();
    // CloneLayer copied the hue shift of the table layer; the requested one replaces it on the
    // clone, never on the shared source.
    clone->hueShift = hueShift;
    layers.push_back(std::move(clone));
  }
}

// Levels 8 to 11 give 10, 12 and 13 give 20, 14 and 15 give 30; from 18 on the result stays 60.
int32_t AppearanceTable::UpgradeBlock(int32_t upgradeLevel) {
  if (upgradeLevel < 8) return 0;
  if (upgradeLevel < 12) return 10;
  if (upgradeLevel < 14) return 20;
  if (upgradeLevel < 16) return 30;
  if (upgradeLevel == 16) return 40;
  if (upgradeLevel == 17) return 50;
  return 60;
}

int32_t AppearanceTable::ResolveGroupId(int32_t tableIndex, int8_t gender, int8_t classId, int8_t charLook,
                                        int32_t upgradeLevel, int32_t forcedIndex) {
  // Also throws when the computed index is negative, as with class 0 and look -1 below upgrade
  // level 8.
  if (const auto groupId = FindGroupId(tableIndex, gender, classId, charLook, upgradeLevel, forcedIndex)) {
    return *groupId;
  }
  throw std::out_of_range("appearance table " + std::to_string(tableIndex) + " has no look for class " +
                          std::to_string(classId) + ", look " + std::to_string(charLook));
}

std::optional<int32_t> AppearanceTable::FindGroupId(int32_t tableIndex, int8_t gender, int8_t classId,
                                                    int8_t charLook, int32_t upgradeLevel,
                                                    int32_t forcedIndex) {
  // Class 3 has index 2 for gender 1 and 7 for any other gender; at upgrade level 12 the latter
  // becomes 27. Classes 1 to 5 thus fill one block of ten.
  int32_t index = classId != 0 ? (gender == 1 ? classId - 1 : classId + 4) : charLook;
  if (forcedIndex >= 1) index = forcedIndex;
  index += UpgradeBlock(upgradeLevel);
  const auto& tables = DataCenter::GetInstance().appearanceTables;
  if (tableIndex < 0 || static_cast<size_t>(tableIndex) >= tables.size() ||
      !tables[static_cast<size_t>(tableIndex)])
    return std::nullopt;
  const auto& list = tables[static_cast<size_t>(tableIndex)]->groupIdLists[0];
  if (list.empty() || index < 0) return std::nullopt;
  // An index past the end takes the last entry: 27 in a list of 25 reads entry 24, so short lists
  // still give a look at high upgrade levels.
  if (static_cast<size_t>(index) >= list.size()) index = static_cast<int32_t>(list.size()) - 1;
  return list[static_cast<size_t>(index)];
}

}  // namespace Nuvero::Game
