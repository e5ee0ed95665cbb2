// The game data file: monster and NPC templates and the body sprites they are drawn with. A
// damaged body is skipped; the templates it leaves without frames are completed from the tables.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/DataReader.h"
#include "core/DecimalParser.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameDataCount.h"
#include "data/GameDataSections.h"
#include "data/MobTemplate.h"
#include "data/NpcTemplate.h"
#include "data/SpriteFrame.h"
#include "data/TemplateTables.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;
using GameDataSections::BytesLeft;
using GameDataSections::SplitAtComma;
using Localization::Caption;

namespace {

// This body's file width is wrong; every client draws it 40 wide.
constexpr int32_t kNarrowBody = 235;
// Replaces the file's width for the body whose position in the file is kNarrowBody; its height is
// still taken from the file.
constexpr int16_t kNarrowBodyWidth = 40;

// Every piece counts: an empty one does not parse and fails the parse.
std::vector<int32_t> ParseEffectIds(std::u16string_view text) {
  // "7,12" gives 7 and 12, while "7," throws at its empty last piece. ReadMobTemplates does not
  // catch that, so it ends the parse of the whole file.
  std::vector<int32_t> ids;
  for (auto piece : SplitAtComma(text)) ids.push_back(DecimalParser::ParseInt32(piece));
  return ids;
}

// A count byte of a body: read only while a byte is left; negative is none.
size_t BodyCount(DataReader& reader) {
  // The byte is signed, so a count is at most 127, and a stored 255 reads as -1 and becomes 0.
  if (BytesLeft(reader) < 1) return 0;
  const int8_t count = reader.dis->ReadSByte();
  return count < 0 ? 0 : static_cast<size_t>(count);
}

// The layout is a count of sequences, then for each one its own length and its frame numbers, a
// byte each. When the data ends early, the declared lengths stay and the rest is filled with frame
// 0.
std::vector<std::vector<uint8_t>> ReadBodySequences(DataReader& reader) {
  std::vector<std::vector<uint8_t>> sequences(BodyCount(reader));
  for (auto& sequence : sequences) {
    sequence.resize(BodyCount(reader));
    for (auto& frame : sequence) frame = BytesLeft(reader) >= 1 ? reader.dis->ReadByte() : 0;
  }
  return sequences;
}

// A part is a 2-byte image id, a code byte and then 0, 2 or 4 bytes of offsets, as the code tells.
// Fields behind the end of the data keep the defaults of SpriteFramePart. The caller passes one
// imageIds list for all bodies, so an id used by several parts is listed once, in the order of
// first use.
SpriteFramePart ReadBodyPart(DataReader& reader, std::vector<int16_t>& imageIds) {
  auto& in = *reader.dis;
  SpriteFramePart part;
  if (BytesLeft(reader) >= 2) {
    part.imageId = in.ReadInt16();
    if (std::find(imageIds.begin(), imageIds.end(), part.imageId) == imageIds.end()) {
      imageIds.push_back(part.imageId);
    }
  }
  if (BytesLeft(reader) < 1) return part;
  // One byte holds the transform and two flags that tell which offsets follow. It has to be
  // decoded before reading on, because the flags decide how many bytes belong to this part.
  const OffsetCode code = OffsetCode::Decode(in.ReadSByte());
  part.transform = code.base;
  if (code.hasX && code.hasY) {
    if (BytesLeft(reader) >= 4) {
      part.offsetX = in.ReadInt16();
      part.offsetY = in.ReadInt16();
    }
  } else if (code.hasX || code.hasY) {
    // With a single flag just one short is stored. It goes to the flagged axis and the other
    // offset keeps its default.
    if (BytesLeft(reader) >= 2) (code.hasX ? part.offsetX : part.offsetY) = in.ReadInt16();
  }
  return part;
}

// Gives templates that still have no frames those of the body named by their indexData. The result
// counts templates with and without frames afterwards; null entries are in neither number, so one
// null, one drawn and one frameless template give {1, 1}.
template <typename Template>
std::pair<int, int> CompleteFromBodyTables(DataCenter& data,
                                           std::vector<std::shared_ptr<Template>>& templates) {
  int withFrames = 0;
  int missing = 0;
  for (auto& templ : templates) {
    if (!templ) continue;
    if (templ->frames.empty()) {
      const int16_t body = templ->indexData;
      auto frames = data.bodyFramesTable.find(body);
      // A body that was read but holds no frames is treated like an unknown one, and the template
      // still counts as missing.
      if (frames != data.bodyFramesTable.end() && !frames->second.empty()) {
        templ->frames = frames->second;
        // Sequences are taken only together with the frames, since their numbers refer to the
        // frames of the same body.
        if (auto sequences = data.bodySequencesTable.find(body); sequences != data.bodySequencesTable.end()) {
          templ->animSequences = sequences->second;
        }
        if (auto size = data.bodySizesTable.find(body);
            size != data.bodySizesTable.end() && size->second.size() >= 2) {
          // A positive size already in the template wins; only zero or negative values are
          // replaced.
          if (templ->width <= 0) templ->width = size->second[0];
          if (templ->height <= 0) templ->height = size->second[1];
        }
      }
    }
    (templ->frames.empty() ? missing : withFrames) += 1;
  }
  return {withFrames, missing};
}

}  // namespace

