#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "automation/AutoRoutine.h"

namespace Nuvero::Game {

class GameImage;
class GameScreen;
class PhucLoiWindow;

// The auto-play cycle: while the game screen is the current screen it claims welfare rewards and
// buys potions and food by itself, as a chain of resumable routines pumped once per game tick.
// It also owns the automation switches the whole game reads and the automation's own clock.
//
// Automation switch i is byte 100 + i of the settings' auto-play block: 0 on, anything else off.
//   0 claim welfare rewards, 1 and 2 prefer boss kinds 1 and 2, 3 to 5 guide lines to players,
//   ground items and NPCs, 6 buy HP and MP potions, 7 buy food, 8 place the player on the target
//   it approaches, 9 cast type-0 skill-bar skills, 10 HP potions without cooldown, 11 the
//   monsters' reduced states and widened reach, 12 walk to navigation points in a straight line.
class AutoPlay {
 public:
  // A cycle begins at most this often, from the start of the previous one.
  static constexpr int64_t CycleIntervalMs = 100;
  static constexpr int64_t WelfareWindowTimeoutMs = 5000;
  static constexpr int64_t ShopWindowTimeoutMs = 2000;
  static constexpr int64_t PurchaseSettleTimeoutMs = 2000;
  // Purchases wait until more than this has passed since the last one ended.
  static constexpr int64_t PurchaseGapMs = 1999;
  static constexpr const char* LoginBackgroundResource = "login_background.png";
  static constexpr int32_t WelfareSwitch = 0;
  static constexpr int32_t BuyPotionsSwitch = 6;
  static constexpr int32_t BuyFoodSwitch = 7;

  // The shop functions and item kinds of the purchases, and the amounts bought.
  static constexpr int32_t PotionShop = 1;
  static constexpr int32_t FoodShop = 5;
  static constexpr int32_t WelfareFunction = 88;
  static constexpr int32_t HpPotionType = 22;
  static constexpr int32_t MpPotionType = 23;
  static constexpr int32_t FoodType = 24;
  static constexpr int32_t PotionAmount = 500;
  static constexpr int32_t FoodAmount = 10;
  // A fetched welfare window is held this long before it is fetched again; a claim pass is
  // followed by a rest of this long before the gap of the next one counts.
  static constexpr int64_t WelfareHoldMs = 10000;
  static constexpr int64_t ClaimGapMs = 1999;
  static constexpr const char* PurchaseSettleSignal = "BuyItem";

  // A feature window asked for by function id; `Opened` tells, once the wait for it has ended,
  // whether the server's answer came in time.
  struct WindowRequest {
    int32_t Function = 0;
    bool Opened = false;
  };

  using RoutineFactory = std::function<std::unique_ptr<AutoRoutine>()>;

  // Pumps the cycle once, creating it on first use. A failure thrown by any step abandons the
  // chain (every running routine cleans up), is logged once, and the next pump starts afresh.
  static void Update();
  // A new, unstarted cycle.
  static std::unique_ptr<AutoRoutine> RunAutomationCycles();
  // Whether automation switch i is on; false without settings and for bytes outside the block.
  static bool IsAuto(int32_t option);
  // UTC Unix milliseconds (the automation's own clock; tests inject `clock`).
  static int64_t Now();

  // The routines the cycle runs (a factory set for a test stands in for each).
  // Keeps a hidden welfare window fetched and claims every claimable reward in it.
  static std::unique_ptr<AutoRoutine> ClaimWelfareRewards();
  // Buys the HP, then the MP potions of the player's level when the bag has none of that kind.
  static std::unique_ptr<AutoRoutine> BuyPotions();
  // Buys the food of the player's level.
  static std::unique_ptr<AutoRoutine> BuyFood();
  // Asks for the shop list of `func` quietly, finds item `id` in it (by template id, else by buy
  // id) and buys `amount`, then lets the answer settle. An id of -1 buys nothing.
  static std::unique_ptr<AutoRoutine> AutoBuyItem(int32_t func, int32_t id, int32_t amount);
  // Asks the server for the feature window and waits for its answer at most `timeoutMs`; the
  // request's `Opened` is set when the wait ends, also when the routine is abandoned.
  static std::unique_ptr<AutoRoutine> AwaitWindow(std::shared_ptr<WindowRequest> request, int64_t timeoutMs);
  // The signal the answer to function `functionId` releases: "OpenFunc" and the id in decimal.
  static std::string OpenFunctionSignal(int32_t functionId);
  // The first item template of that type and level need, in the game data's order; -1 without.
  static int32_t FindIdItemWithTypeAndLevel(int32_t type, int32_t level);
  // The level of the potions and of the food bought for a player of `playerLevel`.
  static int32_t PotionLevel(int32_t playerLevel);
  static int32_t FoodLevel(int32_t playerLevel);

  // Connects the game screen's hooks to the automation (the client does it at start-up).
  static void Install();
  // The end of each auto-play turn: the automatic stone combining.
  static void RunItemSteps(GameScreen& screen);
  // Drops the cycle and restores every value (tests).
  static void ResetForTests();

  // The login background (LoginBackground in render/, which the pre-game screens read).
  static std::shared_ptr<GameImage> GetIconTool3();
  // Each a new blank 1 x 1 image.
  static std::shared_ptr<GameImage> GetIconTool();
  static std::shared_ptr<GameImage> GetIconTool2();

  static inline std::unique_ptr<AutoRoutine> automationCycle;
  // The bag holds no HP or no MP potion / no food (written by the game screen's tick).
  static inline bool isBuyHPMP = false;
  static inline bool isBuyTA = false;
  // When the last potion or food purchase ended.
  static inline int64_t delayMuaHPMP = 0;
  static inline int64_t delayCheckPL = 0;
  static inline int64_t delayNhanPhucLoi = 0;
  static inline bool isTat = false;
  // The client mod's version text.
  static inline std::string VER = "0.4";
  // The welfare window the server sent while the welfare step waited for it, not opened.
  static inline std::shared_ptr<PhucLoiWindow> srcPL;

  static inline RoutineFactory welfareRoutine;
  static inline RoutineFactory potionRoutine;
  static inline RoutineFactory foodRoutine;
  static inline std::function<int64_t()> clock;
};

}  // namespace Nuvero::Game
