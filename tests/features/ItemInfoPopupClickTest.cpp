// The item popup's buttons and the answers of its questions, with the requests as the local test
// server receives them. The item sits at bag index 5 unless a case says otherwise.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ItemInfoPopupTestSupport.h"
#include "data/CacheStore.h"
#include "data/MarketListing.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/GhepDoWindow.h"
#include "features/items/CharacterWindow.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/ShopWindows.h"
#include "features/shops/SplitItemWindow.h"
#include "features/shops/UseItemQuantityWindow.h"
#include "features/social/ClanWindow.h"
#include "net/SessionTestSupport.h"
#include "screens/SettingsTab.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MenuPopup.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"

namespace Nuvero::Game::Testing::ItemInfoPopupClickTestFile {
namespace {

using Tools::ToHex;
using Requests = std::vector<std::string>;

constexpr int32_t ClothingId = 20;  // type 2: worn clothing
constexpr int32_t RingId = 21;      // type 10: worn, neither weapon, accessory nor clothing
constexpr int32_t PotionId = 22;    // type 25: usable, not worn
constexpr int32_t SusanoId = 23;    // type 14
// SetUp gives this template a name because the discard question quotes it.
constexpr int32_t DiscardAskedId = 231;
constexpr int32_t DiscardPlainId = 12;
constexpr int32_t OncePerDayId = 791;
// Item requests carry this index as payload, either as two bytes (00 05) or as one (05).
constexpr int32_t Slot = 5;
// What the fixture sends after each step: whatever arrives before it was caused by the step.
const std::string Marker = "75 00 01 09";

// The screen under the popups; it keeps the toasts shown on it.
class ToastScreen : public MainScreen {
 public:
  // Only records: the base class is not called, so a toast shows up in the list and nowhere else.
  void ShowMessage(const std::u16string& text, int32_t color) override { toasts.push_back({text, color}); }
  struct Toast {
    std::u16string text;
    int32_t color;
  };
  // Grows for the whole test, since nothing here clears it; a count of 1 therefore means one toast
  // since SetUp.
  std::vector<Toast> toasts;
};

// A combine window of the equipment rules that records its own choose and take-out.
class RecordingGhepDoWindow : public GhepDoWindow {
 public:
  using GhepDoWindow::GhepDoWindow;
  // Neither override calls its base, so a click leaves only its name and the item's template id
  // here, and the window's own slots stay as they were.
  void Chon(std::shared_ptr<Item> item) override { calls.push_back("Chon " + std::to_string(item->id)); }
  void LayRa(const std::shared_ptr<Item>& item) override {
    calls.push_back("LayRa " + std::to_string(item->id));
  }
  std::vector<std::string> calls;
};

// Fixture for clicks on the popup. A case puts an item in the bag, opens a popup over a window,
// calls Click, answers the question if one is asked, and compares Sent() with the expected frames.
// Bag, settings and toasts are singletons shared with other tests, so SetUp resets the ones that
// matter here.
class ItemInfoPopupClickTest : public ItemInfoPopupTest {
 protected:
  void SetUp() override {
    ItemInfoPopupTest::SetUp();
    toastScreen = std::make_shared<ToastScreen>();
    toastScreen->Init();
    // Replaces the screen after the base SetUp has run. The fixture's windows are built on
    // `screen` and the game finds its screen through DataCenter, so both must name the same
    // object, or Question() would look at a screen on which nothing opens.
    screen = toastScreen;
    DataCenter::GetInstance().SetScreen(screen);
    ToastMessage::GetInstance().Clear();
    AddTemplate(ClothingId, 2);
    AddTemplate(RingId, 10);
    AddTemplate(PotionId, 25);
    AddTemplate(SusanoId, 14);
    AddTemplate(DiscardAskedId, 25)->name = u"Bình máu";
    AddTemplate(DiscardPlainId, 25);
    AddTemplate(OncePerDayId, 25);
    // The setting sits in a singleton and some cases end with it on. Left on, it would add a
    // second question to a plain discard.
    SettingsTab::GetInstance()->SetAutoPickupEnabled(false);
  }
  void TearDown() override {
    ToastMessage::GetInstance().Clear();
    // The windows go before the base fixture is torn down, because they were built with a raw
    // pointer to the screen.
    windows.clear();
    ItemInfoPopupTest::TearDown();
  }

