// The bag, equipment and chest messages of the server: stacking, compaction, the received-item
// notices, the item-use exchanges, and what a message cut short or pointing outside leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ItemMessagesFixture.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingWindows.h"
#include "features/items/ItemMessageHandlers.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Game::Testing::ItemBagMessagesTestFile {
namespace {

using Tools::ServerRecords::BagItem;
using Tools::ServerRecords::WriteBagItem;

// Templates beside the fixture's: two stacking items, one that never stacks, a stone, a bag
// expansion, a pet item, an aura and the silent 270.
constexpr int16_t StackA = 6;
constexpr int16_t StackB = 7;
constexpr int16_t Single = 8;
constexpr int16_t Stone = 9;
constexpr int16_t Expansion = 10;
constexpr int16_t PetItem = 11;
constexpr int16_t Aura = 12;
constexpr int16_t Silent = 270;

struct Notice {
  int32_t channel;
  std::u16string sender;
  std::u16string text;
};

class ItemBagMessagesTest : public ItemMessagesFixture {
 protected:
  // The base SetUp goes first: the HpPotion template that is named further down comes from it, and
  // this SetUp adds to the shared template table instead of building a new one.
  void SetUp() override {
    ItemMessagesFixture::SetUp();
    auto& templates = DataCenter::GetInstance().itemTemplates;
    // Template ids are used as indexes, so the table needs 271 entries before id 270 can be
    // written. Resizing keeps the entries below that, and new ids without a template stay null.
    templates.resize(Silent + 1);
    const auto add = [&](int16_t id, int8_t type, bool stacks, std::u16string name) {
      auto templ = std::make_shared<ItemTemplate>(id);
      templ->type = type;
      templ->isXepChong = stacks;
      templ->name = std::move(name);
      templates[static_cast<size_t>(id)] = templ;
    };
    add(StackA, 30, true, u"Ngọc");
    add(StackB, 30, true, u"Vàng lá");
    add(Single, 30, false, u"Hộp");
    add(Stone, 21, false, u"Đá");
    add(Expansion, 28, false, u"Túi");
    add(PetItem, 41, false, u"Vòng thú");
    add(Aura, 44, false, u"Hào quang");
    add(Silent, 30, false, u"Điểm");
    // The potion's name is part of the received-item text, so the notice tests depend on it.
    templates[HpPotion]->name = u"Bình máu";
    Player()->arrItemBag.assign(48, nullptr);
    Player()->arrItemBox.assign(30, nullptr);
    // The hooks belong to the Character class, not to one player object, so they are set anew here
    // to write into this test's own vectors.
    auto& notices = Character::currencyNotices;
    notices.addChatLog = [this](int32_t channel, const std::u16string& sender, const std::u16string& text) {
      chat.push_back({channel, sender, text});
    };
    notices.showMessage = [this](const std::u16string& text, int32_t) { toasts.push_back(text); };
  }
  static std::vector<std::shared_ptr<Item>>& Bag() { return Character::GetInstance()->arrItemBag; }
  // Places a new item and gives it the index of its cell, the pairing that Contents checks later.
  // Whatever was in the cell is replaced, and the cell must lie inside the container. The returned
  // pointer lets a test tell a moved item from a copied one.
  static std::shared_ptr<Item> Put(std::vector<std::shared_ptr<Item>>& items, int32_t cell, int16_t id,
                                   int32_t amount = 1, bool locked = false, int64_t expiry = -1) {
    auto item = std::make_shared<Item>(id);
    item->SetAmount(amount);
    item->isLock = locked;
    item->expiry = expiry;
    item->index = cell;
    items[static_cast<size_t>(cell)] = item;
    return item;
  }
  // Counts the tagged lines over the whole log gathered so far, so a test that sends several
  // messages compares against the total and not against the last message.
  int32_t BagLogLines() {
    std::lock_guard lock(logMutex);
    return static_cast<int32_t>(std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
      return line.find("[Nuvero-Bag]") != std::string::npos;
    }));
  }
  // What the cells hold: template id and amount, 0 for an empty cell.
  static std::vector<std::pair<int32_t, int32_t>> Contents(const std::vector<std::shared_ptr<Item>>& items,
                                                           size_t cells) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (size_t i = 0; i < cells; ++i) {
      out.emplace_back(items[i] ? items[i]->id : 0, items[i] ? items[i]->GetAmount() : 0);
      if (items[i]) {
        // Comparing contents therefore also fails when an item was moved without its index
        // following it.
        EXPECT_EQ(items[i]->index, static_cast<int32_t>(i));
      }
    }
    return out;
  }

  std::vector<Notice> chat;
  std::vector<std::u16string> toasts;
};

