// The requests of crafting and equipment upgrades: each names the item it
// works on by container type and index, and the materials of its slots as
// placed item lists.
#include <vector>

#include "core/Message.h"
#include "data/Item.h"
#include "net/GameService.h"

namespace Nuvero::Game {

// The action is a sub-command of -123, not a command of its own. PreviewItemRefineLegacy therefore
// passes -39 here without clashing with ChangeEquipmentElement, which uses -39 as a top-level
// command.
void GameService::SendFunctionItemSlot(int action, int containerType, int index) {
  SendWithItemSlot(Create(-123, action), containerType, index);
}

// Only writes and never sends, so the caller keeps control of the message. The item being upgraded
// comes first, then the gems.
void GameService::WriteGearUpgradePayload(Message& message, int containerType, int index, ItemSlots gems) {
  WriteItemSlot(message, containerType, index);
  WritePlacedItemIndexList(message, gems);
}

// Takes a message that may already hold leading fields and adds the item slot as the last one. The
// message must not be null, as it is dereferenced straight away.
void GameService::SendWithItemSlot(std::shared_ptr<Message> message, int containerType, int index) {
  WriteItemSlot(*message, containerType, index);
  // Moving the handle empties it, so the slot has to be written before this.
  Send(std::move(message));
}

// The gear upgrades differ only in the command of the message they pass in; a change to the
// payload here reaches all of them.
void GameService::SendGearUpgrade(std::shared_ptr<Message> message, int containerType, int index,
                                  ItemSlots gems) {
  WriteGearUpgradePayload(*message, containerType, index, gems);
  Send(std::move(message));
}

void GameService::ExchangeExplosiveTag(int containerType, int index) {
  SendFunctionItemSlot(-48, containerType, index);
}

void GameService::Craft(int recipeIndex) {
  SendWithByte(Create(-24), recipeIndex);
}

// The payment flag goes ahead of the stones, so the variable-length list stays at the end of the
// payload.
void GameService::CombineStones(bool payWithLockedSilver, ItemSlots stones) {
  auto message = Create(108);
  message->WriteBoolean(payWithLockedSilver);
  WritePlacedItemIndexList(*message, stones);
  Send(message);
}

void GameService::EnhanceItem(int containerType, int index, int talismanIndex, ItemSlots stones) {
  auto message = Create(107);
  WriteItemSlot(*message, containerType, index);
  // The talisman index sits between the item and the stones. It is written on every call, so a
  // caller without a talisman still has to pass some value.
  message->WriteShort(talismanIndex);
  WritePlacedItemIndexList(*message, stones);
  Send(message);
}

void GameService::UpgradeExplosiveTag(int statIndex, int containerType, int index, ItemSlots crystals) {
  auto message = Create(106);
  // Here the stat comes before the item slot, unlike EnhanceItem, which starts with the item.
  message->WriteByte(statIndex);
  WriteItemSlot(*message, containerType, index);
  WritePlacedItemIndexList(*message, crystals);
  Send(message);
}

void GameService::RemoveItemEnhancement(int containerType, int index) {
  SendWithItemSlot(Create(105), containerType, index);
}

// Source and target are pairs of plain ints, so exchanging them compiles and reverses the
// direction of the transfer. The source pair is written first.
void GameService::TransferItemEnhancement(int sourceContainerType, int sourceIndex, int targetContainerType,
                                          int targetIndex, int talismanIndex) {
  auto message = Create(104);
  WriteItemSlot(*message, sourceContainerType, sourceIndex);
  WriteItemSlot(*message, targetContainerType, targetIndex);
  message->WriteShort(talismanIndex);
  Send(message);
}

void GameService::InlayGems(int containerType, int index, ItemSlots gems) {
  auto message = Create(-46);
  WriteItemSlot(*message, containerType, index);
  WritePlacedItemIndexList(*message, gems);
  Send(message);
}

void GameService::UnlockGemSlot() {
  Send(-123, -69);
}

void GameService::RemoveGems(int containerType, int index, int gemItemId) {
  auto message = Create(-47);
  WriteItemSlot(*message, containerType, index);
  // The gem is named by its item id, not by a position within the item.
  message->WriteShort(gemItemId);
  Send(message);
}

void GameService::RefineItem(ItemSlots orderedItems) {
  SendWithSlotList(Create(-123, -16), orderedItems);
}

// Names the item, the stone and the option line as separate fields, while RefineItem sends its
// items as one list whose order comes from the caller.
void GameService::RefineItemLegacy(int containerType, int index, int stoneIndex, int optionLine) {
  auto message = Create(-123, -38);
  WriteItemSlot(*message, containerType, index);
  message->WriteShort(stoneIndex);
  message->WriteByte(optionLine);
  Send(message);
}

void GameService::PreviewItemRefineLegacy(int containerType, int index) {
  SendFunctionItemSlot(-39, containerType, index);
}

void GameService::CombineItem(ItemSlots slotItems) {
  SendWithSlotList(Create(-123, -13), slotItems);
}

void GameService::PreviewItemCombine(int containerType, int index) {
  SendFunctionItemSlot(-12, containerType, index);
}

void GameService::ExchangeItem(int containerType, int index, ItemSlots crystals) {
  auto message = Create(-123, -10);
  // The count covers the main item as well as the crystals: with 3 placed crystals it is 4, and
  // with none it is 1. The main item is therefore the first entry of the list, and the crystals
  // follow it without a second count.
  message->WriteByte(CountPlacedItems(crystals) + 1);
  WriteItemSlot(*message, containerType, index);
  WritePlacedItemSlots(*message, crystals);
  Send(message);
}

void GameService::PreviewItemExchange(int containerType, int index) {
  SendFunctionItemSlot(-11, containerType, index);
}

void GameService::ExchangeSecretBook(ItemSlots fragments) {
  SendWithIndexList(Create(-123, -86), fragments);
}

void GameService::UpgradeSecretBook(ItemSlots scrolls) {
  SendWithSlotList(Create(-96), scrolls);
}

void GameService::ExchangeEquipmentForCrystals(ItemSlots items) {
  SendWithSlotList(Create(-20), items);
}

void GameService::ExchangeEquipment(int tableId, ItemSlots items) {
  auto message = Create(-34);
  message->WriteByte(tableId);
  // The list is followed by nothing here, whereas ChangeEquipmentElement puts the element byte
  // after it.
  WritePlacedItemSlotList(*message, items);
  Send(message);
}

void GameService::ChangeEquipmentElement(int tableId, ItemSlots items, int element) {
  auto message = Create(-39);
  message->WriteByte(tableId);
  WritePlacedItemSlotList(*message, items);
  message->WriteByte(element);
  Send(message);
}

void GameService::TransferPills(ItemSlots pills) {
  SendWithIndexList(Create(-123, -53), pills);
}

void GameService::UpgradeHokageGear(int containerType, int index, ItemSlots gems) {
  SendGearUpgrade(Create(-35), containerType, index, gems);
}

void GameService::UpgradeSixPathsGear(int containerType, int index, ItemSlots gems) {
  SendGearUpgrade(Create(-123, -17), containerType, index, gems);
}

void GameService::UpgradeHeavenlyPathGear(int containerType, int index, ItemSlots gems) {
  SendGearUpgrade(Create(-123, -117), containerType, index, gems);
}

void GameService::UpgradeInfinityGear(int containerType, int index, ItemSlots gems) {
  SendGearUpgrade(Create(-123, -118), containerType, index, gems);
}

// Builds a compact list with the main item in front, then sends each entry by its slot. With ids
// 5, empty, 7, 9 and main id 7, the order sent is 7, 5, 9 and the count is 3. If nothing matches
// the main id, the caller's order stays; if every slot is empty, a count of 0 is still sent.
void GameService::RequestGearCombine(int command, ItemSlots materials, int32_t mainItemId) {
  // Holds borrowed pointers only. The items stay owned by the elements of materials, which must
  // outlive the loop that writes the slots.
  std::vector<const Item*> ordered;
  ordered.reserve(materials.size());
  for (const auto& material : materials) {
    // Empty slots have to be dropped before the count is taken, or the count would exceed the
    // slots written.
    if (!material) continue;
    if (material->id == mainItemId) {
      // With several materials of the main id, each later one goes in front of the earlier: 7a, 5,
      // 7b becomes 7b, 7a, 5.
      ordered.insert(ordered.begin(), material.get());
    } else {
      ordered.push_back(material.get());
    }
  }
  auto message = Create(command);
  // Counts the filtered list, not materials, so it matches the number of slots written below.
  message->WriteByte(static_cast<int>(ordered.size()));
  for (const Item* material : ordered) WriteItemSlot(*message, material->containerType, material->index);
  Send(message);
}

// The caller chooses the command, as in RequestGearCombine, but a split names one item and has no
// count.
void GameService::RequestGearSplit(int command, int containerType, int index) {
  SendWithItemSlot(Create(command), containerType, index);
}

}  // namespace Nuvero::Game
