/*
 * Checks the notices sent when silver or gold changes, and the level, bag and element lookups of a
 * character. The fixture puts its own functions into the static Character::currencyNotices; each
 * appends to seen, which ExpectNotices then compares in order. Those functions capture the
 * fixture, so they must not be called once it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../data/GameDataFixture.h"
#include "data/Item.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

// What value holds depends on kind: the channel for a log line, the colour for a toast, the style
// for a floating text.
struct Notice {
  std::string kind;
  std::u16string text;
  int32_t value = 0;
};

// Records where the currency notices went.
class CharacterWalletTest : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    auto& notices = Character::currencyNotices;
    notices.addChatLog = [this](int32_t channel, const std::u16string& sender, const std::u16string& text) {
      EXPECT_EQ(sender, u"Thông báo");
      seen.push_back({"log", text, channel});
    };
    notices.showMessage = [this](const std::u16string& text, int32_t color) {
      seen.push_back({"toast", text, color});
    };
    notices.addFloatingText = [this](const std::u16string& text, const std::shared_ptr<XYEntity>&, int32_t, int32_t style) {
      seen.push_back({"float", text, style});
    };
    // Read at call time, so a test can flip goldShopOnTop halfway through.
    notices.isLogHiddenByTopWindow = [this] { return goldShopOnTop; };
  }
  void TearDown() override {
    Character::ResetForTests();
    GameDataTest::TearDown();
  }

  std::vector<Notice> seen;
  bool goldShopOnTop = false;
};

// The size check comes first because the loop indexes both lists. Its failure leaves only this
// helper; the calling test runs on.
void ExpectNotices(const std::vector<Notice>& seen, const std::vector<Notice>& expected) {
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].kind, expected[i].kind) << i;
    EXPECT_EQ(seen[i].text, expected[i].text) << i;
    EXPECT_EQ(seen[i].value, expected[i].value) << i;
  }
}

TEST_F(CharacterWalletTest, SilverChangesAreAnnouncedOnce) {
  auto me = Character::GetInstance();
  me->bac = 1000;
  // The first argument is the new total, not the change: 1000 to 1500 announces 500. Passing false
  // second drops the toast, and an unchanged total announces nothing.
  me->UpdateBac(1500, true, true);
  ExpectNotices(
      seen,
      {{"log", u"Bạn nhận được 500 bạc", 7}, {"toast", u"Bạn nhận được 500 bạc", -1}, {"float", u"+500", 7}});
  EXPECT_EQ(me->bac, 1500);

  seen.clear();
  me->UpdateBac(1000, false, true);
  ExpectNotices(seen, {{"log", u"Bạn bị trừ 500 bạc", 7}, {"float", u"-500", 7}});

  seen.clear();
  me->UpdateBac(1000, true, true);
  EXPECT_TRUE(seen.empty());

  // The gold shop hides the log line only; on any character the player's wallet changes.
  goldShopOnTop = true;
  Character other(5);
  other.UpdateVang(20, true, true);
  ExpectNotices(seen, {{"toast", u"Bạn nhận được 20 vàng", -1}, {"float", u"+20", 9}});
  EXPECT_EQ(me->vang, 20);
  EXPECT_EQ(other.vang, 0);
}

TEST_F(CharacterWalletTest, LevelFollowsTheExperienceTable) {
  // Entries are the cost of each level, not running totals: level 2 needs 100 + 200 = 300, so 299
  // is still level 1. Past the table's end the level stays at 2.
  Data().exps = {100, 200};
  Character c(1);
  for (const auto& [exp, level] :
       std::vector<std::pair<int64_t, int32_t>>{{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {10000, 2}}) {
    c.exp = exp;
    EXPECT_EQ(c.Level(), level) << exp;
  }
  EXPECT_EQ(c.GetDisplayName(), u" (Lv 2)");
}

TEST_F(CharacterWalletTest, BagQueriesAndElements) {
  auto me = Character::GetInstance();
  // The other 19 cells stay null, so the search has to pass over empty cells, and for 8 over all
  // of them.
  me->arrItemBag.assign(20, nullptr);
  me->arrItemBag[10] = std::make_shared<Item>(7);
  const auto offset = me->FindBagCellOffset(7);
  ASSERT_TRUE(offset.has_value());
  EXPECT_EQ((*offset)[0], 32);
  EXPECT_EQ((*offset)[1], 32);
  EXPECT_FALSE(me->FindBagCellOffset(8).has_value());

  Character c(1);
  // Each row is element, the one it counters, the one that counters it. Elements 1 to 5 form a
  // ring, 5 countering 1; 0 and 6 lie outside and give 0.
  const std::vector<std::array<int32_t, 3>> cycle = {{0, 0, 0}, {1, 2, 5}, {2, 3, 1}, {3, 4, 2},
                                                     {4, 5, 3}, {5, 1, 4}, {6, 0, 0}};
  for (const auto& [element, countered, countering] : cycle) {
    c.idhe = static_cast<int8_t>(element);
    EXPECT_EQ(c.GetElementCounteredByMe(), countered) << element;
    EXPECT_EQ(c.GetElementCounteringMe(), countering) << element;
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
