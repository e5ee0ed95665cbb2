// The money, activity-point and experience messages: what each says in the chat notices, as a
// toast and as a floating number, and which window on top keeps the chat out of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ItemMessagesFixture.h"
#include "audio/AudioClipSlot.h"
#include "audio/AudioService.h"
#include "audio/GameSound.h"
#include "audio/SoundManager.h"
#include "core/TextUtils.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "features/shops/ShopWindows.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game::Testing::ItemCurrencyMessagesTestFile {
namespace {

constexpr int32_t PlayerId = 1;
constexpr int32_t OtherId = 40;

// Where one notice went: "chat", "toast" or "float" (with its style).
struct Notice {
  std::string kind;
  std::u16string text;
  // Stays 0 for chat lines and toasts, so a style in the comparison belongs to a floating number.
  int32_t style = 0;
  // Lets whole lists be compared, so a missing, extra or misplaced notice fails the test.
  bool operator==(const Notice&) const = default;
};

// Used by the test library to print a list that does not match. The text is turned into UTF-8
// because a UTF-16 string has no output to a narrow stream.
std::ostream& operator<<(std::ostream& out, const Notice& n) {
  return out << n.kind << " " << TextUtils::ToUtf8(n.text) << " " << n.style;
}

// The three hooks write into one list, so the tests also fix the order of chat line, toast and
// floating number. What is the same for every notice, such as channel and sender, is checked
// inside the hooks and not stored.
class ItemCurrencyMessagesTest : public ItemMessagesFixture {
 protected:
  void SetUp() override {
    ItemMessagesFixture::SetUp();
    Player()->idEntity = PlayerId;
    auto& notices = Character::currencyNotices;
    notices.addChatLog = [this](int32_t channel, const std::u16string& sender, const std::u16string& text) {
      EXPECT_EQ(channel, 7);
      EXPECT_EQ(sender, u"Thông báo");
      seen.push_back({"chat", text});
    };
    notices.showMessage = [this](const std::u16string& text, int32_t color) {
      EXPECT_EQ(color, -1);
      seen.push_back({"toast", text});
    };
    notices.addFloatingText = [this](const std::u16string& text, const std::shared_ptr<XYEntity>& anchor,
                                     int32_t, int32_t style) {
      EXPECT_EQ(anchor, Player());
      seen.push_back({"float", text, style});
    };
    // The real check is plugged in, so the test with the shop windows goes through it.
    notices.isLogHiddenByTopWindow = ItemMessageHandlers::IsCurrencyLogHiddenByTopWindow;
  }
  // The value is the new balance, not the change. The handler works out the difference from what
  // the player held before.
  void SendValue(int8_t cmd, int64_t value, bool toast) {
    DataWriter body;
    body.WriteLong(value);
    body.WriteBoolean(toast);
    Send(cmd, body);
  }
  void SendThree(int8_t cmd, int32_t gold, int32_t silver, int32_t lockedSilver) {
    DataWriter body;
    body.WriteInt(gold);
    body.WriteInt(silver);
    body.WriteInt(lockedSilver);
    Send(cmd, body);
  }
  void SendExp(int64_t exp, std::optional<int32_t> id = std::nullopt) {
    DataWriter body;
    body.WriteLong(exp);
    // Without an id the body ends after the number, and the experience belongs to the player.
    if (id) body.WriteInt(*id);
    Send(94, body);
  }

