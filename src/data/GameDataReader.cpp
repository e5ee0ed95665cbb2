// The game data file: the container, its sections in file order, and the counted arrays.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/DataReader.h"
#include "core/Guarded.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/GameDataSections.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;
using namespace GameDataSections;

namespace {

// Upper limit for a count taken from the file, shared by the counted arrays and the id table. A
// larger count is treated as no data, so it never leads to an allocation.
constexpr int32_t kMaxCountedArray = 50000;

// The layout is a 4-byte count followed by the elements. A null reader, fewer than 4 bytes left or
// a count outside 1 to 50000 gives an empty vector. A refused count has already been consumed, so
// the next read starts right behind it.
template <typename T, typename ReadOne>
std::vector<T> ReadCounted(DataReader* reader, int32_t elementBytes, ReadOne readOne) {
  if (reader == nullptr || BytesLeft(*reader) < 4) return {};
  const int32_t count = reader->dis->ReadInt32();
  if (count < 1 || count > kMaxCountedArray) return {};
  // Sized to the full count before reading, so an array cut short keeps its declared length: count
  // 5 with 12 bytes of 4-byte integers left gives three values and two zeros.
  std::vector<T> values(static_cast<size_t>(count));
  for (auto& value : values) {
    // elementBytes is the exact size of an integer, but only a lower bound for a string.
    if (BytesLeft(*reader) < elementBytes) break;
    value = readOne(*reader);
  }
  return values;
}

// Tables that an earlier template update message filled win over the file.
template <typename T>
void InstallWhenEmpty(std::vector<std::shared_ptr<T>>& table, std::vector<std::shared_ptr<T>> read) {
  // The argument has been parsed before this test, so the reader is past the section whether or
  // not its result is kept.
  if (table.empty()) table = std::move(read);
}

// The values are dropped, but the fields must be walked in their exact order and widths, because
// the id table starts right behind them. A negative count at either level runs no pass.
void SkipServerGroups(DataReader& reader) {
  auto& in = *reader.dis;
  if (BytesLeft(reader) < 1) return;
  const int8_t groups = in.ReadSByte();
  for (int8_t g = 0; g < groups && BytesLeft(reader) > 0; ++g) {
    reader.ReadUTF();
    const int8_t servers = BytesLeft(reader) > 0 ? in.ReadSByte() : 0;
    for (int8_t s = 0; s < servers && BytesLeft(reader) > 0; ++s) {
      in.ReadInt16();
      reader.ReadUTF();
      reader.ReadUTF();
      in.ReadInt16();
      in.ReadInt16();
    }
  }
}

// Follows the count limits of ReadCounted with 2-byte elements. A refused count moves the reader
// by its own 4 bytes only.
void SkipIdTable(DataReader& reader) {
  if (BytesLeft(reader) < 4) return;
  const int32_t count = reader.dis->ReadInt32();
  if (count < 1 || count > kMaxCountedArray) return;
  for (int32_t i = 0; i < count && BytesLeft(reader) >= 2; ++i) reader.dis->ReadInt16();
}

}  // namespace

int32_t GameDataSections::BytesLeft(DataReader& reader) {
  return reader.dis->Available();
}

void GameDataSections::Guarded(std::string_view section, const std::function<void()>& piece) {
  // The outer function is named in full because the plain name would find this one first. The
  // message goes in as a lambda, so its string is put together only when that function asks for
  // it.
  Nuvero::Game::Guarded([&] { return "[Nuvero-GameData] Bỏ qua lỗi phần " + std::string(section); }, piece);
}

