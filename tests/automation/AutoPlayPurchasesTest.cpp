// Named wait signals, the quiet window requests of automation, the automatic potion and food
// purchases and the hidden welfare window's claims, on an injected clock with the server's
// answers handed to the open-function handler.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "automation/AutoPlay.h"
#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/NamedSignals.h"
#include "data/ItemTemplate.h"
#include "features/events/PhucLoiWindow.h"
#include "features/events/WelfareMessages.h"
#include "features/quests/OpenFuncHandler.h"
#include "game/GameWorldFixture.h"
#include "screens/SettingsTab.h"

namespace Nuvero::Game::Testing {
namespace {

TEST(NamedSignalsTest, NamesTimeOutsAndReleases) {
  NamedSignals::ResetForTests();
  int64_t clock = 5000;
  NamedSignals::clock = [&clock] { return clock; };
  const auto wait = NamedSignals::Get("OpenFunc88");
  EXPECT_EQ(wait, NamedSignals::Get("openfunc88"));
  EXPECT_EQ(wait->name, "openfunc88");
  EXPECT_EQ(NamedSignals::Get(AutoPlay::OpenFunctionSignal(-72)), NamedSignals::Get("openfunc-72"));

  // A release with nobody waiting gives nothing.
  wait->UnlockObject();
  EXPECT_FALSE(wait->signaled);
  EXPECT_FALSE(wait->EndWait());

  wait->BeginWait();
  clock += 1999;
  EXPECT_TRUE(wait->IsStillWaiting(2000));
  clock += 1;
  EXPECT_FALSE(wait->IsStillWaiting(2000)) << "exactly the time-out";
  EXPECT_FALSE(wait->EndWait());
  EXPECT_EQ(wait->timeLast, 2000);

  // A release with data ends the polling at once and hands the data over; a new wait clears it.
  wait->BeginWait();
  wait->UnlockObject(std::string("list"));
  EXPECT_FALSE(wait->IsStillWaiting(2000));
  EXPECT_EQ(std::any_cast<std::string>(wait->myData), "list");
  EXPECT_TRUE(wait->EndWait());
  EXPECT_TRUE(wait->signaled) << "stays released until the next wait";
  wait->BeginWait();
  EXPECT_FALSE(wait->myData.has_value());
  EXPECT_FALSE(wait->signaled);
  NamedSignals::ResetForTests();
}

class AutoPlayPurchasesTest : public GameWorldFixture {
 protected:
  // Templates in this order: HP potions of levels 1, 55 and 60, a second level-55 HP potion (9), MP
  // potions of 1 (10), 55 and 60, food of levels 1 and 35.
  static constexpr int32_t Hp1 = 6, Hp55 = 7, Hp60 = 8, Mp55 = 11, Mp60 = 12;
  static constexpr int32_t Food1 = 13, Food35 = 14;
  static constexpr int32_t WelfareClaimable = 101, WelfareLocked = 102;

  void SetUp() override {
    GameWorldFixture::SetUp();
    // The welfare window measures its tabs.
    UseTestFonts();
    AutoPlay::ResetForTests();
    NamedSignals::ResetForTests();
    AutoPlay::clock = [this] { return clockMs; };
    NamedSignals::clock = [this] { return clockMs; };
    OpenFuncHandler::keepWelfareForAutoPlay = [](std::shared_ptr<PhucLoiWindow> window) {
      AutoPlay::srcPL = std::move(window);
    };
    auto& data = DataCenter::GetInstance();
    const auto add = [&](int8_t type, int16_t level) {
      auto templ = std::make_shared<ItemTemplate>(static_cast<int32_t>(data.itemTemplates.size()));
      templ->type = type;
      templ->levelNeed = level;
      data.itemTemplates.push_back(templ);
    };
    for (int16_t level : {1, 55, 60, 55}) add(22, level);
    for (int16_t level : {1, 55, 60}) add(23, level);
    for (int16_t level : {1, 35}) add(24, level);
    data.exps = std::vector<int64_t>(100, 1);
    SetLevel(57);
    screen->hpPotionCount = screen->mpPotionCount = 0;
    DataCenter::GetInstance().currentScreen = screen;
    TakeQueued();
  }
  void TearDown() override {
    DataCenter::GetInstance().currentScreen.reset();
    OpenFuncHandler::keepWelfareForAutoPlay = nullptr;
    AutoPlay::ResetForTests();
    NamedSignals::ResetForTests();
    GameWorldFixture::TearDown();
  }
  void SetLevel(int64_t level) { Player()->exp = level; }

