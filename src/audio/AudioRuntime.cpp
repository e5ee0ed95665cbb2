/*
 * Plays sounds, music and voice messages on the sources of one audio device, driven by Update.
 * Packaged clips are decoded at once and shared by reference count; clips in temporary files are
 * decoded through requests that Update polls. Sounds compete for a fixed set of voices, each music
 * has a player of its own, and voice messages reuse sources from a list that grows when needed. A
 * play asked for before its clip is loaded is remembered and started by the load's completion
 * callback.
 */
#include "audio/AudioRuntime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio/AudioClipSlot.h"
#include "audio/AudioService.h"
#include "audio/GameMusic.h"
#include "core/GamePaths.h"
#include "audio/GameSound.h"
#include "core/Utils.h"
#include "platform/Log.h"

namespace Nuvero::Engine::Platform {

namespace {

std::atomic<AudioRuntime*> gCurrent{nullptr};

// The encodings a packaged clip may be stored in, tried in this order.
constexpr const char* PackagedExtensions[] = {".ogg", ".wav", ".mp3"};

// An exception is logged and goes no further, so one failing callback does not keep
// PollEncodedLoads from handling the other loads.
void RunLogged(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    Game::Utils::Println(error);
  }
}

}  // namespace

AudioRuntime::AudioRuntime(std::shared_ptr<AudioDevice> device, Clock clock)
    : device(std::move(device)), clock(std::move(clock)) {
  // Without a supplied frame counter the number of Update calls stands in, so grace periods
  // counted in frames are then counted in updates.
  if (!this->clock.frameCount) this->clock.frameCount = [this] { return updates; };
  if (!this->clock.realtimeSinceStartup) {
    auto start = std::chrono::steady_clock::now();
    this->clock.realtimeSinceStartup = [start] {
      return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    };
  }
  for (SoundVoice& voice : voices) voice.Source = CreateSource(SoundPriority);
  DeleteTemporaryFiles();
  // Set before the queued actions run, so that Current() already returns this runtime to them.
  gCurrent = this;
  ApplyMute();
  AudioService::ExecutePending(*this);
}

AudioRuntime::~AudioRuntime() {
  Dispose();
}

AudioRuntime* AudioRuntime::Current() {
  return gCurrent.load();
}

void AudioRuntime::Current(AudioRuntime* runtime) {
  gCurrent = runtime;
}

int32_t AudioRuntime::FrameCount() const {
  return clock.frameCount();
}

float AudioRuntime::Now() const {
  return clock.realtimeSinceStartup();
}

std::shared_ptr<AudioSource> AudioRuntime::CreateSource(int priority) {
  auto source = device->CreateSource(priority);
  source->SetLoop(false);
  source->SetPanStereo(0);
  return source;
}

void AudioRuntime::Update() {
  // Queued actions go first so that their loads and plays take part in this update. The update
  // counter rises last, which keeps the default frame number constant throughout the pass.
  AudioService::ExecutePending(*this);
  PollEncodedLoads();
  DetectFinishedMusic();
  ReleaseFinishedVoicePlaybacks();
  ++updates;
}

void AudioRuntime::ApplyMute() {
  device->SetListenerVolume(AudioService::Muted() ? 0.0f : 1.0f);
}

// ---- Loading ---------------------------------------------------------------------

void AudioRuntime::LoadSound(const std::shared_ptr<GameSound>& sound) {
  BeginLoad(
      sound->Slot(), [this, sound] { FlushPendingPlays(sound); },
      [this, sound] { DiscardPendingPlays(sound); });
}

void AudioRuntime::LoadMusic(const std::shared_ptr<GameMusic>& music) {
  BeginLoad(
      music->Slot(), [this, music] { StartRequestedMusic(music); }, [music] { AbandonMusic(*music); });
}

