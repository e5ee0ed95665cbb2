#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// The packaged sound and music clips of the client, synthesised from numbers
// and encoded as Ogg Vorbis: "NuveroAudio/sound/<id>.ogg" for every sound id
// and "NuveroAudio/music/<id>.ogg" for every track id that the client plays.
class PackagedClips {
 public:
  static constexpr int SampleRate = 22050;
  static constexpr float SoundQuality = 0.1f;
  static constexpr float MusicQuality = -0.1f;

  struct Clip {
    std::string path;  // relative to the assets folder
    std::vector<uint8_t> bytes;
  };

  // Every clip, sounds first, each kind in increasing id order. The same on
  // every run.
  static std::vector<Clip> Make();
  // One sound (0 to 37) or one track of MusicTracks::Ids().
  static Clip MakeSound(int32_t id);
  static Clip MakeMusic(int32_t id);
  // Writes them under `assetsDir`; false (with a message on standard error)
  // when a file cannot be written.
  static bool Write(const std::string& assetsDir, const std::vector<Clip>& clips);
};

}  // namespace Nuvero::Tools
