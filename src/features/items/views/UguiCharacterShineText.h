#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"
#include "render/GameFont.h"

namespace Nuvero::Game {

class UguiLabel;

// A text centred on a point, one label per character, with a shine of three white characters
// that runs from the first character to the last, a step every two ticks, each lit character one
// pixel lower. Characters are measured again only when the font, text, zoom or centre x change.
class UguiCharacterShineText {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t FrameDelay = 2;
  static constexpr int32_t ShineLength = 3;
  static constexpr int32_t ShineOffsetY = 1;
  static constexpr int32_t ShineColor = -1;
  static constexpr int32_t TextColor = -2560;

  UguiCharacterShineText(Node* parent, const std::string& name);

  Node* Root() const { return root; }
  void SetVisible(bool visible);
  // Called every frame while shown; a null text counts as empty.
  void Set(const GameFont::Font& font, const std::u16string* text, int32_t centerX, int32_t centerY);
  void Set(const GameFont::Font& font, const std::u16string& text, int32_t centerX, int32_t centerY) {
    Set(font, &text, centerX, centerY);
  }

  const std::vector<UguiLabel*>& Glyphs() const { return glyphs; }
  int32_t Left() const { return left; }
  int32_t Layouts() const { return layouts; }

 private:
  Node* root;
  std::vector<UguiLabel*> glyphs;
  std::vector<int32_t> glyphOffsets;
  GameFont::Font appliedFont;
  std::u16string appliedText;
  int32_t appliedZoom = 0;
  int32_t appliedCenterX = std::numeric_limits<int32_t>::min();
  int32_t left = 0;
  int32_t layouts = 0;
};

}  // namespace Nuvero::Game
