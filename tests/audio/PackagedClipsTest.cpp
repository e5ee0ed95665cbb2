// The packaged sound and music clips that nuvero-soundmaker writes into the
// build's assets folder, decoded by the real decoders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "audio/AudioTestSupport.h"
#include "audio/GameMusic.h"
#include "audio/GameSound.h"
#include "audio/SoundManager.h"
#include "data/GameSettings.h"
#include "soundmaker/MusicTracks.h"
#include "soundmaker/PackagedClips.h"
#include "world/ParticleShowerEffect.h"

namespace AudioTest {
namespace {

namespace fs = std::filesystem;
using Nuvero::Game::GameSettings;
using Nuvero::Game::ParticleShowerEffect;
using Nuvero::Game::SoundManager;
using Nuvero::Tools::PackagedClips;

class PackagedClipsTest : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
    GameSettings::ResetForTests();
    SoundManager::ResetForTests();
    output = std::make_shared<NullAudioDevice>();
    runtime = std::make_unique<AudioRuntime>(
        output, AudioRuntime::Clock{[this] { return frame; }, [this] { return now; }});
  }
  void TearDown() override {
    SoundManager::ResetForTests();
    GameSettings::ResetForTests();
    AudioFixture::TearDown();
  }

  static float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.Samples()) peak = std::max(peak, std::abs(s));
    return peak;
  }
  static double Rms(const AudioClip& clip) {
    double sum = 0;
    for (float s : clip.Samples()) sum += static_cast<double>(s) * s;
    return clip.Samples().empty() ? 0 : std::sqrt(sum / static_cast<double>(clip.Samples().size()));
  }
  static std::vector<uint8_t> ReadPackaged(const std::string& path) {
    std::ifstream in(fs::path(NUVERO_ASSETS_DIR) / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::shared_ptr<NullAudioDevice> output;
};

// The maps of the sample world (the village 0 and the forest 1) are not in the
// map track table, so the music a player of the sample world hears is the track
// of the screens before the game.
TEST_F(PackagedClipsTest, TheTrackBeforeTheGameAndTheButtonClickPlayAudibleClips) {
  SoundManager& manager = SoundManager::GetInstance();
  manager.PlayMapMusic(-1);  // login, server and character selection
  manager.PlayClickSound();
  runtime->Update();

  ASSERT_NE(manager.backgroundMusic, nullptr);
  ASSERT_TRUE(manager.backgroundMusic->IsLoaded());
  ASSERT_TRUE(manager.sounds[0]->IsLoaded());
  const AudioClip& track = *manager.backgroundMusic->Slot()->Clip();
  const AudioClip& click = *manager.sounds[0]->Slot()->Clip();
  EXPECT_EQ(track.Name(), "NuveroAudio/music/0");
  EXPECT_EQ(click.Name(), "NuveroAudio/sound/0");
  // A few seconds of tune that loops; a click of a few hundredths.
  EXPECT_GT(track.LengthSeconds(), 3.0);
  EXPECT_LT(track.LengthSeconds(), 15.0);
  EXPECT_GT(click.LengthSeconds(), 0.02);
  EXPECT_LT(click.LengthSeconds(), 0.2);
  for (const AudioClip* clip : {&track, &click}) {
    EXPECT_GT(Peak(*clip), 0.3f) << clip->Name();
    EXPECT_GT(Rms(*clip), 0.02) << clip->Name();
  }

  // The headless device's play log names both with their decoded lengths.
  std::vector<std::string> played;
  for (const auto& entry : output->PlayLog()) {
    played.push_back(entry.name);
    const AudioClip& clip = entry.name == track.Name() ? track : click;
    EXPECT_DOUBLE_EQ(entry.seconds, clip.LengthSeconds()) << entry.name;
  }
  EXPECT_EQ(played, (std::vector<std::string>{"NuveroAudio/music/0", "NuveroAudio/sound/0"}));
}

TEST_F(PackagedClipsTest, EverySoundAndTrackTheClientPlaysIsPackagedAndTheRestStayMissing) {
  std::vector<std::string> warnings;
  auto old = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level != LogLevel::Info) warnings.emplace_back(line);
  });
  SoundManager& manager = SoundManager::GetInstance();
  for (int32_t slot = 0; slot < SoundManager::BankSize; ++slot)
    EXPECT_TRUE(manager.sounds[slot]->IsLoaded()) << "sound " << slot;

  // The maps' tracks and the rain of the particle showers.
  std::set<int32_t> tracks{ParticleShowerEffect::DefaultSoundTrack,
                           ParticleShowerEffect::TypeSevenSoundTrack};
  for (int32_t map = -1; map <= 200; ++map) {
    int32_t background = -1;
    int32_t ambient = -1;
    SoundManager::TryGetMapTracks(map, background, ambient);
    for (int32_t track : {background, ambient})
      if (track >= 0) tracks.insert(track);
  }
  EXPECT_EQ(std::vector<int32_t>(tracks.begin(), tracks.end()), Nuvero::Tools::MusicTracks::Ids());
  for (int32_t track : tracks) {
    auto music = AudioService::LoadMusic(track);
    EXPECT_TRUE(music->IsLoaded()) << "track " << track;
    EXPECT_TRUE(music->Slot()->Clip()->LengthSeconds() > 2.0) << "track " << track;
    music->Dispose();
  }
  // Track 16 belongs to no map: it takes the missing-clip path, once.
  auto unused = AudioService::LoadMusic(16);
  auto again = AudioService::LoadMusic(16);
  Log::SetSink(old);
  EXPECT_EQ(unused->Slot()->State(), ClipLoadState::Failed);
  EXPECT_EQ(again->Slot()->State(), ClipLoadState::Failed);
  EXPECT_EQ(warnings, std::vector<std::string>{"Audio clip not found in Resources: NuveroAudio/music/16"});
}

TEST_F(PackagedClipsTest, TheToolMakesThePackagedBytesAgainAndTheyStayUnderTwoMegabytes) {
  // A click, the fanfare, the tune before the game, an ambient loop and the
  // rain over a tune: every recipe kind, made again in this process.
  for (const PackagedClips::Clip& clip :
       {PackagedClips::MakeSound(0), PackagedClips::MakeSound(23), PackagedClips::MakeMusic(0),
        PackagedClips::MakeMusic(2), PackagedClips::MakeMusic(26)}) {
    ASSERT_FALSE(clip.bytes.empty()) << clip.path;
    EXPECT_TRUE(ReadPackaged(clip.path) == clip.bytes) << clip.path << " differs from the packaged file";
  }
  uintmax_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(NUVERO_ASSETS_DIR) / "NuveroAudio"))
    if (entry.is_regular_file()) total += entry.file_size();
  EXPECT_GT(total, 0u);
  EXPECT_LT(total, 2u * 1024 * 1024);
}

}  // namespace
}  // namespace AudioTest
