/*
 * Checks what the sound manager loads, plays, pauses and disposes of as settings, maps and skills
 * change. Each test drives the manager singleton and then reads the outcome from its public fields
 * or from the runtime's voices. Settings and manager outlive a single test, so the fixture resets
 * both on the way in and out, and it creates the runtime before a test body first asks for the
 * manager.
 */
#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "audio/GameMusic.h"
#include "audio/GameSound.h"
#include "data/GameSettings.h"

namespace AudioTest {
namespace {

using Nuvero::Game::GameSettings;
using Nuvero::Game::SoundManager;

class SoundManagerTest : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    GameSettings::ResetForTests();
    SoundManager::ResetForTests();
    MakeRuntime();
  }
  void TearDown() override {
    // The manager is reset before the base class destroys the runtime and deletes the assets
    // folder.
    SoundManager::ResetForTests();
    GameSettings::ResetForTests();
    AudioFixture::TearDown();
  }
  static std::string PathOf(const std::shared_ptr<GameMusic>& music) {
    // A null track becomes "none", so a comparison fails with a readable message instead of
    // dereferencing null.
    return music ? *music->Slot()->ResourcePath() : "none";
  }
};

TEST_F(SoundManagerTest, TheSwitchesFollowSettingsBooleansZeroAndOne) {
  // Both switches are written before the first GetInstance call, so the manager comes up with
  // sound and music off and an empty bank.
  GameSettings::GetInstance().WriteBoolean(0, false);
  GameSettings::GetInstance().WriteBoolean(1, false);
  SoundManager& manager = SoundManager::GetInstance();
  for (const auto& sound : manager.sounds) EXPECT_EQ(sound, nullptr);
  manager.PlayClickSound();
  EXPECT_EQ(VoiceOf(0), -1);
  manager.PlayMapMusic(-1);
  EXPECT_EQ(manager.backgroundMusic, nullptr);

  manager.SetSoundEnabled(true);
  EXPECT_TRUE(GameSettings::GetInstance().ReadBoolean(0));
  for (int slot = 0; slot < SoundManager::BankSize; ++slot) {
    ASSERT_NE(manager.sounds[slot], nullptr);
    EXPECT_EQ(*manager.sounds[slot]->Slot()->ResourcePath(), "NuveroAudio/sound/" + std::to_string(slot));
  }
  // Switching music on starts track 0, the one for map -1, with no further PlayMapMusic call.
  manager.SetMusicEnabled(true);
  EXPECT_TRUE(GameSettings::GetInstance().ReadBoolean(1));
  EXPECT_EQ(PathOf(manager.backgroundMusic), "NuveroAudio/music/0");
  EXPECT_TRUE(manager.backgroundMusic->IsPlaying());

  // This copy keeps the track alive after the manager drops it, so its disposal can still be
  // checked. The click below is held for the same reason.
  auto old = manager.backgroundMusic;
  manager.SetMusicEnabled(false);
  EXPECT_FALSE(GameSettings::GetInstance().ReadBoolean(1));
  EXPECT_TRUE(old->IsDisposed());
  EXPECT_EQ(manager.backgroundMusic, nullptr);
  auto click = manager.sounds[0];
  manager.SetSoundEnabled(false);
  EXPECT_TRUE(click->IsDisposed());
  EXPECT_EQ(manager.sounds[0], nullptr);
}

