#pragma once

#include <cstdint>
#include <vector>

namespace Nuvero::Tools {

// Encodes mono float samples as an Ogg Vorbis file with libvorbisenc. The
// encoder has no randomness of its own and the stream serial number is the
// caller's, so the same samples always give the same bytes.
class OggVorbisEncoder {
 public:
  // `quality` is libvorbisenc's variable-bit-rate quality, -0.1 (smallest) to
  // 1.0. Throws std::runtime_error when the encoder refuses the settings.
  static std::vector<uint8_t> Encode(const std::vector<float>& samples, int sampleRate, float quality,
                                     int32_t serialNumber);
};

}  // namespace Nuvero::Tools
