/*
 * Checks the moves that carry items between the player's arrays and the slots of the crafting,
 * trade, market and mail windows. A test builds a window, usually on its bag tab, puts an item in
 * a cell with Put and calls Move with an action id, which runs a popup method or
 * ItemMoves::RunMove. It then looks at the player's arrays, the window's slots and the toasts kept
 * by ToastScreen. The rule behind most checks is that an item is in one place at a time and can
 * find its way back to the cell it left. The player is shared by all cases of a test, so loops
 * reset the cells and toasts they depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ItemInfoPopupTestSupport.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/items/ItemMoveRules.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/TradeWindow.h"
#include "features/social/MailboxWindow.h"
#include "ui/OptionList.h"
#include "ui/TabBar.h"

namespace Nuvero::Game::Testing::ItemMovesTestFile {
namespace {

using ItemPtr = std::shared_ptr<Item>;
using Slots = std::vector<ItemPtr>;

// Opaque red as the signed colour that ShowMessage takes: the unsigned value is too large for
// int32_t, and the cast makes it -65536.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
// These ids index the fixture's template table, so a new one has to stay below TemplateCount.
constexpr int32_t ClothesId = 10;  // type 0: main equipment
constexpr int32_t WeaponId = 11;   // type 1: main equipment
constexpr int32_t StoneId = 30;    // a stacking stone
constexpr int32_t OtherStoneId = 31;
constexpr int32_t SpecialStoneId = 162;
constexpr int32_t GemId = 32;
constexpr int32_t OtherGemId = 33;
constexpr int32_t CostumeId = 60;
constexpr int32_t FragmentId = 1082;  // a tanto fragment
constexpr int32_t TagId = 70;         // an explosive tag
constexpr int32_t CrystalId = 71;
// SetUp adds no template for this id; the test that uses it adds its own.
constexpr int32_t TalismanId = 72;  // a transfer talisman

// A screen that keeps its toasts.
class ToastScreen : public MainScreen {
 public:
  // The base method is not called, so a toast is only recorded and a test can compare the whole
  // list.
  void ShowMessage(const std::u16string& text, int32_t color) override { toasts.push_back({text, color}); }
  struct Toast {
    std::u16string text;
    int32_t color;
    // The defaulted comparison lets EXPECT_EQ compare whole vectors of toasts, text and colour
    // together.
    bool operator==(const Toast&) const = default;
  };
  std::vector<Toast> toasts;
};

// A costume combine window that counts its main-item calls and can fail in one.
class CountingCostumeWindow : public GhepCaiTrangWindow {
 public:
  using GhepCaiTrangWindow::GhepCaiTrangWindow;
  // The count goes up before the throw, so a failing call is counted too, and the base method is
  // then never reached.
  void SetMainItem(std::shared_ptr<Item> item) override {
    ++mainItemCalls;
    if (failMainItem) throw std::runtime_error("preview failed");
    GhepCaiTrangWindow::SetMainItem(std::move(item));
  }
  int32_t mainItemCalls = 0;
  bool failMainItem = false;
};

// A market that records its tab changes and can fail in one.
class RecordingMarket : public MarketWindow {
 public:
  using MarketWindow::MarketWindow;
  // The base runs first, so the log shows the market tab as it is after the change. The throw
  // comes last, which means a failing call has already changed the tab and left its log entry.
  void SelectTab(int32_t tab) override {
    MarketWindow::SelectTab(tab);
    log.push_back("tab " + std::to_string(tab) + " market " + std::to_string(GetMarketTab()));
    if (failSelect) throw std::runtime_error("tab failed");
  }
  std::vector<std::string> log;
  bool failSelect = false;
};

// Windows are still built on the base fixture's screen, while the data center is given the toast
// screen, which is where the moves' messages are collected.
class ItemMovesTest : public ItemInfoPopupTest {
 protected:
  void SetUp() override {
    ItemInfoPopupTest::SetUp();
    toastScreen = std::make_shared<ToastScreen>();
    toastScreen->Init();
    DataCenter::GetInstance().SetScreen(toastScreen);
    AddTemplate(ClothesId, 0);
    AddTemplate(WeaponId, 1);
    AddTemplate(StoneId, Item::TypeStone, 0, true);
    AddTemplate(OtherStoneId, Item::TypeStone, 0, true);
    AddTemplate(SpecialStoneId, Item::TypeStone, 0, true);
    AddTemplate(GemId, Item::TypeGem, 0, true);
    AddTemplate(OtherGemId, Item::TypeGem, 0, true);
    // The duplicate costume message quotes this name, so it is fixed here; the generated one would
    // end in the letter I, from 60 % 26 = 8.
    AddTemplate(CostumeId, Item::TypeCaiTrang)->name = u"Áo Hokage";
    AddTemplate(FragmentId, 50, 0, true);
    AddTemplate(TagId, Item::TypeBuaNo);
    AddTemplate(CrystalId, 50, 0, true);
    auto& player = *Character::GetInstance();
    // Put writes by index and does not grow an array, so the worn sets need their cells before a
    // test uses them.
    player.arrItemBody.assign(16, nullptr);
    player.arrItemBody2.assign(16, nullptr);
  }

  static std::vector<ItemPtr>& Bag() { return Character::GetInstance()->arrItemBag; }

  // An item in a cell of one of the player's arrays.
  static ItemPtr Put(int32_t cell, int32_t id, int32_t amount = 1, bool locked = false,
                     int32_t container = 0) {
    auto item = MakeItem(id, amount, locked);
    // The index and container type are the item's home address, which a take-out uses to bring it
    // back. Whatever the cell held before is overwritten, and tests use that to play a stack
    // resent by the server.
    item->index = cell;
    item->containerType = container;
    (*Character::GetInstance()->GetItemArray(container))[static_cast<size_t>(cell)] = item;
    return item;
  }

  // Runs the move of an action id as the popup over the window does: through its method when it
  // has one, else as the router does.
  static void Move(int32_t actionId, UiContainer* window, const ItemPtr& item) {
    // A bare popup with only its parent and item set is enough, since the moves read those two and
    // no buttons are needed.
    ItemInfoPopup popup;
    popup.parent = window;
    popup.item = item;
    if (const auto method = ItemInfoPopup::MoveMethodFor(actionId)) {
      (popup.*method)();
      return;
    }
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
    // checks.
    ASSERT_TRUE(ItemMoves::RunMove(actionId, window, item)) << actionId;
  }

  // Where the item is: how many cells of the player's arrays and of `slots` hold it.
  static int32_t Places(const Item* item, std::initializer_list<const Slots*> slots) {
    // Items are compared by address, so a one-unit copy or another item of the same id does not
    // count. One means a single home, two a duplicate, and zero an item that is in none of the
    // arrays looked at, such as one held in a window slot that was not passed in.
    auto& player = *Character::GetInstance();
    int32_t count = 0;
    for (const Slots* array : {&player.arrItemBag, &player.arrItemBody, &player.arrItemBody2}) {
      count += static_cast<int32_t>(std::count_if(
          array->begin(), array->end(), [item](const ItemPtr& held) { return held.get() == item; }));
    }
    for (const Slots* array : slots) {
      count += static_cast<int32_t>(std::count_if(
          array->begin(), array->end(), [item](const ItemPtr& held) { return held.get() == item; }));
    }
    return count;
  }

 public:
  // Public because the case tables call it through an ItemMovesTest reference, and a test's own
  // derived class may not reach a protected member that way.
  template <class TWindow, class... Args>
  std::shared_ptr<TWindow> OnBagTab(Args&&... args) {
    auto window = Window<TWindow>(std::forward<Args>(args)...);
    // The last tab is the bag. Tests that take an item from the worn set select the equipment tab
    // themselves.
    Select(*window, window->GetLastTabIndex());
    return window;
  }

 protected:
  std::shared_ptr<ToastScreen> toastScreen;
};

// ---- The table -----------------------------------------------------------------------------------

TEST_F(ItemMovesTest, ThePopupMethodsAreTheNamedMovesOfTheTable) {
  // A set, so an action id that has several named entries counts once.
  std::set<int32_t> named;
  for (const auto& entry : ItemMoves::MoveTable()) {
    if (!entry.method.empty()) named.insert(entry.actionId);
  }
  // The exact count makes a named move that is added or dropped show up here.
  EXPECT_EQ(named.size(), 38u);
  for (int32_t id : named) EXPECT_NE(ItemInfoPopup::MoveMethodFor(id), nullptr) << id;
  // The router's own moves run through the same table.
  for (int32_t id : {114, 116, 120, 121, 123, 124, 147, 153, 163, 165}) {
    EXPECT_EQ(named.count(id), 0u) << id;
    EXPECT_NE(ItemInfoPopup::MoveMethodFor(id), nullptr) << id;
    // With no window and no item nothing can move, yet the result is true: it tells that the id is
    // a known move, not that an item changed place. Id 122 below is no move and gives false.
    EXPECT_TRUE(ItemMoves::RunMove(id, nullptr, nullptr)) << id;
  }
  EXPECT_FALSE(ItemMoves::RunMove(122, nullptr, nullptr));
}

// ---- Enhancement ---------------------------------------------------------------------------------

TEST_F(ItemMovesTest, EnhanceStonesMoveOneUnitAndAFullRowChangesNothing) {
  // One unit leaves the stack for each choice. Five stones become four in the bag and one in slot
  // 0, a single stone empties its cell, and a full row leaves all five where they were and shows
  // one red toast.
  struct Case {
    const char* name;
    int32_t amount;
    int32_t takenSlots;
    int32_t bagAmountAfter;  // 0: the cell is empty
    bool full;
  };
  const Case cases[] = {
      {"a stack of five", 5, 0, 4, false},
      {"a single stone", 1, 0, 0, false},
      {"every stone slot taken", 5, 16, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The toast screen outlives the loop, so a toast from an earlier case would spoil the
    // comparison.
    toastScreen->toasts.clear();
    auto window = OnBagTab<CuongHoaWindow>(u"Cường hóa");
    // The window has its sixteen stone slots from the start, as this writes by index. The stones
    // put there are of another id, so the chosen one finds neither a free slot nor its own kind.
    for (int32_t i = 0; i < c.takenSlots; ++i)
      window->stoneItems[static_cast<size_t>(i)] = MakeItem(OtherStoneId);
    auto stack = Put(3, StoneId, c.amount);
    Move(112, window.get(), stack);
    if (c.bagAmountAfter == 0) {
      EXPECT_EQ(Bag()[3], nullptr);
    } else {
      ASSERT_EQ(Bag()[3], stack);
      EXPECT_EQ(stack->GetAmount(), c.bagAmountAfter);
    }
    if (c.full) {
      EXPECT_EQ(toastScreen->toasts, (std::vector<ToastScreen::Toast>{{u"Ô đá đã đầy.", Red}}));
    } else {
      EXPECT_TRUE(toastScreen->toasts.empty());
      ASSERT_NE(window->stoneItems[0], nullptr);
      EXPECT_EQ(window->stoneItems[0]->id, StoneId);
      EXPECT_EQ(window->stoneItems[0]->GetAmount(), 1);
      // The unit remembers cell 3 although the rest of its stack still lies there; a take-out
      // needs that to find the stack again.
      EXPECT_EQ(window->stoneItems[0]->index, 3);
    }
  }
}

// Slot 2 of the enhancement items takes a single special stone. Taking it out joins it to the
// stack in its home cell when id and lock agree, puts it in that cell when the cell is empty, and
// otherwise uses the first empty cell of the bag.
TEST_F(ItemMovesTest, TheSpecialStoneUnitGoesBackToItsStackOrIntoItsCell) {
  // Template 162 always stacks.
  struct Case {
    const char* name;
    int32_t amount;
    bool stackLocked;
    // A value of -1 stands for the last unit: its cell is empty by then, so the unit itself goes
    // back there.
    int32_t amountAfterReturn;  // of the cell's stack; 0: the unit takes the first empty cell
  };
  // Traced for the three cases: 3 becomes 2 and then 3 again; 3 becomes 2 and stays 2 while the
  // unit lands in cell 0; 1 leaves cell 4 empty and then fills it.
  const Case cases[] = {
      {"same id and lock", 3, false, 3},
      {"another lock", 3, true, 0},
      {"the last unit", 1, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bag().assign(45, nullptr);
    auto window = OnBagTab<CuongHoaWindow>(u"Cường hóa");
    auto stack = Put(4, SpecialStoneId, c.amount);
    Move(112, window.get(), stack);
    auto unit = window->enhanceItems[2];
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetAmount(), 1);
    if (c.amount == 1) {
      EXPECT_EQ(Bag()[4], nullptr);
    } else {
      EXPECT_EQ(stack->GetAmount(), c.amount - 1);
    }
    // What the home cell holds meanwhile: the same stack, or one of another lock.
    if (c.amount > 1 && c.stackLocked) stack->isLock = true;
    // In the second case only the stack was locked after the split, so the unit is still unlocked
    // and must not merge with it.
    Move(113, window.get(), unit);
    EXPECT_EQ(window->enhanceItems[2], nullptr);
    if (c.amountAfterReturn > 0) {
      EXPECT_EQ(Bag()[4], stack);
      EXPECT_EQ(stack->GetAmount(), c.amountAfterReturn);
    } else if (c.amountAfterReturn == 0) {
      // The cell holds an item it may not join: the unit takes the first empty cell.
      EXPECT_EQ(Bag()[4], stack);
      EXPECT_EQ(Bag()[0], unit);
    } else {
      EXPECT_EQ(Bag()[4], unit);
    }
  }
}

// The special slot is already taken when the second stone is chosen, so the first unit has to go
// home before the slot is filled again.
TEST_F(ItemMovesTest, ASecondSpecialStoneReturnsTheFirstUnitBeforeTakingItsOwn) {
  auto window = OnBagTab<CuongHoaWindow>(u"Cường hóa");
  auto stack = Put(4, SpecialStoneId, 1);
  Move(112, window.get(), stack);
  ASSERT_EQ(Bag()[4], nullptr);
  // The server resends the cell with two more.
  auto resent = Put(4, SpecialStoneId, 2);
  // The amounts run 2 + 1 = 3 for the returned unit, then 3 - 1 = 2 for the new one. Overwriting
  // the slot without the return would leave 1 in the bag and lose a stone.
  Move(112, window.get(), resent);
  // The first unit joined the resent stack, then one unit left it again.
  EXPECT_EQ(resent->GetAmount(), 2);
  EXPECT_EQ(window->enhanceItems[2]->GetAmount(), 1);
  // With 44 of the 45 cells empty, only cell 4 is in use, so the first unit was merged and did not
  // take a cell of its own.
  EXPECT_EQ(std::count(Bag().begin(), Bag().end(), nullptr), static_cast<ptrdiff_t>(Bag().size() - 1));
}

// The piece being replaced goes back by its own container type, not to the array shown when the
// second piece is chosen.
TEST_F(ItemMovesTest, ReplacingEquipmentReturnsTheFirstPieceToTheArrayItCameFrom) {
  struct Case {
    const char* name;
    int32_t firstContainer;  // 0 bag, 2 the worn set
  };
  for (const Case& c : {Case{"from the bag", 0}, Case{"from the worn set", 2}}) {
    SCOPED_TRACE(c.name);
    Bag().assign(45, nullptr);
    Character::GetInstance()->arrItemBody.assign(16, nullptr);
    auto window = Window<CuongHoaWindow>(u"Cường hóa");
    ItemPtr first;
    if (c.firstContainer == 2) {
      first = Put(0, ClothesId, 1, false, 2);
      // The equipment tab is selected because this piece is chosen from the worn set and not from
      // the bag.
      Select(*window, EquipBagTabWindow::EquipmentTab);
    } else {
      first = Put(6, ClothesId);
      Select(*window, window->GetLastTabIndex());
    }
    Move(112, window.get(), first);
    ASSERT_EQ(window->enhanceItems[0], first);
    EXPECT_EQ(Places(first.get(), {}), 0);
    // The container type has to survive the stay in the slot, as it is the only record of which
    // array the piece came from.
    EXPECT_EQ(first->containerType, c.firstContainer);

    // The bag tab is shown for the second choice in both cases. For a first piece from the worn
    // set, the array on view and the piece's home therefore differ.
    Select(*window, window->GetLastTabIndex());
    auto second = Put(8, WeaponId);
    Move(112, window.get(), second);
    EXPECT_EQ(window->enhanceItems[0], second);
    EXPECT_EQ(Bag()[8], nullptr);
    const auto& home = *Character::GetInstance()->GetItemArray(c.firstContainer);
    EXPECT_EQ(home[static_cast<size_t>(first->index)], first);
  }
}

// ---- Stones combined -----------------------------------------------------------------------------

TEST_F(ItemMovesTest, CombinedStonesMoveWholeAndAResentStackSetsTheSlotAmount) {
  // Stones to combine move as whole stacks, unlike the single units of the enhancement window.
  // Cell, id and lock together tell whether a stack is the one already placed.
  auto window = OnBagTab<GhepDaWindow>(u"Ghép đá");
  window->stoneItems.assign(4, nullptr);
  auto stack = Put(2, StoneId, 6);
  Move(110, window.get(), stack);
  EXPECT_EQ(Bag()[2], nullptr);
  ASSERT_NE(window->stoneItems[0], nullptr);
  EXPECT_EQ(window->stoneItems[0]->GetAmount(), 6);

  // The server resends the same cell, id and lock with what the player owns now.
  auto resent = Put(2, StoneId, 9);
  Move(110, window.get(), resent);
  // The amount is 9 and not 6 + 9 = 15, because a resent stack states the total the player owns
  // and replaces the old figure.
  EXPECT_EQ(window->stoneItems[0]->GetAmount(), 9);
  EXPECT_EQ(window->stoneItems[1], nullptr);
  EXPECT_EQ(Bag()[2], nullptr);

  // Another lock is another stack; taken out it merges back into its cell's stack.
  auto locked = Put(2, StoneId, 1, true);
  Move(110, window.get(), locked);
  EXPECT_EQ(window->stoneItems[1]->GetAmount(), 1);
  // The cell is filled again while the locked stone is in slot 1, so taking it out has a stack to
  // merge with: 4 + 1 = 5.
  auto again = Put(2, StoneId, 4, true);
  auto copy = window->stoneItems[1];
  Move(111, window.get(), copy);
  EXPECT_EQ(window->stoneItems[1], nullptr);
  EXPECT_EQ(Bag()[2], again);
  EXPECT_EQ(again->GetAmount(), 5);
}

// The result slot points to an item that already lies in the bag. Taking it out clears that
// pointer and nothing else; putting the item back as well would double it or change its amount.
TEST_F(ItemMovesTest, TakingOutTheStoneResultOnlyLetsGoOfIt) {
  auto window = OnBagTab<GhepDaWindow>(u"Ghép đá");
  window->stoneItems.assign(2, nullptr);
  auto result = Put(5, StoneId, 2);
  window->resultItem = result;
  Move(111, window.get(), result);
  EXPECT_EQ(window->resultItem, nullptr);
  EXPECT_EQ(Bag()[5], result);
  EXPECT_EQ(result->GetAmount(), 2);
}

// ---- Combine windows -----------------------------------------------------------------------------

TEST_F(ItemMovesTest, CombineMaterialsStopAtTheLimitAndAtADuplicateKind) {
  struct Case {
    const char* name;
    int32_t filled;
    int32_t placedId;  // the template of the filled slots
    int32_t chosenId;
    bool tantoWindow;
    std::u16string toast;  // empty: the item moves
  };
  // The limit is lower than the twenty slots made below: with sixteen filled the next one lands in
  // index 16, and with seventeen filled it is refused. A repeated costume is refused with 19 slots
  // still free, while the tanto window accepts a fourth fragment of the same kind.
  const Case cases[] = {
      {"seventeen materials", 17, StoneId, CostumeId, false, u"Ô ghép đã tối đa."},
      {"a costume already placed", 1, CostumeId, CostumeId, false,
       u"Áo Hokage đã có trong ô ghép. Mỗi loại cải trang chỉ được chọn một lần."},
      {"sixteen materials", 16, StoneId, CostumeId, false, u""},
      {"tanto fragments repeat", 3, FragmentId, FragmentId, true, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    toastScreen->toasts.clear();
    Bag().assign(45, nullptr);
    std::shared_ptr<CombineWindow> window;
    if (c.tantoWindow) {
      window = OnBagTab<GhepTantoWindow>();
    } else {
      window = OnBagTab<GhepCaiTrangWindow>();
    }
    window->materialItems.assign(20, nullptr);
    for (int32_t i = 0; i < c.filled; ++i)
      window->materialItems[static_cast<size_t>(i)] = MakeItem(c.placedId);
    auto chosen = Put(1, c.chosenId);
    Move(150, window.get(), chosen);
    if (c.toast.empty()) {
      EXPECT_TRUE(toastScreen->toasts.empty());
      EXPECT_EQ(window->materialItems[static_cast<size_t>(c.filled)], chosen);
      EXPECT_EQ(Bag()[1], nullptr);
    } else {
      EXPECT_EQ(toastScreen->toasts, (std::vector<ToastScreen::Toast>{{c.toast, Red}}));
      EXPECT_EQ(Bag()[1], chosen);
      // Counted over the arrays and the material slots together, the refused item is still in one
      // place only.
      EXPECT_EQ(Places(chosen.get(), {&window->materialItems}), 1);
    }
  }
}

TEST_F(ItemMovesTest, TheServerLimitBoundsTheMaterials) {
  // Two placed materials reach this limit although eighteen slots are empty, so the third is
  // refused. The limit is kept on the shared game screen, which TearDown resets.
  GameScreen::GetInstance()->maxUpgradeGridItems = 2;
  auto window = OnBagTab<GhepCaiTrangWindow>();
  window->materialItems.assign(20, nullptr);
  window->materialItems[0] = MakeItem(StoneId);
  window->materialItems[1] = MakeItem(OtherStoneId);
  auto chosen = Put(1, CostumeId);
  Move(150, window.get(), chosen);
  EXPECT_EQ(Bag()[1], chosen);
  EXPECT_EQ(toastScreen->toasts.size(), 1u);
}

// Each change of the materials sets the main item again, including a take-out that finds nothing.
TEST_F(ItemMovesTest, AMaterialTakeOutSetsTheMainItemAgainFoundOrNot) {
  auto window = OnBagTab<CountingCostumeWindow>();
  window->materialItems.assign(4, nullptr);
  auto main = MakeItem(CostumeId);
  // The main item is written to its slot directly, so the setup adds no call to the count.
  window->mainItems[0] = main;
  auto material = Put(7, CostumeId);
  Move(150, window.get(), material);
  EXPECT_EQ(window->mainItemCalls, 1);
  Move(151, window.get(), material);
  EXPECT_EQ(Bag()[7], material);
  EXPECT_EQ(window->materialItems[0], nullptr);
  // This new item lies in no slot. The calls are one for the choice and one for each of the two
  // take-outs, three in all, and the main item is still the same object.
  Move(151, window.get(), MakeItem(CostumeId));
  EXPECT_EQ(window->mainItemCalls, 3);
  EXPECT_EQ(window->mainItems[0], main);
}

// ---- The other windows ---------------------------------------------------------------------------

TEST_F(ItemMovesTest, AGemOfAnotherKindSendsThePlacedGemsHomeFirst) {
  // The gem slots hold one kind at a time. Two stacks of that kind take two slots without merging,
  // and a gem of another id first sends both back to their cells and then starts at slot 0.
  auto window = OnBagTab<KhamNgocWindow>(u"Khảm ngọc");
  window->gemItems.assign(3, nullptr);
  auto first = Put(1, GemId, 2);
  auto second = Put(2, GemId, 1);
  Move(145, window.get(), first);
  Move(145, window.get(), second);
  EXPECT_EQ(window->gemItems[1], second);
  auto other = Put(3, OtherGemId);
  Move(145, window.get(), other);
  EXPECT_EQ(Bag()[1], first);
  EXPECT_EQ(Bag()[2], second);
  EXPECT_EQ(window->gemItems, (Slots{other, nullptr, nullptr}));
  // Main equipment takes the equipment slot.
  auto clothes = Put(4, ClothesId);
  // The same action id serves equipment and gems; the item's type decides which array it enters,
  // and the placed gem is not asked to leave.
  Move(145, window.get(), clothes);
  EXPECT_EQ(window->equipItems[0], clothes);
}

// The sale slot holds one item, so choosing another sends the earlier one home. The window then
// passes through its tabs and ends on tab 0 with the player's own listings on view.
TEST_F(ItemMovesTest, TheSoldItemEndsOnTabZeroWithTheOwnListings) {
  auto window = OnBagTab<RecordingMarket>(std::vector<std::u16string>{u"Chợ"});
  // Two market tabs are needed, because the move switches the market from tab 0 to tab 1.
  window->marketTabs =
      std::make_shared<TabBar>(std::make_shared<OptionList>(0, std::vector<std::u16string>{u"Mua", u"Bán"}),
                               0, 0, 200, 23, 60, window.get());
  auto earlier = Put(3, StoneId);
  window->sellItem = earlier;
  // Clearing the cell by hand plays the earlier choice: the item is now only in the sale slot but
  // keeps index 3 as its home.
  Bag()[3] = nullptr;
  auto chosen = Put(9, ClothesId);
  // Tab changes made while the window was built do not belong to the move.
  window->log.clear();
  Move(120, window.get(), chosen);
  EXPECT_EQ(window->sellItem, chosen);
  EXPECT_EQ(Bag()[3], earlier);
  EXPECT_EQ(Bag()[9], nullptr);
  const int32_t last = window->GetLastTabIndex();
  // Order matters here: the first change still sees market tab 0, and both later ones see market
  // tab 1.
  EXPECT_EQ(window->log,
            (std::vector<std::string>{"tab 0 market 0", "tab " + std::to_string(last) + " market 1",
                                      "tab 0 market 1"}));
  EXPECT_EQ(window->GetSelectedTab(), 0);
  // The address is compared, so the window has to show its own listings themselves and not a copy
  // of them.
  EXPECT_EQ(window->currentList, &window->ownListings);
  Move(121, window.get(), chosen);
  EXPECT_EQ(window->sellItem, nullptr);
  EXPECT_EQ(Bag()[9], chosen);
}

// One round trip for many windows: choose an item, try to take out one that was never placed, then
// take out the right one. Each step must leave the other slots as they were.
TEST_F(ItemMovesTest, ChooseAndTakeOutAcrossTheWindows) {
  // Each case: the window, its slot array (sized here), the ids of choose and take-out, and the
  // slot the chosen item lands in.
  struct Case {
    const char* name;
    std::function<std::shared_ptr<BagTabWindow>(ItemMovesTest&)> make;
    std::function<Slots&(BagTabWindow&)> slots;
    int32_t choose;
    int32_t takeOut;
    int32_t itemId;
    size_t landsIn;
  };
  // The casts are to references, so a case that pairs a window with the wrong accessor throws
  // std::bad_cast and does not read some other array.
  const auto trade = [](BagTabWindow& w) -> Slots& { return dynamic_cast<TradeWindow&>(w).myOfferItems; };
  const auto deliver = [](BagTabWindow& w) -> Slots& {
    return dynamic_cast<DeliverItemsWindow&>(w).deliverItems;
  };
  const auto exchange = [](BagTabWindow& w) -> Slots& {
    return dynamic_cast<EquipExchangeWindow&>(w).exchangeItems;
  };
  const auto fragments = [](BagTabWindow& w) -> Slots& {
    return dynamic_cast<DoiBiKipWindow&>(w).fragmentItems;
  };
  const auto pills = [](BagTabWindow& w) -> Slots& { return dynamic_cast<PillTransferWindow&>(w).pillItems; };
  const auto gems = [](BagTabWindow& w) -> Slots& { return dynamic_cast<HokageUpgradeWindow&>(w).gemItems; };
  const auto upgrade = [](BagTabWindow& w) -> Slots& {
    return dynamic_cast<HokageUpgradeWindow&>(w).upgradeItems;
  };
  const auto crystals = [](BagTabWindow& w) -> Slots& {
    return dynamic_cast<NangCapBuaNoWindow&>(w).crystalItems;
  };
  const auto tags = [](BagTabWindow& w) -> Slots& { return dynamic_cast<NangCapBuaNoWindow&>(w).tagItems; };
  const auto refine = [](BagTabWindow& w) -> Slots& {
    return dynamic_cast<LegacyTinhLuyenWindow&>(w).refineItems;
  };
  const auto split = [](BagTabWindow& w) -> Slots& { return dynamic_cast<GearSplitWindowBase&>(w).sourceItems; };
  // Expected slot 1 means that slot 0 is filled beforehand and has to be passed over; slots 0 and
  // 2 are expected in otherwise empty arrays.
  const Case cases[] = {
      {"trade", [](ItemMovesTest& t) { return t.OnBagTab<TradeWindow>(); }, trade, 125, 126, StoneId, 1},
      {"delivery", [](ItemMovesTest& t) { return t.OnBagTab<DeliverItemsWindow>(); }, deliver, 129, 130,
       StoneId, 1},
      {"exchange, function 68",
       [](ItemMovesTest& t) { return t.OnBagTab<EquipExchangeWindow>(u"Đổi", int8_t{68}); }, exchange, 135,
       136, ClothesId, 0},
      {"exchange, function 78",
       [](ItemMovesTest& t) {
         return t.OnBagTab<EquipExchangeWindow>(u"Đổi", EquipExchangeWindow::ForCrystals);
       },
       exchange, 135, 136, ClothesId, 1},
      {"book fragments", [](ItemMovesTest& t) { return t.OnBagTab<DoiBiKipWindow>(); }, fragments, 141, 142,
       StoneId, 1},
      {"pills", [](ItemMovesTest& t) { return t.OnBagTab<PillTransferWindow>(); }, pills, 155, 156, StoneId,
       1},
      {"sharingan gem", [](ItemMovesTest& t) { return t.OnBagTab<SharinganUpgradeWindow>(); }, gems, 157, 158,
       GemId, 1},
      {"six paths equipment", [](ItemMovesTest& t) { return t.OnBagTab<LucDaoUpgradeWindow>(); }, upgrade,
       171, 172, ClothesId, 0},
      {"tag crystals", [](ItemMovesTest& t) { return t.OnBagTab<NangCapBuaNoWindow>(); }, crystals, 118, 119,
       CrystalId, 1},
      {"tag", [](ItemMovesTest& t) { return t.OnBagTab<NangCapBuaNoWindow>(); }, tags, 118, 119, TagId, 0},
      {"refine stone", [](ItemMovesTest& t) { return t.OnBagTab<LegacyTinhLuyenWindow>(u"Tinh luyện"); },
       refine, 165, 166, 658, 2},
      {"split source", [](ItemMovesTest& t) { return t.OnBagTab<TachCaiTrangWindow>(); }, split, 153,
       154, CostumeId, 0},
  };
  // The refine case uses this id, which SetUp does not add, so its template has to exist before
  // the item is made.
  AddTemplate(658, 50, 0, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bag().assign(45, nullptr);
    auto window = c.make(*this);
    auto& slots = c.slots(*window);
    // Arrays are only ever grown, so a window that makes its own slots keeps its count. Three
    // entries cover the highest slot expected here, index 2. The reference stays valid, as it
    // names the vector and not its storage.
    if (slots.size() < 3) slots.resize(3);
    // Slot 0 of the first-free arrays is taken, so the choice lands in slot 1.
    ItemPtr taken;
    if (c.landsIn == 1) slots[0] = taken = MakeItem(OtherStoneId);
    // An amount of three shows that the whole stack travels; a single unit leaving would still
    // keep cell 12 filled.
    auto item = Put(12, c.itemId, 3);
    Move(c.choose, window.get(), item);
    EXPECT_EQ(slots[c.landsIn], item);
    EXPECT_EQ(Bag()[12], nullptr);
    // A take-out of an item in no slot changes nothing.
    const auto before = slots;
    Move(c.takeOut, window.get(), MakeItem(c.itemId));
    EXPECT_EQ(slots, before);
    Move(c.takeOut, window.get(), item);
    // The item must return as the same object with its amount of three, to the cell it left and
    // not to the first empty one.
    EXPECT_EQ(slots[c.landsIn], nullptr);
    EXPECT_EQ(Bag()[12], item);
    EXPECT_EQ(item->GetAmount(), 3);
    if (taken) {
      EXPECT_EQ(slots[0], taken);
    }
  }
}

// One action id can lead to different slots, depending on the item's type and level. In the
// transfer window a talisman goes to slot 2, clothes of level 3 to slot 0 and clothes of level 0
// to slot 1.
TEST_F(ItemMovesTest, TheItemPicksTheSlotOfAWindowWithSeveralRules) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<BagTabWindow>(ItemMovesTest&)> make;
    std::function<Slots&(BagTabWindow&)> slots;
    int32_t choose;
    int32_t itemId;
    int32_t level;
    size_t landsIn;
    bool oneUnit;  // a one-unit copy lands, the stack keeps the rest
  };
  const auto transfer = [](BagTabWindow& w) -> Slots& {
    return dynamic_cast<DichChuyenTrangBiWindow&>(w).transferItems;
  };
  const auto refine = [](BagTabWindow& w) -> Slots& {
    return dynamic_cast<LegacyTinhLuyenWindow&>(w).refineItems;
  };
  const auto enhance = [](BagTabWindow& w) -> Slots& {
    return dynamic_cast<CuongHoaWindow&>(w).enhanceItems;
  };
  const auto makeTransfer = [](ItemMovesTest& t) {
    return t.OnBagTab<DichChuyenTrangBiWindow>(u"Dịch chuyển");
  };
  const auto makeRefine = [](ItemMovesTest& t) { return t.OnBagTab<LegacyTinhLuyenWindow>(u"Tinh luyện"); };
  const Case cases[] = {
      {"transfer talisman", makeTransfer, transfer, 116, TalismanId, 0, 2, true},
      {"enhanced source", makeTransfer, transfer, 116, ClothesId, 3, 0, false},
      {"plain target", makeTransfer, transfer, 116, ClothesId, 0, 1, false},
      {"refining material", makeRefine, refine, 165, 658, 0, 2, false},
      {"item to refine", makeRefine, refine, 165, ClothesId, 0, 0, false},
      {"equipment to enhance", [](ItemMovesTest& t) { return t.OnBagTab<CuongHoaWindow>(u"Cường hóa"); },
       enhance, 112, ClothesId, 0, 0, false},
  };
  AddTemplate(658, 50, 0, true);
  AddTemplate(TalismanId, Item::TypeTransferTalisman, 0, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bag().assign(45, nullptr);
    auto window = c.make(*this);
    auto item = Put(6, c.itemId, 2);
    // The level is set before the move, since it is what separates the source from the target of a
    // transfer.
    item->level = static_cast<int8_t>(c.level);
    Move(c.choose, window.get(), item);
    const auto& slots = c.slots(*window);
    // Every other slot must stay empty, so an item that lands in two slots fails here.
    for (size_t i = 0; i < slots.size(); ++i) {
      if (i != c.landsIn) {
        EXPECT_EQ(slots[i], nullptr) << i;
      }
    }
    ASSERT_NE(slots[c.landsIn], nullptr);
    if (c.oneUnit) {
      // A talisman stack of two splits into a new one-unit item in the slot and the original, now
      // holding one, in cell 6. The other cases move the original object itself.
      EXPECT_NE(slots[c.landsIn], item);
      EXPECT_EQ(slots[c.landsIn]->GetAmount(), 1);
      EXPECT_EQ(Bag()[6], item);
      EXPECT_EQ(item->GetAmount(), 1);
    } else {
      EXPECT_EQ(slots[c.landsIn], item);
      EXPECT_EQ(Bag()[6], nullptr);
    }
  }
}

// A letter holds one attachment, so the second choice first sends the earlier item back to cell 1.
// The take-out then clears the slot and returns the second item to cell 2.
TEST_F(ItemMovesTest, MailAttachesOneItemAndGivesTheLastBack) {
  auto window = OnBagTab<MailboxWindow>(std::vector<std::u16string>{u"Thư", u"Đính kèm"});
  auto first = Put(1, StoneId, 2);
  auto second = Put(2, ClothesId);
  Move(123, window.get(), first);
  EXPECT_EQ(window->attachedItem, first);
  EXPECT_EQ(Bag()[1], nullptr);
  Move(123, window.get(), second);
  EXPECT_EQ(window->attachedItem, second);
  EXPECT_EQ(Bag()[1], first);
  Move(124, window.get(), second);
  EXPECT_EQ(window->attachedItem, nullptr);
  EXPECT_EQ(Bag()[2], second);
}

// When no slot is free the item stays in its cell, and the window shows its own message exactly
// once.
TEST_F(ItemMovesTest, FullSlotArraysShowTheirMessage) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<BagTabWindow>(ItemMovesTest&)> make;
    int32_t choose;
    std::u16string message;
  };
  const Case cases[] = {
      {"trade", [](ItemMovesTest& t) { return t.OnBagTab<TradeWindow>(); }, 125, u"Ô giao dịch đã đầy."},
      {"delivery", [](ItemMovesTest& t) { return t.OnBagTab<DeliverItemsWindow>(); }, 129,
       u"Ô chứa vật phẩm đã đầy."},
      {"crystals", [](ItemMovesTest& t) { return t.OnBagTab<NangCapBuaNoWindow>(); }, 118,
       u"Ô tinh thạch đã đầy."},
      {"scrolls", [](ItemMovesTest& t) { return t.OnBagTab<LuyenBiKipWindow>(); }, 138, u"Ô bí kíp đã đầy."},
      {"sage gems", [](ItemMovesTest& t) { return t.OnBagTab<HienNhanUpgradeWindow>(); }, 143,
       u"Ô chứa ngọc đã đầy."},
      {"sharingan gems", [](ItemMovesTest& t) { return t.OnBagTab<SharinganUpgradeWindow>(); }, 157,
       u"Ô chứa ngọc đã đầy."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    toastScreen->toasts.clear();
    // The windows' first-free arrays hold no slot until their features size them.
    auto window = c.make(*this);
    // An array without any slots counts as full, so clearing it is enough to get the message from
    // the gem windows.
    if (auto* hokage = dynamic_cast<HokageUpgradeWindow*>(window.get())) hokage->gemItems.clear();
    // The trade offer has its twelve cells from the start: all taken.
    if (auto* trade = dynamic_cast<TradeWindow*>(window.get()))
      trade->myOfferItems.assign(TradeWindow::OfferCells, MakeItem(StoneId));
    // So has the delivery: all sixteen taken.
    if (auto* delivery = dynamic_cast<DeliverItemsWindow*>(window.get()))
      delivery->deliverItems.assign(DeliverItemsWindow::SlotCount, MakeItem(StoneId));
    // The crystal and book cells too, by items of another kind.
    if (auto* tag = dynamic_cast<NangCapBuaNoWindow*>(window.get()))
      tag->crystalItems.assign(NangCapBuaNoWindow::CrystalCells, MakeItem(StoneId));
    // The filling must be of another kind than the chosen item: a scroll of a placed kind would
    // take over that slot and no message would appear.
    if (auto* books = dynamic_cast<LuyenBiKipWindow*>(window.get()))
      books->scrollItems.assign(LuyenBiKipWindow::BookCells, MakeItem(StoneId));
    // The same crystal serves all six windows, as only the lack of a free slot is being tested.
    auto item = Put(5, CrystalId, 2);
    Move(c.choose, window.get(), item);
    EXPECT_EQ(Bag()[5], item);
    EXPECT_EQ(toastScreen->toasts, (std::vector<ToastScreen::Toast>{{c.message, Red}}));
  }
}

// A placed scroll is matched by its template id. The third scroll has the id of the first, so it
// takes slot 0, the first goes back to cell 1, and slot 2 stays free although it was available.
TEST_F(ItemMovesTest, AScrollOfAPlacedKindTakesThatSlot) {
  auto window = OnBagTab<LuyenBiKipWindow>();
  window->scrollItems.assign(3, nullptr);
  auto first = Put(1, StoneId);
  auto other = Put(2, OtherStoneId);
  Move(138, window.get(), first);
  Move(138, window.get(), other);
  auto same = Put(3, StoneId);
  Move(138, window.get(), same);
  EXPECT_EQ(window->scrollItems, (Slots{same, other, nullptr}));
  EXPECT_EQ(Bag()[1], first);
}

// ---- Going home ----------------------------------------------------------------------------------

TEST_F(ItemMovesTest, AnItemGoingHomeStaysInsideItsHomeArray) {
  struct Case {
    const char* name;
    int32_t bagSize;       // the bag the server sent meanwhile
    bool cellTaken;        // the item's cell holds another item
    int32_t fillAllBut;    // -1: leave empty cells; else every cell but none is filled
    int32_t expectedCell;  // -1: the item stays in its slot
  };
  // All cases start from cell 30. In a bag of ten cells index 30 is out of range, so the item goes
  // to cell 0; when all ten are filled it does not move.
  const Case cases[] = {
      {"its own empty cell", 45, false, -1, 30},
      {"its cell holds another item", 45, true, -1, 0},
      {"a shorter bag", 10, false, -1, 0},
      {"no empty cell", 10, false, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bag().assign(45, nullptr);
    auto window = OnBagTab<TradeWindow>();
    window->myOfferItems.assign(2, nullptr);
    auto item = Put(30, ClothesId);
    Move(125, window.get(), item);
    ASSERT_EQ(window->myOfferItems[0], item);
    // The server's inventory replaces the bag.
    Bag().assign(static_cast<size_t>(c.bagSize), nullptr);
    // Cell 30 exists only in the bag of 45, which is why the cases with ten cells leave this off.
    if (c.cellTaken) Put(30, StoneId);
    if (c.fillAllBut == 0) {
      for (int32_t i = 0; i < c.bagSize; ++i) Put(i, StoneId);
    }
    Move(126, window.get(), item);
    // The bag keeps the size the server gave it; a return may not lengthen it to make cell 30
    // exist.
    EXPECT_EQ(Bag().size(), static_cast<size_t>(c.bagSize));
    if (c.expectedCell < 0) {
      // With no room the slot goes on holding the item. Clearing the slot first would lose it.
      EXPECT_EQ(window->myOfferItems[0], item);
      EXPECT_EQ(Places(item.get(), {}), 0);
    } else {
      EXPECT_EQ(window->myOfferItems[0], nullptr);
      EXPECT_EQ(Bag()[static_cast<size_t>(c.expectedCell)], item);
      EXPECT_EQ(Places(item.get(), {}), 1);
    }
  }
}

// The chosen item is passed as the very cell that the move empties. The rule has to hold on to the
// item before it clears the cell, or the slot would receive null.
TEST_F(ItemMovesTest, TheRulesTakeTheSourceCellItselfAsTheChosenItem) {
  using ItemMoves::Rule;
  for (Rule rule : {Rule::Replace, Rule::ReplaceToBag, Rule::FirstFree}) {
    SCOPED_TRACE(static_cast<int>(rule));
    auto item = Put(3, ClothesId);
    // Two empty slots: the fixed rules are told to use index 0, and the first-free rule finds the
    // same one.
    Slots slots(2);
    EXPECT_EQ(ItemMoves::Choose(rule, Bag()[3], Bag(), slots, 0), ItemMoves::Outcome::Moved);
    EXPECT_EQ(slots[0], item);
    EXPECT_EQ(Bag()[3], nullptr);
  }
}

// Whatever goes wrong during a move, the item must end in its cell or in its slot, never in both
// and never in neither.
TEST_F(ItemMovesTest, AFailureInsideAMoveLeavesTheItemInExactlyOnePlace) {
  {
    SCOPED_TRACE("the combine preview fails");
    auto window = OnBagTab<CountingCostumeWindow>();
    window->materialItems.assign(4, nullptr);
    window->failMainItem = true;
    auto material = Put(7, CostumeId);
    // The preview fails after the item has left the bag for slot 0, and the exception comes out
    // through the popup method. The move is not undone, so the item is found once, in the slot.
    EXPECT_THROW(Move(150, window.get(), material), std::runtime_error);
    EXPECT_EQ(Places(material.get(), {&window->materialItems}), 1);
    EXPECT_EQ(window->materialItems[0], material);
  }
  {
    SCOPED_TRACE("the market tabs fail; the router's move logs it");
    auto window = OnBagTab<RecordingMarket>(std::vector<std::u16string>{u"Chợ"});
    // Set after the window is built, so that only tab changes made by the move can fail.
    window->failSelect = true;
    auto chosen = Put(9, ClothesId);
    // Unlike the combine move above, this one lets no exception out. The item is in the sale slot
    // and in none of the player's arrays, although the tab change failed.
    Move(120, window.get(), chosen);
    EXPECT_EQ(window->sellItem, chosen);
    EXPECT_EQ(Places(chosen.get(), {}), 0);
  }
  {
    SCOPED_TRACE("a window of another kind");
    auto window = OnBagTab<TradeWindow>();
    auto item = Put(4, StoneId);
    // In a window of the wrong kind the two directions differ: the take-out throws std::bad_cast,
    // while the choice below does nothing. In both cases the item keeps its cell.
    EXPECT_THROW(Move(113, window.get(), item), std::bad_cast);
    Move(112, window.get(), item);
    EXPECT_EQ(Bag()[4], item);
  }
  {
    SCOPED_TRACE("a fixed slot past a short array");
    auto window = OnBagTab<DoiBuaNoWindow>();
    // With no slots left, the fixed index of a tag lies past the end of the array. The choice has
    // to notice that before it empties the bag cell, so the tag stays in cell 4.
    window->tagItems.clear();
    auto tag = Put(4, TagId);
    Move(163, window.get(), tag);
    EXPECT_EQ(Bag()[4], tag);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ItemMovesTestFile
