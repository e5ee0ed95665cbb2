/*
 * Build creates the line elements once, and Refresh then has the window fill the shared text and
 * color buffers before showing the filled lines.
 */
#include "features/crafting/views/UguiServerPreviewInfoLines.h"

#include "features/crafting/ServerPreviewWindow.h"
#include "features/crafting/views/UguiCraftingAPageKit.h"

namespace Nuvero::Game {

template <size_t Count>
void UguiServerPreviewInfoLines<Count>::Build(UguiCraftingAPageKit& page, Node* parent) {
  for (size_t i = 0; i < lines.size(); ++i) lines[i] = &page.Label(parent, "info" + std::to_string(i));
}

template <size_t Count>
void UguiServerPreviewInfoLines<Count>::Refresh(const ServerPreviewWindow& window, int32_t x, int32_t y,
                                                int32_t spacing) {
  const int32_t count = window.ComposeInfoLines(texts, colors);
  // Stops at the smaller of the two limits: with three lines and a count of 2, only y and y +
  // spacing are used.
  for (size_t i = 0; i < lines.size() && static_cast<int32_t>(i) < count; ++i)
    lines[i]->Show(texts[i], x, y + spacing * static_cast<int32_t>(i), colors[i]);
}

// The template bodies live in this source file, so another Count needs its own instantiation here.
template class UguiServerPreviewInfoLines<3>;
template class UguiServerPreviewInfoLines<4>;

}  // namespace Nuvero::Game
