/*
 * Turns encoded audio into interleaved float clips through SDL2_mixer. Decode opens the mixer if
 * need be, lets it convert the sound to the shared output format and copies the samples into an
 * AudioClip. DecodeFileAsync takes the same path on a thread of its own and reports through a
 * polled request. One mutex guards both the open state and decoding, so decodes from several
 * threads run one after another.
 */
#include "platform/AudioDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace Nuvero::Engine::Platform {

namespace {

std::mutex gMixerMutex;
bool gMixerOpen = false;
bool gRealOutput = false;

// The caller must hold gMixerMutex. The first successful open decides the output: once the silent
// one is open, a later request for real output changes nothing. The hint has to come before the
// init, which is when SDL picks its driver.
void OpenMixerLocked(bool realOutput) {
  if (gMixerOpen) return;
  if (!realOutput && SDL_WasInit(SDL_INIT_AUDIO) == 0) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    throw std::runtime_error(std::string("SDL audio could not start: ") + SDL_GetError());
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  // Every clip is converted to this one format, which is also what we mix.
  if (Mix_OpenAudioDevice(AudioDecoder::SampleRate, AUDIO_F32SYS, AudioDecoder::Channels, 1024, nullptr, 0) !=
      0) {
    // Copied before the shutdown, which could replace the message. Quitting balances the init
    // above.
    std::string error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("audio output could not open: " + error);
  }
  gMixerOpen = true;
  gRealOutput = realOutput;
}

class WorkerDecodeRequest : public AudioDecodeRequest {
 public:
  bool IsDone() const override {
    std::lock_guard lock(mutex_);
    return done_;
  }
  bool Succeeded() const override {
    std::lock_guard lock(mutex_);
    return done_ && clip_ != nullptr;
  }
  std::string Error() const override {
    std::lock_guard lock(mutex_);
    return error_;
  }
  std::shared_ptr<AudioClip> TakeClip() override {
    std::lock_guard lock(mutex_);
    if (!clip_) throw std::runtime_error(error_.empty() ? "no decoded clip" : error_);
    return std::move(clip_);
  }
  void Abort() override {
    std::lock_guard lock(mutex_);
    aborted_ = true;
    clip_.reset();
  }

  // After an Abort the result is dropped, but done_ is still set so that a poller stops waiting.
  void Finish(std::shared_ptr<AudioClip> clip, std::string error) {
    std::lock_guard lock(mutex_);
    if (!aborted_) {
      clip_ = std::move(clip);
      error_ = std::move(error);
    }
    done_ = true;
  }

 private:
  mutable std::mutex mutex_;
  bool done_ = false;
  bool aborted_ = false;
  std::shared_ptr<AudioClip> clip_;
  std::string error_;
};

}  // namespace

void AudioDecoder::OpenMixer(bool realOutput) {
  std::lock_guard lock(gMixerMutex);
  OpenMixerLocked(realOutput);
}

bool AudioDecoder::HasRealOutput() {
  std::lock_guard lock(gMixerMutex);
  return gMixerOpen && gRealOutput;
}

std::shared_ptr<AudioClip> AudioDecoder::Decode(const std::vector<uint8_t>& bytes, const std::string& name) {
  if (bytes.empty()) throw std::runtime_error("no audio data");
  // One decode at a time: SDL2_mixer's loaders share the output format state.
  std::lock_guard lock(gMixerMutex);
  OpenMixerLocked(false);
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) throw std::runtime_error(SDL_GetError());
  // Closed here: the loader leaves the stream open on some failures even when asked to close it.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
  SDL_RWclose(stream);
  if (chunk == nullptr) throw std::runtime_error(Mix_GetError());
  // alen counts bytes: one second is 48000 * 2 * 4 = 384000 bytes, or 96000 floats.
  std::vector<float> samples(chunk->alen / sizeof(float));
  std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
  Mix_FreeChunk(chunk);
  return std::make_shared<AudioClip>(name, Channels, SampleRate, std::move(samples));
}

std::shared_ptr<AudioDecodeRequest> AudioDecoder::DecodeFileAsync(const std::string& path) {
  auto request = std::make_shared<WorkerDecodeRequest>();
  // The lambda holds its own reference, so the request outlives a caller that drops it. Exceptions
  // become the error text, since one escaping the thread would end the process.
  std::thread([request, path] {
    std::shared_ptr<AudioClip> clip;
    std::string error;
    try {
      std::ifstream file(path, std::ios::binary);
      if (!file) throw std::runtime_error("cannot open " + path);
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      clip = Decode(bytes, path);
    } catch (const std::exception& e) {
      error = e.what();
    }
    request->Finish(std::move(clip), std::move(error));
  }).detach();
  return request;
}

}  // namespace Nuvero::Engine::Platform
