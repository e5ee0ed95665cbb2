// The player market window, its answers (101, 100, 98, 99) and the storage chest window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MarketListing.h"
#include "features/items/ChestMoneyWindows.h"
#include "features/quests/OpenFuncHandler.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/ShopMessageHandlers.h"
#include "features/shops/StorageChestWindow.h"
#include "features/shops/TradeWindow.h"
#include "game/GameWorldFixture.h"
#include "testserver/MarketDesk.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/MenuPopup.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Runs the real windows and answer handlers without a server: server answers are written as raw
// bytes and handed straight to the handlers, and what the client sends is compared as hex strings.
// Each test drives a window by action id rather than by coordinates, so a click reaches the window
// even where nothing is drawn for it.
class MarketWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    // The purchase question quotes this template name, so the expected dialog text depends on it.
    DataCenter::GetInstance().itemTemplates[PlainItem]->name = u"Kiếm gỗ";
    // Eighteen cells make cell 99 an invalid answer in the selling test, and bound the cells
    // PutInBag may be given, as it indexes without a check.
    Player()->arrItemBag.assign(18, nullptr);
    Player()->arrItemExtend.assign(6, nullptr);
    // A message with the player's own listings holds no seller name; the handler fills in this
    // one.
    Player()->name = u"Naruto";
  }

  // Taking the frames also empties the record, so a bare call to Sent() discards what opening a
  // window or an earlier step sent, and the next check sees only newer frames.
  std::vector<std::string> Sent() { return TakeSentFramesHex(*connection); }
  // Takes ints so that computed bytes such as (page >> 8) & 0xFF fit in the braces without a
  // narrowing error. A frame is the command, a two-byte length with the high byte first, then the
  // payload: 65 00 04 is command 101 with four bytes to follow.
  static std::string Hex(std::initializer_list<int> bytes) {
    std::vector<uint8_t> raw;
    for (int b : bytes) raw.push_back(static_cast<uint8_t>(b));
    return Tools::ToHex(raw);
  }
  static TouchRegion Region(int32_t actionId, UiContainer* owner) {
    return TouchRegion(actionId, 0, 0, 1, 1, nullptr, owner);
  }
  // Opening already asks the server for listings, so tests that check later requests call Sent()
  // once after this.
  std::shared_ptr<MarketWindow> OpenMarket() {
    auto market = MakeBagTabWindow<MarketWindow>(screen.get());
    screen->OpenWindow(market);
    return market;
  }
  // The item's index must equal its cell: the sell request sends that index, and an item leaving
  // the sell slot goes back to the cell it names. The defaults give an unlocked item without an
  // end date, which the market accepts.
  std::shared_ptr<Item> PutInBag(int32_t cell, int16_t templateId = Weapon, bool locked = false,
                                 int64_t expiry = -1) {
    auto item = std::make_shared<Item>(templateId, locked);
    item->index = cell;
    item->expiry = expiry;
    Player()->arrItemBag[static_cast<size_t>(cell)] = item;
    return item;
  }
  // A record of a stacked item (not worn gear, whose record differs).
  static void WriteItem(DataWriter& out, int16_t templateId, int16_t index) {
    // Field order and widths must match what the handlers read, since one wrong width would shift
    // everything that follows in the message.
    out.WriteShort(templateId);
    out.WriteBoolean(false);
    out.WriteLong(-1);
    out.WriteInt(1);
    out.WriteShort(index);
  }
  struct Row {
    int64_t id;
    int32_t price;
  };
  static void ReceiveListings(int16_t page, const std::vector<Row>& rows) {
    DataWriter body;
    body.WriteShort(page);
    // The row count comes before the rows and is taken from the vector, so these messages are
    // complete; the message with too large a count is built by hand in its own test.
    body.WriteShort(static_cast<int32_t>(rows.size()));
    for (const auto& row : rows) {
      body.WriteLong(row.id);
      body.WriteUTF(u"Sasuke");
      body.WriteInt(row.price);
      body.WriteInt(1'800'000'000);
      WriteItem(body, PlainItem, 0);
    }
    // The message takes the command and the bare payload, without the length bytes that sent
    // frames show.
    Message msg(101, body.ToByteArray());
    ShopMessageHandlers::OnReceiveMarketListings(msg);
  }
  // The player's listings: one, of that id and price.
  static void ReceiveOwnListing(int64_t id, int32_t price) {
    DataWriter own;
    own.WriteShort(1);
    own.WriteLong(id);
    own.WriteInt(price);
    own.WriteInt(1'800'000'000);
    WriteItem(own, PlainItem, 3);
    Message msg(100, own.ToByteArray());
    ShopMessageHandlers::OnReceiveMyMarketListings(msg);
  }
  // Empties the toast queue as it reads it, so LastToastColor has to be asked first; afterwards it
  // would return 0. The queue belongs to a singleton, and clearing it keeps one case's toast out
  // of the next.
  std::vector<std::u16string> Toasts() {
    std::vector<std::u16string> texts;
    for (const auto& entry : ToastMessage::GetInstance().queue) texts.push_back(entry->text);
    ToastMessage::GetInstance().Clear();
    return texts;
  }
  int32_t LastToastColor() {
    const auto& queue = ToastMessage::GetInstance().queue;
    return queue.empty() ? 0 : queue.back()->color;
  }
  // Null when the top window is not a message dialog, which is why tests assert on it before
  // reading the message.
  MessageDialog* TopDialog() { return dynamic_cast<MessageDialog*>(screen->GetTopWindow()); }

  // The request for page 0 in sort order 0. It no longer matches once a test changes the sort
  // order, as the paging test does.
  const std::string firstPage = Hex({0x65, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00});
  const std::string ownListings = Hex({0x64, 0x00, 0x00});
};

TEST_F(MarketWindowTest, OpeningSortingAndPagingAskForTheirPages) {
  auto market = OpenMarket();
  auto sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  // Only the last two frames are compared, so anything sent earlier does not matter, but the
  // listings must be asked for before the player's own.
  EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()),
            (std::vector<std::string>{firstPage, ownListings}));
  EXPECT_EQ(market->height, 232);
  EXPECT_EQ(market->tabs->labels.front(), u"Chợ");

  // The sort order's third radio button: kept on the game screen and sent with page 0.
  market->currentPage = 4;
  // Starting from page 4 makes the return to page 0 visible. The chosen order, 2, travels in the
  // second payload byte, and every paging request below still carries it.
  market->sortOrderButtons[2]->OnClick(Region(MarketWindow::FilterAction, market.get()), 0, 0);
  EXPECT_EQ(screen->marketSortMode, 2);
  EXPECT_EQ(market->currentPage, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x65, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00})});

  struct Case {
    int32_t action;
    int32_t currentPage;
    int32_t askedPage;
  };
  // Previous on page 0 asks for page 0 again and never for -1. Last asks for 32767, the largest
  // signed short, which goes out as 7F FF; the page shown changes only when an answer names one.
  const Case cases[] = {{MarketWindow::FirstPageAction, 3, 0},
                        {MarketWindow::PreviousPageAction, 0, 0},
                        {MarketWindow::PreviousPageAction, 3, 2},
                        {MarketWindow::NextPageAction, 3, 4},
                        {MarketWindow::LastPageAction, 3, 32767}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    market->currentPage = c.currentPage;
    market->OnClick(Region(c.action, market.get()), 0, 0);
    EXPECT_EQ(Sent(), std::vector<std::string>{Hex(
                          {0x65, 0x00, 0x04, 0x00, 0x02, (c.askedPage >> 8) & 0xFF, c.askedPage & 0xFF})});
  }
  // Only the first-page button moves the page itself; the answer moves it otherwise.
  EXPECT_EQ(market->currentPage, 3);
}

