#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

namespace Nuvero::Engine::Platform {

class AudioClipSlot;
class GameMusic;
class GameSound;

// The one object that touches the audio device: a pool of 16 sound voices for
// short effects, one player per music track, reusable players for voice
// messages, the clips behind every sound and track, and the decoding of
// encoded audio on a worker. Main thread only; the rest of the client reaches
// it through AudioService commands.
class AudioRuntime {
 public:
  static constexpr float PendingPlayLifetimeSeconds = 1.0f;
  static constexpr int32_t CompletionGraceFrames = 10;
  static constexpr int VoiceCount = 16;

  static constexpr int SoundPriority = 128;
  static constexpr int MusicPriority = 0;
  static constexpr int VoiceMessagePriority = 64;

  // The host's frame count and its real time since start-up in seconds. An
  // empty member falls back to the number of Update calls and a steady clock.
  struct Clock {
    std::function<int32_t()> frameCount;
    std::function<float()> realtimeSinceStartup;
  };

  struct SoundVoice {
    std::shared_ptr<AudioSource> Source;
    std::shared_ptr<GameSound> Owner;
    int64_t Handle = -1;
    bool Paused = false;
    bool Suspended = false;
    int32_t StartedFrame = -1;
  };
  struct SharedResourceClip {
    std::shared_ptr<AudioClip> Clip;
    int32_t References = 0;
  };
  struct EncodedClipLoad {
    std::shared_ptr<AudioClipSlot> Slot;
    std::shared_ptr<AudioDecodeRequest> Request;
    std::function<void()> Completed;
    std::function<void()> Failed;
  };
  struct VoicePlayback {
    std::shared_ptr<AudioSource> Source;
    std::shared_ptr<AudioClip> Clip;
  };

  explicit AudioRuntime(std::shared_ptr<AudioDevice> device, Clock clock = {});
  ~AudioRuntime();
  AudioRuntime(const AudioRuntime&) = delete;
  AudioRuntime& operator=(const AudioRuntime&) = delete;

  static AudioRuntime* Current();
  static void Current(AudioRuntime* runtime);

  // Once per rendered frame: queued commands, finished decodes, ended music,
  // finished voice messages.
  void Update();
  void Dispose();
  void ApplyMute();

  void LoadSound(const std::shared_ptr<GameSound>& sound);
  void PlaySound(const std::shared_ptr<GameSound>& sound, int64_t handle, float volume);
  void StopSound(const std::shared_ptr<GameSound>& sound);
  void StopInstance(int64_t handle);
  void PauseSound(const std::shared_ptr<GameSound>& sound);
  void ResumeSound(const std::shared_ptr<GameSound>& sound);
  void SetInstanceVolume(int64_t handle, float volume);
  void DisposeSound(const std::shared_ptr<GameSound>& sound);

  void LoadMusic(const std::shared_ptr<GameMusic>& music);
  void PlayMusic(const std::shared_ptr<GameMusic>& music);
  void PauseMusic(const std::shared_ptr<GameMusic>& music);
  void StopMusic(const std::shared_ptr<GameMusic>& music);
  void ApplyMusicSettings(const std::shared_ptr<GameMusic>& music);
  void DisposeMusic(const std::shared_ptr<GameMusic>& music);
  static void AbandonMusic(GameMusic& music);

  void PauseAll();
  void ResumeAll();
  void StopAll();

  // Samples in -1..1, interleaved by channel.
  void PlayVoice(const std::vector<float>& samples, int32_t channels, int32_t sampleRate, float volume);

  static void DeleteTemporaryFiles();
  static void DeleteFile(const std::string& path);

  // Read-only views for the host and tests.
  const std::array<SoundVoice, VoiceCount>& Voices() const { return voices; }
  const std::vector<VoicePlayback>& VoicePlaybacks() const { return voicePlaybacks; }
  // References of a shared packaged clip; 0 when it is not loaded.
  int32_t ResourceClipReferences(const std::string& path) const;
  AudioDevice& Device() { return *device; }

 private:
  int32_t FrameCount() const;
  float Now() const;
  std::shared_ptr<AudioSource> CreateSource(int priority);

  void BeginLoad(const std::shared_ptr<AudioClipSlot>& slot, std::function<void()> completed,
                 std::function<void()> failed);
  std::shared_ptr<AudioClip> AcquireResourceClip(const std::string& path);
  std::shared_ptr<AudioClip> LoadPackagedClip(const std::string& path);
  void PollEncodedLoads();
  void FlushPendingPlays(const std::shared_ptr<GameSound>& sound);
  void DiscardPendingPlays(const std::shared_ptr<GameSound>& sound);
  void StartVoice(const std::shared_ptr<GameSound>& sound, int64_t handle, float volume);
  int FindIdleVoice() const;
  bool IsBusy(const SoundVoice& voice) const;
  void Retain(const std::shared_ptr<GameSound>& sound, bool stopOldest);
  SoundVoice* FindVoice(int64_t handle);
  static void ResetVoice(SoundVoice& voice);
  void ReleaseSlot(AudioClipSlot& slot);
  std::shared_ptr<AudioSource> EnsurePlayer(const std::shared_ptr<GameMusic>& music);
  void StartRequestedMusic(const std::shared_ptr<GameMusic>& music);
  void DetectFinishedMusic();
  void ReleaseFinishedVoicePlaybacks();
  void RemoveAwaiting(const std::shared_ptr<GameSound>& sound);
  void AddMusic(const std::shared_ptr<GameMusic>& music);

  std::shared_ptr<AudioDevice> device;
  Clock clock;
  int32_t updates = 0;
  bool disposed = false;

  std::array<SoundVoice, VoiceCount> voices;
  std::array<std::shared_ptr<GameSound>, VoiceCount> recentSounds;
  std::vector<std::shared_ptr<GameMusic>> musics;
  std::vector<std::shared_ptr<GameSound>> soundsAwaitingClip;
  std::vector<EncodedClipLoad> encodedLoads;
  std::map<std::string, SharedResourceClip> resourceClips;
  std::set<std::string> missingResources;
  std::vector<VoicePlayback> voicePlaybacks;
  int32_t recentIndex = -1;
};

}  // namespace Nuvero::Engine::Platform