  // The shop list page of a function: (buy id, template) pairs.
  void AnswerShop(int8_t function, const std::vector<std::pair<int16_t, int16_t>>& offers) {
    DataWriter body;
    body.WriteByte(function);
    body.WriteShort(static_cast<int16_t>(offers.size()));
    for (const auto& [idBuy, templateId] : offers) {
      body.WriteShort(idBuy);
      body.WriteShort(templateId);
      body.WriteBoolean(false);
      body.WriteLong(-1);
      body.WriteUTF(u"");
      for (int price = 0; price < 5; ++price) body.WriteInt(price == 3 ? 40 : 0);
    }
    Message msg(122, body.ToByteArray());
    OpenFuncHandler::OnReceiveOpenFunc(msg);
  }
  // A welfare list of one group with one entry holding these rewards.
  void AnswerWelfare(const std::vector<std::pair<int16_t, bool>>& rewards) {
    DataWriter body;
    body.WriteByte(88);
    body.WriteByte(1);
    body.WriteUTF(u"Quà tặng");
    body.WriteByte(1);
    body.WriteUTF(u"Đăng nhập");
    body.WriteInt(1);
    body.WriteUTF(u"Quà đăng nhập@Mỗi ngày");
    body.WriteBoolean(false);
    body.WriteByte(static_cast<int8_t>(rewards.size()));
    for (const auto& [id, claimable] : rewards) {
      body.WriteShort(id);
      body.WriteUTF(u"Ngày");
      body.WriteShort(1);
      body.WriteShort(HpPotion);
      body.WriteBoolean(false);
      body.WriteLong(-1);
      body.WriteInt(5);
      body.WriteShort(0);
      body.WriteBoolean(claimable);
    }
    body.WriteBoolean(false);
    Message msg(122, body.ToByteArray());
    OpenFuncHandler::OnReceiveOpenFunc(msg);
  }
  // Resumes the routine at the current time, then moves the clock on.
  void Pump(AutoRoutine& routine, int64_t step = 16) {
    routine.Resume();
    clockMs += step;
  }
  // Resumes the routine every 16 ms until the clock passes `last`.
  void PumpUntil(AutoRoutine& routine, int64_t last) {
    while (clockMs <= last && !routine.IsDone()) Pump(routine);
  }
  using Sending = std::pair<int64_t, std::string>;
  // Pumps the auto-play cycle every 16 ms until the clock passes `last`, noting what each pump
  // sent; `answer` (when set) answers each welfare fetch at once.
  std::vector<Sending> Cycle(int64_t last, const std::function<void()>& answer) {
    std::vector<Sending> sent;
    for (; clockMs <= last; clockMs += 16) {
      AutoPlay::Update();
      auto hex = SentHex();
      if (hex.empty()) continue;
      if (hex == OpenHex(88) && answer) answer();
      sent.emplace_back(clockMs, std::move(hex));
    }
    return sent;
  }
  static std::string OpenHex(int8_t function) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    const auto b = static_cast<uint8_t>(function);
    return std::string("7A0001") + Digits[b >> 4] + Digits[b & 15];
  }

