#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/StandingEntity.h"

namespace Nuvero::Game {

class Item;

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

  std::optional<std::u16string> GetDisplayName() const override { return name; }

  std::u16string name;
  int8_t gioiTinh = 0;
  int8_t idhe = 0;
  int8_t idChar = 0;
  int32_t mp = 0;
  int32_t mpFull = 0;
  int32_t level = 0;
  // Worn items of the first and second equipment set, by slot; empty slots are null.
  std::vector<std::shared_ptr<Item>> arrItemBody;
  std::vector<std::shared_ptr<Item>> arrItemBody2;
};

}  // namespace Nuvero::Game
