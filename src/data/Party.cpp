#include "data/Party.h"

#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "world/Character.h"

namespace Nuvero::Game {

int32_t MemberInfo::GetAvatarIconId() const {
  const auto& icons = DataCenter::GetInstance().avatarIcons;
  if (idChar < 0 || static_cast<size_t>(idChar) >= icons.size() || !icons[static_cast<size_t>(idChar)])
    return -1;
  return icons[static_cast<size_t>(idChar)]->idIcon;
}

bool Party::IsLeader() const {
  return !members.empty() && members.front() && members.front()->name == Character::GetInstance()->name;
}

bool Party::HasMember(std::u16string_view name) const {
  for (const auto& member : members)
    if (member && member->name == name) return true;
  return false;
}

}  // namespace Nuvero::Game