  int64_t clockMs = 1'000'000;
};

TEST_F(AutoPlayPurchasesTest, LevelsAndTemplates) {
  const struct {
    int32_t player, potion, food;
  } cases[] = {{57, 55, 55}, {19, 1, 15}, {60, 60, 60}, {99, 60, 95}, {20, 20, 20},
               {37, 30, 35}, {9, 1, 1},   {10, 1, 10},  {0, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(AutoPlay::PotionLevel(c.player), c.potion) << c.player;
    EXPECT_EQ(AutoPlay::FoodLevel(c.player), c.food) << c.player;
  }
  EXPECT_EQ(AutoPlay::FindIdItemWithTypeAndLevel(22, 55), Hp55) << "the first in the data's order";
  EXPECT_EQ(AutoPlay::FindIdItemWithTypeAndLevel(24, 35), Food35);
  EXPECT_EQ(AutoPlay::FindIdItemWithTypeAndLevel(24, 40), -1);
  EXPECT_EQ(AutoPlay::FindIdItemWithTypeAndLevel(23, 40), -1);
}

TEST_F(AutoPlayPurchasesTest, AnEmptyBagBuysHpThenMpPotionsQuietly) {
  auto routine = AutoPlay::BuyPotions();
  Pump(*routine);
  EXPECT_EQ(SentHex(), OpenHex(1));
  // The answer fills the shop list without opening the shop.
  AnswerShop(1, {{300, Hp1}, {301, Mp55}, {302, Hp55}});
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
  EXPECT_EQ(screen->shopItems.size(), 3u);
  const int64_t bought = clockMs;
  Pump(*routine);
  EXPECT_EQ(SentHex(), "790004012E01F4");
  // The purchase settles for 2000 ms whatever the server answers.
  PumpUntil(*routine, bought + 1999);
  EXPECT_EQ(SentHex(), "");
  clockMs = bought + 2000;
  Pump(*routine);
  EXPECT_EQ(SentHex(), OpenHex(1));
  AnswerShop(1, {{301, Mp55}});
  Pump(*routine);
  EXPECT_EQ(SentHex(), "790004012D01F4");
  const int64_t mpBought = clockMs - 16;
  PumpUntil(*routine, mpBought + 2100);
  EXPECT_TRUE(routine->IsDone());
  EXPECT_EQ(AutoPlay::delayMuaHPMP, mpBought + 2000);
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
}

TEST_F(AutoPlayPurchasesTest, WhatIsBoughtAndWhatIsNot) {
  struct Case {
    const char* name;
    int64_t level;
    bool food;
    int32_t hpLeft;
    int32_t mpLeft;
    std::vector<std::pair<int16_t, int16_t>> offers;
    // The buy request sent after the page, or "" for none.
    std::string purchase;
  };
  const std::vector<Case> cases = {
      {"a level-19 player buys level 1", 19, false, 0, 1, {{400, Hp60}, {401, Hp1}}, "790004019101F4"},
      {"a level-60 player buys level 60", 60, false, 0, 1, {{400, Hp60}, {401, Hp1}}, "790004019001F4"},
      {"HP potions left: only MP", 60, false, 3, 0, {{400, Hp60}, {402, Mp60}}, "790004019201F4"},
      {"found by its buy id",
       57,
       false,
       0,
       1,
       {{Hp55, Hp1}},
       "7900040007"
       "01F4"},
      {"not in the list", 57, false, 0, 1, {{400, Hp60}}, ""},
      {"a level-37 player's food", 37, true, 0, 0, {{500, Food1}, {501, Food35}}, "79000401F5000A"},
      {"a level-9 player's food", 9, true, 0, 0, {{500, Food1}, {501, Food35}}, "79000401F4000A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevel(c.level);
    screen->hpPotionCount = c.hpLeft;
    screen->mpPotionCount = c.mpLeft;
    auto routine = c.food ? AutoPlay::BuyFood() : AutoPlay::BuyPotions();
    Pump(*routine);
    const int8_t shop = c.food ? 5 : 1;
    EXPECT_EQ(SentHex(), OpenHex(shop));
    AnswerShop(shop, c.offers);
    Pump(*routine);
    EXPECT_EQ(SentHex(), c.purchase);
    PumpUntil(*routine, clockMs + 2100);
    EXPECT_TRUE(routine->IsDone());
    EXPECT_EQ(SentHex(), "");
    EXPECT_EQ(AutoPlay::delayMuaHPMP, clockMs - 16);
    EXPECT_EQ(screen->GetTopWindow(), screen.get());
  }
}

TEST_F(AutoPlayPurchasesTest, NoFoodOfTheLevelAsksNoShopAndUnansweredShopsBuyNothing) {
  // No level-40 food: nothing to look for, so no shop list is asked for.
  SetLevel(40);
  auto food = AutoPlay::BuyFood();
  Pump(*food);
  EXPECT_TRUE(food->IsDone());
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(AutoPlay::delayMuaHPMP, clockMs - 16);

  // The shop does not answer in 2 s: no purchase; its late answer is the player's and opens.
  SetLevel(57);
  screen->mpPotionCount = 1;
  auto potions = AutoPlay::BuyPotions();
  Pump(*potions);
  EXPECT_EQ(SentHex(), OpenHex(1));
  PumpUntil(*potions, clockMs + 2100);
  EXPECT_TRUE(potions->IsDone());
  EXPECT_EQ(SentHex(), "");
  AnswerShop(1, {{300, Hp55}});
  EXPECT_NE(screen->GetTopWindow(), screen.get());
  EXPECT_EQ(SentHex().find("790004"), std::string::npos);
}

TEST_F(AutoPlayPurchasesTest, AnAbandonedWaitEndsAndItsRequestReportsNotOpened) {
  auto request = std::make_shared<AutoPlay::WindowRequest>();
  request->Function = -72;
  auto await = AutoPlay::AwaitWindow(request, 2000);
  Pump(*await);
  EXPECT_EQ(SentHex(), "7A0001B8");
  const auto wait = NamedSignals::Get("openfunc-72");
  EXPECT_TRUE(wait->isWait);
  await->Abandon();
  EXPECT_FALSE(wait->isWait);
  EXPECT_FALSE(request->Opened);
  // An answer in time opens the request.
  await = AutoPlay::AwaitWindow(request, 2000);
  Pump(*await);
  wait->UnlockObject();
  Pump(*await);
  EXPECT_TRUE(await->IsDone());
  EXPECT_TRUE(request->Opened);
}

TEST_F(AutoPlayPurchasesTest, TheCyclesWelfareStepFetchesClaimsAndFetchesAgain) {
  SettingsTab::GetInstance()->autoSettings[100 + AutoPlay::WelfareSwitch] = 0;
  const auto only = [](const std::vector<Sending>& sent, const std::string& hex) {
    std::vector<int64_t> times;
    for (const auto& [time, frames] : sent) {
      if (frames == hex) times.push_back(time);
    }
    return times;
  };
  const auto gapsWithin = [](const std::vector<int64_t>& times, int64_t from, int64_t to) {
    for (size_t i = 1; i < times.size(); ++i) {
      if (times[i] - times[i - 1] < from || times[i] - times[i - 1] > to) return false;
    }
    return true;
  };
  const std::string claim = "850003BA0065";
  // Nothing claimable: one fetch every 10 s (a cycle begins every 100 ms, on a 16 ms tick).
  auto sent = Cycle(clockMs + 25000, [this] { AnswerWelfare({{WelfareLocked, false}}); });
  auto fetches = only(sent, OpenHex(88));
  EXPECT_EQ(fetches.size(), sent.size());
  EXPECT_EQ(fetches.size(), 3u);
  EXPECT_TRUE(gapsWithin(fetches, 10000, 10000 + 112));
  EXPECT_EQ(screen->GetTopWindow(), screen.get()) << "never opened";

  // A claimable reward that the server leaves claimable: claimed at once, then every 12 s.
  AutoPlay::ResetForTests();
  AutoPlay::clock = [this] { return clockMs; };
  sent = Cycle(clockMs + 25000, [this] {
    AnswerWelfare({{WelfareLocked, false}, {WelfareClaimable, true}});
  });
  const auto claims = only(sent, claim);
  fetches = only(sent, OpenHex(88));
  ASSERT_EQ(claims.size(), 3u);
  EXPECT_EQ(claims.size() + fetches.size(), sent.size());
  EXPECT_LE(claims[0] - fetches[0], 2 * 112);
  EXPECT_TRUE(gapsWithin(claims, 12000, 12000 + 112));
  EXPECT_TRUE(AutoPlay::isTat);

  // Its answer leaves nothing claimable: the window is dropped and fetched again at the next run.
  AutoPlay::srcPL->OnRewardClaimed(WelfareClaimable);
  EXPECT_FALSE(screen->hasWelfareReward);
  sent = Cycle(clockMs + 300, nullptr);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].second, OpenHex(88));
  EXPECT_FALSE(AutoPlay::isTat);

  // A server that never answers is asked again after 5 s and a cycle.
  AutoPlay::ResetForTests();
  AutoPlay::clock = [this] { return clockMs; };
  fetches = only(Cycle(clockMs + 11000, nullptr), OpenHex(88));
  EXPECT_EQ(fetches.size(), 3u);
  EXPECT_TRUE(gapsWithin(fetches, 5000, 5000 + 2 * 112));
}

TEST_F(AutoPlayPurchasesTest, ThePlayersWelfareRequestDuringTheWaitIsTakenAndTheNextOneOpens) {
  auto run = AutoPlay::ClaimWelfareRewards();
  Pump(*run);
  // The player's own request is answered while the automation waits: nothing opens.
  AnswerWelfare({{WelfareClaimable, true}});
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
  EXPECT_FALSE(NamedSignals::Get("OpenFunc88")->isWait);
  // The automation's answer comes after the wait ended: the player sees that one.
  Pump(*run);
  EXPECT_TRUE(run->IsDone());
  AnswerWelfare({{WelfareClaimable, true}});
  EXPECT_NE(dynamic_cast<PhucLoiWindow*>(screen->GetTopWindow()), nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
