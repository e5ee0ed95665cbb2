// The game data file, sections 22 to 30: optional effect and waypoint blocks, body sprites, cost
// tables, the gift wheel, tailed-beast skills and the data-type byte. A damaged tail does not
// spoil what was read before it: most of these carry their own guard.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/GameDataCount.h"
#include "data/MobTemplate.h"
#include "data/NpcTemplate.h"
#include "data/SkillClan.h"
#include "core/DataReader.h"
#include "platform/Log.h"
#include "data/SpriteFrame.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {

// Upper limit for an int32 element count; a larger count is taken as no array at all, before any
// memory is reserved for it.
constexpr int32_t kMaxCountedArray = 50000;
// This body's file width is wrong; every client draws it 40 wide.
constexpr int32_t kNarrowBody = 235;
constexpr int16_t kNarrowBodyWidth = 40;

// Runs one optional piece; its failure is dropped and the parse goes on where it stopped.
void Guarded(const std::function<void()>& piece) {
  // Only exceptions derived from std::exception stop here. Bytes already consumed and values
  // already stored are not rolled back.
  try {
    piece();
  } catch (const std::exception&) {
  }
}

// Unread bytes in the stream. The readers below test it before they read, so a file that ends
// early mostly yields defaults instead of an exception.
int32_t Left(DataReader& reader) {
  return reader.dis->Available();
}

// Reads an int32 count, then that many elements through readOne. A count below 1 or above the
// limit gives an empty array and consumes just the four count bytes.
template <typename T, typename ReadOne>
std::vector<T> ReadCounted(DataReader* reader, int32_t elementBytes, ReadOne readOne) {
  if (reader == nullptr || Left(*reader) < 4) return {};
  const int32_t count = reader->dis->ReadInt32();
  if (count < 1 || count > kMaxCountedArray) return {};
  std::vector<T> values(static_cast<size_t>(count));
  for (auto& value : values) {
    // The array keeps its announced size when data runs out. With a count of 3, 4-byte elements
    // and 10 bytes left, two values are read, the third stays 0 and 2 bytes remain unread.
    if (Left(*reader) < elementBytes) break;
    value = readOne(*reader);
  }
  return values;
}

// Puts the built-in values after those of the file, so the file's indexes do not shift. With an
// empty file array the built-in values start at index 0.
template <typename T>
std::vector<T> Appended(std::vector<T> values, const std::vector<T>& builtIn) {
  values.insert(values.end(), builtIn.begin(), builtIn.end());
  return values;
}

// A count byte of a body: read only while a byte is left; negative is none.
size_t BodyCount(DataReader& reader) {
  if (Left(reader) < 1) return 0;
  const int8_t count = reader.dis->ReadSByte();
  // The signed byte also caps each body list at 127 entries; 0xFF reads as -1 and gives 0.
  return count < 0 ? 0 : static_cast<size_t>(count);
}

// Layout: a count of sequences, then for each one its own count and one byte per frame index. If
// the data ends early, the sizes already read stand and the remaining frame indexes are 0.
std::vector<std::vector<uint8_t>> ReadBodySequences(DataReader& reader) {
  std::vector<std::vector<uint8_t>> sequences(BodyCount(reader));
  for (auto& sequence : sequences) {
    sequence.resize(BodyCount(reader));
    for (auto& frame : sequence) frame = Left(reader) >= 1 ? reader.dis->ReadByte() : 0;
  }
  return sequences;
}

