// nuvero-gamedata: writes the sample world as a game-data file.
//
//   nuvero-gamedata OUTPUT [--compress] [--supplemental]
//
// Without options the file is the plain game data file ("arr_data_game"); --supplemental writes
// the companion blocks instead, and --compress wraps the result in a zlib stream as the data site
// serves it.

#include <fstream>
#include <iostream>
#include <string>

#include "gamedata/GameDataWriter.h"
#include "gamedata/SampleWorld.h"

int main(int argc, char** argv) {
  std::string output;
  bool compress = false;
  bool supplemental = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--compress") {
      compress = true;
    } else if (arg == "--supplemental") {
      supplemental = true;
    } else if (output.empty() && !arg.starts_with("--")) {
      output = arg;
    } else {
      output.clear();
      break;
    }
  }
  if (output.empty()) {
    std::cerr << "usage: nuvero-gamedata OUTPUT [--compress] [--supplemental]\n";
    return 2;
  }
  try {
    using Nuvero::Tools::GameDataWriter;
    const auto world = Nuvero::Tools::SampleWorld::Small();
    auto bytes = supplemental ? GameDataWriter::WriteSupplemental(world) : GameDataWriter::Write(world);
    if (compress) bytes = GameDataWriter::Compress(bytes);
    std::ofstream file(output, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::cerr << "nuvero-gamedata: cannot write " << output << "\n";
      return 1;
    }
    std::cout << output << ": " << bytes.size() << " bytes\n";
  } catch (const std::exception& error) {
    std::cerr << "nuvero-gamedata: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
