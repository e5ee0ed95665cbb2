/*
 * Checks items from the moment they are read out of a server message to the way they are shown:
 * record layouts, level and gem upgrades, refining value, prices, sorting and painting. Much of an
 * item's behaviour is looked up through its template id, so the fixture fills the template tables
 * first and single tests add the types and required levels they need. The option string is the
 * shared state: SetLevel and UpgradeGemOption rewrite it in place, while the limits, the refining
 * value and the kind counts are read from it.
 */
#include "data/Item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "core/Errors.h"
#include "core/TextUtils.h"
#include "data/DataTypeItemBody.h"
#include "core/Message.h"
#include "platform/Log.h"
#include "render/Graphics.h"
#include "render/IconGlow.h"

namespace Nuvero::Game::Testing {
namespace {

// One day in milliseconds, the unit in which item expiry is kept.
constexpr int64_t kDay = 86400000;

// Takes the bytes by value and moves them into the message, so tests can pass a braced list
// directly.
Message Received(std::vector<uint8_t> payload) {
  return Message(-1, std::move(payload));
}

class ItemTest : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    AddItemTemplate(0, 21);  // upgrade stone
    AddItemTemplate(1, 2);   // shirt
    AddItemTemplate(2, 99);  // option text after the amount
    AddItemTemplate(3, 44);  // aura
    AddItemTemplate(4, 30);  // made wearable by the body-type table
    // The last argument lists what each level adds to the option's value, starting with level 1.
    // The second is the kind, which the refining rules count and which keeps the gem option 199
    // (kind 8) out of level changes.
    AddOptionTemplate(12, 0, u"Tấn công +#", u"10;20;30;40");
    AddOptionTemplate(13, 2, u"Phòng thủ +#", u"1;2");
    AddOptionTemplate(20, 5, u"Né tránh +#");
    AddOptionTemplate(148, 0, u"Hokage");
    AddOptionTemplate(159, 0, u"Sharingan");
    AddOptionTemplate(361, 0, u"Lục Đạo");
    AddOptionTemplate(9, 9, u"Bội số");
    AddOptionTemplate(199, 8, u"Ngọc +#", u"5;5;5;5;5;5");
  }
};

// Layout: two bytes of template id, the lock byte, eight bytes of expiry, then four of amount and
// two of slot, all with the high byte first. The template's type decides that an amount follows
// the expiry, so the template must be registered before the record is read.
TEST_F(ItemTest, ReadsAStackRecord) {
  // Template 0 (type 21): lock 0, expiry -1, amount 5, slot 3.
  Message msg = Received(
      {0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x05, 0x00, 0x03});
  Item item;
  item.Read(msg);
  EXPECT_EQ(item.id, 0);
  EXPECT_FALSE(item.isLock);
  EXPECT_EQ(item.expiry, -1);
  EXPECT_EQ(item.amount, 5);
  EXPECT_EQ(item.index, 3);
  EXPECT_EQ(item.strOptions, u"");
}

// The record starts like a stack record, but after the expiry come one byte of element, one of
// level, and the options as a length byte followed by one byte per character. Those bytes are
// character codes of their own, not ASCII.
TEST_F(ItemTest, ReadsAWearableRecord) {
  // Template 1 (type 2): locked, expiry 1000, element 3, level 5, options "1,10", slot 7.
  Message msg = Received({0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03,
                          0xE8, 0x03, 0x05, 0x04, 0x02, 0x16, 0x02, 0x01, 0x00, 0x07});
  Item item;
  item.Read(msg);
  EXPECT_EQ(item.id, 1);
  EXPECT_TRUE(item.isLock);
  EXPECT_EQ(item.expiry, 1000);
  EXPECT_EQ(item.he, 3);
  EXPECT_EQ(item.level, 5);
  EXPECT_EQ(item.strOptions, u"1,10");
  EXPECT_EQ(item.index, 7);
}

