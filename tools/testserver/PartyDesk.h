#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The party, friends and enemies of each connection. A player starts leading a party with "Lan";
// the first party request (43) also brings a friend request from "Hoa", the friend "Lan" and the
// enemy "Tuấn". Messages, written from their layouts (big-endian, strings as charset strings):
//   party info      43: bool locked, ubyte n, n x (sbyte class, sbyte look, short level, UTF name)
//   party left      44: nothing
//   parties found   45: sbyte n, n x (bool locked, sbyte member count, sbyte class, sbyte look,
//                   short level, UTF leader name)
//   friend request  77: UTF name, sbyte status 2
//   friend added    79: UTF name, sbyte status 1, bool online
//   friend removed  76: UTF name
//   enemy added    -17: UTF name, bool online
//   enemy removed  -18: UTF name
// It answers
//   43 (nothing) with the party;
//   41 (nothing) with a new party of the player alone, 41 [UTF name] by taking that player in;
//   42 (nothing) with the party locked or unlocked; 44 (nothing) with 44, the party gone;
//   45 (nothing) with three parties: "Minh" full (6), "Hùng" of 5, "Tú" of 3 and locked;
//   46 [UTF name] with that member leading; 47 [UTF name] with the party without that member;
//   79 [UTF name] with 79, that player an online friend; 76 [UTF name] with 76; -18 [UTF name]
//   with -18.
class PartyDesk {
 public:
  static constexpr int8_t CreateOrInviteCommand = 41;
  static constexpr int8_t LockCommand = 42;
  static constexpr int8_t InfoCommand = 43;
  static constexpr int8_t LeaveCommand = 44;
  static constexpr int8_t SearchCommand = 45;
  static constexpr int8_t LeaderCommand = 46;
  static constexpr int8_t KickCommand = 47;
  static constexpr int8_t FriendRemovedCommand = 76;
  static constexpr int8_t FriendRequestCommand = 77;
  static constexpr int8_t FriendAddedCommand = 79;
  static constexpr int8_t EnemyAddedCommand = -17;
  static constexpr int8_t EnemyRemovedCommand = -18;
  static constexpr size_t MostMembers = 6;

  struct Member {
    std::u16string name;
    int8_t idClass = 0;
    int8_t look = 0;
    int16_t level = 1;
  };

  // The name of the character a connection plays ("" before a choice).
  void SetPlayerNames(std::function<std::u16string(int connection)> names);
  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

  static std::vector<uint8_t> PartyFrame(const std::vector<Member>& members, bool locked);
  static std::vector<uint8_t> NameFrame(int8_t cmd, const std::u16string& name);

 private:
  struct Desk {
    std::vector<Member> members;
    bool locked = false;
    bool greeted = false;
  };
  Desk& DeskOf(int connection);
  std::u16string PlayerOf(int connection) const;

  std::mutex mutex_;
  std::map<int, Desk> desks_;
  std::function<std::u16string(int)> names_;
};

}  // namespace Nuvero::Tools
