#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"

namespace Nuvero::Game {

class Button;
class ComboBox;
class GridView;
class Item;

// Refines one stat line ("dòng chỉ số") of a piece of equipment with a refine stone. Placing the
// equipment asks the server for a preview, whose stat lines fill the line combo; "Tinh luyện"
// asks, then sends the equipment, the stone and the chosen line. The refined piece shows in the
// result slot; "Tiếp tục" moves it back into the equipment slot to be refined again. Tabs
// "Tinh luyện", "Trang bị" and the bag.
class LegacyTinhLuyenWindow : public EquipBagTabWindow {
 public:
  static constexpr int32_t RefineMaterialId = 658;
  static constexpr int32_t EquipmentSlot = 0;
  static constexpr int32_t ResultSlot = 1;
  static constexpr int32_t StoneSlot = 2;
  static constexpr int32_t RefineAction = 100;
  static constexpr int32_t ContinueAction = 101;
  static constexpr int32_t AutoSelectAction = 102;
  static constexpr int32_t FirstSlotAction = 1001;
  static constexpr int32_t ConfirmAction = 2001;
  static constexpr int32_t ComboAction = 2000;
  static constexpr int32_t ComboWidth = 168;
  static constexpr int32_t MaxVisibleLines = 5;

  LegacyTinhLuyenWindow(MainScreen* screen, const std::u16string& title);
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void SelectTab(int32_t tabIndex) override;
  // The bag tab lists what can be refined and the refine stones first.
  void RefreshBagItems() override;

  // The stat lines of an item: its options whose template is of type 0, 1 or 2, as texts.
  static std::vector<std::u16string> StatLines(const Item& item);
  // Called after equipment is placed: asks for its preview and lists its own stat lines meanwhile.
  virtual void RequestRefinePreview();
  // The server's preview of the placed equipment; its stat lines replace the combo's.
  void ApplyPreview(const std::shared_ptr<Item>& preview);
  // The server's refined piece (already in its container): the slots empty, the piece shows.
  void ApplyResult(const std::shared_ptr<Item>& refined);
  // Refuses a second refine and a missing piece or stone; with `askConfirm` asks first.
  void SendRefine(bool askConfirm);
  // After a result: the refined piece goes into the equipment slot.
  void Continue();
  // Continue, then the first refine stone stack of the bag into an empty stone slot.
  void AutoSelect();
  void SelectGridCell(GridView& grid, int32_t index);
  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }

  std::shared_ptr<Item> previewItem;
  // 0 the equipment to refine, 1 the refined result, 2 the refine stone stack.
  std::vector<std::shared_ptr<Item>> refineItems = std::vector<std::shared_ptr<Item>>(3);
  std::array<std::shared_ptr<GridView>, 3> slotGrids;
  std::shared_ptr<Button> refineButton;
  std::shared_ptr<Button> continueButton;
  std::shared_ptr<Button> autoSelectButton;
  // 1, 2 or 3: the slot touched last.
  int32_t selectedSlotType = 0;
  bool isRefineDone = false;
  std::shared_ptr<ComboBox> optionLineCombo;

 private:
  void FillCombo(const std::vector<std::u16string>& lines);
  // The combo's selected line, 0 without lines.
  int32_t SelectedLine() const;
};

}  // namespace Nuvero::Game
