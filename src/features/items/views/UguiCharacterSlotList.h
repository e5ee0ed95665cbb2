#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class Item;
class UguiItemSlot;

// A per-frame pool of item slots under one group: Begin, a slot per Add in painting order, End
// hides the slots the frame did not use.
class UguiCharacterSlotList {
 public:
  using Node = Engine::Platform::RetainedNode;

  UguiCharacterSlotList(Node* parent, const std::string& name);
  ~UguiCharacterSlotList();

  Node* Root() const { return root; }
  void SetVisible(bool visible);

  void Begin() { used = 0; }
  UguiItemSlot& Next();
  void Add(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected);
  void Add(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected,
           const std::u16string& emptyLabel);
  void Add(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected, int32_t emptyIconId);
  void End();
  // The upgrade glows of the slots used this frame.
  void PaintIslands();

  int32_t Used() const { return used; }
  size_t PoolSize() const { return slots.size(); }
  UguiItemSlot& SlotAt(size_t index) const { return *slots[index]; }

 private:
  Node* root;
  std::vector<std::unique_ptr<UguiItemSlot>> slots;
  int32_t used = 0;
};

}  // namespace Nuvero::Game
