#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"
#include "render/GameFont.h"

namespace Nuvero::Game {

class UguiLabel;

// A centred one-line text drawn character by character so that a highlight can run along it:
// every frameDelay game ticks the lit run moves one character on, and it lights shineLength
// characters ending at its head, drawn white and shineOffsetY lower.
class UguiRankingShineText {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t ShineColor = -1;

  UguiRankingShineText(Node* parent, const std::string& name);

  Node* Root() const { return root; }
  void SetVisible(bool visible);
  const std::vector<UguiLabel*>& Characters() const { return characters; }

  // The head of the lit run at a game tick for a text of `length` characters; a delay below 1
  // counts as 1.
  static int32_t ShineHead(int32_t gameTick, int32_t frameDelay, int32_t length);
  static bool IsLit(int32_t index, int32_t head, int32_t shineLength) {
    return head - shineLength < index && index <= head;
  }

  void Refresh(const GameFont::Font& textFont, const std::u16string& text, int32_t centerX, int32_t y,
               int32_t color, int32_t frameDelay, int32_t shineOffsetY, int32_t shineLength);

 private:
  void Layout(const GameFont::Font& textFont, const std::u16string& text);

  Node* root;
  std::vector<UguiLabel*> characters;
  std::vector<int32_t> offsets;
  GameFont::Font font;
  // Compared by content: a text changed in place lays out again.
  std::u16string appliedText;
  int32_t appliedZoom = 0;
  std::shared_ptr<GameFont::ScaledFont> appliedScaledFont;
  int32_t totalWidth = 0;
};

}  // namespace Nuvero::Game
