// The game data file: the character tables (avatar icons, elements, classes, body item types,
// part layers, their groups and the appearance tables).
#include <memory>
#include <string_view>

#include "core/DataReader.h"
#include "core/DecimalParser.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/DataNameChar.h"
#include "data/DataNameClass.h"
#include "data/DataTypeItemBody.h"
#include "data/GameDataCount.h"
#include "data/GameDataSections.h"
#include "data/PartLayer.h"

namespace Nuvero::Game {

using GameDataSections::SplitAtComma;
namespace {

// Trailing empty pieces are dropped (a text without a comma stays one piece) and a piece that
// does not parse is 0.
std::vector<int16_t> ParseGroupIds(std::u16string_view text) {
  // "4,x,7,," gives 4, 0, 7 and ",," gives an empty list. An empty text is a single piece, so it
  // gives one 0 and not an empty list.
  auto pieces = SplitAtComma(text);
  if (pieces.size() > 1) {
    while (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  }
  std::vector<int16_t> ids;
  ids.reserve(pieces.size());
  for (auto piece : pieces) {
    // The try covers one piece, so a bad one becomes 0 in its own place and the ids behind it keep
    // their positions.
    try {
      ids.push_back(DecimalParser::ParseInt16(piece));
    } catch (const std::exception&) {
      ids.push_back(0);
    }
  }
  return ids;
}

}  // namespace

void GameDataSections::ReadAvatarIcons(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  // The count is a signed byte and each entry takes 2 bytes. An entry's position in the file
  // becomes its id.
  const size_t n = GameDataCount::Check(reader, in.ReadSByte(), 2, "avatarIcons");
  data.avatarIcons.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto icon = std::make_shared<DataIconChar>(static_cast<int8_t>(i));
    icon->idIcon = in.ReadInt16();
    data.avatarIcons[i] = icon;
  }
}

void GameDataSections::ReadElementNames(DataCenter& data, DataReader& reader) {
  // An entry is one string, counted as at least 1 byte.
  const size_t n = GameDataCount::Check(reader, reader.dis->ReadSByte(), 1, "elementNames");
  data.elementNames.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto element = std::make_shared<DataNameClass>(static_cast<int8_t>(i));
    element->name = reader.ReadUTF();
    data.elementNames[i] = element;
  }
}

void GameDataSections::ReadClassNames(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  // The least entry is 4 bytes: 1 for the string, 1 for classId and 2 for extraId.
  const size_t n = GameDataCount::Check(reader, in.ReadSByte(), 4, "charClassNames");
  data.charClassNames.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto name = std::make_shared<DataNameChar>(static_cast<int8_t>(i));
    name->name = reader.ReadUTF();
    name->classId = in.ReadSByte();
    name->extraId = in.ReadInt16();
    data.charClassNames[i] = name;
  }
}

// The position is not stored in the object, so an entry can be identified only by its index in the
// table; the byte read is its type.
void GameDataSections::ReadBodyItemTypes(DataCenter& data, DataReader& reader) {
  const size_t n = GameDataCount::Check(reader, reader.dis->ReadSByte(), 1, "bodyItemTypes");
  data.bodyItemTypes.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto type = std::make_shared<DataTypeItemBody>();
    type->type = reader.dis->ReadSByte();
    data.bodyItemTypes[i] = type;
  }
}

void GameDataSections::ReadPartLayers(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  // One frame count, read ahead of the layer count, holds for all layers. The size check below
  // depends on it, so the two reads cannot change places.
  const size_t framesPerLayer = in.ReadByte();
  // A layer needs at least its type byte and a 2-byte image id per frame, because an empty frame
  // ends after the id. With 4 frames that is 9 bytes, while 4 filled frames take 25.
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 1 + 2 * static_cast<int64_t>(framesPerLayer),
                                        "partLayers");
  // Filled in a local vector and moved over at the end, so a failure part way leaves the earlier
  // data.partLayers untouched.
  std::vector<std::shared_ptr<PartLayer>> layers(n);
  for (size_t i = 0; i < n; ++i) {
    auto layer = std::make_shared<PartLayer>();
    layer->id = static_cast<int32_t>(i);
    layer->layerType = in.ReadSByte();
    layer->frames->reserve(framesPerLayer);
    for (size_t f = 0; f < framesPerLayer; ++f) {
      PartFrame frame(in.ReadInt16());
      // An empty frame carries nothing more.
      if (frame.imageId != 0) {
        frame.transform = in.ReadSByte();
        frame.zOrder = in.ReadSByte();
        frame.offsetX = in.ReadSByte();
        frame.offsetY = in.ReadSByte();
      }
      // Empty frames are added as well, so each layer has framesPerLayer entries and the same
      // index means the same frame in all of them.
      layer->frames->push_back(frame);
    }
    layers[i] = layer;
  }
  data.partLayers = std::move(layers);
}

void GameDataSections::ReadPartLayerGroups(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  // A group without ids is just its count byte, hence a minimum of 1.
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 1, "partLayerGroups");
  std::vector<std::shared_ptr<PartLayerGroup>> groups(n);
  for (size_t i = 0; i < n; ++i) {
    auto group = std::make_shared<PartLayerGroup>();
    // The inner count gets its own check, at 2 bytes an id, before memory is reserved from it.
    const size_t ids = GameDataCount::Check(reader, in.ReadSByte(), 2, "part layer group ids");
    group->layerIds.reserve(ids);
    for (size_t k = 0; k < ids; ++k) group->layerIds.push_back(in.ReadInt16());
    groups[i] = group;
  }
  data.partLayerGroups = std::move(groups);
}

void GameDataSections::ReadAppearanceTables(DataCenter& data, DataReader& reader) {
  const size_t n = GameDataCount::Check(reader, reader.dis->ReadInt16(), 3, "appearanceTables");
  std::vector<std::shared_ptr<AppearanceTable>> tables(n);
  for (size_t i = 0; i < n; ++i) {
    auto table = std::make_shared<AppearanceTable>();
    // One string is read for each list, in the order of groupIdLists. The temporary string lives
    // until the statement ends, and the result holds numbers and no views, so nothing points into
    // it afterwards.
    for (auto& list : table->groupIdLists) list = ParseGroupIds(reader.ReadUTF());
    tables[i] = table;
  }
  data.appearanceTables = std::move(tables);
}

}  // namespace Nuvero::Game
