/*
 * Checks the audio runtime against a scripted device whose clock, frames and decode results the
 * tests move by hand. Calls go through AudioService, which hands them to the runtime or keeps them
 * until one is constructed; most tests therefore begin with MakeRuntime. A play returns a handle,
 * and VoiceOf tells which voice carries it, or -1 for none. Decodes finish only when a test marks
 * the device's request as done and runs a frame, and time-based endings likewise show after the
 * next frame. Work is thus traced as command, frame, then state of the slot, voice or player.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/AudioTestSupport.h"
#include "audio/AudioClipSlot.h"
#include "core/Errors.h"
#include "audio/GameMusic.h"
#include "audio/GameSound.h"

namespace AudioTest {
namespace {

namespace fs = std::filesystem;
using Nuvero::Game::ArgumentException;
using Nuvero::Game::ArgumentOutOfRangeException;

class AudioRuntimeTest : public AudioFixture {};

TEST_F(AudioRuntimeTest, PlayHandlesCountUpAcrossSoundsAndADisposedSoundGivesNone) {
  MakeRuntime();
  auto click = AudioService::LoadSound(0);
  auto step = AudioService::LoadSound(3);
  // Handles are numbered across sounds, not per sound: 0 and 2 belong to `click`, 1 to `step`.
  EXPECT_EQ(click->Play(), 0);
  EXPECT_EQ(step->Play(0.5f), 1);
  EXPECT_EQ(click->Play(), 2);
  EXPECT_EQ(VoiceOf(0), 0);
  EXPECT_EQ(VoiceOf(1), 1);
  EXPECT_EQ(VoiceOf(2), 2);
  EXPECT_FLOAT_EQ(runtime->Voices()[1].Source->Volume(), 0.5f);

  click->Stop(1);  // another sound's handle stops only that play
  EXPECT_EQ(VoiceOf(1), -1);
  EXPECT_EQ(VoiceOf(2), 2);
  click->Stop(99);  // a handle that names no play changes nothing
  EXPECT_EQ(VoiceOf(0), 0);

  click->Dispose();
  EXPECT_EQ(click->Play(), -1);
  // Disposing also silences the plays that were still running.
  EXPECT_EQ(VoiceOf(0), -1);
  // The refused play used up no number, so the next handle is 3.
  EXPECT_EQ(step->Play(), 3);
}

TEST_F(AudioRuntimeTest, CommandsFromAWorkerBeforeTheRuntimeRunInOrderAtItsConstruction) {
  std::shared_ptr<GameSound> sound;
  std::thread([&] {
    sound = AudioService::LoadSound(7);
    // Both commands are kept until a runtime exists. The load must run before the play, or the
    // play would find no clip.
    sound->Play();
  }).join();
  // The object is returned at once, but its clip is filled in only by the runtime.
  EXPECT_FALSE(sound->IsLoaded());
  MakeRuntime();
  EXPECT_TRUE(sound->IsLoaded());
  EXPECT_EQ(runtime->Voices()[0].Owner, sound);
  EXPECT_EQ(runtime->Voices()[0].Source->Clip()->Name(), "NuveroAudio/sound/7");
}

TEST_F(AudioRuntimeTest, PendingPlaysStartWithinOneSecondOfTheDecodeAndTheTemporaryFileGoes) {
  MakeRuntime();
  // The leading bytes are enough to choose the file type; the decode itself is scripted through
  // the device's request.
  auto sound = AudioService::LoadSoundFromBytes({'O', 'g', 'g', 'S', 1, 2}, "");
  ASSERT_EQ(device->requests.size(), 1u);
  const std::string file = *sound->Slot()->TemporaryFile();
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::path(file).extension(), ".ogg");
  EXPECT_EQ(fs::path(file).stem().string().size(), 32u);
  // With no name given, the slot takes the temporary file's name.
  EXPECT_EQ(sound->Slot()->Name(), fs::path(file).filename().string());

  now = 10.0f;
  const int64_t stale = sound->Play();  // 1.2 s before the clip is ready
  now = 10.3f;
  const int64_t fresh = sound->Play(0.4f);  // 0.9 s before
  EXPECT_EQ(sound->PendingPlays().size(), 2u);
  // A frame without a finished decode leaves the plays pending and gives them no voice.
  NextFrame();
  EXPECT_EQ(VoiceOf(fresh), -1);

  // The clip is ready at 11.2. The play asked for at 10.0 is 1.2 s old and is dropped; the one at
  // 10.3 is 0.9 s old and starts.
  now = 11.2f;
  device->requests[0]->done = true;
  device->requests[0]->clip = MakeClip("decoded", 1);
  NextFrame();
  EXPECT_TRUE(sound->IsLoaded());
  EXPECT_EQ(VoiceOf(stale), -1);
  EXPECT_EQ(VoiceOf(fresh), 0);
  EXPECT_EQ(runtime->Voices()[0].Source->Clip()->Name(), sound->Slot()->Name());
  EXPECT_TRUE(sound->PendingPlays().empty());
  // The file is needed only for decoding, so it goes once the clip has arrived.
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(AudioRuntimeTest, ASoundDisposedWhileDecodingGetsNoClip) {
  MakeRuntime();
  auto sound = AudioService::LoadSoundFromBytes({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "hit");
  sound->Play();
  sound->Dispose();
  // The decode still completes after the dispose. Its clip must be turned away, or a released slot
  // would come back to life with a clip nobody frees.
  device->requests[0]->done = true;
  device->requests[0]->clip = MakeClip("decoded", 1);
  NextFrame();
  EXPECT_EQ(sound->Slot()->State(), ClipLoadState::Released);
  EXPECT_EQ(sound->Slot()->Clip(), nullptr);
  EXPECT_EQ(VoiceOf(0), -1);
  // The temporary file is removed on this path as well.
  EXPECT_FALSE(fs::exists(*sound->Slot()->TemporaryFile()));
}

TEST_F(AudioRuntimeTest, EmptyEncodedBytesAreRefused) {
  MakeRuntime();
  try {
    AudioService::LoadSoundFromBytes({}, "x");
    FAIL();
  } catch (const ArgumentException& error) {
    EXPECT_STREQ(error.what(), "Audio data is empty.");
  }
  // The refusal comes before any decode is requested from the device.
  EXPECT_TRUE(device->requests.empty());
}

TEST_F(AudioRuntimeTest, AFullPoolSilencesTheSoundOfSixteenAttemptsAgoOrDropsThePlay) {
  MakeRuntime();
  std::vector<std::shared_ptr<GameSound>> sounds;
  // A sound of its own for each attempt, so a voice's owner tells which attempt holds it.
  for (int id = 0; id < 32; ++id) sounds.push_back(AudioService::LoadSound(id));
  // Attempts 1-15 hold voices 0-14; attempt 16 plays and is stopped at once.
  for (int i = 0; i < 15; ++i) sounds[i]->Play();
  const int64_t stopped = sounds[15]->Play();
  // This frees voice 15 but leaves attempt 16 in the history of attempts, which decides the last
  // step of this test.
  sounds[15]->Stop(stopped);
  // Attempt 17 finds voice 15 idle: nothing is silenced.
  sounds[16]->Play();
  EXPECT_EQ(runtime->Voices()[15].Owner, sounds[16]);
  EXPECT_EQ(runtime->Voices()[1].Owner, sounds[1]);

  // Attempt 18: every voice busy; the sound of attempt 2 is silenced and its voice taken.
  const int64_t stealer = sounds[17]->Play();
  EXPECT_EQ(VoiceOf(stealer), 1);
  // Attempt 19 silences attempt 3 on voice 2, and so on up to attempt 31, which silences attempt
  // 15 on voice 14.
  for (int i = 18; i < 31; ++i) sounds[i]->Play();  // attempts 19-31 steal in turn
  EXPECT_EQ(runtime->Voices()[14].Owner, sounds[30]);

  // Attempt 32: the sound of attempt 16 holds no voice any more, so the play is dropped.
  const int64_t dropped = sounds[31]->Play();
  EXPECT_EQ(VoiceOf(dropped), -1);
  // Attempt 1 was due for silencing at attempt 17, but an idle voice was found then, so it still
  // holds voice 0. The dropped play must not take it either.
  EXPECT_EQ(runtime->Voices()[0].Owner, sounds[0]);
}

TEST_F(AudioRuntimeTest, AVoiceStartedThisFrameOrTheLastIsNotReused) {
  device->clipSeconds = 0.1;
  MakeRuntime();
  auto first = AudioService::LoadSound(1);
  auto second = AudioService::LoadSound(2);
  first->Play();
  // Half a second passes without a new frame, so the 0.1 s clip is over while the frame number is
  // unchanged.
  device->AdvanceSeconds(0.5);  // its source has already finished
  EXPECT_FALSE(runtime->Voices()[0].Source->IsPlaying());
  // Voice 0 is silent but was started in this same frame, so the next voice is taken. One frame
  // later it is still protected, and voice 2 is used; after the second frame voice 0 is free
  // again.
  EXPECT_EQ(VoiceOf(second->Play()), 1);
  NextFrame();
  EXPECT_EQ(VoiceOf(second->Play()), 2);
  NextFrame();
  EXPECT_EQ(VoiceOf(second->Play()), 0);
}

TEST_F(AudioRuntimeTest, MusicIsNotDeclaredFinishedDuringTheFirstTenFrames) {
  device->clipSeconds = 0.05;
  MakeRuntime();
  auto music = AudioService::LoadMusic(4);
  music->Play();
  EXPECT_TRUE(music->IsPlaying());
  device->AdvanceSeconds(1);
  // The player has stopped, yet the music must go on reporting that it plays until the grace
  // frames are over.
  ASSERT_FALSE(music->Player->IsPlaying());
  // Runs the grace count plus one frames, because the end is declared only when more frames than
  // that have passed. The next frame declares it.
  for (int i = 0; i <= AudioRuntime::CompletionGraceFrames; ++i) {
    NextFrame();
    EXPECT_TRUE(music->IsPlaying()) << "frame " << i;
  }
  NextFrame();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(music->StartedFrame, -1);
}

TEST_F(AudioRuntimeTest, LoopingMusicNeverEndsAndPauseAllResumesIt) {
  device->clipSeconds = 0.05;
  MakeRuntime();
  auto music = AudioService::LoadMusic(4);
  music->SetLooping(true);
  music->Play();
  // 20 frames of 0.02 s make 0.4 s, eight times the clip's length, so a music that did not loop
  // would have run out.
  for (int i = 0; i < 20; ++i) {
    device->AdvanceSeconds(0.02);
    NextFrame();
  }
  EXPECT_TRUE(music->IsPlaying());
  AudioService::PauseAll();
  // Suspended marks music halted by PauseAll, which ResumeAll then starts again.
  EXPECT_TRUE(music->Suspended);
  EXPECT_FALSE(music->Player->IsPlaying());
  AudioService::ResumeAll();
  EXPECT_TRUE(music->Player->IsPlaying());
}

TEST_F(AudioRuntimeTest, MusicWaitsForItsDecodeUnlessPausedMeanwhile) {
  MakeRuntime();
  auto started = AudioService::LoadMusicFromBytes({0xFF, 0xFB, 0x90}, "a");
  auto paused = AudioService::LoadMusicFromBytes({'I', 'D', '3'}, "b");
  auto failed = AudioService::LoadMusicFromBytes({1, 2, 3}, "c");
  started->Play();
  paused->Play();
  paused->Pause();
  failed->Play();
  // Before the decode IsPlaying reports the wish to play: pausing withdraws it, while the music
  // whose decode will fail still has it.
  EXPECT_FALSE(paused->IsPlaying());
  EXPECT_TRUE(failed->IsPlaying());
  // The device's requests stand in the order of the loads: 0 is `started`, 1 is `paused`, 2 is
  // `failed`.
  for (int i = 0; i < 2; ++i) {
    device->requests[i]->done = true;
    device->requests[i]->clip = MakeClip("m", 5);
  }
  device->requests[2]->done = true;
  device->requests[2]->error = "bad data";
  NextFrame();
  EXPECT_TRUE(started->Player->IsPlaying());
  EXPECT_TRUE(started->IsPlaying());
  EXPECT_TRUE(paused->IsLoaded());
  // The player may not exist yet, since this music never got to start.
  EXPECT_TRUE(paused->Player == nullptr || !paused->Player->IsPlaying());
  EXPECT_EQ(failed->Slot()->State(), ClipLoadState::Failed);
  // A failed decode must also withdraw the wish to play, or the music would report playing
  // forever.
  EXPECT_FALSE(failed->IsPlaying());
}

TEST_F(AudioRuntimeTest, SlotsOnOnePathShareOneClip) {
  MakeRuntime();
  auto a = AudioService::LoadSound(5);
  // The same number, but from the music folder: another path, so another clip that does not add to
  // the count for sound/5.
  auto b = AudioService::LoadMusicAsSound(5);
  auto c = AudioService::LoadSound(5);
  EXPECT_EQ(a->Slot()->Clip(), c->Slot()->Clip());
  EXPECT_NE(a->Slot()->Clip(), b->Slot()->Clip());
  EXPECT_EQ(runtime->ResourceClipReferences("NuveroAudio/sound/5"), 2);
  a->Dispose();
  EXPECT_EQ(runtime->ResourceClipReferences("NuveroAudio/sound/5"), 1);
  a->Dispose();  // a second dispose does nothing
  EXPECT_EQ(runtime->ResourceClipReferences("NuveroAudio/sound/5"), 1);
  c->Dispose();
  // The clip is counted per path, so it is no longer held once the last slot using it is disposed.
  EXPECT_EQ(runtime->ResourceClipReferences("NuveroAudio/sound/5"), 0);
}

TEST_F(AudioRuntimeTest, AMissingPackagedClipWarnsOnceAndStaysSilent) {
  MakeRuntime();
  std::vector<std::string> warnings;
  auto old = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  auto first = AudioService::LoadSound(77);
  auto second = AudioService::LoadSound(77);
  // The former sink is put back before the checks, as this one writes to a local list.
  Log::SetSink(old);
  // The second load of the same path fails as well but adds no second warning.
  EXPECT_EQ(warnings, std::vector<std::string>{"Audio clip not found in Resources: NuveroAudio/sound/77"});
  EXPECT_EQ(first->Slot()->State(), ClipLoadState::Failed);
  first->Play();
  EXPECT_EQ(VoiceOf(0), -1);
}

TEST_F(AudioRuntimeTest, DetectType) {
  struct Case {
    std::vector<uint8_t> bytes;
    AudioEncodedType type;
    const char* extension;
  };
  // A RIFF file needs its "WAVE" mark in bytes 8 to 11, so the 11-byte case is Unknown. An MPEG
  // frame begins with eleven set bits: 0xFF 0xE0 just has them, while 0xDF lacks one. Input too
  // short for its mark must give Unknown without being read past its end.
  const Case cases[] = {
      {{'O', 'g', 'g', 'S'}, AudioEncodedType::OggVorbis, ".ogg"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, AudioEncodedType::Wav, ".wav"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, AudioEncodedType::Unknown, ".bin"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V'}, AudioEncodedType::Unknown, ".bin"},
      {{'I', 'D', '3'}, AudioEncodedType::Mpeg, ".mp3"},
      {{0xFF, 0xFB}, AudioEncodedType::Mpeg, ".mp3"},
      {{0xFF, 0xE0}, AudioEncodedType::Mpeg, ".mp3"},
      {{0xFF, 0xDF}, AudioEncodedType::Unknown, ".bin"},
      {{'O', 'g', 'g'}, AudioEncodedType::Unknown, ".bin"},
      {{0xFF}, AudioEncodedType::Unknown, ".bin"},
      {{}, AudioEncodedType::Unknown, ".bin"},
  };
  for (const Case& c : cases) {
    std::string extension;
    EXPECT_EQ(AudioClipSlot::DetectType(c.bytes, extension), c.type) << c.extension;
    EXPECT_EQ(extension, c.extension);
  }
}

TEST_F(AudioRuntimeTest, FilesOfAnEarlierRunAreDeletedAtConstruction) {
  const fs::path folder = AudioService::TemporaryAudioDirectory();
  EXPECT_EQ(folder, fs::path(GamePaths::TemporaryRoot()) / "NuveroAudio");
  fs::create_directories(folder);
  std::ofstream(folder / "old.ogg") << "x";
  std::ofstream(folder / "new.ogg") << "x";
  // File times use another clock than the session start, so the start is converted before the two
  // are compared.
  const auto session = std::chrono::file_clock::from_sys(AudioService::SessionStartUtc());
  fs::last_write_time(folder / "old.ogg", session - std::chrono::hours(1));
  // Written after the session began, so this file may belong to the current run and has to
  // survive.
  fs::last_write_time(folder / "new.ogg", session + std::chrono::seconds(5));
  MakeRuntime();
  EXPECT_FALSE(fs::exists(folder / "old.ogg"));
  EXPECT_TRUE(fs::exists(folder / "new.ogg"));
}

TEST_F(AudioRuntimeTest, PcmPlaysOnAVoiceMessagePlayerThatIsReused) {
  MakeRuntime();
  AudioService::PlayPcm({-32768, 0, 16384, 32767}, 2000, 1, 1.0f);
  ASSERT_EQ(runtime->VoicePlaybacks().size(), 1u);
  const auto clip = runtime->VoicePlaybacks()[0].Clip;
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->SampleRate(), 2000);
  EXPECT_EQ(clip->Channels(), 1);
  // Samples are divided by 32768: 16384 gives 0.5 and -32768 exactly -1, while 32767 stays just
  // below 1.
  EXPECT_EQ(clip->Samples(), (std::vector<float>{-1.0f, 0.0f, 0.5f, 32767 / 32768.0f}));
  EXPECT_EQ(runtime->VoicePlaybacks()[0].Source->Priority(), AudioRuntime::VoiceMessagePriority);
  device->AdvanceSeconds(0.01);  // 4 samples at 2000 per second last 2 ms
  NextFrame();
  // The finished playback lets go of its clip but keeps its place, which the next message takes;
  // the count therefore stays at 1.
  EXPECT_EQ(runtime->VoicePlaybacks()[0].Clip, nullptr);
  AudioService::PlayPcm({1, 2}, 2000, 1, 1.0f);
  EXPECT_EQ(runtime->VoicePlaybacks().size(), 1u);
  // No samples, or a rate of 0, start nothing and raise no error at this level.
  runtime->PlayVoice({}, 1, 2000, 1.0f);
  runtime->PlayVoice({0.5f}, 1, 0, 1.0f);
  EXPECT_EQ(runtime->VoicePlaybacks().size(), 1u);
}

TEST_F(AudioRuntimeTest, PcmRefusesABadRateOrChannelCount) {
  auto messageOf = [](int rate, int channels) {
    try {
      AudioService::PlayPcm({1}, rate, channels, 1.0f);
    } catch (const ArgumentOutOfRangeException& error) {
      return std::string(error.what());
    }
    // An empty text means nothing was thrown, and the searches below then fail.
    return std::string();
  };
  // With both values bad the rate is reported, so it is checked before the channel count.
  EXPECT_NE(messageOf(0, 0).find("'sampleRate'"), std::string::npos);
  EXPECT_NE(messageOf(8000, 0).find("'channels'"), std::string::npos);
  // Empty data returns before the checks, so even bad values are accepted with it.
  EXPECT_NO_THROW(AudioService::PlayPcm({}, 0, 0, 1.0f));
}

TEST_F(AudioRuntimeTest, ResourcesFolderFallsBackToTheDefault) {
  AudioService::ResourcesFolder("Other");
  EXPECT_EQ(AudioService::SoundPath(7), "Other/sound/7");
  // An empty name selects the default folder, which also leaves the shared setting as the other
  // tests expect it.
  AudioService::ResourcesFolder("");
  EXPECT_EQ(AudioService::ResourcesFolder(), "NuveroAudio");
  EXPECT_EQ(AudioService::MusicPath(12), "NuveroAudio/music/12");
}

TEST_F(AudioRuntimeTest, MuteSilencesTheListener) {
  MakeRuntime();
  AudioService::Muted(true);
  EXPECT_FLOAT_EQ(device->ListenerVolume(), 0.0f);
  // Unmuting brings the listener back to full volume.
  AudioService::Muted(false);
  EXPECT_FLOAT_EQ(device->ListenerVolume(), 1.0f);
}

}  // namespace
}  // namespace AudioTest
