#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class Button;
class ComboBox;
class CompositeEffect;
class GridView;
class Item;
class RadioButton;
class RadioGroup;

// Combines upgrade stones into stones of a higher level, paid with silver or locked silver. Up to
// sixteen stacks go into a 4 x 4 grid (or the window chooses them); the window works out which
// level and how many stones the combine gives, the rate and the cost. Tabs "Ghép đá" and the bag.
class GhepDaWindow : public BagTabWindow {
 public:
  static constexpr int32_t StoneCellCount = 16;
  static constexpr int32_t CombineAction = 0;
  static constexpr int32_t MaxStoneLevelAction = 2000;
  static constexpr int32_t ConfirmAction = 2001;
  static constexpr int32_t AutoSelectAction = 2002;
  static constexpr int32_t ResultCellAction = 1001;
  static constexpr int32_t StoneGridAction = 1002;
  static constexpr int32_t MaxLevelWarningTicks = 50;
  static constexpr int32_t ResultEffectId = 114;
  static constexpr int32_t ArrowIconId = 95;
  // The settings byte that remembers the highest stone level chosen.
  static constexpr int32_t MaxStoneLevelSetting = 7;

  // One information line of the page.
  struct InfoLine {
    std::u16string text;
    int32_t color = 0;
    bool operator==(const InfoLine&) const = default;
  };

  GhepDaWindow(MainScreen* screen, const std::u16string& title);
  ~GhepDaWindow() override;
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void SelectTab(int32_t tabIndex) override;
  void OnClose() override;
  // The bag tab lists the stones.
  void RefreshBagItems() override;

  // The combine figures of the placed stones.
  void UpdateCombine();
  // Checks and sends the combine; with `askLockConfirm` it asks before stones of the other lock
  // kind than the money are combined.
  void SendCombine(bool askLockConfirm);
  // "Tự chọn": the lowest stone level the bag has enough of, up to the chosen level.
  void AutoSelectStones();
  // A bag stack into the entries: onto the entry from the same cell, else into the first empty
  // entry; its bag cell is emptied. With no room nothing changes.
  void AddStone(const std::shared_ptr<Item>& item);
  // Applies the server's answer: the new stone is already in the bag.
  void OnCombineResult(const std::shared_ptr<Item>& stone);
  // The lines below the arrow (none while the maximum warning blinks off).
  std::vector<InfoLine> InfoLines() const;

  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }
  int64_t TotalStonePoints() const { return totalStonePoints; }
  int32_t StoneCount() const { return stoneCount; }
  int32_t ResultLevelIndex() const { return resultLevelIndex; }
  int32_t ResultStoneCount() const { return resultStoneCount; }
  int64_t SuccessRate() const { return successRate; }
  int64_t SilverCost() const { return silverCost; }
  int32_t MaxLevelWarning() const { return maxLevelWarningTicks; }
  // 0 silver, 1 locked silver.
  int32_t SilverTypeIndex() const;
  // The resulting stone's level index has an entry in the tables.
  bool ResultIsValid() const;

  std::vector<std::shared_ptr<Item>> stoneItems = std::vector<std::shared_ptr<Item>>(StoneCellCount);
  // A copy of the stone the last combine gave.
  std::shared_ptr<Item> resultItem;
  // 0 the result cell, 1 the stone grid.
  std::array<std::shared_ptr<GridView>, 2> slotGrids;
  std::shared_ptr<Button> combineButton;
  std::shared_ptr<Button> autoSelectButton;
  std::shared_ptr<ComboBox> maxStoneLevelCombo;
  std::array<std::shared_ptr<RadioButton>, 2> silverTypeRadios;
  std::shared_ptr<RadioGroup> silverTypeGroup;
  int64_t totalStonePoints = 0;
  int32_t stoneCount = 0;
  int32_t resultLevelIndex = 0;
  int32_t resultStoneCount = 1;
  int64_t successRate = 0;
  int64_t silverCost = 0;
  int32_t maxLevelWarningTicks = 0;
  std::shared_ptr<CompositeEffect> resultEffect;

 private:
  void ReturnStones();
  int32_t MaxStoneLevelIndex() const;
};

}  // namespace Nuvero::Game
