/*
 * Mixes any number of sources into one output and keeps their playback state. A source holds a
 * clip and a fractional position in it; Mix walks the sources, adds their samples to the buffer
 * and moves the positions on. Sources lock their device's mutex for every change, so a source must
 * not be used after its device is gone. The null device drives the same Mix without a buffer, from
 * a clock moved by hand, and logs each start.
 */
#include "platform/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/AudioDecoder.h"
#include "platform/Log.h"

namespace Nuvero::Engine::Platform {

// Members are initialised in declaration order, so frames_ is counted with the corrected channels_
// and before the samples are moved away. 96000 floats in 2 channels make 48000 frames; an
// incomplete last frame is not counted.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(std::max(1, channels)),
      sampleRate_(std::max(1, sampleRate)),
      frames_(static_cast<int64_t>(samples.size()) / channels_),
      samples_(std::move(samples)) {}

// ---- AudioSource ------------------------------------------------------------------

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  std::lock_guard lock(device_->mutex_);
  clip_ = std::move(clip);
  position_ = 0;
  // With a new clip the flags stay, so a playing source goes on from the new clip's start.
  if (!clip_) playing_ = paused_ = false;
}

std::shared_ptr<AudioClip> AudioSource::Clip() const {
  std::lock_guard lock(device_->mutex_);
  return clip_;
}

