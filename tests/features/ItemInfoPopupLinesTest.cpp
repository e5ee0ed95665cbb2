/*
 * Checks the text, colour and order of the lines that the item popup builds for an item. A test
 * prepares templates, the character and the item, then calls Open, and reads the finished lines
 * from the popup. All of that state has to be set before Open, because the lines reflect it at
 * that moment. The parent window and its selected tab matter too, as they change the expiry and
 * hidden-activation lines. Options are given as text, with an id and a value separated by a comma
 * and a semicolon between options.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemInfoPopupTestSupport.h"
#include "core/TextUtils.h"
#include "data/MapTemplate.h"
#include "features/social/ClanWindow.h"
#include "features/items/CharacterWindow.h"
#include "features/shops/ShopWindows.h"

namespace Nuvero::Game::Testing::ItemInfoPopupLinesTestFile {
namespace {

constexpr int32_t PotionId = 20;
constexpr int32_t WeaponId = 11;
constexpr int32_t HeadbandId = 12;

class ItemInfoPopupLinesTest : public ItemInfoPopupTest {
 protected:
  void SetUp() override {
    ItemInfoPopupTest::SetUp();
    AddTemplate(PotionId, 20);
    AddTemplate(WeaponId, 1);
    AddTemplate(HeadbandId, 0);
    // The crystal line of advanced weapons quotes this stone by name.
    AddTemplate(353, 32)->name = u"Đá Lục Đạo";
    // Option kinds: 0 plain, 2 hidden activation, 3 and 16 enhancement.
    AddOptionTemplate(0, 0, u"Tấn công +#");
    // The # stands for the option's value, so "0,3" with the template before this one reads "Tấn
    // công +3".
    AddOptionTemplate(1, 0, u"Phòng thủ +#");
    AddOptionTemplate(2, 2, u"Ẩn +#");
    AddOptionTemplate(3, 3, u"Cường +#");
    AddOptionTemplate(105, 0, u"Kho báu");
    // Has no #, so the amount that follows it in the expected lines is worked out by the popup.
    AddOptionTemplate(337, 0, u"Giá trị: ");
    AddOptionTemplate(377, 16, u"Bậc +#");
    AddOptionTemplate(ItemOption::SharinganMarker, 0, u"Sharingan");
    AddOptionTemplate(ItemOption::LucDaoMarker, 0, u"Lục Đạo");
  }

  static std::vector<std::u16string> LineTexts(const ItemInfoPopup& popup) {
    // Copies the texts, so the result stays valid when the popup was only a temporary in the
    // calling expression.
    std::vector<std::u16string> texts;
    for (const auto& line : popup.lines) texts.push_back(line.text);
    return texts;
  }

  // The line that starts with `prefix`; fails the test without one.
  static const ItemInfoLine* LineStarting(const ItemInfoPopup& popup, const std::u16string& prefix) {
    // A search from position 0 matches only at the start of a line. The result points into the
    // popup's own list, so it is valid only while the popup lives. No match gives null, which the
    // expiry test uses to prove that a line is absent.
    for (const auto& line : popup.lines)
      if (line.text.rfind(prefix, 0) == 0) return &line;
    return nullptr;
  }
};

TEST_F(ItemInfoPopupLinesTest, ALevelZeroItemHasNoSpacerAndEquipmentHasOne) {
  auto potion = Open(nullptr, MakeItem(PotionId));
  ASSERT_FALSE(potion->lines.empty());
  EXPECT_EQ(potion->lines[0].text, u"Không khóa");
  EXPECT_EQ(potion->lines[0].color, ItemInfoPopup::White);
  EXPECT_EQ(potion->lines[0].borderColor, ItemInfoPopup::Black);

  auto upgraded = MakeItem(PotionId, 1, true);
  upgraded->level = 1;
  // Level 1 alone brings the empty first line, even for a potion, and moves the lock line to index
  // 1. The headband gets it at level 0, through its type.
  EXPECT_EQ(LineTexts(*Open(nullptr, upgraded))[0], u"");
  EXPECT_EQ(LineTexts(*Open(nullptr, MakeItem(HeadbandId)))[0], u"");
  EXPECT_EQ(LineTexts(*Open(nullptr, upgraded))[1], u"Đã khóa");
}

TEST_F(ItemInfoPopupLinesTest, TheExpiryShowsTheRemainingTimeOrTheEndDateByTheParent) {
  struct Case {
    const char* name;
    int64_t expiry;
    std::shared_ptr<UiContainer> parent;
    int32_t tab;
    bool shown;
    bool remaining;
  };
  auto shop = Window<ShopWindow>(std::vector<std::u16string>{u"Hàng"}, int8_t{1});
  auto bag = Window<BagWindow>();
  auto clan = std::make_shared<ClanWindow>(screen.get());
  // The values are milliseconds: 86'400'000 is one day and 2'592'000'000 is 30 days. The clan
  // window hides the line at exactly 30 days and shows it one millisecond later. A value of -1
  // means that the item does not expire.
  const Case cases[] = {
      {"shop goods", 86'400'000, shop, 0, true, true},
      {"shop bag", 86'400'000, shop, 1, true, false},
      {"bag", 86'400'000, bag, 0, true, false},
      {"no parent", 86'400'000, nullptr, 0, true, false},
      {"clan, 30 days", 2'592'000'000, clan, 0, false, false},
      {"clan, past 30 days", 2'592'000'001, clan, 0, true, false},
      {"permanent", -1, bag, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One shop window serves two rows: tab 0 lists its goods and shows the time left, tab 1 shows
    // the player's bag with the end date.
    if (c.parent == shop) shop->tabs->selectedIndex = c.tab;
    auto item = MakeItem(PotionId);
    item->expiry = c.expiry;
    auto popup = Open(c.parent.get(), item);
    const auto* line = LineStarting(*popup, u"Hạn sử dụng: ");
    ASSERT_EQ(line != nullptr, c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(line->text,
              u"Hạn sử dụng: " + (c.remaining ? item->GetDurationText() : item->GetExpiryDateText()));
    EXPECT_EQ(line->color, ItemInfoPopup::Yellow);
  }
}

TEST_F(ItemInfoPopupLinesTest, TheLevelLineIsRedBelowTheRequirement) {
  DataCenter::GetInstance().itemTemplates[PotionId]->levelNeed = 40;
  // Level 30 falls short of the required 40, while 40 itself already meets it.
  for (const auto& [level, color] :
       {std::pair{30, ItemInfoPopup::Red}, std::pair{40, ItemInfoPopup::White}}) {
    SCOPED_TRACE(level);
    SetLevel(level);
    auto popup = Open(nullptr, MakeItem(PotionId));
    const auto* line = LineStarting(*popup, u"Yêu cầu cấp: ");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, u"Yêu cầu cấp: 40");
    EXPECT_EQ(line->color, color);
  }
}

TEST_F(ItemInfoPopupLinesTest, AdvancedWeaponsNameTheirStoneAmount) {
  struct Case {
    int32_t levelNeed;
    int32_t marker;
    std::u16string amount;
  };
  // Levels 65 and 70 share the amount 600 and level 80 needs 700. The other marker doubles each
  // amount, to 1.200 and 1.400.
  const Case cases[] = {
      {65, ItemOption::SharinganMarker, u"600"}, {70, ItemOption::SharinganMarker, u"600"},
      {80, ItemOption::SharinganMarker, u"700"}, {65, ItemOption::LucDaoMarker, u"1.200"},
      {80, ItemOption::LucDaoMarker, u"1.400"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelNeed * 1000 + c.marker);
    DataCenter::GetInstance().itemTemplates[WeaponId]->levelNeed = static_cast<int16_t>(c.levelNeed);
    auto weapon = MakeItem(WeaponId);
    // Two plain options, two hidden ones and five enhancements give the weapon a crystal value.
    weapon->strOptions =
        u"0,1;1,1;2,1;2,1;3,1;3,1;3,1;3,1;3,1;" + TextUtils::FromUtf8(std::to_string(c.marker)) + u",1";
    // The crystal value is asked from the item and not fixed here, so the test covers the wording
    // only. It must be above 0 for the check of the line to mean anything.
    const int32_t crystals = weapon->GetTinhThachValue();
    ASSERT_GT(crystals, 0);
    auto popup = Open(nullptr, weapon);
    const auto* line = LineStarting(*popup, u"Có thể đổi ");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, u"Có thể đổi " + Utils::NumberFormat(crystals) + u" Tinh thạch, " + c.amount +
                              u" Đá Lục Đạo ở Kinkaku");
    EXPECT_EQ(line->color, ItemInfoPopup::CrystalGold);
  }
}

TEST_F(ItemInfoPopupLinesTest, EnhancementOptionsLightUpAboveTheirLevel) {
  struct Case {
    const char* options;
    int32_t level;
    int32_t color;
  };
  // Each pair stands on both sides of a limit. Option 3 is grey at level 3 and lit at 4; option
  // 377, of the other enhancement kind, is grey at 25 and lit at 26.
  const Case cases[] = {
      {"3,5", 3, ItemInfoPopup::Grey},
      {"3,5", 4, ItemInfoPopup::Yellow},
      {"377,5", 25, ItemInfoPopup::Grey},
      {"377,5", 26, ItemInfoPopup::Yellow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.options) + " at " + std::to_string(c.level));
    auto item = MakeItem(HeadbandId);
    item->strOptions = TextUtils::FromUtf8(c.options);
    item->level = static_cast<int8_t>(c.level);
    auto popup = Open(nullptr, item);
    const auto* header = LineStarting(*popup, u"Kích cường hóa");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->borderColor, static_cast<int32_t>(0xFF555555u));
    // The item has a single option, so its line is the last one, below the header.
    EXPECT_EQ(popup->lines.back().color, c.color);
  }
}

TEST_F(ItemInfoPopupLinesTest, TheFirstMatchedHiddenOptionsLightUpUnderOneHeader) {
  auto me = Character::GetInstance();
  // A headband matches the worn rope and gloves of its element: k = 2.
  AddTemplate(13, 3);
  AddTemplate(14, 4);
  me->arrItemBody.assign(16, nullptr);
  for (int32_t id : {13, 14}) {
    auto worn = MakeItem(id);
    worn->he = 4;
    // The worn slot equals the type: 13 - 10 = 3 for the rope and 14 - 10 = 4 for the gloves.
    me->arrItemBody[static_cast<size_t>(id - 10)] = worn;
  }
  auto window = Window<CharacterWindow>(me, GameScreen::List<Skill>{});
  window->tabs->selectedIndex = 0;
  auto item = MakeItem(HeadbandId);
  item->he = 4;
  // Three hidden options against two matching worn items: the first two turn green and the third
  // stays grey.
  item->strOptions = u"2,1;2,2;2,3";
  auto popup = Open(window.get(), item);
  std::vector<int32_t> colors;
  int32_t headers = 0;
  for (const auto& line : popup->lines) {
    if (line.text.rfind(u"Kích ẩn: ", 0) == 0) {
      ++headers;
      EXPECT_EQ(line.text, u"Kích ẩn: Dây thừng (Hỏa), Bao tay (Hỏa)");
    } else if (line.text.rfind(u"Ẩn +", 0) == 0) {
      colors.push_back(line.color);
    }
  }
  // The header is written once for the group, not once for each hidden option.
  EXPECT_EQ(headers, 1);
  EXPECT_EQ(colors, (std::vector<int32_t>{ItemInfoPopup::Green, ItemInfoPopup::Green, ItemInfoPopup::Grey}));
}

TEST_F(ItemInfoPopupLinesTest, TheHiddenActivationHeaderNamesTheOtherSlotsOfTheSet) {
  struct Case {
    int32_t type;
    int32_t element;
    std::u16string text;
  };
  // Elements 1 to 5 have names; 0 and 6 lie just outside and give an empty text, as do the types
  // 10 and -1, which belong to no set.
  const Case cases[] = {
      {1, 4, u"Nhân vật (Hỏa) Hoặc Tanto (Hỏa)"},
      {0, 1, u"Dây thừng (Lôi), Bao tay (Lôi)"},
      {9, 5, u"Quần (Phong), Móc sắt (Phong)"},
      {0, 0, u""},
      {0, 6, u""},
      {10, 1, u""},
      {-1, 1, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type * 10 + c.element);
    EXPECT_EQ(ItemInfoPopup::GetHiddenActivationText(c.type, c.element), c.text);
  }
}

TEST_F(ItemInfoPopupLinesTest, OptionLinesByIdWithBoundedLookUps) {
  auto& data = DataCenter::GetInstance();
  // Ten entries with only the last one filled, so 9 is the highest valid map id and 9999 lies far
  // past the table. That row keeps its two lines but shows no map name.
  data.mapTemplates.assign(10, nullptr);
  auto map = std::make_shared<MapTemplate>(9);
  map->name = u"Làng Lá";
  data.mapTemplates[9] = map;
  struct Case {
    const char* name;
    std::u16string options;
    std::vector<ItemInfoLine> tail;
  };
  // Both 337 rows have the value 4 but show different amounts, so the amount follows the option
  // before it: 5.000.000 × (0 + 1) without one, and 5.000.000 × (3 + 1) = 20.000.000 after "0,3".
  const Case cases[] = {
      {"treasure map",
       u"105,9",
       {{u"Địa điểm kho báu: c#yellowLàng Lá", ItemInfoPopup::White, ItemInfoPopup::Black},
        {u"Vị trí:", ItemInfoPopup::White, ItemInfoPopup::Black}}},
      {"treasure map past the table",
       u"105,9999",
       {{u"Địa điểm kho báu: c#yellow", ItemInfoPopup::White, ItemInfoPopup::Black},
        {u"Vị trí:", ItemInfoPopup::White, ItemInfoPopup::Black}}},
      {"337 first reads 0", u"337,4", {{u"Giá trị: 5.000.000", ItemInfoPopup::Yellow, ItemInfoPopup::Black}}},
      {"337 after 3",
       u"0,3;337,4",
       {{u"Tấn công +3", ItemInfoPopup::Teal, ItemInfoPopup::Black},
        {u"Giá trị: 20.000.000", ItemInfoPopup::Yellow, ItemInfoPopup::Black}}},
      // An option without a template stops the lines after the lock line; they keep their view.
      {"an unknown option", u"1999,1;0,2", {{u"Không khóa", ItemInfoPopup::White, ItemInfoPopup::Black}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = MakeItem(PotionId);
    item->strOptions = c.options;
    auto popup = Open(nullptr, item);
    const auto& lines = popup->lines;
    ASSERT_NE(popup->textView, nullptr);
    // The view counts one entry more than there are lines, even when an unknown option has cut the
    // list short.
    EXPECT_EQ(popup->textView->itemCount, static_cast<int32_t>(lines.size()) + 1);
    // Must hold before the loop: the index below subtracts the tail's size from an unsigned count,
    // which would wrap around if there were fewer lines.
    ASSERT_GE(lines.size(), c.tail.size());
    for (size_t i = 0; i < c.tail.size(); ++i) {
      // Lines up the expected tail with the end of the list, so the lines before it do not matter.
      // With 5 lines and a tail of 2, i = 0 reads index 3.
      const auto& line = lines[lines.size() - c.tail.size() + i];
      EXPECT_EQ(line.text, c.tail[i].text);
      EXPECT_EQ(line.color, c.tail[i].color);
    }
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ItemInfoPopupLinesTestFile
