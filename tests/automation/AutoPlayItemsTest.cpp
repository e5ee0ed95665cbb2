// The item side of auto-play on the game screen: which ground items are picked up, which potion,
// food or wine is used and when, the HUD potion icons, and the automatic stone combining.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "automation/AutoPlay.h"
#include "data/Caption.h"
#include "data/EffectTemplate.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingWindows.h"
#include "game/GameButtonHooks.h"
#include "game/GameWorldFixture.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/ScreenNotices.h"
#include "world/Effect.h"
#include "world/ItemMap.h"
#include "world/PositionSender.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Runs the item rules on a bare game screen with a hand-built template table, bag and player. A
// test fills cells with Put, sets autoSettings, calls a screen method or ticks Update, then
// compares the exact bytes of the requests sent. No server answers them, so bag amounts, hit
// points and silver stay as the test set them. In autoSettings a switch is on at 0 and off at
// SettingsTab::Off. The game's hooks are static, so the fixture saves them and puts them back.
class AutoPlayItemsTest : public GameWorldFixture {
 protected:
  // Templates: HP potions needing levels 60, 50 and 40, MP potions needing 40 and 60, a level-3
  // stone, wine, and the ground items the rules name.
  static constexpr int16_t Hp60 = 10, Hp50 = 11, Hp40 = 12, Mp40 = 13, Mp60 = 14, Stone3 = 3, Wine = 285;
  static constexpr int16_t Scrap = 244, Valuable = 223, Plain = 30, OwnHpPotion = 659;

  void SetUp() override {
    GameWorldFixture::SetUp();
    AutoPlay::ResetForTests();
    // The copies have to be taken before Install, which puts auto-play's own handlers into these
    // static hooks. Taken later, they would make TearDown restore auto-play's handlers for the
    // tests that follow.
    savedTickHooks = GameScreen::tickHooks;
    savedUsePotion = GameScreen::inputHooks.usePotion;
    savedPaintLines = GameScreen::paintHooks.paintAutoPlayLines;
    AutoPlay::Install();
    auto& data = DataCenter::GetInstance();
    data.itemTemplates.clear();
    // Ids index the template list directly, so it has to reach past 659, the highest id used here.
    // Type 30 keeps an item out of the potion, food and stone rules until a test changes it, and
    // the icon 1000 + id tells which template was chosen: id 12 shows as 1012.
    for (int16_t id = 0; id < 700; ++id) {
      auto templ = std::make_shared<ItemTemplate>(id);
      templ->type = 30;
      templ->idIcon = static_cast<int16_t>(1000 + id);
      data.itemTemplates.push_back(templ);
    }
    const auto set = [&](int16_t id, int8_t type, int16_t level) {
      data.itemTemplates[static_cast<size_t>(id)]->type = type;
      data.itemTemplates[static_cast<size_t>(id)]->levelNeed = level;
    };
    set(Hp60, 22, 60);
    set(Hp50, 22, 50);
    set(Hp40, 22, 40);
    set(Mp40, 23, 40);
    set(Mp60, 23, 60);
    set(Stone3, 21, 0);
    set(OwnHpPotion, 30, 0);
    // Stone points by stone id, and the locked silver of one combination into each stone.
    data.pointGhepDa = {0, 10, 20, 50, 200};
    data.bacKhoaGhepDa = {0, 0, 0, 0, 1000};
    // With one experience point per level, exp equals the level: 45 makes a level-45 player, who
    // may use the level-40 potions but not the level-50 or level-60 ones.
    data.exps = std::vector<int64_t>(100, 1);
    Player()->exp = 45;
    Player()->arrItemBag = std::vector<std::shared_ptr<Item>>(20);
    settings = SettingsTab::GetInstance();
    PositionSender::syncedX = Player()->cx;
    PositionSender::syncedY = Player()->cy;
  }
  void TearDown() override {
    AutoPlay::ResetForTests();
    GameScreen::tickHooks = savedTickHooks;
    // SetUp keeps no copy of this hook, so it goes back to empty rather than to a saved value.
    GameScreen::holdsAutoCombineBack = nullptr;
    GameScreen::inputHooks.usePotion = savedUsePotion;
    GameScreen::paintHooks.paintAutoPlayLines = savedPaintLines;
    GameWorldFixture::TearDown();
  }

