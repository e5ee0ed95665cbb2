#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/crafting/ListExchangeWindow.h"

namespace Nuvero::Game {

class Item;

// Trades a fully upgraded explosive tag, from the bag or a worn set, for an advanced one: tab 0
// "Đổi bùa nổ", the worn sets, the bag (listing the maxed tags first). One tag at a time; no
// answer addresses the window.
class DoiBuaNoWindow : public ListExchangeWindow<EquipBagTabWindow> {
 public:
  static constexpr int64_t ExchangeFee = 1000000;

  explicit DoiBuaNoWindow(MainScreen* screen);

  std::vector<std::shared_ptr<Item>>& Slots() override { return tagItems; }
  bool Accepts(const Item& item) const override;
  SlotMode Mode() const override { return SlotMode::ReplaceFirst; }
  // Sends the first held tag; nothing without one.
  void SendRequest() override;
  bool DropsOverwrittenItems() const override { return true; }
  void PaintInfo(Graphics& g) override;
  void Paint(Graphics& g) override;
  void RefreshBagItems() override;
  // What a frame does besides painting: the bag list stays filtered off tab 0.
  void RunFrameLogic();
  const std::shared_ptr<GridView>& TagGrid() const { return itemGrid; }

  std::vector<std::shared_ptr<Item>> tagItems = std::vector<std::shared_ptr<Item>>(SlotCount);

 protected:
  const char* LogName() const override { return "DoiBuaNoWindow"; }
};

}  // namespace Nuvero::Game
