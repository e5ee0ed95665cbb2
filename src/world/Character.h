#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/Entity.h"

namespace Nuvero::Game {

class Item;

// Stand-in until the player character is built: what the item and template
// records read of a character, on the entity base (box from its size, layer 3).
class Character : public Entity {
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

  int32_t GetLeft() const override { return cx - width / 2; }
  int32_t GetRight() const override { return cx + width / 2; }
  int32_t GetTop() const override { return cy - height; }
  int32_t GetBottom() const override { return cy; }
  void PaintEntity(Graphics&) override {}
  void PaintInfo(Graphics&) override {}
  int32_t GetLayer() const override { return 3; }
  std::optional<std::u16string> GetDisplayName() const override { return name; }
  std::optional<std::u16string> GetHpText() const override { return std::nullopt; }
  std::optional<std::u16string> GetSubText() const override { return std::nullopt; }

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
