#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

namespace Nuvero::Engine::Platform {

// Decoding of Ogg Vorbis, WAV and MP3 with SDL2_mixer's chunk decoders (its
// music stream is never used: several tracks play at once through our mixer).
// The decoders need SDL2_mixer's output to be open; when no real output was
// opened, SDL's silent "dummy" driver is opened for them.
class AudioDecoder {
 public:
  // Output format of every decoded clip.
  static constexpr int SampleRate = 48000;
  static constexpr int Channels = 2;

  // Throws std::runtime_error with the decoder's text.
  static std::shared_ptr<AudioClip> Decode(const std::vector<uint8_t>& bytes, const std::string& name);
  // Reads and decodes the file on a new worker thread.
  static std::shared_ptr<AudioDecodeRequest> DecodeFileAsync(const std::string& path);

  // Opens SDL2_mixer on the system's audio output (true) or on the silent
  // driver (false), unless it is open already. Throws std::runtime_error.
  static void OpenMixer(bool realOutput);
  static bool HasRealOutput();
};

}  // namespace Nuvero::Engine::Platform