// Reads one part of variable length: a 2-byte image id, a code byte, then 0, 2 or 4 offset bytes
// as the code says. Reading a different number of offset bytes would shift everything after this
// part.
SpriteFramePart ReadBodyPart(DataReader& reader, std::vector<int16_t>& imageIds) {
  auto& in = *reader.dis;
  SpriteFramePart part;
  if (Left(reader) >= 2) {
    part.imageId = in.ReadInt16();
    // The list is shared by all bodies and keeps each image id once, in order of first appearance.
    if (std::find(imageIds.begin(), imageIds.end(), part.imageId) == imageIds.end()) {
      imageIds.push_back(part.imageId);
    }
  }
  if (Left(reader) < 1) return part;
  const OffsetCode code = OffsetCode::Decode(in.ReadSByte());
  part.transform = code.base;
  if (code.hasX && code.hasY) {
    // Both offsets are read together or not at all; with fewer than 4 bytes left they keep their
    // defaults.
    if (Left(reader) >= 4) {
      part.offsetX = in.ReadInt16();
      part.offsetY = in.ReadInt16();
    }
  } else if (code.hasX || code.hasY) {
    // A single offset belongs to whichever axis the code flags; the other keeps its default.
    if (Left(reader) >= 2) (code.hasX ? part.offsetX : part.offsetY) = in.ReadInt16();
  }
  return part;
}

// Fills templates that still have no frames from the body tables, looked up by indexData, and
// returns how many have frames and how many do not. Null templates are in neither number.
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
      if (frames != data.bodyFramesTable.end() && !frames->second.empty()) {
        templ->frames = frames->second;
        if (auto sequences = data.bodySequencesTable.find(body); sequences != data.bodySequencesTable.end()) {
          templ->animSequences = sequences->second;
        }
        if (auto size = data.bodySizesTable.find(body);
            size != data.bodySizesTable.end() && size->second.size() >= 2) {
          // A positive size already on the template wins; the table's size, stored as width then
          // height, only fills a gap.
          if (templ->width <= 0) templ->width = size->second[0];
          if (templ->height <= 0) templ->height = size->second[1];
        }
      }
    }
    (templ->frames.empty() ? missing : withFrames) += 1;
  }
  return {withFrames, missing};
}

// Discards the values and reads only to move the position to the next section. A group is a text
// and a server count; a server is an int16, two texts and two more int16 values. Negative counts
// skip their loop.
void SkipServerGroups(DataReader& reader) {
  auto& in = *reader.dis;
  if (Left(reader) < 1) return;
  const int8_t groups = in.ReadSByte();
  for (int8_t g = 0; g < groups && Left(reader) > 0; ++g) {
    reader.ReadUTF();
    const int8_t servers = Left(reader) > 0 ? in.ReadSByte() : 0;
    for (int8_t s = 0; s < servers && Left(reader) > 0; ++s) {
      in.ReadInt16();
      reader.ReadUTF();
      reader.ReadUTF();
      in.ReadInt16();
      in.ReadInt16();
    }
  }
}

// Moves past an int32 count and its 2-byte entries. A count outside 1 to the limit moves the
// position by the four count bytes alone.
void SkipIdTable(DataReader& reader) {
  if (Left(reader) < 4) return;
  const int32_t count = reader.dis->ReadInt32();
  if (count < 1 || count > kMaxCountedArray) return;
  for (int32_t i = 0; i < count && Left(reader) >= 2; ++i) reader.dis->ReadInt16();
}

}  // namespace

std::vector<int32_t> DataCenter::ReadArrayInt(DataReader* reader) {
  return ReadCounted<int32_t>(reader, 4, [](DataReader& r) { return r.dis->ReadInt32(); });
}

std::vector<int64_t> DataCenter::ReadArrayLong(DataReader* reader) {
  return ReadCounted<int64_t>(reader, 8, [](DataReader& r) { return r.dis->ReadInt64(); });
}

// Texts vary in length, so just one byte is required before each; the number types can ask for
// their full width.
std::vector<std::u16string> DataCenter::ReadArrayString(DataReader* reader) {
  return ReadCounted<std::u16string>(reader, 1, [](DataReader& r) { return r.ReadUTF(); });
}

// Returns the amount to add to a monster's file height, 0 for a body not listed. Body 48 with a
// file height of 120 becomes 70, while body 56 grows by 3.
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

