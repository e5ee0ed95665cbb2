// The shop family's answers: the purchase (121) with its bag records and notices, the sale (119)
// and the sale stock (-123/-56).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/items/BagTabWindow.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/ShopMessageHandlers.h"
#include "game/GameWorldFixture.h"
#include "ui/ScreenNotices.h"

namespace Nuvero::Game::Testing {
namespace {

// Feeds hand-built answers straight into the shop handlers and checks balances, bag, chat and
// toasts. The notice hook and the data centre outlive a single test, so TearDown puts back the
// hook and clears the screen.
class ShopAnswersTest : public GameWorldFixture {
 protected:
  static constexpr int16_t SilentItem = 160;

  void SetUp() override {
    GameWorldFixture::SetUp();
    auto& templates = DataCenter::GetInstance().itemTemplates;
    // Only the templates the base world lacks are added, up to and including id 160. The cut
    // purchase test relies on 161 being unknown.
    while (templates.size() <= static_cast<size_t>(SilentItem)) {
      templates.push_back(std::make_shared<ItemTemplate>(static_cast<int32_t>(templates.size())));
      templates.back()->type = 30;
    }
    templates[HpPotion]->name = u"Bình máu";
    DataCenter::GetInstance().SetScreen(screen);
    Player()->arrItemBag.assign(10, nullptr);
    savedNotices = Character::currencyNotices;
    // The hook captures this fixture, so the saved one must be back in place before the fixture is
    // destroyed.
    Character::currencyNotices.addChatLog = [this](int32_t channel, const std::u16string& sender,
                                                   const std::u16string& text) {
      chat.push_back({channel, sender, text});
    };
  }
  void TearDown() override {
    Character::currencyNotices = savedNotices;
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }

  // Initialisers give template, amount and cell first, but the wire order is template, lock,
  // expiry, amount, cell: 2 + 1 + 8 + 4 + 2 = 17 bytes. The amount is the cell's new total, not
  // the number bought.
  struct Record {
    int16_t templateId;
    int32_t amount;
    int16_t bagIndex;
    bool locked = false;
    int64_t expiry = -1;
  };
  static void WriteRecord(DataWriter& body, const Record& r) {
    body.WriteShort(r.templateId);
    body.WriteBoolean(r.locked);
    body.WriteLong(r.expiry);
    body.WriteInt(r.amount);
    body.WriteShort(r.bagIndex);
  }
  // The purchase answer with these records; `count` overrides the record count, `cutBytes` drops
  // that many bytes from the end.
  static Bytes Purchase(const std::vector<Record>& records, std::optional<int32_t> count = std::nullopt,
                        size_t cutBytes = 0) {
    // Four balances take 32 bytes and the count 2, so an answer with two records is 32 + 2 + 34 =
    // 68 bytes long.
    DataWriter body;
    for (int64_t money : {1000, 200, 30, 4}) body.WriteLong(money);
    body.WriteShort(count.value_or(static_cast<int32_t>(records.size())));
    for (const auto& r : records) WriteRecord(body, r);
    Bytes bytes = body.ToByteArray();
    // The subtraction is unsigned, so cutBytes must not exceed the length of the answer.
    bytes.resize(bytes.size() - cutBytes);
    return bytes;
  }
  void Receive(const Bytes& payload) {
    Message msg(121, payload);
    ShopMessageHandlers::OnReceiveShopPurchase(msg);
  }
  void PutInBag(int16_t templateId, int32_t amount, int32_t cell, bool locked = false) {
    auto item = std::make_shared<Item>(templateId, locked);
    item->SetAmount(amount);
    item->index = cell;
    // This subscript is unchecked: the cell must lie within the bag's current size.
    Player()->arrItemBag[static_cast<size_t>(cell)] = item;
  }
  size_t LinesLogged(const std::string& part) {
    std::lock_guard lock(logMutex);
    size_t n = 0;
    // Counts matching lines, not occurrences: a line that holds the text twice adds one.
    for (const auto& line : logLines) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

  struct ChatLine {
    int32_t channel;
    std::u16string sender;
    std::u16string text;
  };
  std::vector<ChatLine> chat;
  Character::CurrencyNotices savedNotices;
};

// The old amount is subtracted only when template and lock both match. Going from 3 to 8 announces
// 5, while 8 over another template or over a locked stack announces the full 8. Going from 9 to 8
// is no gain and stays silent.
TEST_F(ShopAnswersTest, APurchasePlacesItsItemsAndAnnouncesWhatTheCellGained) {
  // What the cell held before: a template (-1 nothing), its amount and lock.
  struct Old {
    int16_t templateId = -1;
    int32_t amount = 0;
    bool locked = false;
  };
  struct Case {
    const char* name;
    Old old;
    Record bought;
    std::u16string notice;  // empty: none
    bool cellEmpty;
  };
  const std::vector<Case> cases{
      {"onto 3 of the same", {HpPotion, 3}, {HpPotion, 8, 2}, u"Bạn nhận được 5 Bình máu", false},
      {"onto another template", {Food, 3}, {HpPotion, 8, 2}, u"Bạn nhận được 8 Bình máu", false},
      {"onto the same, locked", {HpPotion, 3, true}, {HpPotion, 8, 2}, u"Bạn nhận được 8 Bình máu", false},
      {"into an empty cell", {}, {HpPotion, 1, 2}, u"Bạn nhận được 1 Bình máu", false},
      {"a stack that shrank", {HpPotion, 9}, {HpPotion, 8, 2}, u"", false},
      {"expiry 0 empties the cell", {HpPotion, 3}, {HpPotion, 8, 2, false, 0}, u"", true},
      {"template 160 is silent", {}, {SilentItem, 8, 2}, u"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Bag, chat and toasts start empty for each case, because the checks below expect exactly one
    // entry from this purchase alone.
    Player()->arrItemBag.assign(10, nullptr);
    chat.clear();
    ToastMessage::GetInstance().Clear();
    if (c.old.templateId >= 0) PutInBag(c.old.templateId, c.old.amount, 2, c.old.locked);
    Receive(Purchase({c.bought}));
    // The balances arrive in this order and are set even when the record empties its cell or gives
    // no notice.
    EXPECT_EQ(Player()->bac, 1000);
    EXPECT_EQ(Player()->bacKhoa, 200);
    EXPECT_EQ(Player()->vang, 30);
    EXPECT_EQ(Player()->vangKhoa, 4);
    const auto& cell = Player()->arrItemBag[2];
    if (c.cellEmpty) {
      EXPECT_EQ(cell, nullptr);
    } else {
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->id, c.bought.templateId);
      EXPECT_EQ(cell->GetAmount(), c.bought.amount);
    }
    const auto& toasts = ToastMessage::GetInstance().queue;
    // A silent case must leave both chat and toasts empty; otherwise both carry the same text.
    if (c.notice.empty()) {
      EXPECT_TRUE(chat.empty());
      EXPECT_TRUE(toasts.empty());
      continue;
    }
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].channel, 7);
    EXPECT_EQ(chat[0].sender, u"Thông báo");
    EXPECT_EQ(chat[0].text, c.notice);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->text, c.notice);
    EXPECT_EQ(toasts[0]->color, -1);
  }
}

