/*
 * Binds server commands to static handlers that decode a Message and pass the result to a window
 * of the game screen. Register also fills the hooks through which other code reaches the lucky
 * draw, offline experience and chest windows. A handler either updates a window that dynamic_cast
 * finds on top, or builds a new one and opens it. The two spin handlers also keep their outcome in
 * the game screen's shellGameState, so it is stored even with no chest window on top. What happens
 * to a short message differs by command: some drop it, others apply zeros for the missing values.
 */
#include "features/events/EventMessageHandlers.h"

#include <string>

#include <memory>
#include "core/Message.h"
#include "core/Utils.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/events/BlessingWheelWindow.h"

#include "core/Message.h"
#include "features/events/ClanBattlefieldRankingWindow.h"
#include "features/events/FeatsRankingWindow.h"
#include "features/events/LuckyDrawWindow.h"
#include "features/events/MatchListWindow.h"
#include "features/events/OfflineExpWindow.h"
#include "features/events/RankingRows.h"
#include "features/events/RewardWindows.h"
#include "features/events/WelfareMessages.h"
#include "features/events/VillageBattlefieldRankingWindow.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"
#include "game/ShellGameState.h"
#include "net/CommandTable.h"

namespace Nuvero::Game {

// Handlers are bound by command number, and the two sub-commands under GeneralMessages::Family by
// a second number. The hooks set below are static members, so they hold for whichever game screen
// exists when they are called, and a second call of Register would simply assign them again.
void EventMessageHandlers::Register(CommandTable& table) {
  table.Register(-89, OnOfflineExperienceReportText);
  table.Register(-87, OnPlayTimeCounters);
  table.Register(-54, OnReceiveEventRanking);
  table.Register(-32, OnReceiveMatchList);
  table.Register(-31, OnAccumulatedPoints);
  table.Register(-30, OnReceiveClanRanking);
  table.Register(-28, OnTwoServerValues);
  table.Register(-22, OnReceivePlayerRanking);
  table.Register(-11, OnBlessingWheelResult);
  table.Register(-10, OnBlessingWheelState);
  table.Register(72, OnReceiveBachBaoRuongSpinResult);
  table.Register(73, OnTreasureChestSpinState);
  table.Register(74, OnTreasureChestSpinReset);
  WelfareMessages::Install();
  GeneralMessages::showLuckyDrawResult = [](int32_t itemId, int32_t amount) {
    // A result that comes while the draw is not on top is lost.
    const auto game = GameScreen::GetInstanceOrNull();
    // The local `game` pointer keeps the screen alive while the raw window pointer is in use.
    // dynamic_cast gives null both for no window and for a window of another type, so one test
    // covers both.
    auto* draw = game ? dynamic_cast<LuckyDrawWindow*>(game->GetTopWindow()) : nullptr;
    if (draw != nullptr) draw->ShowWinningItem(itemId, amount);
  };
  table.RegisterSub(GeneralMessages::Family, RewardEventsSub, OnReceiveRewardEvents);
  table.RegisterSub(GeneralMessages::Family, EventInfoSub, OnReceiveEventInfo);
  GameScreen::tickHooks.openOfflineExpWindow = [](GameScreen& game) {
    // The window is built from the report text the screen holds at the moment the hook runs, so
    // that text has to be stored there before.
    game.OpenWindow(std::make_shared<OfflineExpWindow>(game.offlineExpReportText, &game));
  };
  // The chest refreshes its recipes and comes back after a timed action begun over it.
  GameScreen::reopenAfterTimedAction = [](UiContainer& previousTop) {
    auto* chest = dynamic_cast<BachBaoRuongWindow*>(&previousTop);
    if (chest == nullptr) return false;
    chest->RefreshRecipeCombo();
    return true;
  };
}

namespace {

// The spin outcome both spin messages begin with.
struct SpinOutcome {
  int32_t prizeLevel;
  int32_t stopCell;
  int32_t rewardType;
  bool hasChestReward;
};

// The statements follow the order of the bytes in the message: prize level, stop cell, reward
// type, flag. Moving one would shift the values after it. Bytes are signed, so a stop cell can
// come out negative; StoreSpinOutcome tests for that.
SpinOutcome ReadSpinOutcome(Message& msg) {
  SpinOutcome outcome{};
  outcome.prizeLevel = msg.ReadByte();
  outcome.stopCell = msg.ReadByte();
  outcome.rewardType = msg.ReadByte();
  outcome.hasChestReward = msg.ReadBoolean();
  return outcome;
}

// Stores the outcome when its stop cell is on the ring; false (logged) for one that is not.
bool StoreSpinOutcome(int32_t cmd, const SpinOutcome& outcome, GameScreen& game) {
  // Valid cells run from 0 to RingCellCount - 1. A stop cell of -1, or one equal to RingCellCount,
  // is refused before anything is written, so the previously stored outcome stays as it was.
  if (outcome.stopCell < 0 || outcome.stopCell >= BachBaoRuongWindow::RingCellCount) {
    Utils::Println("[Nuvero-Event] message " + std::to_string(cmd) + " dropped: stop cell " +
                   std::to_string(outcome.stopCell) + " is not on the ring");
    return false;
  }
  // The state is created on first need, since a spin may come before a reset has made one.
  if (!game.shellGameState) game.shellGameState = std::make_shared<ShellGameState>();
  auto& state = *game.shellGameState;
  // Just these four fields are overwritten; OnTreasureChestSpinReset is what replaces the state as
  // a whole.
  state.prizeLevel = outcome.prizeLevel;
  state.stopCell = outcome.stopCell;
  state.rewardType = outcome.rewardType;
  state.hasChestReward = outcome.hasChestReward;
  return true;
}

BachBaoRuongWindow* TopChest(GameScreen& game) {
  return dynamic_cast<BachBaoRuongWindow*>(game.GetTopWindow());
}

}  // namespace

void EventMessageHandlers::OnOfflineExperienceReportText(Message& msg) {
  OfflineExpWindow::OnReceiveReport(msg);
}

void EventMessageHandlers::OnPlayTimeCounters(Message& msg) {
  // Each counter is read only when the message still holds it.
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  // A full message holds 20 bytes: 8 + 8 + 4. One of 8 bytes sets the first counter and leaves the
  // other two at their former values instead of zeroing them.
  if (msg.Available() >= 8) game->playTimeSyncTime = msg.ReadLong();
  if (msg.Available() >= 8) game->paidPlayTimeLeft = msg.ReadLong();
  if (msg.Available() >= 4) game->freePlayTimeLeft = msg.ReadInt();
}

void EventMessageHandlers::OnReceiveEventRanking(Message& msg) {
  // The leading flag is not used here, but it must be consumed so that the rows are read from the
  // right position.
  msg.ReadBoolean();
  auto rows = RankingRows::Read<PlayerRankingRow>(msg, "OnReceiveEventRanking");
  const auto game = GameScreen::GetInstanceOrNull();
  if (!rows || !game) return;
  auto window = std::make_shared<EventRankingWindow>(game.get());
  // The rows go in before RefreshRows, which copies allRows into the shown list and sizes the
  // scroll view from it. The constructor has already done this once for an empty list.
  window->allRows = std::move(*rows);
  window->RefreshRows();
  game->OpenWindow(window);
}

void EventMessageHandlers::OnReceiveRewardEvents(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  // With another window on top, or no game screen, the message is left unread and its content is
  // dropped.
  if (auto* race = dynamic_cast<TopRaceWindow*>(game ? game->topWindow : nullptr))
    race->ReadRewardEvents(msg);
}

void EventMessageHandlers::OnReceiveEventInfo(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (auto* window = dynamic_cast<EventRankingWindow*>(game ? game->topWindow : nullptr))
    window->ReadEventInfo(msg);
}

void EventMessageHandlers::OnReceiveMatchList(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  // The constructor itself reads the message, so the window has to exist before the length can be
  // judged. If the list is cut short, the unopened window is released on return.
  auto window = std::make_shared<MatchListWindow>(game.get(), msg);
  // A list cut short is not shown: its rows would be made up.
  if (msg.RanPastEnd()) {
    Utils::Println("[Nuvero-Event] match list dropped: the message ends early");
    return;
  }
  game->OpenWindow(window);
}

void EventMessageHandlers::OnAccumulatedPoints(Message&) {}

void EventMessageHandlers::OnReceiveClanRanking(Message& msg) {
  // Read only for a window that takes clan rows.
  const auto game = GameScreen::GetInstanceOrNull();
  auto* top = game ? game->topWindow : nullptr;
  auto* race = dynamic_cast<TopRaceWindow*>(top);
  auto* clans = dynamic_cast<ClanBattlefieldRankingWindow*>(top);
  // Past this test at least one of the two pointers is set, which is why the else branch below can
  // use `clans` without a test of its own.
  if (race == nullptr && clans == nullptr) return;
  const bool isRaceOpen = msg.ReadBoolean();
  auto rows = RankingRows::Read<ClanRankingRow>(msg, "OnReceiveClanRanking");
  // Rows that fail to read leave the window with its old list and, for a race window, its old open
  // flag.
  if (!rows) return;
  if (race != nullptr) {
    race->isRaceOpen = isRaceOpen;
    // The race window keeps clan rows and player rows in the same member, so whichever ranking was
    // read last replaces the other. RebuildRankList comes last because it works from the fields
    // set here.
    race->rankEntries = std::move(*rows);
    race->RebuildRankList();
  } else {
    clans->entries = std::move(*rows);
    clans->CreateListView();
  }
}

void EventMessageHandlers::OnTwoServerValues(Message&) {}

void EventMessageHandlers::OnReceivePlayerRanking(Message& msg) {
  // Read whole whatever is on top; only a window that lists player rows takes them.
  const bool isRaceOpen = msg.ReadBoolean();
  auto rows = RankingRows::Read<PlayerRankingRow>(msg, "OnReceivePlayerRanking");
  if (!rows) return;
  const auto game = GameScreen::GetInstanceOrNull();
  auto* top = game ? game->topWindow : nullptr;
  if (top == nullptr) return;
  if (auto* race = dynamic_cast<TopRaceWindow*>(top)) {
    race->rankEntries = std::move(*rows);
    race->isRaceOpen = isRaceOpen;
    race->RebuildRankList();
  } else if (auto* feats = dynamic_cast<FeatsRankingWindow*>(top)) {
    feats->rows = std::move(*rows);
    feats->RefreshRows();
  } else if (auto* village = dynamic_cast<VillageBattlefieldRankingWindow*>(top)) {
    village->allRows = std::move(*rows);
    village->RefreshRows();
  }
}

void EventMessageHandlers::OnReceiveVillageBattlefieldRanking(Message& msg) {
  msg.ReadBoolean();
  auto rows = RankingRows::Read<PlayerRankingRow>(msg, "OnReceiveVillageBattlefieldRanking");
  const auto game = GameScreen::GetInstanceOrNull();
  if (!rows || !game) return;
  // The answer to the request of the village window on top: the window that takes its place
  // does not ask again (it would be answered the same way, without end).
  const bool answersOpenWindow = dynamic_cast<VillageBattlefieldRankingWindow*>(game->topWindow) != nullptr;
  // What is on top must be found out before OpenWindow below changes it. With a village window on
  // top the second argument is false; when the ranking arrives without one it is true.
  auto window = std::make_shared<VillageBattlefieldRankingWindow>(game.get(), !answersOpenWindow);
  window->allRows = std::move(*rows);
  window->RefreshRows();
  game->OpenWindow(window);
}

namespace {

// The blessing wheel when it is the game screen's top window: its answers are applied only then.
BlessingWheelWindow* TopBlessingWheel() {
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? dynamic_cast<BlessingWheelWindow*>(game->GetTopWindow()) : nullptr;
}

// The four signed bytes both blessing wheel answers begin with.
struct BlessingWheelFields {
  int32_t count;
  int32_t element;
  int32_t level;
  int32_t state;
};

// Reads four bytes in message order. A spin answer carries a fifth one, which its handler reads
// right after this call.
BlessingWheelFields ReadBlessingWheelFields(Message& msg) {
  BlessingWheelFields f{};
  f.count = msg.ReadByte();
  f.element = msg.ReadByte();
  f.level = msg.ReadByte();
  f.state = msg.ReadByte();
  return f;
}

}  // namespace

void EventMessageHandlers::OnBlessingWheelState(Message& msg) {
  BlessingWheelWindow* wheel = TopBlessingWheel();
  if (wheel == nullptr) return;
  const BlessingWheelFields f = ReadBlessingWheelFields(msg);
  // Unlike the match list, a short message is logged and still applied. With two bytes present,
  // count and element are real while level and state become 0.
  if (msg.RanPastEnd())
    Utils::Println("blessing wheel state: the message ended early; missing values read as 0");
  wheel->ApplyState(f.count, f.element, f.level, f.state);
}

void EventMessageHandlers::OnBlessingWheelResult(Message& msg) {
  BlessingWheelWindow* wheel = TopBlessingWheel();
  if (wheel == nullptr) return;
  const BlessingWheelFields f = ReadBlessingWheelFields(msg);
  // A missing landing element reads as 0, which names no sector: the wheel stops on the next tick.
  const int32_t landing = msg.ReadByte();
  if (msg.RanPastEnd())
    Utils::Println("blessing wheel spin: the message ended early; missing values read as 0");
  wheel->ApplySpinAnswer(f.count, f.element, f.level, f.state, landing);
}

void EventMessageHandlers::OnReceiveBachBaoRuongSpinResult(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  try {
    const SpinOutcome outcome = ReadSpinOutcome(msg);
    if (!StoreSpinOutcome(72, outcome, *game)) return;
    // The bag items follow the outcome in the message and are read before the wheel is started. If
    // that read throws, the outcome stays stored but no spin begins.
    BachBaoRuongWindow::ReadBagItems(msg, true);
    if (auto* chest = TopChest(*game)) chest->StartSpin(outcome.stopCell);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnReceiveBachBaoRuongSpinResult");
  }
}

void EventMessageHandlers::OnTreasureChestSpinState(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  const SpinOutcome outcome = ReadSpinOutcome(msg);
  // This message has the outcome but no bag items. A missing stop cell reads as 0, passes the
  // lower bound of the range test and is used like a sent one.
  if (msg.RanPastEnd()) Utils::Println("[Nuvero-Event] short message 73: its missing values read as 0");
  if (!StoreSpinOutcome(73, outcome, *game)) return;
  if (auto* chest = TopChest(*game)) chest->StartSpin(outcome.stopCell);
}

void EventMessageHandlers::OnTreasureChestSpinReset(Message&) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  // An existing state is reset in place, so other holders of the same shared object see the reset
  // too.
  if (game->shellGameState) {
    *game->shellGameState = ShellGameState();
  } else {
    game->shellGameState = std::make_shared<ShellGameState>();
  }
  // -1 in both fields clears the result of the last spin from the open chest; 0 would not do, as
  // it is a value a message can carry.
  if (auto* chest = TopChest(*game)) chest->resultLevel = chest->resultRewardType = -1;
}

}  // namespace Nuvero::Game