// ---- Compaction ------------------------------------------------------------------------

TEST_F(ItemBagMessagesTest, SortingFoldsLaterStacksIntoTheFirstAndMovesEverythingUp) {
  auto& bag = Bag();
  Put(bag, 0, StackA, 2);
  Put(bag, 2, StackB, 1);
  Put(bag, 3, StackA, 3);
  Put(bag, 4, StackA, 1, true);
  Put(bag, 6, Single, 1);
  Put(bag, 8, Single, 1);
  DataWriter sortBag;
  // The byte picks the container: 0 sorts the bag, 1 in the next test sorts the chest.
  sortBag.WriteByte(0);
  Send(117, sortBag);
  // The 3 from cell 3 join the 2 in cell 0 and make 5. The locked StackA has the same template but
  // stays apart, and the two Single items keep a cell each. The order of the remaining items is
  // that of their old cells.
  const std::vector<std::pair<int32_t, int32_t>> expected{{StackA, 5}, {StackB, 1}, {StackA, 1}, {Single, 1},
                                                          {Single, 1}, {0, 0},      {0, 0}};
  EXPECT_EQ(Contents(bag, 7), expected);
  EXPECT_TRUE(bag[2]->isLock);
}

TEST_F(ItemBagMessagesTest, StacksMergeOnlyWithTheSameExpiryOrNone) {
  struct Case {
    int64_t first;
    int64_t second;
    bool merge;
  };
  // -1 and 0 both count as no expiry, so 2 and 4 become one stack of 6. Two real times must be
  // equal, and a stack with a time does not join one without.
  for (const Case c :
       {Case{-1, 0, true}, Case{5000, 5000, true}, Case{5000, 6000, false}, Case{-1, 6000, false}}) {
    auto& chest = Character::GetInstance()->arrItemBox;
    // The rounds share one chest, so the last round's result has to go before the next two stacks
    // are placed.
    std::fill(chest.begin(), chest.end(), nullptr);
    // Cells 1 and 5 are both away from where the items should end, so the case without a merge
    // still shows them moving up to cells 0 and 1.
    Put(chest, 1, StackA, 2, false, c.first);
    Put(chest, 5, StackA, 4, false, c.second);
    DataWriter sortChest;
    sortChest.WriteByte(1);
    Send(117, sortChest);
    const std::vector<std::pair<int32_t, int32_t>> merged{{StackA, 6}, {0, 0}};
    const std::vector<std::pair<int32_t, int32_t>> apart{{StackA, 2}, {StackA, 4}};
    EXPECT_EQ(Contents(chest, 2), c.merge ? merged : apart) << c.first << " " << c.second;
  }
}

TEST_F(ItemBagMessagesTest, AStoneTemplateIsMarkedStackingByTheSort) {
  // The stone template was added as not stacking, yet 2 and 7 fold into 9. The sort sets the flag
  // on the shared template itself, so the change lasts beyond this one call and applies to other
  // stones too.
  Put(Bag(), 3, Stone, 2);
  Put(Bag(), 9, Stone, 7);
  GameScreen::CompactAndStackItems(Bag());
  EXPECT_EQ(Contents(Bag(), 2), (std::vector<std::pair<int32_t, int32_t>>{{Stone, 9}, {0, 0}}));
  EXPECT_TRUE(DataCenter::GetInstance().itemTemplates[Stone]->isXepChong);
}

// ---- Received items --------------------------------------------------------------------

