// nuvero-mapdata: writes a sample map file.
//
//   nuvero-mapdata OUTPUT [--minimal | --village | --generated POINTS]
//
// The file is the map file as the cache keeps it under "arr_map_<id>"; without an option the
// village is written.

#include <fstream>
#include <iostream>
#include <string>

#include "mapdata/MapDataWriter.h"
#include "mapdata/SampleMaps.h"

int main(int argc, char** argv) {
  using Nuvero::Tools::SampleMaps;
  std::string output;
  Nuvero::Tools::MapDescription map = SampleMaps::Village();
  bool usage = argc < 2;
  for (int i = 1; i < argc && !usage; ++i) {
    const std::string arg = argv[i];
    if (arg == "--minimal") {
      map = SampleMaps::Minimal();
    } else if (arg == "--village") {
      map = SampleMaps::Village();
    } else if (arg == "--generated" && i + 1 < argc) {
      const int points = std::atoi(argv[++i]);
      if (points < 1 || points > 100000)
        usage = true;
      else
        map = SampleMaps::Generated(points);
    } else if (output.empty() && !arg.starts_with("--")) {
      output = arg;
    } else {
      usage = true;
    }
  }
  if (usage || output.empty()) {
    std::cerr << "usage: nuvero-mapdata OUTPUT [--minimal | --village | --generated POINTS]\n";
    return 2;
  }
  try {
    const auto bytes = Nuvero::Tools::MapDataWriter::Write(map);
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "nuvero-mapdata: cannot write " << output << "\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "nuvero-mapdata: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
