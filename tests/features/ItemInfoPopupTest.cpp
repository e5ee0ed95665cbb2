/*
 * Checks which action buttons an item popup offers, how large it is and where it opens. A typical
 * test puts items into a window in a chosen state, opens a popup with that window as its parent
 * and compares the ordered list of action ids. The row starts with the close button, continues
 * with the buttons of the bag tab and ends with those of the feature window. Player, disciple and
 * shortcut item live in singletons, so loops over several cases set them again before each popup.
 * The last tests go through the openers, which place the popup beside a cell and keep it on the
 * screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ItemInfoPopupTestSupport.h"
#include "automation/DebugState.h"
#include "data/MarketListing.h"
#include "features/social/ClanWindow.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/GhepDoWindow.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/items/CharacterWindow.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/ShopWindows.h"
#include "features/shops/StorageChestWindow.h"
#include "features/shops/TradeWindow.h"
#include "features/social/MailboxWindow.h"
#include "mods/TabTroThu.h"
#include "render/SizedEntity.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing::ItemInfoPopupTestFile {
namespace {

constexpr int32_t EquipId = 10;    // a headband, level 40
constexpr int32_t PotionId = 20;   // a stackable potion
constexpr int32_t StoneId = 30;    // a stone: not usable
constexpr int32_t PetId = 40;      // a pet
constexpr int32_t FashionId = 41;  // a fashion item
constexpr int32_t CostumeId = 42;  // a costume
// Registered with the same type, level and stacking as the potion, so the id alone explains its
// differences: a stack of ten offers 169 in place of 149, and the popup takes the larger size even
// without an action button.
constexpr int32_t BookId = 435;
constexpr int32_t ScrollType24Id = 50;
// The combine window's rates: {pieces, percent}.
using Rates = std::vector<std::vector<int32_t>>;

class ItemInfoPopupButtonsTest : public ItemInfoPopupTest {
 protected:
  void SetUp() override {
    ItemInfoPopupTest::SetUp();
    // The arguments are id, item type, required level and whether the item stacks; the last two
    // can be left out.
    AddTemplate(EquipId, 0, 40);
    AddTemplate(PotionId, 20, 0, true);
    AddTemplate(StoneId, Item::TypeStone, 0, true);
    AddTemplate(PetId, 40);
    AddTemplate(FashionId, 16, 10);
    AddTemplate(CostumeId, Item::TypeCaiTrang, 0);
    AddTemplate(BookId, 20, 0, true);
    AddTemplate(ScrollType24Id, 24, 0, true);
    // These match the potion in everything but the id. A ten-stack of them still lacks 149, which
    // shows that the id is what holds the button back.
    for (int32_t id : {763, 864, 868}) AddTemplate(id, 20, 0, true);
    // A stone like StoneId, so that the book fragment rows below differ by id alone.
    AddTemplate(310, Item::TypeStone, 0, true);
  }

  // Replaces the player's disciple in the Character singleton. It stays there until it is reset or
  // replaced, so a test that needs none must clear it.
  static void GiveDisciple(int32_t level) {
    auto disciple = std::make_shared<Character>();
    Character::GetInstance()->deTu = disciple;
    // The disciple's level reads the same table as the player's.
    disciple->exp = level;
  }
};

// ---- The bag tab ---------------------------------------------------------------------------------

TEST_F(ItemInfoPopupButtonsTest, BagTabButtonsFollowThePlayerTheGridAndTheItem) {
  struct Case {
    const char* name;
    int32_t playerLevel;
    int32_t itemId;
    int32_t amount;
    bool locked;
    int32_t grid;
    bool disciple;
    bool isShortcut;
    std::vector<int32_t> ids;
  };
  // Each button has its own condition. At level 10 the level 40 headband loses 104 and 127, but
  // keeps 173 because the disciple is level 50. A locked item loses 109 and 137, a single one has
  // no 102, and the current shortcut item has no 137. On the extension grid 108 takes the place of
  // 104. So three locked stones, which cannot be used, leave just {100, 102}.
  const Case cases[] = {
      // Level 40 needed at level 10: none of the fitting buttons; the others by their own rules.
      {"above the level", 10, EquipId, 2, false, 0, true, false, {100, 173, 109, 102, 137}},
      {"above the level, locked", 10, EquipId, 1, true, 0, false, false, {100, 137}},
      {"the shortcut item", 50, PotionId, 1, false, 0, false, true, {100, 104, 109}},
      {"a usable ten-stack", 50, PotionId, 10, false, 0, false, false, {100, 104, 149, 109, 102, 137}},
      {"the book exchange", 50, BookId, 10, false, 0, false, false, {100, 104, 169, 109, 102, 137}},
      {"single use 763", 50, 763, 10, false, 0, false, false, {100, 104, 109, 102, 137}},
      {"single use 864", 50, 864, 10, false, 0, false, false, {100, 104, 109, 102, 137}},
      {"single use 868", 50, 868, 10, false, 0, false, false, {100, 104, 109, 102, 137}},
      {"type 24 stack", 50, ScrollType24Id, 10, false, 0, false, false, {100, 104, 109, 102, 137}},
      {"a stone", 50, StoneId, 3, true, 0, false, false, {100, 102}},
      {"the extension bag", 50, PotionId, 1, false, 1, false, false, {100, 108, 109, 137}},
      // Seven with the shortcut button: it goes, six stay.
      {"seven with a shortcut", 50, EquipId, 2, false, 0, true, false, {100, 104, 127, 173, 109, 102}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevel(c.playerLevel);
    // The disciple of an earlier case would otherwise still be there and add 173 to this one.
    Character::GetInstance()->deTu.reset();
    if (c.disciple) GiveDisciple(50);
    // -5 is the id of no template here, so the item under test is not taken for the current
    // shortcut.
    GameScreen::GetInstance()->shortcutItemId = c.isShortcut ? c.itemId : -5;
    auto bag = Window<BagWindow>();
    Select(*bag, 0, c.grid);
    auto popup = Open(bag.get(), MakeItem(c.itemId, c.amount, c.locked));
    EXPECT_EQ(Ids(*popup), c.ids);
  }
}

TEST_F(ItemInfoPopupButtonsTest, TheDroppedShortcutButtonStaysKnownAndSevenWithoutItStay) {
  GiveDisciple(50);
  auto screenGame = GameScreen::GetInstance();
  auto bag = Window<BagWindow>();
  auto popup = Open(bag.get(), MakeItem(EquipId, 2));
  ASSERT_NE(popup->shortcutButton, nullptr);
  EXPECT_EQ(popup->shortcutButton->text, u"Phím tắt");
  // The popup still holds the button in shortcutButton, so code that uses this field must not
  // expect to find the same button in actionButtons.
  EXPECT_EQ(std::count(popup->actionButtons.begin(), popup->actionButtons.end(), popup->shortcutButton), 0);

  // The shop's "Bán" makes seven without a shortcut button: all seven stay.
  screenGame->shortcutItemId = EquipId;
  // The shop has one goods tab, index 0, so its bag tab is index 1. Opening from there adds the
  // sell button 103 after the bag tab's own buttons.
  auto shop = Window<ShopWindow>(std::vector<std::u16string>{u"Hàng"}, int8_t{1});
  Select(*shop, 1, 0);
  auto sold = Open(shop.get(), MakeItem(EquipId, 2));
  EXPECT_EQ(Ids(*sold), (std::vector<int32_t>{100, 104, 127, 173, 109, 102, 103}));
  EXPECT_EQ(sold->shortcutButton, nullptr);
}

TEST_F(ItemInfoPopupButtonsTest, TextsAndStylesOfTheButtons) {
  auto shop = Window<ShopWindow>(std::vector<std::u16string>{u"Hàng"}, int8_t{1});
  Select(*shop, 1, 0);
  // The full row would be 100, 104, 149, 109, 102, 137 and 103. The shortcut button 137 stands
  // before the sell button and is taken out from between the others, whose order does not change.
  auto popup = Open(shop.get(), MakeItem(PotionId, 10));
  // Seven with the shortcut button: it makes room.
  EXPECT_EQ(Texts(*popup),
            (std::vector<std::u16string>{u"", u"Sử dụng", u"SD nhiều", u"Vứt bỏ", u"Tách", u"Bán"}));
  EXPECT_EQ(popup->actionButtons[0]->style, 52);
  // Index 0 is the close button, which has a style of its own and an empty text. The others share
  // a style and have the window as their parent, not the popup.
  for (size_t i = 1; i < popup->actionButtons.size(); ++i) {
    EXPECT_EQ(popup->actionButtons[i]->style, 15);
    EXPECT_EQ(popup->actionButtons[i]->parent, shop.get());
  }
  EXPECT_EQ(popup->actionId, 1044);
  // There is one view for each button that remains, so the views must match the row after the
  // shortcut button has gone.
  EXPECT_EQ(popup->buttonViews.size(), popup->actionButtons.size());
}

TEST_F(ItemInfoPopupButtonsTest, CraftingWindowsOfferEquipmentToTheCraftNotToTheWearer) {
  GiveDisciple(50);
  struct Case {
    const char* name;
    std::function<std::shared_ptr<BagTabWindow>()> make;
    std::vector<int32_t> ids;
  };
  // The same unlocked headband goes through every row. In the crafting windows 104, 127 and 173
  // disappear while 109 and 137 stay. Combining then adds 174 and exchanging adds 177 at the end;
  // the other two add nothing for this item.
  const Case cases[] = {
      {"refining", [&] { return Window<TinhLuyenWindow>(u"Tinh luyện"); }, {100, 109, 137}},
      {"combining", [&] { return Window<GhepDoWindow>(u"", std::vector<int32_t>{0}, 15, 5, Rates{}, u"", u""); },
       {100, 109, 137, 174}},
      {"exchanging", [&] { return Window<DoiDoWindow>(u"", 0, 0, 0, 1, std::vector<int32_t>{EquipId}, u""); },
       {100, 109, 137, 177}},
      {"an equipment window", [&] { return Window<TachCaiTrangWindow>(); }, {100, 109, 137}},
      {"the bag", [&] { return Window<BagWindow>(); }, {100, 104, 127, 173, 109, 137}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto window = c.make();
    // The bag tab is the last one, but its index depends on the window, so it is asked for and not
    // written as a number.
    Select(*window, window->GetLastTabIndex(), 0);
    EXPECT_EQ(ItemInfoPopup::IsCheDo(window.get()), std::string(c.name) != "the bag");
    EXPECT_EQ(Ids(*Open(window.get(), MakeItem(EquipId))), c.ids);
  }
  // A popup can be opened without a parent, so the test for a crafting window has to answer false
  // for null.
  EXPECT_FALSE(ItemInfoPopup::IsCheDo(nullptr));
}

TEST_F(ItemInfoPopupButtonsTest, TheDiscipleWearsWhatItsLevelGenderAndClassAllow) {
  auto weapon = AddTemplate(60, 1, 30);
  auto headband = AddTemplate(61, 0, 30);
  struct Case {
    const char* name;
    bool disciple;
    int32_t level;
    int32_t gender;
    int32_t templateId;
    int32_t templateGender;
    int32_t templateClass;
    int32_t discipleClass;
    bool wears;
  };
  // Level, gender and class must all fit. Level 29 fails against a required 30 and 30 passes. A
  // template of gender 2 fits the disciple of gender 1, while gender 1 refuses a disciple of
  // gender 0. Class 3 refuses a disciple of class 2 for the headband, yet the type 1 weapon with
  // the same numbers is allowed.
  const Case cases[] = {
      {"no disciple", false, 50, 1, 61, 2, 0, 0, false},
      {"below the level", true, 29, 1, 61, 2, 0, 0, false},
      {"at the level", true, 30, 1, 61, 2, 0, 0, true},
      {"the other gender", true, 50, 0, 61, 1, 0, 0, false},
      {"the same gender", true, 50, 1, 61, 1, 0, 0, true},
      {"another class", true, 50, 1, 61, 2, 3, 2, false},
      {"its class", true, 50, 1, 61, 2, 3, 3, true},
      {"a weapon of another class", true, 50, 1, 60, 2, 3, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Character::GetInstance()->deTu.reset();
    if (c.disciple) {
      GiveDisciple(c.level);
      Character::GetInstance()->deTu->gioiTinh = static_cast<int8_t>(c.gender);
      Character::GetInstance()->deTu->idClass = static_cast<int8_t>(c.discipleClass);
    }
    auto& templ = c.templateId == 60 ? weapon : headband;
    // The template is shared between cases, so gender and class are both written each time; values
    // from the previous case would decide this one otherwise.
    templ->gioiTinh = static_cast<int8_t>(c.templateGender);
    templ->idClass = static_cast<int8_t>(c.templateClass);
    EXPECT_EQ(ItemInfoPopup::DeTuCoTheMac(*MakeItem(c.templateId)), c.wears);
  }
}

TEST_F(ItemInfoPopupButtonsTest, TheDiscipleWindowAndTheBagExpansionWindowAddTheirButton) {
  struct Case {
    int32_t tab;
    int32_t subTab;
    bool otherPlayers;
    bool takesOff;
  };
  // Just one combination gives the take-off button 176: tab 1, sub-tab 0, and a window that does
  // not show another player. Each of the other rows changes one of these conditions.
  const Case cases[] = {{1, 0, false, true}, {1, 0, true, false}, {1, 1, false, false}, {0, 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab * 10 + c.subTab);
    auto window = Window<TabTroThu>(std::vector<std::u16string>{u"Đệ", u"Đồ"}, std::make_shared<Character>(), false);
    Select(*window, c.tab);
    window->ChonTabCon(c.subTab);
    window->xem = c.otherPlayers;
    // A single locked stone gets nothing from the bag tab, so whatever follows 100 comes from the
    // window itself.
    const auto ids = Ids(*Open(window.get(), MakeItem(StoneId, 1, true)));
    EXPECT_EQ(ids, (c.takesOff ? std::vector<int32_t>{100, 176} : std::vector<int32_t>{100}));
  }
  BagExpandWindow expand(screen.get());
  auto popup = Open(&expand, MakeItem(StoneId, 1, true));
  EXPECT_EQ(Texts(*popup), (std::vector<std::u16string>{u"", u"Cất vào"}));
  // 108 is the same action id that the extension grid of the bag uses.
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{100, 108}));
}

TEST_F(ItemInfoPopupButtonsTest, AChatLinkedListingEndsWithBuy) {
  auto listing = std::make_shared<MarketListing>();
  listing->item = MakeItem(PotionId, 10);
  listing->price = 1500;
  // Without a parent there are no bag rules to apply, so the close and buy buttons are the whole
  // row. The item is taken from the listing and not passed separately.
  auto alone = MakeItemInfoPopup(5, 5, 1, nullptr, listing);
  EXPECT_EQ(Ids(*alone), (std::vector<int32_t>{100, 134}));
  EXPECT_EQ(alone->item, listing->item);
  EXPECT_EQ(alone->GetMarketListing(), listing);

  auto bag = Window<BagWindow>();
  auto inBag = MakeItemInfoPopup(5, 5, 1, bag.get(), listing);
  // A ten-stack in the bag has six buttons including the shortcut 137. The buy button would make
  // seven, so 137 leaves and 134 ends the row.
  EXPECT_EQ(Ids(*inBag), (std::vector<int32_t>{100, 104, 149, 109, 102, 134}));
  EXPECT_EQ(inBag->actionButtons.back()->text, u"Mua");
}

TEST_F(ItemInfoPopupButtonsTest, ANullItemLeavesThePopupEmpty) {
  auto bag = Window<BagWindow>();
  auto popup = Open(bag.get(), nullptr);
  EXPECT_TRUE(popup->actionButtons.empty());
  EXPECT_TRUE(popup->lines.empty());
  // The bag was passed as the parent, but with a null item the popup does not keep it. Not even
  // the close button exists, so code that reads actionButtons[0] needs an item first.
  EXPECT_EQ(popup->parent, nullptr);
  EXPECT_EQ(popup->textView, nullptr);
}

// ---- Feature windows -------------------------------------------------------------------------------

// One window in one state, an item and the buttons after the close button.
struct WindowCase {
  const char* name;
  // Gets the fixture as an argument and runs when its row is reached, so each window is built just
  // before its popup opens.
  std::function<std::shared_ptr<UiContainer>(ItemInfoPopupButtonsTest&)> make;
  int32_t itemId;
  std::vector<int32_t> ids;
};

TEST_F(ItemInfoPopupButtonsTest, FeatureWindowRowsGiveTheirIds) {
  // A locked stone: the bag tab adds nothing for it.
  const auto bagSide = [](auto window) {
    Select(*window, 1, 0);
    return window;
  };
  // Selects the slot side, tab 0, and marks a slot as the one touched. The slot type decides the
  // button: in the enhancement window slot 3 gives 113 and slot 2 gives nothing.
  const auto slotSide = [](auto window, int32_t slotType) {
    Select(*window, 0);
    window->selectedSlotType = slotType;
    return window;
  };
  const WindowCase cases[] = {
      {"shop goods",
       [](auto& t) {
         // The parameter t is generic, so the language needs the word template before Window and
         // its type argument.
         auto w = t.template Window<ShopWindow>(std::vector<std::u16string>{u"A"}, int8_t{1});
         Select(*w, 0);
         return w;
       },
       StoneId,
       {101}},
      {"shop, extension grid: the bag tab's put in only",
       [](auto& t) {
         auto w = t.template Window<ShopWindow>(std::vector<std::u16string>{u"A"}, int8_t{1});
         // Tab 1 with grid 1 is the extension grid. The shop adds no sell button there, so 108
         // from the bag tab stands alone.
         Select(*w, 1, 1);
         return w;
       },
       StoneId,
       {108}},
      {"gold shop", [](auto& t) { return std::make_shared<GoldShopWindow>(t.Owner()); }, StoneId, {101}},
      {"chest, bag side",
       [&](auto& t) { return bagSide(t.template Window<StorageChestWindow>()); },
       StoneId,
       {106}},
      {"chest, own slots",
       [](auto& t) {
         auto w = t.template Window<StorageChestWindow>();
         Select(*w, 0);
         return w;
       },
       StoneId,
       {107}},
      {"chest, extension grid: the bag tab's put in only",
       [](auto& t) {
         auto w = t.template Window<StorageChestWindow>();
         // As in the shop, the extension grid holds back the window's own button: 106 appears on
         // grid 0 and not here.
         Select(*w, 1, 1);
         return w;
       },
       StoneId,
       {108}},
      {"trade, locked item",
       [&](auto& t) { return bagSide(t.template Window<TradeWindow>(std::u16string(u"A"))); },
       StoneId,
       {}},
      {"trade, own offer",
       [](auto& t) {
         auto w = t.template Window<TradeWindow>(std::u16string(u"A"));
         Select(*w, 0);
         // Side 1 is the player's own offer, from which an item can be taken back with 126 while
         // the offer is open.
         w->selectedOfferSide = 1;
         return w;
       },
       StoneId,
       {126}},
      {"trade, offer closed",
       [](auto& t) {
         auto w = t.template Window<TradeWindow>(std::u16string(u"A"));
         Select(*w, 0);
         w->selectedOfferSide = 1;
         // The selection is the same as in the row before. The trade state alone takes the button
         // away.
         w->myTradeState = 1;
         return w;
       },
       StoneId,
       {}},
      {"stones, bag side",
       [&](auto& t) { return bagSide(t.template Window<GhepDaWindow>(u"Đá")); },
       StoneId,
       {110}},
      {"stones, slot side",
       [](auto& t) {
         auto w = t.template Window<GhepDaWindow>(u"Đá");
         Select(*w, 0);
         return w;
       },
       StoneId,
       {111}},
      {"enhancement slot 3",
       [&](auto& t) { return slotSide(t.template Window<CuongHoaWindow>(u"CH"), 3); },
       StoneId,
       {113}},
      {"enhancement slot 2",
       [&](auto& t) { return slotSide(t.template Window<CuongHoaWindow>(u"CH"), 2); },
       StoneId,
       {}},
      {"Sharingan gem cell",
       [&](auto& t) { return slotSide(t.template Window<SharinganUpgradeWindow>(), 2); },
       StoneId,
       {158}},
      {"Rinnegan item slot",
       [&](auto& t) { return slotSide(t.template Window<RinneganUpgradeWindow>(), 1); },
       StoneId,
       {162}},
      {"inlay slot 3",
       [&](auto& t) { return slotSide(t.template Window<KhamNgocWindow>(u"K"), 3); },
       StoneId,
       {146}},
      {"scroll training slot 2",
       [&](auto& t) { return slotSide(t.template Window<LuyenBiKipWindow>(), 2); },
       StoneId,
       {}},
      {"market, a listing to buy",
       [](auto& t) {
         auto w = t.template Window<MarketWindow>(std::vector<std::u16string>{u"A"});
         Select(*w, 0);
         // The kind of the last click tells two listings on the same tab apart: 2 gives 122 for
         // one that can be bought, 3 gives 121 for the player's own.
         w->lastClickKind = 2;
         return w;
       },
       StoneId,
       {122}},
      {"market, own listing",
       [](auto& t) {
         auto w = t.template Window<MarketWindow>(std::vector<std::u16string>{u"A"});
         Select(*w, 0);
         w->lastClickKind = 3;
         return w;
       },
       StoneId,
       {121}},
      {"mail attachments",
       [](auto& t) {
         auto w = t.template Window<MailboxWindow>(std::vector<std::u16string>{u"A", u"B"});
         Select(*w, 1);
         return w;
       },
       StoneId,
       {124}},
      {"delivery, bag side",
       [&](auto& t) { return bagSide(t.template Window<DeliverItemsWindow>()); },
       StoneId,
       {129}},
      {"delivery, slot side",
       [](auto& t) {
         auto w = t.template Window<DeliverItemsWindow>();
         Select(*w, 0);
         return w;
       },
       StoneId,
       {130}},
      {"pills, bag side",
       [&](auto& t) { return bagSide(t.template Window<PillTransferWindow>()); },
       StoneId,
       {155}},
      {"exchange for crystals, no crystals",
       [&](auto& t) { return bagSide(t.template Window<EquipExchangeWindow>(u"Đổi", int8_t{78})); },
       StoneId,
       {}},
      {"exchange, slot side",
       [](auto& t) {
         auto w = t.template Window<EquipExchangeWindow>(u"Đổi", int8_t{78});
         // The slot side gives 136 although the player has no crystals; the bag side in the row
         // before gives nothing for the same stone.
         Select(*w, 0);
         return w;
       },
       StoneId,
       {136}},
      {"book fragments, 310",
       [&](auto& t) { return bagSide(t.template Window<DoiBiKipWindow>()); },
       310,
       {141}},
      {"book fragments, other",
       [&](auto& t) { return bagSide(t.template Window<DoiBiKipWindow>()); },
       StoneId,
       {}},
      {"pet combine, bag side",
       [&](auto& t) { return bagSide(t.template Window<GhepPetWindow>()); },
       PetId,
       {150}},
      {"pet combine, main slot",
       [&](auto& t) { return slotSide(t.template Window<GhepPetWindow>(), 0); },
       PetId,
       {151, 152}},
      {"fashion combine, a pet",
       [&](auto& t) { return bagSide(t.template Window<GhepThoiTrangWindow>()); },
       PetId,
       {}},
      {"fashion combine, fashion",
       [&](auto& t) { return bagSide(t.template Window<GhepThoiTrangWindow>()); },
       FashionId,
       {150}},
      {"costume combine, a costume",
       [&](auto& t) { return bagSide(t.template Window<GhepCaiTrangWindow>()); },
       CostumeId,
       {150}},
      {"pet split, not upgraded",
       [&](auto& t) { return bagSide(t.template Window<TachPetWindow>()); },
       PetId,
       {}},
      {"pet split, source slot",
       [&](auto& t) { return slotSide(t.template Window<TachPetWindow>(), 1); },
       PetId,
       {154}},
      {"aura split, no aura",
       [&](auto& t) { return bagSide(t.template Window<TachHaoQuangWindow>(-1)); },
       PetId,
       {}},
      {"refining, main slot",
       [](auto& t) {
         auto w = t.template Window<TinhLuyenWindow>(u"TL");
         Select(*w, 0);
         // The main slot, kind 0, gives both 151 and 152 here, while the same kind in the
         // combining window below gives 175 alone.
         w->selectedSlotKind = 0;
         return w;
       },
       StoneId,
       {151, 152}},
      {"combining, main slot",
       [](auto& t) {
         auto w = t.template Window<GhepDoWindow>(u"", std::vector<int32_t>{}, 0, 0, Rates{}, u"", u"");
         Select(*w, 0);
         w->selectedSlotKind = 0;
         return w;
       },
       StoneId,
       {175}},
      {"exchanging, other slot",
       [](auto& t) {
         auto w = t.template Window<DoiDoWindow>(u"", 0, 0, 0, 1, std::vector<int32_t>{}, u"");
         Select(*w, 0);
         // Kind 1 is not the main slot, and the window offers nothing for it.
         w->selectedSlotKind = 1;
         return w;
       },
       StoneId,
       {}},
      {"clan distributor",
       [](auto& t) {
         auto w = std::make_shared<ClanWindow>(t.Owner());
         // No tab is selected in the clan rows. The role alone decides: 5 may distribute the item
         // with 140, and 4 may not.
         w->myRole = 5;
         return w;
       },
       StoneId,
       {140}},
      {"clan member",
       [](auto& t) {
         auto w = std::make_shared<ClanWindow>(t.Owner());
         w->myRole = 4;
         return w;
       },
       StoneId,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto window = c.make(*this);
    // The item is single and locked to keep the buttons of the bag tab out of the result.
    auto ids = Ids(*Open(window.get(), MakeItem(c.itemId, 1, true)));
    // The close button comes first in every row, so it is removed here and an empty list in the
    // table means that nothing else was offered.
    ids.erase(ids.begin());
    EXPECT_EQ(ids, c.ids);
  }
}

TEST_F(ItemInfoPopupButtonsTest, TheMarketAdvertisesOnItsOwnListingsTabAndChoosesUnlockedPermanentItems) {
  auto market = Window<MarketWindow>(std::vector<std::u16string>{u"Chợ"});
  Select(*market, 1, 0);
  auto ids = Ids(*Open(market.get(), MakeItem(StoneId, 1, false)));
  // The stone is unlocked, so the bag tab gives 109 first and the market's 120 follows it.
  EXPECT_EQ(ids.back(), 120);
  auto expiring = MakeItem(StoneId, 1, false);
  // With an expiry set the market adds nothing, and the bag tab's 109 becomes the last button.
  expiring->expiry = 1000;
  EXPECT_EQ(Ids(*Open(market.get(), expiring)).back(), 109);
}

// A window of two kinds the table names: the first row that matches decides, even when none of
// its conditions holds.
class ClanShopWindow : public ShopWindow, public ClanWindow {
 public:
  explicit ClanShopWindow(MainScreen* screen) : ShopWindow(screen, {u"A"}, 1), ClanWindow(screen) {}
};

TEST_F(ItemInfoPopupButtonsTest, TheFirstMatchingWindowEndsTheSearchEvenWhenItAddsNothing) {
  auto window = std::make_shared<ClanShopWindow>(screen.get());
  // Both bases are windows, so the call names the one whose set-up is wanted. The shop side
  // provides the tabs and the bag grids that Select needs.
  window->ShopWindow::Init();
  window->myRole = 5;
  // The cast goes through ShopWindow to say which base the container pointer is taken from. The
  // popup must still recognise the real window behind it.
  UiContainer* asShop = static_cast<ShopWindow*>(window.get());
  Select(*window, 1, 1);
  auto ids = Ids(*Open(asShop, MakeItem(StoneId, 1, true)));
  // The bag tab's "Cất vào" for the extension grid, and neither a shop nor a clan button.
  EXPECT_EQ(ids, (std::vector<int32_t>{100, 108}));
  // The clan row would have given "Phân phát" alone.
  auto clan = std::make_shared<ClanWindow>(screen.get());
  clan->myRole = 5;
  EXPECT_EQ(Ids(*Open(clan.get(), MakeItem(StoneId, 1, true))), (std::vector<int32_t>{100, 140}));
}

TEST_F(ItemInfoPopupButtonsTest, TheCharacterWindowTestsAccumulate) {
  AddTemplate(788, 20);
  AddTemplate(789, 20);
  AddTemplate(70, 44);
  auto me = Character::GetInstance();
  struct Case {
    const char* name;
    int32_t itemId;
    int32_t sideTab;
    int32_t combatBook;
    bool wornAura;
    bool wornPet;
    std::vector<int32_t> ids;
  };
  // Here several tests can each add buttons to one row. Item 789 gives 170 by itself, and with
  // combat book 18 it also gets 167 and 168. The side tab picks the group: 0 for equipment, 1 for
  // the backup set, 2 for pets and 3 for auras.
  const Case cases[] = {
      {"worn equipment", EquipId, 0, 0, false, false, {105}},
      {"Susano", 788, 0, 0, false, false, {170}},
      {"summon and clones", 789, 0, 18, false, false, {170, 167, 168}},
      {"the backup set", StoneId, 1, 0, false, false, {128}},
      {"a worn pet", PetId, 2, 0, false, true, {5000}},
      {"a pet not worn", PetId, 2, 0, false, false, {}},
      {"a worn aura", 70, 3, 0, true, false, {105}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = MakeItem(c.itemId, 1, true);
    me->sachChienDau = c.combatBook;
    // The arrays belong to the player singleton. Filling them with null again removes the pet or
    // aura worn in the previous case.
    me->arrItemPet.assign(4, nullptr);
    me->arrItemHoaQuang.assign(3, nullptr);
    // The slot holds the very object that the popup is opened for. The same pet with an empty slot
    // gets no button.
    if (c.wornPet) me->arrItemPet[0] = item;
    if (c.wornAura) me->arrItemHoaQuang[0] = item;
    auto window = Window<CharacterWindow>(me, GameScreen::List<Skill>{});
    Select(*window, 0);
    window->sideTabBar->tabs->selectedIndex = c.sideTab;
    auto ids = Ids(*Open(window.get(), item));
    ids.erase(ids.begin());
    EXPECT_EQ(ids, c.ids);
  }
  // Another player's sheet offers nothing.
  auto other = Window<CharacterWindow>(std::make_shared<Character>(), GameScreen::List<Skill>{});
  Select(*other, 0);
  EXPECT_EQ(Ids(*Open(other.get(), MakeItem(EquipId, 1, true))), std::vector<int32_t>{100});
}

// ---- Geometry ----------------------------------------------------------------------------------

TEST_F(ItemInfoPopupButtonsTest, ButtonsSitRightToLeftAlongTheBottom) {
  auto bag = Window<BagWindow>();
  auto popup = Open(bag.get(), MakeItem(PotionId, 10));
  EXPECT_EQ(popup->width, 250);
  EXPECT_EQ(popup->height, 142);
  EXPECT_EQ(popup->cx, 10);
  EXPECT_EQ(popup->cy, 20);
  ASSERT_GE(popup->actionButtons.size(), 3u);
  const auto& first = *popup->actionButtons[1];
  // Positions are relative to the popup. The first action button ends at 200 + 42 = 242, eight
  // short of the width 250, and at 116 + 22 = 138, four short of the height 142.
  EXPECT_EQ(first.cx, 200);
  EXPECT_EQ(first.cy, 116);
  EXPECT_EQ(first.width, 42);
  EXPECT_EQ(first.height, 22);
  // The next button lies to the left: 200 - 42 - 5 = 153, which leaves a gap of 5. The first
  // action in the list is therefore the rightmost one.
  EXPECT_EQ(popup->actionButtons[2]->cx, 153);
  EXPECT_EQ(popup->actionButtons[0]->cx, 233);
  EXPECT_EQ(popup->actionButtons[0]->cy, 3);
}

TEST_F(ItemInfoPopupButtonsTest, SizeByButtonsItemAndParent) {
  struct Case {
    const char* name;
    int32_t itemId;
    bool buyWindow;
    int32_t width;
    int32_t height;
  };
  // No row but the last has a parent, so the first three sizes depend on the item alone. Equipment
  // and the book take 250 x 142, the potion 220 x 120. The buy window brings equipment down to the
  // small size too.
  const Case cases[] = {
      {"no action button", PotionId, false, 220, 120},
      {"the book exchange item", BookId, false, 250, 142},
      {"equipment", EquipId, false, 250, 142},
      {"from the buy window", EquipId, true, 220, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<BuyItemWindow> buy;
    if (c.buyWindow) buy = std::make_shared<BuyItemWindow>(screen.get(), nullptr, int8_t{0});
    auto popup = Open(buy.get(), MakeItem(c.itemId));
    EXPECT_EQ(popup->width, c.width);
    EXPECT_EQ(popup->height, c.height);
    EXPECT_EQ(popup->actionButtons[0]->cx, c.width - 17);
    ASSERT_NE(popup->textView, nullptr);
    // The text view is 25 narrower than the popup, so it has to follow whichever width was chosen:
    // 195 or 225.
    EXPECT_EQ(popup->textView->width, c.width - 25);
  }
}

TEST_F(ItemInfoPopupButtonsTest, ViewOnlyShrinksThePopupAndRebuildsTheTextView) {
  AddTemplate(100, 100);
  struct Case {
    int32_t itemId;
    int32_t width;
  };
  // Equipment keeps its width of 250 and loses height only, from 142 to 120. The item of type 100
  // ends at 220.
  for (const auto& c : {Case{EquipId, 250}, Case{100, 220}}) {
    SCOPED_TRACE(c.itemId);
    auto bag = Window<BagWindow>();
    auto popup = Open(bag.get(), MakeItem(c.itemId));
    popup->SetViewOnly();
    EXPECT_TRUE(popup->isViewOnly);
    EXPECT_EQ(popup->width, c.width);
    EXPECT_EQ(popup->height, 120);
    EXPECT_EQ(popup->textView->cx, 4);
    EXPECT_EQ(popup->textView->cy, 4);
    EXPECT_EQ(popup->textView->width, c.width - 25);
    // The height is the popup's 120 less 15, which is room for seven rows of 15. The item count is
    // one more than the number of lines, so the scroll range reaches one row past the text.
    EXPECT_EQ(popup->textView->height, 105);
    EXPECT_EQ(popup->textView->itemSize, 15);
    EXPECT_EQ(popup->textView->itemCount, static_cast<int32_t>(popup->lines.size()) + 1);
  }
}

TEST_F(ItemInfoPopupButtonsTest, TheSecondaryActionIsTheFirstSplitDefaultSummonOrSusano) {
  auto bag = Window<BagWindow>();
  auto stack = Open(bag.get(), MakeItem(PotionId, 10));
  ASSERT_NE(stack->GetSecondaryActionButton(), nullptr);
  // The search skips use, use many and drop, which stand before the split button in the row.
  EXPECT_EQ(stack->GetSecondaryActionButton()->actionId, 102);
  EXPECT_EQ(Open(bag.get(), MakeItem(PotionId, 1))->GetSecondaryActionButton(), nullptr);
  auto combine = Window<GhepPetWindow>();
  Select(*combine, 0);
  combine->selectedSlotType = 0;
  // The main slot offers 151 and 152, and the second of them is the secondary action.
  EXPECT_EQ(Open(combine.get(), MakeItem(PetId, 1, true))->GetSecondaryActionButton()->actionId, 152);
}

// ---- Openers -----------------------------------------------------------------------------------

TEST_F(ItemInfoPopupButtonsTest, TheRegionOpenerPlacesThePopupBesideTheTouchedCell) {
  auto bag = Window<BagWindow>();
  // The grid starts at (10, 40) and has three columns and three rows of 32-pixel cells, so its
  // valid cell indexes are 0 to 8.
  auto grid = std::make_shared<GridView>(1, 10, 40, 96, 96, 32, 3, 3);
  grid->itemCount = 3;
  TouchRegion region(5001, 0, 0, 10, 10, grid, bag.get());
  const auto before = bag->controls.size();
  grid->selectedIndex = -1;
  EXPECT_EQ(SizedEntity::ShowItemInfoForRegion(region, bag.get(), MakeItem(PotionId)), nullptr);
  // One past the last cell. Like the missing selection before and the null item after, it gives
  // null and adds no control to the bag.
  grid->selectedIndex = 9;
  EXPECT_EQ(SizedEntity::ShowItemInfoForRegion(region, bag.get(), MakeItem(PotionId)), nullptr);
  EXPECT_EQ(SizedEntity::ShowItemInfoForRegion(region, bag.get(), nullptr), nullptr);
  EXPECT_EQ(bag->controls.size(), before);

  grid->selectedIndex = 4;  // row 1, column 1
  auto popup = SizedEntity::ShowItemInfoForRegion(region, bag.get(), MakeItem(PotionId, 10));
  ASSERT_NE(popup, nullptr);
  // The opener itself adds the popup to the window's controls, so a caller must not add it a
  // second time.
  EXPECT_EQ(bag->controls.size(), before + 1);
  EXPECT_EQ(bag->controls.back(), popup);
  // x = 32 + 32 + 10, y = 40 + 32.
  EXPECT_EQ(popup->cx, 74);
  EXPECT_EQ(popup->cy, 72);
}

TEST_F(ItemInfoPopupButtonsTest, ATapOnABagCellOpensItsPopupAndTheDebugStateListsItsButtons) {
  auto stack = MakeItem(PotionId, 10);
  Character::GetInstance()->arrItemBag[0] = stack;
  auto bag = Window<BagWindow>();
  // The click is sent with coordinates 0, 0, so the cell has to be selected beforehand; the
  // handler reads the selection from the grid.
  bag->bagGrids[0]->selectedIndex = 0;
  TouchRegion region;
  region.actionId = BagTabWindow::BagGridAction;
  bag->OnClick(region, 0, 0);
  // The plain bag offers no main action: the bar opens expanded into the full popup.
  auto bar = std::dynamic_pointer_cast<ItemQuickActionPopup>(bag->popup);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsExpanded());
  ASSERT_NE(bar->infoPopup, nullptr);
  // The popup inside the bar refers to the same item object as the bag slot, not to a copy.
  EXPECT_EQ(bar->infoPopup->item, stack);
  EXPECT_EQ(bag->controls.back(), bar);
  const auto texts = Debugging::DebugState::TextsOf(bar.get());
  const std::vector<std::u16string> buttons{u"Sử dụng", u"SD nhiều", u"Vứt bỏ", u"Tách", u"Phím tắt"};
  ASSERT_GE(texts.size(), buttons.size());
  // The button texts come first and in row order. The close button has an empty text and does not
  // appear, so the list begins with the use button.
  EXPECT_EQ(std::vector<std::u16string>(texts.begin(), texts.begin() + 5), buttons);
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"Không khóa"), texts.end());
}

TEST_F(ItemInfoPopupButtonsTest, TheOpenerKeepsThePopupOnTheScreen) {
  auto bag = Window<BagWindow>();
  // With the window at the origin, its coordinates and those of the screen are the same, and the
  // expected values can be read as screen positions.
  bag->SetXY(0, 0);
  struct Case {
    int32_t x;
    int32_t y;
    int32_t expectedX;
    int32_t expectedY;
  };
  // 480 x 270: a 250 x 142 popup at x 300 goes left of its 32-wide slot: 300 - 32 - 3 - 250.
  const Case cases[] = {{100, 20, 100, 20}, {300, 20, 15, 20}, {100, 200, 100, 128}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    auto popup = SizedEntity::ShowItemInfo(bag.get(), c.x, c.y, 32, MakeItem(PotionId, 10));
    EXPECT_EQ(popup->cx, c.expectedX);
    EXPECT_EQ(popup->cy, c.expectedY);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ItemInfoPopupTestFile