  // Puts a new item into the bag, replacing what the cell held. The cell must be below the bag's
  // 20, as there is no bounds check. The item's index is kept equal to its cell, so a use request
  // can be checked by cell: cell 4 gives 74 00 02 00 04.
  std::shared_ptr<Item> Put(int16_t id, int32_t cell, int32_t amount = 1) {
    auto item = std::make_shared<Item>(id);
    item->SetAmount(amount);
    item->index = cell;
    Player()->arrItemBag[static_cast<size_t>(cell)] = item;
    return item;
  }
  // Makes a ground item without adding it to the screen's vItemMap; a test that needs it lying on
  // the map adds it there. An owner of -1 means nobody's. The default entity id 1000 appears in a
  // pick-up request as 03 E8.
  std::shared_ptr<ItemMap> Ground(int16_t id, int32_t owner, int16_t entityId = 1000) {
    auto ground = std::make_shared<ItemMap>();
    ground->item = std::make_shared<Item>(id);
    ground->idChar = owner;
    ground->idEntity = entityId;
    return ground;
  }
  // Each call gives just the requests made since the previous call, so a check also closes a step
  // and the next one starts from nothing.
  std::vector<Bytes> UseRequests() { return Sent(0x74); }
  // Searches the whole toast queue, skipping null entries. The colour is cast to unsigned before
  // comparing, because values such as 0xFFFFFFFF have the top bit set.
  bool Toasted(const std::u16string& text, uint32_t color) {
    for (const auto& entry : ToastMessage::GetInstance().queue) {
      if (entry && entry->text == text && static_cast<uint32_t>(entry->color) == color) return true;
    }
    return false;
  }

  std::shared_ptr<SettingsTab> settings;
  GameScreen::TickHooks savedTickHooks;
  std::function<void(bool)> savedUsePotion;
  std::function<void(Graphics&)> savedPaintLines;
};

TEST_F(AutoPlayItemsTest, TheBestHpPotionByHandAndByTheLevelCap) {
  Put(Hp60, 0);
  Put(Hp50, 1);
  const auto level40 = Put(Hp40, 2);
  EXPECT_EQ(screen->FindBestHpPotion(true), level40);
  struct Case {
    uint8_t levelIndex;
    bool found;
  } cases[] = {{0, true}, {3, true}, {5, false}};
  // The level index in cell 13 limits the automatic choice only downwards: 0 and 3 still allow the
  // level-40 potion, while 5 rules it out and nothing is found, although the player's level would
  // do. The stronger potions in cells 0 and 1 are never a fallback.
  for (const auto& c : cases) {
    settings->autoSettings[13] = c.levelIndex;
    EXPECT_EQ(screen->FindBestHpPotion(false), c.found ? level40 : nullptr) << int{c.levelIndex};
  }
  // The button shows the potion the player can use.
  EXPECT_EQ(GameScreen::GetHpPotionIconId(), 1000 + Hp40);
  EXPECT_EQ(GameScreen::GetMpPotionIconId(), -1);
}

TEST_F(AutoPlayItemsTest, PotionsAboveThePlayersLevelShowTheHighestAndAPressSaysWhy) {
  Put(Hp50, 1);
  Put(Hp60, 4);
  EXPECT_EQ(GameScreen::GetHpPotionIconId(), 1000 + Hp60);
  // Goes through the installed hook, as a button press does; true asks for the HP potion. The
  // refusal must not start the cooldown, or a usable potion picked up next would have to wait.
  GameScreen::inputHooks.usePotion(true);
  EXPECT_TRUE(UseRequests().empty());
  EXPECT_TRUE(Toasted(Caption::levelTooLowToUse, 0xFFFFFFFFu));
  EXPECT_EQ(screen->hpPotionCooldown, 0);
}

TEST_F(AutoPlayItemsTest, TheHudPotionButtonsShowTheIconsOfTheBestPotions) {
  GameButtonHooks::Install();
  DataCenter::GetInstance().currentScreen = screen;
  Put(Hp60, 0);
  Put(Hp40, 1);
  const auto faces = Button::gameHooks.currentHud();
  // The data centre outlives the test, so the screen is released before the assertion, which would
  // leave the test early on failure.
  DataCenter::GetInstance().currentScreen.reset();
  ASSERT_TRUE(faces.has_value());
  EXPECT_EQ(faces->hpPotionIconId, 1000 + Hp40);
  EXPECT_EQ(faces->mpPotionIconId, -1) << "none: the button's own icon";
}

