// The game data file, sections 11 to 21: monsters, NPCs, skills, image tables, world map and
// the character appearance tables.
#include <memory>
#include <string_view>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataTypeItemBody.h"
#include "core/DecimalParser.h"
#include "data/GameDataCount.h"
#include "data/MobTemplate.h"
#include "data/NpcTemplate.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "data/SkillTemplate.h"
#include "data/WorldMapNode.h"
#include "core/DataReader.h"
#include "data/IconImageInfo.h"
#include "data/PartLayer.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Cuts without copying: the pieces point into text and are valid only as long as it is. The number
// of pieces is the number of commas plus one.
std::vector<std::u16string_view> SplitAtComma(std::u16string_view text) {
  std::vector<std::u16string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(u',', start);
    if (comma == std::u16string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, comma - start));
    // After a comma at the very end, start equals the length of the text. substr still accepts
    // that position and gives the empty last piece.
    start = comma + 1;
  }
}

// Every piece counts: an empty one does not parse and fails the parse.
std::vector<int32_t> ParseEffectIds(std::u16string_view text) {
  // The first piece that does not parse throws, and the ids gathered so far are lost with the
  // vector. For "15,,20" that happens at the second piece.
  std::vector<int32_t> ids;
  for (auto piece : SplitAtComma(text)) ids.push_back(DecimalParser::ParseInt32(piece));
  return ids;
}

// Trailing empty pieces are dropped (a text without a comma stays one piece) and a piece that
// does not parse is 0.
std::vector<int16_t> ParseGroupIds(std::u16string_view text) {
  // Only empty pieces at the end go: "8,,9,," gives 8, 0, 9.
  auto pieces = SplitAtComma(text);
  if (pieces.size() > 1) {
    while (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  }
  std::vector<int16_t> ids;
  ids.reserve(pieces.size());
  for (auto piece : pieces) {
    // Catching per piece keeps the list aligned: in "1,a,3" the 3 stays at index 2.
    try {
      ids.push_back(DecimalParser::ParseInt16(piece));
    } catch (const std::exception&) {
      ids.push_back(0);
    }
  }
  return ids;
}

// Reads the monsters in file order and uses the position as the id. No error is caught here, so a
// bad effect list ends the caller's run through the sections as well.
void ReadMobTemplates(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  // The least size of 14 is made of 10 bytes of numbers and four strings of 1 byte or more.
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 14, "mobTemplates");
  // Null marks a slot that has not been read. After a failure at entry 5 the slots 0 to 4 are
  // filled and the rest are null.
  data.mobTemplates.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto mob = std::make_shared<MobTemplate>(static_cast<int32_t>(i));
    mob->level = in.ReadInt16();
    mob->name = reader.ReadUTF();
    mob->detail = reader.ReadUTF();
    mob->speedMove = in.ReadByte();
    mob->type = in.ReadSByte();
    mob->speedMoveByte = in.ReadSByte();
    mob->levelBoss = in.ReadSByte();
    mob->indexData = in.ReadInt16();
    mob->timeThuHoach = in.ReadInt16();
    // The two texts lie side by side in the file and are held in named strings, because the parser
    // works on views into them.
    const std::u16string attack = reader.ReadUTF();
    const std::u16string impact = reader.ReadUTF();
    mob->attackEffectIds = ParseEffectIds(attack);
    mob->impactEffectIds = ParseEffectIds(impact);
    data.mobTemplates[i] = mob;
  }
}

// An entry is two strings around no other data, then 12 bytes of numbers, so 14 bytes at the
// least. indexData is the number of the body the NPC is drawn with.
void ReadNpcTemplates(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 14, "npcTemplates");
  data.npcTemplates.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto npc = std::make_shared<NpcTemplate>(static_cast<int32_t>(i));
    npc->name = Caption::Check(reader.ReadUTF());
    npc->detail = reader.ReadUTF();
    npc->indexData = in.ReadInt16();
    npc->hp = in.ReadInt32();
    npc->mp = in.ReadInt32();
    npc->unknownShort = in.ReadInt16();
    data.npcTemplates[i] = npc;
  }
}

