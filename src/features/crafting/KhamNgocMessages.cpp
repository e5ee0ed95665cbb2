// The server's answers to the gem inlay window.
#include <optional>

#include "core/Message.h"
#include "data/Item.h"
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/crafting/KhamNgocWindow.h"

namespace Nuvero::Game {

void CraftingMessageHandlers::OnReceiveKhamNgocResult(Message& msg) {
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    const auto usedGems = reader.ReadBagSlots();
    std::optional<PlacedItemRecord> record;
    try {
      record = reader.ReadPlacedItem();
    } catch (const BadCraftMessage&) {
      // A record cut short still used up the gems; one naming no cell changes nothing.
      if (reader.RanPastEnd()) CraftResultReader::Empty(usedGems);
      throw;
    }
    CraftResultReader::Empty(usedGems);
    record->Store();
    if (auto* window = CraftResultReader::NewestWindow<KhamNgocWindow>())
      window->OnInlayDone(record->item, usedGems);
  });
}

void CraftingMessageHandlers::OnReceiveKhamNgocExtraSlots(Message& msg) {
  CraftResultReader::Handle(
      msg,
      [](CraftResultReader& reader) {
        const int32_t unlocked = reader.ReadByte();
        if (auto* window = CraftResultReader::NewestWindow<KhamNgocWindow>())
          window->extraGemSlots = unlocked;
      },
      "-123/-69");
}

}  // namespace Nuvero::Game
