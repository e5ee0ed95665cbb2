/*
 * Builds the clips in memory and then writes them out as files. Make goes through the sound ids
 * and then the track ids; each clip is synthesised into a ToneBuffer, encoded at the shared
 * SampleRate and paired with a relative path, which Write joins to the assets folder.
 */
#include "soundmaker/PackagedClips.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "soundmaker/MusicTracks.h"
#include "soundmaker/OggVorbisEncoder.h"
#include "soundmaker/SoundEffects.h"

namespace Nuvero::Tools {

namespace {
// Stream serial numbers: "NV" and a kind in the high half, the id below.
constexpr int32_t SoundSerial = 0x4E560100;
// The bases lie 0x100 apart, so sound 37 gets 0x4E560125 and stays below the music range.
constexpr int32_t MusicSerial = 0x4E560200;
}  // namespace

PackagedClips::Clip PackagedClips::MakeSound(int32_t id) {
  const ToneBuffer sound = SoundEffects::Make(id, SampleRate);
  return {"NuveroAudio/sound/" + std::to_string(id) + ".ogg",
          OggVorbisEncoder::Encode(sound.Samples(), SampleRate, SoundQuality, SoundSerial + id)};
}

PackagedClips::Clip PackagedClips::MakeMusic(int32_t id) {
  const ToneBuffer track = MusicTracks::Make(id, SampleRate);
  return {"NuveroAudio/music/" + std::to_string(id) + ".ogg",
          OggVorbisEncoder::Encode(track.Samples(), SampleRate, MusicQuality, MusicSerial + id)};
}

std::vector<PackagedClips::Clip> PackagedClips::Make() {
  std::vector<Clip> clips;
  for (int32_t id = 0; id < SoundEffects::Count; ++id) clips.push_back(MakeSound(id));
  for (int32_t id : MusicTracks::Ids()) clips.push_back(MakeMusic(id));
  return clips;
}

bool PackagedClips::Write(const std::string& assetsDir, const std::vector<Clip>& clips) {
  namespace fs = std::filesystem;
  for (const Clip& clip : clips) {
    const fs::path file = fs::path(assetsDir) / clip.path;
    std::error_code error;
    // A failure here is not reported by itself: without the folder the file does not open, and the
    // stream check below returns false. Files written before that stay on disk.
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(clip.bytes.data()),
              static_cast<std::streamsize>(clip.bytes.size()));
    if (!out) {
      std::fprintf(stderr, "nuvero-soundmaker: cannot write %s\n", file.string().c_str());
      return false;
    }
  }
  return true;
}

}  // namespace Nuvero::Tools
