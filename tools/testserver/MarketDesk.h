#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

// The player market and the storage chest of the sample world, written from their layouts
// (big-endian, strings as charset strings, items as bag records).
// The market keeps, per connection, the sample listings of other sellers (SampleListings, two to a
// page, made when the connection first asks) and the player's own listings. It answers
//   101 [byte category, byte sort, short page]  the page asked for, or the last page for one past
//        the end: 101 [short page, short n, n x (long id, UTF seller, int price, int expiry
//        (Unix seconds), bag record)]; category and sort order are not looked at
//   100 []                     the own listings: 100 [short n, n x (long id, int price, int expiry,
//                              bag record)]
//   98 [long id]               a listing the silver pays for leaves the list: 98 [long silver];
//                              else a red message (-105: UTF text)
//   99 [short bag cell, byte duration, int price]  the sample bag's item of that cell becomes an
//        own listing (lasting 8 to 72 hours from then): 99 [long locked silver, short bag cell]
//   -19 [long id]              the advertisement: a yellow notice (-106: UTF text)
// The chest (function 50 of the open-function message 122): sbyte 50, short size, short n,
// n bag records, bool keeps money, long silver, long locked silver, long gold, long locked gold.
class MarketDesk {
 public:
  static constexpr int8_t ListingsCommand = 101;
  static constexpr int8_t OwnListingsCommand = 100;
  static constexpr int8_t BuyCommand = 98;
  static constexpr int8_t ListCommand = 99;
  static constexpr int8_t AdvertiseCommand = -19;
  static constexpr int8_t OpenFuncCommand = 122;
  static constexpr int8_t ChestFunction = 50;
  static constexpr int32_t PageSize = 2;
  // How long the sample listings last from when a connection first asks: three days and half an
  // hour (the time shown stays "3d0h" for that half hour), and half a minute.
  static constexpr int32_t LongLasting = 3 * 24 * 3600 + 1800;
  static constexpr int32_t NearlyEnded = 30;
  static constexpr int16_t ChestSize = 27;

  struct Listing {
    int64_t id = 0;
    std::u16string seller;
    int32_t price = 0;
    int32_t expiry = 0;
    ServerRecords::BagItem item;
  };
  static std::vector<Listing> SampleListings(int64_t nowSeconds);
  // The chest with five items; with or without the money it keeps.
  static std::vector<uint8_t> ChestFrame(bool keepsMoney);

  // The silver and locked silver each connection starts with.
  MarketDesk(int64_t silver, int64_t lockedSilver);
  // The server clock in Unix seconds (by default the machine's): a test gives the client's.
  void SetClock(std::function<int64_t()> nowSeconds);
  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  struct Stall {
    int64_t silver = 0;
    std::vector<Listing> listings;
    std::vector<Listing> own;
    int64_t nextId = 900;
  };
  Stall& StallOf(int connection);
  static std::vector<uint8_t> PageFrame(const std::vector<Listing>& listings, int32_t page);
  static std::vector<uint8_t> OwnFrame(const std::vector<Listing>& own);

  std::mutex mutex_;
  int64_t startSilver_ = 0;
  int64_t lockedSilver_ = 0;
  std::function<int64_t()> now_;
  std::map<int, Stall> stalls_;
};

}  // namespace Nuvero::Tools
