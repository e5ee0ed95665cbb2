#pragma once

#include <cstdint>
#include <memory>

namespace Nuvero::Game {

class Character;
class Item;

// The player's fusion with the disciple.
class HopTheInfo {
 public:
  // Shown in the fusion slot while fusion is locked, and once it is unlocked.
  static constexpr int32_t ITEM_CAM_THUAT = 1456;
  static constexpr int32_t ITEM_MANH_DE_TU = 1457;

  // The display item of the character window's fusion slot for `nv`.
  static std::shared_ptr<Item> ItemOHopThe(const Character& nv);
  // Its item id.
  static int32_t ItemIdOHopThe(const Character& nv);

  // The own fusion is unlocked.
  static inline bool moKhoa = false;
};

}  // namespace Nuvero::Game
