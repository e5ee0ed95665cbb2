#include "features/events/EventMessageHandlers.h"

#include "core/Message.h"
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

void EventMessageHandlers::OnReceiveClanRanking(Message&) {}

void EventMessageHandlers::OnTwoServerValues(Message&) {}

void EventMessageHandlers::OnReceivePlayerRanking(Message&) {}

void EventMessageHandlers::OnBlessingWheelState(Message&) {}

void EventMessageHandlers::OnBlessingWheelResult(Message&) {}

void EventMessageHandlers::OnReceiveBachBaoRuongSpinResult(Message&) {}

void EventMessageHandlers::OnTreasureChestSpinState(Message&) {}

void EventMessageHandlers::OnTreasureChestSpinReset(Message&) {}

}  // namespace Nuvero::Game
