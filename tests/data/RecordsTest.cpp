/*
 * Checks the small rules of records that the game keeps in lists: sort orders, crowd and party
 * limits, quest completion, event times and title colours. Comparators are run through a stable
 * sort and judged by the resulting order of names. Several records hold just an id or a name and
 * get the rest from the shared tables or the player's character, so those are filled before the
 * question is asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "data/ActivityScheduleEntry.h"
#include "data/DanhHieu.h"
#include "data/DataIconChar.h"
#include "data/DataTaskDay.h"
#include "data/EventInfo.h"
#include "data/Friend.h"
#include "data/Party.h"
#include "data/SideQuest.h"
#include "data/ZonePopulation.h"

namespace Nuvero::Game::Testing {
namespace {

using RecordsTest = GameDataTest;

// Works for any record type with a UTF-16 name, so the ordering tests can compare whole lists in
// one step.
template <typename Record>
std::vector<std::u16string> Names(const std::vector<Record>& records) {
  std::vector<std::u16string> names;
  for (const auto& record : records) names.push_back(record.name);
  return names;
}

TEST_F(RecordsTest, FriendOrdering) {
  auto make = [](const char16_t* name, bool online, int8_t status) {
    Friend f;
    f.name = name;
    f.isOnline = online;
    f.status = status;
    return f;
  };
  // A status of 1 outranks being online, so "c" comes first although offline. The other two tie on
  // both and fall back to the name in descending order.
  std::vector<Friend> friends{make(u"b", true, 0), make(u"a", true, 0), make(u"c", false, 1)};
  std::stable_sort(friends.begin(), friends.end(), Friend::comparator);
  EXPECT_EQ(Names(friends), (std::vector<std::u16string>{u"c", u"b", u"a"}));

  // Comparison is case-sensitive and knows no alphabet: "b" (U+0062) is above "A" (U+0041), so
  // "An" comes after "bình". The two equal names check that equal records compare cleanly.
  friends = {make(u"an", false, 0), make(u"bình", true, 0), make(u"An", true, 0), make(u"đức", false, 0),
             make(u"bình", true, 0)};
  std::stable_sort(friends.begin(), friends.end(), Friend::comparator);
  // Online first; names by UTF-16 unit, descending ("đ" is U+0111).
  EXPECT_EQ(Names(friends), (std::vector<std::u16string>{u"bình", u"bình", u"An", u"đức", u"an"}));
}

TEST_F(RecordsTest, EnemyOrdering) {
  auto make = [](const char16_t* name, bool online) {
    Enemy e;
    e.name = name;
    e.isOnline = online;
    return e;
  };
  // Online enemies come first, and within both groups the names run in descending order.
  std::vector<Enemy> enemies{make(u"a", false), make(u"c", false), make(u"b", true), make(u"d", true)};
  std::stable_sort(enemies.begin(), enemies.end(), Enemy::comparator);
  EXPECT_EQ(Names(enemies), (std::vector<std::u16string>{u"d", u"b", u"c", u"a"}));
}

TEST_F(RecordsTest, ActivityOrderingByStartTime) {
  std::vector<ActivityScheduleEntry> entries{{0, u"Lôi đài", 72000, 75600, 1, 2},
                                             {0, u"Săn boss", 36000, 39600, 1, 2},
                                             {1, u"Chiến trường", 72000, 73800, 1, 2},
                                             {2, u"Câu cá", 0, 3600, 1, 2}};
  // Only the start time is compared. The two entries at 72000 keep their input order, which holds
  // because the sort is stable.
  std::stable_sort(entries.begin(), entries.end(), ActivityScheduleEntry::startTimeComparator);
  EXPECT_EQ(Names(entries),
            (std::vector<std::u16string>{u"Câu cá", u"Săn boss", u"Lôi đài", u"Chiến trường"}));

  SetTime(10 * 3600 * 1000);  // 10:00 UTC, no local offset
  // Start times are seconds of the day, and 10:00 is 36000, exactly the start of this entry, so
  // the start itself counts as active. The index refers to the sorted list.
  EXPECT_TRUE(entries[1].IsActiveNow());
  EXPECT_FALSE(entries[0].IsActiveNow());
}

TEST_F(RecordsTest, SmallRecordRules) {
  // The values sit on both sides of the borders: up to 20 players is level 0, 21 to 25 is level 1,
  // and 26 is level 2.
  const std::pair<int32_t, int32_t> crowds[] = {{20, 0}, {21, 1}, {25, 1}, {26, 2}, {0, 0}};
  for (const auto& [players, level] : crowds) {
    ZonePopulation zone;
    zone.playerCount = players;
    EXPECT_EQ(zone.GetCrowdLevel(), level) << players;
  }

  Party party;
  EXPECT_TRUE(party.IsEmpty());
  EXPECT_FALSE(party.IsLeader());
  // Fullness follows memberCount, not the length of the members list, which is still empty here.
  // Whoever changes one must keep the other in step.
  party.memberCount = 5;
  EXPECT_FALSE(party.IsFull());
  party.memberCount = 6;
  EXPECT_TRUE(party.IsFull());
  Character::GetInstance()->name = u"Naruto";
  auto leader = std::make_shared<MemberInfo>();
  leader->name = u"Naruto";
  auto member = std::make_shared<MemberInfo>();
  member->name = u"Sakura";
  // The player leads the party when the first member has the name of the player's character. Being
  // in the list further back is not enough, so the order of members matters.
  party.members = {member, leader};
  EXPECT_FALSE(party.IsLeader());
  party.members = {leader, member};
  EXPECT_TRUE(party.IsLeader());
  EXPECT_TRUE(party.HasMember(u"Sakura"));
  EXPECT_TRUE(party.ContainsMember(u"Sakura"));
  EXPECT_FALSE(party.HasMember(u"sakura"));

  auto icon = std::make_shared<DataIconChar>(1);
  icon->idIcon = 321;
  Data().avatarIcons = {nullptr, icon};
  member->idChar = 1;
  EXPECT_EQ(member->GetAvatarIconId(), 321);
  // No icon entry exists for this id, so the result is -1; the null entry in the table does no
  // harm.
  member->idChar = 2;
  EXPECT_EQ(member->GetAvatarIconId(), -1);

  const NoiTaiSlot slot(false, 5, u"Nội tại", u"", 100, 200, 300);
  EXPECT_EQ(slot.Gia(0), 100);
  EXPECT_EQ(slot.Gia(1), 200);
  EXPECT_EQ(slot.Gia(2), 300);
  // The slot has three prices, and an index on either side of 0 to 2 gives 0 instead of an error.
  EXPECT_EQ(slot.Gia(3), 0);
  EXPECT_EQ(slot.Gia(-1), 0);

  SideQuest quest(2);
  EXPECT_EQ(quest.requiredCount, 1);
  EXPECT_FALSE(quest.IsComplete());
  quest.progress = 1;
  EXPECT_TRUE(quest.IsComplete());

  auto daily = std::make_shared<DataTaskDay>();
  // The required count comes from the shared table, not from the progress record. A task id
  // outside the table is never complete, whatever the progress.
  daily->requiredCount = 3;
  Data().dailyTasks = {daily};
  DailyTaskProgress progress;
  progress.progress = 3;
  EXPECT_TRUE(progress.IsComplete());
  progress.taskId = 4;
  EXPECT_FALSE(progress.IsComplete());
}

TEST_F(RecordsTest, EventTimeText) {
  EventInfo event;
  // Times are milliseconds since 1970, and -1 means that this end is open and its part of the text
  // is left out. Time 0 is a real start, shown as 07:00 because the text uses UTC+7.
  event.startTime = 0;
  event.endTime = -1;
  EXPECT_EQ(event.GetTimeText(), u"Bắt đầu 1970-01-01 07:00:00");
  event.endTime = 3600000;
  EXPECT_EQ(event.GetTimeText(), u"Bắt đầu 1970-01-01 07:00:00 - Kết thúc 1970-01-01 08:00:00");
  event.startTime = -1;
  EXPECT_EQ(event.GetTimeText(), u"Kết thúc 1970-01-01 08:00:00");
  event.endTime = -1;
  EXPECT_EQ(event.GetTimeText(), u"");
}

TEST_F(RecordsTest, TitleColourComesFromTheMatchingTemplate) {
  AddItemTemplate(0, 50, 0, u"Danh hiệu Khác").detail = u"1";
  AddItemTemplate(1, 50, 0, u"DANH HIỆU HOKAGE").detail = u"-65536";
  AddItemTemplate(2, 50, 0, u"Danh hiệu Hokage").detail = u"7";
  DanhHieu title;
  // The name is trimmed, then matched without regard to case against template names that start
  // with "Danh hiệu". Templates 1 and 2 both match and the first in the table wins, so the colour
  // is -65536 and not 7.
  title.name = u"  Hokage ";
  EXPECT_EQ(title.color, static_cast<int32_t>(0xFF00FFFFu));
  title.LoadColor();
  EXPECT_EQ(title.name, u"Hokage");
  EXPECT_EQ(title.color, -65536);

  // A detail text that is not a number leaves the default colour in place, just as a title without
  // a template does.
  AddItemTemplate(3, 50, 0, u"Danh hiệu Sage").detail = u"đỏ";
  DanhHieu unparsed;
  unparsed.name = u"Sage";
  unparsed.LoadColor();
  EXPECT_EQ(unparsed.color, static_cast<int32_t>(0xFF00FFFFu));
  DanhHieu unknown;
  unknown.name = u"Không có";
  unknown.LoadColor();
  EXPECT_EQ(unknown.color, static_cast<int32_t>(0xFF00FFFFu));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