TEST_F(MarketWindowTest, ListingAnswersSetThePageUnlessBothListsAreEmpty) {
  // Without a market window the arrays are still replaced.
  ReceiveListings(2, {{5, 10}});
  EXPECT_EQ(screen->marketListings.size(), 1u);

  auto market = OpenMarket();
  Sent();
  struct Case {
    const char* name;
    std::vector<Row> before;
    std::vector<Row> after;
    int32_t page;
    int32_t shownPage;
  };
  // The page in an answer is taken if there are rows now or were rows before: page 6 with no rows
  // is shown after a filled list, but after an empty list the window stays on page 0.
  const std::vector<Case> cases{
      {"rows", {}, {{77, 5000}, {78, 120}}, 1, 1},
      {"empty past the end", {{77, 5000}}, {}, 6, 6},
      {"empty and was empty", {}, {}, 6, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    market->currentPage = 0;
    ReceiveListings(0, c.before);
    // Set again after the first answer, so that the page checked below can only come from the
    // second one.
    market->currentPage = 0;
    ReceiveListings(static_cast<int16_t>(c.page), c.after);
    EXPECT_EQ(market->currentPage, c.shownPage);
    EXPECT_EQ(market->listings.size(), c.after.size());
    // Each row has its own buy button, so buttons, rows and the list view's count must change
    // together or a click could address a row that is gone.
    EXPECT_EQ(market->CurrentButtons().size(), c.after.size());
    EXPECT_EQ(market->CurrentListView()->itemCount, static_cast<int32_t>(c.after.size()));
  }

  // Own listings carry the player's name; a count beyond the bytes drops the message.
  ReceiveOwnListing(900, 700);
  ASSERT_EQ(market->ownListings.size(), 1u);
  EXPECT_EQ(market->ownListings[0]->sellerName, u"Naruto");
  EXPECT_EQ(market->ownListings[0]->price, 700);
  DataWriter cut;
  cut.WriteShort(0);
  // Forty rows are announced, but only the eight bytes of one listing id follow. The handler must
  // not leave a half-read row in the screen's list.
  cut.WriteShort(40);
  cut.WriteLong(1);
  Message cutMsg(101, cut.ToByteArray());
  ShopMessageHandlers::OnReceiveMarketListings(cutMsg);
  EXPECT_TRUE(screen->marketListings.empty());
}

TEST_F(MarketWindowTest, TheTimeColumnReadsNearlyEndedWithinTheLastMinute) {
  // The limit is exclusive: 59 seconds and times already past read as nearly ended, while 60 is
  // the first value shown as a duration.
  EXPECT_EQ(MarketWindow::RemainingTimeLines(59), (std::vector<std::u16string>{u"gần", u"hết giờ"}));
  EXPECT_EQ(MarketWindow::RemainingTimeLines(-5), (std::vector<std::u16string>{u"gần", u"hết giờ"}));
  EXPECT_EQ(MarketWindow::RemainingTimeLines(60),
            (std::vector<std::u16string>{u"còn", Utils::GetSTRTimeFormSeconds(60)}));
}

TEST_F(MarketWindowTest, AConfirmedPurchaseBuysTheListingItAskedAbout) {
  auto market = OpenMarket();
  ReceiveListings(0, {{77, 5000}});
  Sent();
  ToastMessage::GetInstance().Clear();

  // One silver short of the price of 5000. The click is refused on the client with a red toast and
  // no request; the second try, with exactly 5000, shows that an equal amount is enough.
  Player()->bac = 4999;
  market->OnClick(Region(MarketWindow::FirstRowButtonAction, market.get()), 0, 0);
  EXPECT_EQ(LastToastColor(), static_cast<int32_t>(0xFFFF0000u));
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Không đủ bạc để mua."});
  EXPECT_TRUE(Sent().empty());

  Player()->bac = 5000;
  market->OnClick(Region(MarketWindow::FirstRowButtonAction, market.get()), 0, 0);
  EXPECT_EQ(market->lastClickKind, MarketWindow::ClickBuyListing);
  ASSERT_NE(TopDialog(), nullptr);
  EXPECT_EQ(TopDialog()->message, u"Bạn có đồng ý mua 'Kiếm gỗ' với giá 5000 bạc không?");
  EXPECT_TRUE(Sent().empty());

  // A new page replaces the rows while the question is open.
  ReceiveListings(0, {{81, 10}, {82, 20}});
  // Row 0 now holds listing 81, yet the request must carry 4D, which is 77, the listing the
  // question named. The window therefore has to remember the listing's id when asking, not its
  // row.
  market->OnClick(Region(MarketWindow::ConfirmBuyAction, market.get()), 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x62, 0x00, 0x08, 0, 0, 0, 0, 0, 0, 0, 0x4D})});

  // The purchase answer: the new silver, then the own listings and the page again.
  DataWriter silver;
  // The answer holds the new total, not the amount spent: silver becomes 1234 whatever it was
  // before.
  silver.WriteLong(1234);
  Message bought(98, silver.ToByteArray());
  ShopMessageHandlers::OnReceiveMarketBuyResult(bought);
  EXPECT_EQ(Player()->bac, 1234);
  EXPECT_EQ(Sent(), (std::vector<std::string>{ownListings, firstPage}));
  // One cut short changes nothing and asks for nothing.
  Message cut(98, std::vector<uint8_t>{0, 0, 1});
  ShopMessageHandlers::OnReceiveMarketBuyResult(cut);
  EXPECT_EQ(Player()->bac, 1234);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MarketWindowTest, SellingChecksTheFormAndTheAnswerClearsTheSlot) {
  auto market = OpenMarket();
  Sent();
  const auto sell = [&] { market->OnClick(Region(MarketWindow::SellAction, market.get()), 0, 0); };
  struct Case {
    const char* name;
    bool withItem;
    std::u16string price;
    int64_t silver;
    int32_t duration;
    std::u16string toast;
    int32_t color;
  };
  // Each case passes the checks before its own, so only one toast is due. In the last, duration
  // index 4 costs 100 and the player has 50.
  const std::vector<Case> cases{
      {"no item", false, u"5000", 1000, 0, u"Chọn vật phẩm cần bán", -1},
      {"no price", true, u"0", 1000, 0, u"Giá bán chưa hợp lệ.", static_cast<int32_t>(0xFFFF0000u)},
      {"fee", true, u"5000", 50, 4, u"Không đủ bạc để trả phí.", static_cast<int32_t>(0xFFFF0000u)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case without an item leaves the window on the bag tab, so each round returns to the
    // market tab before it fills in the form.
    market->SelectTab(0);
    market->marketTabs->SelectTab(1);
    market->BindCurrentList();
    market->sellItem = c.withItem ? std::make_shared<Item>(Weapon, false) : nullptr;
    market->sellPriceInput->SetText(c.price);
    market->comboBoxes[1]->SetSelectedIndex(c.duration);
    Player()->bac = c.silver;
    ToastMessage::GetInstance().Clear();
    sell();
    EXPECT_EQ(LastToastColor(), c.color);
    EXPECT_EQ(Toasts(), std::vector<std::u16string>{c.toast});
    // Without an item the sell button moves the player to the bag tab to choose one; the other
    // refusals stay on the form.
    EXPECT_EQ(market->IsBagTabSelected(), !c.withItem);
    EXPECT_TRUE(Sent().empty());
  }
  EXPECT_EQ(market->SelectedDurationFee(), 100);
  EXPECT_EQ(market->comboBoxes[1]->options->labels,
            (std::vector<std::u16string>{u"8 giờ", u"16 giờ", u"24 giờ", u"48 giờ", u"72 giờ"}));

  // Bag cell 4 for "24 giờ" at 5000 silver.
  market->SelectTab(0);
  // Mimics choosing an item: it moves from its cell to the sell slot, so it is never in both
  // places, and keeps index 4 for the request.
  auto item = PutInBag(4);
  market->sellItem = item;
  Player()->arrItemBag[4] = nullptr;
  market->sellPriceInput->SetText(u"5000");
  market->comboBoxes[1]->SetSelectedIndex(2);
  Player()->bac = 1000;
  sell();
  // Payload of seven bytes: 00 04 is the bag cell, 02 the duration index for "24 giờ", and 00 00
  // 13 88 the price, 5000.
  EXPECT_EQ(Sent(),
            std::vector<std::string>{Hex({0x63, 0x00, 0x07, 0x00, 0x04, 0x02, 0x00, 0x00, 0x13, 0x88})});
  // The item stays in the slot until the server answers, so a refused sale does not lose it.
  EXPECT_EQ(market->sellItem, item);

  DataWriter answer;
  answer.WriteLong(777);
  answer.WriteShort(4);
  Message listed(99, answer.ToByteArray());
  ShopMessageHandlers::OnItemPutUpForSaleOnMarket(listed);
  EXPECT_EQ(market->sellItem, nullptr);
  EXPECT_EQ(Player()->bacKhoa, 777);
  // The slot was emptied because the item is sold on, not handed back, so its old cell must stay
  // empty.
  EXPECT_EQ(Player()->arrItemBag[4], nullptr);
  EXPECT_EQ(market->sellPriceInput->GetText(), u"");
  EXPECT_EQ(Sent(), (std::vector<std::string>{ownListings, firstPage}));
  EXPECT_EQ(LastToastColor(), static_cast<int32_t>(0xFFFFF600u));
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Vật phẩm đã được gởi bán."});

  // A cell outside the bag changes nothing.
  PutInBag(5);
  DataWriter outside;
  outside.WriteLong(1);
  // The bag has 18 cells. The handler must check the cell before storing the money that precedes
  // it in the message, or the locked silver would become 1.
  outside.WriteShort(99);
  Message wrong(99, outside.ToByteArray());
  ShopMessageHandlers::OnItemPutUpForSaleOnMarket(wrong);
  EXPECT_EQ(Player()->bacKhoa, 777);
  EXPECT_NE(Player()->arrItemBag[5], nullptr);
}

TEST_F(MarketWindowTest, TheBagTabOffersOnlyUnlockedLastingItemsAndItsSortReturnsTheSellItem) {
  PutInBag(0, Weapon, true);
  PutInBag(1, Weapon, false, 1'800'000'000'000);
  auto kept = PutInBag(2);
  auto market = OpenMarket();
  market->SelectTab(market->GetLastTabIndex());
  market->Update();
  // The bag tab shows a filtered list with the gaps closed: the item of cell 2 comes first, after
  // the locked and the expiring one are left out. A position in this list is therefore not a bag
  // cell.
  EXPECT_EQ(market->bagItems[0], kept);
  EXPECT_EQ(market->bagItems[1], nullptr);

  auto held = PutInBag(7);
  market->sellItem = held;
  Player()->arrItemBag[7] = nullptr;
  Sent();
  // Sorting first puts the held item back into cell 7, then sends the request, whose payload byte
  // 00 means the bag; the chest's sort sends 01.
  market->OnClick(Region(BagTabWindow::SortAction, market.get()), 0, 0);
  EXPECT_EQ(Player()->arrItemBag[7], held);
  EXPECT_EQ(market->sellItem, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x75, 0x00, 0x01, 0x00})});
}

