#pragma once

#include <cstdint>
#include <memory>

#include "features/shops/NpcExchangeWindow.h"

namespace Nuvero::Game {

class Message;

// NPC 77's event exchange counter, opened by the server on one of its four tabs (functions 107
// to 110) with the page of that tab (all values big-endian):
//   charset string title, charset string tabs (labels joined by "|"), charset string note,
//   sbyte count, per recipe: sbyte (not used), sbyte n, n item records (the inputs), n ints (how
//   many of each input the player holds), an item record (the reward), charset string button text
// A page that cannot be read whole is dropped for the local file (Npc77ClientDb). Tapping a tab
// asks the server for that tab's page; exchanges name the tab the rows were sent for. Rows from
// the file are shown only: their indexes are not the server's, so they send nothing.
class Npc77ExchangeWindow : public NpcExchangeWindow<Npc77ClientDb> {
 public:
  // The tabs that have a function id, and so a request.
  static constexpr int32_t RequestTabCount = 4;

  Npc77ExchangeWindow(MainScreen* screen, Message& msg, int32_t tab);
  explicit Npc77ExchangeWindow(MainScreen* screen);

  // Fills `db` from the page; false (and `db` unchanged) for no message or a page cut short.
  bool ReadServerData(Message* msg);
  static std::shared_ptr<Item> ReadItem(Message& msg);
  void ExchangeItem(int32_t recipeIndex);
  void RequestTab(int32_t tab);

  int32_t SlotSize() const { return slotSize; }
  // The tab the rows shown belong to (the one the window was opened on).
  int32_t RowsTabIndex() const { return rowsTabIndex; }

  int32_t slotSize = 30;

 protected:
  int32_t InputCount(const Npc77Recipe& recipe) const override;
  std::shared_ptr<Item> InputItem(const Npc77Recipe& recipe, int32_t i) const override;
  int32_t InputHave(const Npc77Recipe& recipe, int32_t i) const override;
  std::shared_ptr<Item> RewardItem(const Npc77Recipe& recipe) const override;
  int32_t RewardHave(const Npc77Recipe&) const override { return 0; }
  void DrawItemIcon(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item) override;
  bool HasSlotRegions() const override { return true; }
  void OnTabTapped(int32_t tab) override;
  void OnSlotTapped(const TouchRegion& region, const RowTarget& target) override;
  bool CanExchange(const Npc77Recipe& recipe) const override;
  void SendExchange(int32_t recipeIndex) override { ExchangeItem(recipeIndex); }

 private:
  Npc77ExchangeWindow(MainScreen* screen, Message* msg, int32_t tab);

  int32_t rowsTabIndex = 0;
};

}  // namespace Nuvero::Game
