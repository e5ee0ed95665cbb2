#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"

namespace Nuvero::Game {

class Button;
class ComboBox;
class GridView;
class Item;
class ItemTemplate;
struct ConsumedSlot;

// Gems inlaid into a piece of main equipment: one piece and up to 16 stacks of one gem kind are
// placed, every tick the raised gem option is previewed on a copy of the piece, and "Khảm" sends
// them. "Mở rộng" unlocks one more gem kind for all equipment. Tabs "Khảm ngọc", "Trang bị" and
// the bag.
class KhamNgocWindow : public EquipBagTabWindow {
 public:
  static constexpr int32_t GemCells = 16;
  static constexpr int32_t GemColumns = 4;
  static constexpr int32_t GemTemplateType = 32;
  static constexpr int32_t MaxExtraGemSlots = 6;
  static constexpr int32_t UnlockLevel = 40;
  static constexpr int32_t EquipSlot = 0;
  static constexpr int32_t PreviewSlot = 1;
  static constexpr int32_t GemGrid = 2;
  static constexpr int32_t InlayAction = 0;
  static constexpr int32_t ExpandAction = 1000;
  static constexpr int32_t FirstSlotAction = 1001;
  static constexpr int32_t GemComboAction = 2000;
  static constexpr int32_t ConfirmExpandAction = 2001;
  static constexpr int32_t AutoSelectAction = 2002;
  static constexpr int32_t ResultBlinkTicks = 100;
  // The preview lines hide in the first ticks of each cycle of a refused click's blink; the
  // success line in the first ticks of each cycle of the result's.
  static constexpr BlinkRule PreviewBlink{12, 3};
  static constexpr BlinkRule SuccessBlink{14, 3};
  static constexpr int32_t ArrowRestX = 210;

  // The preview of the placed gems: {gem item id, current level, level reached, gems used}.
  using PreviewInfo = std::array<int32_t, 4>;

  KhamNgocWindow(MainScreen* screen, const std::u16string& title, int32_t unlockedGemSlots = 0);
  void Init() override;

  void Update() override;
  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // The bag tab lists only main equipment and gems.
  void RefreshBagItems() override;

  // Every placed gem back into its bag cell, the gem cells emptied (a gem with no room stays).
  void ReturnGemsToBag();
  void SelectGridCell(GridView& grid, int32_t index);
  // Rebuilds the preview of the placed items (tab 0 does it every tick).
  void RefreshPreview();
  // The server's answer to the inlay: the gems used are gone from their cells, the new piece is
  // already in its container; the window takes it back into its slot.
  void OnInlayDone(const std::shared_ptr<Item>& item, std::span<const ConsumedSlot> usedGems);

  // One line of the work tab's notes: its text, its y below the content top and its colour.
  struct NoteLine {
    std::u16string text;
    int32_t dy;
    int32_t color;
    bool operator==(const NoteLine&) const = default;
  };
  // The preview lines, or the success line of a result, as they show at this tick.
  std::vector<NoteLine> PreviewLines() const;

  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }
  const std::optional<PreviewInfo>& InlayPreviewInfo() const { return inlayPreviewInfo; }
  int32_t TotalGemAmount() const { return totalGemAmount; }

  // 0 the placed piece (held), 1 the preview copy.
  std::vector<std::shared_ptr<Item>> equipItems = std::vector<std::shared_ptr<Item>>(2);
  std::vector<std::shared_ptr<Item>> gemItems = std::vector<std::shared_ptr<Item>>(GemCells);
  std::array<std::shared_ptr<GridView>, 3> slotGrids;
  std::shared_ptr<Button> inlayButton;
  std::shared_ptr<Button> autoSelectButton;
  std::shared_ptr<Button> expandButton;
  // 1 the piece, 2 the preview, 3 the gem grid: the cell pressed last.
  int32_t selectedSlotType = -1;
  std::shared_ptr<ComboBox> gemTypeCombo;
  std::vector<std::shared_ptr<ItemTemplate>> gemTemplates;
  std::optional<PreviewInfo> inlayPreviewInfo;
  int32_t totalGemAmount = 0;
  // Gem kinds unlocked for all equipment beyond each piece's own limit.
  int32_t extraGemSlots = 0;

 private:
  void Inlay();
  void Expand();
  void AutoSelect();
  void OpenSlot(int32_t slot, int32_t cell);
};

}  // namespace Nuvero::Game