TEST_F(AutoPlayItemsTest, OnTheArenaMapTheHpPotionIsItsOwnItemWhileTheButtonShowsAPotion) {
  // On map 45 the request names cell 2, the arena's own item, although cell 1 holds a usable HP
  // potion. That item has type 30 like any plain one, so a search for type 22 would miss it. The
  // icon keeps following the ordinary potions.
  screen->mapID = 45;
  Put(Hp40, 1);
  Put(OwnHpPotion, 2);
  EXPECT_EQ(GameScreen::GetHpPotionIconId(), 1000 + Hp40);
  screen->UseHpPotion(true);
  EXPECT_EQ(UseRequests(), (std::vector<Bytes>{{0x74, 0x00, 0x02, 0x00, 0x02}}));
}

TEST_F(AutoPlayItemsTest, RegenerationEffectsAndCooldownsHoldPotionsBack) {
  Put(Hp40, 4);
  Put(Mp40, 5);
  Player()->vEffect = {std::make_shared<Effect>(0, 0, 0, 0)};
  // Swaps the template behind the player's single effect, so the same effect object counts as
  // another kind: type 6 is HP regeneration, type 7 MP regeneration.
  const auto withEffectType = [&](int32_t type) {
    auto& templates = DataCenter::GetInstance().effectTemplates;
    templates = {std::make_shared<EffectTemplate>(0)};
    templates[0]->type = static_cast<int16_t>(type);
  };
  withEffectType(6);
  screen->UseHpPotion(false);
  EXPECT_TRUE(UseRequests().empty()) << "HP regeneration runs";
  // Numbered switches start at cell 100, so switch 10 is cell 110. On, it lets the HP potion
  // through although the type 6 effect still runs; it does nothing for MP below.
  settings->autoSettings[110] = 0;
  screen->UseHpPotion(false);
  EXPECT_EQ(UseRequests(), (std::vector<Bytes>{{0x74, 0x00, 0x02, 0x00, 0x04}}));
  EXPECT_EQ(screen->hpPotionCooldown, 0) << "switch 10: no cooldown";
  withEffectType(7);
  screen->UseMpPotion(false);
  EXPECT_TRUE(UseRequests().empty()) << "MP regeneration always blocks";
  Player()->vEffect.clear();
  // The effect is gone, so the first call sends and starts the cooldown, which stops the second.
  // No tick runs in between, hence the full cooldown at the end.
  screen->UseMpPotion(false);
  screen->UseMpPotion(false);
  EXPECT_EQ(UseRequests(), (std::vector<Bytes>{{0x74, 0x00, 0x02, 0x00, 0x05}}));
  EXPECT_EQ(screen->mpPotionCooldown, GameScreen::PotionCooldownTicks);
}

TEST_F(AutoPlayItemsTest, TheHpThresholdUsesAPotionOnceThenWaitsFiftyTicks) {
  UseReadyMap();
  // Taken again after UseReadyMap, so that the synced position matches the player's when the ticks
  // begin.
  PositionSender::syncedX = Player()->cx;
  PositionSender::syncedY = Player()->cy;
  Put(Hp40, 4, 10);
  settings->autoSettings[0] = 0;
  settings->autoSettings[10] = 9;  // 50 %
  ASSERT_EQ(settings->GetHpPercent(), 50);
  Player()->hpFull = 1000;
  Player()->hp = 499;
  // Counts the potions used in the given number of ticks. Hit points stay at 499 of 1000, just
  // under the 500 threshold, so only the cooldown spaces the uses: one on tick 1, none on ticks 2
  // to 50, the next on tick 51 or 52.
  const auto usesOver = [&](int ticks) {
    for (int i = 0; i < ticks; ++i) screen->Update();
    return UseRequests().size();
  };
  EXPECT_EQ(usesOver(1), 1u);
  EXPECT_EQ(usesOver(49), 0u);
  EXPECT_EQ(usesOver(2), 1u);
  settings->autoSettings[110] = 0;
  // The last use left a cooldown running; without clearing it the 50 ticks could give fewer than
  // 50 uses.
  screen->hpPotionCooldown = 0;
  EXPECT_EQ(usesOver(50), 50u) << "switch 10: every tick";
  Player()->hp = 500;
  EXPECT_EQ(usesOver(5), 0u) << "not below the threshold";
}

TEST_F(AutoPlayItemsTest, WineAndFoodTakeTheFirstItemThePlayerMayUse) {
  Put(Wine, 6);
  settings->autoSettings[6] = SettingsTab::Off;
  screen->UseWine(false);
  EXPECT_TRUE(UseRequests().empty()) << "automatic wine is off";
  settings->autoSettings[6] = 0;
  screen->UseWine(false);
  screen->UseWine(false);
  EXPECT_EQ(UseRequests(), (std::vector<Bytes>{{0x74, 0x00, 0x02, 0x00, 0x06}}));
  // The food in cell 2 comes first but needs level 50, above the player's 45, so the search has to
  // go on to cell 3.
  auto& templates = DataCenter::GetInstance().itemTemplates;
  templates[Food]->type = 24;
  templates[Food]->levelNeed = 50;
  templates[PlainItem]->type = 24;
  Put(Food, 2);
  Put(PlainItem, 3);
  screen->UseFood(false);
  EXPECT_EQ(UseRequests(), (std::vector<Bytes>{{0x74, 0x00, 0x02, 0x00, 0x03}}));
}

