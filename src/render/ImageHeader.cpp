/*
 * Tells by their first bytes whether data is a PNG, a JPEG or a locked form of either, and
 * rebuilds the plain bytes. UnlockIfNeeded tries the cases in a fixed order: plain image, image
 * behind a prefix, then reversed start. The signature checks test the length before reading, so
 * short input gives false.
 */
#include "render/ImageHeader.h"

#include <algorithm>
#include <cstring>

namespace Nuvero::Game {

namespace {
constexpr char kLockMarker[] = "NUVE_RO_LOCK";
// Without the string's closing zero, which the file doesn't contain: 12 bytes.
constexpr size_t kLockMarkerLength = sizeof kLockMarker - 1;
}  // namespace

bool ImageHeader::IsPngSignature(std::span<const uint8_t> data, size_t offset) {
  return data.size() >= offset + 4 && data[offset] == 0x89 && data[offset + 1] == 'P' &&
         data[offset + 2] == 'N' && data[offset + 3] == 'G';
}

bool ImageHeader::IsJpegSignature(std::span<const uint8_t> data, size_t offset) {
  return data.size() >= offset + 2 && data[offset] == 0xFF && data[offset + 1] == 0xD8;
}

bool ImageHeader::HasNuveroLockPrefix(std::span<const uint8_t> data) {
  return data.size() >= kLockMarkerLength && std::memcmp(data.data(), kLockMarker, kLockMarkerLength) == 0;
}

bool ImageHeader::IsReversedHeaderSignature(std::span<const uint8_t> data) {
  if (data.size() < LockHeaderLength) return false;
  // Reversing 51 bytes moves index i to 50 - i, so a signature's first byte sits at 50 and its
  // second at 49.
  return (data[50] == 0xFF && data[49] == 0xD8) ||
         (data[50] == 0x89 && data[49] == 'P' && data[48] == 'N' && data[47] == 'G');
}

void ImageHeader::ReverseFirst51InPlace(std::vector<uint8_t>& buffer) {
  if (buffer.size() < LockHeaderLength) return;
  std::reverse(buffer.begin(), buffer.begin() + LockHeaderLength);
}

std::optional<std::vector<uint8_t>> ImageHeader::UnlockIfNeeded(std::span<const uint8_t> data) {
  if (data.size() < 4 || IsPngSignature(data, 0) || IsJpegSignature(data, 0)) return std::nullopt;
  if (data.size() > LockHeaderLength) {
    // An image right behind the prefix counts even without the marker.
    if (IsPngSignature(data, LockHeaderLength) || IsJpegSignature(data, LockHeaderLength))
      return std::vector<uint8_t>(data.begin() + LockHeaderLength, data.end());
    if (HasNuveroLockPrefix(data)) {
      std::vector<uint8_t> tail(data.begin() + LockHeaderLength, data.end());
      // The marked prefix can hide a reversed start as well: a 200-byte file leaves a 149-byte
      // tail, whose first 51 bytes are then turned round. A tail without that signature is
      // returned as it is.
      if (IsReversedHeaderSignature(tail)) ReverseFirst51InPlace(tail);
      return tail;
    }
  }
  if (IsReversedHeaderSignature(data)) {
    std::vector<uint8_t> copy(data.begin(), data.end());
    ReverseFirst51InPlace(copy);
    return copy;
  }
  return std::nullopt;
}

}  // namespace Nuvero::Game
