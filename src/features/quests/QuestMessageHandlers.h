#pragma once

#include <cstdint>

namespace Nuvero::Game {

class CommandTable;
class Message;

// The server commands of quests, NPC menus and server menus: each command has its named handler here,
// registered with the command table. A handler whose area is not built yet
// reads nothing; the message is then dropped as an unhandled one would be.
class QuestMessageHandlers {
 public:
  static void Register(CommandTable& table);

  // -8: server option menu (second kind)
  static void OnServerOptionMenuSecondKind(Message& msg);
  // -6: zones of the map
  static void OnReceiveZoneList(Message& msg);
  // -5: side quest state
  static void OnReceiveSideQuestProgress(Message& msg);
  // 5: server option menu
  static void OnServerOptionMenu(Message& msg);
  // 12: quest conversation
  static void OnQuestConversation(Message& msg);
  // 54: NPC menu (and automatic NPC choices)
  static void OnNPCMenuAutomaticNPCChoices(Message& msg);
  // 103: main quest step
  static void OnReceiveMainQuestUpdate(Message& msg);
  // 122: open a feature window by function id (the first payload byte).
  static void OnReceiveOpenFunc(Message& msg);
};

}  // namespace Nuvero::Game