// The pieces are views into the caller's text, which must outlive them. There is always at least
// one piece, and empty ones are kept: "3,,5," gives "3", "", "5" and "".
std::vector<std::u16string_view> GameDataSections::SplitAtComma(std::u16string_view text) {
  std::vector<std::u16string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(u',', start);
    if (comma == std::u16string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

std::vector<int32_t> DataCenter::ReadArrayInt(DataReader* reader) {
  return ReadCounted<int32_t>(reader, 4, [](DataReader& r) { return r.dis->ReadInt32(); });
}

std::vector<int64_t> DataCenter::ReadArrayLong(DataReader* reader) {
  return ReadCounted<int64_t>(reader, 8, [](DataReader& r) { return r.dis->ReadInt64(); });
}

std::vector<std::u16string> DataCenter::ReadArrayString(DataReader* reader) {
  return ReadCounted<std::u16string>(reader, 1, [](DataReader& r) { return r.ReadUTF(); });
}

// No section is looked up by position: each reader starts where the one before it stopped, so the
// order of the calls is the file layout. Section 23 also writes into the monster and NPC templates
// read in section 11 and after, so these must exist first.
void DataCenter::ReadSections(DataReader& reader) {
  // Sections 1 to 10: every count checked, a damaged one fails the file.
  ReadAvatarIcons(*this, reader);
  ReadElementNames(*this, reader);
  ReadClassNames(*this, reader);
  ReadAchievements(*this, reader);
  ReadTasks(*this, reader);
  ReadDailyTasks(*this, reader);
  ReadMapTemplates(*this, reader);
  InstallWhenEmpty(itemOptionTemplates, ReadItemOptionTemplates(reader));
  InstallWhenEmpty(effectTemplates, ReadEffectTemplates(reader));
  InstallWhenEmpty(itemTemplates, ReadItemTemplates(reader));

  // Sections 11 to 21.
  ReadMobTemplates(*this, reader);
  ReadNpcTemplates(*this, reader);
  ReadSkills(*this, reader);
  ReadClanSkills(*this, reader);
  ReadBodyItemTypes(*this, reader);
  clientImageIndex = ReadImageIndexTable(reader);
  clientImageSizes = ReadImageSizeTable(reader);
  charImageIndex = ReadImageIndexTable(reader);
  charImageSizes = ReadImageSizeTable(reader);
  ReadWorldMapNodes(*this, reader);
  ReadCharFrameSequences(reader);
  ReadPartLayers(*this, reader);
  ReadPartLayerGroups(*this, reader);
  ReadAppearanceTables(*this, reader);

  // The tail, sections 22 to 30. A damaged tail does not spoil what was read before it: most of
  // these carry their own guard.
  // Section 22: effect and waypoint blocks, each optional and guarded.
  const std::pair<std::string_view, std::function<void(DataReader&)>> blocks[] = {
      {"projectile effects", [this](DataReader& r) { ReadProjectileEffects(r); }},
      {"anim effects", [this](DataReader& r) { ReadAnimEffects(r); }},
      {"composite effects", [this](DataReader& r) { ReadCompositeEffects(r); }},
      {"skill effects", [this](DataReader& r) { ReadSkillEffects(r); }},
      {"waypoints", [this](DataReader& r) { ReadWayPoints(r); }}};
  // A block is tried only when 2 bytes are left. After an error nothing here moves the reader
  // back; the next block goes on from where it stands.
  for (const auto& block : blocks) {
    if (BytesLeft(reader) >= 2) Guarded(block.first, [&] { block.second(reader); });
  }

  // Section 23.
  ReadBodySprites(reader);

  // Section 24: no bytes.
  iconZipNames = {"iconClient.zip", "iconChar.zip"};

  // Sections 25 and 26 are read past; the server list comes from its own text.
  Guarded("server groups", [&] { SkipServerGroups(reader); });
  Guarded("id table", [&] { SkipIdTable(reader); });

  // Section 27.
  ReadUpgradeCosts(*this, reader);

  // Section 28.
  ReadGiftWheel(*this, reader);

  // Section 29.
  ReadTailedBeastSkills(*this, reader);

  // Section 30.
  if (BytesLeft(reader) >= 1) {
    // Without this last byte typeArr keeps the value it had.
    typeArr = reader.dis->ReadSByte();
    Log::Info("[Nuvero-GameData] typeArr = " + std::to_string(typeArr));
  }
}

// The buffer is moved into the reader. A std::exception from a section turns the result to false,
// while the tables stored before it stay in place.
bool DataCenter::ReadArrDataGame(std::vector<uint8_t> gameData) {
  DataReader reader(std::move(gameData));
  bool parsed = true;
  try {
    ReadSections(reader);
  } catch (const std::exception& error) {
    Utils::Println(error, "[Nuvero-GameData] ReadArrDataGame failed");
    parsed = false;
  }
  reader.Close();
  // Runs after a failed parse too, so a false result does not mean that this step was left out.
  EnsureSupplementalDataLoaded();
  return parsed;
}

}  // namespace Nuvero::Game
