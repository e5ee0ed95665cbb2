/*
 * Builds the frames the server sends as byte vectors, numbers with the high byte first. The first
 * byte sets the kind: a plain frame starts with its command, the others with a fixed marker. Batch
 * takes finished frames from the other functions and packs them into one compressed body.
 */
#include "testserver/ServerFrames.h"

#include <stdexcept>

#include "core/Zlib.h"

namespace Nuvero::Tools::ServerFrames {

namespace {

// Writes the low 16 bits, high byte first: 0x1234 becomes 12 34. Higher bits are dropped, so
// callers check the size beforehand where it matters.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, value >> 16);
  PutU16(out, value & 0xFFFF);
}

void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

std::vector<uint8_t> Plain(int8_t cmd, const std::vector<uint8_t>& payload) {
  // The length field has two bytes; a payload of 65536 bytes would be announced as 0.
  if (payload.size() > 0xFFFF) throw std::invalid_argument("plain frame payload above 65535 bytes");
  std::vector<uint8_t> out{static_cast<uint8_t>(cmd)};
  PutU16(out, static_cast<uint32_t>(payload.size()));
  Append(out, payload);
  return out;
}

std::vector<uint8_t> Large(int8_t cmd, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> out{0x80, static_cast<uint8_t>(cmd)};
  PutU32(out, static_cast<uint32_t>(payload.size()));
  Append(out, payload);
  return out;
}

std::vector<uint8_t> Compressed(int8_t cmd, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> body = Game::Zlib::Compress(payload, 9);
  std::vector<uint8_t> out{0xB0, static_cast<uint8_t>(cmd)};
  // The length is that of the compressed stream, not of the payload before compression.
  PutU32(out, static_cast<uint32_t>(body.size()));
  Append(out, body);
  return out;
}

std::vector<uint8_t> Batch(const std::vector<std::vector<uint8_t>>& frames) {
  std::vector<uint8_t> inner;
  for (const auto& frame : frames) Append(inner, frame);
  std::vector<uint8_t> body = Game::Zlib::Compress(inner, 9);
  // The limit applies to the compressed body, so the inner frames together may be longer than
  // 65535 bytes.
  if (body.size() > 0xFFFF) throw std::invalid_argument("batch body above 65535 bytes");
  std::vector<uint8_t> out{0xB1};
  PutU16(out, static_cast<uint32_t>(frames.size()));
  PutU16(out, static_cast<uint32_t>(body.size()));
  Append(out, body);
  return out;
}

std::vector<uint8_t> Kick() {
  return {0xAA};
}

std::vector<uint8_t> MovePoint(int32_t charId, int16_t x, int16_t y) {
  std::vector<uint8_t> out{0xAC};
  // The unsigned casts keep the bit pattern of negative numbers: -1 goes out as FF FF FF FF.
  PutU32(out, static_cast<uint32_t>(charId));
  PutU16(out, static_cast<uint16_t>(x));
  PutU16(out, static_cast<uint16_t>(y));
  return out;
}

}  // namespace Nuvero::Tools::ServerFrames
