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

// Raises the "+" level of one piece of equipment by one step with up to sixteen stones and an
// optional enhancement talisman. Tabs "Cường hóa", "Trang bị" and the bag. The window previews
// the piece one level up, works out the rate from the stones' points and the silver cost from
// the game data's tables, and sends one request per press.
//
// It also has an automatic mode that repeats the enhancement up to a target level, combining the
// bag's stones and opening stone chests as it goes; no control of the window's layout offers it,
// actions 2907 (ask) and 2908 (start) run it.
class CuongHoaWindow : public EquipBagTabWindow {
 public:
  static constexpr int32_t PieceCell = 0;
  static constexpr int32_t PreviewCell = 1;
  static constexpr int32_t TalismanCell = 2;
  static constexpr int32_t StoneCellCount = 16;
  static constexpr int32_t TalismanId = 162;
  static constexpr int32_t StoneChestId = 277;
  static constexpr int32_t TalismanBonus = 3;
  static constexpr int32_t MaxLevel = 100;
  static constexpr int32_t EnhanceAction = 0;
  static constexpr int32_t MaxStoneLevelAction = 2000;
  static constexpr int32_t ConfirmAction = 2001;
  static constexpr int32_t AutoSelectAction = 2002;
  static constexpr int32_t AskAutoEnhanceAction = 2907;
  static constexpr int32_t StartAutoEnhanceAction = 2908;
  static constexpr int32_t FirstCellAction = 1001;
  static constexpr int32_t ResultBlinkTicks = 100;
  static constexpr int32_t RefusalBlinkTicks = 50;
  static constexpr int32_t ArrowIconId = 95;
  // The main quest's step that this window guides, and the most stones the guide walks through.
  static constexpr int32_t TutorialTaskId = 9;
  static constexpr int32_t TutorialStepId = 10;
  static constexpr size_t TutorialStoneLimit = 16;
  // The automatic mode's pace: a request at most every 100 ms, a chest at most once a second.
  static constexpr int64_t AutoStepMillis = 100;
  static constexpr int64_t ChestMillis = 1000;
  // The auto-play settings bytes the automatic mode points at the stones it needs.
  static constexpr size_t AutoCombineSwitchByte = 7;
  static constexpr size_t AutoCombineLevelByte = 15;
  static const std::u16string AutoEnhanceQuestion;

  // One information line of the page.
  struct InfoLine {
    std::u16string text;
    int32_t color = 0;
    bool operator==(const InfoLine&) const = default;
  };

  CuongHoaWindow(MainScreen* screen, const std::u16string& title);
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void SelectTab(int32_t tabIndex) override;
  void OnClose() override;
  // The bag tab lists stones, pieces that can still be enhanced and talismans.
  void RefreshBagItems() override;

  // Recomputes the preview, its cost, the required points, the rate and `canEnhance`.
  void UpdateEnhancePreview();
  // Checks and sends the enhancement; with `askConfirm` it asks before a wasteful or a partly
  // unlocked-silver enhancement.
  void SendEnhance(bool askConfirm);
  void StartAutoEnhance(bool askConfirm);
  // One unit of a bag stone into the first empty stone cell; the bag stack loses that unit.
  void AddStone(const std::shared_ptr<Item>& item);
  // "Tự chọn": fills the free stone cells from the bag, lowest bag cells first.
  void AutoSelectStones();
  // While the main quest is at the enhancement step: points the tutorial hand at what to press
  // next (the piece, a stone of the bag, the enhance button).
  void PointTutorial();
  static bool IsTutorialStep();
  void SelectGridCell(GridView& grid, int32_t index);
  // Applies the server's answer: the new piece is already in its container.
  void OnEnhanceResult(bool success, bool levelDropped, const std::shared_ptr<Item>& piece,
                       bool talismanUsedUp);
  // Ends the automatic mode; the auto-play settings get their earlier bytes back.
  void StopAutoEnhance();

  // The rate the page shows for the preview figures.
  static int64_t ShownRate(int64_t successRate, bool hasTalisman, int32_t previewLevel);
  // The three information lines below the cells (fewer while a line blinks off).
  std::vector<InfoLine> InfoLines() const;
  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }
  bool EnhanceReady() const { return canEnhance; }
  int32_t SilverCost() const { return silverCost; }
  int64_t SuccessRate() const { return successRate; }

  // 0 the piece, 1 its preview one level up (owned by the window), 2 the talisman (one unit).
  std::vector<std::shared_ptr<Item>> enhanceItems;
  // One stone of amount 1 per cell.
  std::vector<std::shared_ptr<Item>> stoneItems;
  // 0 piece, 1 preview, 2 talisman, 3 the 4 x 4 stone grid.
  std::array<std::shared_ptr<GridView>, 4> slotGrids;
  std::shared_ptr<Button> enhanceButton;
  std::shared_ptr<Button> autoSelectButton;
  std::shared_ptr<ComboBox> maxStoneLevelCombo;
  // 1 piece, 2 preview, 3 talisman, 4 stones: the cell pressed last; 0 none.
  int32_t selectedSlotType = 0;
  int64_t totalStonePoints = 0;
  int64_t requiredPoints = 0;
  int64_t successRate = 0;
  int32_t silverCost = 0;
  bool canEnhance = false;
  // 1 succeeded, 2 failed and unchanged, 3 failed and the level went down.
  int32_t resultCode = 0;
  // The automatic mode, its next allowed step (UTC ms), its target level and the target's index
  // (the level chooser the layout does not offer).
  bool isAutoCuongHoa = false;
  int64_t timeDelay = 0;
  int32_t levelCuongHoa = 0;
  int32_t autoTargetIndex = 0;
  int64_t lastChestUse = 0;
  // For the tutorial guide: the bag's stones, one entry per unit of amount, at most sixteen.
  std::vector<std::shared_ptr<Item>> tutorialStones;

 private:
  // One step of the automatic mode; true when the tick ends with it.
  bool RunAutoEnhanceStep();
  // Opens a stone chest of the bag when the last one is a second old; false without a chest.
  bool UseStoneChest(int64_t now);
  void PointAutoCombineAt(int32_t stoneId);
  int32_t MaxStoneLevelIndex() const;
  void PointAt(int32_t x, int32_t y) const;
  // Where a cell of the bag list lies on the screen; none when the item is not listed.
  std::optional<std::array<int32_t, 2>> BagCellOf(const std::shared_ptr<Item>& item) const;
  bool HasLevelledWeaponWorn() const;

  std::optional<std::array<uint8_t, 2>> savedAutoCombineBytes;
};

}  // namespace Nuvero::Game
