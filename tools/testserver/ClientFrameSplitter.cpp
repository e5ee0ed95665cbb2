/*
 * Cuts a client's byte stream into frames and converts bytes to and from hex text. Feed appends
 * whatever arrived, and Next decodes one frame at the read position start_, moving it forward only
 * when the frame is complete. Callers should therefore call Next until it returns nothing after
 * each Feed, since one chunk may hold several frames or only part of one. The first byte alone
 * decides which of the four layouts applies.
 */
#include "testserver/ClientFrameSplitter.h"

#include <stdexcept>

#include "core/Zlib.h"

namespace Nuvero::Tools {

const char* ToString(ClientFrameKind kind) {
  switch (kind) {
    case ClientFrameKind::Plain:
      return "plain";
    case ClientFrameKind::Compressed:
      return "compressed";
    case ClientFrameKind::Large:
      return "large";
    case ClientFrameKind::Movement:
      return "movement";
  }
  return "?";
}

// Movement bytes are coordinates or a step, so their first byte must not be taken for a
// sub-command.
std::optional<int8_t> ClientFrame::Sub() const {
  if (kind == ClientFrameKind::Movement || payload.empty()) return std::nullopt;
  return static_cast<int8_t>(payload[0]);
}

// The length includes the command byte: 5 is the command and two 16-bit coordinates, 2 is the
// command and one step byte.
size_t ClientFrameSplitter::MovementLength(int8_t cmd) {
  switch (cmd) {
    case 123:  // walk to a point
    case -84:  // move to a point
      return 5;
    case 125:
    case 124:
    case -82:
    case -83:
      return 2;
    default:
      return 0;
  }
}

void ClientFrameSplitter::Feed(const uint8_t* data, size_t count) {
  // Consumed bytes are dropped only when nothing is left unread or more than 64 KB has piled up in
  // front, so the remaining bytes aren't moved on every call.
  if (start_ > 0 && (start_ == buffer_.size() || start_ > 65536)) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), data, data + count);
}

std::optional<ClientFrame> ClientFrameSplitter::Next() {
  const size_t left = Pending();
  if (left == 0) return std::nullopt;
  const uint8_t* p = buffer_.data() + start_;
  const int8_t first = static_cast<int8_t>(p[0]);

  ClientFrame frame;
  size_t total = 0;
  // Movement is tested first because these frames carry no length; read as plain frames, their
  // coordinates would be taken for one and the stream would lose its place.
  if (size_t movement = MovementLength(first); movement > 0) {
    if (left < movement) return std::nullopt;
    frame.kind = ClientFrameKind::Movement;
    frame.cmd = first;
    frame.payload.assign(p + 1, p + movement);
    total = movement;
  } else if (p[0] == 0xB0 || p[0] == 0x80) {
    const bool large = p[0] == 0x80;
    const size_t header = large ? 6 : 4;
    if (left < header) return std::nullopt;
    // Big-endian length: bytes 00 00 01 00 give 256, and with the 6-byte header the frame takes
    // 262 bytes.
    uint32_t length = large ? (uint32_t{p[2]} << 24 | uint32_t{p[3]} << 16 | uint32_t{p[4]} << 8 | p[5])
                            : (uint32_t{p[2]} << 8 | p[3]);
    // Checked before waiting for the body, so a broken length fails at once and doesn't keep the
    // buffer growing for bytes that may never come.
    if (length > MaxBodyLength)
      throw std::runtime_error("client frame body too long: " + std::to_string(length));
    if (left < header + length) return std::nullopt;
    frame.kind = large ? ClientFrameKind::Large : ClientFrameKind::Compressed;
    frame.cmd = static_cast<int8_t>(p[1]);
    std::vector<uint8_t> body(p + header, p + header + length);
    // A throw here leaves start_ unmoved, so another Next would meet the same frame again.
    frame.payload = Game::Zlib::Decompress(body);
    total = header + length;
  } else {
    if (left < 3) return std::nullopt;
    size_t length = size_t{p[1]} << 8 | p[2];
    if (left < 3 + length) return std::nullopt;
    frame.kind = ClientFrameKind::Plain;
    frame.cmd = first;
    frame.payload.assign(p + 3, p + 3 + length);
    total = 3 + length;
  }
  frame.raw.assign(p, p + total);
  start_ += total;
  return frame;
}

std::string ToHex(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) text += ' ';
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

std::vector<uint8_t> FromHex(const std::string& text) {
  std::vector<uint8_t> bytes;
  int high = -1;
  for (char c : text) {
    int value;
    if (c >= '0' && c <= '9') {
      value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      value = c - 'A' + 10;
    } else if (c == ' ' || c == '\t') {
      // A blank may separate bytes but not split one: "05 00" and "0500" parse alike, "0 5"
      // throws.
      if (high >= 0) throw std::invalid_argument("odd hex digit in: " + text);
      continue;
    } else {
      throw std::invalid_argument("not hex: " + text);
    }
    if (high < 0) {
      high = value;
    } else {
      bytes.push_back(static_cast<uint8_t>(high << 4 | value));
      high = -1;
    }
  }
  if (high >= 0) throw std::invalid_argument("odd hex digit in: " + text);
  return bytes;
}

}  // namespace Nuvero::Tools