  // A failed assertion here returns from this helper only. The test is marked as failed but runs
  // on, so later request checks may fail too.
  void Connect() { ASSERT_TRUE(net.LogInOn(server)); }

  // The requests the server received since the last call, as hex.
  Requests Sent() {
    // Sends the marker "75 00 01 09" through the same connection as the step under test. As frames
    // arrive in order, all that lies between `seen` and the marker was sent by the step, and an
    // empty result proves that it sent nothing. Connect() must have run first.
    GameService::SortItems(9);
    Requests out;
    // Gives up after 5000 tries of 2 ms, so after at least ten seconds. `seen` then stays where it
    // was and the result is empty, with a failure recorded.
    for (int tries = 0; tries < 5000; ++tries) {
      const auto frames = server.Frames();
      for (size_t i = seen; i < frames.size(); ++i) {
        const std::string hex = ToHex(frames[i].raw);
        if (hex == Marker) {
          for (size_t j = seen; j < i; ++j) out.push_back(ToHex(frames[j].raw));
          // Steps past the marker, so that the next call starts with the first frame after it.
          seen = i + 1;
          return out;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "the marker request never arrived";
    return out;
  }

  // An item in the bag at index 5.
  static std::shared_ptr<Item> BagItem(int32_t id, bool locked = false, int32_t level = 0,
                                       int32_t amount = 1) {
    auto item = MakeItem(id, amount, locked);
    item->index = Slot;
    item->level = static_cast<int8_t>(level);
    // Overwrites whatever lay in the slot. Later cases use this to swap the item while a question
    // about the former one is still open.
    Character::GetInstance()->arrItemBag[Slot] = item;
    return item;
  }
  // A popup over `window` (none: over nothing), as its window adds it.
  static std::shared_ptr<ItemInfoPopup> PopupOver(const std::shared_ptr<UiContainer>& window,
                                                  std::shared_ptr<Item> item) {
    // The popup is built directly and not opened through a window, so a case controls its item and
    // parent exactly.
    auto popup = std::make_shared<ItemInfoPopup>();
    popup->item = std::move(item);
    if (window) {
      // The parent link is a raw pointer while the window owns the popup as a control. The window
      // therefore has to outlive any use of `parent`, which is why most cases pass one from Bag()
      // or Keep().
      popup->parent = window.get();
      window->AddControl(popup);
    }
    return popup;
  }
  static void Click(ItemInfoPopup& popup, int32_t id) {
    // Only the action id is filled in and no hit test takes place, so a row can be tried whether
    // or not the popup would show a button for it.
    TouchRegion region;
    region.actionId = id;
    popup.OnClick(region, 0, 0);
  }
  // The question on top of the screen; null when none is asked.
  std::shared_ptr<MessageDialog> Question() const {
    // The cast also gives null when the top window is of another kind, such as a buy window, so
    // null means that no question is on top.
    return std::dynamic_pointer_cast<MessageDialog>(screen->GetTopWindowShared());
  }
  // Presses the question's button of that id.
  void Answer(int32_t id) {
    // The local shared pointer keeps the dialog alive through OnClick, even if the answer closes
    // it and the screen lets go of it.
    auto dialog = Question();
    ASSERT_NE(dialog, nullptr);
    TouchRegion region;
    region.actionId = id;
    dialog->OnClick(region, 0, 0);
  }
  std::u16string QuestionText() const {
    // Returns an empty text when no question is open, so a comparison with the expected wording
    // also fails cleanly if nothing was asked.
    const auto dialog = Question();
    return dialog ? dialog->message : u"";
  }
  // A bag window that lives as long as the test, as a window outlives its popups.
  std::shared_ptr<BagWindow> Bag() { return Keep(std::make_shared<BagWindow>(screen.get())); }
  template <class TWindow>
  std::shared_ptr<TWindow> Keep(std::shared_ptr<TWindow> window) {
    // Stored under the base type but returned under its own, so a case can still reach the members
    // of the concrete window. TearDown releases it.
    windows.push_back(window);
    return window;
  }
  static bool AutoPickup() { return SettingsTab::GetInstance()->IsAutoPickupEnabled(); }

  SessionFixture net;
  Tools::TestServer server;
  // Index of the first frame not yet reported. Starting at 3 leaves the first three frames on the
  // connection out of every result; if logging in sent a different number, the first Sent() of
  // each test would be off.
  size_t seen = 3;
  std::shared_ptr<ToastScreen> toastScreen;
  std::vector<std::shared_ptr<UiContainer>> windows;
};

TEST_F(ItemInfoPopupClickTest, UseSendsAtOnceOrAsksFirst) {
  Connect();
  // Reads as command 74, the length 00 02, then the bag index 00 05. The other expected frames
  // have the same layout.
  const Requests use{"74 00 02 00 05"};
  struct Case {
    const char* name;
    int32_t id;
    bool locked;
    std::u16string question;
  };
  const std::vector<Case> cases{
      {"locked equipment", ClothingId, true, u""},
      {"a plain usable item", PotionId, false, u""},
      {"unlocked equipment", ClothingId, false,
       u"Trang bị sau khi sử dụng sẽ bị khóa, bạn có đồng ý sử dụng không?"},
      {"791", OncePerDayId, false, u"Mỗi ngày chỉ được sử dụng 1 lần, bạn có đồng ý sử dụng không?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto popup = PopupOver(Bag(), BagItem(c.id, c.locked));
    Click(*popup, 104);
    // An empty question marks the rows that must send at once.
    if (c.question.empty()) {
      EXPECT_EQ(Question(), nullptr);
      EXPECT_EQ(Sent(), use);
      continue;
    }
    EXPECT_EQ(QuestionText(), c.question);
    // Nothing may leave before the answer; the same request is expected only after button 2001.
    EXPECT_EQ(Sent(), Requests{});
    Answer(2001);
    EXPECT_EQ(Sent(), use);
  }
  // 791 asks even when it is locked equipment.
  AddTemplate(OncePerDayId, 2);
  // Locked clothing went out without a question in the first row, so a question here can come only
  // from the id 791. The template was replaced with type 2 just above to make the item equipment.
  auto popup = PopupOver(Bag(), BagItem(OncePerDayId, true));
  Click(*popup, 104);
  EXPECT_EQ(QuestionText(), u"Mỗi ngày chỉ được sử dụng 1 lần, bạn có đồng ý sử dụng không?");
}

TEST_F(ItemInfoPopupClickTest, SellRefusesEnhancedEquipmentAndAsksForTheRest) {
  Connect();
  // Clothing at level 3 counts as enhanced: it gets a red toast, no question and no request.
  auto refused = PopupOver(Bag(), BagItem(ClothingId, false, 3));
  Click(*refused, 103);
  ASSERT_EQ(toastScreen->toasts.size(), 1u);
  EXPECT_EQ(toastScreen->toasts[0].text, u"Không thể bán trang bị đã cường hóa.");
  EXPECT_EQ(toastScreen->toasts[0].color, static_cast<int32_t>(0xFFFF0000u));
  EXPECT_EQ(Question(), nullptr);
  EXPECT_EQ(Sent(), Requests{});

  // The ring is sold at level 4 although clothing at level 3 was refused, so the refusal depends
  // on the type as well as on the level.
  for (const auto& [id, level] : {std::pair{ClothingId, 0}, std::pair{RingId, 4}}) {
    SCOPED_TRACE(id);
    auto popup = PopupOver(Bag(), BagItem(id, false, level));
    Click(*popup, 103);
    EXPECT_EQ(QuestionText(), u"Sau khi bán sẽ không thể phục hồi, bạn có đồng ý bán vật phẩm này không?");
    Answer(2000);
    // The payload is the index 00 05 followed by one more byte, 00.
    EXPECT_EQ(Sent(), Requests{"77 00 03 00 05 00"});
  }
}

// Two independent questions guard a discard. Button 2005 accepts the one about the item, 2006
// accepts the one about auto-pickup and 2004 declines that one.
TEST_F(ItemInfoPopupClickTest, DiscardAsksAboutTheKindAndAboutAutoPickup) {
  Connect();
  const Requests drop{"6F 00 02 00 05"};
  // Auto-pickup off: 231 asks, 12 drops at once.
  auto asked = PopupOver(Bag(), BagItem(DiscardAskedId));
  Click(*asked, 109);
  EXPECT_EQ(QuestionText(), u"Bạn có đồng ý vứt bỏ Bình máu không?");
  Answer(2005);
  EXPECT_EQ(Sent(), drop);
  auto plain = PopupOver(Bag(), BagItem(DiscardPlainId));
  Click(*plain, 109);
  EXPECT_EQ(Question(), nullptr);
  EXPECT_EQ(Sent(), drop);

  // Auto-pickup on: the second question follows the first.
  const std::u16string autoPickup =
      u"Vứt bỏ vật phẩm sẽ tắt chế độ tự động nhặt vật phẩm. Bạn có đồng ý vứt bỏ vật phẩm không?";
  SettingsTab::GetInstance()->SetAutoPickupEnabled(true);
  auto declined = PopupOver(Bag(), BagItem(DiscardAskedId));
  Click(*declined, 109);
  // Accepting the first question must not drop the item yet; it only leads to the second.
  // Declining there sends nothing and leaves the setting on.
  Answer(2005);
  EXPECT_EQ(QuestionText(), autoPickup);
  Answer(2004);
  EXPECT_EQ(Sent(), Requests{});
  EXPECT_TRUE(AutoPickup());

  // Item 12 has no question of its own, so the click goes straight to the one about auto-pickup.
  auto accepted = PopupOver(Bag(), BagItem(DiscardPlainId));
  Click(*accepted, 109);
  EXPECT_EQ(QuestionText(), autoPickup);
  Answer(2006);
  EXPECT_EQ(Sent(), drop);
  // The accepted drop also switches the setting off, as the question announced.
  EXPECT_FALSE(AutoPickup());
}

TEST_F(ItemInfoPopupClickTest, ADropThatCannotBeSentLeavesAutoPickupOn) {
  SettingsTab::GetInstance()->SetAutoPickupEnabled(true);
  auto popup = PopupOver(Bag(), BagItem(DiscardPlainId));
  // Connect() is not called here, so no request can go out. Calling the send step directly skips
  // both questions and shows that the setting is switched off only along with a drop that was
  // really sent.
  popup->SendDiscardItem();
  EXPECT_TRUE(AutoPickup());
}

TEST_F(ItemInfoPopupClickTest, TheRequestRows) {
  Connect();
  auto disciple = std::make_shared<Character>();
  // The id comes back in the requests of rows 173 and 176 as the four bytes 00 00 00 07.
  disciple->idEntity = 7;
  struct Case {
    const char* name;
    int32_t action;
    // Run when its row is reached and not when the table is built. All bag items share slot 5 and
    // the disciple is one field of the character, so building every popup up front would leave
    // each row with the state of the last one.
    std::function<std::shared_ptr<ItemInfoPopup>()> open;
    Requests sent;
  };
  const auto onBag = [this](int32_t id, bool locked = false) {
    return PopupOver(Bag(), BagItem(id, locked));
  };
  const auto withDisciple = [&](bool has) {
    // Set in both directions, so a row does not inherit the disciple of the row before it.
    Character::GetInstance()->deTu = has ? disciple : nullptr;
    return onBag(ClothingId);
  };
  // The payload tells what a row identifies its item by. Rows 105 and 128 send the type 02 of the
  // clothing, row 170 sends 0E for type 14, and the storing rows send the bag index 5. Row 173
  // sends 03, then the disciple 00 00 00 07, then the index 00 05.
  const std::vector<Case> cases{
      {"105 unequips by type", 105, [&] { return onBag(ClothingId); }, {"71 00 01 02"}},
      {"106 stores", 106, [&] { return onBag(PotionId); }, {"73 00 02 00 05"}},
      {"107 takes from the chest", 107, [&] { return onBag(PotionId); }, {"72 00 02 00 05"}},
      {"108 unequips the extension bag", 108, [&] { return onBag(PotionId); }, {"70 00 01 05"}},
      {"127 locked equipment", 127, [&] { return onBag(ClothingId, true); }, {"24 00 02 00 05"}},
      {"128 unequips from the backup set", 128, [&] { return onBag(ClothingId); }, {"25 00 01 02"}},
      {"131 appraises", 131, [&] { return onBag(PotionId); }, {"FD 00 02 00 05"}},
      {"167 summons the clone", 167, [&] { return onBag(PotionId); }, {"85 00 01 EC"}},
      {"170 toggles by type", 170, [&] { return onBag(SusanoId); }, {"85 00 02 ED 0E"}},
      {"173 with a disciple", 173, [&] { return withDisciple(true); }, {"89 00 07 03 00 00 00 07 00 05"}},
      {"173 without one", 173, [&] { return withDisciple(false); }, {}},
      {"176 takes off", 176, [&] { return withDisciple(true); }, {"89 00 07 07 00 00 00 07 00 05"}},
      {"5000 the pet",
       5000,
       [&] {
         auto pet = MakeItem(PotionId);
         // The pet lies outside the bag array and has its own index 0, which is the last byte of
         // the request.
         pet->index = 0;
         return PopupOver(Bag(), pet);
       },
       {"8C 00 01 00"}},
      {"140 clan item 2",
       140,
       [&] {
         auto clan = Keep(std::make_shared<ClanWindow>(screen.get()));
         auto item = MakeItem(PotionId);
         // All three items share one template, so a search by id would stop at 0. The expected 00
         // 02 shows that the clicked object itself is looked up.
         clan->clanItems = {MakeItem(PotionId), MakeItem(PotionId), item};
         return PopupOver(clan, item);
       },
       {"85 00 03 AC 00 02"}},
      {"140 an item the clan does not hold",
       140,
       [&] { return PopupOver(Keep(std::make_shared<ClanWindow>(screen.get())), MakeItem(PotionId)); },
       {}},
      {"133 does nothing", 133, [&] { return onBag(PotionId); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto popup = c.open();
    // Read before the click, while the popup is still attached. The raw pointer stays valid
    // because Bag() and Keep() hold the window until TearDown.
    UiContainer* window = popup->parent;
    Click(*popup, c.action);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(Sent(), c.sent);
    // The popup has left its window, except for an id without a row.
    const bool stays = c.action == 133;
    // Counts this very popup by pointer, so 0 proves that it was removed and 1 that it is still
    // there exactly once.
    EXPECT_EQ(std::count(window->controls.begin(), window->controls.end(), popup), stays ? 1 : 0);
  }
  // 108 over the extension-bag window closes that window too.
  auto expand = std::make_shared<BagExpandWindow>(screen.get());
  // Opened on the screen and not just kept, since the check is that the click takes it off the
  // screen again.
  screen->OpenWindow(expand);
  // The temporary shared pointer lives until the end of the statement, so the popup survives its
  // own removal from the window during the click.
  Click(*PopupOver(expand, BagItem(PotionId)), 108);
  EXPECT_FALSE(screen->HasWindow(expand.get()));
  EXPECT_EQ(Sent(), Requests{"70 00 01 05"});
}

TEST_F(ItemInfoPopupClickTest, QuestionsOfTheMarketAndTheCloneLimit) {
  Connect();
  auto listing = std::make_shared<MarketListing>();
  listing->price = 1500;
  // Eight different bytes make the order visible: the id is sent with its highest byte first, 01
  // to 08.
  listing->listingId = 0x0102030405060708;
  listing->item = MakeItem(PotionId);
  auto popup = PopupOver(Bag(), listing->item);
  popup->marketListing = listing;
  Click(*popup, 134);
  // The price 1500 is shown with a dot between the thousands, as 1.500.
  EXPECT_EQ(QuestionText(), u"Bạn có đồng ý mua vật phẩm với giá 1.500 không?");
  EXPECT_EQ(Question()->title, u"Thông báo");
  Answer(2003);
  EXPECT_EQ(Sent(), Requests{"62 00 08 01 02 03 04 05 06 07 08"});

  const std::u16string prefix = u"Mở giới hạn của phân thân sẽ tiêu hao ";
  // The limit decides the price in the question: 100 at level 10, and 0 at levels 8 and 7. Only
  // the first row accepts, with 2007; the others press 2008 and must send nothing.
  for (const auto& [level, gold] : {std::pair{10, u"100"}, std::pair{8, u"0"}, std::pair{7, u"0"}}) {
    SCOPED_TRACE(level);
    Character::GetInstance()->phanThanSkillMaxLevel = level;
    auto clone = PopupOver(Bag(), BagItem(PotionId));
    Click(*clone, 168);
    EXPECT_EQ(QuestionText(), prefix + gold + u" vàng, bạn có đồng ý không?");
    Answer(level == 10 ? 2007 : 2008);
    EXPECT_EQ(Sent(), level == 10 ? Requests{"85 00 01 EB"} : Requests{});
  }
}

TEST_F(ItemInfoPopupClickTest, WindowRowsOpenAndCallTheirWindows) {
  // 101: the shop's type, the gold shop's shop 6 (40 on its tab 3); another window opens nothing.
  auto shop = std::make_shared<ShopWindow>(screen.get(), std::vector<std::u16string>{u"Hàng"}, int8_t{3});
  auto item = BagItem(PotionId, false, 0, 4);
  Click(*PopupOver(shop, item), 101);
  auto bought = std::dynamic_pointer_cast<BuyItemWindow>(screen->GetTopWindowShared());
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->item, item);
  EXPECT_EQ(bought->shopId, 3);
  Click(*PopupOver(Keep(std::make_shared<GoldShopWindow>(screen.get())), item), 101);
  bought = std::dynamic_pointer_cast<BuyItemWindow>(screen->GetTopWindowShared());
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->shopId, 6);
  // Closed first, because the next check expects the screen itself on top and this window would
  // still lie there.
  screen->CloseWindow(bought.get());
  Click(*PopupOver(Bag(), item), 101);
  // A bag is no shop, so 101 opens nothing over it.
  EXPECT_EQ(screen->GetTopWindow(), screen.get());

  Click(*PopupOver(Bag(), item), 102);
  auto split = std::dynamic_pointer_cast<SplitItemWindow>(screen->GetTopWindowShared());
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->item, item);
  Click(*PopupOver(Bag(), item), 149);
  auto many = std::dynamic_pointer_cast<UseItemQuantityWindow>(screen->GetTopWindowShared());
  ASSERT_NE(many, nullptr);
  EXPECT_EQ(many->item, item);

  // 152: the combine windows' main item; the refining window is one of them.
  auto costume = std::make_shared<GhepCaiTrangWindow>(screen.get());
  // The same action id ends in different windows, and what each one does with the item is its own
  // rule: the costume window takes the potion as its main item.
  Click(*PopupOver(costume, item), 152);
  EXPECT_EQ(costume->mainItems[0], item);
  // The refining window takes only a held material that can be refined: a potion clears it.
  auto refine = std::make_shared<TinhLuyenWindow>(screen.get(), u"Tinh luyện");
  refine->materialItems[0] = item;
  Click(*PopupOver(refine, item), 152);
  ASSERT_EQ(refine->mainItems.size(), 1u);
  EXPECT_EQ(refine->mainItems[0], nullptr);
  refine->materialItems[0].reset();

  // 174 / 175 reach only the equipment combine window, 177 / 178 only the exchange window.
  auto ghepDo = std::make_shared<RecordingGhepDoWindow>(screen.get(), u"", std::vector<int32_t>{}, 0, 0,
                                                        std::vector<std::vector<int32_t>>{}, u"", u"");
  // All four ids go to one window. Only 174 and 175 may leave a call, each with the potion's
  // template id 22.
  for (int32_t id : {174, 175, 177, 178}) Click(*PopupOver(ghepDo, item), id);
  EXPECT_EQ(ghepDo->calls, (std::vector<std::string>{"Chon 22", "LayRa 22"}));

  // 122: the selected listing, bounds-checked.
  auto market = std::make_shared<MarketWindow>(screen.get());
  // With a single listing, -1 stands before the list and 1 just past its end, so only index 0 may
  // start a purchase.
  market->listings = {std::make_shared<MarketListing>()};
  for (const auto& [index, bought122] : {std::pair{-1, false}, std::pair{1, false}, std::pair{0, true}}) {
    SCOPED_TRACE(index);
    // Cleared for each row, so that a null afterwards is the result of this click and not left
    // from an earlier one.
    market->pendingBuyListing = nullptr;
    market->selectedListingIndex = index;
    Click(*PopupOver(market, item), 122);
    // A purchase asks first, about the listing it would buy.
    EXPECT_EQ(market->pendingBuyListing, bought122 ? market->listings[0] : nullptr);
  }
}

TEST_F(ItemInfoPopupClickTest, TheMoveRowsCallTheirMoves) {
  using P = ItemInfoPopup;
  // A choose and a take-out of each kind of window, and the moves the router names itself.
  const std::vector<std::pair<int32_t, P::MoveMethod>> samples{
      {110, &P::ChooseGhepDaItem},     {113, &P::TakeOutEnhanceItem},     {114, &P::ChooseSplitEnhanceItem},
      {120, &P::ChooseMarketSellItem}, {124, &P::DetachMailItem},         {126, &P::TakeOutTradeItem},
      {147, &P::ChooseGemRemovalItem}, {151, &P::TakeOutCombineMaterial}, {153, &P::ChooseCostumeSplitItem},
      {165, &P::ChooseRefineItem},     {172, &P::TakeOutLucDaoItem},
  };
  // Compares member pointers without calling them, so no window is needed to check the mapping.
  for (const auto& [id, move] : samples) EXPECT_EQ(P::MoveMethodFor(id), move) << id;
  // Every move id has its own move; the ids with rows of their own have none.
  std::vector<P::MoveMethod> moves;
  // The range holds 63 ids. Fifteen have rows of their own, eleven listed singly and the four from
  // 167 to 170, which leaves the 48 moves expected below. A new move id in this range changes that
  // count.
  for (int32_t id = 110; id <= 172; ++id) {
    const bool own = id == 122 || id == 127 || id == 128 || id == 131 || id == 132 || id == 133 ||
                     id == 134 || id == 137 || id == 140 || id == 149 || id == 152 ||
                     (id >= 167 && id <= 170);
    const auto move = P::MoveMethodFor(id);
    EXPECT_EQ(move == nullptr, own) << id;
    if (move != nullptr) {
      // Member function pointers can be compared for equality but not ordered, so a plain list and
      // a count take the place of a sorted set.
      EXPECT_EQ(std::count(moves.begin(), moves.end(), move), 0) << id;
      moves.push_back(move);
    }
  }
  EXPECT_EQ(moves.size(), 48u);
  for (int32_t id : {100, 174, 2000, 5000}) EXPECT_EQ(P::MoveMethodFor(id), nullptr) << id;

  // A move closes the popup before it runs.
  auto bag = Bag();
  auto popup = PopupOver(bag, BagItem(PotionId));
  // 125 lies in the range of moves and is not among the ids with their own rows. Only the closing
  // is checked, as the bag shows no result of the move.
  Click(*popup, 125);
  EXPECT_EQ(std::count(bag->controls.begin(), bag->controls.end(), popup), 0);
}

TEST_F(ItemInfoPopupClickTest, TheShortcutStoresTheTemplateAndShowsTheButton) {
  auto game = GameScreen::GetInstance();
  // The game screen is a shared instance, so the case supplies its own button. It starts hidden,
  // which makes its showing the work of the click.
  game->shortcutItemButton = std::make_shared<Button>(0, 0, 0, 0, u"", game.get(), 1, 0);
  game->shortcutItemButton->SetHidden(true);
  auto item = BagItem(PotionId, false, 0, 3);
  Click(*PopupOver(Bag(), item), 137);
  EXPECT_EQ(game->shortcutItemId, PotionId);
  EXPECT_FALSE(game->shortcutItemButton->isHidden);
  const auto& queue = ToastMessage::GetInstance().queue;
  ASSERT_FALSE(queue.empty());
  EXPECT_EQ(queue.back()->text, u"Vật W đã được gắn vào phím tắt.");
  EXPECT_EQ(queue.back()->color, static_cast<int32_t>(0xFFFFFFFFu));
  // The template id, not the bag slot, is what the skill bar reads back.
  EXPECT_EQ(CacheStore::ReadInt(GameScreen::ShortcutItemCacheKey), PotionId);

  // An item without a template binds nothing.
  auto unknown = MakeItem(1999);
  // Cuts the table so that id 1999 lies past its end. The look-up has to check the bounds, and the
  // earlier binding must remain.
  DataCenter::GetInstance().itemTemplates.resize(1000);
  Click(*PopupOver(Bag(), unknown), 137);
  EXPECT_EQ(game->shortcutItemId, PotionId);
}

TEST_F(ItemInfoPopupClickTest, TheCombatBookMenuOffersEightBooks) {
  Connect();
  auto bag = Bag();
  Click(*PopupOver(bag, BagItem(PotionId, false, 0, 3)), 169);
  auto menu = std::dynamic_pointer_cast<MenuPopup>(bag->popup);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(std::count(bag->controls.begin(), bag->controls.end(), bag->popup), 1);
  ASSERT_NE(menu->options, nullptr);
  // The menu carries the bag index, so the choice made later still refers to the item it was
  // opened for.
  EXPECT_EQ(menu->options->actionId, Slot);
  const auto& labels = menu->options->labels;
  ASSERT_EQ(labels.size(), 8u);
  EXPECT_EQ(labels.front(), u"Sách chiến đấu cao cấp (1.500 vàng)");
  EXPECT_EQ(labels.back(), u"Sách chiến đấu 24 (10.000 vàng)");
  EXPECT_EQ(menu->options->values,
            (std::vector<int32_t>{30000, 30001, 30002, 30003, 30004, 30005, 30006, 30007}));
  // Picks the third book. In the request 00 05 is the bag index and 02 is the choice, 30002 less
  // 30000.
  bag->OnAction(menu->options->values[2], {}, menu.get());
  EXPECT_EQ(Sent(), Requests{"E7 00 04 00 05 02 FF"});
}

TEST_F(ItemInfoPopupClickTest, StaleAnswersSendNothing) {
  Connect();
  // The bag resent between question and answer: another item at index 5 drops the answer; the
  // same item as a new object (same id, lock and amount) still counts.
  auto popup = PopupOver(Bag(), BagItem(ClothingId, false, 0, 1));
  Click(*popup, 103);
  // Swaps the potion into slot 5 while the sale of the clothing is still being asked about; the
  // answer must not sell the potion.
  BagItem(PotionId);
  Answer(2000);
  EXPECT_EQ(Sent(), Requests{});
  auto again = PopupOver(Bag(), BagItem(ClothingId));
  Click(*again, 104);
  BagItem(ClothingId);
  Answer(2001);
  EXPECT_EQ(Sent(), Requests{"74 00 02 00 05"});
  auto emptied = PopupOver(Bag(), BagItem(DiscardPlainId));
  // Makes the click on item 12 ask about auto-pickup; without the setting it would drop at once
  // and leave no time to empty the slot.
  SettingsTab::GetInstance()->SetAutoPickupEnabled(true);
  Click(*emptied, 109);
  Character::GetInstance()->arrItemBag[Slot].reset();
  Answer(2006);
  EXPECT_EQ(Sent(), Requests{});
  // With no drop sent, the setting stays on even though the question was accepted.
  EXPECT_TRUE(AutoPickup());
}

TEST_F(ItemInfoPopupClickTest, ADialogAnsweredAfterItsPopupAndWindowWentActsSafely) {
  Connect();
  Character::GetInstance()->phanThanSkillMaxLevel = 10;
  // Watches the popup without keeping it alive, so the test can tell when its last owner lets go.
  std::weak_ptr<ItemInfoPopup> watched;
  {
    // Made locally and not through Bag(), because the window has to be destroyed at the end of
    // this block while the question stays open.
    auto window = std::make_shared<BagWindow>(screen.get());
    auto popup = PopupOver(window, BagItem(PotionId));
    auto bar = std::make_shared<ItemQuickActionPopup>();
    bar->infoPopup = popup;
    bar->parent = window.get();
    // A plain pointer to the bar. Once the bar is destroyed it must have been cleared, which is
    // checked after the block, or the answer could follow it into freed memory.
    popup->quickActionPopup = bar.get();
    window->AddControl(bar);
    watched = popup;
    Click(*popup, 168);
  }
  // Only the question holds the popup now; its window and bar are gone.
  ASSERT_FALSE(watched.expired());
  EXPECT_EQ(watched.lock()->quickActionPopup, nullptr);
  Answer(2007);
  EXPECT_EQ(Sent(), Requests{"85 00 01 EB"});
  // Answering releases the popup for good; a cycle between popup and dialog would keep it alive
  // here.
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ItemInfoPopupClickTestFile
