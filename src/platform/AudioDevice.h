#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Nuvero::Engine::Platform {

// How encoded audio bytes are stored, as told by their first bytes.
enum class AudioEncodedType { Unknown, Mpeg, OggVorbis, Wav };

// Decoded audio: float samples in -1..1, interleaved by channel. Immutable once
// made, so a clip can be shared by sources and the mixing thread.
class AudioClip {
 public:
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int64_t Frames() const { return frames_; }
  double LengthSeconds() const { return static_cast<double>(frames_) / sampleRate_; }
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  int64_t frames_;
  std::vector<float> samples_;
};

class AudioDevice;

// One player of the device: a clip with volume, loop, pitch and stereo pan.
// Every operation takes the device's lock, so the mixing thread never sees a
// half-made change. Nothing plays on creation.
class AudioSource {
 public:
  explicit AudioSource(AudioDevice* device, int priority) : device_(device), priority_(priority) {}

  // 0 is the most important, 256 the least. Our mixer plays every source, so
  // the priority is only kept for whoever asks.
  int Priority() const { return priority_; }

  void SetClip(std::shared_ptr<AudioClip> clip);
  std::shared_ptr<AudioClip> Clip() const;
  void SetVolume(float volume);
  float Volume() const;
  void SetLoop(bool loop);
  bool Loop() const;
  void SetPitch(float pitch);
  // -1 left, 0 centre, 1 right.
  void SetPanStereo(float pan);

  // From the clip's start; nothing without a clip.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // Playing and not paused.
  bool IsPlaying() const;
  // Seconds played into the clip.
  double Time() const;

 private:
  friend class AudioDevice;

  AudioDevice* device_;
  int priority_;
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float pan_ = 0.0f;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;  // in clip frames
};

// A decode of encoded audio bytes running on a worker thread. Polled.
class AudioDecodeRequest {
 public:
  virtual ~AudioDecodeRequest() = default;
  virtual bool IsDone() const = 0;
  // Done with a clip.
  virtual bool Succeeded() const = 0;
  virtual std::string Error() const = 0;
  // The decoded clip; throws when the decode failed.
  virtual std::shared_ptr<AudioClip> TakeClip() = 0;
  // A running decode finishes without handing anything over.
  virtual void Abort() = 0;
};

// The audio output: a set of sources mixed by our own code, a listener volume
// and the decoders. Sources are created and changed on the main thread; the
// output thread (if any) only mixes.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }

  std::shared_ptr<AudioSource> CreateSource(int priority);
  void DestroySource(const std::shared_ptr<AudioSource>& source);
  size_t SourceCount() const;

  void SetListenerVolume(float volume);
  float ListenerVolume() const;

  // Decodes Ogg Vorbis, WAV or MP3 bytes at once; throws std::runtime_error
  // with the decoder's text when they cannot be decoded.
  virtual std::shared_ptr<AudioClip> DecodeBytes(const std::vector<uint8_t>& bytes, AudioEncodedType type,
                                                 const std::string& name);
  // Starts decoding a file on a worker thread. `keepCompressed` is a hint: our
  // decoders always produce samples.
  virtual std::shared_ptr<AudioDecodeRequest> BeginDecodeFile(const std::string& path, AudioEncodedType type,
                                                              bool keepCompressed);

 protected:
  AudioDevice(int sampleRate, int channels) : sampleRate_(sampleRate), channels_(channels) {}

  // Adds `frames` frames of the mix to `out` (interleaved, Channels() wide)
  // and moves every playing source on; a null `out` only moves them on.
  void Mix(float* out, int frames);
  // A source started `clip` from its beginning. Called outside the device's lock.
  virtual void SourceStarted(const AudioClip&) {}

 private:
  friend class AudioSource;

  int sampleRate_;
  int channels_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<AudioSource>> sources_;
  float listenerVolume_ = 1.0f;
};

// The device of headless runs: nothing is heard, but sources play through
// their clips as a test's manual clock advances, so clip lengths and "is
// playing" behave as with real output. Every start of a clip is written to the
// log ("Audio played: NuveroAudio/music/0, 9.60 s") and kept in a play log.
class NullAudioDevice : public AudioDevice {
 public:
  static constexpr int DefaultSampleRate = 48000;
  // The play log keeps the latest starts only.
  static constexpr size_t PlayLogLimit = 256;

  struct PlayedClip {
    std::string name;
    double seconds = 0;
  };

  NullAudioDevice() : AudioDevice(DefaultSampleRate, 2) {}

  void AdvanceSeconds(double seconds);
  // The clips started so far, oldest first.
  std::vector<PlayedClip> PlayLog() const;

 protected:
  void SourceStarted(const AudioClip& clip) override;

 private:
  mutable std::mutex playLogMutex_;
  std::vector<PlayedClip> playLog_;
};

}  // namespace Nuvero::Engine::Platform
