/*
 * Declares a view that shows a BlessingWheelWindow through the hooks it overrides from
 * UguiWindowView: one builds the content, two refresh the frame and the content, and one paints
 * the islands. Most positions and icon ids are taken from the window class, so a layout change
 * made there reaches this view too. The view owns the icons and columns through unique_ptr and
 * holds the labels as plain pointers. The applied fields remember values between refreshes.
 */
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "features/events/BlessingWheelWindow.h"
#include "features/events/views/UguiWelfarePool.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class GridView;
class Item;
class UguiItemSlot;
class UguiLabel;
class UguiScrollArea;
class UguiWelfareIcon;

// The blessing wheel: the turning wheel under its pointer, the spin count, the accumulated element
// and level, and the two reward columns on the window's own grids.
class UguiBlessingWheelView : public UguiWindowView<BlessingWheelWindow> {
 public:
  static constexpr int32_t WheelIconId = BlessingWheelWindow::WheelIconId;
  static constexpr int32_t PointerIconId = BlessingWheelWindow::PointerIconId;
  static constexpr int32_t AnchorBottomCenter = BlessingWheelWindow::AnchorBottomCenter;
  // SideInset and TextColor are set by the view itself; the constants around them follow
  // BlessingWheelWindow and should be changed there.
  static constexpr int32_t SideInset = 4;
  static constexpr int32_t WheelDrop = BlessingWheelWindow::WheelDrop;
  static constexpr int32_t PointerDrop = BlessingWheelWindow::PointerDrop;
  static constexpr int32_t TextX = BlessingWheelWindow::TextX;
  static constexpr int32_t SpinCountRise = BlessingWheelWindow::SpinCountRise;
  static constexpr int32_t ElementRise = BlessingWheelWindow::ElementRise;
  static constexpr int32_t LevelRise = BlessingWheelWindow::LevelRise;
  static constexpr int32_t TextColor = -1;
  static constexpr int32_t SlotX = BlessingWheelWindow::SlotX;
  static constexpr int32_t SlotTop = BlessingWheelWindow::SlotTop;
  // Follows the window's ColumnCells, so the offset stays equal to the number of cells in a
  // column.
  static constexpr int32_t SecondColumnOffset = BlessingWheelWindow::ColumnCells;

  using Items = std::array<std::shared_ptr<Item>, BlessingWheelWindow::RewardCount>;

  // One reward column: a scroll area following a grid of the window, and one pooled slot per cell.
  class RewardColumn {
   public:
    RewardColumn(Node* parent, const std::string& name);
    ~RewardColumn();
    // Takes the full reward array together with a start index, so both columns can be fed from one
    // array without copying the shared pointers.
    void Set(const GridView* grid, const Items& items, size_t firstItem);
    void PaintIslands();
    UguiScrollArea& Area() const { return *area; }
    UguiWelfarePool<std::unique_ptr<UguiItemSlot>>& Slots() { return slots; }

   private:
    std::unique_ptr<UguiScrollArea> area;
    UguiWelfarePool<std::unique_ptr<UguiItemSlot>> slots;
  };

  UguiBlessingWheelView();
  // Declared here and defined elsewhere because the icon types are only forward declared, and
  // unique_ptr needs the complete type to delete them.
  ~UguiBlessingWheelView() override;

  std::string ViewName() const override { return "Nuvero Blessing Wheel"; }

  // The reference accessors dereference their pointers, so they must not be called before the
  // content exists; the label accessors may return null.
  UguiWelfareIcon& Wheel() const { return *wheel; }
  UguiWelfareIcon& Pointer() const { return *pointer; }
  UguiLabel* SpinCountLabel() const { return spinCount; }
  UguiLabel* ElementLabel() const { return element; }
  UguiLabel* LevelLabel() const { return level; }
  RewardColumn& LeftColumn() const { return *leftColumn; }
  RewardColumn& RightColumn() const { return *rightColumn; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(BlessingWheelWindow& window) override;
  void RefreshContent(BlessingWheelWindow& window) override;
  void PaintContentIslands(BlessingWheelWindow& window) override;

 private:
  std::unique_ptr<UguiWelfareIcon> wheel;
  std::unique_ptr<UguiWelfareIcon> pointer;
  UguiLabel* spinCount = nullptr;
  UguiLabel* element = nullptr;
  UguiLabel* level = nullptr;
  std::unique_ptr<RewardColumn> leftColumn;
  std::unique_ptr<RewardColumn> rightColumn;
  // Starts at INT_MIN and not at zero, so a real count of 0 still differs from the initial value.
  int32_t appliedSpinCount = INT_MIN;
  int32_t appliedElement = INT_MIN;
  // Holds the address of a string and not a copy, so it does not keep the name alive.
  const std::u16string* appliedElementName = nullptr;
  int32_t appliedLevel = INT_MIN;
  std::u16string text;
};

}  // namespace Nuvero::Game
