#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"
#include "render/GameFont.h"

namespace Nuvero::Game {

class UguiLabel;

// A one-line text drawn one label per character, with a highlight of `shineLength` white letters
// that moves one character every `frameDelay` ticks, the lit letters `shineOffsetY` lower. The
// letters are measured again only when the text or the zoom level change.
class UguiShopsShineText {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t ShineColor = -1;
  static constexpr int32_t AlignCenter = 2;

  UguiShopsShineText(Node* parent, const std::string& name, GameFont::Font textFont);

  // A null value counts as empty; frameDelay 0 shows no highlight.
  void Set(const std::u16string* value, int32_t x, int32_t y, int32_t align, int32_t color,
           int32_t frameDelay, int32_t shineOffsetY, int32_t shineLength);
  void SetVisible(bool visible);

  Node* Root() const { return root; }
  const std::vector<UguiLabel*>& Glyphs() const { return glyphs; }
  const std::vector<int32_t>& GlyphOffsets() const { return glyphOffsets; }
  int32_t TextWidth() const { return textWidth; }
  int32_t Layouts() const { return layouts; }

 private:
  void Layout(const std::u16string& value, int32_t zoom);

  Node* root;
  GameFont::Font font;
  std::vector<UguiLabel*> glyphs;
  std::vector<int32_t> glyphOffsets;
  std::u16string text;
  int32_t textWidth = 0;
  int32_t appliedZoom = 0;
  bool laidOut = false;
  int32_t layouts = 0;
};

}  // namespace Nuvero::Game
