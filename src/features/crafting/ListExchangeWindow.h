#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"
#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;

// A crafting window that hands a list of items to the server: tab 0 shows the held items in a
// 4 x 4 grid beside a few lines of information and an "Đồng ý" button that sends the window's
// request; the other tabs are those of `TBase` (the bag, or the worn sets and the bag).
//
// A subclass names its slot array (`Slots`), which items it takes (`Accepts`), where a chosen item
// goes (`Mode`), what the button sends (`SendRequest`) and what the page says (`PaintInfo`).
// Held items are whole stacks taken from their container; closing the window or sorting the bag
// gives them back.
template <class TBase>
class ListExchangeWindow : public TBase {
 public:
  static constexpr int32_t SlotCount = 16;
  static constexpr int32_t GridColumns = 4;
  static constexpr int32_t CellSide = 32;
  static constexpr int32_t GridAction = 5001;
  static constexpr int32_t AgreeAction = 5002;
  // Where the information lines start, from the content corner (4, content top).
  static constexpr int32_t InfoLeft = 4;
  static constexpr int32_t InfoGap = 10;

  // First free slot, or slot 0 with what it held sent home.
  enum class SlotMode { FirstFree, ReplaceFirst };

  template <class... Args>
  explicit ListExchangeWindow(Args&&... args) : TBase(std::forward<Args>(args)...) {}

  void Init() override;
  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnActionHold(int32_t, std::any) override {}
  // Every held item goes back home.
  void OnClose() override;

  virtual std::vector<std::shared_ptr<Item>>& Slots() = 0;
  virtual bool Accepts(const Item& item) const = 0;
  virtual SlotMode Mode() const { return SlotMode::FirstFree; }
  // Sends the window's request for the held items.
  virtual void SendRequest() = 0;
  // The page's lines beside the grid (see DrawInfoLine).
  virtual void PaintInfo(Graphics& g) = 0;

  // Places an item taken out of its container as the window's mode says; false (the item stays
  // where it is) when every slot is taken.
  bool Place(const std::shared_ptr<Item>& item);
  // Drops the held item whose home is that cell of that container (every cell for a negative
  // index): the server wrote the cell.
  void ForgetHeldAt(int32_t containerType, int32_t index);
  // True for the windows no answer reaches: a held item whose home cell a server message writes
  // is dropped (the server consumed or replaced it), so closing writes no stale copy back.
  virtual bool DropsOverwrittenItems() const { return false; }
  // The first held item in slot order, or null.
  std::shared_ptr<Item> FirstHeld();
  const std::shared_ptr<GridView>& ItemGrid() const { return itemGrid; }
  // The x of the information lines, from the content corner.
  int32_t InfoX() const;

  std::shared_ptr<GridView> itemGrid;
  std::shared_ptr<Button> agreeButton;

 protected:
  // One information line at (dx, dy) from the content corner, in the regular font.
  void DrawInfoLine(Graphics& g, const std::u16string& text, int32_t dx, int32_t dy, int32_t color) const;
  // The three lines of the fee exchanges: what to place and the fee in white, the reward in yellow.
  void PaintFeeLines(Graphics& g, const std::u16string& placed, int64_t fee,
                     const std::u16string& reward) const;
  // The name the window's log lines carry.
  virtual const char* LogName() const = 0;
};

extern template class ListExchangeWindow<BagTabWindow>;
extern template class ListExchangeWindow<EquipBagTabWindow>;

// The fee line of the exchange pages: "- Lệ phí: # bạc" with the fee written with separators.
std::u16string FeeSilverLine(int64_t fee);
// A server message wrote a cell of a container (every cell for a negative index): the open
// windows that drop overwritten items forget the held item whose home it is.
void ForgetOverwrittenHeldItems(int32_t containerType, int32_t index);
// The first label of a caption list (empty for an empty list): a window's own tab.
const std::u16string& FirstTabLabel(const std::vector<std::u16string>& labels);

}  // namespace Nuvero::Game