  std::vector<Notice> seen;
};

TEST_F(ItemCurrencyMessagesTest, EachCurrencyTellsItsChangeOnce) {
  struct Case {
    int8_t cmd;
    int64_t Character::*field;
    int64_t from;
    int64_t to;
    bool toast;
    std::vector<Notice> expected;
  };
  // From 700 to 2700 the change is 2000, written as 2.000 in the chat and the toast but as +2000
  // in the floating number. The flag governs the toast alone, the style tells the currency, and an
  // unchanged balance says nothing even with the flag set.
  const std::vector<Case> cases{
      {90, &Character::bac, 700, 700, true, {}},
      {90,
       &Character::bac,
       700,
       2700,
       true,
       {{"chat", u"Bạn nhận được 2.000 bạc"}, {"toast", u"Bạn nhận được 2.000 bạc"}, {"float", u"+2000", 7}}},
      {91, &Character::bacKhoa, 50, 20, false, {{"chat", u"Bạn bị trừ 30 bạc khóa"}, {"float", u"-30", 8}}},
      {92,
       &Character::vang,
       0,
       1'234'567,
       false,
       {{"chat", u"Bạn nhận được 1.234.567 vàng"}, {"float", u"+1234567", 9}}},
      {93,
       &Character::vangKhoa,
       5000,
       3500,
       true,
       {{"chat", u"Bạn bị trừ 1.500 vàng khóa"},
        {"toast", u"Bạn bị trừ 1.500 vàng khóa"},
        {"float", u"-1500", 10}}},
      // The difference wraps as 64-bit values do.
      {92,
       &Character::vang,
       std::numeric_limits<int64_t>::max(),
       std::numeric_limits<int64_t>::min(),
       false,
       {{"chat", u"Bạn nhận được 1 vàng"}, {"float", u"+1", 9}}},
  };
  for (const auto& c : cases) {
    seen.clear();
    (*Player()).*c.field = c.from;
    SendValue(c.cmd, c.to, c.toast);
    EXPECT_EQ((*Player()).*c.field, c.to) << int{c.cmd};
    EXPECT_EQ(seen, c.expected) << int{c.cmd} << " " << c.from << " -> " << c.to;
  }
}

TEST_F(ItemCurrencyMessagesTest, TheGoldShopOrTreasureChestOnTopKeepsOnlyTheChatOut) {
  UseTestFonts();
  for (const auto& window :
       std::vector<std::shared_ptr<UiContainer>>{std::make_shared<GoldShopWindow>(screen.get()),
                                                 std::make_shared<BachBaoRuongWindow>(screen.get())}) {
    seen.clear();
    screen->OpenWindow(window);
    ASSERT_EQ(screen->GetTopWindow(), window.get());
    // Set again for the second window: the first round leaves 3500, and the same message would
    // then bring no change and no notice.
    Player()->vangKhoa = 5000;
    SendValue(93, 3500, true);
    EXPECT_EQ(seen, (std::vector<Notice>{{"toast", u"Bạn bị trừ 1.500 vàng khóa"}, {"float", u"-1500", 10}}));
    screen->CloseWindow(window.get());
  }
  auto plain = std::make_shared<UiWindow>();
  screen->OpenWindow(plain);
  EXPECT_FALSE(ItemMessageHandlers::IsCurrencyLogHiddenByTopWindow());
}

TEST_F(ItemCurrencyMessagesTest, ThreeCurrenciesAtOnceFloatOnlyOneSilver) {
  Player()->vang = 10;
  Player()->bac = 100;
  Player()->bacKhoa = 100;
  SendThree(-26, 60, 150, 90);
  // Gold rises by 50 and gets a chat line but no floating number. Of the two silvers, -26 floats
  // the unlocked one, and the 10 locked silver lost appear in the chat alone.
  EXPECT_EQ(seen, (std::vector<Notice>{{"chat", u"Bạn nhận được 50 vàng"},
                                       {"chat", u"Bạn nhận được 50 bạc"},
                                       {"float", u"+50", 7},
                                       {"chat", u"Bạn bị trừ 10 bạc khóa"}}));
  seen.clear();
  // -27 has the same fields but floats the locked silver: +5, while the 10 unlocked ones stay in
  // the chat. Gold is still 60 and therefore silent.
  SendThree(-27, 60, 160, 95);
  EXPECT_EQ(seen, (std::vector<Notice>{{"chat", u"Bạn nhận được 10 bạc"},
                                       {"chat", u"Bạn nhận được 5 bạc khóa"},
                                       {"float", u"+5", 8}}));
  EXPECT_EQ(Player()->bacKhoa, 95);
}

TEST_F(ItemCurrencyMessagesTest, ExperienceWritesAChatLineOnlyAboveAMillion) {
  Player()->exp = 0;
  // A gain of exactly 1,000,000 is not yet enough for a chat line. The next one, 2,000,001 -
  // 1,000,000, is one point over.
  SendExp(1'000'000);
  EXPECT_EQ(seen, (std::vector<Notice>{{"float", u"+1000000", 6}}));
  seen.clear();
  SendExp(2'000'001);
  EXPECT_EQ(seen, (std::vector<Notice>{{"chat", u"Bạn nhận được 1.000.001 kinh nghiệm"},
                                       {"float", u"+1000001", 6}}));
  seen.clear();
  // The player's own id acts like no id at all. The limit holds for gains: a loss of a single
  // point is written to the chat.
  SendExp(2'000'000, PlayerId);
  EXPECT_EQ(seen, (std::vector<Notice>{{"chat", u"Bạn bị trừ 1 kinh nghiệm"}, {"float", u"-1", 6}}));
  EXPECT_EQ(Player()->exp, 2'000'000);
}

TEST_F(ItemCurrencyMessagesTest, AnotherPlayersExperienceIsStoredSilentlyAndAnUnknownIdChangesNothing) {
  auto other = std::make_shared<Character>(OtherId);
  screen->vChar.push_back(other);
  // Enough for a chat line if it were the player's own.
  SendExp(5'000'000, OtherId);
  EXPECT_EQ(other->exp, 5'000'000);
  SendExp(9, 999);
  EXPECT_EQ(Player()->exp, 0);
  EXPECT_EQ(other->exp, 5'000'000);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(other->attachedEffects.empty());
}

TEST_F(ItemCurrencyMessagesTest, ALevelUpAddsItsEffectAndPlaysItsSoundOnce) {
  auto& exps = DataCenter::GetInstance().exps;
  // The level table and the sounds are shared by the whole process, so both are kept here and put
  // back at the end.
  const auto keptExps = exps;
  exps = {100, 200, 300};
  auto& sounds = SoundManager::GetInstance().sounds;
  const auto kept = sounds[23];
  sounds[23] = std::make_shared<Engine::Platform::GameSound>(
      Engine::Platform::AudioClipSlot::FromResources(Engine::Platform::AudioService::SoundPath(23), false));
  Player()->exp = 50;
  // Asking for a handle uses one up, just as playing a sound does. If this call gives 10 and the
  // sound takes 11, the later call gives 12, and 12 - 10 - 1 is the one sound played.
  const int64_t before = Engine::Platform::AudioService::NextHandle();
  // 50 to 90 stays below the first step of 100. The 150 that follows crosses it, and it alone, so
  // one effect is expected.
  SendExp(90);
  EXPECT_TRUE(Player()->attachedEffects.empty());
  SendExp(150);
  const int64_t after = Engine::Platform::AudioService::NextHandle();
  EXPECT_EQ(after - before - 1, 1);
  ASSERT_EQ(Player()->attachedEffects.size(), 1u);
  sounds[23] = kept;
  exps = keptExps;
  Engine::Platform::AudioService::ResetForTests();
}

TEST_F(ItemCurrencyMessagesTest, ActivityPointsTellOnlyAGain) {
  // The drop to 200 is stored in silence and becomes the base for the next message: 1400 - 200
  // gives 1.200. Here the floating number is grouped as well, unlike those of the currencies.
  Player()->hoatLuc = 500;
  DataWriter lower;
  lower.WriteInt(200);
  Send(-23, lower);
  EXPECT_EQ(Player()->hoatLuc, 200);
  EXPECT_TRUE(seen.empty());
  DataWriter higher;
  higher.WriteInt(1400);
  Send(-23, higher);
  const std::u16string text = u"Bạn nhận được 1.200 hoạt lực.";
  EXPECT_EQ(seen, (std::vector<Notice>{{"chat", text}, {"toast", text}, {"float", u"+1.200", 12}}));
}

TEST_F(ItemCurrencyMessagesTest, TheExperienceGainTextOnlyFloats) {
  DataWriter body;
  // The number is the gain itself and not a new total, so nothing is subtracted.
  body.WriteInt(321);
  Send(-81, body);
  EXPECT_EQ(seen, (std::vector<Notice>{{"float", u"+321", 6}}));
}

TEST_F(ItemCurrencyMessagesTest, AValueCutShortReadsAsZeroAndSaysSo) {
  Player()->vang = 40;
  DataWriter cut;
  // Four bytes where the balance takes eight. The reading gives zero, and that zero replaces the
  // 40.
  cut.WriteInt(0);
  Send(92, cut);
  EXPECT_EQ(Player()->vang, 0);
  EXPECT_TRUE(Logged("short message 92"));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ItemCurrencyMessagesTestFile