// Two tables follow each other here, the templates and then the skills that refer to them by
// idTemplate. The second count can be found only by reading all templates through.
void ReadSkills(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  // 7 bytes of numbers and two strings of at least 1 byte make 9. A template's position is its id,
  // in contrast to the skills below.
  const size_t templates = GameDataCount::Check(reader, in.ReadInt16(), 9, "skillTemplates");
  data.skillTemplates.assign(templates, nullptr);
  for (size_t i = 0; i < templates; ++i) {
    auto skill = std::make_shared<SkillTemplate>(static_cast<int16_t>(i));
    skill->name = reader.ReadUTF();
    skill->detail = reader.ReadUTF();
    skill->levelNeed = in.ReadInt16();
    skill->idChar = in.ReadSByte();
    skill->levelMax = in.ReadSByte();
    skill->type = in.ReadSByte();
    skill->idIcon = in.ReadInt16();
    data.skillTemplates[i] = skill;
  }
  // 17 bytes of numbers and one string make the minimum of 18.
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 18, "skills");
  // Null slots are needed here because skills may arrive in any order of ids.
  data.skills.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto skill = std::make_shared<Skill>();
    skill->id = in.ReadInt16();
    skill->idTemplate = in.ReadInt16();
    skill->level = in.ReadSByte();
    skill->levelNeed = in.ReadByte();
    skill->mpUse = in.ReadInt16();
    skill->coolDown = in.ReadInt32();
    skill->rangeNgang = in.ReadInt16();
    skill->rangeDoc = in.ReadInt16();
    skill->maxTarget = in.ReadSByte();
    skill->strOptions = reader.ReadUTF();
    // Skills sit at their own id, not at their reading position.
    if (skill->id < 0 || static_cast<size_t>(skill->id) >= n) {
      throw IndexOutOfRangeException("[Nuvero-GameData] skill id " + std::to_string(skill->id) +
                                     " outside the table of " + std::to_string(n));
    }
    // With n skills and ids limited to 0 to n - 1, the table is full only if no id repeats. A
    // repeated id replaces the earlier skill and leaves another slot null: ids 0, 2, 2 in a table
    // of 3 leave slot 1 empty.
    data.skills[static_cast<size_t>(skill->id)] = skill;
  }
}

void ReadClanSkills(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  // The count is an unsigned byte. Three strings of at least 1 byte and 7 bytes of numbers make
  // 10.
  const size_t n = GameDataCount::Check(reader, in.ReadByte(), 10, "skillClans");
  data.skillClans.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto skill = std::make_shared<SkillClan>();
    // The file has no id for these skills; it is the reading position.
    skill->id = static_cast<int32_t>(i);
    skill->name = reader.ReadUTF();
    skill->detail = reader.ReadUTF();
    skill->levelNeed = in.ReadByte();
    skill->strOptions = reader.ReadUTF();
    skill->idIcon = in.ReadInt16();
    skill->moneyBuy = in.ReadInt32();
    data.skillClans[i] = skill;
  }
}

// An entry is a single signed byte. The index in the table is what ties it to its body slot, so
// the order must be kept.
void ReadBodyItemTypes(DataCenter& data, DataReader& reader) {
  const size_t n = GameDataCount::Check(reader, reader.dis->ReadSByte(), 1, "bodyItemTypes");
  data.bodyItemTypes.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto type = std::make_shared<DataTypeItemBody>();
    type->type = reader.dis->ReadSByte();
    data.bodyItemTypes[i] = type;
  }
}

void ReadWorldMapNodes(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  // A node has a fixed size, so 7 is its exact length: mapId, x and y at 2 bytes and one byte
  // more.
  const size_t n = GameDataCount::Check(reader, in.ReadByte(), 7, "worldMapNodes");
  std::vector<std::shared_ptr<WorldMapNode>> nodes(n);
  for (size_t i = 0; i < n; ++i) {
    auto node = std::make_shared<WorldMapNode>();
    node->mapId = in.ReadInt16();
    node->x = in.ReadInt16();
    node->y = in.ReadInt16();
    // Consumed to stay in step with the file: without it the next mapId would begin with this
    // byte.
    node->unusedByte = in.ReadSByte();
    nodes[i] = node;
  }
  data.worldMapNodes = std::move(nodes);
}

// The section begins with two counts, the frames per layer and then the layers. The new table is
// swapped in once complete, so a failure leaves the old layers in use.
void ReadPartLayers(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t framesPerLayer = in.ReadByte();
  // The size is a lower bound that assumes empty frames: 1 byte of type and 2 per frame, so 21 for
  // 10 frames. It is computed in 64 bits.
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 1 + 2 * static_cast<int64_t>(framesPerLayer),
                                        "partLayers");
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
      // A frame with image id 0 is stored too, with its other fields at their defaults, so that
      // frame f is found at index f in all layers.
      layer->frames->push_back(frame);
    }
    layers[i] = layer;
  }
  data.partLayers = std::move(layers);
}

