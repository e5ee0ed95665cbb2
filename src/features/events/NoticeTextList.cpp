/*
 * Wraps notice text into lines and draws them in a framed scroll view. Lines must be added before
 * CreateView, which takes the item count from them at that moment.
 */
#include "features/events/NoticeTextList.h"

#include "core/Utils.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "ui/UiComponent.h"

namespace Nuvero::Game {

std::vector<std::u16string> NoticeTextList::WrapParagraphs(const std::u16string& text, int32_t wrapWidth) {
  std::vector<std::u16string> wrapped;
  // The literal is a backslash followed by the letter n, so a real line feed does not split a
  // paragraph here.
  for (const auto& paragraph : Utils::Split(text, u"\\n")) {
    for (auto& line : GameFont::WrapWords(GameFont::regular, paragraph, wrapWidth))
      wrapped.push_back(std::move(line));
  }
  return wrapped;
}

void NoticeTextList::SetText(const std::u16string& text, int32_t wrapWidth) {
  for (auto& line : WrapParagraphs(text, wrapWidth)) lines.push_back(std::move(line));
}

void NoticeTextList::CreateView(int32_t x, int32_t y, int32_t w, int32_t h) {
  view = std::make_shared<ScrollView>(1, x, y, w, h, LineHeight, static_cast<int32_t>(lines.size()));
}

void NoticeTextList::Paint(Graphics& g, UiComponent& owner, int32_t frameX, int32_t frameY, int32_t frameW,
                           int32_t frameH) {
  owner.PaintFrame(g, frameX, frameY, frameW, frameH, 4, 55, 56, 3, 3);
  // Until CreateView has run, only the empty frame shows.
  if (!view) return;
  owner.BeginScrollView(g, *view);
  for (int32_t i = 0; i < static_cast<int32_t>(lines.size()); ++i) {
    if (!view->IsItemVisible(i)) continue;
    GameFont::DrawPlainString(g, lines[static_cast<size_t>(i)], 5, i * LineHeight + 6, 0,
                              static_cast<int32_t>(0xFFFFFFFFu));
  }
  owner.EndScrollView(g);
}

}  // namespace Nuvero::Game
