#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class GameScreen;
class Item;
class Message;

// The shop pages of command 122: the element shops' pages and the list pages of the other NPC
// shops and the gold shop. A page fills GameScreen.shopItems and goes to the shop window on top
// when that window shows the page's shop type, else to a new window.
class ShopListPages {
 public:
  // 8-17, 20-29 and 32-36.
  static bool IsElementPage(int32_t functionId);
  // 0-7, 18, 19, 30, 37-40 and 105.
  static bool IsListPage(int32_t functionId);
  // 6, 7, 39, 40 and 105.
  static bool IsGoldShopPage(int32_t functionId);

  static void ReadElementShopPage(int32_t functionId, Message& msg, GameScreen& screen);
  static void ReadShopListPage(int32_t functionId, Message& msg, GameScreen& screen);

  static std::u16string ElementPageTitle(int32_t functionId);
  static std::u16string ListPageTitle(int32_t functionId);
  static int32_t ListPageTab(int32_t functionId);

 private:
  // The pending food purchase or sale of plain equipment, after a page opened or refreshed a shop.
  static void RunAutomation(GameScreen& screen);
};

}  // namespace Nuvero::Game
