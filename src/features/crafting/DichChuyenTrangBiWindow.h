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

// Moves the enhancement level of an enhanced piece of equipment onto another piece of the same
// kind with a transfer talisman; both pieces are locked afterwards. Tabs "Dịch chuyển", "Trang bị"
// and the bag.
class DichChuyenTrangBiWindow : public EquipBagTabWindow {
 public:
  static constexpr int32_t SourceCell = 0;
  static constexpr int32_t TargetCell = 1;
  static constexpr int32_t TalismanCell = 2;
  static constexpr int32_t TransferAction = 0;
  static constexpr int32_t ConfirmAction = 2001;
  static constexpr int32_t FirstCellAction = 1001;
  static constexpr int32_t MediumTalismanId = 157;
  static constexpr int32_t AdvancedTalismanId = 158;

  DichChuyenTrangBiWindow(MainScreen* screen, const std::u16string& title);
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void SelectTab(int32_t tabIndex) override;
  void OnClose() override;
  // The bag tab lists the pieces of equipment and the transfer talismans first.
  void RefreshBagItems() override;

  // Checks the three cells and sends the transfer; with `askConfirm` it asks first.
  void SendTransfer(bool askConfirm);
  void SelectGridCell(GridView& grid, int32_t index);
  // Applies the server's answer: the new pieces are already in their containers.
  void OnTransferDone(const std::shared_ptr<Item>& source, const std::shared_ptr<Item>& target,
                      bool talismanUsedUp);
  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }

  // 0 the enhanced piece, 1 the piece that receives its level, 2 the talisman (one unit).
  std::vector<std::shared_ptr<Item>> transferItems = std::vector<std::shared_ptr<Item>>(3);
  std::array<std::shared_ptr<GridView>, 3> slotGrids;
  std::shared_ptr<Button> transferButton;
  // 1 source, 2 target, 3 talisman: the cell pressed last.
  int32_t selectedSlotType = 0;
  bool isTransferDone = false;

 private:
  // The refusal of the cells as they stand; empty when the transfer may go.
  std::u16string Refusal() const;
};

}  // namespace Nuvero::Game