TEST_F(SoundManagerTest, MapFiftyNineGivesTrackTwelveAtOneFifthAndAmbientFifteen) {
  SoundManager& manager = SoundManager::GetInstance();
  manager.PlayMapMusic(-1);
  EXPECT_EQ(PathOf(manager.backgroundMusic), "NuveroAudio/music/0");
  EXPECT_FLOAT_EQ(manager.backgroundMusic->Player->Volume(), 0.7f);
  EXPECT_TRUE(manager.backgroundMusic->Player->Loop());

  auto pregame = manager.backgroundMusic;
  // Changing the map disposes of the old track before the test looks at the new pair. Map 59 plays
  // its background at 0.2, where map -1 used 0.7, and the level must reach the player as well as
  // the track object.
  manager.PlayMapMusic(59);
  EXPECT_TRUE(pregame->IsDisposed());
  EXPECT_EQ(PathOf(manager.backgroundMusic), "NuveroAudio/music/12");
  EXPECT_FLOAT_EQ(manager.backgroundMusic->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(manager.backgroundMusic->Player->Volume(), 0.2f);
  EXPECT_TRUE(manager.backgroundMusic->Player->IsPlaying());
  EXPECT_EQ(PathOf(manager.ambientMusic), "NuveroAudio/music/15");
  EXPECT_FALSE(manager.ambientMusic->IsPlaying());  // loaded, waiting for PlayAmbientMusic
  manager.PlayAmbientMusic();
  EXPECT_FLOAT_EQ(manager.ambientMusic->Player->Volume(), 0.6f);
  EXPECT_TRUE(manager.ambientMusic->Player->IsPlaying());

  // A map with no tracks clears both fields rather than leaving the music of map 59 running.
  manager.PlayMapMusic(404);  // no tracks
  EXPECT_EQ(manager.backgroundMusic, nullptr);
  EXPECT_EQ(manager.ambientMusic, nullptr);
}

TEST_F(SoundManagerTest, MapTrackTable) {
  struct Case {
    int map, background, ambient;
    bool listed;
  };
  // Each row is map, background, ambient and whether the map is listed. A track of -1 means none,
  // so map 62 is listed with ambient 13 alone, while map 58 is not listed at all.
  const Case cases[] = {{-1, 0, -1, true},   {59, 12, 15, true}, {62, -1, 13, true},  {87, -1, 9, true},
                        {105, 26, -1, true}, {60, 10, 4, true},  {58, -1, -1, false}, {-2, -1, -1, false}};
  for (const Case& c : cases) {
    // No row expects 99, so these starting values show that both outputs are written even when the
    // lookup returns false: map 58 must turn them into -1 and -1.
    int background = 99, ambient = 99;
    EXPECT_EQ(SoundManager::TryGetMapTracks(c.map, background, ambient), c.listed) << c.map;
    EXPECT_EQ(background, c.background) << c.map;
    EXPECT_EQ(ambient, c.ambient) << c.map;
  }
}

TEST_F(SoundManagerTest, SkillSoundsByTemplateAndVolumeByCaster) {
  EXPECT_EQ(SoundManager::SkillSoundSlot(25), 26);
  // Templates 3 and 41 and the negative -1 all give slot 8, while 25 and 19 have slots of their
  // own.
  EXPECT_EQ(SoundManager::SkillSoundSlot(3), 8);
  EXPECT_EQ(SoundManager::SkillSoundSlot(41), 8);
  EXPECT_EQ(SoundManager::SkillSoundSlot(-1), 8);
  EXPECT_EQ(SoundManager::SkillSoundSlot(19), 31);
  SoundManager& manager = SoundManager::GetInstance();
  // The last argument decides the volume: false gives 0.3 and true gives 1.0. Templates 25 and 36
  // map to slots 26 and 37, and the two plays take voices 0 and 1 in call order.
  manager.PlaySkillSound(0, 25, false);
  manager.PlaySkillSound(0, 36, true);
  EXPECT_EQ(runtime->Voices()[0].Owner, manager.sounds[26]);
  EXPECT_FLOAT_EQ(runtime->Voices()[0].Source->Volume(), 0.3f);
  EXPECT_EQ(runtime->Voices()[1].Owner, manager.sounds[37]);
  EXPECT_FLOAT_EQ(runtime->Voices()[1].Source->Volume(), 1.0f);
  // The 0.1 passed in does not become the source's volume, which is 0.7 here.
  manager.PlayFootstepSound(0.1f);
  EXPECT_FLOAT_EQ(runtime->Voices()[2].Source->Volume(), 0.7f);
}

TEST_F(SoundManagerTest, PauseAllFreesTheBankVoicesAndKeepsTheMusicForResuming) {
  SoundManager& manager = SoundManager::GetInstance();
  manager.PlayMapMusic(60);
  manager.PlayAmbientMusic();
  for (int i = 0; i < 5; ++i) manager.PlayClickSound();
  // This flag is what makes the click and the map change below do nothing. PauseAll only stops
  // what is playing now, and a later PlayMapMusic would still go through without the flag.
  manager.isPaused = true;
  manager.PauseAll();
  for (const auto& voice : runtime->Voices()) EXPECT_EQ(voice.Owner, nullptr);
  // The music is paused and not disposed of, so the same track objects can resume below.
  EXPECT_TRUE(manager.backgroundMusic->PlayerPaused);
  EXPECT_TRUE(manager.ambientPaused);
  EXPECT_FALSE(manager.ambientPlaying);
  manager.PlayClickSound();  // nothing plays while paused
  manager.PlayMapMusic(61);  // nor does the map change
  // The ignored call must not record map 61 either, or the manager would name a map whose music it
  // never loaded.
  EXPECT_EQ(manager.currentMapId, 60);
  EXPECT_EQ(VoiceOf(5), -1);

  // The flag is cleared before the play calls, so that they are no longer held back by the pause.
  manager.isPaused = false;
  manager.PlayBackgroundMusic();
  EXPECT_TRUE(manager.backgroundMusic->Player->IsPlaying());
  manager.PlayAmbientMusic();
  EXPECT_TRUE(manager.ambientMusic->Player->IsPlaying());
  // The ambient level depends on the map: 0.1 on map 60, against 0.6 on map 59.
  EXPECT_FLOAT_EQ(manager.ambientMusic->Player->Volume(), 0.1f);
}

TEST_F(SoundManagerTest, AmbientPausesOnceAndTheSameMapLeavesItPaused) {
  SoundManager& manager = SoundManager::GetInstance();
  manager.PlayMapMusic(69);
  manager.PlayAmbientMusic();
  manager.PauseAmbientMusic();
  EXPECT_TRUE(manager.ambientMusic->PlayerPaused);
  manager.ambientMusic->PlayerPaused = false;  // a second pause would set it again
  // The manager already counts the ambient track as paused, so this call must not reach the track;
  // the flag cleared by hand stays false.
  manager.PauseAmbientMusic();
  EXPECT_FALSE(manager.ambientMusic->PlayerPaused);
  // The per-tick call on the same map changes nothing: the ambient track stays paused.
  manager.PlayMapMusic(69);
  EXPECT_TRUE(manager.ambientPaused);
  EXPECT_FALSE(manager.ambientPlaying);
}

TEST_F(SoundManagerTest, TheSameMapEveryTickAsksForNothingNew) {
  SoundManager& manager = SoundManager::GetInstance();
  manager.PlayMapMusic(60);
  manager.PlayAmbientMusic();
  NextFrame();
  // Holding the first pair of tracks lets the test tell a reload from reuse by comparing pointers
  // after the ticks.
  const auto background = manager.backgroundMusic;
  const auto ambient = manager.ambientMusic;
  ASSERT_TRUE(background->Player->IsPlaying());
  ASSERT_TRUE(ambient->Player->IsPlaying());
  // A play request would mark the track again; none comes while the map stays.
  background->PlayRequested = false;
  ambient->PlayRequested = false;
  // Each tick makes both calls, and neither may set PlayRequested again or replace a track.
  for (int tick = 0; tick < 5; ++tick) {
    manager.PlayMapMusic(60);
    manager.PlayAmbientMusic();
    NextFrame();
  }
  EXPECT_EQ(manager.backgroundMusic, background);
  EXPECT_FALSE(background->PlayRequested);
  EXPECT_FALSE(ambient->PlayRequested);
  EXPECT_TRUE(manager.ambientPlaying);
  // A track paused with everything else plays again on the next call for the same map.
  manager.PauseAll();
  // isPaused was never set here, so this call goes through and restarts the background although
  // the map has not changed.
  manager.PlayMapMusic(60);
  NextFrame();
  EXPECT_TRUE(background->Player->IsPlaying());
}

}  // namespace
}  // namespace AudioTest