TEST_F(ItemBagMessagesTest, AReceivedStackTellsTheDifferenceInTheChatAndAToast) {
  Put(Bag(), 4, HpPotion, 5);
  DataWriter body;
  // Command 120 starts with the number of items that follow.
  body.WriteShort(1);
  // The amount in the message is the new total of the cell. With 5 already there and 8 sent, the
  // notice speaks of 3 while the cell holds 8.
  WriteBagItem(body, BagItem{.templateId = HpPotion, .amount = 8, .bagIndex = 4});
  Send(120, body);
  ASSERT_NE(Bag()[4], nullptr);
  EXPECT_EQ(Bag()[4]->GetAmount(), 8);
  ASSERT_EQ(chat.size(), 1u);
  EXPECT_EQ(chat[0].channel, 7);
  EXPECT_EQ(chat[0].sender, u"Thông báo");
  EXPECT_EQ(chat[0].text, u"Bạn nhận được 3 Bình máu");
  EXPECT_EQ(toasts, std::vector<std::u16string>{u"Bạn nhận được 3 Bình máu"});
}

TEST_F(ItemBagMessagesTest, ExpiredAndSilentItemsSayNothing) {
  struct Case {
    int8_t cmd;
    int16_t id;
    int64_t expiry;
    bool stored;
  };
  // With expiry 0 the item counts as expired: the cell ends empty, although five potions were in
  // it. The last two cases are stored without a word, one because of its template and one because
  // it came by command -29.
  for (const Case c :
       {Case{120, HpPotion, 0, false}, Case{109, HpPotion, 0, false}, Case{-29, HpPotion, 0, false},
        Case{109, Silent, -1, true}, Case{-29, HpPotion, -1, true}}) {
    // Refilled in each round, so an empty cell afterwards is the work of the message and not a
    // leftover from the round before.
    Put(Bag(), 2, HpPotion, 5);
    DataWriter body;
    // Command 109 carries a single item and has no leading count, unlike 120 and -29.
    if (c.cmd != 109) body.WriteShort(1);
    WriteBagItem(body, BagItem{.templateId = c.id, .amount = 9, .bagIndex = 2, .expiry = c.expiry});
    Send(c.cmd, body);
    EXPECT_EQ(Bag()[2] != nullptr, c.stored) << int{c.cmd} << " " << c.id;
    if (c.stored) {
      EXPECT_EQ(Bag()[2]->id, c.id);
    }
  }
  EXPECT_TRUE(chat.empty());
  EXPECT_TRUE(toasts.empty());
}

TEST_F(ItemBagMessagesTest, AnAddedListCutInItsThirdItemKeepsTheFirstTwoAndLogsOnce) {
  DataWriter body;
  body.WriteShort(3);
  WriteBagItem(body, BagItem{.templateId = HpPotion, .amount = 2, .bagIndex = 0});
  WriteBagItem(body, BagItem{.templateId = PlainItem, .amount = 3, .bagIndex = 1});
  // The third item ends after these three fields, so its reading runs out of bytes partway.
  body.WriteShort(HpPotion);
  body.WriteBoolean(false);
  body.WriteInt(0);
  Send(120, body);
  ASSERT_NE(Bag()[0], nullptr);
  ASSERT_NE(Bag()[1], nullptr);
  // 48 cells less the two finished items leaves 46 empty ones: the broken third item put nothing
  // into the bag.
  EXPECT_EQ(std::count(Bag().begin(), Bag().end(), nullptr), 46);
  EXPECT_EQ(chat.size(), 2u);
  EXPECT_EQ(BagLogLines(), 1);
}

