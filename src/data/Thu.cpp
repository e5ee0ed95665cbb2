/*
 * Reads one letter's fields in wire order and lets its attachments be tested, valued and cleared
 * together.
 */
#include "data/Thu.h"

#include "core/Message.h"
#include "data/Item.h"

namespace Nuvero::Game {

void Thu::Read(Message& msg) {
  id = msg.ReadShort();
  isRead = msg.ReadBoolean();
  sender = msg.ReadUTF();
  title = msg.ReadUTF();
  content = msg.ReadUTF();
  vang = msg.ReadInt();
  vangKhoa = msg.ReadInt();
  bac = msg.ReadInt();
  bacKhoa = msg.ReadInt();
  exp = msg.ReadLong();
  expireTime = msg.ReadInt();
  auto attached = std::make_shared<Item>();
  attached->Read(msg);
  // The item record is read even when nothing is attached, so its bytes are consumed; a negative
  // id leaves item as it was, null on a new letter.
  if (attached->id >= 0) item = std::move(attached);
}

bool Thu::HasAttachment() const {
  return item != nullptr || vang >= 1 || vangKhoa >= 1 || bac >= 1 || bacKhoa >= 1 || exp > 0;
}

int64_t Thu::GetAttachedAmount() const {
  for (const int32_t amount : {vang, vangKhoa, bac, bacKhoa}) {
    if (amount >= 1) return amount;
  }
  return exp > 0 ? exp : 0;
}

void Thu::ClearAttachments() {
  item.reset();
  vang = vangKhoa = bac = bacKhoa = 0;
  exp = 0;
}

}  // namespace Nuvero::Game
