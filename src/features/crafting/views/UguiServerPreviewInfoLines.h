#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class ServerPreviewWindow;
class UguiCraftingAPageKit;
class UguiCraftingAText;

// The information lines of a server-preview window's page ("info0", "info1", ...): the window
// composes them into the page's own buffers, reused every frame, and each line shows its text one
// line spacing below the last; lines the window gives no text stay unshown.
template <size_t Count>
class UguiServerPreviewInfoLines {
 public:
  using Node = Engine::Platform::RetainedNode;

  void Build(UguiCraftingAPageKit& page, Node* parent);
  void Refresh(const ServerPreviewWindow& window, int32_t x, int32_t y, int32_t spacing);
  UguiCraftingAText& Line(size_t index) const { return *lines[index]; }

 private:
  std::array<UguiCraftingAText*, Count> lines{};
  std::vector<std::u16string> texts = std::vector<std::u16string>(Count);
  std::vector<int32_t> colors = std::vector<int32_t>(Count);
};

extern template class UguiServerPreviewInfoLines<3>;
extern template class UguiServerPreviewInfoLines<4>;

}  // namespace Nuvero::Game