TEST_F(MarketWindowTest, AdvertisingIsFreeOnceAndAsksOtherwise) {
  auto market = OpenMarket();
  ReceiveOwnListing(900, 700);
  market->marketTabs->SelectTab(1);
  market->BindCurrentList();
  market->selectedListingIndex = 0;
  Sent();
  // The payload is the listing's id as eight bytes: 03 84 is 900, the listing received above.
  const std::string advertise = Hex({0xED, 0x00, 0x08, 0, 0, 0, 0, 0, 0, 0x03, 0x84});
  market->AdvertiseSelected(false);
  EXPECT_EQ(Sent(), std::vector<std::string>{advertise});
  // With true the window only asks; the same request leaves once the question is confirmed. With
  // false it goes out at once.
  market->AdvertiseSelected(true);
  ASSERT_NE(TopDialog(), nullptr);
  EXPECT_EQ(TopDialog()->message, Caption::confirmPaidAdvertisement);
  EXPECT_TRUE(Sent().empty());
  market->OnClick(Region(MarketWindow::ConfirmAdvertiseAction, market.get()), 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{advertise});
}

TEST_F(MarketWindowTest, EveryWayOffTheStackPutsTheSellItemBack) {
  // The sell item exists only in the window while it is held, so both closing everything and being
  // replaced by another window must return it. The shared pointer keeps the market alive for the
  // checks after it has left the stack.
  for (const bool closeAll : {false, true}) {
    SCOPED_TRACE(closeAll);
    auto market = OpenMarket();
    auto held = PutInBag(6);
    market->sellItem = held;
    Player()->arrItemBag[6] = nullptr;
    if (closeAll) {
      screen->CloseAllWindows();
    } else {
      // A window the server opens in the market's layer takes its place.
      screen->OpenWindow(MakeBagTabWindow<StorageChestWindow>(screen.get()));
    }
    EXPECT_FALSE(screen->HasWindow(market.get()));
    EXPECT_EQ(Player()->arrItemBag[6], held);
    EXPECT_EQ(market->sellItem, nullptr);
    screen->CloseAllWindows();
  }
}

