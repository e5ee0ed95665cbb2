#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Game {
class DataWriter;
}

namespace Nuvero::Tools {

// The player's disciple. Messages of command -119 (big-endian), each after sbyte sub, int
// character id:
//   sub 0   record       sbyte present (-1: no disciple), then the disciple record: int id,
//                        string name, sbyte head, gender, class, element, pk type, status,
//                        short speed, int hp, max hp, mp, max mp, long exp, short x, y,
//                        int wealth, sbyte worn count (0), sbyte effect count (0),
//                        sbyte title count (0), sbyte book level, title, outfit mask,
//                        10 x int forge points, sbyte behaviour, long training end, int bonus %
//   sub 1   stats        short unspent points, int strength, chakra, base MP, base HP,
//                        long attack, long attack on monsters, 15 x int attack stats,
//                        18 x int defence stats
//   sub 2   skills       sbyte 0 (a list follows), short skill points, short chosen skill id,
//                        short count, count x short skill index
//   sub 4   behaviour    sbyte behaviour
//   sub 8   beast skills sbyte count, count x (sbyte skill id, sbyte level)
// Requests (int disciple id first): 1 (byte 0) asks for the stats, 1 (byte 1, 4 x short) places
// the new totals; 2 (byte 0) asks for the skill list; 4 (byte) changes the behaviour; 8 asks for
// the beast skills. Requests are answered for the connections that have a character id. With a
// disciple set for the start, its record is sent unasked in answer to the connection's first frame
// after the character's selection (-122).
class DiscipleDesk {
 public:
  static constexpr int8_t Command = -119;
  static constexpr int32_t SampleId = -1001;

  struct Disciple {
    int32_t id = SampleId;
    std::u16string name = u"Lee";
    int8_t idClass = 1;
    int8_t bookLevel = 0;
    int8_t behaviour = 1;
    int32_t hp = 900;
    int32_t mp = 300;
    int64_t exp = 250;
  };
  struct Stats {
    int16_t unspent = 5;
    int32_t strength = 10;
    int32_t chakra = 12;
    int32_t mp = 30;
    int32_t hp = 40;
    int64_t attack = 150;
    int64_t attackOnMonsters = 180;
    int32_t speed = 500;
  };

  // The disciple record alone, as it also ends a viewed player's information.
  static void WriteRecord(Game::DataWriter& out, const Disciple& disciple);
  static void WriteStats(Game::DataWriter& out, const Stats& stats);
  // Skill points, the chosen skill and the skill indexes (no list-follows byte).
  static void WriteSkills(Game::DataWriter& out, int16_t points, int16_t chosen,
                          const std::vector<int16_t>& indexes);

  static std::vector<uint8_t> RecordFrame(int32_t charId, const Disciple& disciple);
  static std::vector<uint8_t> NoneFrame(int32_t charId);
  static std::vector<uint8_t> StatsFrame(int32_t charId, const Stats& stats);
  static std::vector<uint8_t> SkillsFrame(int32_t charId, int16_t points, int16_t chosen,
                                          const std::vector<int16_t>& indexes);
  static std::vector<uint8_t> BehaviourFrame(int32_t charId, int8_t behaviour);
  static std::vector<uint8_t> BeastSkillsFrame(int32_t charId,
                                               const std::vector<std::pair<int8_t, int8_t>>& pairs);

  void SetCharacterIds(std::function<std::optional<int32_t>(int connection)> ids) { ids_ = std::move(ids); }
  // Every connection starts with this disciple.
  void SetStart(const Disciple& disciple) { start_ = disciple; }

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  std::mutex mutex_;
  std::optional<Disciple> start_;
  std::set<int> greeted_;
  std::map<int, Stats> stats_;
  std::function<std::optional<int32_t>(int connection)> ids_;
};

}  // namespace Nuvero::Tools