void AudioRuntime::BeginLoad(const std::shared_ptr<AudioClipSlot>& slot, std::function<void()> completed,
                             std::function<void()> failed) {
  // A slot is loaded at most once; a repeated call returns without running either callback. For a
  // packaged clip the callback runs before this method returns, for a temporary file later, from
  // PollEncodedLoads.
  if (slot->State() != ClipLoadState::NotStarted) return;
  if (slot->ResourcePath()) {
    if (auto clip = AcquireResourceClip(*slot->ResourcePath())) {
      slot->Clip(clip);
      slot->IsFromResources(true);
      slot->State(ClipLoadState::Loaded);
      completed();
    } else {
      slot->State(ClipLoadState::Failed);
      failed();
    }
    return;
  }
  slot->State(ClipLoadState::Loading);
  auto request = device->BeginDecodeFile(std::filesystem::absolute(*slot->TemporaryFile()).string(),
                                         slot->EncodedType(), slot->KeepCompressed());
  // The request and its callbacks stay here until PollEncodedLoads or Dispose removes them. The
  // callbacks hold the sound or music, which keeps it alive while its clip is being decoded.
  encodedLoads.push_back({slot, std::move(request), std::move(completed), std::move(failed)});
}

std::shared_ptr<AudioClip> AudioRuntime::AcquireResourceClip(const std::string& path) {
  auto found = resourceClips.find(path);
  if (found != resourceClips.end()) {
    // Each successful call takes one reference, which ReleaseSlot gives back. Two sounds on the
    // same path decode it once and leave the count at 2.
    ++found->second.References;
    return found->second.Clip;
  }
  auto clip = LoadPackagedClip(path);
  if (!clip) {
    // The insert succeeds only the first time, so a missing path is warned about once however
    // often it is asked for.
    if (missingResources.insert(path).second) Log::Warning("Audio clip not found in Resources: " + path);
    return nullptr;
  }
  resourceClips[path] = {clip, 1};
  return clip;
}

std::shared_ptr<AudioClip> AudioRuntime::LoadPackagedClip(const std::string& path) {
  namespace fs = std::filesystem;
  for (const char* extension : PackagedExtensions) {
    fs::path file = fs::path(GamePaths::AssetsRoot()) / (path + extension);
    std::error_code error;
    if (!fs::is_regular_file(file, error)) continue;
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string ignored;
    try {
      // The encoding is told from the bytes, not from the extension, so WAV data stored as ".ogg"
      // is decoded as WAV. The first file that exists settles the matter: if it fails to decode,
      // the other extensions are not tried.
      return device->DecodeBytes(bytes, AudioClipSlot::DetectType(bytes, ignored), path);
    } catch (const std::exception& failure) {
      Log::Error("Audio could not be decoded (" + path + "): " + failure.what());
      return nullptr;
    }
  }
  return nullptr;
}

void AudioRuntime::PollEncodedLoads() {
  // Runs from the back, so erasing an entry does not shift those still to be visited.
  for (size_t i = encodedLoads.size(); i-- > 0;) {
    // The index is tested again because a callback run in this loop may have shortened the list.
    if (i >= encodedLoads.size() || !encodedLoads[i].Request->IsDone()) continue;
    EncodedClipLoad load = std::move(encodedLoads[i]);
    // The entry leaves the list before its callback runs, so a callback that starts another load
    // cannot disturb the one in hand.
    encodedLoads.erase(encodedLoads.begin() + static_cast<std::ptrdiff_t>(i));
    AudioClipSlot& slot = *load.Slot;
    std::shared_ptr<AudioClip> clip;
    if (load.Request->Succeeded()) {
      try {
        clip = load.Request->TakeClip();
      } catch (const std::exception& error) {
        Game::Utils::Println(error);
      }
    } else {
      Log::Error("Audio could not be decoded (" + slot.Name() + "): " + load.Request->Error());
    }
    // The request is let go before its file is deleted, so that it no longer holds on to the file.
    // The file is of no further use whether decoding succeeded or not.
    load.Request.reset();
    DeleteFile(slot.TemporaryFile().value_or(""));
    if (slot.State() == ClipLoadState::Released) continue;  // the owner went away meanwhile
    if (!clip) {
      slot.State(ClipLoadState::Failed);
      RunLogged(load.Failed);
      continue;
    }
    clip->SetName(slot.Name());
    slot.Clip(clip);
    slot.State(ClipLoadState::Loaded);
    RunLogged(load.Completed);
  }
}