TEST_F(MarketWindowTest, ClosingATradeGivesTheOfferBackAndCancelsIt) {
  auto trade = MakeBagTabWindow<TradeWindow>(screen.get(), std::u16string(u"Sasuke"));
  screen->OpenWindow(trade);
  auto first = PutInBag(2);
  auto second = PutInBag(9);
  // The empty middle slot checks that gaps are skipped and that each item returns by its own
  // index, 2 and 9, not by its place in the offer.
  trade->myOfferItems = {first, nullptr, second};
  Player()->arrItemBag[2] = Player()->arrItemBag[9] = nullptr;
  Sent();
  screen->CloseAllWindows();
  EXPECT_EQ(Player()->arrItemBag[2], first);
  EXPECT_EQ(Player()->arrItemBag[9], second);
  EXPECT_EQ(trade->myOfferItems, (std::vector<std::shared_ptr<Item>>{nullptr, nullptr, nullptr}));
  // Closing also tells the server, with a command that has no payload.
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x53, 0x00, 0x00})});
}

// ---- The storage chest ---------------------------------------------------------------------

class StorageChestWindowTest : public MarketWindowTest {
 protected:
  // Fills the first cells and leaves the rest null: 27 slots with 5 items gives items in cells 0
  // to 4. The box belongs to the player, so a second call replaces the contents that an earlier
  // window shows.
  std::shared_ptr<StorageChestWindow> OpenChest(int32_t slots, int32_t items, bool keepsMoney) {
    auto& box = Player()->arrItemBox;
    box.assign(static_cast<size_t>(slots), nullptr);
    for (int32_t i = 0; i < items; ++i) {
      box[static_cast<size_t>(i)] = std::make_shared<Item>(Weapon, false);
      box[static_cast<size_t>(i)]->index = i;
    }
    auto chest = MakeBagTabWindow<StorageChestWindow>(screen.get());
    chest->hasStoredCurrency = keepsMoney;
    chest->storedGold = 1200;
    screen->OpenWindow(chest);
    return chest;
  }
  static bool HasRegion(const std::vector<TouchRegion>& regions, int32_t id) {
    for (const auto& r : regions) {
      if (r.actionId == id) return true;
    }
    return false;
  }
  // Regions are collected afresh on each call, so they reflect the window's state at that moment.
  static std::vector<TouchRegion> Regions(StorageChestWindow& chest) {
    std::vector<TouchRegion> regions;
    chest.CreateTouchRegions(regions);
    return regions;
  }
  static bool Shows(const StorageChestWindow& chest, const std::shared_ptr<Button>& button) {
    for (const auto& control : chest.controls) {
      if (control == button) return true;
    }
    return false;
  }
};