void AudioSource::SetVolume(float volume) {
  std::lock_guard lock(device_->mutex_);
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::Volume() const {
  std::lock_guard lock(device_->mutex_);
  return volume_;
}

void AudioSource::SetLoop(bool loop) {
  std::lock_guard lock(device_->mutex_);
  loop_ = loop;
}

bool AudioSource::Loop() const {
  std::lock_guard lock(device_->mutex_);
  return loop_;
}

void AudioSource::SetPitch(float pitch) {
  std::lock_guard lock(device_->mutex_);
  pitch_ = pitch > 0 ? pitch : 1.0f;
}

void AudioSource::SetPanStereo(float pan) {
  std::lock_guard lock(device_->mutex_);
  pan_ = std::clamp(pan, -1.0f, 1.0f);
}

void AudioSource::Play() {
  // Keeps the clip alive for the call below, which runs after the lock is released, even if
  // another clip is set meanwhile.
  std::shared_ptr<AudioClip> started;
  {
    std::lock_guard lock(device_->mutex_);
    position_ = 0;
    paused_ = false;
    playing_ = clip_ != nullptr && clip_->Frames() > 0;
    if (playing_) started = clip_;
  }
  if (started) device_->SourceStarted(*started);
}

void AudioSource::Pause() {
  std::lock_guard lock(device_->mutex_);
  // Pausing a stopped source does nothing, so a later Play is needed to start it.
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
  std::lock_guard lock(device_->mutex_);
  paused_ = false;
}

void AudioSource::Stop() {
  std::lock_guard lock(device_->mutex_);
  playing_ = paused_ = false;
  position_ = 0;
}

bool AudioSource::IsPlaying() const {
  std::lock_guard lock(device_->mutex_);
  return playing_ && !paused_;
}

double AudioSource::Time() const {
  std::lock_guard lock(device_->mutex_);
  return clip_ ? position_ / clip_->SampleRate() : 0.0;
}

// ---- AudioDevice ------------------------------------------------------------------

std::shared_ptr<AudioSource> AudioDevice::CreateSource(int priority) {
  auto source = std::make_shared<AudioSource>(this, std::clamp(priority, 0, 256));
  std::lock_guard lock(mutex_);
  sources_.push_back(source);
  return source;
}

void AudioDevice::DestroySource(const std::shared_ptr<AudioSource>& source) {
  std::lock_guard lock(mutex_);
  std::erase(sources_, source);
  // Someone may still hold the source; clearing the flag makes IsPlaying report false, as Mix no
  // longer visits it.
  if (source) source->playing_ = false;
}

size_t AudioDevice::SourceCount() const {
  std::lock_guard lock(mutex_);
  return sources_.size();
}

void AudioDevice::SetListenerVolume(float volume) {
  std::lock_guard lock(mutex_);
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioDevice::ListenerVolume() const {
  std::lock_guard lock(mutex_);
  return listenerVolume_;
}

std::shared_ptr<AudioClip> AudioDevice::DecodeBytes(const std::vector<uint8_t>& bytes, AudioEncodedType,
                                                    const std::string& name) {
  return AudioDecoder::Decode(bytes, name);
}

std::shared_ptr<AudioDecodeRequest> AudioDevice::BeginDecodeFile(const std::string& path, AudioEncodedType,
                                                                 bool) {
  return AudioDecoder::DecodeFileAsync(path);
}

// The mix is added to what `out` already holds, so the caller clears the buffer first if it wants
// the sources alone.
void AudioDevice::Mix(float* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  for (const auto& source : sources_) {
    AudioSource& s = *source;
    if (!s.playing_ || s.paused_ || !s.clip_) continue;
    const AudioClip& clip = *s.clip_;
    const int64_t clipFrames = clip.Frames();
    // Clip frames per output frame. A 24000 Hz clip on a 48000 Hz device at pitch 1 gives 0.5, so
    // each clip frame is used twice; there is no interpolation.
    const double step = static_cast<double>(clip.SampleRate()) / sampleRate_ * s.pitch_;
    if (out == nullptr) {
      // Without a buffer the whole block is one jump. From 47000 in a clip of 48000 frames, a jump
      // of 2400 reaches 49400: a looping source wraps to 1400, another stops and rewinds.
      s.position_ += step * frames;
      if (s.position_ >= static_cast<double>(clipFrames)) {
        if (s.loop_) {
          s.position_ = std::fmod(s.position_, static_cast<double>(clipFrames));
        } else {
          s.playing_ = false;
          s.position_ = 0;
        }
      }
      continue;
    }
    const float gain = s.volume_ * listenerVolume_;
    // Panning only lowers the far side: pan 0.5 gives left 0.5 and right 1.0 times the gain, and
    // the centre leaves both at full gain.
    const float left = gain * std::min(1.0f, 1.0f - s.pan_);
    const float right = gain * std::min(1.0f, 1.0f + s.pan_);
    const std::vector<float>& samples = clip.Samples();
    const int clipChannels = clip.Channels();
    for (int i = 0; i < frames; ++i) {
      auto index = static_cast<int64_t>(s.position_);
      // The end is checked before a frame is read. A clip that ends exactly with the block
      // therefore still counts as playing until the next call.
      if (index >= clipFrames) {
        if (!s.loop_) {
          s.playing_ = false;
          s.position_ = 0;
          break;
        }
        s.position_ = std::fmod(s.position_, static_cast<double>(clipFrames));
        index = static_cast<int64_t>(s.position_);
      }
      const float* frame = samples.data() + index * clipChannels;
      const float l = frame[0];
      // A mono clip feeds both sides; channels after the second are not used.
      const float r = clipChannels > 1 ? frame[1] : frame[0];
      float* target = out + static_cast<size_t>(i) * channels_;
      if (channels_ == 1) {
        target[0] += (l * left + r * right) * 0.5f;
      } else {
        target[0] += l * left;
        target[1] += r * right;
      }
      s.position_ += step;
    }
  }
  if (out != nullptr) {
    // Clamped only after all sources are summed, so 0.8 + 0.7 comes out as 1.0 and not 1.5.
    for (size_t i = 0, n = static_cast<size_t>(frames) * channels_; i < n; ++i)
      out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }
}

void NullAudioDevice::AdvanceSeconds(double seconds) {
  if (seconds <= 0) return;
  // Half a second at 48000 Hz is 24000 frames. Each call rounds separately, so steps below half a
  // frame move nothing.
  Mix(nullptr, static_cast<int>(std::llround(seconds * SampleRate())));
}

std::vector<NullAudioDevice::PlayedClip> NullAudioDevice::PlayLog() const {
  std::lock_guard lock(playLogMutex_);
  return playLog_;
}

void NullAudioDevice::SourceStarted(const AudioClip& clip) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", clip.LengthSeconds());
  Log::Info("Audio played: " + clip.Name() + ", " + seconds + " s");
  std::lock_guard lock(playLogMutex_);
  // The 257th start pushes out the oldest entry.
  if (playLog_.size() >= PlayLogLimit) playLog_.erase(playLog_.begin());
  playLog_.push_back({clip.Name(), clip.LengthSeconds()});
}

}  // namespace Nuvero::Engine::Platform