// ---- Sounds ----------------------------------------------------------------------

void AudioRuntime::PlaySound(const std::shared_ptr<GameSound>& sound, int64_t handle, float volume) {
  if (sound->IsDisposed()) return;
  switch (sound->Slot()->State()) {
    case ClipLoadState::NotStarted:
    case ClipLoadState::Loading:
      // Playing does not start a load; the play waits until one completes. The time is noted so
      // that FlushPendingPlays can drop plays that have waited too long.
      sound->PendingPlays().push_back({handle, volume, Now()});
      // A sound is listed once however many plays it has waiting, since the plays themselves are
      // kept in the sound.
      if (std::find(soundsAwaitingClip.begin(), soundsAwaitingClip.end(), sound) == soundsAwaitingClip.end())
        soundsAwaitingClip.push_back(sound);
      break;
    case ClipLoadState::Loaded:
      StartVoice(sound, handle, volume);
      break;
    case ClipLoadState::Failed:
    case ClipLoadState::Released:
      break;
  }
}

void AudioRuntime::RemoveAwaiting(const std::shared_ptr<GameSound>& sound) {
  std::erase(soundsAwaitingClip, sound);
}

void AudioRuntime::FlushPendingPlays(const std::shared_ptr<GameSound>& sound) {
  RemoveAwaiting(sound);
  std::vector<GameSound::PendingPlay> plays;
  // The list is emptied into a local one first, because StartVoice can stop this very sound to
  // make room, and that clears its pending plays in the middle of the loop.
  plays.swap(sound->PendingPlays());
  if (sound->IsDisposed()) return;
  const float now = Now();
  for (const GameSound::PendingPlay& play : plays) {
    // A play that waited longer than the limit is dropped rather than heard long after its cause.
    if (now - play.RequestedAt <= PendingPlayLifetimeSeconds) StartVoice(sound, play.Handle, play.Volume);
  }
}

void AudioRuntime::DiscardPendingPlays(const std::shared_ptr<GameSound>& sound) {
  RemoveAwaiting(sound);
  sound->PendingPlays().clear();
}

// Paused and suspended voices are silent but still count as busy, or a new sound would take them
// over and they could not resume. A voice started in frame 10 is busy in frames 10 and 11
// regardless of its source; from frame 12 the source decides.
bool AudioRuntime::IsBusy(const SoundVoice& voice) const {
  // A voice started this frame or the last counts as busy even before its
  // source reports playing.
  return voice.Paused || voice.Suspended || voice.Source->IsPlaying() ||
         (voice.Owner != nullptr && FrameCount() - voice.StartedFrame < 2);
}

int AudioRuntime::FindIdleVoice() const {
  for (int i = 0; i < VoiceCount; ++i) {
    if (!IsBusy(voices[i])) return i;
  }
  return -1;
}

