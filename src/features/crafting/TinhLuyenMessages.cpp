// The server's answers to the refine-stone enchanting and the option refining windows.
#include <optional>
#include <vector>

#include "core/Message.h"
#include "data/Item.h"
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/crafting/LegacyTinhLuyenWindow.h"
#include "features/crafting/TinhLuyenWindow.h"

namespace Nuvero::Game {

namespace {

// The least bytes of an entry: a container code and a short cell.
constexpr int32_t MinEntryBytes = 3;

}  // namespace

// The reply holds two flags, a count and then the entries, read in that order. The flags and
// entries are read before Store and Empty run, so a read that throws part way reaches neither of
// them.
void CraftingMessageHandlers::BTinhLuyen(Message& msg) {
  CraftResultReader::Handle(
      msg,
      [](CraftResultReader& reader) {
        const bool success = reader.ReadBool();
        const bool levelLowered = reader.ReadBool();
        const int32_t count = reader.ReadCount(MinEntryBytes);
        std::optional<PlacedItemRecord> result;
        std::vector<ConsumedSlot> emptied;
        for (int32_t i = 0; i < count; ++i) {
          // Entry 0 carries a full item and the later ones name only a slot to empty: a count of 3
          // gives one result and two emptied slots, a count of 0 no result at all.
          if (i == 0) {
            result = reader.ReadContainerThenItem(CraftResultReader::Cell::WornByType);
          } else {
            emptied.push_back(reader.ReadContainerSlot(CraftResultReader::Container::WornElseBag));
          }
        }
        if (result) result->Store();
        CraftResultReader::Empty(emptied);
        // Success is tested first, so the lowered flag matters only after a failure.
        const int32_t code = success        ? TinhLuyenWindow::KQ_THANH_CONG
                             : levelLowered ? TinhLuyenWindow::KQ_THAT_BAI_GIAM_CAP
                                            : TinhLuyenWindow::KQ_THAT_BAI;
        // Slots are updated even when no such window is found; the window only shows the outcome.
        if (auto* window = CraftResultReader::NewestWindow<TinhLuyenWindow>())
          window->ApplyResult(code, result ? result->item : nullptr);
      },
      "-123/-16");
}

// Only the window's preview changes here; nothing is stored or emptied.
void CraftingMessageHandlers::OnReceiveLegacyTinhLuyenPreview(Message& msg) {
  CraftResultReader::Handle(
      msg,
      [](CraftResultReader& reader) {
        const auto preview = reader.ReadItem();
        if (auto* window = CraftResultReader::NewestWindow<LegacyTinhLuyenWindow>())
          window->ApplyPreview(preview);
      },
      "-123/-39");
}

void CraftingMessageHandlers::OnReceiveLegacyTinhLuyenResult(Message& msg) {
  CraftResultReader::Handle(
      msg,
      [](CraftResultReader& reader) {
        // The piece comes before the stone's bag slot in the message, so the two reads can't be
        // swapped.
        const auto record = reader.ReadPlacedItem();
        const auto stone = reader.ReadSlot(CraftResultReader::BagContainer);
        record.Store();
        CraftResultReader::Empty(stone);
        if (auto* window = CraftResultReader::NewestWindow<LegacyTinhLuyenWindow>())
          window->ApplyResult(record.item);
      },
      "-123/-38");
}

}  // namespace Nuvero::Game