TEST_F(ItemBagMessagesTest, CellsOutsideTheirContainerAndUnknownTemplatesChangeNothing) {
  Put(Bag(), 0, HpPotion, 4);
  // These copies hold the same item pointers. Comparing them later shows whether a cell was
  // refilled or emptied, but not whether an amount changed, which is why the amount of cell 0 is
  // checked separately.
  const auto bagBefore = Bag();
  const auto chestBefore = Character::GetInstance()->arrItemBox;
  DataWriter beyond;
  beyond.WriteShort(1);
  WriteBagItem(beyond, BagItem{.templateId = HpPotion, .amount = 2, .bagIndex = 60});
  Send(120, beyond);
  DataWriter unknown;
  // Template 500 lies past the 271 entries of the table. The cell is a valid one and occupied, so
  // the potion in it must survive the refusal.
  WriteBagItem(unknown, BagItem{.templateId = 500, .amount = 2, .bagIndex = 0});
  Send(109, unknown);
  DataWriter used;
  used.WriteShort(60);
  used.WriteBoolean(false);
  used.WriteInt(3);
  Send(116, used);
  DataWriter toChest;
  toChest.WriteShort(0);
  // The chest has 30 cells, 0 to 29, so 30 is the first one outside. The potion must stay in the
  // bag when its target is refused.
  toChest.WriteShort(30);
  Send(115, toChest);
  DataWriter split;
  split.WriteShort(0);
  split.WriteInt(1);
  // A negative target is refused before the source is reduced: cell 0 keeps its 4 and does not
  // drop to 1.
  split.WriteShort(-1);
  split.WriteInt(3);
  Send(118, split);
  DataWriter tooMany;
  // Five cells are announced and one follows. That one is valid and holds the potion, so the check
  // below shows that no cell is emptied until the list has been read to its end.
  tooMany.WriteByte(5);
  tooMany.WriteShort(0);
  Send(10, tooMany);
  EXPECT_EQ(Bag(), bagBefore);
  EXPECT_EQ(Character::GetInstance()->arrItemBox, chestBefore);
  EXPECT_EQ(Bag()[0]->GetAmount(), 4);
  EXPECT_TRUE(chat.empty());
  // One line for each of the six refused messages.
  EXPECT_EQ(BagLogLines(), 6);
}

TEST_F(ItemBagMessagesTest, RemovedCellsEmptyAndASplitCopiesTheStack) {
  Put(Bag(), 1, HpPotion, 9)->level = 3;
  Put(Bag(), 2, PlainItem);
  Put(Bag(), 3, PlainItem);
  DataWriter split;
  // The order is source cell, amount that stays there, target cell, amount placed there. Here 9
  // becomes 6 and 3.
  split.WriteShort(1);
  split.WriteInt(6);
  split.WriteShort(7);
  split.WriteInt(3);
  Send(118, split);
  ASSERT_NE(Bag()[7], nullptr);
  // The new stack must be an object of its own, since a shared one could not hold 6 and 3 at once.
  // Other fields, such as the level, are carried over.
  EXPECT_NE(Bag()[7], Bag()[1]);
  EXPECT_EQ(Bag()[1]->GetAmount(), 6);
  EXPECT_EQ(Bag()[7]->GetAmount(), 3);
  EXPECT_EQ(Bag()[7]->index, 7);
  EXPECT_EQ(Bag()[7]->level, 3);

  // A hand-over window on top closes first.
  auto deliver = MakeBagTabWindow<DeliverItemsWindow>(screen.get());
  screen->OpenWindow(deliver);
  DataWriter removed;
  // A count byte, then the cells. Cell 3 holds the same kind of item as cell 2 but is not listed,
  // so it has to stay.
  removed.WriteByte(2);
  removed.WriteShort(2);
  removed.WriteShort(7);
  Send(10, removed);
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
  EXPECT_EQ(Bag()[2], nullptr);
  EXPECT_EQ(Bag()[7], nullptr);
  EXPECT_NE(Bag()[3], nullptr);
}

// ---- Used items --------------------------------------------------------------------------

TEST_F(ItemBagMessagesTest, AUsedPotionDownToNothingKeepsOne) {
  Put(Bag(), 5, HpPotion, 3);
  DataWriter body;
  body.WriteShort(5);
  body.WriteBoolean(true);
  // The number is the amount left after the use. A zero does not empty the potion's cell: the item
  // stays with an amount of 1, and the flag before it sets the lock.
  body.WriteInt(0);
  Send(116, body);
  ASSERT_NE(Bag()[5], nullptr);
  EXPECT_EQ(Bag()[5]->GetAmount(), 1);
  EXPECT_TRUE(Bag()[5]->isLock);
}

