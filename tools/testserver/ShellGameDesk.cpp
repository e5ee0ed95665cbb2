/*
 * Runs a scripted chest game and a crafting counter for each connection. Answer finds the
 * connection's Player under the mutex, advances it and returns one frame. The spin count picks the
 * outcome from Game() and also the frame kind, while crafting uses its own two counters.
 */
#include "testserver/ShellGameDesk.h"

#include <algorithm>

#include "core/DataWriter.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;

void WriteOutcome(DataWriter& body, const ShellGameDesk::Outcome& outcome) {
  body.WriteByte(outcome.prizeLevel);
  body.WriteByte(outcome.stopCell);
  body.WriteByte(outcome.rewardType);
  body.WriteBoolean(outcome.chestPrize);
}

}  // namespace

const std::vector<ShellGameDesk::Outcome>& ShellGameDesk::Game() {
  static const std::vector<Outcome> game = {{0, 9, 0, false}, {1, 10, 1, false}, {1, 14, 1, true}};
  return game;
}

std::vector<uint8_t> ShellGameDesk::SpinResultFrame(const Outcome& outcome) {
  DataWriter body;
  WriteOutcome(body, outcome);
  body.WriteShort(0);
  return ServerFrames::Plain(SpinCommand, body.ToByteArray());
}

std::vector<uint8_t> ShellGameDesk::SpinStateFrame(const Outcome& outcome) {
  DataWriter body;
  WriteOutcome(body, outcome);
  return ServerFrames::Plain(StateCommand, body.ToByteArray());
}

std::vector<uint8_t> ShellGameDesk::ResetFrame() {
  return ServerFrames::Plain(ClaimCommand, {});
}

std::vector<uint8_t> ShellGameDesk::CraftFrame(int32_t progress, int32_t stamina) {
  DataWriter body;
  body.WriteInt(progress);
  body.WriteInt(stamina);
  body.WriteShort(0);
  return ServerFrames::Plain(CraftCommand, body.ToByteArray());
}

std::vector<std::vector<uint8_t>> ShellGameDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  if (frame.cmd != SpinCommand && frame.cmd != ClaimCommand && frame.cmd != CraftCommand) return {};
  // Held until the answer is built, since both the map and the Player reference into it are used
  // up to the return.
  std::lock_guard lock(mutex_);
  // A connection seen for the first time gets a new Player here, with no spins and full stamina.
  Player& player = players_[frame.connection];
  if (frame.cmd == CraftCommand) {
    player.progress += CraftProgress;
    // Stamina stops at 0, reached after 100 crafts (500 / 5), while progress goes on growing by 30
    // with each further craft.
    player.stamina = std::max(0, player.stamina - CraftStamina);
    return {CraftFrame(player.progress, player.stamina)};
  }
  if (frame.cmd == ClaimCommand) {
    // Just the spins start over; craft progress and stamina stay.
    player.spins = 0;
    return {ResetFrame()};
  }
  const auto& game = Game();
  // With three outcomes, a fourth spin without a claim finds the count at 3 and begins again at
  // outcome 0.
  if (player.spins >= game.size()) player.spins = 0;
  const Outcome& outcome = game[player.spins];
  // Read before the increment, as it decides between the result frame and the state frame below.
  const bool first = player.spins == 0;
  ++player.spins;
  return {first ? SpinResultFrame(outcome) : SpinStateFrame(outcome)};
}

}  // namespace Nuvero::Tools