TEST_F(StorageChestWindowTest, TheGridFollowsTheChestsSizeAndOnlyItsCellsAnswer) {
  struct Case {
    int32_t slots;
    int32_t items;
    int32_t rows;
    std::u16string used;
  };
  // The grid has nine cells to a row: 27 slots make three rows and 36 make four. The view's height
  // stays 128 either way; only the row count grows.
  const Case cases[] = {{27, 5, 3, u"Ô sử dụng: 5/27"}, {36, 36, 4, u"Ô sử dụng: 36/36"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slots);
    auto chest = OpenChest(c.slots, c.items, false);
    EXPECT_EQ(chest->StorageGrid()->itemCount, c.rows);
    EXPECT_EQ(chest->StorageGrid()->height, 128);
    EXPECT_EQ(BagTabWindow::UsedSlotsText(Player()->arrItemBox), c.used);
  }

  auto chest = OpenChest(27, 5, false);
  // An empty cell is selected and opens nothing.
  chest->StorageGrid()->selectedIndex = 7;
  chest->OnClick(Region(StorageChestWindow::ChestGridAction, chest.get()), 0, 0);
  EXPECT_EQ(chest->popup, nullptr);
  EXPECT_EQ(chest->StorageGrid()->selectedIndex, 7);
  chest->StorageGrid()->selectedIndex = 2;
  chest->OnClick(Region(StorageChestWindow::ChestGridAction, chest.get()), 0, 0);
  EXPECT_NE(chest->popup, nullptr);

  // The chest grows to 30 slots while the window stays open: four rows, cells 30-35 answer nothing.
  chest->SetPopup(nullptr);
  // Changes the player's box behind the window's back; Update is what makes the grid notice.
  // Thirty slots round up to four rows, whose last row covers cells 27 to 35 though only 27 to 29
  // exist.
  Player()->arrItemBox.resize(30);
  chest->Update();
  EXPECT_EQ(chest->StorageGrid()->itemCount, 4);
  for (int32_t cell : {30, 35}) {
    chest->StorageGrid()->selectedIndex = cell;
    chest->OnClick(Region(StorageChestWindow::ChestGridAction, chest.get()), 0, 0);
    // A cell beyond the chest is deselected, unlike an empty cell within it, which keeps its
    // selection.
    EXPECT_EQ(chest->StorageGrid()->selectedIndex, -1);
    EXPECT_EQ(chest->popup, nullptr);
  }
}

