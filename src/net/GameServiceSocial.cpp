// The social requests: chat and voice, clans, friends and enemies, parties,
// duels and the arena.
#include "core/Message.h"
#include "net/GameService.h"

namespace Nuvero::Game {

// Every chat channel below has its own command number, and the text is the whole body except in
// SendWorldChat, so a wrong number sends the line to another channel without any local error.
void GameService::SendNearbyChat(std::u16string_view text) {
  SendWithText(Create(21), text);
}

// Built by hand because two values go out: the flag first, then the text. The fields are written
// without names, so this order is the message layout and must not change on its own.
void GameService::SendWorldChat(bool loudspeaker, std::u16string_view text) {
  auto message = Create(22);
  message->WriteBoolean(loudspeaker);
  message->WriteUTF(text);
  Send(message);
}

void GameService::SendVillageChat(std::u16string_view text) {
  SendWithText(Create(23), text);
}

void GameService::SendClassChat(std::u16string_view text) {
  SendWithText(Create(24), text);
}

void GameService::SendClanChat(std::u16string_view text) {
  SendWithText(Create(25), text);
}

void GameService::SendPartyChat(std::u16string_view text) {
  SendWithText(Create(26), text);
}

void GameService::SendSystemChat(std::u16string_view text) {
  SendWithText(Create(27), text);
}

void GameService::SendPrivateChat(std::u16string_view text) {
  SendWithText(Create(28), text);
}

// This channel lies outside the run 21 to 28 that the other chats use; its negative number is as
// much a plain command as theirs.
void GameService::SendCrossServerChat(std::u16string_view text) {
  SendWithText(Create(-59), text);
}

// Shares both its first number, -123, and its body with SendVoiceMessage. Only the second number,
// -34 against -33, tells the two requests apart.
void GameService::RequestVoiceUploadToken(bool toClan) {
  SendWithBool(Create(-123, -34), toClan);
}

// Carries nothing but the clan flag: no audio and no token are passed in this request.
void GameService::SendVoiceMessage(bool toClan) {
  SendWithBool(Create(-123, -33), toClan);
}

// ---- Clan ------------------------------------------------------------------------

void GameService::AcceptClanInviteFrom(std::u16string_view inviterName) {
  // Answers to an invitation and answers to a join request interleave: -100 and -102 accept and
  // decline an invitation, -101 and -103 accept and decline a request. Both kinds carry just one
  // name, so a swapped number still yields a well-formed message.
  SendWithText(Create(-123, -100), inviterName);
}

void GameService::DeclineClanInviteFrom(std::u16string_view inviterName) {
  SendWithText(Create(-123, -102), inviterName);
}

// The name is that of the player who asked to join, whereas the invitation answers above name the
// player who invited.
void GameService::AcceptClanJoinRequestFrom(std::u16string_view requesterName) {
  SendWithText(Create(-123, -101), requesterName);
}

void GameService::DeclineClanJoinRequestFrom(std::u16string_view requesterName) {
  SendWithText(Create(-123, -103), requesterName);
}

void GameService::InviteToClan(std::u16string_view name) {
  SendWithText(Create(-123, -105), name);
}

// Takes the name of a member, not of a clan; RequestJoinClan is the variant that takes the clan's
// own name, under -92.
void GameService::RequestJoinPlayerClan(std::u16string_view memberName) {
  SendWithText(Create(-123, -104), memberName);
}

// Name and tag are both strings, so the compiler does not notice swapped arguments or swapped
// writes; the name goes first.
void GameService::CreateClan(std::u16string_view name, std::u16string_view tag) {
  auto message = Create(-123, -106);
  message->WriteUTF(name);
  message->WriteUTF(tag);
  Send(message);
}

void GameService::RequestJoinClan(std::u16string_view clanName) {
  SendWithText(Create(-123, -92), clanName);
}

// The role follows the name as a single byte, so its value has to fit into one.
void GameService::ChangeClanRole(std::u16string_view name, int role) {
  auto message = Create(-123, -99);
  message->WriteUTF(name);
  message->WriteByte(role);
  Send(message);
}

// The amount follows the name as a full 32-bit integer, unlike the one-byte role in
// ChangeClanRole.
void GameService::PayClanSalary(std::u16string_view name, int32_t silver) {
  auto message = Create(-123, -98);
  message->WriteUTF(name);
  message->WriteInt(silver);
  Send(message);
}

void GameService::ExpelClanMember(std::u16string_view name) {
  SendWithText(Create(-123, -97), name);
}

void GameService::LeaveClan() {
  Send(-123, -96);
}

// Donating and withdrawing have separate numbers, -95 and -94, so the direction lies in the
// command and not in the sign of the amount.
void GameService::DonateClanFund(int32_t silver) {
  SendWithInt(Create(-123, -95), silver);
}

void GameService::WithdrawClanFund(int32_t silver) {
  SendWithInt(Create(-123, -94), silver);
}

void GameService::SetClanAnnouncement(std::u16string_view text) {
  SendWithText(Create(-123, -93), text);
}

// Only the name is sent, not the wanted state, so the caller cannot ask for "muted" or "not muted"
// explicitly.
void GameService::ToggleClanMemberMute(std::u16string_view name) {
  SendWithText(Create(-123, -91), name);
}

void GameService::UnlockClanSkill(int skillId) {
  SendWithByte(Create(-123, -68), skillId);
}

// The index is sent as a 16-bit value, while the skill id in UnlockClanSkill is sent as one byte;
// each has to fit its width.
void GameService::DistributeClanItem(int clanItemIndex) {
  SendWithShort(Create(-123, -84), clanItemIndex);
}

// ---- Friends, enemies and other players ----------------------------------------

void GameService::SendUnknownPlayerRequest(std::u16string_view playerName) {
  SendWithText(Create(-123, -54), playerName);
}

void GameService::AddFriend(std::u16string_view name) {
  SendWithText(Create(79), name);
}

void GameService::RemoveFriend(std::u16string_view name) {
  SendWithText(Create(76), name);
}

void GameService::RemoveEnemy(std::u16string_view name) {
  SendWithText(Create(-18), name);
}

// ---- Party, duel and arena -------------------------------------------------------

void GameService::AddToParty(std::u16string_view playerName) {
  // Shares command 41 with CreateParty. The name in the body is what sets the two apart: with it a
  // player is added, without it the request is the bare command.
  SendWithText(Create(41), playerName);
}

// The commands 38 to 40 also carry one name each, but its role differs: the leader's for 38 and
// 39, the requester's for 40.
void GameService::RequestJoinParty(std::u16string_view leaderName) {
  SendWithText(Create(39), leaderName);
}

void GameService::DeclinePartyInvite(std::u16string_view leaderName) {
  SendWithText(Create(38), leaderName);
}

void GameService::DeclinePartyJoinRequest(std::u16string_view requesterName) {
  SendWithText(Create(40), requesterName);
}

void GameService::RequestPartyInfo() {
  Send(43);
}

// The body stays empty on purpose, since command 41 with a name is AddToParty.
void GameService::CreateParty() {
  Send(41);
}

void GameService::LeaveParty() {
  Send(44);
}

// Sends no wanted state, just as the clan mute toggle does not.
void GameService::TogglePartyLock() {
  Send(42);
}

void GameService::SearchParties() {
  Send(45);
}

void GameService::ChangePartyLeader(std::u16string_view name) {
  SendWithText(Create(46), name);
}

void GameService::KickPartyMember(std::u16string_view name) {
  SendWithText(Create(47), name);
}

// Duel commands lie side by side: 30 declines, 31 accepts and 32 invites, each with the other
// player's name.
void GameService::AcceptDuel(std::u16string_view requesterName) {
  SendWithText(Create(31), requesterName);
}

void GameService::DeclineDuel(std::u16string_view requesterName) {
  SendWithText(Create(30), requesterName);
}

// The arena uses negative numbers, and the invitation, -93, is not next to its answers, -90 and
// -91: the bet, -92, lies between them.
void GameService::AcceptArenaInvite(std::u16string_view requesterName) {
  SendWithText(Create(-90), requesterName);
}

void GameService::DeclineArenaInvite(std::u16string_view requesterName) {
  SendWithText(Create(-91), requesterName);
}

void GameService::InviteToArena(std::u16string_view targetName) {
  SendWithText(Create(-93), targetName);
}

void GameService::PlaceArenaBet(int32_t silver) {
  SendWithInt(Create(-92), silver);
}

void GameService::InviteToDuel(std::u16string_view targetName) {
  SendWithText(Create(32), targetName);
}

}  // namespace Nuvero::Game
