#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvero::Game {

class Item;
class UiContainer;

// Items staged in a feature window's slots before its confirm button: a chosen item leaves the
// player's item array for a slot of the window, a taken-out item goes back. Nothing is sent; the
// server's next inventory replaces the arrays anyway.
//
// Every move first works out where the item comes from and where it goes, then changes both in
// one step that cannot throw, so an item is never in neither place nor in both. Items are found
// by identity (the same object), never by value.
namespace ItemMoves {

using ItemPtr = std::shared_ptr<Item>;
using ItemArray = std::vector<ItemPtr>;
// A window's slot array, or one single slot field seen as an array of one.
using Slots = std::span<ItemPtr>;

enum class Rule : uint8_t {
  // ---- Choose rules
  // Into the one slot; the slot's previous item first goes back to its own home array.
  Replace,
  // As Replace, the previous item going back to the bag.
  ReplaceToBag,
  // The whole stack into the first empty slot.
  FirstFree,
  // A one-unit copy into the first empty slot; the stack loses one unit.
  OneUnitFirstFree,
  // The slot's previous unit back to the source array, then a one-unit copy into the slot.
  OneUnitFixedSlot,
  // ---- Take-out rules (the item searched for in the slots, in slot order)
  // Back to its home array.
  Home,
  // As Home, adding to a stack of the same id and lock whose template stacks.
  HomeStacking,
  // Back to the bag.
  Bag,
  // As Bag, adding to a stack of the same id and lock.
  BagMerging,
};

// What a choose came to.
enum class Outcome : uint8_t {
  Moved,
  // No empty slot: nothing changed, the caller shows the window's full message.
  Full,
  // Nothing changed (the item is not in its source array, a returning item found no room, or
  // a copy could not be made); logged.
  Unchanged,
};

// A choose rule: `item` from `source` into `slots` (at `slot` for the one-slot rules). A slot
// index past the array throws std::out_of_range before anything changes.
Outcome Choose(Rule rule, const ItemPtr& item, ItemArray& source, Slots slots, size_t slot = 0);
// A take-out rule: the first slot holding `item` goes back. False when no slot holds it.
bool TakeOut(Rule rule, const Item& item, Slots slots);
// The stone slots' merge: a slot holding a stack of the same cell, id and lock takes the
// chosen stack's amount (the server resent it); else a copy of the stack goes into the first
// empty slot. The stack's bag cell becomes empty either way.
Outcome StackMerge(const ItemPtr& item, ItemArray& bag, Slots slots);
// The item in `slot` goes back as the take-out rule says and the slot empties. An item going
// home is written only inside its home array: into its own cell when that is empty, holds this
// very item or allows the rule's merge, else into the array's first empty cell. With no room it
// stays in the slot (logged) and the result is false; an empty slot gives true. An item of index
// -1 (a result a window shows) belongs to no cell: the slot just empties.
bool SendHome(ItemPtr& slot, Rule rule);
// The cell of `source` holding `item` itself: its own index first, else a search; -1 when none.
int32_t FindCell(const ItemArray& source, const Item& item);

// The moves of the item detail popup's "Chọn" and "Lấy ra" buttons in the feature windows, by
// the popup's action id. Each entry names the popup method that runs it (empty for the moves
// the action router runs itself), the window's slot fields it reads, its rule and the message
// of a full slot array.
struct MoveEntry {
  int32_t actionId;
  std::string_view method;
  std::string_view window;
};
std::span<const MoveEntry> MoveTable();
// Runs the move of an action id on the window under the popup and the popup's item. False for
// an id without a move. Failures are handled as the move's entry says: logged, dropped, or
// passed on to the caller (a window of another kind fails with std::bad_cast).
bool RunMove(int32_t actionId, UiContainer* window, const ItemPtr& item);

}  // namespace ItemMoves
}  // namespace Nuvero::Game
