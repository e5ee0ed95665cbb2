#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Nuvero::Game {

class Enemy;
class Friend;
class Skill;
class Thu;

// What the player's own character record carries for the game screen: read
// whole by the character, then handed to the screen in one step.
struct OwnCharacterScreenState {
  int16_t taskId = 0;
  int8_t idStep = 0;
  int32_t idRequire = 0;
  int32_t pointNAP = 0;
  std::vector<std::shared_ptr<Thu>> mails;
  std::vector<std::shared_ptr<Friend>> friends;
  std::vector<std::shared_ptr<Enemy>> enemies;
  // The optional tail.
  std::optional<int32_t> timeChatColor;
  std::optional<int8_t> numTaskDoneKTNG;
  std::optional<bool> doneTaskKTNG;
};

// A skill list as its record gives it: the skills in bar order and the one the server selected.
struct SkillListState {
  std::vector<std::shared_ptr<Skill>> skills;
  int16_t selectedSkillId = 0;
};

}  // namespace Nuvero::Game