// Cutting 3 of the 68 bytes leaves the second record 14 of its 17, so its amount lacks a byte and
// its cell is gone. A count of 2 still passes with those 31 bytes left, whereas 40 with 17 bytes
// left is refused.
TEST_F(ShopAnswersTest, ACutPurchaseKeepsWhatWasWholeAndABadCountChangesNothing) {
  // Cut inside the second record: the balances and the first record stay, one line says so.
  Receive(Purchase({{HpPotion, 4, 1}, {HpPotion, 6, 3}}, std::nullopt, 3));
  EXPECT_EQ(Player()->bac, 1000);
  ASSERT_NE(Player()->arrItemBag[1], nullptr);
  EXPECT_EQ(Player()->arrItemBag[1]->GetAmount(), 4);
  EXPECT_EQ(Player()->arrItemBag[3], nullptr);
  EXPECT_EQ(LinesLogged("OnReceiveShopPurchase"), 1u);

  // A cell outside the bag or an unknown template ends the handling the same way.
  for (const Record& bad : {Record{HpPotion, 2, 10}, Record{SilentItem + 1, 2, 5}}) {
    SCOPED_TRACE(bad.templateId);
    Player()->arrItemBag.assign(10, nullptr);
    // Cell 10 is the first past 0 to 9. The good record after the bad one must stay unplaced,
    // which shows that handling stops there instead of skipping to the next record.
    Receive(Purchase({{HpPotion, 4, 1}, bad, {HpPotion, 6, 3}}));
    EXPECT_NE(Player()->arrItemBag[1], nullptr);
    EXPECT_EQ(Player()->arrItemBag[3], nullptr);
    EXPECT_EQ(Player()->arrItemBag[5], nullptr);
  }

  // A count that the bytes left cannot hold, a negative one or one cut short: nothing at all.
  for (const Bytes& payload : {Purchase({{HpPotion, 4, 1}}, 40), Purchase({}, -2), Purchase({}, 0, 1)}) {
    // Each payload carries 1000 here, so the 7 survives only if the count is checked before any
    // balance is stored. The last payload keeps one byte of the two-byte count.
    Player()->bac = 7;
    Player()->arrItemBag.assign(10, nullptr);
    Receive(payload);
    EXPECT_EQ(Player()->bac, 7);
    EXPECT_EQ(Player()->arrItemBag[1], nullptr);
  }

  // Records without an item (a negative template) are skipped.
  DataWriter body;
  for (int64_t money : {1, 2, 3, 4}) body.WriteLong(money);
  body.WriteShort(2);
  // A record without an item is its template alone, with no lock, expiry, amount or cell, so the
  // next record starts two bytes later.
  body.WriteShort(-1);
  WriteRecord(body, {HpPotion, 2, 4});
  Receive(body.ToByteArray());
  ASSERT_NE(Player()->arrItemBag[4], nullptr);
  EXPECT_EQ(Player()->arrItemBag[4]->GetAmount(), 2);
}

