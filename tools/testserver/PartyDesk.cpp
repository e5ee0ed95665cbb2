/*
 * Keeps a small party for each client connection and answers party, friend and enemy commands with
 * frames. Answer drops commands it does not handle, locks mutex_, gets the connection's Desk from
 * DeskOf, reads an optional name from the payload and switches on the command. Only the party, its
 * lock and the greeted flag are remembered; friend and enemy replies just repeat the name sent.
 * SetPlayerNames should come before the first request, since the player's name is stored when the
 * desk is made.
 */
#include "testserver/PartyDesk.h"

#include <algorithm>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

using Game::DataWriter;

namespace {

const PartyDesk::Member Companion{u"Lan", 1, 1, 12};

void WritePlayer(DataWriter& body, const PartyDesk::Member& m) {
  body.WriteByte(m.idClass);
  body.WriteByte(m.look);
  body.WriteShort(m.level);
  body.WriteUTF(m.name);
}

std::vector<uint8_t> FoundFrame() {
  struct Found {
    bool locked;
    int8_t count;
    PartyDesk::Member leader;
  };
  // The member count is sent as written here; only the leader of each party is described.
  const Found parties[] = {
      {false, 6, {u"Minh", 0, 0, 30}}, {false, 5, {u"Hùng", 1, 1, 21}}, {true, 3, {u"Tú", 1, 0, 9}}};
  DataWriter body;
  body.WriteByte(static_cast<int>(std::size(parties)));
  for (const auto& p : parties) {
    body.WriteBoolean(p.locked);
    body.WriteByte(p.count);
    WritePlayer(body, p.leader);
  }
  return ServerFrames::Plain(PartyDesk::SearchCommand, body.ToByteArray());
}

std::vector<uint8_t> FriendAdded(const std::u16string& name) {
  DataWriter body;
  body.WriteUTF(name);
  body.WriteByte(1);
  body.WriteBoolean(true);
  return ServerFrames::Plain(PartyDesk::FriendAddedCommand, body.ToByteArray());
}

}  // namespace

void PartyDesk::SetPlayerNames(std::function<std::u16string(int connection)> names) {
  std::lock_guard lock(mutex_);
  names_ = std::move(names);
}

std::u16string PartyDesk::PlayerOf(int connection) const {
  return names_ ? names_(connection) : u"";
}

PartyDesk::Desk& PartyDesk::DeskOf(int connection) {
  // Only a newly made entry is filled, so a player who has left the party does not get the
  // companion back on the next request. The caller must hold mutex_, and names_ is called under
  // it.
  auto [it, added] = desks_.try_emplace(connection);
  if (added) it->second.members = {{PlayerOf(connection), 0, 0, 1}, Companion};
  return it->second;
}

std::vector<uint8_t> PartyDesk::PartyFrame(const std::vector<Member>& members, bool locked) {
  DataWriter body;
  body.WriteBoolean(locked);
  body.WriteByte(static_cast<int>(members.size()));
  for (const auto& m : members) WritePlayer(body, m);
  return ServerFrames::Plain(InfoCommand, body.ToByteArray());
}

std::vector<uint8_t> PartyDesk::NameFrame(int8_t cmd, const std::u16string& name) {
  DataWriter body;
  body.WriteUTF(name);
  return ServerFrames::Plain(cmd, body.ToByteArray());
}

std::vector<std::vector<uint8_t>> PartyDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  const int8_t cmd = frame.cmd;
  const bool ours = cmd == CreateOrInviteCommand || cmd == LockCommand || cmd == InfoCommand ||
                    cmd == LeaveCommand || cmd == SearchCommand || cmd == LeaderCommand ||
                    cmd == KickCommand || cmd == FriendAddedCommand || cmd == FriendRemovedCommand ||
                    cmd == EnemyRemovedCommand;
  // Leaving before DeskOf and ReadUTF means a foreign command neither makes a desk nor has its
  // payload read as a name.
  if (!ours) return {};
  std::lock_guard lock(mutex_);
  Desk& desk = DeskOf(frame.connection);
  Game::Message msg(cmd, frame.payload);
  const std::u16string name = frame.payload.empty() ? u"" : msg.ReadUTF();
  // Points at the named member, or at end() when there is none. Any change to the vector may
  // invalidate it, so each case tests it before changing members.
  auto member =
      std::find_if(desk.members.begin(), desk.members.end(), [&](const Member& m) { return m.name == name; });
  switch (cmd) {
    case InfoCommand: {
      std::vector<std::vector<uint8_t>> frames{PartyFrame(desk.members, desk.locked)};
      // The three extra frames follow the party frame once per connection; leaving the party does
      // not reset the flag.
      if (!desk.greeted) {
        desk.greeted = true;
        DataWriter request;
        request.WriteUTF(u"Hoa");
        request.WriteByte(2);
        frames.push_back(ServerFrames::Plain(FriendRequestCommand, request.ToByteArray()));
        frames.push_back(FriendAdded(Companion.name));
        DataWriter enemy;
        enemy.WriteUTF(u"Tuấn");
        enemy.WriteBoolean(true);
        frames.push_back(ServerFrames::Plain(EnemyAddedCommand, enemy.ToByteArray()));
      }
      return frames;
    }
    case CreateOrInviteCommand:
      // Without a name, a party is made only if there is none. A name already in the party, or a
      // seventh member, changes nothing, and the reply is still the current party.
      if (name.empty()) {
        if (desk.members.empty()) desk.members = {{PlayerOf(frame.connection), 0, 0, 1}};
      } else if (member == desk.members.end() && desk.members.size() < MostMembers) {
        desk.members.push_back({name, 1, 0, 10});
      }
      return {PartyFrame(desk.members, desk.locked)};
    case LockCommand:
      desk.locked = !desk.locked;
      return {PartyFrame(desk.members, desk.locked)};
    case LeaveCommand:
      // The emptied desk stays in the map, greeted included, so a later nameless create starts
      // with the player alone.
      desk.members.clear();
      desk.locked = false;
      return {ServerFrames::Plain(LeaveCommand, {})};
    case SearchCommand:
      return {FoundFrame()};
    case LeaderCommand:
      // Moves the member to the front, the leader's place, and keeps the order of the others: A,
      // B, C, D with C named becomes C, A, B, D.
      if (member != desk.members.end()) std::rotate(desk.members.begin(), member, member + 1);
      return {PartyFrame(desk.members, desk.locked)};
    case KickCommand:
      // The leader at the front cannot be removed this way; the party comes back unchanged.
      if (member != desk.members.end() && member != desk.members.begin()) desk.members.erase(member);
      return {PartyFrame(desk.members, desk.locked)};
    case FriendAddedCommand:
      return {FriendAdded(name)};
    default:
      // Only friend removed and enemy removed get here, and both are echoed under their own
      // command.
      return {NameFrame(cmd, name)};
  }
}

}  // namespace Nuvero::Tools
