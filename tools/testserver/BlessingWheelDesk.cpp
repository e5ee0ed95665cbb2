/*
 * Runs one wheel, shared by all connections of the desk and guarded by a mutex. State requests
 * only read it, while a spin request either claims, spins or, with no spins left, repeats the
 * state.
 */
#include "testserver/BlessingWheelDesk.h"

#include "core/DataWriter.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

constexpr int8_t Elements = 5;

void WriteState(Game::DataWriter& body, const BlessingWheelDesk::State& state) {
  body.WriteByte(state.spins);
  body.WriteByte(state.element);
  body.WriteByte(state.level);
  body.WriteByte(state.state);
}

}  // namespace

std::vector<uint8_t> BlessingWheelDesk::StateFrame(const State& state) {
  Game::DataWriter body;
  WriteState(body, state);
  return ServerFrames::Plain(StateCommand, body.ToByteArray());
}

std::vector<uint8_t> BlessingWheelDesk::SpinFrame(const State& state, int8_t landing) {
  Game::DataWriter body;
  WriteState(body, state);
  body.WriteByte(landing);
  return ServerFrames::Plain(SpinCommand, body.ToByteArray());
}

std::vector<std::vector<uint8_t>> BlessingWheelDesk::Answer(const ClientFrame& frame) {
  // Both requests are bare commands, so a frame with a payload gets no answer.
  if (frame.kind == ClientFrameKind::Movement || !frame.payload.empty()) return {};
  std::lock_guard<std::mutex> guard(lock);
  if (frame.cmd == StateCommand) return {StateFrame(wheel)};
  if (frame.cmd != SpinCommand) return {};
  // Checked before the spin count, so a claim costs no spin and works at zero spins.
  if (wheel.state == 2) {
    wheel.level = 0;
    wheel.state = 0;
    return {SpinFrame(wheel, 0)};
  }
  if (wheel.spins <= 0) return {SpinFrame(wheel, 0)};
  --wheel.spins;
  // Steps through 1 to 5 and wraps: 0 gives 1, 4 gives 5, and 5 % 5 + 1 gives 1 again.
  lastLanding = static_cast<int8_t>(lastLanding % Elements + 1);
  wheel.element = lastLanding;
  ++wheel.level;
  wheel.state = wheel.level >= ClaimLevel ? 2 : 1;
  return {SpinFrame(wheel, lastLanding)};
}

}  // namespace Nuvero::Tools