TEST_F(ShopAnswersTest, APurchaseClosesTheBuyDialogOnTopAndTheOpenBagShowsTheNewItem) {
  UseTestFonts();
  PutInBag(HpPotion, 3, 0);
  auto bag = MakeBagTabWindow<BagWindow>(screen.get());
  screen->OpenWindow(bag);
  auto item = std::make_shared<Item>(HpPotion);
  auto dialog = std::make_shared<BuyItemWindow>(screen.get(), item, int8_t{0});
  screen->OpenWindow(dialog);
  // The dialog must be on top before the answer arrives, or the check after it would not prove
  // that the purchase closed it.
  ASSERT_EQ(screen->GetTopWindow(), dialog.get());
  Receive(Purchase({{HpPotion, 4, 0}}));
  EXPECT_EQ(screen->GetTopWindow(), bag.get());
  // This compares pointers: the window must show the very object the bag now holds, not an earlier
  // one with the old amount.
  EXPECT_EQ(bag->bagItems[0], Player()->arrItemBag[0]);
  EXPECT_EQ(bag->bagItems[0]->GetAmount(), 4);
}

// The sale answer puts the locked silver first and the plain silver second, the reverse of the
// purchase answer, and ends with the cell.
TEST_F(ShopAnswersTest, ASaleSetsBothSilversAndEmptiesTheCell) {
  PutInBag(PlainItem, 1, 6);
  DataWriter body;
  body.WriteLong(500);
  body.WriteLong(7000);
  body.WriteShort(6);
  Message msg(119, body.ToByteArray());
  ShopMessageHandlers::OnReceiveItemSold(msg);
  EXPECT_EQ(Player()->bacKhoa, 500);
  EXPECT_EQ(Player()->bac, 7000);
  EXPECT_EQ(Player()->arrItemBag[6], nullptr);
  // A cell outside the bag changes the silvers only.
  PutInBag(PlainItem, 1, 6);
  DataWriter outside;
  outside.WriteLong(1);
  outside.WriteLong(2);
  // The bag has cells 0 to 9, so 10 is the first outside it. The item in cell 6 must survive while
  // the silver still changes.
  outside.WriteShort(10);
  Message far(119, outside.ToByteArray());
  ShopMessageHandlers::OnReceiveItemSold(far);
  EXPECT_EQ(Player()->bac, 2);
  EXPECT_NE(Player()->arrItemBag[6], nullptr);
}

TEST_F(ShopAnswersTest, TheSaleStockChangesOnlyTheFirstOfEqualOffers) {
  for (int32_t i = 0; i < 2; ++i) {
    screen->shopItems.push_back(std::make_shared<Item>(PlainItem));
    screen->shopItems.back()->idBuy = 9;
  }
  DataWriter body;
  // The body is the buy id and then the new stock. Both offers share id 9, so only the search
  // order decides which one changes.
  body.WriteInt(9);
  body.WriteInt(0);
  Message msg(-56, body.ToByteArray());
  ShopMessageHandlers::OnReceiveSaleItemStock(msg);
  EXPECT_EQ(screen->shopItems[0]->amountBuy, 0);
  // The second offer keeps the -1 it had before the message, which also tells it apart from a
  // stock of 0.
  EXPECT_EQ(screen->shopItems[1]->amountBuy, -1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
