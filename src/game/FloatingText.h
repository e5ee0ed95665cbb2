#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace Nuvero::Game {

class XYEntity;

// The rising texts of the world: damage numbers, misses, mana lost. Shown only
// near the player; the HUD paints them. Main thread only.
//
// Types: 0 ordinary number, 1 critical number on a monster, 2 and 5 a dodge
// (the caption `dodge` in place of the text), 3 damage taken by the player,
// 4 critical damage taken, 13 mana lost, 14 damage avoided (caption `avoidDamage`).
class FloatingText {
 public:
  struct Entry {
    std::u16string text;
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    int32_t ageTicks = 0;
  };

  // Texts farther than this from the player's own character are not added.
  static constexpr int32_t MaxDistance = 300;
  // Only the newest texts of the busy types 0 and 3 are kept.
  static constexpr size_t MaxBusyTexts = 10;
  static constexpr size_t MaxTexts = 80;
  // A text rises for this many ticks, then goes.
  static constexpr int32_t LifetimeTicks = 40;

  // At (anchor x, anchor y - height + a random 0 to 9).
  static void AddText(const std::u16string& message, const XYEntity& anchorPoint, int32_t height,
                      int32_t textType);
  // Ages the texts by one tick and drops the old ones.
  static void UpdateAll();
  // The texts shown, oldest first.
  static const std::deque<Entry>& Texts() { return texts; }
  // Tests: no texts.
  static void ResetForTests() { texts.clear(); }

 private:
  static inline std::deque<Entry> texts;
};

}  // namespace Nuvero::Game