// Rebuilds the body tables and hands each body to the NPC and monster templates whose indexData
// equals its position. Both template lists must therefore be filled before this runs.
void DataCenter::ReadBodySprites(DataReader& reader) {
  auto& in = *reader.dis;
  const int16_t n = Left(reader) >= 2 ? in.ReadInt16() : 0;
  mobNpcImageIds.clear();
  bodyFramesTable.clear();
  bodySequencesTable.clear();
  bodySizesTable.clear();
  for (int16_t i = 0; i < n; ++i) {
    if (Left(reader) < 4) break;
    // The guard is per body: a failure is logged and the next body is read from wherever the
    // stream stopped. The tables and templates are written after the body's last read, so a failed
    // body leaves no half-filled entry in them.
    try {
      const int16_t fileWidth = in.ReadInt16();
      const int16_t height = in.ReadInt16();
      // The file's width is consumed even when it is replaced, which keeps the following reads
      // aligned.
      const int16_t width = i == kNarrowBody ? kNarrowBodyWidth : fileWidth;
      auto sequences = ReadBodySequences(reader);
      std::vector<std::shared_ptr<SpriteFrame>> frames(BodyCount(reader));
      for (auto& frame : frames) {
        frame = std::make_shared<SpriteFrame>();
        frame->parts.resize(BodyCount(reader));
        for (auto& part : frame->parts) part = ReadBodyPart(reader, mobNpcImageIds);
      }
      // The vectors hold shared pointers, so this table and every template with the same body
      // refer to the same SpriteFrame objects; changing one frame changes it for all of them.
      bodyFramesTable[i] = frames;
      bodySequencesTable[i] = sequences;
      bodySizesTable[i] = {width, height};
      for (auto& npc : npcTemplates) {
        if (!npc || npc->indexData != i) continue;
        npc->frames = frames;
        npc->height = height;
        npc->width = width;
        npc->animSequences = sequences;
      }
      for (auto& mob : mobTemplates) {
        if (!mob || mob->indexData != i) continue;
        // Only monsters get the correction; NPCs and bodySizesTable keep the file's height. For
        // body 49, a height of 100 gives 78 here.
        mob->height = static_cast<int16_t>(height + MobHeightCorrection(i));
        mob->width = width;
        mob->frames = frames;
        mob->animSequences = sequences;
      }
    } catch (const std::exception& error) {
      Log::Warning("[Nuvero-GameData] Bỏ qua lỗi body " + std::to_string(i) + "/" + std::to_string(n) + ": " +
                   error.what());
    }
  }
  const auto [mobsWith, mobsMissing] = CompleteFromBodyTables(*this, mobTemplates);
  const auto [npcsWith, npcsMissing] = CompleteFromBodyTables(*this, npcTemplates);
  Log::Info("[Nuvero-GameData] MobTemplates: " + std::to_string(mobsWith) + " with frames, " +
            std::to_string(mobsMissing) + " missing. NpcTemplates: " + std::to_string(npcsWith) +
            " with frames, " + std::to_string(npcsMissing) + " missing.");
}

