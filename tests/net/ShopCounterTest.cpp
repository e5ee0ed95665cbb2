// The test server's shop counter: its pages, purchases from a connection's wallet and bag, and
// the potions' use.
#include <gtest/gtest.h>

#include <vector>

#include "testserver/ShopCounter.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::ClientFrame;
using Tools::ShopCounter;
using Bytes = std::vector<uint8_t>;

ClientFrame Request(int8_t cmd, Bytes payload, int connection = 0) {
  ClientFrame frame;
  frame.cmd = cmd;
  frame.payload = std::move(payload);
  frame.connection = connection;
  return frame;
}

// The purchase answer: four balances, then the one changed cell of a potion stack.
Bytes PurchaseOfPotions(uint8_t silverHigh, uint8_t silverLow, uint8_t amount, uint8_t cell, bool emptied) {
  Bytes frame{0x79, 0x00, 0x33};
  const Bytes silver{0, 0, 0, 0, 0, 0, silverHigh, silverLow};
  frame.insert(frame.end(), silver.begin(), silver.end());
  const Bytes lockedSilverGoldLockedGold{0, 0, 0, 0, 0, 0, 0, 0x64, 0, 0, 0, 0,
                                         0, 0, 0, 0, 0, 0, 0, 0,    0, 0, 0, 0};
  frame.insert(frame.end(), lockedSilverGoldLockedGold.begin(), lockedSilverGoldLockedGold.end());
  const uint8_t expiry = emptied ? 0x00 : 0xFF;
  const Bytes record{0x00,   0x01,   0x00,   0x01, 0x00, expiry, expiry, expiry, expiry, expiry,
                     expiry, expiry, expiry, 0x00, 0x00, 0x00,   amount, 0x00,   cell};
  frame.insert(frame.end(), record.begin(), record.end());
  return frame;
}

TEST(ShopCounterTest, APageListsTheShopsOffersInItsLayout) {
  // 122: function 1, one offer: idBuy 3, the potion, locked, no expiry, no options (a zero byte and
  // an empty modified UTF-8 string), 40 locked silver.
  const auto page = ShopCounter::PageFrame(1);
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(*page,
            (Bytes{0x7A, 0x00, 0x27, 0x01, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01, 0x01, 0xFF, 0xFF, 0xFF,
                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x00}));
  // The weapons' page carries its element and each offer's new price, and no lock flag.
  const auto weapons = ShopCounter::PageFrame(8, 3);
  ASSERT_TRUE(weapons.has_value());
  EXPECT_EQ(weapons->size(), 3u + 1 + 1 + 2 + (2 + 2 + 8 + 3 + 24));
  EXPECT_EQ((*weapons)[4], 3);
  EXPECT_FALSE(ShopCounter::PageFrame(5).has_value());
  // The category request of the pharmacy is answered with its page.
  ShopCounter counter;
  EXPECT_EQ(counter.Answer(Request(122, {0x01})), std::vector<Bytes>{*page});
}

TEST(ShopCounterTest, APurchaseIsPaidFromTheWalletAndStacksOnTheSameItem) {
  ShopCounter counter;
  counter.SetStart({1000, 100, 0, 0}, {{ShopCounter::PotionTemplate, false, 3, 2}}, 4);
  // Two potions at 50 silver onto the stack of 3 in cell 2.
  EXPECT_EQ(counter.Answer(Request(121, {0x00, 0x01, 0x00, 0x02})),
            std::vector<Bytes>{PurchaseOfPotions(0x03, 0x84, 5, 2, false)});
  // Three locked potions cost 120 of the 100 locked silver: a red message, nothing bought.
  const auto refused = counter.Answer(Request(121, {0x00, 0x03, 0x00, 0x03}));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0][0], 0x97);
  // An unknown offer or no quantity: no answer. Another connection has a wallet of its own.
  EXPECT_TRUE(counter.Answer(Request(121, {0x00, 0x63, 0x00, 0x01})).empty());
  EXPECT_TRUE(counter.Answer(Request(121, {0x00, 0x01, 0x00, 0x00})).empty());
  EXPECT_EQ(counter.Answer(Request(121, {0x00, 0x01, 0x00, 0x02}, 1)),
            std::vector<Bytes>{PurchaseOfPotions(0x03, 0x84, 5, 2, false)});
}

TEST(ShopCounterTest, UsingAPotionTakesOneFromItsCellUntilTheCellEmpties) {
  ShopCounter counter;
  counter.SetStart({1000, 100, 0, 0}, {{ShopCounter::PotionTemplate, false, 2, 1}, {0, true, 1, 0}}, 4);
  EXPECT_EQ(counter.Answer(Request(116, {0x00, 0x01})),
            std::vector<Bytes>{PurchaseOfPotions(0x03, 0xE8, 1, 1, false)});
  EXPECT_EQ(counter.Answer(Request(116, {0x00, 0x01})),
            std::vector<Bytes>{PurchaseOfPotions(0x03, 0xE8, 0, 1, true)});
  // The empty cell, a sword and a cell outside the bag are not used.
  EXPECT_TRUE(counter.Answer(Request(116, {0x00, 0x01})).empty());
  EXPECT_TRUE(counter.Answer(Request(116, {0x00, 0x00})).empty());
  EXPECT_TRUE(counter.Answer(Request(116, {0x00, 0x09})).empty());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