TEST_F(StorageChestWindowTest, TheStoredGoldBarWithdrawsAndNoBarsWithoutStoredMoney) {
  auto bare = OpenChest(27, 5, false);
  auto regions = Regions(*bare);
  EXPECT_TRUE(HasRegion(regions, StorageChestWindow::ChestGridAction));
  for (int32_t id = 5004; id <= 5007; ++id) EXPECT_FALSE(HasRegion(regions, id));
  // The click is delivered although no region offers it, to show that the handler itself also
  // refuses when the chest keeps no money.
  bare->GetStoredCurrencyView(1)->selectedIndex = 0;
  bare->OnClick(Region(5005, bare.get()), 0, 0);
  EXPECT_EQ(bare->popup, nullptr);

  auto chest = OpenChest(27, 5, true);
  regions = Regions(*chest);
  for (int32_t id = 5004; id <= 5007; ++id) EXPECT_TRUE(HasRegion(regions, id));
  const auto gold = chest->GetStoredCurrencyView(1);
  EXPECT_EQ(gold->cx, 7);
  EXPECT_EQ(gold->cy, chest->GetContentTop() + 155);
  EXPECT_EQ(gold->width, 93);
  EXPECT_EQ(gold->height, 21);
  // A selected chest cell must be dropped when a money bar is clicked, so that only one of them is
  // selected at a time.
  chest->StorageGrid()->selectedIndex = 3;
  gold->selectedIndex = 0;
  chest->OnClick(Region(5005, chest.get()), 0, 0);
  EXPECT_EQ(chest->StorageGrid()->selectedIndex, -1);
  auto menu = std::dynamic_pointer_cast<MenuPopup>(chest->popup);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->options->labels, std::vector<std::u16string>{u"Rút Vàng"});
  EXPECT_EQ(menu->options->values, std::vector<int32_t>{11001});
  chest->OnAction(11001, {}, menu.get());
  auto withdraw = dynamic_cast<ChestWithdrawWindow*>(screen->GetTopWindow());
  ASSERT_NE(withdraw, nullptr);
  // The withdraw window numbers gold as 2, while the chest's view index for it is 1; the two must
  // not be mixed. The amount, 1200, is the one OpenChest stored.
  EXPECT_EQ(withdraw->CurrencyType(), 2);
  EXPECT_EQ(withdraw->chestGold, 1200);
}

