/*
 * Encodes the fusion messages and answers a connection's requests from in-memory state. Answer is
 * the entry point: it first offers the frame to Greeting, then filters by command and sub, and
 * either returns a stored sheet in chunks or updates the connection's State and returns the state
 * and zone frames built from it. The frame builders are static and take no lock, so they can run
 * while Answer holds mutex_, which guards the sheets, the states and the set of greeted
 * connections.
 */
#include "testserver/FusionDesk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::IntAt;

using Game::DataWriter;

constexpr int8_t SubState = 9;
constexpr int8_t SubZone = 20;
constexpr int8_t SubChunk = 21;
constexpr int8_t SubAsk = 12;
constexpr int8_t SubToggle = 13;
constexpr int8_t SubUpgrade = 14;
constexpr int8_t SelectCommand = -122;

DataWriter Header(int8_t sub, int32_t charId) {
  DataWriter body;
  body.WriteByte(sub);
  body.WriteInt(charId);
  return body;
}

}  // namespace

std::vector<uint8_t> FusionDesk::StateFrame(int32_t charId, const State& s) {
  DataWriter body = Header(SubState, charId);
  body.WriteBoolean(s.unlocked);
  body.WriteByte(s.level);
  body.WriteBoolean(s.active);
  body.WriteLong(s.freeMs);
  body.WriteLong(s.extraMs);
  body.WriteByte(s.percent);
  body.WriteByte(s.nextPercent);
  body.WriteInt(s.shardsNeeded);
  body.WriteLong(s.goldNeeded);
  body.WriteInt(s.shardsOwned);
  body.WriteLong(s.goldOwned);
  body.WriteByte(s.maxLevel);
  return ServerFrames::Plain(Command, body.ToByteArray());
}

std::vector<uint8_t> FusionDesk::ZoneFrame(int32_t charId, int8_t level, bool active) {
  DataWriter body = Header(SubZone, charId);
  body.WriteByte(level);
  body.WriteBoolean(active);
  return ServerFrames::Plain(Command, body.ToByteArray());
}

// The length field is written as given and is not compared with data, so a caller can announce a
// length that differs from the bytes that follow.
std::vector<uint8_t> FusionDesk::ChunkFrame(int32_t charId, bool attack, int level, int scale, int32_t total,
                                            int32_t offset, const std::vector<uint8_t>& data,
                                            int32_t length) {
  DataWriter body = Header(SubChunk, charId);
  body.WriteByte(attack ? 1 : 0);
  body.WriteByte(level);
  body.WriteByte(scale);
  body.WriteInt(total);
  body.WriteInt(offset);
  body.WriteInt(length);
  for (uint8_t b : data) body.WriteByte(b);
  return ServerFrames::Large(Command, body.ToByteArray());
}

std::vector<std::vector<uint8_t>> FusionDesk::SheetFrames(int32_t charId, bool attack, int level, int scale,
                                                          const std::vector<uint8_t>& sheet, size_t chunkSize,
                                                          const std::vector<size_t>& order) {
  // A chunk size of 0 is raised to 1, as the next line divides by it. That division rounds up:
  // 10000 bytes in chunks of 4096 give 3 chunks, the last from offset 8192 with 1808 bytes, and an
  // empty sheet gives 0 chunks and so no frames.
  const size_t size = std::max<size_t>(1, chunkSize);
  const size_t count = (sheet.size() + size - 1) / size;
  std::vector<size_t> indexes = order;
  if (indexes.empty())
    for (size_t i = 0; i < count; ++i) indexes.push_back(i);
  std::vector<std::vector<uint8_t>> frames;
  const auto total = static_cast<int32_t>(sheet.size());
  for (size_t index : indexes) {
    // An index past the end is dropped rather than sent as an empty chunk; a repeated index sends
    // its chunk again.
    if (index >= count) continue;
    const size_t from = index * size;
    const size_t to = std::min(sheet.size(), from + size);
    const std::vector<uint8_t> data(sheet.begin() + static_cast<std::ptrdiff_t>(from),
                                    sheet.begin() + static_cast<std::ptrdiff_t>(to));
    frames.push_back(ChunkFrame(charId, attack, level, scale, total, static_cast<int32_t>(from), data,
                                static_cast<int32_t>(data.size())));
  }
  return frames;
}

