#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/StandingEntity.h"

namespace Nuvero::Game {

class Item;
class Message;

// Stand-in until the player character is built: what the item and template
// records read of a character, on the standing entity base.
class Character : public StandingEntity {
 public:
  // An animated title picture.
  class DanhHieuByQorvex {};

  // The player's own character.
  static std::shared_ptr<Character> GetInstance() {
    static std::shared_ptr<Character> instance = std::make_shared<Character>();
    return instance;
  }
  bool IsMe() const { return this == GetInstance().get(); }
  int32_t Level() const { return level; }
  Character() = default;
  explicit Character(int32_t entityId) { idEntity = entityId; }
  // Reads one character record of the character list or of another player
  // (CharacterInfoRecord): the fields the pre-game screens show are kept, the
  // worn items, effects and titles are read past until the world reads them.
  void Read(Message& msg);
  // Reads the head of the player's own record (OwnCharacterRecord): account,
  // entity id, name, gender, look, element and class; the rest joins with the world.
  void ReadMe(Message& msg);
  // The ground below the point when the point is in the air above it (2 px or
  // more); none when it stands on ground, has none below, or on a failure.
  static std::shared_ptr<XYEntity> FindGroundBelow(int32_t x, int32_t y);
  std::u16string username;

  std::optional<std::u16string> GetDisplayName() const override { return name; }

  std::u16string name;
  int8_t gioiTinh = 0;
  int8_t idhe = 0;
  int8_t idChar = 0;
  int32_t mp = 0;
  int32_t mpFull = 0;
  int32_t level = 0;
  int8_t idClass = 0;
  int8_t typePK = 0;
  int8_t lvPk = 0;
  int32_t speedMove = 0;
  int64_t hp = 0;
  int64_t hpFull = 0;
  int64_t exp = 0;
  int16_t x = 0;
  int16_t y = 0;
  int8_t statusGD = 0;
  int32_t selectDanhHieu = 0;
  int8_t rank = 0;
  int32_t selectCaiTrang = 0;
  // The combat book level.
  int32_t sachChienDau = 0;
  // Worn items of the first and second equipment set, by slot; empty slots are null.
  std::vector<std::shared_ptr<Item>> arrItemBody;
  std::vector<std::shared_ptr<Item>> arrItemBody2;
};

}  // namespace Nuvero::Game
