/*
 * Turns the bytes of a crafting reply into checked records, then writes those records into the
 * player's container arrays. Handle wraps the message in a reader and runs the caller's body. The
 * read methods all advance that one message, so a body must call them in the order the fields were
 * sent. Cells are checked while reading against the arrays of the Character singleton, and Store
 * and Empty fetch the same arrays again when the result is applied.
 */
#include "features/crafting/CraftResultReader.h"

#include <exception>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

Character& Me() {
  return *Character::GetInstance();
}

}  // namespace

// Looks the container up and checks the index again, because the body may have run other steps
// since the record was read. A cell that no longer fits throws here, whereas Empty skips it
// silently.
void PlacedItemRecord::Store() const {
  auto* cells = CraftResultReader::Cells(container);
  if (cells == nullptr || !item || item->index < 0 || static_cast<size_t>(item->index) >= cells->size())
    throw BadCraftMessage("placed item outside container " + std::to_string(container));
  (*cells)[static_cast<size_t>(item->index)] = item;
}

bool CraftResultReader::ReadBool() {
  return msg.ReadBoolean();
}

int8_t CraftResultReader::ReadByte() {
  return msg.ReadByte();
}

int16_t CraftResultReader::ReadShort() {
  return msg.ReadShort();
}

int64_t CraftResultReader::ReadLong() {
  return msg.ReadLong();
}

int32_t CraftResultReader::ReadCount(int32_t minBytesEach) {
  const int32_t count = msg.ReadByte();
  // Must come before the test for zero: a missing byte reads as zero and would otherwise pass for
  // an empty list.
  RequireWhole("count");
  if (count <= 0) return 0;
  // With minBytesEach 2, a count of 5 needs 10 bytes, so 9 left throws before the caller reserves
  // or loops. The product is taken in 64 bits so that it cannot overflow.
  if (static_cast<int64_t>(count) * minBytesEach > msg.Available())
    throw BadCraftMessage("count " + std::to_string(count) + " does not fit the bytes left");
  return count;
}

std::vector<ConsumedSlot> CraftResultReader::ReadBagSlots() {
  const int32_t count = ReadCount(2);
  std::vector<ConsumedSlot> slots;
  slots.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) slots.push_back(ReadSlot(BagContainer));
  return slots;
}

ConsumedSlot CraftResultReader::ReadSlot(int32_t container) {
  const int32_t index = msg.ReadShort();
  RequireWhole("cell");
  return CheckedSlot(container, index);
}

ConsumedSlot CraftResultReader::ReadContainerSlot(Container rule) {
  // Needs no check of its own: if this byte is missing, the short after it is missing too, and
  // ReadSlot throws.
  int32_t container = msg.ReadByte();
  if (rule == Container::WornElseBag && container != WornContainer && container != BackupContainer)
    container = BagContainer;
  return ReadSlot(container);
}

PlacedItemRecord CraftResultReader::ReadPlacedItem(Cell rule) {
  auto item = ReadItem();
  const int32_t container = msg.ReadByte();
  RequireWhole("item container");
  return Place(std::move(item), container, rule);
}

PlacedItemRecord CraftResultReader::ReadContainerThenItem(Cell rule) {
  const int32_t container = msg.ReadByte();
  RequireWhole("item container");
  if (Cells(container) == nullptr)
    throw BadCraftMessage("container " + std::to_string(container) + " has no cells");
  return Place(ReadItem(), container, rule);
}

std::shared_ptr<Item> CraftResultReader::ReadItem() {
  auto item = std::make_shared<Item>();
  try {
    item->Read(msg);
  } catch (const std::exception& error) {
    // Rethrown as BadCraftMessage, so callers see one exception type for an unreadable item.
    throw BadCraftMessage(error.what());
  }
  // Zeros past the end would make a template-0 item of cell 0: such a record is not stored.
  RequireWhole("item");
  if (item->id < 0) throw BadCraftMessage("empty item record");
  return item;
}

// Emptying a cell that is already empty is allowed, so a slot listed twice does not fail.
void CraftResultReader::Empty(const ConsumedSlot& slot) {
  auto* cells = Cells(slot.container);
  if (cells == nullptr || slot.index < 0 || static_cast<size_t>(slot.index) >= cells->size()) return;
  (*cells)[static_cast<size_t>(slot.index)] = nullptr;
  if (slot.container == WornContainer) Me().CapNhatEffect100();
}

void CraftResultReader::Empty(std::span<const ConsumedSlot> slots) {
  for (const auto& slot : slots) Empty(slot);
}

ConsumedSlot CraftResultReader::CheckedSlot(int32_t container, int32_t index) {
  return {container, RequireCell(container, index)};
}

std::vector<std::shared_ptr<Item>>* CraftResultReader::Cells(int32_t container) {
  return Me().GetItemArray(container);
}

void CraftResultReader::Handle(Message& msg, const std::function<void(CraftResultReader&)>& body,
                               const std::string& label) {
  const std::string name = label.empty() ? std::to_string(msg.cmd) : label;
  try {
    CraftResultReader reader(msg);
    body(reader);
    if (msg.RanPastEnd()) Utils::Println("[Nuvero-Craft] bad message " + name + ": cut short, zeros read");
  } catch (const std::exception& error) {
    Utils::Println("[Nuvero-Craft] bad message " + name + ": " + error.what());
  }
}

void CraftResultReader::RequireWhole(const char* what) const {
  if (msg.RanPastEnd()) throw BadCraftMessage(std::string(what) + " cut short");
}

int32_t CraftResultReader::RequireCell(int32_t container, int32_t index) {
  const auto* cells = Cells(container);
  if (cells == nullptr) throw BadCraftMessage("container " + std::to_string(container) + " has no cells");
  if (index < 0 || static_cast<size_t>(index) >= cells->size())
    throw BadCraftMessage("container " + std::to_string(container) + " cell " + std::to_string(index) +
                          " outside " + std::to_string(cells->size()));
  return index;
}

// The template type replaces the record's index before RequireCell runs, so it is range-checked as
// well. Under WornByType, an item of type 5 with index 12 goes to cell 5 of container 2, but to
// cell 12 of container 0.
PlacedItemRecord CraftResultReader::Place(std::shared_ptr<Item> item, int32_t container, Cell rule) const {
  item->containerType = container;
  if (rule == Cell::WornByType && (container == WornContainer || container == BackupContainer)) {
    const auto templ = item->GetItemTemplate();
    if (!templ) throw BadCraftMessage("worn item " + std::to_string(item->id) + " without a template");
    item->index = templ->type;
  }
  item->index = RequireCell(container, item->index);
  return {std::move(item), container};
}

}  // namespace Nuvero::Game
