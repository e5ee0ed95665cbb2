// The requests of items, the bag, the storage chest and the mailbox.
#include "core/Message.h"
#include "data/Thu.h"
#include "net/GameService.h"

namespace Nuvero::Game {

// The slot is a bag position, written as a short like the other bag positions in these requests.
void GameService::UseItem(int bagSlot) {
  SendWithShort(Create(116), bagSlot);
}

void GameService::SortItems(int containerType) {
  SendWithByte(Create(117), containerType);
}

void GameService::SellItem(int bagSlot, bool autoSell) {
  auto message = Create(119);
  message->WriteShort(bagSlot);
  // The flag is sent on manual sales too, so the message has the same shape in both cases.
  message->WriteBoolean(autoSell);
  Send(message);
}

void GameService::SyncBagItemCount(int itemCount) {
  SendWithShort(Create(-56), itemCount);
}

void GameService::SwapEquipSet(int setIndex) {
  SendWithByte(Create(35), setIndex);
}

void GameService::ExpandChest() {
  Send(-123, -82);
}

// Deposit and withdrawal have identical payloads. The direction lies in the sub-command alone, -46
// here and -45 in WithdrawChestMoney, not in the sign of the amount.
void GameService::DepositChestMoney(int currencyType, int32_t amount) {
  auto message = Create(-123, -46);
  message->WriteByte(currencyType);
  message->WriteInt(amount);
  Send(message);
}

void GameService::WithdrawChestMoney(int currencyType, int32_t amount) {
  auto message = Create(-123, -45);
  message->WriteByte(currencyType);
  message->WriteInt(amount);
  Send(message);
}

void GameService::SplitItem(int bagSlot, int quantity) {
  auto message = Create(118);
  message->WriteShort(bagSlot);
  message->WriteShort(quantity);
  Send(message);
}

// Ends after the option. The three-argument overload uses the same command, so (4, 1) sends 4 and
// 1, while (4, 1, 0) sends an extra 0; passing 0 is not the same as leaving the suboption out.
void GameService::SelectItemUseOption(int itemSlot, int option) {
  auto message = Create(-25);
  message->WriteShort(itemSlot);
  message->WriteByte(option);
  Send(message);
}

void GameService::SelectItemUseOption(int itemSlot, int option, int subOption) {
  auto message = Create(-25);
  message->WriteShort(itemSlot);
  message->WriteByte(option);
  message->WriteByte(subOption);
  Send(message);
}

void GameService::RequestBagInfo() {
  Send(-95);
}

// Worn items are named by item type, not by a bag slot, and the type is written as a byte.
void GameService::UnequipItem(int itemType) {
  SendWithByte(Create(113), itemType);
}

void GameService::UnequipExtensionBag(int extensionSlot) {
  SendWithByte(Create(112), extensionSlot);
}

void GameService::UnequipPetItem(int petSlot) {
  SendWithByte(Create(-116), petSlot);
}

void GameService::StoreItemInChest(int bagSlot) {
  SendWithShort(Create(115), bagSlot);
}

void GameService::TakeItemFromChest(int chestSlot) {
  SendWithShort(Create(114), chestSlot);
}

void GameService::EquipBackupSetItem(int bagSlot) {
  SendWithShort(Create(36), bagSlot);
}

// Mirrors UnequipItem for the backup set: equipping takes a bag slot as a short, taking off takes
// an item type as a byte.
void GameService::UnequipBackupSetItem(int itemType) {
  SendWithByte(Create(37), itemType);
}

void GameService::DropItem(int bagSlot) {
  SendWithShort(Create(111), bagSlot);
}

void GameService::AppraiseItem(int bagSlot) {
  SendWithShort(Create(-3), bagSlot);
}

// ---- Mail ------------------------------------------------------------------------

void GameService::SendMail(std::u16string_view recipient, std::u16string_view subject,
                           std::u16string_view content, int32_t silver, int attachmentSlot) {
  // The three texts come first and in this order; they share one type, so swapped arguments go
  // unnoticed by the compiler. Silver and the attachment slot are written on every call, even for
  // a mail that has neither.
  auto message = Create(87);
  message->WriteUTF(recipient);
  message->WriteUTF(subject);
  message->WriteUTF(content);
  message->WriteInt(silver);
  message->WriteShort(attachmentSlot);
  Send(message);
}

// Walks the list twice because the count precedes the ids. Three entries with an empty one in the
// middle give a count of 2 and two ids. An empty list still sends a message, with a count of 0.
void GameService::DeleteMails(std::span<const std::shared_ptr<Thu>> mails) {
  auto message = Create(88);
  int count = 0;
  // Adds 1 for each entry that is not null.
  for (const auto& mail : mails) count += mail != nullptr;
  message->WriteShort(count);
  for (const auto& mail : mails) {
    // Has to skip exactly the entries left out of the count, or the ids would no longer match it.
    if (mail) message->WriteShort(mail->id);
  }
  Send(message);
}

void GameService::MarkMailRead(int mailId) {
  SendWithShort(Create(96), mailId);
}

void GameService::ClaimMailAttachment(int mailId) {
  SendWithShort(Create(95), mailId);
}

// Names no mails, in contrast to ClaimMailAttachment, which sends one id.
void GameService::ClaimAllMailAttachments() {
  Send(-123, -50);
}

}  // namespace Nuvero::Game