void AudioRuntime::StartVoice(const std::shared_ptr<GameSound>& sound, int64_t handle, float volume) {
  int index = FindIdleVoice();
  if (index >= 0) {
    // Every attempt is entered in the ring, even one that finds no voice in the end, so the ring
    // gives the order of attempts and not of sounds heard.
    Retain(sound, false);
  } else {
    Retain(sound, true);
    // Looks again because Retain may have freed voices by stopping the oldest sound.
    index = FindIdleVoice();
    if (index < 0) return;  // every voice still busy: the play is dropped
  }
  SoundVoice& voice = voices[index];
  // The source is stopped and then fully set up again, since it may still carry the clip and
  // volume of its previous owner.
  voice.Source->Stop();
  voice.Owner = sound;
  voice.Handle = handle;
  voice.Paused = voice.Suspended = false;
  voice.StartedFrame = FrameCount();
  voice.Source->SetClip(sound->Slot()->Clip());
  voice.Source->SetLoop(false);
  voice.Source->SetPitch(1.0f);
  voice.Source->SetPanStereo(0.0f);
  voice.Source->SetVolume(volume);
  voice.Source->Play();
}

void AudioRuntime::Retain(const std::shared_ptr<GameSound>& sound, bool stopOldest) {
  // The slot after the newest entry holds the oldest one, and the index wraps from VoiceCount - 1
  // to 0.
  recentIndex = (recentIndex + 1) % VoiceCount;
  // The sound of the attempt 16 attempts ago is the one silenced to make room.
  if (stopOldest && recentSounds[recentIndex]) {
    auto oldest = recentSounds[recentIndex];
    // Stops all voices of that sound along with its pending plays, so more than one voice may
    // become free.
    StopSound(oldest);
  }
  recentSounds[recentIndex] = sound;
}

AudioRuntime::SoundVoice* AudioRuntime::FindVoice(int64_t handle) {
  // Free voices carry the handle -1, so a negative handle must not match anything.
  if (handle < 0) return nullptr;
  for (SoundVoice& voice : voices) {
    if (voice.Owner && voice.Handle == handle) return &voice;
  }
  return nullptr;
}

// Clearing the owner ends the two-frame grace in IsBusy and hides the voice from FindVoice. The
// source is not touched, so callers stop it first.
void AudioRuntime::ResetVoice(SoundVoice& voice) {
  voice.Owner = nullptr;
  voice.Paused = voice.Suspended = false;
  voice.Handle = -1;
  voice.StartedFrame = -1;
}

void AudioRuntime::StopSound(const std::shared_ptr<GameSound>& sound) {
  // Waiting plays go too, otherwise a load that completes later would start a sound that has
  // already been stopped.
  sound->PendingPlays().clear();
  for (SoundVoice& voice : voices) {
    if (voice.Owner != sound) continue;
    voice.Source->Stop();
    ResetVoice(voice);
  }
}

void AudioRuntime::StopInstance(int64_t handle) {
  if (SoundVoice* voice = FindVoice(handle)) {
    voice->Source->Stop();
    ResetVoice(*voice);
  }
}

void AudioRuntime::SetInstanceVolume(int64_t handle, float volume) {
  if (SoundVoice* voice = FindVoice(handle)) voice->Source->SetVolume(volume);
}

void AudioRuntime::PauseSound(const std::shared_ptr<GameSound>& sound) {
  sound->PendingPlays().clear();
  for (SoundVoice& voice : voices) {
    // Only voices actually playing are marked, so ResumeSound later wakes just those and not ones
    // that had already ended.
    if (voice.Owner != sound || !voice.Source->IsPlaying()) continue;
    voice.Source->Pause();
    voice.Paused = true;
  }
}

void AudioRuntime::ResumeSound(const std::shared_ptr<GameSound>& sound) {
  for (SoundVoice& voice : voices) {
    if (voice.Owner != sound || !voice.Paused) continue;
    voice.Paused = false;
    // Paused and Suspended are separate holds: a voice under both stays silent until ResumeSound
    // and ResumeAll have each lifted theirs, in either order.
    if (!voice.Suspended) voice.Source->UnPause();
  }
}

void AudioRuntime::DisposeSound(const std::shared_ptr<GameSound>& sound) {
  StopSound(sound);
  RemoveAwaiting(sound);
  // Clears every trace of the sound from the ring, which would otherwise keep it alive and later
  // stop it again to make room.
  for (auto& recent : recentSounds) {
    if (recent == sound) recent = nullptr;
  }
  ReleaseSlot(*sound->Slot());
}

