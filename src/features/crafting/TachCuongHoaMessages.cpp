// The server's answer to the enhancement removal window.
#include "core/Message.h"
#include "data/Item.h"
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/crafting/TachCuongHoaWindow.h"

namespace Nuvero::Game {

// Reads the placed item from the answer and stores it whether or not a window is open, then passes
// it to the newest enhancement removal window, if there is one.
void CraftingMessageHandlers::OnReceiveTachCuongHoaResult(Message& msg) {
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    const auto record = reader.ReadPlacedItem();
    record.Store();
    if (auto* window = CraftResultReader::NewestWindow<TachCuongHoaWindow>())
      window->OnSplitDone(record.item);
  });
}

}  // namespace Nuvero::Game