TEST_F(StorageChestWindowTest, SortAndAddSlotsBelongToTheChestTab) {
  auto chest = OpenChest(27, 5, false);
  Sent();
  EXPECT_TRUE(Shows(*chest, chest->sortStorageButton));
  EXPECT_TRUE(Shows(*chest, chest->addSlotsButton));
  chest->OnClick(Region(StorageChestWindow::SortChestAction, chest.get()), 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x75, 0x00, 0x01, 0x01})});
  chest->OnClick(Region(StorageChestWindow::AddSlotsAction, chest.get()), 0, 0);
  ASSERT_NE(TopDialog(), nullptr);
  EXPECT_EQ(TopDialog()->message, Caption::confirmExpandNineSlots);
  EXPECT_TRUE(Sent().empty());
  // Nothing is sent until the question is confirmed; then a single payload byte, AE, goes out.
  chest->OnClick(Region(StorageChestWindow::ConfirmAddSlotsAction, chest.get()), 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x85, 0x00, 0x01, 0xAE})});

  // The last tab is the bag, where the chest's own buttons leave the window's controls and sorting
  // sends 00 instead of 01.
  chest->SelectTab(chest->GetLastTabIndex());
  EXPECT_FALSE(Shows(*chest, chest->sortStorageButton));
  EXPECT_FALSE(Shows(*chest, chest->addSlotsButton));
  chest->OnClick(Region(BagTabWindow::SortAction, chest.get()), 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x75, 0x00, 0x01, 0x00})});
}

