// The automatic purchases: potions and food from the NPC shops, bought from shop lists that are
// read without opening the shop window.
#include <array>
#include <exception>

#include "automation/AutoPlay.h"
#include "core/NamedSignals.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// The potion levels, highest first: a player buys the first one his level reaches.
constexpr std::array<int32_t, 6> PotionLevels = {60, 55, 50, 40, 30, 20};

std::shared_ptr<Item> FindInShop(const GameScreen& screen, int32_t id) {
  for (const auto& item : screen.shopItems) {
    if (item && item->id == id) return item;
  }
  for (const auto& item : screen.shopItems) {
    if (item && item->idBuy == id) return item;
  }
  return nullptr;
}

class AutoBuyItemRoutine final : public AutoRoutine {
 public:
  AutoBuyItemRoutine(int32_t shopFunction, int32_t itemId, int32_t quantity)
      : func(shopFunction), id(itemId), amount(quantity) {}

 protected:
  Status Step() override {
    switch (stage) {
      case Stage::Fetch: {
        // Nothing of that kind exists: there is nothing to look for in any list.
        if (id == -1) return Status::Done;
        GameScreen::GetInstance()->shopItems.clear();
        request = std::make_shared<AutoPlay::WindowRequest>();
        request->Function = func;
        stage = Stage::Buy;
        Run(AutoPlay::AwaitWindow(request, AutoPlay::ShopWindowTimeoutMs));
        return Status::Running;
      }
      case Stage::Buy: {
        const auto screen = GameScreen::GetInstance();
        if (!request->Opened || screen->shopItems.empty()) return Status::Done;
        const auto item = FindInShop(*screen, id);
        if (!item) return Status::Done;
        try {
          GameService::BuyShopItem(item->idBuy, amount);
        } catch (const std::exception&) {
          // A purchase that cannot be sent is not retried here.
        }
        settle = NamedSignals::Get(AutoPlay::PurchaseSettleSignal);
        settle->BeginWait();
        stage = Stage::Settle;
        [[fallthrough]];
      }
      case Stage::Settle:
        // Nothing releases this wait: the server's answer is handled meanwhile as usual.
        return settle->IsStillWaiting(AutoPlay::PurchaseSettleTimeoutMs) ? Status::Paused : Status::Done;
    }
    return Status::Done;
  }
  void Cleanup() override {
    if (settle) settle->EndWait();
  }

 private:
  enum class Stage { Fetch, Buy, Settle };

  int32_t func;
  int32_t id;
  int32_t amount;
  Stage stage = Stage::Fetch;
  std::shared_ptr<AutoPlay::WindowRequest> request;
  std::shared_ptr<NamedSignals::Wait> settle;
};

// A purchase routine marks when it ended, also when a failure abandoned it.
class PurchaseRoutine : public AutoRoutine {
 protected:
  void Cleanup() override { AutoPlay::delayMuaHPMP = AutoPlay::Now(); }
};

class BuyPotionsRoutine final : public PurchaseRoutine {
 protected:
  Status Step() override {
    const auto screen = GameScreen::GetInstance();
    switch (stage) {
      case Stage::Hp: {
        const int32_t level = AutoPlay::PotionLevel(Character::GetInstance()->Level());
        hp = AutoPlay::FindIdItemWithTypeAndLevel(AutoPlay::HpPotionType, level);
        mp = AutoPlay::FindIdItemWithTypeAndLevel(AutoPlay::MpPotionType, level);
        stage = Stage::Mp;
        if (hp != -1 && screen->hpPotionCount == 0)
          Run(AutoPlay::AutoBuyItem(AutoPlay::PotionShop, hp, AutoPlay::PotionAmount));
        return Status::Running;
      }
      case Stage::Mp:
        // Counted again: the HP purchase has had its time to settle.
        stage = Stage::End;
        if (mp != -1 && screen->mpPotionCount == 0)
          Run(AutoPlay::AutoBuyItem(AutoPlay::PotionShop, mp, AutoPlay::PotionAmount));
        return Status::Running;
      case Stage::End:
        return Status::Done;
    }
    return Status::Done;
  }

 private:
  enum class Stage { Hp, Mp, End };
  Stage stage = Stage::Hp;
  int32_t hp = -1;
  int32_t mp = -1;
};

class BuyFoodRoutine final : public PurchaseRoutine {
 protected:
  Status Step() override {
    if (started) return Status::Done;
    started = true;
    const int32_t level = AutoPlay::FoodLevel(Character::GetInstance()->Level());
    Run(AutoPlay::AutoBuyItem(AutoPlay::FoodShop,
                              AutoPlay::FindIdItemWithTypeAndLevel(AutoPlay::FoodType, level),
                              AutoPlay::FoodAmount));
    return Status::Running;
  }

 private:
  bool started = false;
};

}  // namespace

int32_t AutoPlay::FindIdItemWithTypeAndLevel(int32_t type, int32_t level) {
  for (const auto& templ : DataCenter::GetInstance().itemTemplates) {
    if (templ && templ->type == type && templ->levelNeed == level) return templ->id;
  }
  return -1;
}

int32_t AutoPlay::PotionLevel(int32_t playerLevel) {
  for (const int32_t level : PotionLevels) {
    if (playerLevel >= level) return level;
  }
  return 1;
}

int32_t AutoPlay::FoodLevel(int32_t playerLevel) {
  return playerLevel < 10 ? 1 : playerLevel / 5 * 5;
}

std::unique_ptr<AutoRoutine> AutoPlay::AutoBuyItem(int32_t func, int32_t id, int32_t amount) {
  return std::make_unique<AutoBuyItemRoutine>(func, id, amount);
}

std::unique_ptr<AutoRoutine> AutoPlay::BuyPotions() {
  if (potionRoutine) return potionRoutine();
  return std::make_unique<BuyPotionsRoutine>();
}

std::unique_ptr<AutoRoutine> AutoPlay::BuyFood() {
  if (foodRoutine) return foodRoutine();
  return std::make_unique<BuyFoodRoutine>();
}

}  // namespace Nuvero::Game
