#include "data/ActivityScheduleConfig.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "core/BundledResources.h"
#include "core/DecimalParser.h"
#include "core/Errors.h"
#include "core/GamePaths.h"
#include "core/TextUtils.h"
#include "data/Caption.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

std::u16string WithLineBreaks(const std::u16string& text) {
  return TextUtils::ReplaceAll(text, u"\\n", u"\n");
}

bool StartsWithST(const std::u16string& text) {
  return text.size() >= 2 && text[0] == u's' && text[1] == u'T';
}

// An index of the name table, or nullopt when the text is no integer.
std::optional<int32_t> TryIndex(const std::u16string& text) {
  try {
    return DecimalParser::ParseInt32(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::u16string DecodeUtf8(const std::vector<uint8_t>& bytes) {
  std::u16string text =
      TextUtils::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!text.empty() && text.front() == u'\uFEFF') text.erase(0, 1);
  return text;
}

void SortByStart(ActivityScheduleConfig::Schedule& schedule) {
  std::stable_sort(schedule.begin(), schedule.end(), ActivityScheduleEntry::startTimeComparator);
}

// One row of the built-in table.
struct DefaultRow {
  int32_t nameIndex;
  int32_t start;
  int32_t end;
  int32_t mapId;
  int32_t npcId;
};

constexpr DefaultRow DefaultRows[15] = {
    {0, 64800, 67500, -1, 30}, {1, 32400, 36000, 57, -1},  {1, 50400, 54000, 57, -1},
    {1, 68400, 72000, 57, -1}, {2, 24600, 25200, -1, 99},  {2, 35400, 36000, -1, 99},
    {2, 46200, 46800, -1, 99}, {2, 57000, 57600, -1, 99},  {2, 67800, 68400, -1, 99},
    {3, 73200, 73800, -1, 32}, {7, 77400, 78000, -1, 105}, {4, 72000, 72600, -1, 32},
    {8, 75600, 76200, -1, 93}, {5, 61200, 63000, -1, -2},  {6, 39600, 41400, 85, 57},
};

// The rows (1-based) each weekday adds after rows 1 to 9.
const std::vector<int32_t>& ExtraRowsOf(int32_t day) {
  static const std::vector<int32_t> mondayFriday{10, 11};
  static const std::vector<int32_t> wednesday{10, 11, 14};
  static const std::vector<int32_t> oddDays{12, 13};
  static const std::vector<int32_t> sunday{15, 14};
  switch (day) {
    case 0:
    case 4:
      return mondayFriday;
    case 2:
      return wednesday;
    case 6:
      return sunday;
    default:
      return oddDays;
  }
}

}  // namespace

std::vector<std::u16string> ActivityScheduleConfig::DefaultNames() {
  return Caption::activityNames;
}

void ActivityScheduleConfig::Load(Schedule& schedule, Refs& refs) {
  schedule.clear();
  bool loaded = false;
  try {
    if (const auto bytes = BundledResources::TryReadBytes(RESOURCE_NAME); bytes && !bytes->empty())
      loaded = LoadSource(DecodeUtf8(*bytes), schedule, refs);
  } catch (const std::exception&) {
    loaded = false;
  }
  if (!loaded) loaded = LoadFromFile(schedule, refs);
  if (!loaded) LoadDefault(schedule, refs);
  FillEmptyRefs(refs);
  SortByStart(schedule);
}

bool ActivityScheduleConfig::LoadFromFile(Schedule& schedule, Refs& refs) {
  try {
    const auto path = FindFile();
    if (!path) return false;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return false;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    return LoadSource(DecodeUtf8(bytes), schedule, refs);
  } catch (const std::exception&) {
    return false;
  }
}

bool ActivityScheduleConfig::LoadSource(const std::u16string& text, Schedule& schedule, Refs& refs) {
  Schedule parsed;
  Refs parsedRefs{};
  if (!Parse(text, parsed, parsedRefs)) return false;
  schedule.insert(schedule.end(), parsed.begin(), parsed.end());
  for (size_t i = 0; i < refs.size(); ++i)
    if (parsedRefs[i]) refs[i] = parsedRefs[i];
  return true;
}

std::optional<std::string> ActivityScheduleConfig::FindFile() {
  const std::string name(FILE_NAME);
  for (const std::string& candidate : {name, "config/" + name, "data/" + name}) {
    const std::string path = GamePaths::Resolve(candidate);
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path;
  }
  return std::nullopt;
}

bool ActivityScheduleConfig::LoadFromString(const std::u16string& data, Schedule& schedule, Refs& refs) {
  if (TextUtils::Trim(data).empty()) return false;
  Schedule parsed;
  Refs parsedRefs{};
  if (!Parse(data, parsed, parsedRefs)) return false;
  schedule = std::move(parsed);
  FillEmptyRefs(parsedRefs);
  refs = parsedRefs;
  SortByStart(schedule);
  return true;
}

bool ActivityScheduleConfig::Parse(const std::u16string& text, Schedule& schedule, Refs& refs) {
  try {
    std::vector<std::u16string> names = DefaultNames();
    bool any = false;
    for (const auto& rawLine : TextExtensions::SplitAll(text, u"\r\n")) {
      const std::u16string line = TextUtils::Trim(rawLine);
      if (line.empty()) continue;
      if (line[0] == u'#') {
        ReadNameConfig(line, names);
        continue;
      }
      auto fields = TextExtensions::SplitWithoutTrailingEmpty(line, u";");
      if (fields.size() < 6) continue;
      for (auto& field : fields) field = TextUtils::Trim(field);
      const int32_t day = DecimalParser::ParseInt32(fields[0]);
      std::u16string name = ReadName(fields[1], names);
      const int32_t start = ParseTime(fields[2]);
      const int32_t end = ParseTime(fields[3]);
      const int32_t mapId = DecimalParser::ParseInt32(fields[4]);
      const int32_t npcId = DecimalParser::ParseInt32(fields[5]);
      if (day < 0 || day > 6 || start < 0 || start >= end) continue;
      Add(schedule, refs,
          std::make_shared<ActivityScheduleEntry>(day, std::move(name), start, end, mapId, npcId));
      any = true;
    }
    return any;
  } catch (const std::exception&) {
    return false;
  }
}

void ActivityScheduleConfig::ReadNameConfig(const std::u16string& line, std::vector<std::u16string>& names) {
  const std::u16string body = TextUtils::Trim(std::u16string_view(line).substr(1));
  for (const auto& rawItem : TextExtensions::SplitAll(body, u",")) {
    const std::u16string item = TextUtils::Trim(rawItem);
    const size_t equals = item.find(u'=');
    if (!StartsWithST(item) || equals == std::u16string::npos || equals <= 2) continue;
    const auto index = TryIndex(TextUtils::Trim(std::u16string_view(item).substr(2, equals - 2)));
    if (!index || *index < 0 || static_cast<size_t>(*index) >= names.size()) continue;
    names[static_cast<size_t>(*index)] =
        WithLineBreaks(TextUtils::Trim(std::u16string_view(item).substr(equals + 1)));
  }
}

std::u16string ActivityScheduleConfig::ReadName(const std::u16string& raw,
                                                const std::vector<std::u16string>& names) {
  if (StartsWithST(raw)) {
    const auto index = TryIndex(raw.substr(2));
    if (index && *index >= 0 && static_cast<size_t>(*index) < names.size())
      return names[static_cast<size_t>(*index)];
  }
  return WithLineBreaks(raw);
}

int32_t ActivityScheduleConfig::ParseTime(const std::u16string& value) {
  const auto parts = TextExtensions::SplitWithoutTrailingEmpty(value, u":");
  if (parts.size() <= 1) return DecimalParser::ParseInt32(value);
  int64_t seconds = int64_t{DecimalParser::ParseInt32(TextUtils::Trim(parts[0]))} * 3600 +
                    int64_t{DecimalParser::ParseInt32(TextUtils::Trim(parts[1]))} * 60;
  if (parts.size() >= 3) seconds += DecimalParser::ParseInt32(TextUtils::Trim(parts[2]));
  if (seconds < INT32_MIN || seconds > INT32_MAX) throw InvalidDataException("time of day out of range");
  return static_cast<int32_t>(seconds);
}

void ActivityScheduleConfig::LoadDefault(Schedule& schedule, Refs& refs) {
  const auto names = DefaultNames();
  const auto add = [&](int32_t day, int32_t row) {
    const DefaultRow& r = DefaultRows[row - 1];
    const size_t index = static_cast<size_t>(r.nameIndex);
    Add(schedule, refs,
        std::make_shared<ActivityScheduleEntry>(day, index < names.size() ? names[index] : u"", r.start,
                                                r.end, r.mapId, r.npcId));
  };
  for (int32_t day = 0; day <= 6; ++day) {
    for (int32_t row = 1; row <= 9; ++row) add(day, row);
    for (const int32_t row : ExtraRowsOf(day)) add(day, row);
  }
}

void ActivityScheduleConfig::FillEmptyRefs(Refs& refs) {
  for (auto& slot : refs)
    if (!slot) slot = std::make_shared<ActivityScheduleEntry>(0, u"", -2, -1, -1, -1);
}

void ActivityScheduleConfig::Add(Schedule& schedule, Refs& refs, Entry item) {
  schedule.push_back(item);
  if (item->npcId == NinjaKnowledgeNpcId && !refs[0]) {
    refs[0] = std::move(item);
    return;
  }
  if (item->mapId != MasterNinjaMapId) return;
  for (size_t slot = 1; slot < refs.size(); ++slot) {
    if (!refs[slot]) {
      refs[slot] = std::move(item);
      return;
    }
  }
}

}  // namespace Nuvero::Game