TEST_F(StorageChestWindowTest, TheServersChestOpensWithoutMoneyAndIsReusedWithIt) {
  // The desk's frames: the command, two length bytes, then the open-function payload.
  const auto receive = [](bool keepsMoney) {
    const auto frame = Tools::MarketDesk::ChestFrame(keepsMoney);
    Message msg(frame[0], std::vector<uint8_t>(frame.begin() + 3, frame.end()));
    OpenFuncHandler::OnReceiveOpenFunc(msg);
  };
  // The desk's swords are worn gear (template 0), its potions stack (template 1).
  DataCenter::GetInstance().itemTemplates[0]->type = 1;
  receive(false);
  auto* chest = dynamic_cast<StorageChestWindow*>(screen->GetTopWindow());
  ASSERT_NE(chest, nullptr);
  EXPECT_FALSE(chest->hasStoredCurrency);
  EXPECT_EQ(BagTabWindow::UsedSlotsText(Player()->arrItemBox), u"Ô sử dụng: 5/27");
  EXPECT_FALSE(HasRegion(Regions(*chest), 5005));
  receive(true);
  // The second frame must update the window already open rather than stack another, so the same
  // pointer is expected, now with the money and its regions.
  EXPECT_EQ(screen->GetTopWindow(), chest);
  EXPECT_TRUE(chest->hasStoredCurrency);
  EXPECT_EQ(chest->storedSilver, 2750000);
  EXPECT_EQ(chest->storedLockedGold, 35);
  EXPECT_TRUE(HasRegion(Regions(*chest), 5005));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
