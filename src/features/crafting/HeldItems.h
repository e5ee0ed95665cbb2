#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Nuvero::Game {

class Item;

// The items a crafting window holds in its slots. A chosen item leaves its container array and
// is held here with its own containerType and index; taking it out, closing the window or
// sorting the bag gives it back through the item move rules: into its own cell when that is
// still empty, onto an equal stack there, else into the first empty cell of its array; with no
// room at all it stays held (logged). A held item never overwrites another.
class HeldItems {
 public:
  using ItemPtr = std::shared_ptr<Item>;

  // The window's slot arrays and single slots; each is read afresh when items go back, so an
  // array may be resized meanwhile. The window outlives the registration.
  void Hold(std::vector<ItemPtr>& slots);
  void Hold(ItemPtr& slot);

  // One held item back home; true when the slot is empty afterwards.
  static bool GiveBack(ItemPtr& slot);
  // Every held item back home, in registration and slot order; true when all went.
  bool GiveBackAll();
  // Empties every slot without giving anything back (the slots only showed items that are
  // already home).
  void Forget();
  bool IsEmpty() const;

 private:
  void ForEachSlot(const std::function<void(ItemPtr&)>& visit) const;

  std::vector<std::vector<ItemPtr>*> arrays;
  std::vector<ItemPtr*> singles;
};

}  // namespace Nuvero::Game
