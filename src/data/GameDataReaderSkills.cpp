// The game data file: skill templates, skills, clan skills and tailed-beast skills.
#include <memory>
#include <string>

#include "core/DataReader.h"
#include "core/Errors.h"
#include "data/DataCenter.h"
#include "data/GameDataCount.h"
#include "data/GameDataSections.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "data/SkillTemplate.h"

namespace Nuvero::Game {

// Fills two tables in file order, templates first. A template's id is its reading position, while
// a skill brings its own id and an idTemplate. Each table is replaced by null slots before its
// records are read, so an exception part-way leaves the remaining slots null.
void GameDataSections::ReadSkills(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  // The 9 matches the smallest template record: 2+1+1+1+2 = 7 bytes of numbers plus one byte for
  // each of the two texts.
  const size_t templates = GameDataCount::Check(reader, in.ReadInt16(), 9, "skillTemplates");
  data.skillTemplates.assign(templates, nullptr);
  for (size_t i = 0; i < templates; ++i) {
    auto skill = std::make_shared<SkillTemplate>(static_cast<int16_t>(i));
    skill->name = reader.ReadUTF();
    skill->detail = reader.ReadUTF();
    skill->levelNeed = in.ReadInt16();
    skill->idChar = in.ReadSByte();
    skill->levelMax = in.ReadSByte();
    skill->type = in.ReadSByte();
    skill->idIcon = in.ReadInt16();
    data.skillTemplates[i] = skill;
  }
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 18, "skills");
  data.skills.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto skill = std::make_shared<Skill>();
    skill->id = in.ReadInt16();
    skill->idTemplate = in.ReadInt16();
    skill->level = in.ReadSByte();
    skill->levelNeed = in.ReadByte();
    skill->mpUse = in.ReadInt16();
    skill->coolDown = in.ReadInt32();
    skill->rangeNgang = in.ReadInt16();
    skill->rangeDoc = in.ReadInt16();
    skill->maxTarget = in.ReadSByte();
    skill->strOptions = reader.ReadUTF();
    // Skills sit at their own id, not at their reading position.
    if (skill->id < 0 || static_cast<size_t>(skill->id) >= n) {
      throw IndexOutOfRangeException("[Nuvero-GameData] skill id " + std::to_string(skill->id) +
                                     " outside the table of " + std::to_string(n));
    }
    // A repeated id overwrites the earlier skill. With n = 3 and ids 0, 2, 2, slot 2 holds the
    // last record and slot 1 stays null, so an id inside the table can still give null.
    data.skills[static_cast<size_t>(skill->id)] = skill;
  }
}

// Clan skills carry no id in the file; the reading position becomes the id and the slot.
void GameDataSections::ReadClanSkills(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadByte(), 10, "skillClans");
  data.skillClans.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto skill = std::make_shared<SkillClan>();
    skill->id = static_cast<int32_t>(i);
    skill->name = reader.ReadUTF();
    skill->detail = reader.ReadUTF();
    skill->levelNeed = in.ReadByte();
    skill->strOptions = reader.ReadUTF();
    skill->idIcon = in.ReadInt16();
    skill->moneyBuy = in.ReadInt32();
    data.skillClans[i] = skill;
  }
}

// These records differ from the clan skills above: the id comes from the file and there is no
// moneyBuy. Clearing happens outside the guard, so entries of an earlier load never survive a
// failed read.
void GameDataSections::ReadTailedBeastSkills(DataCenter& data, DataReader& reader) {
  data.vSkillClan.clear();
  Guarded("tailed beast skills", [&] {
    auto& in = *reader.dis;
    if (BytesLeft(reader) < 1) return;
    const int8_t count = in.ReadSByte();
    for (int8_t s = 0; s < count && BytesLeft(reader) > 0; ++s) {
      auto skill = std::make_shared<SkillClan>();
      skill->id = in.ReadSByte();
      skill->name = reader.ReadUTF();
      skill->detail = reader.ReadUTF();
      skill->levelNeed = in.ReadByte();
      skill->strOptions = reader.ReadUTF();
      skill->idIcon = in.ReadInt16();
      // Appended only after its last field is read, so a failure inside a record drops that record
      // and keeps the ones before it.
      data.vSkillClan.push_back(skill);
    }
  });
}

}  // namespace Nuvero::Game
