// Utils: the saved-text scrambler and the unlocking and inflating of resource bytes.
#include <zlib.h>

#include "core/Errors.h"
#include "core/ScrambledText.h"
#include "core/Utils.h"
#include "core/ImageHeader.h"

namespace Nuvero::Game {

namespace {

// Offset of audio files whose length is a multiple of 256. No packaged audio
// uses the offset form yet; it must match whatever produces such files.
constexpr uint8_t kAudioFallbackOffset = 0;

// A whole zlib stream: the two header bytes are checked and skipped and the
// rest inflated as raw deflate (the Adler-32 trailer is not verified). Throws
// InvalidDataException for anything that is not a complete stream.
Utils::Bytes InflateZlib(const Utils::Bytes& data) {
  if (data.size() < 2 || (data[0] & 0x0F) != 8) throw InvalidDataException("not a zlib stream");
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw InvalidDataException("inflate could not start");
  Utils::Bytes out;
  uint8_t chunk[16384];
  stream.next_in = const_cast<Bytef*>(data.data() + 2);
  stream.avail_in = static_cast<uInt>(data.size() - 2);
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // input ended inside the stream
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) throw InvalidDataException("corrupt or truncated deflate data");
  return out;
}

}  // namespace

std::optional<std::u16string> Utils::EncodeString(std::u16string_view text) {
  return ScrambledText::Encode(text);
}

std::optional<std::u16string> Utils::DecodeString(std::u16string_view text) {
  return ScrambledText::Decode(text);
}

Utils::Bytes Utils::DescrambleResource(Bytes data) {
  if (data.size() <= 3) return data;
  try {
    const auto shared = std::make_shared<const Bytes>(data);
    const ImageBytes plain = ImageHeader::UnlockIfNeeded(shared);
    return plain ? *plain : *shared;
  } catch (const std::exception&) {
  }
  return data;
}

Utils::Bytes Utils::UnlockAndInflateIfNeeded(Bytes data) {
  if (data.empty()) return data;
  try {
    const auto shared = std::make_shared<const Bytes>(data);
    const ImageBytes plain = ImageHeader::UnlockIfNeeded(shared);
    const Bytes& u = plain ? *plain : *shared;
    if (u.size() > 1 && u[0] == 0x78) return InflateByteArray(u);
    return u;
  } catch (const std::exception&) {
    return InflateByteArray(std::move(data));
  }
}

Utils::Bytes Utils::InflateByteArray(Bytes data) {
  try {
    return InflateZlib(data);
  } catch (const std::exception&) {
    return data;
  }
}

std::optional<Utils::Bytes> Utils::DescrambleAudio(const std::optional<Bytes>& data) {
  if (!data) return std::nullopt;
  const size_t n = data->size();
  const auto k = static_cast<uint8_t>(n % 256 != 0 ? n % 256 : kAudioFallbackOffset);
  Bytes out(n);
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>((*data)[i] - k);
  return out;
}

}  // namespace Nuvero::Game
