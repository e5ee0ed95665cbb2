// The server's answer to the secret book forge window.
#include <string>

#include "core/Utils.h"
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/crafting/LuyenBiKipWindow.h"

namespace Nuvero::Game {

void CraftingMessageHandlers::OnReceiveLuyenBiKipResult(Message& msg) {
  // The used books' cells are emptied as they are read: what was applied before a fault stays.
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    const int32_t used = reader.ReadCount(3);
    int32_t skipped = 0;
    for (int32_t i = 0; i < used; ++i) {
      const int32_t container = reader.ReadByte();
      const int32_t index = reader.ReadShort();
      try {
        CraftResultReader::Empty(CraftResultReader::CheckedSlot(container, index));
      } catch (const BadCraftMessage&) {
        // A cell outside its container names nothing; the other entries still apply.
        ++skipped;
      }
    }
    if (skipped > 0) Utils::Println("[Nuvero-Craft] -96: skipped " + std::to_string(skipped) + " used cells");
    const auto book = reader.ReadPlacedItem();
    book.Store();
    if (auto* window = CraftResultReader::NewestWindow<LuyenBiKipWindow>()) window->OnForgeDone(book.item);
  });
}

}  // namespace Nuvero::Game
