#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// The sample world's clan, written from its layout:
//   122: sbyte function id 54, UTF clan name, UTF second text, long founded time (ms), short level,
//        int exp, int exp needed, int weekly contribution, int budget, UTF announcement,
//        sbyte stage open count, short n, n x (sbyte role, sbyte class, sbyte avatar, short level,
//        UTF name, int contribution, int weekly contribution, bool online, bool chat banned),
//        short m, m x UTF log line, short k, k items, ubyte s, s x sbyte skill id, long, short
//        recruits left today
// Naruto leads it (role 5) beside a vice leader, an elder and two members, one of them offline
// and muted; its chest holds three piles of potions and skill 1 is unlocked. Its answer comes
// after the player's clan label:
//   -88: int character id, UTF clan name, UTF leader name, sbyte role
class ClanDesk {
 public:
  static constexpr int8_t FunctionId = 54;
  static constexpr int8_t TagCommand = -88;
  // The sample character, Naruto, leads the clan.
  static constexpr int8_t PlayerRole = 5;
  static constexpr const char16_t* ClanName = u"Hỏa Ảnh";

  // The player's clan label.
  static std::vector<uint8_t> TagFrame(int32_t characterId);
  // Whether a request asks for the clan window's function.
  static bool AsksForTheClan(int8_t cmd, const std::vector<uint8_t>& payload);

  // "clan": the record; nothing for any other event.
  static std::optional<std::vector<uint8_t>> EventFrame(const std::string& event);

  // The clan list and the duel and vendetta events, written from their layouts:
  //   clanlist             122: sbyte function id 91, short n, n x (UTF leader, int level,
  //                        int level percent, int members, int member limit, UTF clan name)
  //   duelinvite NAME      32: UTF the inviter
  //   duelstart A B        31: int A, sbyte PK type 1, int B, sbyte PK type 1
  //   duelresult R A B     29: sbyte result (1 draw, 2 A won, 3 B won), int A, int B
  //   vendetta A B         19: int attacker, int victim
  //   vendettaend ID N     18: int character, bool notify (N 0 or 1)
  // Nothing for any other event; a missing or bad number throws.
  static std::optional<std::vector<uint8_t>> DuelOrListFrame(const std::string& event,
                                                             std::istringstream& words);
  static constexpr int8_t ClanListFunctionId = 91;
};

}  // namespace Nuvero::Tools
