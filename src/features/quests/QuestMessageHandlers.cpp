#include "features/quests/QuestMessageHandlers.h"

#include "core/Message.h"
#include "features/quests/MapWindow.h"
#include "features/quests/OpenFuncHandler.h"
#include "net/CommandTable.h"

namespace Nuvero::Game {

void QuestMessageHandlers::Register(CommandTable& table) {
  table.Register(-8, OnServerOptionMenuSecondKind);
  table.Register(-6, OnReceiveZoneList);
  table.Register(-5, OnReceiveSideQuestProgress);
  table.Register(5, OnServerOptionMenu);
  table.Register(12, OnQuestConversation);
  table.Register(54, OnNPCMenuAutomaticNPCChoices);
  table.Register(103, OnReceiveMainQuestUpdate);
  table.Register(122, OnReceiveOpenFunc);
}

void QuestMessageHandlers::OnServerOptionMenuSecondKind(Message&) {}

void QuestMessageHandlers::OnReceiveZoneList(Message& msg) {
  MapWindow::OnReceiveZoneList(msg);
}

void QuestMessageHandlers::OnReceiveSideQuestProgress(Message&) {}

void QuestMessageHandlers::OnServerOptionMenu(Message&) {}

void QuestMessageHandlers::OnQuestConversation(Message&) {}

void QuestMessageHandlers::OnNPCMenuAutomaticNPCChoices(Message&) {}

void QuestMessageHandlers::OnReceiveMainQuestUpdate(Message&) {}

void QuestMessageHandlers::OnReceiveOpenFunc(Message& msg) {
  OpenFuncHandler::OnReceiveOpenFunc(msg);
}

}  // namespace Nuvero::Game
