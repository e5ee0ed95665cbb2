// Utils: the saved-text scrambler and the unlocking and inflating of resource bytes.
#include "core/Errors.h"
#include "core/ImageHeader.h"
#include "core/ScrambledText.h"
#include "core/Utils.h"
#include "core/Zlib.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {

// Offset of audio files whose length is a multiple of 256. No packaged audio
// uses the offset form yet; it must match whatever produces such files.
constexpr uint8_t kAudioFallbackOffset = 0;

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
    return Zlib::Decompress(data);
  } catch (const InflateLimitException&) {
    Log::Warning("[Nuvero-IO] Dữ liệu giải nén vượt quá " + std::to_string(Zlib::MaxInflatedSize) +
                 " bytes (" + std::to_string(data.size()) + " bytes nén): giữ nguyên.");
    return data;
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
