#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "features/crafting/TinhLuyenWindow.h"
#include "features/crafting/views/UguiCraftingAPreviewPage.h"

namespace Nuvero::Game {

// The enchant tab: the window's hint, the previewed piece with its enhancement level and whether
// a refine stone is among the materials, or once enchanted the result blinking with the game
// tick; then the 25 materials.
class UguiTinhLuyenPage : public UguiCraftingAPreviewPage<TinhLuyenWindow> {
 public:
  using PrefixLevel = std::tuple<std::u16string_view, int8_t>;

  UguiTinhLuyenPage();
  ~UguiTinhLuyenPage() override;

  // prefix + the level in decimal.
  static std::u16string PreviewLevelText(const PrefixLevel& key);

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(TinhLuyenWindow& window) override;
  // The lines of a finished enchant: failed (2, 3) with what became of the piece, else success.
  void RefreshResult(int32_t resultCode, int32_t top);
};

}  // namespace Nuvero::Game
