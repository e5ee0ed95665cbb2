#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "testserver/AnswerTiming.h"
#include "testserver/ClientFrameSplitter.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

// The sample world's shops and what each connection buys from them. Its goods (the game data's
// templates 0, a wooden sword, and 1, a healing potion):
//   shop 0 (pharmacy, silver)         idBuy 1 healing potion 50 silver, idBuy 2 wooden sword 300 silver
//   shop 1 (pharmacy, locked silver)  idBuy 3 healing potion 40 locked silver (bought locked);
//                                     idBuy 4-6 the HP potions of levels 1, 55 and 60 and idBuy 7-9
//                                     the MP potions of those levels that auto-play buys, 1 each
//   shop 5 (food, locked silver)      idBuy 11 food of level 1, idBuy 12 food of level 35, 1 each
//   shop 8 (weapons, every element)   idBuy 10 wooden sword 500 silver
// and the gold shop's five tabs:
//   6 (gold)           idBuy 101 potion 5 gold, idBuy 102 sword 20 gold, idBuy 103 potion 7 gold
//   7 (locked gold)    idBuy 111 potion 4 locked gold
//   39 (rank deals)    idBuy 121-123 swords 100, 200, 300 gold; 121 already bought; each with three
//                      rewards (1, 2 and 3 potions)
//   40 (timed sale)    idBuy 131 potion 3 gold (was 5), 2 left; idBuy 132 sword 15 (was 20), 1 left;
//                      idBuy 133 potion 9 gold (was 0), no limit; from 2023-11-15 05:13:20 to a week on
//   105 (six paths)    idBuy 141 sword 1000 silver
// Messages, written from their layouts (big-endian):
//   list page     122: sbyte function id, short n, n x (short idBuy, short template, bool locked,
//                 long expiry -1, UTF options "", int crystal, int gold, int locked gold,
//                 int locked silver, int silver)
//                 function 39 adds per offer: bool bought, 3 x (short template, bool locked,
//                 long expiry, int amount, short 0); function 40 adds per offer: int old price,
//                 int purchases left (-1 no limit), and after the offers long start, long end (ms)
//   element page  122: sbyte function id, sbyte element, short n, n x (short idBuy, short template,
//                 long expiry -1, UTF options "", the five prices as above, int new price 0)
//   purchase      121: long silver, long locked silver, long gold, long locked gold, short n,
//                 n bag records (short template, bool locked, long expiry, int amount or a worn
//                 item's sbyte element, sbyte level, UTF options; short bag index)
// It answers
//   a shop's page (122 [sbyte function id, sbyte element for the weapons]) with the page;
//   a purchase (121 [short idBuy, short quantity]) that the wallet pays and the bag holds with the
//   purchase answer of the changed cells, else with a red message (-105: UTF text); a sale
//   purchase with at most what is left, and then the stock update (-123: sbyte -56, int idBuy,
//   int left);
//   a use (116 [short bag slot]) of a potion with the purchase answer of its cell, one fewer (an
//   emptied cell with expiry 0): the client reads no use answer of its own yet.
// Each connection starts with the wallet and bag set by SetStart (empty by default).
class ShopCounter {
 public:
  enum class Currency { Silver, LockedSilver, Gold, LockedGold };
  struct Offer {
    int16_t idBuy = 0;
    int16_t templateId = 0;
    bool worn = false;
    Currency currency = Currency::Silver;
    int32_t price = 0;
    // The sale's old price and purchases left (-1 no limit); the rank deals' bought flag.
    int32_t oldPrice = 0;
    int32_t remaining = -1;
    bool bought = false;
  };
  // Silver, locked silver, gold, locked gold.
  using Money = std::array<int64_t, 4>;

  static constexpr int8_t PageCommand = 122;
  static constexpr int8_t PurchaseCommand = 121;
  static constexpr int8_t UseCommand = 116;
  static constexpr int8_t RedMessageCommand = -105;
  static constexpr int16_t PotionTemplate = 1;
  static constexpr int8_t GeneralFamily = -123;
  static constexpr int8_t SaleStockSub = -56;
  static constexpr int8_t RankShop = 39;
  static constexpr int8_t SaleShop = 40;
  static constexpr int64_t SaleStart = 1'700'000'000'000;
  static constexpr int64_t SaleEnd = SaleStart + 7LL * 24 * 3600 * 1000;

  // The offers of a shop; none for a shop the counter does not keep.
  static std::vector<Offer> OffersOf(int8_t functionId);
  // The 122 frame of a shop's page; `element` only for the weapons (1-5, 0 the silver page).
  static std::optional<std::vector<uint8_t>> PageFrame(int8_t functionId, int8_t element = 1);
  // The stock update of a sale offer.
  static std::vector<uint8_t> SaleStockFrame(int32_t idBuy, int32_t left);

  void SetStart(const Money& money, std::vector<ServerRecords::BagItem> bag, int16_t bagSize);
  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

  // When the pages of the pharmacy and the food shop, which auto-play asks for, go out.
  AnswerTiming supplyTiming;

 private:
  struct Wallet {
    Money money{};
    std::vector<std::optional<ServerRecords::BagItem>> bag;
    // Purchases left of the limited sale offers bought from.
    std::map<int16_t, int32_t> saleLeft;
  };
  std::vector<std::vector<uint8_t>> Answered(const ClientFrame& frame);
  Wallet& WalletOf(int connection);
  std::vector<std::vector<uint8_t>> Buy(Wallet& wallet, int16_t idBuy, int16_t quantity);
  std::vector<std::vector<uint8_t>> Use(Wallet& wallet, int16_t slot);
  static std::vector<uint8_t> PurchaseFrame(const Money& money,
                                            const std::vector<ServerRecords::BagItem>& cells);

  std::mutex mutex_;
  Money startMoney_{};
  std::vector<ServerRecords::BagItem> startBag_;
  int16_t bagSize_ = 0;
  std::map<int, Wallet> wallets_;
};

}  // namespace Nuvero::Tools
