// The test server's shop counter: its pages, purchases from a connection's wallet and bag, and
// the potions' use.
#include <gtest/gtest.h>

#include <vector>

#include "support/ClientRequests.h"
#include "testserver/AnswerTiming.h"
#include "testserver/ShopCounter.h"
#include "testserver/WelfareDesk.h"

namespace Nuvero::Game::Testing::ShopCounterTestFile {
namespace {

using Tools::ClientFrame;
using Tools::ShopCounter;
using Bytes = std::vector<uint8_t>;

ClientFrame Request(int8_t cmd, Bytes payload, int connection = 0) {
  return Tests::ClientRequest(cmd, std::move(payload), connection);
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
  // 122: function 1, seven offers of 36 bytes; the first: idBuy 3, the potion, locked, no expiry,
  // no options (a zero byte and an empty modified UTF-8 string), 40 locked silver.
  const auto page = ShopCounter::PageFrame(1);
  ASSERT_TRUE(page.has_value());
  ASSERT_EQ(page->size(), 3u + 1 + 2 + 7 * 36);
  EXPECT_EQ(Bytes(page->begin(), page->begin() + 42),
            (Bytes{0x7A, 0x00, 0xFF, 0x01, 0x00, 0x07, 0x00, 0x03, 0x00, 0x01, 0x01, 0xFF, 0xFF, 0xFF,
                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x00}));
  // Then auto-play's supplies: the level-1 HP potion (idBuy 4, template 25) for one locked silver,
  // and its MP potion (idBuy 7, template 28).
  EXPECT_EQ(Bytes(page->begin() + 42, page->begin() + 47), (Bytes{0x00, 0x04, 0x00, 0x19, 0x01}));
  EXPECT_EQ((*page)[42 + 31], 0x01);
  EXPECT_EQ(Bytes(page->begin() + 78, page->begin() + 82), (Bytes{0x00, 0x07, 0x00, 0x1C}));
  // The weapons' page carries its element and each offer's new price, and no lock flag.
  const auto weapons = ShopCounter::PageFrame(8, 3);
  ASSERT_TRUE(weapons.has_value());
  EXPECT_EQ(weapons->size(), 3u + 1 + 1 + 2 + (2 + 2 + 8 + 3 + 24));
  EXPECT_EQ((*weapons)[4], 3);
  EXPECT_FALSE(ShopCounter::PageFrame(4).has_value());
  // The food shop: idBuy 11 the level-1 food (template 31), idBuy 12 the level-35 food (32).
  const auto food = ShopCounter::PageFrame(5);
  ASSERT_TRUE(food.has_value());
  ASSERT_EQ(food->size(), 3u + 1 + 2 + 2 * 36);
  EXPECT_EQ(Bytes(food->begin() + 3, food->begin() + 10), (Bytes{0x05, 0x00, 0x02, 0x00, 0x0B, 0x00, 0x1F}));
  EXPECT_EQ(Bytes(food->begin() + 42, food->begin() + 46), (Bytes{0x00, 0x0C, 0x00, 0x20}));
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

TEST(ShopCounterTest, TheGoldShopPagesCarryTheirExtrasAndALimitedSaleCountsDown) {
  // Rank deals: per offer the plain record (36 bytes), the bought flag and three 17-byte rewards.
  const auto rank = ShopCounter::PageFrame(39);
  ASSERT_TRUE(rank.has_value());
  EXPECT_EQ(rank->size(), 3u + 1 + 2 + 3 * (36 + 1 + 3 * 17));
  EXPECT_EQ((*rank)[3 + 1 + 2 + 36], 1);
  EXPECT_EQ((*rank)[3 + 1 + 2 + 88 + 36], 0);
  // Every reward is a potion, whose record has an amount (a worn item's would not).
  for (size_t r = 0; r < 3; ++r) {
    const size_t at = 3 + 1 + 2 + 36 + 1 + 17 * r;
    EXPECT_EQ((Bytes{(*rank)[at], (*rank)[at + 1]}), (Bytes{0x00, ShopCounter::PotionTemplate}));
  }
  // The sale: old price and purchases left per offer, then start and end.
  const auto sale = ShopCounter::PageFrame(40);
  ASSERT_TRUE(sale.has_value());
  ASSERT_EQ(sale->size(), 3u + 1 + 2 + 3 * (36 + 8) + 16);
  const Bytes firstExtras(sale->begin() + 6 + 36, sale->begin() + 6 + 44);
  EXPECT_EQ(firstExtras, (Bytes{0, 0, 0, 5, 0, 0, 0, 2}));
  const Bytes start(sale->end() - 16, sale->end() - 8);
  EXPECT_EQ(start, (Bytes{0x00, 0x00, 0x01, 0x8B, 0xCF, 0xE5, 0x68, 0x00}));

  ShopCounter counter;
  counter.SetStart({0, 0, 100, 0}, {}, 4);
  // The sword of which one is left: the purchase, then the stock update -123/-56 to 0.
  const auto bought = counter.Answer(Request(121, {0x00, 0x84, 0x00, 0x01}));
  ASSERT_EQ(bought.size(), 2u);
  EXPECT_EQ(bought[0][0], 0x79);
  EXPECT_EQ(bought[1], (Bytes{0x85, 0x00, 0x09, 0xC8, 0x00, 0x00, 0x00, 0x84, 0x00, 0x00, 0x00, 0x00}));
  // Sold out, and a rank deal already bought: red messages.
  for (const Bytes& request : {Bytes{0x00, 0x84, 0x00, 0x01}, Bytes{0x00, 0x79, 0x00, 0x01}}) {
    const auto refused = counter.Answer(Request(121, request));
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0][0], 0x97);
  }
  // An offer without a limit sends no stock update.
  EXPECT_EQ(counter.Answer(Request(121, {0x00, 0x85, 0x00, 0x01})).size(), 1u);
}

TEST(ShopCounterTest, TheQuietPagesGoOutOnTimeLateOrNeverAndPurchasesChangeTheBag) {
  ShopCounter counter;
  Tools::WelfareDesk welfare;
  int64_t now = 0;
  counter.supplyTiming.clock = welfare.pageTiming.clock = [&now] { return now; };
  const auto pharmacy = *ShopCounter::PageFrame(1);
  const auto food = *ShopCounter::PageFrame(5);
  const auto welfarePage = Tools::WelfareDesk::PageFrame({});
  const auto pharmacyRequest = Request(122, {0x01});
  const auto welfareRequest = Request(122, {0x58});
  using Mode = Tools::AnswerTiming::Mode;
  EXPECT_EQ(counter.Answer(pharmacyRequest), std::vector<Bytes>{pharmacy});
  EXPECT_EQ(welfare.Answer(welfareRequest), std::vector<Bytes>{welfarePage});

  // Never: nothing; the gold shop's pages still go out.
  counter.supplyTiming.Set(Mode::Never);
  welfare.pageTiming.Set(Mode::Never);
  EXPECT_TRUE(counter.Answer(Request(122, {0x05})).empty());
  EXPECT_TRUE(welfare.Answer(welfareRequest).empty());
  EXPECT_EQ(counter.Answer(Request(122, {0x06})).size(), 1u);

  // Late: held 3 s, then sent before the answer to the connection's next frame.
  counter.supplyTiming.Set(Mode::Late);
  welfare.pageTiming.Set(Mode::Late);
  EXPECT_TRUE(counter.Answer(Request(122, {0x05})).empty());
  EXPECT_TRUE(welfare.Answer(welfareRequest).empty());
  now = 2999;
  const auto other = Request(122, {0x06});
  EXPECT_EQ(counter.Answer(other).size(), 1u) << "not yet";
  EXPECT_EQ(counter.Answer(Request(122, {0x06}, 1)).size(), 1u) << "another connection";
  now = 3000;
  const auto late = counter.Answer(other);
  ASSERT_EQ(late.size(), 2u);
  EXPECT_EQ(late[0], food);
  EXPECT_EQ(welfare.Answer(Request(-123, {0x01})), std::vector<Bytes>{welfarePage});

  // The pharmacy's supplies are bought into the bag: 500 level-55 HP potions for 500 locked silver.
  counter.supplyTiming.Set(Mode::OnTime);
  counter.SetStart({0, 600, 0, 0}, {}, 4);
  const auto bought = counter.Answer(Request(121, {0x00, 0x05, 0x01, 0xF4}));
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0][0], 0x79);
  // Locked silver left: 100; then the one changed cell: template 26, locked, 500 of it, cell 0.
  EXPECT_EQ(Bytes(bought[0].begin() + 3 + 8, bought[0].begin() + 3 + 16), (Bytes{0, 0, 0, 0, 0, 0, 0, 100}));
  EXPECT_EQ(Bytes(bought[0].begin() + 35, bought[0].begin() + 40), (Bytes{0x00, 0x01, 0x00, 0x1A, 0x01}));
  EXPECT_EQ(counter.Answer(Request(121, {0x00, 0x05, 0x01, 0xF4})).size(), 1u) << "the red message: too dear";
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ShopCounterTestFile
