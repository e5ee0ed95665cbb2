// The activity timetable: its text format, its sources in order and the reference slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/TestMainThread.h"
#include "core/TextUtils.h"
#include "data/ActivityScheduleConfig.h"
#include "data/Caption.h"
#include "support/TempDataFolder.h"

namespace Nuvero::Game::Testing {
namespace {

using Config = ActivityScheduleConfig;

struct Parsed {
  bool ok = false;
  Config::Schedule schedule;
  Config::Refs refs{};
};

Parsed ParseText(const std::u16string& text) {
  Parsed parsed;
  parsed.ok = Config::Parse(text, parsed.schedule, parsed.refs);
  return parsed;
}

bool IsPlaceholder(const Config::Entry& entry) {
  return entry && entry->startTime == -2 && entry->endTime == -1 && entry->mapId == -1 &&
         entry->npcId == -1 && entry->name.empty();
}

TEST(ActivityScheduleConfigTest, EntryLinesNamesAndTimes) {
  struct Case {
    std::u16string text;
    bool ok;
    std::u16string name;  // of the first entry
    int32_t start;
    int32_t end;
  };
  const std::vector<Case> cases = {
      {u"#sT0=Quiz,sT12=X, foo\n0;sT0;18:00;18:45;-1;30", true, u"Quiz", 64800, 67500},
      {u"3;sT9;20:00;21:00;-1;-1", true, u"sT9", 72000, 75600},
      {u"3;sT7;20:00;21:00;-1;-1", true, u"Sơn Cáp Myoboku", 72000, 75600},
      {u"6;Name;23:00;25:00;-1;-1", true, u"Name", 82800, 90000},
      {u"  1 ; Hai\\nDòng ; 6:50:30 ; 25000 ; -1 ; -1 ; extra  ", true, u"Hai\nDòng", 24630, 25000},
      {u"#sT1 = Cao\\nThủ\n1;sT1;0;10;-1;-1", true, u"Cao\nThủ", 0, 10},
      {u"0;A;+10;20;-1;-1;;;", true, u"A", 10, 20},
      // Skipped lines leave nothing, so the source fails.
      {u"7;Name;10:00;11:00;-1;-1\n-1;Name;10:00;11:00;-1;-1", false, u"", 0, 0},
      {u"0;Name;10:00;10:00;-1;-1", false, u"", 0, 0},
      {u"0;Name;-5;10;-1;-1\n0;Short;1;2;3", false, u"", 0, 0},
      {u"#sT0=Only names", false, u"", 0, 0},
      // A malformed integer fails the whole source.
      {u"0;A;18:;19:00;-1;-1", false, u"", 0, 0},
      {u"0;A;1;2;x;-1", false, u"", 0, 0},
      {u"0;A;1;2;-1;2147483648", false, u"", 0, 0},
      {u"0;A;1;999999:00;-1;-1", false, u"", 0, 0},
      {u"0x1;A;1;2;-1;-1", false, u"", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(TextUtils::ToUtf8(c.text));
    const auto parsed = ParseText(c.text);
    EXPECT_EQ(parsed.ok, c.ok);
    if (!c.ok || parsed.schedule.empty()) continue;
    EXPECT_EQ(parsed.schedule[0]->name, c.name);
    EXPECT_EQ(parsed.schedule[0]->startTime, c.start);
    EXPECT_EQ(parsed.schedule[0]->endTime, c.end);
  }
  EXPECT_EQ(Config::ParseTime(u"18:45"), 67500);
  EXPECT_EQ(Config::ParseTime(u"6:50:30"), 24630);
  EXPECT_EQ(Config::ParseTime(u"3600"), 3600);
  EXPECT_EQ(Config::ParseTime(u" 1 : 2 : 3 : 4"), 3723);
  EXPECT_THROW(Config::ParseTime(u"18:"), std::exception);
}

TEST(ActivityScheduleConfigTest, ReferenceSlots) {
  // Four master ninja hours and no quiz: three slots filled, the fourth entry is no reference.
  Config::Schedule schedule;
  Config::Refs refs{};
  ASSERT_TRUE(Config::LoadFromString(
      u"0;M1;100;200;57;-1\n0;M2;300;400;57;-1\n0;M3;50;60;57;-1\n0;M4;1;2;57;-1", schedule, refs));
  ASSERT_EQ(schedule.size(), 4u);
  EXPECT_TRUE(IsPlaceholder(refs[0]));
  EXPECT_EQ(refs[1]->name, u"M1");
  EXPECT_EQ(refs[2]->name, u"M2");
  EXPECT_EQ(refs[3]->name, u"M3");
  // Sorted by start: M4 first.
  EXPECT_EQ(schedule[0]->name, u"M4");

  // A second quiz entry is still tested for the master ninja map.
  ASSERT_TRUE(Config::LoadFromString(u"0;Q1;1;2;-1;30\n0;Q2;3;4;57;30", schedule, refs));
  EXPECT_EQ(refs[0]->name, u"Q1");
  EXPECT_EQ(refs[1]->name, u"Q2");
  EXPECT_TRUE(IsPlaceholder(refs[2]));
}

TEST(ActivityScheduleConfigTest, ServerTextIsAllOrNothing) {
  Config::Schedule schedule;
  Config::Refs refs{};
  ASSERT_TRUE(Config::LoadFromString(u"0;Keep;1;2;57;30", schedule, refs));
  const auto kept = schedule[0];
  const auto keptRef = refs[0];
  // The fifth line's mapId is no number: none of the four before it stays.
  const std::vector<std::u16string> bads = {
      u"0;A;1;2;-1;-1\n0;B;1;2;-1;-1\n0;C;1;2;-1;-1\n0;D;1;2;-1;-1\n0;E;1;2;map;-1", u"  \n ", u""};
  for (const auto& bad : bads) {
    EXPECT_FALSE(Config::LoadFromString(bad, schedule, refs));
    ASSERT_EQ(schedule.size(), 1u);
    EXPECT_EQ(schedule[0], kept);
    EXPECT_EQ(refs[0], keptRef);
  }
}

class ActivityScheduleSourcesTest : public ::testing::Test {
 protected:
  void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  TestMainThread mainThread;
  Tests::TempDataFolder folder{"nuvero-activity"};
};

TEST_F(ActivityScheduleSourcesTest, ResourceThenFileThenBuiltInTable) {
  using Engine::Platform::GamePaths;
  Config::Schedule schedule;
  Config::Refs refs{};
  // The owners load into a new reference array each time.
  const auto load = [&] {
    refs = {};
    Config::Load(schedule, refs);
  };

  // None: the built-in table, sorted, Monday's 11 from the 06:50 forest hour.
  load();
  ASSERT_EQ(schedule.size(), 78u);
  for (size_t i = 1; i < schedule.size(); ++i) EXPECT_LE(schedule[i - 1]->startTime, schedule[i]->startTime);
  std::vector<Config::Entry> monday;
  for (const auto& e : schedule)
    if (e->dayOfWeek == 0) monday.push_back(e);
  ASSERT_EQ(monday.size(), 11u);
  EXPECT_EQ(monday[0]->startTime, 24600);
  EXPECT_EQ(monday[0]->name, Localization::Caption::activityNames[2]);
  EXPECT_EQ(refs[0]->npcId, 30);
  EXPECT_EQ(refs[0]->dayOfWeek, 0);
  EXPECT_EQ(refs[1]->startTime, 32400);
  EXPECT_EQ(refs[2]->startTime, 50400);
  EXPECT_EQ(refs[3]->startTime, 68400);
  size_t sunday = 0, wednesday = 0;
  for (const auto& e : schedule) {
    sunday += e->dayOfWeek == 6;
    wednesday += e->dayOfWeek == 2;
  }
  EXPECT_EQ(sunday, 11u);
  EXPECT_EQ(wednesday, 12u);

  // A file in "config" wins over the table; one with a bad line does not.
  const std::filesystem::path root = GamePaths::InternalRoot();
  Write(root / "config" / "activity_schedule.txt", "2;Từ tệp;10:00;11:00;-1;-1\n");
  Write(root / "activity_schedule.txt", "2;Hỏng;10:00;11:00;x;-1\n");
  load();
  // The first candidate that exists is the one read, and it fails: the table is used.
  EXPECT_EQ(schedule.size(), 78u);
  std::filesystem::remove(root / "activity_schedule.txt");
  load();
  ASSERT_EQ(schedule.size(), 1u);
  EXPECT_EQ(schedule[0]->name, u"Từ tệp");
  EXPECT_TRUE(IsPlaceholder(refs[0]));

  // The resource wins over the file.
  Write(folder.Path() / "assets" / "NuveroData" / "activity_schedule",
        "\xEF\xBB\xBF"
        "4;Gói;1;2;-1;30\n");
  load();
  ASSERT_EQ(schedule.size(), 1u);
  EXPECT_EQ(schedule[0]->name, u"Gói");
  EXPECT_EQ(refs[0], schedule[0]);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
