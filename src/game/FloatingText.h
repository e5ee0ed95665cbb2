#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace Nuvero::Game {

class Graphics;
class XYEntity;

// The short-lived texts of the world: numbers and words that rise 20 units over
// 20 ticks from an entity (damage, misses, experience, mana) or from the bottom
// centre of the screen (currency changes). One list, aged by the game screen
// every tick and painted after the entities in world coordinates. Main thread only.
//
// Types: text; face; colour; where (what for)
//   0   the number;            rockwell 24; 0xFFFFF600; rises (damage to a monster, HP of another player)
//   1   the number;            mangCau 28;  0xFFFFFFFF; rises (critical damage to a monster)
//   2   "Né đòn";              rockwell 24; 0xFFFFF600; rises (a monster dodged)
//   3   the number;            rockwell 24; 0xFFFF4400; rises (HP lost by the player)
//   4   the number;            mangCau 28;  0xFFFF0000; rises (critical damage to a character)
//   5   "Né đòn";              rockwell 24; 0xFFFFF600; rises (a character dodged)
//   6   "EXP " + content;      rockwell 26; 0xFFCC00FF; rises, 5 lower (experience)
//   7   "Bạc " + content;      rockwell 28; 0xFFFFFFFF; screen bottom (silver)
//   8   "Bạc khóa " + content; rockwell 28; 0xFFFFFFFF; screen bottom (locked silver)
//   9   "Vàng " + content;     mangCau 25;  0xFFFFF600; screen bottom (gold)
//   10  "Vàng khóa " + content; mangCau 25; 0xFFFFF600; screen bottom (locked gold)
//   12  "Hoạt lực " + content; mangCau 25;  0xFF00FFFF; screen bottom (stamina)
//   13  the number;            rockwell 24; 0xFF0088FF; rises, 5 lower (MP lost)
//   14  "Né Sát Thương";       rockwell 24; 0xFF88CC22; rises, 5 lower (damage avoided)
// Other types are kept but never painted.
class FloatingText {
 public:
  // Texts farther than this (either axis) from the player's character are not added.
  static constexpr int32_t MaxRange = 300;
  // After an add at most this many + 1 texts of the busy types 0 and 3 are live.
  static constexpr size_t MaxBusyTexts = 10;
  // Above this many the oldest goes before an add: at most 81 are live.
  static constexpr size_t MaxTexts = 80;
  // A text is removed once its age passes this many ticks.
  static constexpr int32_t LifetimeTicks = 20;
  // Screen-bottom texts start this far above the bottom edge.
  static constexpr int32_t ScreenBottomRise = 90;

  // The anchor is followed while it lives; it is not kept alive: once gone, the
  // text goes on rising from the anchor's last position.
  FloatingText(const std::u16string& content, const std::shared_ptr<XYEntity>& anchorPoint, int32_t height,
               int32_t textType);

  static void AddText(const std::u16string& message, const std::shared_ptr<XYEntity>& anchorPoint,
                      int32_t height, int32_t textType);
  // Every text one tick older; those past their lifetime go.
  static void UpdateAll();
  // With the world (camera) translation in force.
  static void PaintAll(Graphics& g);
  static void ClearAll() { activeTexts.clear(); }
  // Makes (x, y) the drawing origin, whatever it was.
  static void TranslateTo(Graphics& g, int32_t x, int32_t y);

  // Every live text, oldest first.
  static inline std::deque<FloatingText> activeTexts;

  int8_t type = 0;
  // The text as painted (prefix included).
  std::u16string text;
  std::weak_ptr<XYEntity> anchor;
  // The anchor's position when last seen.
  int32_t anchorX = 0;
  int32_t anchorY = 0;
  // Units above the anchor where the text starts.
  int32_t baseHeight = 0;
  // Ticks since it was added.
  int32_t age = 0;

 private:
  // Refreshes the anchor's position while the anchor lives.
  void FollowAnchor();
  void Paint(Graphics& g);
};

}  // namespace Nuvero::Game
