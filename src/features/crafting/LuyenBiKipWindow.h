#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;

// Two fully trained secret books of different kinds, twenty levels apart, forged into a new one:
// tabs "Luyện Bí Kíp", "Trang bị" and the bag. The work tab previews the new book on a copy of
// the higher one; "Luyện" asks, then sends both books.
class LuyenBiKipWindow : public EquipBagTabWindow {
 public:
  static constexpr int32_t BookCells = 2;
  static constexpr int32_t ResultSlot = 0;
  static constexpr int32_t BookGrid = 1;
  static constexpr int32_t ForgeAction = 0;
  static constexpr int32_t FirstSlotAction = 1001;
  static constexpr int32_t ConfirmForgeAction = 2001;
  static constexpr int32_t LevelGap = 20;
  // The option whose maximum a forged book raises, and by how much.
  static constexpr int32_t RaisedOptionId = 128;
  static constexpr int32_t RaisedMaxBonus = 1000;
  static constexpr int32_t ResultBlinkTicks = 100;
  static constexpr BlinkRule SuccessBlink{14, 3};
  static constexpr int32_t ArrowRestX = 92;

  explicit LuyenBiKipWindow(MainScreen* screen);
  void Init() override;

  void SelectTab(int32_t tabIndex) override;
  void Update() override;
  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  // The confirmation (askConfirm) or the request itself.
  void SendForge(bool askConfirm);
  // The book a pair of placed books forges into, or null when the pair forges nothing the client
  // can show.
  static std::shared_ptr<Item> PreviewOf(std::span<const std::shared_ptr<Item>> books);
  // The server forged the new book (already in its container): the slots are empty and the
  // result slot shows it.
  void OnForgeDone(const std::shared_ptr<Item>& book);

  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }

  std::shared_ptr<Item> previewItem;
  std::vector<std::shared_ptr<Item>> scrollItems = std::vector<std::shared_ptr<Item>>(BookCells);
  std::array<std::shared_ptr<GridView>, 2> slotGrids;
  std::shared_ptr<Button> forgeButton;
  // 0 the result slot was pressed last, 1 a book cell.
  int32_t selectedSlotType = -1;

 private:
  void OpenSlot(int32_t slot, int32_t cell);
};

}  // namespace Nuvero::Game
