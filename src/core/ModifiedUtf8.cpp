#include "core/ModifiedUtf8.h"

#include "core/Errors.h"

namespace Nuvero::Game {

namespace {
[[noreturn]] void Malformed(int position) {
  throw IOException("malformed input around byte " + std::to_string(position));
}
[[noreturn]] void Partial() {
  throw IOException("malformed input: partial character at end");
}
bool IsContinuation(uint8_t b) {
  return (b & 0xC0) == 0x80;
}
}  // namespace

void ModifiedUtf8::ValidateRange(size_t size, int offset, int count) {
  if (offset < 0 || count < 0 || static_cast<size_t>(offset) + static_cast<size_t>(count) > size) {
    throw ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'count')");
  }
}

int64_t ModifiedUtf8::GetEncodedLength(std::u16string_view value) {
  int64_t length = 0;
  for (char16_t c : value) {
    if (c >= 0x0001 && c <= 0x007F) {
      length += 1;
    } else if (c <= 0x07FF) {
      length += 2;
    } else {
      length += 3;
    }
  }
  return length;
}

std::vector<uint8_t> ModifiedUtf8::GetBytes(std::u16string_view value) {
  std::vector<uint8_t> out(static_cast<size_t>(GetEncodedLength(value)));
  EncodeUnchecked(value, out.data());
  return out;
}

int ModifiedUtf8::Encode(std::u16string_view value, std::span<uint8_t> destination, int destinationOffset) {
  int64_t length = GetEncodedLength(value);
  if (destinationOffset < 0 || static_cast<int64_t>(destination.size()) - destinationOffset < length) {
    throw ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'destinationOffset')");
  }
  return EncodeUnchecked(value, destination.data() + destinationOffset);
}

int ModifiedUtf8::EncodeUnchecked(std::u16string_view value, uint8_t* destination) {
  uint8_t* out = destination;
  size_t i = 0;
  // Most game text is ASCII: copy the leading run directly.
  for (; i < value.size() && value[i] >= 0x0001 && value[i] <= 0x007F; ++i)
    *out++ = static_cast<uint8_t>(value[i]);
  for (; i < value.size(); ++i) {
    char16_t c = value[i];
    if (c >= 0x0001 && c <= 0x007F) {
      *out++ = static_cast<uint8_t>(c);
    } else if (c <= 0x07FF) {
      *out++ = static_cast<uint8_t>(0xC0 | ((c >> 6) & 0x1F));
      *out++ = static_cast<uint8_t>(0x80 | (c & 0x3F));
    } else {
      *out++ = static_cast<uint8_t>(0xE0 | ((c >> 12) & 0x0F));
      *out++ = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<uint8_t>(0x80 | (c & 0x3F));
    }
  }
  return static_cast<int>(out - destination);
}

std::u16string ModifiedUtf8::GetString(std::span<const uint8_t> bytes, int offset, int count) {
  ValidateRange(bytes.size(), offset, count);
  std::u16string out(static_cast<size_t>(count), u'\0');
  int n = DecodeUnchecked(bytes.data() + offset, count, out.data());
  out.resize(static_cast<size_t>(n));
  return out;
}

int ModifiedUtf8::Decode(std::span<const uint8_t> bytes, int offset, int count,
                         std::span<char16_t> destination) {
  ValidateRange(bytes.size(), offset, count);
  if (destination.size() < static_cast<size_t>(count)) {
    throw ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'destination')");
  }
  return DecodeUnchecked(bytes.data() + offset, count, destination.data());
}

int ModifiedUtf8::DecodeUnchecked(const uint8_t* bytes, int count, char16_t* destination) {
  int j = 0;
  int n = 0;
  for (; j < count && bytes[j] < 0x80; ++j) destination[n++] = bytes[j];
  while (j < count) {
    uint8_t b0 = bytes[j];
    switch (b0 >> 4) {
      case 0x0:
      case 0x1:
      case 0x2:
      case 0x3:
      case 0x4:
      case 0x5:
      case 0x6:
      case 0x7:
        destination[n++] = b0;
        j += 1;
        break;
      case 0xC:
      case 0xD: {
        if (j + 2 > count) Partial();
        uint8_t b1 = bytes[j + 1];
        if (!IsContinuation(b1)) Malformed(j + 2);
        destination[n++] = static_cast<char16_t>(((b0 & 0x1F) << 6) | (b1 & 0x3F));
        j += 2;
        break;
      }
      case 0xE: {
        if (j + 3 > count) Partial();
        uint8_t b1 = bytes[j + 1];
        uint8_t b2 = bytes[j + 2];
        if (!IsContinuation(b1) || !IsContinuation(b2)) Malformed(j + 2);
        destination[n++] = static_cast<char16_t>(((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
        j += 3;
        break;
      }
      default:
        Malformed(j);
    }
  }
  return n;
}

}  // namespace Nuvero::Game
