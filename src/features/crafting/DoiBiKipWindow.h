#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/crafting/ListExchangeWindow.h"

namespace Nuvero::Game {

class Item;

// Trades secret-book fragment stacks for an advanced secret book: tab 0 "Đổi bí kíp", then the
// bag. No answer addresses the window: after a send the stacks stay held until taken out.
class DoiBiKipWindow : public ListExchangeWindow<BagTabWindow> {
 public:
  static constexpr int32_t FragmentId = 310;
  static constexpr int64_t ExchangeFee = 500000;

  explicit DoiBiKipWindow(MainScreen* screen);

  std::vector<std::shared_ptr<Item>>& Slots() override { return fragmentItems; }
  bool Accepts(const Item& item) const override;
  void SendRequest() override;
  bool DropsOverwrittenItems() const override { return true; }
  void PaintInfo(Graphics& g) override;
  const std::shared_ptr<GridView>& FragmentGrid() const { return itemGrid; }

  std::vector<std::shared_ptr<Item>> fragmentItems = std::vector<std::shared_ptr<Item>>(SlotCount);

 protected:
  const char* LogName() const override { return "DoiBiKipWindow"; }
};

}  // namespace Nuvero::Game
