/*
 * Opens SDL_mixer's output and registers a post-mix callback, which passes each output buffer to
 * the device's own mixing until the destructor unregisters it.
 */
#include "platform/SdlAudioDevice.h"

#include <SDL_mixer.h>

#include "platform/AudioDecoder.h"

namespace Nuvero::Engine::Platform {

SdlAudioDevice::SdlAudioDevice() : AudioDevice(AudioDecoder::SampleRate, AudioDecoder::Channels) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  AudioDecoder::OpenMixer(true);
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  Mix_SetPostMix(&SdlAudioDevice::PostMix, device.get());
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Returns once the output thread has left the callback.
  Mix_SetPostMix(nullptr, nullptr);
}

void SdlAudioDevice::PostMix(void* self, uint8_t* stream, int length) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // The length counts bytes and a frame is one float per channel: with two channels, 8192 bytes
  // hold 1024 frames.
  const int frames = length / static_cast<int>(sizeof(float) * device->Channels());
  device->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace Nuvero::Engine::Platform