TEST_F(ItemBagMessagesTest, UsingFromAnEmptyCellTakesTheStoneTheStoneWindowHolds) {
  auto window = std::make_shared<GhepDaWindow>(screen.get(), u"Ghép đá");
  auto stone = std::make_shared<Item>(Stone);
  stone->index = 6;
  stone->SetAmount(4);
  // The stone is found by its own index, 6, and not by its place in this list. The null in front
  // of it must be passed over.
  window->stoneItems = {nullptr, stone};
  screen->OpenWindow(window);
  ASSERT_EQ(screen->GetTopWindow(), window.get());
  DataWriter body;
  body.WriteShort(6);
  body.WriteBoolean(false);
  body.WriteInt(2);
  Send(116, body);
  ASSERT_NE(Bag()[6], nullptr);
  // The bag gets a copy with the 2 that are left, while the window's stone keeps its 4. One shared
  // object would change the window's amount along with the bag's.
  EXPECT_NE(Bag()[6], stone);
  EXPECT_EQ(Bag()[6]->id, Stone);
  EXPECT_EQ(Bag()[6]->GetAmount(), 2);
  EXPECT_EQ(stone->GetAmount(), 4);

  DataWriter nothing;
  // Neither the bag nor the stone window has anything for cell 8, so the message ends in a log
  // line.
  nothing.WriteShort(8);
  nothing.WriteBoolean(false);
  nothing.WriteInt(2);
  Send(116, nothing);
  EXPECT_TRUE(Logged("116: arrItemBag[8] null, bo qua"));
}

TEST_F(ItemBagMessagesTest, UsedEquipmentPetAndAuraChangePlacesWithWhatIsWorn) {
  auto& me = *Player();
  const auto worn = Put(me.arrItemBody, 1, Weapon);
  const auto weapon = Put(Bag(), 12, Weapon);
  const auto pet = Put(Bag(), 13, PetItem);
  const auto aura = Put(Bag(), 14, Aura);
  for (const int16_t cell : {12, 13, 14}) {
    DataWriter body;
    body.WriteShort(cell);
    // For these items the message ends after the flag. What follows it depends on the item in the
    // cell: an amount for a potion or a stone, a bag size for an expansion.
    body.WriteBoolean(true);
    Send(116, body);
  }
  EXPECT_EQ(me.arrItemBody[1], weapon);
  EXPECT_EQ(weapon->index, 1);
  EXPECT_TRUE(weapon->isLock);
  // The item worn before takes the cell its replacement came from, and both indexes follow.
  // Nothing was worn in the pet and halo slots, so cells 13 and 14 end empty.
  EXPECT_EQ(Bag()[12], worn);
  EXPECT_EQ(worn->index, 12);
  EXPECT_EQ(me.arrItemPet[1], pet);
  EXPECT_EQ(me.arrItemHoaQuang[0], aura);
  EXPECT_EQ(Bag()[13], nullptr);
  EXPECT_EQ(Bag()[14], nullptr);
  EXPECT_EQ(me.beastMoveCounter, -1);
}

TEST_F(ItemBagMessagesTest, ABagExpansionGrowsTheBagAndARefusedSizeKeepsIt) {
  auto& me = *Player();
  const auto expansion = Put(Bag(), 3, Expansion);
  // Takes the first extension slot, so the expansion used later has to settle in slot 1.
  Put(me.arrItemExtend, 0, Expansion);
  const auto potion = Put(Bag(), 47, HpPotion);
  DataWriter smaller;
  smaller.WriteShort(3);
  smaller.WriteBoolean(false);
  // A bag of 40 cells would cut off the potion in cell 47. The size is refused before anything
  // moves, so the expansion stays in its cell as well.
  smaller.WriteShort(40);
  Send(116, smaller);
  EXPECT_EQ(Bag().size(), 48u);
  EXPECT_EQ(Bag()[3], expansion);
  EXPECT_EQ(BagLogLines(), 1);

  DataWriter larger;
  larger.WriteShort(3);
  larger.WriteBoolean(false);
  larger.WriteShort(54);
  Send(116, larger);
  ASSERT_EQ(Bag().size(), 54u);
  // Growing does not compact the bag: the potion keeps cell 47, and the six new cells come after
  // it.
  EXPECT_EQ(Bag()[47], potion);
  EXPECT_EQ(Bag()[3], nullptr);
  EXPECT_EQ(me.arrItemExtend[1], expansion);
  EXPECT_EQ(expansion->index, 1);
}