TEST_F(ItemTest, RecordShapesFollowTheTemplate) {
  auto body = std::make_shared<DataTypeItemBody>();
  body->type = 30;
  // Type 30 is read as wearable because it is in this table. Without the entry, the element, level
  // and options of the last record would not be expected in the message.
  Data().bodyItemTypes = {body};
  // An empty slot (two bytes), then a type-99 item with amount 0 and options
  // "5", then an aura and a body-type item, each with element, level and options.
  Message msg = Received({0xFF, 0xFF,                                                        // empty slot
                          0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // id 2
                          0x00, 0x00, 0x00, 0x00, 0x01, 0x06, 0x00, 0x01,  // amount 0, "5", slot 1
                          0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // id 3
                          0x02, 0x09, 0x00, 0x00, 0x00, 0x00, 0x02,  // he 2, level 9, "", slot 2
                          0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // id 4
                          0x01, 0x02, 0x01, 0x03, 0x00, 0x04});  // he 1, level 2, "2", slot 4
  // The four records are read from one message in sequence, so a record that takes one byte too
  // many or too few also breaks those after it. An empty slot takes just its two id bytes, which
  // read as -1.
  Item empty;
  empty.Read(msg);
  EXPECT_EQ(empty.id, -1);
  Item stack;
  stack.Read(msg);
  EXPECT_EQ(stack.id, 2);
  // The message carries 0, but a stack is never left with fewer than one piece by this read.
  EXPECT_EQ(stack.amount, 1);
  EXPECT_EQ(stack.strOptions, u"5");
  EXPECT_EQ(stack.index, 1);
  Item aura;
  aura.Read(msg);
  EXPECT_EQ(aura.he, 2);
  EXPECT_EQ(aura.level, 9);
  EXPECT_EQ(aura.index, 2);
  Item worn;
  worn.Read(msg);
  EXPECT_EQ(worn.he, 1);
  EXPECT_EQ(worn.level, 2);
  EXPECT_EQ(worn.strOptions, u"2");
  EXPECT_EQ(worn.index, 4);
}

// The layout after the id depends on the template, so an unknown id cannot be skipped and the read
// throws. The ids tried are 9, which is not registered, 32767, and then 0 with an empty table.
TEST_F(ItemTest, UnknownTemplateStopsTheRecord) {
  for (const std::vector<uint8_t>& payload :
       {std::vector<uint8_t>{0x00, 0x09, 0x00}, std::vector<uint8_t>{0x7F, 0xFF}}) {
    Message msg = Received(payload);
    Item item;
    EXPECT_THROW(item.Read(msg), InvalidDataException);
  }
  Data().itemTemplates.clear();
  Message msg = Received({0x00, 0x00, 0x00});
  EXPECT_THROW(Item().Read(msg), InvalidDataException);
  // The plain lookup reports a missing template as null, while questions that need the template,
  // such as IsWeapon, throw.
  EXPECT_EQ(Item(5).GetItemTemplate(), nullptr);
  EXPECT_THROW(Item(5).IsWeapon(), InvalidDataException);
}

