#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

using ImageBytes = std::shared_ptr<const std::vector<uint8_t>>;

// The forms in which image files are stored. The lock has no key: a fixed
// 51-byte prefix, optionally marked, and/or the first 51 bytes reversed.
class LockedImageFile {
 public:
  enum class Form {
    Plain,     // a PNG or JPEG
    Prefixed,  // 51 bytes of any content, then a plain image
    Marked,    // a prefix starting "NUVE_RO_LOCK", then a plain or reversed image
    Reversed,  // an image whose first 51 bytes are stored in reverse order
    Unknown,
  };
  static Form Detect(const std::vector<uint8_t>& data);
};

// Recognises image bytes, reads their size without decoding and unlocks them.
// Stateless; any thread.
class ImageHeader {
 public:
  static constexpr size_t PngSizeOffset = 16;
  static constexpr size_t PngMinimumLength = 24;
  static constexpr uint8_t JpegMarkerPrefix = 0xFF;
  static constexpr uint8_t JpegStartOfImage = 0xD8;
  static constexpr uint8_t JpegEndOfImage = 0xD9;
  static constexpr uint8_t JpegStartOfScan = 0xDA;
  static constexpr uint8_t JpegTemporary = 0x01;
  static constexpr uint8_t JpegFirstRestart = 0xD0;
  static constexpr uint8_t JpegLastRestart = 0xD7;
  static constexpr size_t LockHeaderLength = 51;
  static constexpr std::array<uint8_t, 12> NuveroLockAscii = {'N', 'U', 'V', 'E', '_', 'R',
                                                              'O', '_', 'L', 'O', 'C', 'K'};

  // The plain image bytes: the same array when nothing changed, else a new one.
  static ImageBytes UnlockIfNeeded(const ImageBytes& data);
  static bool TryReadSize(const ImageBytes& data, int32_t& width, int32_t& height);
  // False for plain picture bytes that were cut or damaged: a PNG whose chunks run past
  // the end, fail their CRC or end before IEND; a JPEG without its end-of-image marker
  // in its last 64 bytes. Bytes of any other kind are not judged (true).
  static bool IsWholePicture(const std::vector<uint8_t>& plain);

  static bool IsPngSignature(const std::vector<uint8_t>& data, int64_t offset);
  static bool IsJpegSignature(const std::vector<uint8_t>& data, int64_t offset);
  static bool HasNuveroLockPrefix(const std::vector<uint8_t>& data);
  static bool IsReversedHeaderSignature(const std::vector<uint8_t>& data);
  static void ReverseFirst51InPlace(std::vector<uint8_t>& buffer);
  static bool TryReadPngSize(const std::vector<uint8_t>& data, int32_t& width, int32_t& height);
  static bool TryReadJpegSize(const std::vector<uint8_t>& data, int32_t& width, int32_t& height);
  static int32_t ReadBigEndianInt32(const std::vector<uint8_t>& data, size_t offset);
  static bool IsStartOfFrame(uint8_t marker);
};

}  // namespace Nuvero::Game
