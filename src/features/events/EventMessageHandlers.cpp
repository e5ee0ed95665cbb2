#include "features/events/EventMessageHandlers.h"

#include <memory>

#include "core/Message.h"
#include "features/events/ClanBattlefieldRankingWindow.h"
#include "features/events/FeatsRankingWindow.h"
#include "features/events/RankingRows.h"
#include "features/events/RewardWindows.h"
#include "features/events/VillageBattlefieldRankingWindow.h"
#include "game/GameScreen.h"
#include "net/CommandTable.h"

namespace Nuvero::Game {

void EventMessageHandlers::Register(CommandTable& table) {
  table.Register(-89, OnOfflineExperienceReportText);
  table.Register(-87, OnPlayTimeCounters);
  table.Register(-54, OnReceiveEventRanking);
  table.Register(-32, OnReceiveMatchList);
  table.Register(-31, OnAccumulatedPoints);
  table.Register(-30, OnReceiveClanRanking);
  table.Register(-28, OnTwoServerValues);
  table.Register(-22, OnReceivePlayerRanking);
  table.Register(-11, OnBlessingWheelState);
  table.Register(-10, OnBlessingWheelResult);
  table.Register(72, OnReceiveBachBaoRuongSpinResult);
  table.Register(73, OnTreasureChestSpinState);
  table.Register(74, OnTreasureChestSpinReset);
}

void EventMessageHandlers::OnOfflineExperienceReportText(Message&) {}

void EventMessageHandlers::OnPlayTimeCounters(Message& msg) {
  // Each counter is read only when the message still holds it.
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  if (msg.Available() >= 8) game->playTimeSyncTime = msg.ReadLong();
  if (msg.Available() >= 8) game->paidPlayTimeLeft = msg.ReadLong();
  if (msg.Available() >= 4) game->freePlayTimeLeft = msg.ReadInt();
}

void EventMessageHandlers::OnReceiveEventRanking(Message&) {}

void EventMessageHandlers::OnReceiveMatchList(Message&) {}

void EventMessageHandlers::OnAccumulatedPoints(Message&) {}

void EventMessageHandlers::OnReceiveClanRanking(Message& msg) {
  // Read only for a window that takes clan rows.
  const auto game = GameScreen::GetInstanceOrNull();
  auto* top = game ? game->topWindow : nullptr;
  auto* race = dynamic_cast<TopRaceWindow*>(top);
  auto* clans = dynamic_cast<ClanBattlefieldRankingWindow*>(top);
  if (race == nullptr && clans == nullptr) return;
  const bool isRaceOpen = msg.ReadBoolean();
  auto rows = RankingRows::Read<ClanRankingRow>(msg, "OnReceiveClanRanking");
  if (!rows) return;
  if (race != nullptr) {
    race->isRaceOpen = isRaceOpen;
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
  auto window = std::make_shared<VillageBattlefieldRankingWindow>(game.get(), !answersOpenWindow);
  window->allRows = std::move(*rows);
  window->RefreshRows();
  game->OpenWindow(window);
}

void EventMessageHandlers::OnBlessingWheelState(Message&) {}

void EventMessageHandlers::OnBlessingWheelResult(Message&) {}

void EventMessageHandlers::OnReceiveBachBaoRuongSpinResult(Message&) {}

void EventMessageHandlers::OnTreasureChestSpinState(Message&) {}

void EventMessageHandlers::OnTreasureChestSpinReset(Message&) {}

}  // namespace Nuvero::Game
