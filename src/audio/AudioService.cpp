/*
 * Turns audio requests from any thread into closures that take an AudioRuntime, and gets them to
 * the main thread. The load functions build a clip slot on the calling thread, wrap it in a sound
 * or music object and pass the actual loading on as a command. Execute either runs a command on
 * the spot or appends it to a shared list, which ExecutePending later drains. The mute flag,
 * handle counter, resources folder and command list live in one process-wide state object, guarded
 * by atomics and two separate mutexes.
 */
#include "audio/AudioService.h"

#include <atomic>
#include <filesystem>
#include <mutex>

#include "audio/AudioClipSlot.h"
#include "audio/AudioRuntime.h"
#include "core/Errors.h"
#include "audio/GameMusic.h"
#include "core/GamePaths.h"
#include "audio/GameSound.h"
#include "core/MainThread.h"
#include "core/Utils.h"

namespace Nuvero::Engine::Platform {

namespace {

// The service's state, set up on first use.
struct ServiceState {
  std::chrono::system_clock::time_point sessionStartUtc =
      std::chrono::system_clock::now() - std::chrono::seconds(1);
  // Guards pendingCommands and is held only while the list is changed or swapped, not while a
  // command runs.
  std::mutex CommandLock;
  std::vector<AudioService::Command> pendingCommands;
  // Starts at -1 so that the first increment yields 0; -1 is also the handle of a SoundVoice that
  // has not been given one.
  std::atomic<int64_t> lastHandle{-1};
  std::atomic<bool> muted{false};
  std::mutex folderLock;
  std::string resourcesFolder{AudioService::DefaultResourcesFolder};
};

// A function-local static is constructed exactly once even when several threads arrive together,
// so callers need no set-up step.
ServiceState& State() {
  static ServiceState state;
  return state;
}

// The commands without arguments are made once.
const AudioService::Command& ApplyMuteCommand() {
  static const AudioService::Command command = [](AudioRuntime& runtime) { runtime.ApplyMute(); };
  return command;
}

// The closure shares ownership of the item, which keeps it alive while queued even if the caller
// drops it. The returned item may not be loaded yet. A std::exception from the load ends in Run,
// whereas one thrown while the slot is being built reaches the caller.
template <typename Item>
std::shared_ptr<Item> LoadFrom(std::shared_ptr<AudioClipSlot> slot,
                               void (AudioRuntime::*load)(const std::shared_ptr<Item>&)) {
  auto item = std::make_shared<Item>(std::move(slot));
  AudioService::Execute([item, load](AudioRuntime& runtime) { (runtime.*load)(item); });
  return item;
}

}  // namespace

bool AudioService::Muted() {
  return State().muted.load();
}

// The flag is stored before the command is issued, because the command carries no value and may
// run immediately.
void AudioService::Muted(bool value) {
  State().muted = value;
  Execute(ApplyMuteCommand());
}

std::string AudioService::ResourcesFolder() {
  std::lock_guard lock(State().folderLock);
  return State().resourcesFolder;
}

// Affects only paths built afterwards; slots already created were given a finished path.
void AudioService::ResourcesFolder(const std::string& folder) {
  std::lock_guard lock(State().folderLock);
  State().resourcesFolder = folder.empty() ? std::string(DefaultResourcesFolder) : folder;
}

std::string AudioService::SoundPath(int32_t id) {
  return ResourcesFolder() + "/sound/" + std::to_string(id);
}

std::string AudioService::MusicPath(int32_t id) {
  return ResourcesFolder() + "/music/" + std::to_string(id);
}

std::shared_ptr<GameSound> AudioService::LoadSound(int32_t id) {
  return LoadFrom<GameSound>(AudioClipSlot::FromResources(SoundPath(id), false), &AudioRuntime::LoadSound);
}

std::shared_ptr<GameMusic> AudioService::LoadMusic(int32_t id) {
  return LoadFrom<GameMusic>(AudioClipSlot::FromResources(MusicPath(id), true), &AudioRuntime::LoadMusic);
}

std::shared_ptr<GameSound> AudioService::LoadMusicAsSound(int32_t id) {
  return LoadFrom<GameSound>(AudioClipSlot::FromResources(MusicPath(id), true), &AudioRuntime::LoadSound);
}

std::shared_ptr<GameSound> AudioService::LoadSoundFromBytes(const std::vector<uint8_t>& encodedAudio,
                                                            const std::string& name) {
  return LoadFrom<GameSound>(AudioClipSlot::FromEncodedBytes(encodedAudio, false, name),
                             &AudioRuntime::LoadSound);
}

std::shared_ptr<GameMusic> AudioService::LoadMusicFromBytes(const std::vector<uint8_t>& encodedAudio,
                                                            const std::string& name) {
  return LoadFrom<GameMusic>(AudioClipSlot::FromEncodedBytes(encodedAudio, true, name),
                             &AudioRuntime::LoadMusic);
}

void AudioService::PlayPcm(const std::vector<int16_t>& samples, int32_t sampleRate, int32_t channels,
                           float volume) {
  // Tested before the format, so an empty buffer returns quietly even with a rate of 0.
  if (samples.empty()) return;
  if (sampleRate < 1 || channels <= 0) {
    const char* name = sampleRate < 1 ? "sampleRate" : "channels";
    throw Game::ArgumentOutOfRangeException(
        std::string("Specified argument was out of the range of valid values. (Parameter '") + name + "')");
  }
  // Converted here, on the caller's thread: voice messages arrive on workers.
  std::vector<float> converted(samples.size());
  // Dividing by 32768 keeps the full range within -1..1: -32768 becomes -1.0, 16384 becomes 0.5
  // and 32767 stays just below 1.
  for (size_t i = 0; i < samples.size(); ++i) converted[i] = samples[i] / 32768.0f;
  Execute([converted = std::move(converted), channels, sampleRate, volume](AudioRuntime& runtime) {
    runtime.PlayVoice(converted, channels, sampleRate, volume);
  });
}

void AudioService::PauseAll() {
  static const Command command = [](AudioRuntime& runtime) { runtime.PauseAll(); };
  Execute(command);
}

void AudioService::ResumeAll() {
  static const Command command = [](AudioRuntime& runtime) { runtime.ResumeAll(); };
  Execute(command);
}

void AudioService::StopAll() {
  static const Command command = [](AudioRuntime& runtime) { runtime.StopAll(); };
  Execute(command);
}

int64_t AudioService::NextHandle() {
  return ++State().lastHandle;
}

std::string AudioService::TemporaryAudioDirectory() {
  std::filesystem::path root = GamePaths::IsInitialized() ? std::filesystem::path(GamePaths::TemporaryRoot())
                                                          : std::filesystem::temp_directory_path();
  return (root / DefaultResourcesFolder).string();
}

std::chrono::system_clock::time_point AudioService::SessionStartUtc() {
  return State().sessionStartUtc;
}

void AudioService::Execute(Command command) {
  AudioRuntime* runtime = AudioRuntime::Current();
  if (runtime == nullptr || !MainThread::IsMainThread()) {
    std::lock_guard lock(State().CommandLock);
    State().pendingCommands.push_back(std::move(command));
    return;
  }
  // Draining first keeps the order: if a worker queued A and the main thread now issues B, A runs
  // before B.
  ExecutePending(*runtime);
  Run(*runtime, command);
}

void AudioService::ExecutePending(AudioRuntime& runtime) {
  std::vector<Command> taken;
  {
    std::lock_guard lock(State().CommandLock);
    if (State().pendingCommands.empty()) return;
    // The list is taken under the lock but run after its release. A command may itself call back
    // into the service, and this mutex cannot be locked twice by one thread.
    taken.swap(State().pendingCommands);
  }
  for (const Command& command : taken) Run(runtime, command);
}

// Catching here, per command, lets the rest of a batch continue after one fails.
void AudioService::Run(AudioRuntime& runtime, const Command& command) {
  try {
    command(runtime);
  } catch (const std::exception& error) {
    Game::Utils::Println(error);
  }
}

void AudioService::ResetOnLoad() {
  {
    std::lock_guard lock(State().CommandLock);
    State().pendingCommands.clear();
  }
  // Assigned directly rather than through Muted(false), which would issue a new command right
  // after the list was cleared.
  State().muted = false;
}

void AudioService::ResetForTests() {
  ResetOnLoad();
  State().lastHandle = -1;
  ResourcesFolder("");
}

}  // namespace Nuvero::Engine::Platform
