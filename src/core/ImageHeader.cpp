/*
 * Sorts image bytes into stored forms by their signatures, undoes the 51-byte lock and reads pixel
 * sizes from the header alone. TryReadSize runs the whole path: UnlockIfNeeded asks Detect for the
 * form and gives back plain bytes, which the PNG reader and then the JPEG reader try.
 * IsWholePicture expects bytes that are already plain and does not unlock them. The signature
 * tests check the length themselves, so they can be called on short or empty data.
 */
#include "core/ImageHeader.h"

#include <zlib.h>

#include <algorithm>

namespace Nuvero::Game {

namespace {
bool StartsPlain(const std::vector<uint8_t>& data) {
  return ImageHeader::IsPngSignature(data, 0) || ImageHeader::IsJpegSignature(data, 0);
}
}  // namespace

// The order of the tests settles overlapping cases: a marked prefix followed directly by a plain
// image is reported as Prefixed, so Marked is left for a tail without a plain signature.
LockedImageFile::Form LockedImageFile::Detect(const std::vector<uint8_t>& data) {
  constexpr size_t n = ImageHeader::LockHeaderLength;
  if (StartsPlain(data)) {
    return Form::Plain;
  }
  if (data.size() > n) {
    if (ImageHeader::IsPngSignature(data, n) || ImageHeader::IsJpegSignature(data, n)) {
      return Form::Prefixed;
    }
    if (ImageHeader::HasNuveroLockPrefix(data)) {
      return Form::Marked;
    }
  }
  if (data.size() >= n && ImageHeader::IsReversedHeaderSignature(data)) {
    return Form::Reversed;
  }
  return Form::Unknown;
}

bool ImageHeader::IsWholePicture(const std::vector<uint8_t>& plain) {
  if (IsPngSignature(plain, 0)) {
    // The 8-byte signature, then chunks: length, type, data, CRC-32 of type and data.
    constexpr size_t SignatureLength = 8;
    constexpr size_t ChunkFrame = 12;
    size_t at = SignatureLength;
    while (at + ChunkFrame <= plain.size()) {
      const auto length = static_cast<uint32_t>(ReadBigEndianInt32(plain, at));
      // The loop condition keeps this subtraction from wrapping below zero. With 100 bytes and a
      // chunk at 33, at most 100 - 33 - 12 = 55 data bytes fit.
      if (length > plain.size() - at - ChunkFrame) return false;
      const uint8_t* type = plain.data() + at + 4;
      const auto crc = static_cast<uint32_t>(ReadBigEndianInt32(plain, at + 8 + length));
      if (::crc32(0L, type, static_cast<uInt>(length + 4)) != crc) return false;
      if (std::equal(type, type + 4, "IEND")) return true;
      at += ChunkFrame + length;
    }
    return false;
  }
  if (IsJpegSignature(plain, 0)) {
    constexpr size_t EndSearch = 64;
    // Stopping at 2 keeps the opening marker out of the search; in a 4-byte file only the pair at
    // 2 and 3 is tested.
    const size_t from = plain.size() > EndSearch ? plain.size() - EndSearch : 2;
    for (size_t i = plain.size() - 1; i > from; --i) {
      if (plain[i - 1] == JpegMarkerPrefix && plain[i] == JpegEndOfImage) return true;
    }
    return false;
  }
  return true;
}

bool ImageHeader::IsPngSignature(const std::vector<uint8_t>& data, int64_t offset) {
  if (offset < 0 || data.size() < static_cast<uint64_t>(offset) + 4) {
    return false;
  }
  const auto o = static_cast<size_t>(offset);
  return data[o] == 0x89 && data[o + 1] == 'P' && data[o + 2] == 'N' && data[o + 3] == 'G';
}

bool ImageHeader::IsJpegSignature(const std::vector<uint8_t>& data, int64_t offset) {
  if (offset < 0 || data.size() < static_cast<uint64_t>(offset) + 2) {
    return false;
  }
  const auto o = static_cast<size_t>(offset);
  return data[o] == JpegMarkerPrefix && data[o + 1] == JpegStartOfImage;
}

bool ImageHeader::HasNuveroLockPrefix(const std::vector<uint8_t>& data) {
  return data.size() >= NuveroLockAscii.size() &&
         std::equal(NuveroLockAscii.begin(), NuveroLockAscii.end(), data.begin());
}

bool ImageHeader::IsReversedHeaderSignature(const std::vector<uint8_t>& data) {
  if (data.size() < LockHeaderLength) {
    return false;
  }
  // Reversal moves byte 0 to index 50 and byte 1 to 49, so the signature is read backwards from
  // the end of the block.
  return (data[50] == 0xFF && data[49] == 0xD8) ||
         (data[50] == 0x89 && data[49] == 'P' && data[48] == 'N' && data[47] == 'G');
}

void ImageHeader::ReverseFirst51InPlace(std::vector<uint8_t>& buffer) {
  if (buffer.size() < LockHeaderLength) {
    return;
  }
  // Index 25 is the middle and stays put. The swap is its own inverse, so a second call restores
  // the buffer.
  for (size_t i = 0; i <= 24; ++i) {
    std::swap(buffer[i], buffer[50 - i]);
  }
}

ImageBytes ImageHeader::UnlockIfNeeded(const ImageBytes& data) {
  if (data == nullptr || data->size() < 4) {
    return data;
  }
  const std::vector<uint8_t>& d = *data;
  switch (LockedImageFile::Detect(d)) {
    case LockedImageFile::Form::Prefixed:
      return std::make_shared<const std::vector<uint8_t>>(d.begin() + LockHeaderLength, d.end());
    case LockedImageFile::Form::Marked: {
      std::vector<uint8_t> tail(d.begin() + LockHeaderLength, d.end());
      // A marked tail that is not recognised as reversed is still returned without its prefix.
      if (tail.size() >= LockHeaderLength && IsReversedHeaderSignature(tail)) {
        ReverseFirst51InPlace(tail);
      }
      return std::make_shared<const std::vector<uint8_t>>(std::move(tail));
    }
    case LockedImageFile::Form::Reversed: {
      std::vector<uint8_t> copy = d;
      ReverseFirst51InPlace(copy);
      return std::make_shared<const std::vector<uint8_t>>(std::move(copy));
    }
    case LockedImageFile::Form::Plain:
    case LockedImageFile::Form::Unknown:
      break;
  }
  return data;
}

// A first byte of 0x80 or more gives a negative value, which TryReadPngSize rejects and the chunk
// walk casts back to unsigned.
int32_t ImageHeader::ReadBigEndianInt32(const std::vector<uint8_t>& data, size_t offset) {
  if (data.size() < offset + 4) {
    return 0;
  }
  return static_cast<int32_t>(
      static_cast<uint32_t>(data[offset]) << 24 | static_cast<uint32_t>(data[offset + 1]) << 16 |
      static_cast<uint32_t>(data[offset + 2]) << 8 | static_cast<uint32_t>(data[offset + 3]));
}

bool ImageHeader::IsStartOfFrame(uint8_t m) {
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

bool ImageHeader::TryReadPngSize(const std::vector<uint8_t>& data, int32_t& width, int32_t& height) {
  if (data.size() < PngMinimumLength || !IsPngSignature(data, 0)) {
    return false;
  }
  width = ReadBigEndianInt32(data, PngSizeOffset);
  height = ReadBigEndianInt32(data, PngSizeOffset + 4);
  return width > 0 && height > 0;
}

bool ImageHeader::TryReadJpegSize(const std::vector<uint8_t>& data, int32_t& width, int32_t& height) {
  if (data.size() < 4 || !IsJpegSignature(data, 0)) {
    return false;
  }
  const size_t length = data.size();
  size_t pos = 2;
  while (pos + 3 < length && data[pos] == JpegMarkerPrefix) {
    const uint8_t m = data[pos + 1];
    if (m == JpegTemporary || (m >= JpegFirstRestart && m <= JpegStartOfImage)) {
      pos += 2;
    } else if (m == JpegEndOfImage || m == JpegStartOfScan) {
      return false;
    } else if (m == 0xFF) {
      // A run of 0xFF before a marker is padding: one step makes the next 0xFF the prefix under
      // test.
      pos += 1;
    } else {
      const size_t segment = static_cast<size_t>(data[pos + 2]) * 256 + data[pos + 3];
      if (IsStartOfFrame(m)) {
        if (pos + 8 >= length) {
          return false;
        }
        // Marker, length and sample precision take five bytes, and height comes before width.
        // Bytes 0x04 0x38 give 4 * 256 + 56 = 1080.
        height = data[pos + 5] * 256 + data[pos + 6];
        width = data[pos + 7] * 256 + data[pos + 8];
        return width != 0 && height > 0;
      }
      // The stored length counts its own two bytes but not the marker's two: length 16 at position
      // 2 leads to position 20.
      pos += segment + 2;
    }
  }
  return false;
}

bool ImageHeader::TryReadSize(const ImageBytes& data, int32_t& width, int32_t& height) {
  width = 0;
  height = 0;
  if (data == nullptr) {
    return false;
  }
  const ImageBytes plain = UnlockIfNeeded(data);
  if (TryReadPngSize(*plain, width, height)) {
    return true;
  }
  // The PNG attempt may have stored a value before failing, such as a width beside a zero height,
  // so both are cleared.
  width = 0;
  height = 0;
  if (TryReadJpegSize(*plain, width, height)) {
    return true;
  }
  width = 0;
  height = 0;
  return false;
}

}  // namespace Nuvero::Game
