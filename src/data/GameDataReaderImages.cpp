// The game data file: the image index and size tables of the client and character icons.
#include <map>
#include <memory>

#include "core/DataReader.h"
#include "data/DataCenter.h"
#include "data/IconImageInfo.h"

namespace Nuvero::Game {

std::map<int16_t, std::shared_ptr<IconImageInfo>> DataCenter::ReadImageIndexTable(DataReader& reader) {
  auto& in = *reader.dis;
  std::map<int16_t, std::shared_ptr<IconImageInfo>> table;
  // The counts only bound loops: nothing is sized from them.
  const int16_t packs = in.ReadInt16();
  for (int16_t pack = 0; pack < packs; ++pack) {
    const int16_t entries = in.ReadInt16();
    for (int16_t e = 0; e < entries; ++e) {
      const int16_t imageId = in.ReadInt16();
      auto info = std::make_shared<IconImageInfo>();
      info->packIndex = pack;
      info->unknownByte1 = in.ReadByte();
      info->unknownByte2 = in.ReadByte();
      info->width = in.ReadInt16();
      info->height = in.ReadInt16();
      table[imageId] = info;
    }
  }
  return table;
}

std::map<int16_t, std::shared_ptr<IconImageInfo>> DataCenter::ReadImageSizeTable(DataReader& reader) {
  auto& in = *reader.dis;
  std::map<int16_t, std::shared_ptr<IconImageInfo>> table;
  const int16_t entries = in.ReadInt16();
  for (int16_t e = 0; e < entries; ++e) {
    const int16_t imageId = in.ReadInt16();
    auto info = std::make_shared<IconImageInfo>();
    info->packIndex = -1;
    info->width = in.ReadInt16();
    info->height = in.ReadInt16();
    table[imageId] = info;
  }
  return table;
}

}  // namespace Nuvero::Game
