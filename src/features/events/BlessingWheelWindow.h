#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "features/events/WheelSpin.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class BlessingWheelWindow;
class Button;
class GridView;
class Item;
class Message;

// One sector of the blessing wheel, in clockwise degrees of the wheel picture.
class VongQuaySegment {
 public:
  VongQuaySegment() = default;
  VongQuaySegment(BlessingWheelWindow* ownerWindow, int32_t from, int32_t to)
      : startAngle(from), endAngle(to), owner(ownerWindow) {}

  int32_t startAngle = 0;
  int32_t endAngle = 0;
  BlessingWheelWindow* owner = nullptr;
};

// The blessing wheel: five sectors, one per element. The server decides each spin: the wheel turns
// at once and, when the answer names the element to land on, slows down and stops inside that
// element's sector. The window shows the spin count, the accumulated element and level and the
// rewards that follow from the level, in two columns of four cells. What an answer brings shows only
// once the wheel has stopped.
class BlessingWheelWindow : public FeatureWindow {
 public:
  static constexpr int32_t WindowWidth = 250;
  static constexpr int32_t WindowHeight = 230;
  static constexpr int32_t SectorCount = 5;
  static constexpr int32_t RewardCount = 8;
  static constexpr int32_t ColumnCells = 4;
  static constexpr int32_t SlotSize = 32;
  static constexpr int32_t SpinAction = 1001;
  static constexpr int32_t LeftGridAction = 5001;
  static constexpr int32_t RightGridAction = 5002;
  static constexpr int32_t ButtonStyle = -8;
  static constexpr int32_t StartSpeed = 50;
  static constexpr int32_t SlowdownEvery = 4;
  static constexpr int32_t LowestMargin = 5;
  static constexpr int32_t HighestMargin = 50;
  static constexpr int32_t NotStarted = 0;
  static constexpr int32_t Spun = 1;
  static constexpr int32_t RewardToClaim = 2;
  static constexpr int32_t WheelIconId = 306;
  static constexpr int32_t PointerIconId = 301;
  static constexpr int32_t AnchorBottomCenter = 33;
  static constexpr int32_t WheelDrop = 85;
  static constexpr int32_t PointerDrop = 88;
  static constexpr int32_t TextX = 15;
  static constexpr int32_t SpinCountRise = 40;
  static constexpr int32_t ElementRise = 28;
  static constexpr int32_t LevelRise = 16;
  static constexpr int32_t SlotX = 2;
  static constexpr int32_t SlotTop = 1;

  // The sectors' angles, sector 0 first.
  static constexpr std::array<std::array<int32_t, 2>, SectorCount> SectorAngles = {
      {{0, 72}, {73, 144}, {145, 216}, {217, 288}, {289, 360}}};
  // Element e (1..5) lies in sector SectorCount - e; its resting angle is entry e - 1.
  static constexpr std::array<int32_t, SectorCount> RestingAngles = {324, 252, 180, 108, 36};

  // One reward that a level brings: from `level` on, one item of `templateId`, locked or not; the
  // first reward's amount is the level itself.
  struct LevelReward {
    int32_t level;
    int32_t templateId;
    bool locked;
    bool amountIsLevel;
  };
  static constexpr std::array<LevelReward, RewardCount> LevelRewards = {{{1, 164, true, true},
                                                                         {2, 364, true, false},
                                                                         {2, 265, true, false},
                                                                         {2, 4, true, false},
                                                                         {3, 217, false, false},
                                                                         {4, 218, false, false},
                                                                         {5, 219, false, false},
                                                                         {6, 7, false, false}}};

  // Asks the server for the wheel's state.
  explicit BlessingWheelWindow(MainScreen* screen);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // The state answer: shown at once; in state 1 the wheel rests at the element's angle.
  void ApplyState(int32_t count, int32_t element, int32_t level, int32_t state);
  // The spin answer: the count at once, the rest once the wheel stops in the landing element's
  // sector. A landing element outside 1..5 stops the wheel where it stands.
  void ApplySpinAnswer(int32_t count, int32_t element, int32_t level, int32_t state, int32_t landingElement);
  // The rewards of a level, in cell order, null beyond the list.
  static std::array<std::shared_ptr<Item>, RewardCount> RewardsForLevel(int32_t level);
  // The window's title ("Chúc phúc").
  static const std::u16string& Title();
  // The prefix followed by the number.
  static std::u16string WithNumber(const std::u16string& prefix, int32_t value);
  // The game data's name of an element, null when there is none.
  static const std::u16string* ElementName(int32_t element);

  const std::array<std::shared_ptr<GridView>, 2>& RewardGrids() const { return rewardGrids; }
  const std::array<std::shared_ptr<Item>, RewardCount>& RewardItems() const { return rewardItems; }
  const std::array<VongQuaySegment, SectorCount>& Sectors() const { return sectors; }
  const std::shared_ptr<Button>& SpinButton() const { return spinButton; }
  WheelSpin& Spin() { return spin; }
  int32_t WheelAngle() const { return spin.Angle(); }
  bool IsSpinning() const { return spin.Spinning(); }
  int32_t SpinCount() const { return spinCount; }
  int32_t AccumulatedElement() const { return accumulatedElement; }
  int32_t AccumulatedLevel() const { return accumulatedLevel; }
  int32_t SpinState() const { return spinState; }

 private:
  void StartSpin();
  void RefreshAtRest();
  void OnGridClick(const TouchRegion& region, size_t side);

  std::array<VongQuaySegment, SectorCount> sectors;
  WheelSpin spin{SlowdownEvery, StartSpeed};
  std::array<std::shared_ptr<Item>, RewardCount> rewardItems;
  std::array<std::shared_ptr<GridView>, 2> rewardGrids;
  std::shared_ptr<Button> spinButton;
  int32_t spinCount = 0;
  int32_t accumulatedElement = 0;
  int32_t accumulatedLevel = 0;
  int32_t spinState = NotStarted;
  int32_t pendingElement = 0;
  int32_t pendingLevel = 0;
  int32_t pendingState = NotStarted;
  int32_t rewardsLevel = INT_MIN;
};

}  // namespace Nuvero::Game
