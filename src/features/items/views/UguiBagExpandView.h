#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/items/BagTabWindow.h"
#include "features/items/views/UguiCharacterFramedDialogView.h"

namespace Nuvero::Game {

class UguiItemGrid;
class UguiLabel;

// The bag expansion dialog: its line of text and the player's extension-bag items in the window's
// grid, empty cells with their own icon.
class UguiBagExpandView : public UguiCharacterFramedDialogView<BagExpandWindow> {
 public:
  static constexpr int32_t MessageX = 10;
  static constexpr int32_t MessageY = 25;
  static constexpr int32_t MessageColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t ExtensionEmptyIconId = 54;

  UguiBagExpandView();
  ~UguiBagExpandView() override;

  std::string ViewName() const override { return "Nuvero Bag Expand"; }
  UguiLabel* Message() const { return message; }
  UguiItemGrid* ExtensionGrid() const { return extensionGrid.get(); }

 protected:
  void BuildDialog(Node* content) override;
  void RefreshDialog(BagExpandWindow& window) override;
  void PaintContentIslands(BagExpandWindow& window) override;

 private:
  UguiLabel* message = nullptr;
  std::unique_ptr<UguiItemGrid> extensionGrid;
};

}  // namespace Nuvero::Game
