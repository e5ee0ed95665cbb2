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
  if (attached->id >= 0) item = std::move(attached);
}

}  // namespace Nuvero::Game
