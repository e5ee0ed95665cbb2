// The server's answer to the explosive tag upgrade window.
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/crafting/NangCapBuaNoWindow.h"

namespace Nuvero::Game {

void CraftingMessageHandlers::OnReceiveNangCapBuaNoResult(Message& msg) {
  // The tag is stored before the used crystals are read: a fault after it keeps it.
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    const auto tag = reader.ReadPlacedItem();
    tag.Store();
    CraftResultReader::Empty(reader.ReadBagSlots());
    if (auto* window = CraftResultReader::NewestWindow<NangCapBuaNoWindow>()) window->OnUpgradeDone(tag.item);
  });
}

}  // namespace Nuvero::Game