void AudioRuntime::ReleaseSlot(AudioClipSlot& slot) {
  ClipLoadState previous = slot.State();
  // Set whatever the state was: PollEncodedLoads sees it and discards a clip still being decoded.
  // A second call finds Released as the previous state and returns, so the reference is given back
  // only once.
  slot.State(ClipLoadState::Released);
  if (previous != ClipLoadState::Loaded || !slot.Clip()) return;
  slot.Clip(nullptr);
  if (!slot.IsFromResources() || !slot.ResourcePath()) return;  // a decoded clip goes with its slot
  auto entry = resourceClips.find(*slot.ResourcePath());
  // Sources still playing the clip keep it alive until they let go of it.
  if (entry != resourceClips.end() && --entry->second.References <= 0) resourceClips.erase(entry);
}

int32_t AudioRuntime::ResourceClipReferences(const std::string& path) const {
  auto entry = resourceClips.find(path);
  return entry == resourceClips.end() ? 0 : entry->second.References;
}

// ---- Music -----------------------------------------------------------------------

void AudioRuntime::AddMusic(const std::shared_ptr<GameMusic>& music) {
  if (std::find(musics.begin(), musics.end(), music) == musics.end()) musics.push_back(music);
}

std::shared_ptr<AudioSource> AudioRuntime::EnsurePlayer(const std::shared_ptr<GameMusic>& music) {
  // Registration is what lets PauseAll, StopAll, DetectFinishedMusic and Dispose find the player,
  // so it comes before the player is made.
  AddMusic(music);
  if (!music->Player) music->Player = CreateSource(MusicPriority);
  return music->Player;
}

void AudioRuntime::PlayMusic(const std::shared_ptr<GameMusic>& music) {
  if (music->IsDisposed()) return;
  // Noted before the state is looked at, so a clip that is still loading is started by
  // StartRequestedMusic once it arrives.
  music->PlayRequested = true;
  switch (music->Slot()->State()) {
    case ClipLoadState::Loaded: {
      auto player = EnsurePlayer(music);
      if (music->PlayerPaused || music->Suspended) {
        music->PlayerPaused = music->Suspended = false;
        ApplyMusicSettings(music);
        // Continues from where the music was held; Play is the fallback for a source that does not
        // run again after UnPause.
        player->UnPause();
        if (!player->IsPlaying()) player->Play();
      } else if (player->IsPlaying()) {
        // Music that is already playing takes over the current loop and volume settings without
        // starting again from the beginning.
        ApplyMusicSettings(music);
        return;
      } else {
        player->SetClip(music->Slot()->Clip());
        ApplyMusicSettings(music);
        player->Play();
      }
      // Starts the grace count of DetectFinishedMusic, so that a source not yet reporting that it
      // plays is not taken for finished.
      music->StartedFrame = FrameCount();
      break;
    }
    case ClipLoadState::Failed:
      AbandonMusic(*music);
      break;
    default:
      break;  // a later load completion starts it
  }
}

// Clears both flags so that music whose clip failed to load does not go on passing for playing.
void AudioRuntime::AbandonMusic(GameMusic& music) {
  music.PlayRequested = false;
  music.playing = false;
}

void AudioRuntime::StartRequestedMusic(const std::shared_ptr<GameMusic>& music) {
  AddMusic(music);
  // PlayMusic would itself set the request, so the test has to be made here; music that was only
  // loaded, or paused meanwhile, stays silent.
  if (music->PlayRequested && !music->IsDisposed()) PlayMusic(music);
}

void AudioRuntime::ApplyMusicSettings(const std::shared_ptr<GameMusic>& music) {
  if (!music->Player) return;
  music->Player->SetLoop(music->looping.load());
  music->Player->SetVolume(music->volume.load());
}

