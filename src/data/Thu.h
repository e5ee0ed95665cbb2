#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Nuvero::Game {

class Item;
class Message;

// One letter of the mailbox, as the server last sent it. The id is a short on
// the wire and in every mail request.
class Thu {
 public:
  // One mail of a mail list: short id, bool read, sender, title, content, int
  // gold, locked gold, silver, locked silver, long exp, int expiry, then an item
  // record whose id below 0 means none.
  void Read(Message& msg);
  // An item, any amount of at least 1 or some experience.
  bool HasAttachment() const;
  // The first amount of at least 1 in the order gold, locked gold, silver, locked silver; else
  // the experience, never below 0.
  int64_t GetAttachedAmount() const;
  // What a claim takes: the item and every amount; the read mark stays.
  void ClearAttachments();

  int32_t id = 0;
  std::u16string sender;
  std::u16string title;
  std::u16string content;
  // The attached item; null when the server sent none.
  std::shared_ptr<Item> item;
  int32_t vang = 0;
  int32_t vangKhoa = 0;
  int32_t bac = 0;
  int32_t bacKhoa = 0;
  int64_t exp = 0;
  bool isRead = false;
  // When the server deletes the letter, in Unix seconds on the server clock.
  int32_t expireTime = 0;
};

}  // namespace Nuvero::Game
