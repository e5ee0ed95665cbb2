#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class Graphics;
class ScrollView;
class UiComponent;

// A server notice shown as a framed, scrolling list of plain white lines. The text's paragraphs
// are separated by the two characters backslash and n; each is word-wrapped in the regular font.
class NoticeTextList {
 public:
  static constexpr int32_t LineHeight = 14;

  // The paragraphs of a text (backslash and n between them), each word-wrapped to `wrapWidth`.
  static std::vector<std::u16string> WrapParagraphs(const std::u16string& text, int32_t wrapWidth);
  // Wraps the text to `wrapWidth` and appends the lines.
  void SetText(const std::u16string& text, int32_t wrapWidth);
  // The list's view at (x, y), `w` x `h`, one item per line.
  void CreateView(int32_t x, int32_t y, int32_t w, int32_t h);
  // The frame at (frameX, frameY), then every visible line inside the view.
  void Paint(Graphics& g, UiComponent& owner, int32_t frameX, int32_t frameY, int32_t frameW, int32_t frameH);

  std::vector<std::u16string> lines;
  std::shared_ptr<ScrollView> view;
};

}  // namespace Nuvero::Game
