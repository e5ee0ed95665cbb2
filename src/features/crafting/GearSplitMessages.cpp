// The server's answers to the gear split and combine windows.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Message.h"
#include "data/Item.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/crafting/SplitWindows.h"
#include "features/events/EventMessageHandlers.h"
#include "features/items/ItemMessageHandlers.h"
#include "game/GameScreen.h"

namespace Nuvero::Game {

namespace {

// The game screen's top window is of the type.
template <class TWindow>
bool TopWindowIs() {
  const auto game = GameScreen::GetInstanceOrNull();
  return game && dynamic_cast<TWindow*>(game->topWindow) != nullptr;
}

}  // namespace

void CraftingMessageHandlers::OnReceiveCostumeSplitPreview(Message& msg) {
  // A negative count or a part that cannot be read drops the preview whole.
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    const int32_t count = reader.ReadByte();
    if (count < 0) throw BadCraftMessage("negative count " + std::to_string(count));
    std::vector<std::shared_ptr<Item>> parts;
    parts.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) parts.push_back(reader.ReadItem());
    if (auto* window = CraftResultReader::NewestWindow<GearSplitWindowBase>())
      window->OnSplitPreview(std::move(parts));
  });
}

void CraftingMessageHandlers::OnSplitPreviewElseStorageBoxSlot(Message& msg) {
  if (TopWindowIs<TachTantoWindow>()) {
    OnReceiveCostumeSplitPreview(msg);
    return;
  }
  ItemMessageHandlers::OnStorageBoxSlotUpdate(msg);
}

void CraftingMessageHandlers::OnReceiveCostumeSplitResult(Message& msg) {
  // The split item's cell empties first; what comes after a fault is not applied.
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    CraftResultReader::Empty(reader.ReadContainerSlot(CraftResultReader::Container::WornElseBag));
    const auto item = reader.ReadItem();
    item->index = -1;
    if (auto* window = CraftResultReader::NewestWindow<GearSplitWindowBase>()) window->OnSplitDone(item);
  });
}

void CraftingMessageHandlers::OnCombineResultElseVillageRanking(Message& msg) {
  // Under the tanto combine window the command is that window's result.
  if (TopWindowIs<GhepTantoWindow>()) {
    OnReceiveCostumeCombineResult(msg);
    return;
  }
  EventMessageHandlers::OnReceiveVillageBattlefieldRanking(msg);
}

void CraftingMessageHandlers::OnReceiveCostumeCombineResult(Message& msg) {
  // Each entry opens with its container code: the combined item first, stored at once, then the
  // cells used up, each emptied as it is read. A fault stops there and leaves the window alone.
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    const int32_t count = reader.ReadCount(3);
    std::shared_ptr<Item> combined;
    for (int32_t i = 0; i < count; ++i) {
      if (i == 0) {
        const auto record = reader.ReadContainerThenItem(CraftResultReader::Cell::WornByType);
        record.Store();
        combined = record.item;
      } else {
        CraftResultReader::Empty(reader.ReadContainerSlot(CraftResultReader::Container::WornElseBag));
      }
    }
    if (auto* window = CraftResultReader::NewestWindow<CombineWindow>()) window->OnCombineDone(combined);
  });
}

}  // namespace Nuvero::Game
