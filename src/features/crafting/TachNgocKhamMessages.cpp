// The server's answer to the gem removal window.
#include "core/Message.h"
#include "data/Item.h"
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/crafting/TachNgocKhamWindow.h"

namespace Nuvero::Game {

void CraftingMessageHandlers::OnReceiveTachNgocKhamResult(Message& msg) {
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    const auto record = reader.ReadPlacedItem();
    record.Store();
    if (auto* window = CraftResultReader::NewestWindow<TachNgocKhamWindow>())
      window->OnSplitDone(record.item);
  });
}

}  // namespace Nuvero::Game
