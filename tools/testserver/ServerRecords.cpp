/*
 * Writes the records that sit inside larger messages, appending each to the caller's DataWriter in
 * wire order. Fields missing from the structs go out as constants. The records carry no length of
 * their own, so a field added, dropped or reordered shifts all that follows it.
 */
#include "testserver/ServerRecords.h"

#include "core/DataWriter.h"

namespace Nuvero::Tools::ServerRecords {

void WriteCharacterInfo(Game::DataWriter& out, const CharacterInfo& character) {
  out.WriteByte(0);
  out.WriteUTF(character.name);
  out.WriteByte(character.look);
  out.WriteByte(character.gender);
  out.WriteByte(character.classId);
  out.WriteByte(0);
  out.WriteByte(0);
  out.WriteShort(250);
  // Hp, max hp, mp and max mp, all 100.
  for (int i = 0; i < 4; ++i) out.WriteInt(100);
  out.WriteLong(0);
  out.WriteShort(character.x);
  out.WriteShort(character.y);
  // The trade state and then three counts. They are 0 because no entries are written after them.
  out.WriteByte(0);
  out.WriteByte(0);
  out.WriteByte(0);
  out.WriteByte(0);
  out.WriteByte(-1);
  out.WriteByte(0);
  out.WriteByte(0);
}

void WriteMonster(Game::DataWriter& out, const Monster& mob) {
  out.WriteShort(mob.id);
  out.WriteBoolean(true);
  out.WriteUTF(mob.name);
  out.WriteShort(mob.templateId);
  out.WriteShort(mob.x);
  out.WriteShort(mob.y);
  out.WriteShort(1);
  out.WriteByte(0);
  out.WriteByte(0);
  // Current and maximum hp are the same number, so a monster appears at full health.
  out.WriteInt(mob.hp);
  out.WriteInt(mob.hp);
  out.WriteInt(0);
  out.WriteByte(mob.bossKind);
  out.WriteByte(0);
}

void WriteGroundItem(Game::DataWriter& out, const GroundItem& item) {
  out.WriteInt(item.owner);
  out.WriteShort(item.id);
  out.WriteShort(item.x);
  out.WriteShort(item.y);
  out.WriteShort(item.itemId);
  out.WriteBoolean(false);
  out.WriteLong(0);
  out.WriteInt(item.amount);
  out.WriteShort(0);
}

void WriteBagItem(Game::DataWriter& out, const BagItem& item) {
  out.WriteShort(item.templateId);
  out.WriteBoolean(item.locked);
  out.WriteLong(item.expiry);
  // The record holds no mark of which form follows, so `worn` has to agree with what the reader
  // expects of the template.
  if (item.worn) {
    out.WriteByte(0);
    out.WriteByte(item.level);
    out.WriteUTF(item.options);
  } else {
    out.WriteInt(item.amount);
  }
  out.WriteShort(item.bagIndex);
}

}  // namespace Nuvero::Tools::ServerRecords