// A group is a signed count byte and that many 2-byte ids. The ids are stored as read; whether
// such a layer exists is not checked here.
void ReadPartLayerGroups(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 1, "partLayerGroups");
  std::vector<std::shared_ptr<PartLayerGroup>> groups(n);
  for (size_t i = 0; i < n; ++i) {
    auto group = std::make_shared<PartLayerGroup>();
    // Checked for each group before the reserve, since this count comes from the file as well.
    const size_t ids = GameDataCount::Check(reader, in.ReadSByte(), 2, "part layer group ids");
    group->layerIds.reserve(ids);
    for (size_t k = 0; k < ids; ++k) group->layerIds.push_back(in.ReadInt16());
    groups[i] = group;
  }
  data.partLayerGroups = std::move(groups);
}

void ReadAppearanceTables(DataCenter& data, DataReader& reader) {
  const size_t n = GameDataCount::Check(reader, reader.dis->ReadInt16(), 3, "appearanceTables");
  std::vector<std::shared_ptr<AppearanceTable>> tables(n);
  for (size_t i = 0; i < n; ++i) {
    auto table = std::make_shared<AppearanceTable>();
    // An empty string still gives a list with one id 0, so a list is not empty just because its
    // text is. Each list reads its own string, which keeps the reader in step.
    for (auto& list : table->groupIdLists) list = ParseGroupIds(reader.ReadUTF());
    tables[i] = table;
  }
  data.appearanceTables = std::move(tables);
}

}  // namespace

// Reads packs, each with its own entry count and 8 bytes per entry. The map spans all packs, so an
// image id that appears again replaces the earlier entry: id 5 in packs 0 and 3 ends with
// packIndex 3.
std::map<int16_t, std::shared_ptr<IconImageInfo>> DataCenter::ReadImageIndexTable(DataReader& reader) {
  auto& in = *reader.dis;
  std::map<int16_t, std::shared_ptr<IconImageInfo>> table;
  // The counts only bound loops: nothing is sized from them.
  const int16_t packs = in.ReadInt16();
  for (int16_t pack = 0; pack < packs; ++pack) {
    // A negative count runs no pass, and the next pack count is read straight after it.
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

// A flat list with one count and 6 bytes per entry: id, width and height. Here too the last entry
// for an id wins.
std::map<int16_t, std::shared_ptr<IconImageInfo>> DataCenter::ReadImageSizeTable(DataReader& reader) {
  auto& in = *reader.dis;
  std::map<int16_t, std::shared_ptr<IconImageInfo>> table;
  const int16_t entries = in.ReadInt16();
  for (int16_t e = 0; e < entries; ++e) {
    const int16_t imageId = in.ReadInt16();
    auto info = std::make_shared<IconImageInfo>();
    // Pack numbers start at 0 in the index table, so -1 tells that this entry belongs to no pack.
    // The two unknown bytes are not in this layout and keep their defaults.
    info->packIndex = -1;
    info->width = in.ReadInt16();
    info->height = in.ReadInt16();
    table[imageId] = info;
  }
  return table;
}

// The calls follow the file and cannot be reordered, as each starts at the byte where the previous
// one ended. An exception leaves the method at once: tables of finished sections stay stored and
// later ones are not touched.
void DataCenter::ReadSections11To21(DataReader& reader) {
  ReadMobTemplates(*this, reader);
  ReadNpcTemplates(*this, reader);
  ReadSkills(*this, reader);
  ReadClanSkills(*this, reader);
  ReadBodyItemTypes(*this, reader);
  // Index and size tables alternate, first for the client icons and then for the character icons.
  // Their entries are 8 and 6 bytes long, so a swapped pair would misread all that follows.
  clientImageIndex = ReadImageIndexTable(reader);
  clientImageSizes = ReadImageSizeTable(reader);
  charImageIndex = ReadImageIndexTable(reader);
  charImageSizes = ReadImageSizeTable(reader);
  ReadWorldMapNodes(*this, reader);
  ReadCharFrameSequences(reader);
  ReadPartLayers(*this, reader);
  ReadPartLayerGroups(*this, reader);
  ReadAppearanceTables(*this, reader);
}

}  // namespace Nuvero::Game
