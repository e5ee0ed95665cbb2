#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Message;

// The trade with another player: the two offers (up to twelve bag items and an amount of silver
// each) on the trade tab, the bag on the other. Each side locks its offer; once both are locked
// and the wait is over, each agrees and the server carries the trade out.
class TradeWindow : public BagTabWindow {
 public:
  // The states of each side; they only grow.
  static constexpr int32_t OfferOpen = 0;
  static constexpr int32_t OfferLocked = 1;
  static constexpr int32_t OfferAgreed = 2;
  // What the last press on the trade tab picked.
  static constexpr int32_t OwnOfferSide = 1;
  static constexpr int32_t PartnerOfferSide = 2;
  static constexpr int32_t OfferCells = 12;
  static constexpr int32_t OfferRows = 3;
  static constexpr int32_t OfferColumns = 4;
  static constexpr int32_t OfferCellSize = 32;
  // Action ids of the trade tab (1002 is the transfer button on the bag tab).
  static constexpr int32_t LockAction = 1001;
  static constexpr int32_t SilverAction = 1002;
  static constexpr int32_t OwnGridAction = 5001;
  static constexpr int32_t PartnerGridAction = 5002;
  // Agreeing waits this long from the opening, and from when the second side locks.
  static constexpr int64_t OpeningWaitMillis = 6000;
  static constexpr int64_t LockedWaitMillis = 5999;
  // "Đồng ý" shows, and is taken, from this long before the wait ends.
  static constexpr int64_t AgreeLeadMillis = 1000;
  static constexpr int32_t TradeTab = 0;
  static constexpr int32_t RefusalColor = static_cast<int32_t>(0xFFFF0000u);

  explicit TradeWindow(MainScreen* screen, std::u16string partner = {});

  void Init() override;
  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnActionHold(int32_t, std::any) override {}
  // Every way off the stack the player takes gives the offered items back to their bag cells and
  // cancels the trade on the server (which sets the silver); a trade the server ended does neither.
  void OnClose() override;
  void SelectTab(int32_t tabIndex) override;

  int32_t GetCurrentTab() const { return GetSelectedTab(); }
  const std::shared_ptr<GridView>& MyOfferGrid() const { return myOfferGrid; }
  const std::shared_ptr<GridView>& PartnerOfferGrid() const { return partnerOfferGrid; }
  int32_t CellSize() const { return cellSize; }

  // The lock button's press: locks the open offer, agrees once both are locked and the wait is over.
  void LockOrAgree();
  // The return-silver button: the offered silver goes back while the offer is open.
  void ReturnSilver();
  // Adds silver taken off the player to the offer; false (nothing changed) when the total would
  // pass what the lock request carries.
  bool AddOfferedSilver(int64_t amount);
  // The partner's lock (82): the silver and the items, already read whole.
  void TakePartnerLock(int32_t silver, std::vector<std::shared_ptr<Item>> items);
  void TakePartnerAgree() { partnerTradeState = OfferAgreed; }
  // The server ended the trade (80 or 83): the offer is dropped, since the bag the server sends
  // replaces it, and no cancel goes out when the window leaves.
  void EndByServer();
  // "Chờ n giây" while the wait runs, else "Đồng ý".
  std::u16string LockButtonWaitText() const;

  std::shared_ptr<GridView> myOfferGrid;
  std::shared_ptr<GridView> partnerOfferGrid;
  std::shared_ptr<Button> lockButton;
  std::shared_ptr<Button> transferSilverButton;
  std::shared_ptr<Button> returnSilverButton;
  int32_t myTradeState = OfferOpen;
  int32_t partnerTradeState = OfferOpen;
  int32_t myOfferedSilver = 0;
  int32_t partnerOfferedSilver = 0;
  int32_t cellSize = OfferCellSize;
  std::vector<std::shared_ptr<Item>> myOfferItems;
  std::vector<std::shared_ptr<Item>> partnerOfferItems;
  std::u16string partnerName;
  int64_t agreeEnableTime = 0;
  int32_t selectedOfferSide = 0;

 private:
  void OnOfferCellClick(const TouchRegion& region, const std::shared_ptr<GridView>& grid,
                        const std::vector<std::shared_ptr<Item>>& items, int32_t side);
  void PaintOffer(Graphics& g, GridView& grid, const std::vector<std::shared_ptr<Item>>& items,
                  int32_t state);

  bool endedByServer = false;
};

}  // namespace Nuvero::Game
