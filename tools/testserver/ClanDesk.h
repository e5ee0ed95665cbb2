#pragma once

#include <cstdint>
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
};

}  // namespace Nuvero::Tools