TEST_F(AutoPlayItemsTest, GroundItemsAreTriedOnceAndTakenByTheFilters) {
  const int32_t me = Player()->idEntity;
  struct Case {
    const char* name;
    int16_t id;
    int32_t owner;
    bool valuableFilter;
    bool bagFull;
    bool sent;
  } cases[] = {
      {"never picked", Scrap, -1, true, false, false},
      {"valuable without the filter", Valuable, -1, false, false, false},
      {"valuable with the filter", Valuable, me, true, false, true},
      {"another player's", Wine, me + 1, true, false, false},
      {"always picked, full bag", Wine, -1, true, true, false},
      {"plain, no filter", Plain, -1, true, false, false},
      {"always picked", Wine, -1, false, false, true},
  };
  // Only the valuable-items filter may be on.
  for (size_t filter = 21; filter <= 24; ++filter) settings->autoSettings[filter] = SettingsTab::Off;
  for (const auto& c : cases) {
    screen->vItemMapPickUp.clear();
    // A start value other than 999 makes visible which rows change it: only a valuable item that
    // was really asked for sets 999.
    screen->pickupCooldown = 1000;
    settings->autoSettings[25] = c.valuableFilter ? 0 : 255;
    // The full bag is filled with plain items, so the wine finds neither an empty cell nor a stack
    // of its own kind.
    for (auto& cell : Player()->arrItemBag) cell = c.bagFull ? std::make_shared<Item>(Plain) : nullptr;
    const auto ground = Ground(c.id, c.owner);
    screen->PickUpItemMap(ground);
    // The second call must change nothing. An item enters the tried list even when it is refused,
    // so it is listed once and asked for at most once.
    screen->PickUpItemMap(ground);
    const std::vector<Bytes> expected =
        c.sent ? std::vector<Bytes>{{0x3B, 0x00, 0x02, 0x03, 0xE8}} : std::vector<Bytes>{};
    EXPECT_EQ(Sent(0x3B), expected) << c.name;
    EXPECT_EQ(screen->vItemMapPickUp, GameScreen::List<ItemMap>{ground}) << c.name;
    EXPECT_EQ(screen->pickupCooldown, c.id == Valuable && c.sent ? 999 : 1000) << c.name;
  }
}

TEST_F(AutoPlayItemsTest, InPassingItemsWithinFortyNinePixelsAreTriedButNeverTheValuableOne) {
  for (size_t filter = 21; filter <= 25; ++filter) settings->autoSettings[filter] = 0;
  const auto at = [&](int16_t id, int16_t entityId, int32_t dx) {
    auto ground = Ground(id, -1, entityId);
    ground->cx = Player()->cx + dx;
    ground->cy = Player()->cy;
    return ground;
  };
  // The two wines sit on either side of the limit, 49 pixels in and 50 out. The valuable item lies
  // at the player's feet with its filter on, so distance or filter cannot be what leaves it out.
  const auto near = at(Wine, 1, 49), far = at(Wine, 2, 50), valuable = at(Valuable, 3, 0);
  screen->vItemMap = {valuable, far, near};
  const auto alive = Player()->status;
  struct Case {
    const char* name;
    bool pickupOn, dead;
    size_t sent;
  } cases[] = {{"pick-up off", false, false, 0}, {"dead", true, true, 0}, {"alive", true, false, 1}};
  for (const auto& c : cases) {
    screen->vItemMapPickUp.clear();
    settings->autoSettings[17] = c.pickupOn ? 0 : 255;
    Player()->status = c.dead ? Entity::StatusDead : alive;
    screen->PickUpNearbyItems();
    screen->PickUpNearbyItems();
    const auto sent = Sent(0x3B);
    EXPECT_EQ(sent.size(), c.sent) << c.name;
    if (c.sent == 1) {
      EXPECT_EQ(sent[0], (Bytes{0x3B, 0x00, 0x02, 0x00, 0x01})) << c.name;
    }
  }
  // Neither the far nor the valuable item may be marked as tried, since that would keep a later
  // pick-up from asking for them.
  EXPECT_EQ(screen->vItemMapPickUp, GameScreen::List<ItemMap>{near});
}