TEST_F(ItemBagMessagesTest, ARemovedExpansionLandsAfterTheCompactedBag) {
  auto& me = *Player();
  Bag().assign(40, nullptr);
  // The items stand on the even cells 0 to 38. Five of them, from 30 on, lie outside the smaller
  // bag and are kept because compaction comes before the cut.
  for (int32_t i = 0; i < 20; ++i) Put(Bag(), 2 * i, i % 2 == 0 ? Single : Weapon);
  const auto removed = Put(me.arrItemExtend, 2, Expansion);
  DataWriter body;
  // The extension slot to empty, then the bag size without it.
  body.WriteByte(2);
  body.WriteShort(30);
  Send(112, body);
  ASSERT_EQ(Bag().size(), 30u);
  // The twenty items fill cells 0 to 19, the expansion takes cell 20, and 30 - 21 leaves nine
  // empty cells.
  EXPECT_EQ(Bag()[20], removed);
  EXPECT_EQ(removed->index, 20);
  EXPECT_EQ(me.arrItemExtend[2], nullptr);
  EXPECT_EQ(std::count(Bag().begin(), Bag().begin() + 20, nullptr), 0);
  EXPECT_EQ(std::count(Bag().begin() + 21, Bag().end(), nullptr), 9);

  // Twenty items do not fit ten cells: the bag stays.
  Put(me.arrItemExtend, 0, Expansion);
  DataWriter tooSmall;
  tooSmall.WriteByte(0);
  tooSmall.WriteShort(10);
  Send(112, tooSmall);
  EXPECT_EQ(Bag().size(), 30u);
}

// ---- Worn sets and the chest ----------------------------------------------------------------

TEST_F(ItemBagMessagesTest, WornPetHaloAndBackupItemsGoBackToTheBag) {
  auto& me = *Player();
  const auto weapon = Put(me.arrItemBody, 1, Weapon);
  const auto aura = Put(me.arrItemHoaQuang, 0, Aura);
  const auto pet = Put(me.arrItemPet, 1, PetItem);
  const auto backup = Put(me.arrItemBody2, 1, Weapon);
  const auto send = [this](int8_t cmd, int8_t slot, int16_t cell) {
    DataWriter body;
    body.WriteByte(slot);
    body.WriteShort(cell);
    Send(cmd, body);
  };
  // Command 113 serves two containers. Slot 1 is the worn weapon, while 44, the type of the aura's
  // template, stands for the halo set, where slot 0 is emptied.
  send(113, 1, 20);
  send(113, 44, 21);
  send(-116, 1, 22);
  send(37, 1, 23);
  EXPECT_EQ(Bag()[20], weapon);
  EXPECT_EQ(Bag()[21], aura);
  EXPECT_EQ(Bag()[22], pet);
  EXPECT_EQ(Bag()[23], backup);
  EXPECT_EQ(backup->index, 23);
  EXPECT_EQ(me.arrItemBody[1], nullptr);
  EXPECT_EQ(me.arrItemHoaQuang[0], nullptr);
  EXPECT_EQ(me.arrItemPet[1], nullptr);
  EXPECT_EQ(me.arrItemBody2[1], nullptr);

  // The halo move of the same shape, which no command reaches, stops at an empty slot.
  const auto soulRing = Put(me.arrItemHoaQuang, 2, Aura);
  // The same move twice: the first brings the aura to cell 25, and the second finds the slot empty
  // and must not clear the cell with a null.
  for (const int8_t slot : {2, 2}) {
    DataWriter body;
    body.WriteByte(slot);
    body.WriteShort(25);
    // The handler is called directly, so the command number in this message picks nothing.
    Message msg(-116, body.ToByteArray());
    ItemMessageHandlers::ItemHoaQuangToBag(msg);
  }
  EXPECT_EQ(Bag()[25], soulRing);
  EXPECT_EQ(me.arrItemHoaQuang[2], nullptr);

  // Equipment moved into the backup set comes locked; anything else only leaves the bag.
  Put(Bag(), 24, PlainItem);
  // Cell 20 still holds the weapon that came back from the body slot above, so this part depends
  // on the moves before it.
  for (const int16_t cell : {20, 24}) {
    DataWriter body;
    body.WriteShort(cell);
    Send(36, body);
  }
  EXPECT_EQ(me.arrItemBody2[1], weapon);
  EXPECT_TRUE(weapon->isLock);
  EXPECT_EQ(Bag()[24], nullptr);
}