void AudioRuntime::PauseMusic(const std::shared_ptr<GameMusic>& music) {
  // Withdrawn even when there is no player yet, so a load still under way does not start music
  // that has been paused.
  music->PlayRequested = false;
  if (music->Player && music->Player->IsPlaying()) {
    music->Player->Pause();
    music->PlayerPaused = true;
  }
}

void AudioRuntime::StopMusic(const std::shared_ptr<GameMusic>& music) {
  // All holds are cleared, so the next PlayMusic starts the clip afresh instead of continuing it.
  // The `playing` flag is not touched here; StopAll clears it for itself.
  music->PlayRequested = music->PlayerPaused = music->Suspended = false;
  music->StartedFrame = -1;
  if (music->Player) music->Player->Stop();
}

void AudioRuntime::DisposeMusic(const std::shared_ptr<GameMusic>& music) {
  StopMusic(music);
  std::erase(musics, music);
  if (music->Player) {
    // The player goes before the slot is released, so it no longer uses the clip when the
    // reference is given back.
    device->DestroySource(music->Player);
    music->Player = nullptr;
  }
  ReleaseSlot(*music->Slot());
}

void AudioRuntime::DetectFinishedMusic() {
  const int32_t frame = FrameCount();
  for (const auto& music : musics) {
    // Skips music that is silent for a known reason, or was started so recently that its source
    // may not report playing yet.
    if (!music->Player || !music->PlayRequested || music->PlayerPaused || music->Suspended ||
        music->StartedFrame < 0 || frame - music->StartedFrame <= CompletionGraceFrames)
      continue;
    // What remains is music that was asked for, has had time to start and is silent, which means
    // it reached its end. Looping music is never taken as finished.
    if (music->Player->IsPlaying() || music->Player->Loop()) continue;
    music->PlayRequested = false;
    music->StartedFrame = -1;
    music->playing = false;
  }
}

// ---- Everything ------------------------------------------------------------------

void AudioRuntime::PauseAll() {
  for (SoundVoice& voice : voices) {
    // Only what is playing now is marked Suspended, so ResumeAll leaves alone the voices that were
    // paused one by one or had ended.
    if (!voice.Owner || !voice.Source->IsPlaying()) continue;
    voice.Source->Pause();
    voice.Suspended = true;
  }
  for (const auto& music : musics) {
    if (!music->Player || !music->Player->IsPlaying()) continue;
    music->Player->Pause();
    music->Suspended = true;
  }
}

void AudioRuntime::ResumeAll() {
  for (SoundVoice& voice : voices) {
    if (!voice.Suspended) continue;
    voice.Suspended = false;
    if (!voice.Paused) voice.Source->UnPause();
  }
  for (const auto& music : musics) {
    if (!music->Suspended) continue;
    music->Suspended = false;
    // Music paused or stopped during the suspension stays silent. For the rest the start frame is
    // renewed, which gives the source its grace period again.
    if (!music->PlayerPaused && music->PlayRequested && music->Player) {
      music->Player->UnPause();
      music->StartedFrame = FrameCount();
    }
  }
}

void AudioRuntime::StopAll() {
  for (SoundVoice& voice : voices) {
    // Sources are null once Dispose has run, so a later StopAll must pass over them.
    if (voice.Source) voice.Source->Stop();
    ResetVoice(voice);
  }
  for (const auto& sound : soundsAwaitingClip) sound->PendingPlays().clear();
  soundsAwaitingClip.clear();
  // Walks a copy, so the loop stays valid should the list change while music is being stopped.
  for (const auto& music : std::vector(musics)) {
    StopMusic(music);
    music->playing = false;
  }
}

// ---- Voice messages --------------------------------------------------------------

