#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvero::Game {

// A party or clan member.
class MemberInfo {
 public:
  // The avatar icon of the member's character kind; -1 when the table has none.
  int32_t GetAvatarIconId() const;

  std::u16string name;
  int8_t idClass = 0;
  int8_t idChar = 0;
  int16_t level = 0;
  int16_t extraShort1 = 0;
  int16_t extraShort2 = 0;
  int16_t extraShort3 = 0;
  int16_t extraShort4 = 0;
  int8_t clanRole = 0;
  int32_t contribution = 0;
  int32_t weeklyContribution = 0;
  bool isOnline = false;
  bool isChatBanned = false;
};

// The player's party, or one entry of the party search list.
class Party {
 public:
  // The first member is the player character.
  bool IsLeader() const;
  bool HasMember(std::u16string_view name) const;
  bool ContainsMember(std::u16string_view name) const { return HasMember(name); }
  bool IsEmpty() const { return members.empty(); }
  bool IsFull() const { return memberCount > 5; }

  // Leader first.
  std::vector<std::shared_ptr<MemberInfo>> members;
  bool isLocked = false;
  int32_t memberCount = 0;
};

// A character's clan label.
class ClanTag {
 public:
  std::u16string clanName;
  std::u16string leaderName;
  int32_t role = 0;
};

// One owned territory (map id), or one clan with its territory count.
class ClanTerritory {
 public:
  std::u16string clanName;
  int32_t mapIdOrCount = 0;
};

}  // namespace Nuvero::Game
