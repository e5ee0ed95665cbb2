#include "world/Character.h"

#include <exception>

#include "core/Message.h"
#include "world/WorldState.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

namespace {

// EquippedItemsBlock: sbyte n, then n times short id, bool locked, long expiry,
// sbyte element, sbyte level, option string.
void SkipEquippedItems(Message& msg) {
  const int8_t count = msg.ReadByte();
  for (int i = 0; i < count; ++i) {
    msg.ReadShort();
    msg.ReadBoolean();
    msg.ReadLong();
    msg.ReadByte();
    msg.ReadByte();
    msg.ReadUTF();
  }
}

// sbyte n, then n StatusEffectRecords: short id, int value, long start, int duration.
void SkipEffects(Message& msg) {
  const int8_t count = msg.ReadByte();
  for (int i = 0; i < count; ++i) {
    msg.ReadShort();
    msg.ReadInt();
    msg.ReadLong();
    msg.ReadInt();
  }
}

// TitleListBlock: sbyte n, then n times name, int expiry, bool isNew and, when
// new, int x, int y, int frame time, int size, sbyte m, m shorts.
void SkipTitles(Message& msg) {
  const int8_t count = msg.ReadByte();
  for (int i = 0; i < count; ++i) {
    msg.ReadUTF();
    msg.ReadInt();
    if (!msg.ReadBoolean()) continue;
    for (int k = 0; k < 4; ++k) msg.ReadInt();
    const int8_t icons = msg.ReadByte();
    for (int k = 0; k < icons; ++k) msg.ReadShort();
  }
}

}  // namespace

void Character::Read(Message& msg) {
  status = msg.ReadByte();
  name = msg.ReadUTF();
  idChar = msg.ReadByte();
  gioiTinh = msg.ReadByte();
  idClass = msg.ReadByte();
  typePK = msg.ReadByte();
  lvPk = msg.ReadByte();
  speedMove = msg.ReadShort() / 100;
  hp = msg.ReadInt();
  hpFull = msg.ReadInt();
  mp = msg.ReadInt();
  mpFull = msg.ReadInt();
  exp = msg.ReadLong();
  x = msg.ReadShort();
  y = msg.ReadShort();
  statusGD = msg.ReadByte();
  SkipEquippedItems(msg);
  SkipEffects(msg);
  SkipTitles(msg);
  selectDanhHieu = msg.ReadByte() + 1;
  rank = msg.ReadByte();
  selectCaiTrang = static_cast<int32_t>(msg.ReadByte()) & 0x7FF;
}

std::shared_ptr<XYEntity> Character::FindGroundBelow(int32_t x, int32_t y) {
  try {
    const XYBlockMap* obstacles = WorldState::Current().ObstacleMap();
    if (obstacles == nullptr) return nullptr;
    auto ground = obstacles->FindGroundBelow(x, y);
    if (!ground || ground->cy - y < 2) return nullptr;
    return ground;
  } catch (const std::exception&) {
    return nullptr;
  }
}

void Character::ReadMe(Message& msg) {
  username = msg.ReadUTF();
  idEntity = msg.ReadInt();
  name = msg.ReadUTF();
  gioiTinh = msg.ReadByte();
  idChar = msg.ReadByte();
  idhe = msg.ReadByte();
  idClass = msg.ReadByte();
}

}  // namespace Nuvero::Game