TEST_F(ItemBagMessagesTest, ChestMovesAddOntoAnOccupiedCell) {
  auto& chest = Player()->arrItemBox;
  const auto kept = Put(chest, 4, HpPotion, 6, true);
  Put(Bag(), 9, HpPotion, 5);
  Put(Bag(), 10, PlainItem, 2);
  const auto send = [this](int8_t cmd, int16_t from, int16_t to) {
    DataWriter body;
    body.WriteShort(from);
    body.WriteShort(to);
    Send(cmd, body);
  };
  // 5 potions join the 6 in the chest. The chest's own item stays and keeps its lock, although the
  // added ones were not locked.
  send(115, 9, 4);
  EXPECT_EQ(chest[4], kept);
  EXPECT_EQ(kept->GetAmount(), 11);
  EXPECT_TRUE(kept->isLock);
  EXPECT_EQ(Bag()[9], nullptr);
  // An empty target takes the item as it is. It then goes back with command 114, which has the
  // same two fields but reads the first as a chest cell.
  send(115, 10, 5);
  send(114, 5, 30);
  ASSERT_NE(Bag()[30], nullptr);
  EXPECT_EQ(Bag()[30]->id, PlainItem);
  EXPECT_EQ(Bag()[30]->index, 30);
  EXPECT_EQ(chest[5], nullptr);
}

TEST_F(ItemBagMessagesTest, EquipSetsCutShortLeaveTheWornItemsAsTheyWere) {
  auto& me = *Player();
  const auto weapon = Put(me.arrItemBody, 1, Weapon);
  DataWriter cut;
  cut.WriteByte(0);
  // Two items are announced and none follow, so the set cannot be completed and the worn one is
  // not touched.
  cut.WriteByte(2);
  Send(35, cut);
  EXPECT_EQ(me.arrItemBody[1], weapon);
  EXPECT_EQ(BagLogLines(), 1);

  DataWriter empty;
  empty.WriteByte(0);
  // An announced zero is a complete message and means an empty set. The weapon goes, but the body
  // keeps its 19 slots.
  empty.WriteByte(0);
  Send(35, empty);
  EXPECT_EQ(me.arrItemBody[1], nullptr);
  EXPECT_EQ(me.arrItemBody.size(), 19u);
}

TEST_F(ItemBagMessagesTest, TheWholeBagMessageReplacesTheBagOnlyWhenWhole) {
  auto& me = *Player();
  Put(Bag(), 0, PlainItem);
  DataWriter whole;
  // Larger than 32 bits can hold, so a reading that dropped the upper half would show in the
  // balance.
  whole.WriteLong(7'000'000'000);
  whole.WriteShort(2);
  // Expiry 0 does not drop the item here, unlike in the received-item messages above.
  WriteBagItem(whole, BagItem{.templateId = HpPotion, .amount = 3, .bagIndex = 5, .expiry = 0});
  WriteBagItem(whole, BagItem{.templateId = Weapon, .worn = true, .bagIndex = 6});
  whole.WriteByte(3);
  whole.WriteByte(9);
  whole.WriteInt(1234);
  auto bytes = whole.ToByteArray();
  Send(-95, whole);
  EXPECT_EQ(Bag()[0], nullptr);
  ASSERT_NE(Bag()[5], nullptr);
  EXPECT_NE(Bag()[6], nullptr);
  EXPECT_EQ(me.bac, 7'000'000'000);
  EXPECT_EQ(me.phanThanSkillLevel, 3);
  EXPECT_EQ(me.phanThanSkillMaxLevel, 9);
  EXPECT_EQ(me.phanThanSkillExp, 1234);
  EXPECT_TRUE(chat.empty());

  // Leaves one byte of the last four-byte number. The balance and both items can still be read, so
  // the bag must wait for the end of the message before it is replaced.
  bytes.resize(bytes.size() - 3);
  // A marker: a replaced bag would have cell 0 empty, as after the first message.
  Put(Bag(), 0, PlainItem);
  Message shortMsg(-95, bytes);
  table.Dispatch(shortMsg);
  EXPECT_NE(Bag()[0], nullptr);
  EXPECT_EQ(me.phanThanSkillExp, 1234);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ItemBagMessagesTestFile