// Reads the sections strictly in sequence. Nothing marks where a section starts: each begins where
// the previous one stopped, so skipped sections must still be read and the order must not change.
void DataCenter::ReadSections22To30(DataReader& reader) {
  // Section 22: effect and waypoint blocks, each optional and guarded.
  const std::function<void(DataReader&)> blocks[] = {
      [this](DataReader& r) { ReadProjectileEffects(r); }, [this](DataReader& r) { ReadAnimEffects(r); },
      [this](DataReader& r) { ReadCompositeEffects(r); }, [this](DataReader& r) { ReadSkillEffects(r); },
      [this](DataReader& r) { ReadWayPoints(r); }};
  for (const auto& block : blocks) {
    if (Left(reader) >= 2) Guarded([&] { block(reader); });
  }

  // Section 23.
  ReadBodySprites(reader);

  // Section 24: no bytes.
  iconZipNames = {"iconClient.zip", "iconChar.zip"};

  // Sections 25 and 26 are read past; the server list comes from its own text.
  Guarded([&] { SkipServerGroups(reader); });
  // Guarded separately from the server groups, so a failure there does not prevent this read.
  Guarded([&] { SkipIdTable(reader); });

  // Section 27.
  bacKhoaGhepDa = ReadArrayInt(&reader);
  // The calls follow the file's layout: four int arrays, four long arrays, one int array, two text
  // arrays, one long array. An array's position alone decides which table it fills.
  bacKhoaUpgradeVuKhi = ReadArrayInt(&reader);
  bacKhoaUpgradeTrangBi = ReadArrayInt(&reader);
  bacKhoaUpgradePhuKien = ReadArrayInt(&reader);
  pointGhepDa = ReadArrayLong(&reader);
  pointUpgradeVuKhi = ReadArrayLong(&reader);
  pointUpgradeTrangBi = ReadArrayLong(&reader);
  pointUpgradePhuKien = ReadArrayLong(&reader);
  ngocKhamUpgrade = ReadArrayInt(&reader);
  dataTreoCho.resize(2);
  dataTreoCho[0] = ReadArrayString(&reader);
  dataTreoCho[1] = ReadArrayString(&reader);
  exps = ReadArrayLong(&reader);
  // The arrays were replaced by the reads above, so appending here does not pile up built-in
  // values when the data is read again. ngocKhamUpgrade, dataTreoCho and exps get no additions.
  bacKhoaUpgradeVuKhi = Appended(std::move(bacKhoaUpgradeVuKhi), newBacKhoaUpgradeVuKhi);
  bacKhoaUpgradeTrangBi = Appended(std::move(bacKhoaUpgradeTrangBi), newBacKhoaUpgradeTrangBi);
  bacKhoaUpgradePhuKien = Appended(std::move(bacKhoaUpgradePhuKien), newBacKhoaUpgradePhuKien);
  pointUpgradeVuKhi = Appended(std::move(pointUpgradeVuKhi), newPointUpgradeVuKhi);
  pointUpgradeTrangBi = Appended(std::move(pointUpgradeTrangBi), newPointUpgradeTrangBi);
  pointUpgradePhuKien = Appended(std::move(pointUpgradePhuKien), newPointUpgradePhuKien);
  pointGhepDa = Appended(std::move(pointGhepDa), newPointGhepDa);
  bacKhoaGhepDa = Appended(std::move(bacKhoaGhepDa), newBacKhoaGhepDa);

  // Section 28.
  if (Left(reader) >= 1) {
    const int8_t lists = reader.dis->ReadSByte();
    if (lists > 0) {
      // Every list exists, empty, before the first is read; if the data ends early the later ones
      // stay empty. A count of 0 or less leaves the previous lists in place.
      dataGiftQuaySo.assign(static_cast<size_t>(lists), {});
      for (auto& list : dataGiftQuaySo) {
        if (Left(reader) < 4) break;
        list = ReadArrayInt(&reader);
      }
    }
  }

  // Section 29.
  vSkillClan.clear();
  Guarded([&] {
    auto& in = *reader.dis;
    if (Left(reader) < 1) return;
    const int8_t count = in.ReadSByte();
    // A negative count skips the loop, and the byte test ends it when the file holds fewer records
    // than announced.
    for (int8_t s = 0; s < count && Left(reader) > 0; ++s) {
      auto skill = std::make_shared<SkillClan>();
      skill->id = in.ReadSByte();
      skill->name = reader.ReadUTF();
      skill->detail = reader.ReadUTF();
      skill->levelNeed = in.ReadByte();
      skill->strOptions = reader.ReadUTF();
      skill->idIcon = in.ReadInt16();
      vSkillClan.push_back(skill);
    }
  });

  // Section 30.
  if (Left(reader) >= 1) {
    // With no byte left, typeArr keeps its earlier value.
    typeArr = reader.dis->ReadSByte();
    Log::Info("[Nuvero-GameData] typeArr = " + std::to_string(typeArr));
  }
}

}  // namespace Nuvero::Game
