#include "features/quests/QuestMessageHandlers.h"

#include <exception>
#include <memory>

#include "core/Message.h"
#include "core/Utils.h"
#include "game/GameScreen.h"
#include "net/CommandTable.h"
#include "screens/SecurityCodeWindow.h"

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

void QuestMessageHandlers::OnReceiveZoneList(Message&) {}

void QuestMessageHandlers::OnReceiveSideQuestProgress(Message&) {}

void QuestMessageHandlers::OnServerOptionMenu(Message&) {}

void QuestMessageHandlers::OnQuestConversation(Message&) {}

void QuestMessageHandlers::OnNPCMenuAutomaticNPCChoices(Message&) {}

void QuestMessageHandlers::OnReceiveMainQuestUpdate(Message&) {}

void QuestMessageHandlers::OnReceiveOpenFunc(Message& msg) {
  try {
    const int32_t functionId = msg.ReadByte();
    if (functionId == SecurityCodeFunction) {
      // Only on a shown map: the window is not opened over a map still loading.
      const auto screen = GameScreen::GetInstance();
      if (screen->IsMapReady()) screen->OpenWindow(std::make_shared<SecurityCodeWindow>(screen.get(), msg));
    }
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

}  // namespace Nuvero::Game