void GameDataSections::ReadMobTemplates(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  // 14 is the smallest entry in bytes: 10 for the numbers and 1 for each of the four strings.
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 14, "mobTemplates");
  TemplateTables::Changed();
  // The old table goes at once and the slots start as null. If an entry fails, its slot and those
  // behind it stay null, which is why the loops over this table test for it.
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
    const std::u16string attack = reader.ReadUTF();
    const std::u16string impact = reader.ReadUTF();
    mob->attackEffectIds = ParseEffectIds(attack);
    mob->impactEffectIds = ParseEffectIds(impact);
    // Stored after both effect lists have parsed, so the table never holds a half-read monster.
    data.mobTemplates[i] = mob;
  }
}

void GameDataSections::ReadNpcTemplates(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  // 12 bytes of numbers and two strings of at least 1 byte make 14.
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 14, "npcTemplates");
  TemplateTables::Changed();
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

// The result is added to the height from the file: body 26 with a height of 100 ends at 80. A body
// that is not listed gets 0 and keeps its height.
int32_t DataCenter::MobHeightCorrection(int32_t bodyIndex) {
  // The file's heights of these bodies include empty space or cut off heads.
  static const std::map<int32_t, int32_t> corrections = {
      {9, -4},    {26, -20},  {28, -9},   {47, -5},  {48, -50},  {49, -22}, {52, -7},   {53, -9},  {54, -65},
      {55, -20},  {56, 3},    {57, 2},    {58, -10}, {59, -65},  {60, 5},   {63, -34},  {123, -4}, {124, -10},
      {151, -22}, {154, -2},  {155, -2},  {156, -2}, {157, -8},  {158, -2}, {169, -8},  {170, -8}, {177, -65},
      {178, -5},  {190, -20}, {191, -15}, {192, -5}, {193, -22}, {195, -2}, {196, -15}, {197, -5}, {198, -5},
      {212, -15}, {217, 13},  {220, -2},  {224, -2}, {225, -15}, {226, -2}, {227, -7}};
  auto found = corrections.find(bodyIndex);
  return found == corrections.end() ? 0 : found->second;
}

void DataCenter::ReadBodySprites(DataReader& reader) {
  auto& in = *reader.dis;
  // Without a count there are no bodies, but the tables are still cleared and the completion and
  // its log line still run.
  const int16_t n = BytesLeft(reader) >= 2 ? in.ReadInt16() : 0;
  // Nothing completes a template while this runs: one change for all of its writes.
  TemplateTables::Changed();
  // All four are emptied first, so that no body of an earlier load remains when this file has
  // fewer of them.
  mobNpcImageIds.clear();
  bodyFramesTable.clear();
  bodySequencesTable.clear();
  bodySizesTable.clear();
  for (int16_t i = 0; i < n; ++i) {
    // Width and height need 4 bytes. With less the loop ends, and the bodies already read stay
    // valid.
    if (BytesLeft(reader) < 4) break;
    try {
      const int16_t fileWidth = in.ReadInt16();
      const int16_t height = in.ReadInt16();
      const int16_t width = i == kNarrowBody ? kNarrowBodyWidth : fileWidth;
      // The sequences come before the frames they number, so these indexes cannot be checked
      // against the frame count at this point.
      auto sequences = ReadBodySequences(reader);
      std::vector<std::shared_ptr<SpriteFrame>> frames(BodyCount(reader));
      for (auto& frame : frames) {
        frame = std::make_shared<SpriteFrame>();
        frame->parts.resize(BodyCount(reader));
        for (auto& part : frame->parts) part = ReadBodyPart(reader, mobNpcImageIds);
      }
      // The tables and templates are written after the whole body has been read, so a body that
      // throws leaves no partial entry. Image ids it had already added to mobNpcImageIds do stay.
      bodyFramesTable[i] = frames;
      bodySequencesTable[i] = sequences;
      bodySizesTable[i] = {width, height};
      // Several templates may name the same body. The frames are shared pointers, so these
      // templates and bodyFramesTable refer to the same SpriteFrame objects, and a change to one
      // frame shows in all of them.
      for (auto& npc : npcTemplates) {
        if (!npc || npc->indexData != i) continue;
        npc->frames = frames;
        npc->height = height;
        npc->width = width;
        npc->animSequences = sequences;
      }
      for (auto& mob : mobTemplates) {
        if (!mob || mob->indexData != i) continue;
        // Monsters alone get the height correction: for body 9 with a height of 60 a monster gets
        // 56 and an NPC 60.
        mob->height = static_cast<int16_t>(height + MobHeightCorrection(i));
        mob->width = width;
        mob->frames = frames;
        mob->animSequences = sequences;
      }
    } catch (const std::exception& error) {
      // The catch sits inside the loop, so one bad body does not end the section. The next pass
      // reads on from where this one stopped.
      Log::Warning("[Nuvero-GameData] Bỏ qua lỗi body " + std::to_string(i) + "/" + std::to_string(n) + ": " +
                   error.what());
    }
  }
  // Must follow the loop, since it looks bodies up in the finished tables. The four numbers serve
  // the log line alone.
  const auto [mobsWith, mobsMissing] = CompleteFromBodyTables(*this, mobTemplates);
  const auto [npcsWith, npcsMissing] = CompleteFromBodyTables(*this, npcTemplates);
  Log::Info("[Nuvero-GameData] MobTemplates: " + std::to_string(mobsWith) + " with frames, " +
            std::to_string(mobsMissing) + " missing. NpcTemplates: " + std::to_string(npcsWith) +
            " with frames, " + std::to_string(npcsMissing) + " missing.");
}

}  // namespace Nuvero::Game
