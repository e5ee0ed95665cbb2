#pragma once

#include <memory>

#include "platform/AudioDevice.h"

namespace Nuvero::Engine::Platform {

// The audio output of a window host: SDL2_mixer's output, into which our own
// mixer writes every source after SDL2_mixer's (unused) channels.
class SdlAudioDevice : public AudioDevice {
 public:
  // Opens the system's output; throws std::runtime_error when it cannot.
  static std::unique_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice() override;

 private:
  SdlAudioDevice();
  static void PostMix(void* self, uint8_t* stream, int length);
};

}  // namespace Nuvero::Engine::Platform