void FusionDesk::SetSheet(bool attack, int level, int scale, std::vector<uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  sheets_[{attack, level, scale}] = std::move(bytes);
}

// Must be called without the lock held, since SetSheet takes the non-recursive mutex for each
// file.
int FusionDesk::LoadSheets(const std::string& dir) {
  int loaded = 0;
  for (bool attack : {false, true}) {
    for (int level = 1; level <= 10; ++level) {
      for (int scale = 1; scale <= 4; ++scale) {
        const auto file =
            std::filesystem::path(dir) / (std::string(attack ? "attack_" : "idle_") + std::to_string(level) +
                                          "_x" + std::to_string(scale) + ".png");
        std::ifstream in(file, std::ios::binary);
        // Missing files are normal: 80 names are tried, and those that open are counted.
        if (!in) continue;
        SetSheet(attack, level, scale, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
        ++loaded;
      }
    }
  }
  return loaded;
}

std::vector<std::vector<uint8_t>> FusionDesk::Greeting(const ClientFrame& frame) {
  if (!start_.active || frame.cmd == SelectCommand || greeted_.count(frame.connection) != 0) return {};
  const auto charId = ids_ ? ids_(frame.connection) : std::nullopt;
  if (!charId) return {};
  // Marked only once the character id is known, so a frame that comes too early leaves the
  // greeting due for a later one.
  greeted_.insert(frame.connection);
  const State& state = states_.try_emplace(frame.connection, start_).first->second;
  return {StateFrame(*charId, state), ZoneFrame(*charId, state.level, state.active)};
}

std::vector<std::vector<uint8_t>> FusionDesk::Answer(const ClientFrame& frame) {
  {
    // The greeting test comes before the filters below, so a movement frame can set it off too,
    // and the frame that does gets the greeting as its whole answer. The block releases this lock
    // before the second one is taken; locking mutex_ twice in one thread would hang.
    std::lock_guard lock(mutex_);
    auto greeting = Greeting(frame);
    if (!greeting.empty()) return greeting;
  }
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != Command) return {};
  const auto sub = frame.Sub();
  if (!sub) return {};
  const auto& p = frame.payload;
  std::lock_guard lock(mutex_);
  if (*sub == SubChunk) {
    if (p.size() < 8) return {};
    const int32_t charId = IntAt(p, 1);
    const bool attack = p[5] != 0;
    const int level = p[6];
    const int scale = p[7];
    const auto sheet = sheets_.find({attack, level, scale});
    if (sheet == sheets_.end()) return {ChunkFrame(charId, attack, level, scale, 0, 0, {}, 0)};
    return SheetFrames(charId, attack, level, scale, sheet->second, chunkSize_);
  }
  if (*sub != SubAsk && *sub != SubToggle && *sub != SubUpgrade) return {};
  // ids_ runs under the lock, so the callback must not call back into this desk's locking methods.
  const auto charId = ids_ ? ids_(frame.connection) : std::nullopt;
  if (!charId) return {};
  auto [it, added] = states_.try_emplace(frame.connection, start_);
  State& state = it->second;
  // A toggle without its on byte leaves the state unchanged and is still answered with it, as is
  // an upgrade at maxLevel.
  if (*sub == SubToggle && p.size() >= 6) state.active = p[5] != 0;
  if (*sub == SubUpgrade && state.level < state.maxLevel) ++state.level;
  std::vector<std::vector<uint8_t>> frames = {StateFrame(*charId, state)};
  frames.push_back(ZoneFrame(*charId, state.level, state.active));
  return frames;
}

}  // namespace Nuvero::Tools
