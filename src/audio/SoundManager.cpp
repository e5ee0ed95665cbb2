/*
 * Decides which effect or track is heard, at what volume, and whether it is loaded at all. Effects
 * go through PlaySlot, which looks up a bank filled by SetSoundEnabled. Music follows
 * currentMapId: PlayMapMusic stores the id, and SetMusicEnabled then drops the old tracks, looks
 * up the new pair and starts the background one. The ambient track is loaded with it but starts
 * separately. Switching sound or music off empties the pointers, and the play methods treat an
 * empty pointer as nothing to do.
 */
#include "audio/SoundManager.h"

#include "audio/AudioService.h"
#include "audio/GameMusic.h"
#include "audio/GameSound.h"
#include "core/Utils.h"
#include "data/GameSettings.h"

namespace Nuvero::Game {

using Engine::Platform::AudioService;

namespace {

constexpr int32_t SoundSetting = 0;
constexpr int32_t MusicSetting = 1;

constexpr int32_t ClickSlot = 0;
constexpr int32_t PotionSlot = 2;
constexpr int32_t FootstepSlot = 3;
constexpr int32_t CloseSlot = 5;
constexpr int32_t SelectSlot = 7;
constexpr int32_t DefaultSkillSlot = 8;
constexpr int32_t JumpSlot = 25;
constexpr int32_t AppearSlot = 26;
constexpr int32_t MobDieSlot = 27;
constexpr float MovementVolume = 0.7f;
constexpr float OtherCharacterSkillVolume = 0.3f;

SoundManager* gInstance = nullptr;

struct MapTracks {
  int32_t mapId;
  int32_t background;
  int32_t ambient;
};

// Each row holds a map id, its background track and its ambient track, with -1 for no track. Map
// 59 has background 12 and ambient 15, while maps 62 and 87 have an ambient track alone. The row
// for id -1 is a real entry, so it must not be taken for "no map".
constexpr MapTracks MapTrackTable[] = {
    {-1, 0, -1},   {6, 25, -1},   {7, 25, -1},   {18, 25, -1},  {19, 25, -1}, {56, 24, -1}, {78, 24, -1},
    {57, 17, -1},  {61, 17, -1},  {79, 17, -1},  {81, 17, -1},  {59, 12, 15}, {60, 10, 4},  {62, -1, 13},
    {63, 20, -1},  {73, 20, -1},  {88, 20, -1},  {64, 21, -1},  {74, 21, -1}, {77, 21, -1}, {65, 22, -1},
    {76, 22, -1},  {66, 23, -1},  {80, 23, -1},  {68, 8, 2},    {69, 6, 14},  {70, 19, -1}, {72, 19, -1},
    {71, 18, -1},  {82, 18, -1},  {75, 5, 11},   {83, 9, 2},    {85, 1, 3},   {86, 7, 2},   {87, -1, 9},
    {102, 26, -1}, {105, 26, -1}, {103, 27, -1}, {104, 27, -1},
};

struct SkillSound {
  int32_t skillTemplateId;
  int32_t slot;
};

constexpr SkillSound SkillSoundTable[] = {
    {24, 9},  {26, 10}, {28, 11}, {6, 12},  {8, 12},  {11, 13}, {12, 14}, {20, 15},
    {18, 16}, {14, 17}, {34, 17}, {4, 18},  {16, 18}, {0, 19},  {2, 20},  {5, 24},
    {10, 24}, {22, 24}, {23, 24}, {29, 24}, {25, 26}, {31, 28}, {7, 29},  {32, 30},
    {13, 31}, {19, 31}, {33, 32}, {39, 33}, {38, 34}, {37, 35}, {40, 36}, {36, 37},
};

float BackgroundVolume(int32_t mapId) {
  return mapId == 59 ? 0.2f : mapId == 75 ? 1.0f : 0.7f;
}

// The two volumes are chosen independently: map 60 plays its ambient track at 0.1 under a
// background at 0.7, while map 69 plays its ambient track at 1.0 over the same 0.7.
float AmbientVolume(int32_t mapId) {
  return mapId == 60 ? 0.1f : mapId == 69 ? 1.0f : 0.6f;
}

}  // namespace

SoundManager& SoundManager::GetInstance() {
  if (gInstance == nullptr) gInstance = new SoundManager();
  return *gInstance;
}

// Disposal comes before the delete because destroying the manager would merely drop its shared
// pointers without sending the dispose commands. A reference obtained from GetInstance earlier
// must not be used afterwards.
void SoundManager::ResetForTests() {
  if (gInstance == nullptr) return;
  gInstance->DisposeSounds();
  gInstance->DisposeMusic();
  delete gInstance;
  gInstance = nullptr;
}

// Both setters write the value they were just given back to the settings. No music loads at this
// point, since currentMapId is still -2 and the track table has no such map.
SoundManager::SoundManager() {
  SetSoundEnabled(GameSettings::GetInstance().ReadBoolean(SoundSetting));
  SetMusicEnabled(GameSettings::GetInstance().ReadBoolean(MusicSetting));
}

void SoundManager::SetSoundEnabled(bool enabled) {
  try {
    GameSettings::GetInstance().WriteBoolean(SoundSetting, enabled);
    // The old bank goes first in both cases, so enabling twice rebuilds all slots and disabling
    // leaves them empty.
    DisposeSounds();
    if (!enabled) return;
    for (int32_t slot = 0; slot < BankSize; ++slot) sounds[slot] = AudioService::LoadSound(slot);
  } catch (...) {
    // The switch only stays as it was.
  }
}

void SoundManager::SetMusicEnabled(bool enabled) {
  try {
    GameSettings::GetInstance().WriteBoolean(MusicSetting, enabled);
    DisposeMusic();
    int32_t background = -1;
    int32_t ambient = -1;
    // Leaving here keeps both track pointers null after the disposal above, which is how music
    // stays silent when it is off or the map has no row.
    if (!enabled || !TryGetMapTracks(currentMapId, background, ambient)) return;
    if (background >= 0) backgroundMusic = AudioService::LoadMusic(background);
    // The ambient track waits for PlayAmbientMusic.
    if (ambient >= 0) ambientMusic = AudioService::LoadMusic(ambient);
    PlayBackgroundMusic();
  } catch (...) {
    // The switch only stays as it was.
  }
}

// While isPaused is set the call returns before the id is stored, so asking for that map again
// later still counts as a change. A real change reloads even when the track number is shared:
// going from map 6 to map 7 disposes track 25 and loads it anew.
void SoundManager::PlayMapMusic(int32_t mapId) {
  if (isPaused) return;
  try {
    const int32_t previous = currentMapId;
    // Stored before the reload, because SetMusicEnabled looks up the tracks by currentMapId.
    currentMapId = mapId;
    if (mapId == previous) {
      // The same map: a playing track and the ambient flags stay as they are; only a track that
      // was paused (a new map screen pauses everything) starts again.
      if (backgroundMusic && !backgroundMusic->IsPlaying()) PlayBackgroundMusic();
    } else {
      SetMusicEnabled(GameSettings::GetInstance().ReadBoolean(MusicSetting));
    }
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void SoundManager::PlayBackgroundMusic() {
  if (isPaused || !backgroundMusic) return;
  try {
    // Volume and looping are in place before Play, so the track does not start with its defaults
    // of 1.0 and no looping.
    backgroundMusic->SetVolume(BackgroundVolume(currentMapId));
    backgroundMusic->SetLooping(true);
    backgroundMusic->Play();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void SoundManager::PlayAmbientMusic() {
  // With ambientPlaying set, repeated calls return here and send no further commands.
  if (isPaused || !ambientMusic || ambientPlaying) return;
  try {
    ambientMusic->SetVolume(AmbientVolume(currentMapId));
    ambientMusic->SetLooping(true);
    ambientMusic->Play();
    ambientPlaying = true;
    ambientPaused = false;
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void SoundManager::PauseAmbientMusic() {
  if (!ambientMusic || ambientPaused) return;
  ambientMusic->Pause();
  ambientPlaying = false;
  ambientPaused = true;
}

void SoundManager::PauseBackgroundMusic() {
  if (backgroundMusic) backgroundMusic->Pause();
}

void SoundManager::PauseAll() {
  try {
    // Stopped rather than paused: nothing resumes bank sounds, and paused
    // voices would stay held until the pool of 16 is full.
    for (const auto& sound : sounds) {
      if (sound) sound->Stop();
    }
    if (backgroundMusic) backgroundMusic->Pause();
    if (ambientMusic) {
      ambientMusic->Pause();
      // Cleared because PlayAmbientMusic returns while it is set; otherwise the track could not be
      // started again after this pause.
      ambientPlaying = false;
      ambientPaused = true;
    }
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void SoundManager::DisposeSounds() {
  try {
    for (auto& sound : sounds) {
      if (!sound) continue;
      sound->Dispose();
      // An emptied slot is what makes later PlaySlot calls do nothing.
      sound = nullptr;
    }
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void SoundManager::DisposeMusic() {
  try {
    if (backgroundMusic) backgroundMusic->Dispose();
    backgroundMusic = nullptr;
    if (ambientMusic) ambientMusic->Dispose();
    ambientMusic = nullptr;
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

// The common gate for bank effects. The range check is needed because PlayBankSound accepts any
// number: valid slots run from 0 to 37, and 38 is ignored. The handle returned by Play is dropped,
// so an effect can later be stopped only as a whole sound.
void SoundManager::PlaySlot(int32_t slot, float volume) {
  if (isPaused || slot < 0 || slot >= BankSize || !sounds[slot]) return;
  try {
    sounds[slot]->Play(volume);
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void SoundManager::PlayClickSound() {
  PlaySlot(ClickSlot, 1.0f);
}

void SoundManager::PlaySelectSound() {
  PlaySlot(SelectSlot, 1.0f);
}

void SoundManager::PlayPotionSound() {
  PlaySlot(PotionSlot, 1.0f);
}

void SoundManager::PlayCloseSound() {
  PlaySlot(CloseSlot, 1.0f);
}

void SoundManager::PlayAppearSound() {
  PlaySlot(AppearSlot, 1.0f);
}

void SoundManager::PlayMobDieSound() {
  PlaySlot(MobDieSlot, 1.0f);
}

void SoundManager::PlayFootstepSound(float) {
  PlaySlot(FootstepSlot, MovementVolume);
}

void SoundManager::PlayJumpSound(float) {
  PlaySlot(JumpSlot, MovementVolume);
}

// Unlike PlaySlot, this does not look at isPaused, so a jump sound can be cut short during a pause
// too.
void SoundManager::StopJumpSound() {
  if (!sounds[JumpSlot]) return;
  try {
    sounds[JumpSlot]->Stop();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

// The first argument plays no part in the choice. Skill 24 maps to slot 9 and plays at 1.0 for the
// player's own character or at 0.3 for another; a skill without a row falls back to slot 8.
void SoundManager::PlaySkillSound(int32_t, int32_t skillTemplateId, bool isMe) {
  PlaySlot(SkillSoundSlot(skillTemplateId), isMe ? 1.0f : OtherCharacterSkillVolume);
}

int32_t SoundManager::SkillSoundSlot(int32_t skillTemplateId) {
  for (const SkillSound& entry : SkillSoundTable) {
    if (entry.skillTemplateId == skillTemplateId) return entry.slot;
  }
  return DefaultSkillSlot;
}

bool SoundManager::TryGetMapTracks(int32_t mapId, int32_t& backgroundTrack, int32_t& ambientTrack) {
  // Both outputs are reset first, so a caller sees -1 for each when the map is not found.
  backgroundTrack = -1;
  ambientTrack = -1;
  for (const MapTracks& entry : MapTrackTable) {
    if (entry.mapId != mapId) continue;
    backgroundTrack = entry.background;
    ambientTrack = entry.ambient;
    return true;
  }
  return false;
}

}  // namespace Nuvero::Game