TEST_F(AutoPlayItemsTest, GroundItemTargetsSkipTriedAndForeignItemsAndWineOnTheGroundHasThePlayerDrink) {
  const int32_t me = Player()->idEntity;
  for (size_t filter = 21; filter <= 25; ++filter) settings->autoSettings[filter] = SettingsTab::Off;
  settings->autoSettings[6] = 0;
  Put(Wine, 6);
  const auto tried = Ground(Wine, -1, 1), foreign = Ground(Wine, me + 1, 2), plain = Ground(Plain, -1, 3),
             mine = Ground(Wine, me, 4);
  screen->vItemMapPickUp = {tried};
  struct Case {
    const char* name;
    int32_t wineOwner;
    size_t drinks;
  } cases[] = {{"a stranger's wine", me + 1, 0}, {"nobody's wine", -1, 1}, {"the player's wine", me, 1}};
  for (const auto& c : cases) {
    // Without this the drink of one row would hold back the next, and the last row would count 0.
    screen->wineCooldown = 0;
    // Only the last item is a target: the others are already tried, another player's, or taken by
    // no filter. The item 224 is no target either, but unless a stranger owns it, looking for
    // targets drinks the wine in cell 6.
    screen->vItemMap = {tried, Ground(224, c.wineOwner, 5), foreign, plain, mine};
    EXPECT_EQ(screen->GroundItemTargets(), GameScreen::List<ItemMap>{mine}) << c.name;
    EXPECT_EQ(UseRequests().size(), c.drinks) << c.name;
  }
  settings->autoSettings[17] = SettingsTab::Off;
  EXPECT_TRUE(screen->GroundItemTargets().empty()) << "pick-up off";
}

TEST_F(AutoPlayItemsTest, StonesCombineAtTheRateAndCostOfTheirCount) {
  settings->autoSettings[7] = 0;
  settings->autoSettings[15] = 2;  // up to level 3
  Put(Stone3, 3);
  Put(Stone3, 5);
  Player()->bacKhoa = 1000;
  screen->AutoCombineStones();
  // After the command and the length 6 come one byte, the number of cells (2) and each cell as two
  // bytes: 3 and 5. The stones bring 2 × 50 = 100 of the 200 points of stone 4.
  EXPECT_EQ(Sent(0x6C), (std::vector<Bytes>{{0x6C, 0x00, 0x06, 0x01, 0x02, 0x00, 0x03, 0x00, 0x05}}));
  screen->AutoCombineStones();
  EXPECT_TRUE(Sent(0x6C).empty()) << "one request per 100 ms";

  Player()->arrItemBag[5].reset();
  Player()->arrItemBag[3]->SetAmount(10);
  Advance(100);
  // One stack of ten brings 500 points, enough for stone 4 twice over, and costs 2000; the request
  // still lists a cell once, whatever its amount.
  Player()->bacKhoa = 2000;
  screen->AutoCombineStones();
  EXPECT_EQ(Sent(0x6C), (std::vector<Bytes>{{0x6C, 0x00, 0x04, 0x01, 0x01, 0x00, 0x03}}));

  // Another 100 ms pass, with stones and silver unchanged, so only the open window can be what
  // stops the request.
  Advance(100);
  screen->OpenWindow(std::make_shared<GhepDaWindow>(screen.get(), u"Ghép đá"));
  screen->AutoCombineStones();
  EXPECT_TRUE(Sent(0x6C).empty()) << "the stone combining window is open";
}

TEST_F(AutoPlayItemsTest, ShortOfLockedSilverCombiningSwitchesItselfOff) {
  settings->autoSettings[7] = 0;
  settings->autoSettings[15] = 2;
  Put(Stone3, 3, 10);
  // One short of the 2000 that ten stones cost. The switch goes off with a toast, so the
  // automation does not try again on every tick.
  Player()->bacKhoa = 1999;
  screen->AutoCombineStones();
  EXPECT_TRUE(Sent(0x6C).empty());
  EXPECT_EQ(settings->autoSettings[7], SettingsTab::Off);
  EXPECT_TRUE(Toasted(Caption::notEnoughLockedSilverToAutoCombine, 0xFFFF4400u));
  // The highest stone has no stone after it and combines into nothing.
  settings->autoSettings[7] = 0;
  // Plenty of silver rules out a shortage as the reason for false. Stone 4 is the last of the five
  // table entries, and a stone after it would be read past their end.
  Player()->bacKhoa = 1'000'000;
  EXPECT_FALSE(screen->TryAutoCombineStonesUpTo(4));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
