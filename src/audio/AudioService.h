#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvero::Engine::Platform {

class AudioRuntime;
class GameMusic;
class GameSound;

// The one audio entry point of the client. Any thread may call it: a command
// from the main thread runs at once (after every command queued before it);
// one from another thread, or issued before the runtime exists, waits in a
// locked list that the main thread runs at its next audio update.
class AudioService {
 public:
  using Command = std::function<void(AudioRuntime&)>;

  static constexpr std::string_view DefaultResourcesFolder = "NuveroAudio";
  static constexpr int DefaultMaxSimultaneousSounds = 16;

  static bool Muted();
  static void Muted(bool value);
  static std::string ResourcesFolder();
  // Null or empty restores "NuveroAudio".
  static void ResourcesFolder(const std::string& folder);

  static std::shared_ptr<GameSound> LoadSound(int32_t id);
  static std::shared_ptr<GameMusic> LoadMusic(int32_t id);
  // A sound (many plays, handles) over a music track's clip.
  static std::shared_ptr<GameSound> LoadMusicAsSound(int32_t id);
  // The bytes go to a temporary file on the calling thread; empty bytes raise
  // ArgumentException "Audio data is empty." there.
  static std::shared_ptr<GameSound> LoadSoundFromBytes(const std::vector<uint8_t>& encodedAudio,
                                                       const std::string& name);
  static std::shared_ptr<GameMusic> LoadMusicFromBytes(const std::vector<uint8_t>& encodedAudio,
                                                       const std::string& name);

  // Plays 16-bit samples, interleaved by channel, once. Nothing for no samples;
  // a rate below 1 or no channel raises ArgumentOutOfRangeException naming
  // "sampleRate" or "channels".
  static void PlayPcm(const std::vector<int16_t>& samples, int32_t sampleRate, int32_t channels,
                      float volume);

  static void PauseAll();
  static void ResumeAll();
  static void StopAll();

  // 0, 1, 2, ... across every thread.
  static int64_t NextHandle();
  // "NuveroAudio" under the temporary root (the system's temporary folder
  // before the storage roots are set up).
  static std::string TemporaryAudioDirectory();
  // When the service was first set up, minus one second.
  static std::chrono::system_clock::time_point SessionStartUtc();

  static void Execute(Command command);
  static void ExecutePending(AudioRuntime& runtime);
  static void Run(AudioRuntime& runtime, const Command& command);

  // When the program loads: drops queued commands and clears the mute.
  static void ResetOnLoad();
  // ResetOnLoad, the handle counter and the resources folder (tests).
  static void ResetForTests();

  // The resource paths: folder + "/sound/" + id, folder + "/music/" + id.
  static std::string SoundPath(int32_t id);
  static std::string MusicPath(int32_t id);
};

}  // namespace Nuvero::Engine::Platform
