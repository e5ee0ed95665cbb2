// nuvero-soundmaker: writes the packaged sound effects and music tracks of the
// client into an assets folder, each synthesised from numbers (no recording)
// and encoded as Ogg Vorbis. Two runs write the same bytes.
//
// usage: nuvero-soundmaker ASSETS_DIR
#include <cstdio>

#include "soundmaker/PackagedClips.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nuvero-soundmaker ASSETS_DIR\n");
    return 2;
  }
  try {
    const auto clips = Nuvero::Tools::PackagedClips::Make();
    return Nuvero::Tools::PackagedClips::Write(argv[1], clips) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "nuvero-soundmaker: %s\n", error.what());
    return 1;
  }
}