TEST_F(ItemTest, AMissingTemplateIsReportedOnceWhateverTheNumberOfFramesThatAskForIt) {
  std::vector<std::string> lines;
  // SetSink returns the sink it replaces. That one is put back before the counting, because the
  // temporary sink holds a reference to the local vector and must not outlive it.
  auto old = Engine::Platform::Log::SetSink(
      [&lines](Engine::Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // The two ids alternate, so remembering just the last missing id would still log ten lines
  // instead of two.
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(Item(31001).GetItemTemplate(), nullptr);
    EXPECT_EQ(Item(31002).GetItemTemplate(), nullptr);
  }
  Engine::Platform::Log::SetSink(std::move(old));
  auto count = [&lines](const std::string& text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&text](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(count("item template 31001 is not in the table"), 1);
  EXPECT_EQ(count("item template 31002 is not in the table"), 1);
}

TEST_F(ItemTest, ConstructorsAndAmounts) {
  const Item plain;
  EXPECT_EQ(plain.amountBuy, -1);
  EXPECT_EQ(plain.borderIconId, -1);
  EXPECT_EQ(plain.expiry, -1);
  // The starting frame is not a fixed number, so the test checks its range, 0 to 5, instead of a
  // value.
  EXPECT_GE(plain.borderFrame, 0);
  EXPECT_LE(plain.borderFrame, 5);
  // Passing false and 0 still gives a locked item with an amount of 1.
  const Item stack(0, false, 0);
  EXPECT_TRUE(stack.isLock);
  EXPECT_EQ(stack.amount, 1);
  Item copy = *Item(1, true).Copy();
  EXPECT_EQ(copy.id, 1);
  EXPECT_TRUE(copy.isLock);
}

TEST_F(ItemTest, EnhancementLimits) {
  AddItemTemplate(6, 3, 55);
  AddItemTemplate(7, 3, 15);
  AddItemTemplate(8, 3, 25);
  // Each pair of rows brackets a limit: the last level that can still be raised and the first that
  // cannot. A required level of 55 gives 16, or 17 with option 159 and 100 with option 361; a
  // required level of 15 gives 4 and one of 25 gives 8. Option 159 on the level 15 item rules out
  // enhancement even at level 0.
  const struct {
    int32_t id;
    const char16_t* options;
    int8_t level;
    bool canEnhance;
  } cases[] = {
      {6, u"", 15, true},        {6, u"", 16, false},
      {6, u"159,1", 16, true},   {6, u"159,1", 17, false},
      {7, u"", 3, true},         {7, u"", 4, false},
      {7, u"159,1", 0, false},   {8, u"", 7, true},
      {8, u"", 8, false},        {6, u"361,1", 99, true},
      {6, u"361,1", 100, false}, {0, u"", 0, false},  // a stone is not enhanced, but is an enhancement input
  };
  for (const auto& c : cases) {
    Item item(c.id);
    item.strOptions = c.options;
    item.level = c.level;
    EXPECT_EQ(item.CanEnhance(), c.canEnhance) << c.id << " level " << int(c.level);
  }
  EXPECT_TRUE(Item(0).IsEnhanceInput());

  Item gear(6);
  EXPECT_EQ(gear.GetMaxGemLevel(), 16);
  // The markers are searched in the order of the option string: 159 before 361 gives 17, the
  // reverse gives 18. Swapping options therefore changes the limit.
  gear.strOptions = u"12,1;159,1;361,1";
  EXPECT_EQ(gear.GetMaxGemLevel(), 17);
  gear.strOptions = u"361,1;159,1";
  EXPECT_EQ(gear.GetMaxGemLevel(), 18);
  EXPECT_EQ(gear.GetMaxGemTypes(), 4);
  EXPECT_EQ(Item(8).GetMaxGemTypes(), 1);
}

TEST_F(ItemTest, SetLevelMovesOptionsAlongTheirSteps) {
  Item item(1);
  item.strOptions = u"12,100;199,7,-1,2;13,50,60";
  // Starting from level 0, option 12 goes from 100 to 160 and option 13 from 50 to 53. The maximum
  // of option 13, its third number, stays at 60.
  item.SetLevel(3);
  EXPECT_EQ(item.level, 3);
  // +10 +20 +30 for option 12; option 13 has two steps; gems do not move.
  EXPECT_EQ(item.strOptions, u"12,160;199,7,-1,2;13,53,60");
  // Going down takes the same steps back: 160 - 30 - 20 = 110, and 53 - 2 = 51. The option string
  // has no record of the original values, so the result depends on the current level being right.
  item.SetLevel(1);
  EXPECT_EQ(item.strOptions, u"12,110;199,7,-1,2;13,51,60");
  item.SetLevel(-1);  // no step below level 1
  EXPECT_EQ(item.strOptions, u"12,100;199,7,-1,2;13,50,60");
  // With no options there is nothing to move, but the level is still set.
  Item bare(1);
  bare.SetLevel(4);
  EXPECT_EQ(bare.level, 4);
  EXPECT_EQ(bare.strOptions, u"");
}

TEST_F(ItemTest, GemUpgradeTakesTheLevelsItCanAfford) {
  // The index is the level to be reached and the entry is its cost in gems, so going from level 0
  // to 2 costs 1 + 2 = 3.
  Data().ngocKhamUpgrade = {0, 1, 2, 3, 4, 5};
  Item item(1);
  item.strOptions = u"12,1;199,10,-1,0";
  const auto result = item.UpgradeGemOption(3, 406);
  ASSERT_TRUE(result.has_value());
  // The result holds the gem item id, the level before, the level after and the gems spent. Two
  // levels at 5 each take the value from 10 to 20.
  EXPECT_EQ(*result, (std::array<int32_t, 4>{406, 0, 2, 3}));
  EXPECT_EQ(item.strOptions, u"12,1;199,20,-1,2");
  // Level 3 costs 3, level 4 costs 4: with 4 gems only level 3 is taken.
  EXPECT_EQ(*item.UpgradeGemOption(4, 406), (std::array<int32_t, 4>{406, 2, 3, 3}));
  // Gem 407 has no matching option on this item, so nothing is upgraded and no result comes back.
  EXPECT_FALSE(item.UpgradeGemOption(4, 407).has_value());

  // FindGemOption returns the entry for the wanted gem and also fills this list with the gem
  // options it met; option 12 is left out.
  std::vector<ItemOption> gems;
  const auto found = item.FindGemOption(gems, 406);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->ToOptionString(), u"199,25,-1,3");
  EXPECT_EQ(gems.size(), 1u);
}

TEST_F(ItemTest, RefiningCrystalValue) {
  // The clock is fixed because the value of the cloak depends on the days left until it expires.
  SetTime(1'000'000'000'000);
  AddItemTemplate(133, 12, 0);
  Item cloak(133);
  cloak.expiry = 1'000'000'000'000 + 10 * kDay;
  EXPECT_EQ(cloak.GetTinhThachValue(), 400);  // 1200 - 20 * 1200 / 30
  cloak.expiry = 1'000'000'000'000 + 30 * kDay;
  EXPECT_EQ(cloak.GetTinhThachValue(), 0);  // on to the option rules: no options
  cloak.expiry = -1;
  EXPECT_EQ(cloak.GetTinhThachValue(), 0);

  // For this type the value is the number in the template's detail text. Text that is not a number
  // gives 0 and no exception.
  AddItemTemplate(10, 10).detail = u"25";
  EXPECT_EQ(Item(10).GetTinhThachValue(), 25);
  AddItemTemplate(11, 10).detail = u"nhiều";
  EXPECT_EQ(Item(11).GetTinhThachValue(), 0);

  // Two of kind 0, two of kind 2, C of kinds 3 to 7.
  AddItemTemplate(20, 1, 15);
  // The required level sets both C and the base value: 15 needs one such option and gives 1, 25
  // needs two and gives 3, 35 needs three and gives 7. Missing any of the three groups gives 0.
  AddItemTemplate(21, 1, 25);
  AddItemTemplate(22, 1, 35);
  // Factors are applied to the base value and the fraction is dropped: 1.2 x 3 = 3.6 gives 3, 1.4
  // x 3 = 4.2 gives 4, and 1.2 x 7 = 8.4 gives 8. Option 148 also counts towards the pair of kind
  // 0, so it can replace one option 12.
  const struct {
    int32_t id;
    const char16_t* options;
    int32_t value;
  } cases[] = {
      {20, u"12,1;12,1;13,1;13,1;20,1", 1},
      {20, u"12,1;12,1;13,1;13,1", 0},
      {20, u"12,1;13,1;13,1;20,1", 0},
      {21, u"12,1;12,1;13,1;13,1;20,1;20,1", 3},
      {21, u"148,1;12,1;13,1;13,1;20,1;20,1", 3},     // 1.2 x 3
      {21, u"12,1;12,1;13,1;13,1;20,1;20,1;9,1", 4},  // 1.4 x 3
      {22, u"12,1;12,1;13,1;13,1;20,1;20,1;20,1", 7},
      {22, u"148,1;12,1;13,1;13,1;20,1;20,1;20,1", 8},  // 148 is kind 0: 1.2 x (2 + 2 + 3)
      {22, u"12,1;12,1;13,1;13,1;20,1;20,1", 0},
  };
  for (const auto& c : cases) {
    Item item(c.id);
    item.strOptions = c.options;
    EXPECT_EQ(item.GetTinhThachValue(), c.value) << TextUtils::ToUtf8(c.options);
  }
}

TEST_F(ItemTest, PriceAndDurationTexts) {
  Item offer(0);
  EXPECT_EQ(offer.GetBuyPriceText(), u"");
  EXPECT_EQ(offer.GetBuyCurrencyStyle(), 0);
  // The prices pile up on one offer and are never cleared, so the steps also check precedence:
  // vangKhoaBuy wins over bacBuy, which wins over tinhThachBuy. isLucDao changes the label and
  // style of the bacBuy amount but not the number.
  offer.tinhThachBuy = 7;
  EXPECT_EQ(offer.GetBuyPriceText(), u"7 tinh thạch");
  EXPECT_EQ(offer.GetBuyCurrencyStyle(), -9);
  EXPECT_EQ(offer.GetBuyPrice(), 7);
  offer.bacBuy = 12000;
  EXPECT_EQ(offer.GetBuyPriceText(), u"12.000 bạc");
  EXPECT_EQ(offer.GetBuyCurrencyStyle(), -5);
  offer.isLucDao = true;
  EXPECT_EQ(offer.GetBuyPriceText(), u"12.000 Thẻ Lục Đạo");
  EXPECT_EQ(offer.GetBuyCurrencyStyle(), -999);
  offer.vangKhoaBuy = 1500;
  EXPECT_EQ(offer.GetBuyPriceText(), u"1.500 vàng khóa");
  EXPECT_EQ(offer.GetBuyPrice(), 1500);
  EXPECT_EQ(offer.GetBuyCurrencyStyle(), -4);

  Item worn(1, true);
  worn.strOptions = u"12,1;13,1;20,1";
  EXPECT_EQ(worn.GetSellPriceText(), u"3 bạc khóa");
  AddItemTemplate(34, 34);
  EXPECT_EQ(Item(34).GetSellPriceText(), u"50.000 bạc");
  EXPECT_EQ(Item(0).GetSellPriceText(), u"0 bạc");

  // The text uses the largest unit that fits at least once and drops the rest: 13 days give one
  // week, 95 days give 95 / 30 = 3 months. The expiry field is read here as a length of time, not
  // as a point in time.
  const struct {
    int64_t millis;
    const char16_t* text;
  } durations[] = {
      {2 * 3600000, u"2 giờ"}, {59999, u"59 giây"},     {60000, u"1 phút"},      {kDay, u"1 ngày"},
      {13 * kDay, u"1 tuần"},  {30 * kDay, u"1 tháng"}, {95 * kDay, u"3 tháng"},
  };
  for (const auto& d : durations) {
    Item item(0);
    item.expiry = d.millis;
    EXPECT_EQ(item.GetDurationText(), d.text) << d.millis;
  }
}

TEST_F(ItemTest, KindsSetsAndElements) {
  AddItemTemplate(40, 0);
  AddItemTemplate(41, 3);
  AddItemTemplate(42, 4);
  AddItemTemplate(43, 1);
  Item headband(40);
  EXPECT_EQ(headband.GetLinkedEquipTypes(), (std::vector<int32_t>{3, 4}));
  EXPECT_TRUE(Item(0).GetLinkedEquipTypes().empty());
  EXPECT_TRUE(headband.IsRinneganType());
  EXPECT_TRUE(headband.IsClothing());
  EXPECT_TRUE(Item(41).IsAccessory());
  EXPECT_FALSE(Item(0).IsUsable());
  EXPECT_TRUE(Item(1).IsUsable());

  Character owner;
  auto rope = std::make_shared<Item>(41);
  rope->he = 2;
  auto gloves = std::make_shared<Item>(42);
  gloves->id = 42;
  gloves->he = 4;
  // The position in this list is the equipment type, so the nulls keep rope (type 3) and gloves
  // (type 4) at the positions linked to the headband. Only the rope shares element 2, which gives
  // one match.
  owner.arrItemBody = {nullptr, nullptr, nullptr, rope, gloves};
  headband.he = 2;
  EXPECT_EQ(headband.CountElementMatches(false, owner), 1);
  gloves->id = Item::UniversalElementItem;  // not found by type any more
  EXPECT_EQ(headband.CountElementMatches(false, owner), 1);
  EXPECT_EQ(headband.CountElementMatches(true, owner), 0);

  Item weapon(43);
  weapon.he = 5;
  owner.idhe = 5;
  // With true, the weapon is compared with the owner's own element and a match counts as 3. With
  // false it looks at position 15, which this five-entry list does not reach, and the count is 0.
  EXPECT_EQ(weapon.CountElementMatches(true, owner), 3);
  owner.idhe = 1;
  EXPECT_EQ(weapon.CountElementMatches(true, owner), 0);
  EXPECT_EQ(weapon.CountElementMatches(false, owner), 0);  // no slot 15

  // Indexed by element: 1 to 5 have a border, while 0 and 6 lie outside that range and give -1.
  const int32_t borders[] = {-1, 3572, 3578, 3566, 3560, 3554, -1};
  for (int8_t he = 0; he <= 6; ++he) {
    Item item(1);
    item.he = he;
    item.SetElementBorder();
    EXPECT_EQ(item.borderIconId, borders[he]);
  }
}

TEST_F(ItemTest, LevelComparatorOrdersByNeedLockAndSlot) {
  AddItemTemplate(50, 1, 10);
  AddItemTemplate(51, 1, 30);
  auto make = [](int32_t id, bool locked, int32_t slot) {
    auto item = std::make_shared<Item>(id, locked);
    item->index = slot;
    return item;
  };
  std::vector<std::shared_ptr<Item>> items{make(50, false, 1), make(50, true, 9), make(51, false, 5),
                                           make(50, false, 0), make(51, true, 6)};
  // The higher required level comes first, then locked before unlocked, then the lower slot. Among
  // the items with id 50, slot 9 therefore leads because it is locked, and slots 0 and 1 follow.
  std::stable_sort(items.begin(), items.end(), Item::levelComparator);
  std::vector<std::pair<int32_t, int32_t>> order;
  for (const auto& item : items) order.emplace_back(item->id, item->index);
  EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{51, 6}, {51, 5}, {50, 9}, {50, 0}, {50, 1}}));
}

