#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Nuvero::Game {

// Recognises image bytes and gives back the plain image of a locked image file:
// a 51-byte prefix (optionally marked "NUVE_RO_LOCK") and/or the first 51 bytes
// of the image stored in reverse. Stateless; any thread.
class ImageHeader {
 public:
  static constexpr size_t LockHeaderLength = 51;

  // The plain image bytes, or nullopt when the bytes need no change (plain
  // images, short inputs, bytes that are no image). The input is never modified.
  static std::optional<std::vector<uint8_t>> UnlockIfNeeded(std::span<const uint8_t> data);

  static bool IsPngSignature(std::span<const uint8_t> data, size_t offset);
  static bool IsJpegSignature(std::span<const uint8_t> data, size_t offset);
  static bool HasNuveroLockPrefix(std::span<const uint8_t> data);
  static bool IsReversedHeaderSignature(std::span<const uint8_t> data);
  static void ReverseFirst51InPlace(std::vector<uint8_t>& buffer);
};

}  // namespace Nuvero::Game
