#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Nuvero::Game {

class CommandTable;
class Message;

// The server commands of chat, friends, party, duels and mail: each command has its named handler here,
// registered with the command table. A handler whose area is not built yet
// reads nothing; the message is then dropped as an unhandled one would be.
class SocialMessageHandlers {
 public:
  static void Register(CommandTable& table);

  // -93: arena duel invitation
  static void OnArenaDuelInvitation(Message& msg);
  // -59: cross-server chat
  static void OnReceiveCrossServerChat(Message& msg);
  // -18: enemy removed
  static void OnReceiveEnemyRemoved(Message& msg);
  // -17: enemy added
  static void OnReceiveEnemyAdded(Message& msg);
  // 18: vendetta ended
  static void OnReceiveCuuSatCancel(Message& msg);
  // 19: vendetta started
  static void OnReceiveCuuSatStart(Message& msg);
  // 21: nearby chat
  static void OnReceiveNearbyChat(Message& msg);
  // 22: world chat with an item link
  static void OnWorldChatItemLink(Message& msg);
  // 23: village chat
  static void OnReceiveVillageChat(Message& msg);
  // 24: class chat
  static void OnReceiveClassChat(Message& msg);
  // 25: clan chat
  static void OnReceiveClanChat(Message& msg);
  // 26: party chat
  static void OnReceivePartyChat(Message& msg);
  // 27: system chat
  static void OnReceiveSystemChat(Message& msg);
  // 28: private chat
  static void OnReceivePrivateChat(Message& msg);
  // 29: duel result
  static void OnReceiveDuelResult(Message& msg);
  // 31: duel starts
  static void OnReceiveDuelStart(Message& msg);
  // 32: duel invitation
  static void OnDuelInvitation(Message& msg);
  // 39: request to join the player's party
  static void OnRequestJoinPlayerParty(Message& msg);
  // 41: party invitation
  static void OnPartyInvitation(Message& msg);
  // 43: party members
  static void OnReceivePartyInfo(Message& msg);
  // 44: party left or dissolved
  static void OnPartyLeftOrDissolved(Message& msg);
  // 45: parties found
  static void OnReceivePartySearchList(Message& msg);
  // 75: enemy online state
  static void OnReceiveEnemyOnlineStatus(Message& msg);
  // 76: friend removed
  static void OnReceiveFriendRemoved(Message& msg);
  // 77: friend request
  static void OnReceiveFriendRequest(Message& msg);
  // 78: friend state
  static void OnReceiveFriendStatusUpdate(Message& msg);
  // 79: friend added
  static void OnReceiveFriendAdded(Message& msg);
  // 87: mail sent
  static void OnReceiveMailSent(Message& msg);
  // 89: mail attachments taken
  static void OnReceiveMailAttachmentsClaimed(Message& msg);
  // 97: mailbox list
  static void OnReceiveMailList(Message& msg);
  // -123 / -32: four values of the party leader
  static void OnReceivePartyLeaderValues(Message& msg);
  // -123 / -123: a reminder text in its own window
  static void OnReceiveReminder(Message& msg);
  // -123 / -33: a voice message; its key is read only when the player listens to such messages
  static void OnReceiveVoiceMessage(Message& msg);

  // The GameSettings booleans that mute voice messages: the player's own, those to the world,
  // those to the clan.
  static constexpr int32_t MuteOwnVoiceSetting = 20;
  static constexpr int32_t MuteWorldVoiceSetting = 21;
  static constexpr int32_t MuteClanVoiceSetting = 22;
  // Fetches and plays a received voice message off the main thread; installed by the client.
  static inline std::function<void(const std::u16string& voiceKey)> playVoiceMessage;
};

}  // namespace Nuvero::Game
