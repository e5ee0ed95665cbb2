#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameScreen.h"

namespace Nuvero::Game {

class Item;
class Message;

// A crafting result's item together with the container it goes to. The record was checked when
// it was read: the container has cells and the item's index is one of them.
struct PlacedItemRecord {
  // containerType and index are set; a worn piece's index is its template type.
  std::shared_ptr<Item> item;
  int32_t container = 0;

  // Puts the item into its cell.
  void Store() const;
};

// A cell a crafting result empties (a used-up stone, gem or talisman, a consumed piece).
struct ConsumedSlot {
  int32_t container = 0;
  int32_t index = 0;

  bool operator==(const ConsumedSlot&) const = default;
};

// A crafting result that cannot be applied as sent; the reason goes into the log line.
class BadCraftMessage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one reader of the crafting results. Handlers read everything into locals through it,
// then apply: a count that cannot fit the bytes left, a container without cells, a cell outside
// its container and an item record cut short throw `BadCraftMessage` at the read, so nothing
// read after it is applied. Plain fields cut short read as zeros; `Handle` notes that once.
class CraftResultReader {
 public:
  // Where a record's item goes within its container.
  enum class Cell {
    // Worn pieces (containers 2 and 3) at their template type, the others at the record's index.
    WornByType,
    // At the record's index in every container.
    RecordIndex,
  };
  // How a consumed slot's container code is read.
  enum class Container {
    // The code names the container; one without cells is a bad message.
    Exact,
    // 2 the worn set, 3 the backup set, any other code the bag.
    WornElseBag,
  };
  static constexpr int32_t BagContainer = 0;
  static constexpr int32_t WornContainer = 2;
  static constexpr int32_t BackupContainer = 3;
  // The least bytes of an item record: its template id.
  static constexpr int32_t MinItemBytes = 2;

  explicit CraftResultReader(Message& msg) : msg(msg) {}

  bool ReadBool();
  int8_t ReadByte();
  int16_t ReadShort();
  int64_t ReadLong();

  // A byte count of entries of at least `minBytesEach` bytes; a negative count is none.
  int32_t ReadCount(int32_t minBytesEach);
  // A byte count of short bag cells, then the cells.
  std::vector<ConsumedSlot> ReadBagSlots();
  // A short cell of `container`.
  ConsumedSlot ReadSlot(int32_t container);
  // A byte container code, then a short cell.
  ConsumedSlot ReadContainerSlot(Container rule);
  // An item record, then its byte container code.
  PlacedItemRecord ReadPlacedItem(Cell rule = Cell::WornByType);
  // A byte container code, then an item record.
  PlacedItemRecord ReadContainerThenItem(Cell rule);
  // An item record shown by a window only (its index is not checked).
  std::shared_ptr<Item> ReadItem();

  // Empties a cell; a worn-set cell brings the mount effect in step.
  static void Empty(const ConsumedSlot& slot);
  static void Empty(std::span<const ConsumedSlot> slots);
  // A cell of a container, checked as a read cell is.
  static ConsumedSlot CheckedSlot(int32_t container, int32_t index);
  // The container's cells; null for a code without an array.
  static std::vector<std::shared_ptr<Item>>* Cells(int32_t container);

  // Runs `body` over the message: a `BadCraftMessage` or any other failure is logged once as
  // "[Nuvero-Craft] bad message <label>: <reason>" (label: the command, or `label` when given);
  // what the body applied before it stays. A body that read past the end without failing is
  // logged once too.
  static void Handle(Message& msg, const std::function<void(CraftResultReader&)>& body,
                     const std::string& label = {});

  // The newest window of a type on the game screen's stack: a popup or dialog over it does not
  // hide it from its result. Null without a game screen or such a window.
  template <class TWindow>
  static TWindow* NewestWindow() {
    const auto game = GameScreen::GetInstanceOrNull();
    if (!game) return nullptr;
    for (auto it = game->windowStack.rbegin(); it != game->windowStack.rend(); ++it) {
      if (auto* window = dynamic_cast<TWindow*>(it->get())) return window;
    }
    return nullptr;
  }

 private:
  void RequireWhole(const char* what) const;
  static int32_t RequireCell(int32_t container, int32_t index);
  PlacedItemRecord Place(std::shared_ptr<Item> item, int32_t container, Cell rule) const;

  Message& msg;
};

}  // namespace Nuvero::Game
