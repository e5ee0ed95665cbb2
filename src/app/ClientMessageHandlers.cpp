/*
 * Joins incoming server commands to the areas that handle them, and gives lower layers callbacks
 * into the application without their depending on its classes. The lambdas capture nothing and
 * look up their targets when called, so Install can run before a login or game screen exists, but
 * has to run before the first message is handled.
 */
#include "app/ClientMessageHandlers.h"

#include "app/AppListener.h"
#include "app/VoiceMessageQueue.h"
#include "app/VoiceRecorder.h"
#include "data/DataCenter.h"
#include "data/Party.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/events/EventMessageHandlers.h"
#include "features/items/ItemMessageHandlers.h"
#include "features/quests/QuestMessageHandlers.h"
#include "features/shops/ShopMessageHandlers.h"
#include "features/social/SocialMessageHandlers.h"
#include "game/GameMessageHandlers.h"
#include "game/GameScreen.h"
#include "game/GameSessionHooks.h"
#include "game/GeneralMessages.h"
#include "mods/DiscipleMessageHandlers.h"
#include "net/CommandTable.h"
#include "net/ServerMessageHandler.h"
#include "screens/AccountMessages.h"
#include "screens/LoginPCScreen.h"
#include "world/Character.h"

namespace Nuvero::Game {

void ClientMessageHandlers::Install() {
  auto& table = CommandTable::GetInstance();
  AccountMessages::Register(table);
  GameMessageHandlers::Register(table);
  ItemMessageHandlers::Register(table);
  QuestMessageHandlers::Register(table);
  SocialMessageHandlers::Register(table);
  ShopMessageHandlers::Register(table);
  CraftingMessageHandlers::Register(table);
  EventMessageHandlers::Register(table);
  DiscipleMessageHandlers::Register(table);
  GeneralMessages::Register(table);
  GeneralMessages::startVoiceRecording = [](bool toClan, const std::u16string& token) {
    VoiceRecorder::StartWithToken(toClan, token);
  };
  SocialMessageHandlers::playVoiceMessage = [](const std::u16string& voiceKey) {
    VoiceMessageQueue::GetInstance().Enqueue(voiceKey);
  };

  auto& hooks = ServerMessageHandler::hooks;
  hooks.exitApp = [] { AppListener::Exit(); };
  // Empties the list but keeps the party object, so pointers to the party stay valid. Without a
  // party nothing happens.
  hooks.clearPartyMembers = [] {
    if (auto party = GameScreen::GetInstance()->party) party->members.clear();
  };
  // An entity id of 0 or below means that the player's character is not in play.
  hooks.isCharacterInPlay = [] { return Character::GetInstance()->idEntity > 0; };
  hooks.showNewLoginScreen = [] { DataCenter::GetInstance().SetScreen(LoginPCScreen::CreateScreen()); };
  GameSessionHooks::Install();
}

}  // namespace Nuvero::Game
