/*
 * Resolves a member's icon through the avatar table and answers party questions by comparing
 * names.
 */
#include "data/Party.h"

#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/GameTable.h"
#include "data/PlayerRecords.h"

namespace Nuvero::Game {

int32_t MemberInfo::GetAvatarIconId() const {
  const auto icon = GameTable::Find(DataCenter::GetInstance().avatarIcons, idChar);
  return icon ? icon->idIcon : -1;
}

bool Party::IsLeader() const {
  // Leadership depends on order: only the first entry is compared with the player's name, and a
  // null first entry gives false.
  return !members.empty() && members.front() && members.front()->name == PlayerRecords::CurrentPlayerName();
}

bool Party::HasMember(std::u16string_view name) const {
  for (const auto& member : members)
    if (member && member->name == name) return true;
  return false;
}

}  // namespace Nuvero::Game