TEST_F(ItemTest, PaintingAppliesDisplayLevelsAndHue) {
  AddItemTemplate(127, 12);
  Graphics g;
  Item cloak(127);
  // Painting is not read-only: for this template it sets the item's level, border and glow as well
  // as the state of the graphics object. Code that reads the level afterwards sees 30.
  cloak.PaintIcon(g);
  EXPECT_EQ(cloak.level, 30);
  EXPECT_EQ(g.hue, 1300);
  EXPECT_EQ(g.imageShading, Graphics::ImageShading::Textured);
  EXPECT_EQ(cloak.borderIconId, 6588);
  // An assertion that stops the test, because the next line reads through the pointer.
  ASSERT_NE(cloak.UpgradeGlow(), nullptr);
  EXPECT_EQ(cloak.UpgradeGlow()->templateId, 249);

  AddItemTemplate(811, 13);
  Item tag(811);
  tag.strOptions = u"12,500,1600;13,500";
  tag.PaintIcon(g);
  EXPECT_EQ(tag.level, 4);

  // An ordinary item painted on the same graphics object gets no level, glow or border from the
  // items painted before it.
  Item plain(1);
  plain.PaintIcon(g);
  EXPECT_EQ(plain.level, 0);
  EXPECT_EQ(plain.UpgradeGlow(), nullptr);
  EXPECT_EQ(plain.borderIconId, -1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
