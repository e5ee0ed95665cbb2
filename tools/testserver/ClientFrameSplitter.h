#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// The kinds of frame a client writes.
enum class ClientFrameKind {
  Plain,       // [cmd][u16 length][payload]
  Compressed,  // [B0][cmd][u16 length][zlib stream]
  Large,       // [80][cmd][u32 length][zlib stream]
  Movement,    // [cmd][x s16][y s16] or [cmd][delta s8], no length
};

const char* ToString(ClientFrameKind kind);

// One frame as the client wrote it.
struct ClientFrame {
  ClientFrameKind kind = ClientFrameKind::Plain;
  int8_t cmd = 0;
  // The message payload (inflated for Compressed and Large); for Movement the
  // bytes after the command.
  std::vector<uint8_t> payload;
  // Exactly the bytes of the frame on the wire.
  std::vector<uint8_t> raw;
  // Which accepted connection it came on (0 for the first).
  int connection = 0;

  // The sub-command: the first payload byte of a message, if any.
  std::optional<int8_t> Sub() const;
};

// Cuts the client's byte stream into frames. Bytes are fed as they arrive;
// Next gives each complete frame once. The movement commands (123 and -84 with
// a point, 125, 124, -82, -83 with a step) are raw frames without a length.
class ClientFrameSplitter {
 public:
  // Largest compressed body accepted; anything above is a broken stream.
  static constexpr uint32_t MaxBodyLength = 64u << 20;

  void Feed(const uint8_t* data, size_t count);
  // The next whole frame, or none while bytes are missing. Throws
  // std::runtime_error for a stream that cannot be a client's (a compressed
  // body that does not inflate, a length above MaxBodyLength).
  std::optional<ClientFrame> Next();
  // Bytes received and not yet part of a frame.
  size_t Pending() const { return buffer_.size() - start_; }

  // The length of a raw movement frame with this first byte, or 0.
  static size_t MovementLength(int8_t cmd);

 private:
  std::vector<uint8_t> buffer_;
  size_t start_ = 0;
};

// Hex text of bytes ("05 00 01 07"), for logs and test messages.
std::string ToHex(const std::vector<uint8_t>& bytes);
// Parses hex text; blanks between bytes are optional. Throws std::invalid_argument.
std::vector<uint8_t> FromHex(const std::string& text);

}  // namespace Nuvero::Tools
