// nuvero-mapdata: writes a sample map file or one of the map window's pictures.
//
//   nuvero-mapdata OUTPUT [--minimal | --village | --generated POINTS]
//                         [--small-picture | --world-picture | --node-marker]
//
// The file is the map file as the cache keeps it under "arr_map_<id>"; without an option the
// village is written. --small-picture writes the chosen map's picture instead (the image server's
// "map/<id>.png"), --world-picture the world map with the sample world's nodes ("mapmini/0.png")
// and --node-marker the marker of a node ("mapmini/1.png"), all PNG.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "gamedata/SampleWorld.h"
#include "mapdata/MapDataWriter.h"
#include "mapdata/MapPictures.h"
#include "mapdata/SampleMaps.h"

int main(int argc, char** argv) {
  using Nuvero::Tools::SampleMaps;
  std::string output;
  Nuvero::Tools::MapDescription map = SampleMaps::Village();
  enum class Output { MapFile, SmallPicture, WorldPicture, NodeMarker } what = Output::MapFile;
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
    } else if (arg == "--small-picture") {
      what = Output::SmallPicture;
    } else if (arg == "--world-picture") {
      what = Output::WorldPicture;
    } else if (arg == "--node-marker") {
      what = Output::NodeMarker;
    } else if (output.empty() && !arg.starts_with("--")) {
      output = arg;
    } else {
      usage = true;
    }
  }
  if (usage || output.empty()) {
    std::cerr << "usage: nuvero-mapdata OUTPUT [--minimal | --village | --generated POINTS]\n"
                 "                      [--small-picture | --world-picture | --node-marker]\n";
    return 2;
  }
  try {
    using Nuvero::Tools::MapPictures;
    std::vector<uint8_t> bytes;
    if (what == Output::MapFile) {
      bytes = Nuvero::Tools::MapDataWriter::Write(map);
    } else if (what == Output::SmallPicture) {
      bytes = MapPictures::SmallPicture(map);
      if (bytes.empty()) {
        std::cerr << "nuvero-mapdata: the map is too large for a picture\n";
        return 1;
      }
    } else if (what == Output::WorldPicture) {
      std::vector<MapPictures::Node> nodes;
      for (const auto& node : Nuvero::Tools::SampleWorld::Small().worldMapNodes)
        nodes.push_back({node.x, node.y});
      bytes = MapPictures::WorldPicture(nodes);
    } else {
      bytes = MapPictures::NodeMarker();
    }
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