void AudioRuntime::PlayVoice(const std::vector<float>& samples, int32_t channels, int32_t sampleRate,
                             float volume) {
  const int32_t width = std::max(1, channels);
  // Only whole frames are kept: 7 samples in 2 channels make 3 frames, so 6 samples are used and
  // the last is dropped. A channel count below 1 is treated as 1.
  const size_t frames = samples.size() / static_cast<size_t>(width);
  if (sampleRate < 1 || frames < 1) return;
  auto clip = std::make_shared<AudioClip>(
      "voice", width, sampleRate,
      std::vector<float>(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(frames * width)));
  VoicePlayback* playback = nullptr;
  for (VoicePlayback& candidate : voicePlaybacks) {
    // A source is free only when its clip has also been taken away, which
    // ReleaseFinishedVoicePlaybacks does on the first update after playback has ended.
    if (!candidate.Clip && !candidate.Source->IsPlaying()) {
      playback = &candidate;
      break;
    }
  }
  // With no free source a new one is added, so messages can overlap and none is dropped, unlike
  // sounds when all voices are busy.
  if (playback == nullptr)
    playback = &voicePlaybacks.emplace_back(VoicePlayback{CreateSource(VoiceMessagePriority), {}});
  playback->Clip = clip;
  playback->Source->SetClip(clip);
  playback->Source->SetVolume(volume);
  playback->Source->SetLoop(false);
  playback->Source->Play();
}

void AudioRuntime::ReleaseFinishedVoicePlaybacks() {
  for (VoicePlayback& playback : voicePlaybacks) {
    if (!playback.Clip || playback.Source->IsPlaying()) continue;
    playback.Source->SetClip(nullptr);
    // Dropping the clip lets its samples be freed and also marks the entry as reusable for
    // PlayVoice.
    playback.Clip = nullptr;
  }
}

// ---- Files and disposal ------------------------------------------------------------

void AudioRuntime::DeleteTemporaryFiles() {
  namespace fs = std::filesystem;
  try {
    fs::path folder = AudioService::TemporaryAudioDirectory();
    if (!fs::is_directory(folder)) return;
    const auto sessionStart = AudioService::SessionStartUtc();
    for (const auto& entry : fs::directory_iterator(folder)) {
      std::error_code error;
      auto written = std::chrono::file_clock::to_sys(entry.last_write_time(error));
      // Files written since the session began are kept: FromEncodedBytes may have made some before
      // this runtime existed, and their slots still need them.
      if (!error && entry.is_regular_file(error) && written < sessionStart) fs::remove(entry.path(), error);
    }
  } catch (...) {
    // Left-over files are only clutter; never fail start-up for them.
  }
}

void AudioRuntime::DeleteFile(const std::string& path) {
  if (path.empty()) return;
  std::error_code error;
  std::filesystem::remove(path, error);
}

void AudioRuntime::Dispose() {
  if (disposed) return;
  disposed = true;
  StopAll();
  for (EncodedClipLoad& load : encodedLoads) {
    // The callbacks of these loads never run, and PollEncodedLoads will not come to delete their
    // files, so both are settled here.
    load.Request->Abort();
    DeleteFile(load.Slot->TemporaryFile().value_or(""));
  }
  encodedLoads.clear();
  for (VoicePlayback& playback : voicePlaybacks) device->DestroySource(playback.Source);
  voicePlaybacks.clear();
  AudioRuntime* self = this;
  // Clears the current runtime only if it is still this one, so a newer runtime that has taken its
  // place stays current.
  gCurrent.compare_exchange_strong(self, nullptr);
  for (SoundVoice& voice : voices) {
    // Follows StopAll, which still needs the sources to stop them. Setting them to null afterwards
    // is what the test in StopAll relies on.
    device->DestroySource(voice.Source);
    voice.Source = nullptr;
  }
  for (const auto& music : musics) {
    if (music->Player) device->DestroySource(music->Player);
    music->Player = nullptr;
  }
  musics.clear();
  recentSounds.fill(nullptr);
}

}  // namespace Nuvero::Engine::Platform
