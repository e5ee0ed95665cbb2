/*
 * Feeds hand-built fusion messages straight into DiscipleMessageHandlers::OnReceivePhanThan and
 * checks what they leave in HopTheInfo's static state and in the characters' fusion fields. The
 * remaining times are read after moving the fixture's clock by hand, so the expected milliseconds
 * are exact. Preloading is seen only through the names collected in threads, and outgoing requests
 * through the frames SentFrames returns. Several tests also set HopTheInfo's statics directly to
 * reach a case without a record.
 */
#include <chrono>
#include <climits>

#include "data/DataCenter.h"
#include "mods/DiscipleMessageHandlers.h"
#include "mods/FusionTestSupport.h"
#include "mods/HopTheInfo.h"

namespace Nuvero::Game::Testing {
namespace {

using namespace std::chrono_literals;

class DiscipleFusionTest : public FusionFixture {
 protected:
  // A state record: unlocked, level, active, free and extra ms, then the upgrade needs.
  static Message Record(int32_t charId, bool unlocked, int level, bool active, int64_t freeMs,
                        int64_t extraMs) {
    // Nothing in the bytes names a field, so order and widths must match what the handler reads.
    // The state record test reads the Int 30 back as manhCan and the last Long as vangCo.
    return DiscipleBytes(HopTheInfo::SUB_TRANG_THAI, charId)
        .Byte(unlocked)
        .Byte(level)
        .Byte(active)
        .Long(freeMs)
        .Long(extraMs)
        .Byte(20)
        .Byte(25)
        .Int(30)
        .Long(500000)
        .Int(12)
        .Long(900000)
        .Byte(10)
        .Build();
  }
  static void Receive(Message m) { DiscipleMessageHandlers::OnReceivePhanThan(m); }
};

TEST_F(DiscipleFusionTest, MissingResourcesNameShardsAndGold) {
  struct Case {
    int32_t shardsNeeded, shardsOwned;
    int64_t goldNeeded, goldOwned;
    std::optional<std::u16string> text;
  };
  // Only a resource that falls short is named: 20 - 5 = 15 shards, 2000000 - 500000 = 1.500.000
  // gold. Owning exactly the need, as with 20 of 20, counts as enough, and a surplus of both gives
  // no text. Level 4 is cap + 1.
  const Case cases[] = {
      {20, 5, 1000, 1000, u"Thiếu 15 Mảnh đệ tử để nâng cấp hợp thể lên cấp 4"},
      {20, 20, 2000000, 500000, u"Thiếu 1.500.000 vàng để nâng cấp hợp thể lên cấp 4"},
      {20, 5, 2000000, 500000, u"Thiếu 15 Mảnh đệ tử và 1.500.000 vàng để nâng cấp hợp thể lên cấp 4"},
      {20, 25, 1000, 5000, std::nullopt},
  };
  HopTheInfo::cap = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shardsOwned);
    HopTheInfo::manhCan = c.shardsNeeded;
    HopTheInfo::manhCo = c.shardsOwned;
    HopTheInfo::vangCan = c.goldNeeded;
    HopTheInfo::vangCo = c.goldOwned;
    EXPECT_EQ(HopTheInfo::MoTaThieu(), c.text);
  }
}

TEST_F(DiscipleFusionTest, TimeRunsOnlyWhileFusedAndSpendsTheFreeTimeFirst) {
  Receive(Record(MyId, true, 3, false, 60000, 100000));
  clock.Advance(10h);
  EXPECT_EQ(HopTheInfo::ConLaiMs(), 160000);
  EXPECT_EQ(HopTheInfo::MienPhiConLaiMs(), 60000);
  EXPECT_EQ(HopTheInfo::ThemConLaiMs(), 100000);

  Receive(Record(MyId, true, 3, true, 60000, 100000));
  // 90 s use up the 60000 free ms and then 30000 of the extra 100000, leaving 70000. The further
  // hour overshoots that, and the times stop at 0 instead of going negative.
  clock.Advance(90s);
  EXPECT_EQ(HopTheInfo::ConLaiMs(), 70000);
  EXPECT_EQ(HopTheInfo::MienPhiConLaiMs(), 0);
  EXPECT_EQ(HopTheInfo::ThemConLaiMs(), 70000);
  clock.Advance(1h);
  EXPECT_EQ(HopTheInfo::ConLaiMs(), 0);
  EXPECT_EQ(HopTheInfo::ThemConLaiMs(), 0);
}

TEST_F(DiscipleFusionTest, StateRecordAppliesToThePlayerAndPreloadsOnlyWhenUnlocked) {
  auto me = Character::GetInstance();
  me->hopTheKhungDanh = 4;
  Receive(Record(MyId + 1, true, 5, true, 1, 1));
  EXPECT_FALSE(HopTheInfo::daNhan) << "another player's record is dropped";

  // A locked record is still stored in full and sets level and active on the player; only the
  // preload and the reset of hopTheKhungDanh wait for the unlock.
  Receive(Record(MyId, false, 5, true, 1, 1));
  EXPECT_TRUE(HopTheInfo::daNhan);
  EXPECT_EQ(HopTheInfo::manhCan, 30);
  EXPECT_EQ(HopTheInfo::vangCo, 900000);
  EXPECT_EQ(me->hopTheLevel, 5);
  EXPECT_TRUE(me->hopTheActive);
  EXPECT_EQ(me->hopTheKhungDanh, 4);
  EXPECT_TRUE(threads.empty()) << "nothing is preloaded while locked";

  Receive(Record(MyId, true, 5, false, 1, 1));
  EXPECT_FALSE(me->hopTheActive);
  EXPECT_EQ(me->hopTheKhungDanh, -1);
  EXPECT_EQ(threads, (std::vector<std::string>{"hopthe-nap", "hopthe-nap"}));
}

TEST_F(DiscipleFusionTest, OtherCharacterReportSetsTheOwnCharacterByIdAndPreloadsWhenActive) {
  auto me = Character::GetInstance();
  me->hopTheKhungDanh = 3;
  Receive(DiscipleBytes(HopTheInfo::SUB_PHAT_ZONE, MyId).Byte(2).Byte(0).Build());
  EXPECT_EQ(me->hopTheLevel, 2);
  EXPECT_EQ(me->hopTheKhungDanh, -1);
  EXPECT_TRUE(threads.empty());
  // The level stays 2 because id 4242 matches no character here, yet the active byte still starts
  // both preload threads.
  Receive(DiscipleBytes(HopTheInfo::SUB_PHAT_ZONE, 4242).Byte(6).Byte(1).Build());
  EXPECT_EQ(me->hopTheLevel, 2) << "a character not in the zone only preloads";
  EXPECT_EQ(threads.size(), 2u);
}

TEST_F(DiscipleFusionTest, RequestsCarryTheDisciplesAbsoluteId) {
  HopTheInfo::GuiXin();
  HopTheInfo::GuiBatTat(true);
  HopTheInfo::GuiNangCap();
  EXPECT_TRUE(SentFrames().empty()) << "no disciple, nothing sent";

  auto me = Character::GetInstance();
  me->deTu = std::make_shared<Character>();
  me->deTu->idEntity = INT_MIN;
  HopTheInfo::GuiXin();
  EXPECT_TRUE(SentFrames().empty()) << "an id without an absolute value sends nothing";

  // The id goes out as 1001, hex 03 E9. The two bytes after 89 give the length: 5 for the
  // subcommand and the id, 6 with the on/off flag.
  me->deTu->idEntity = -1001;
  HopTheInfo::GuiXin();
  HopTheInfo::GuiBatTat(true);
  HopTheInfo::GuiBatTat(false);
  HopTheInfo::GuiNangCap();
  EXPECT_EQ(SentFrames(),
            (std::vector<std::string>{"89 00 05 0C 00 00 03 E9", "89 00 06 0D 00 00 03 E9 01",
                                      "89 00 06 0D 00 00 03 E9 00", "89 00 05 0E 00 00 03 E9"}));
}

TEST_F(DiscipleFusionTest, FusionCellShowsTheLockOrTheShard) {
  auto me = Character::GetInstance();
  auto otherPtr = std::make_shared<Character>();
  Character& other = *otherPtr;
  EXPECT_EQ(HopTheInfo::ItemIdOHopThe(*me), HopTheInfo::ITEM_CAM_THUAT);
  EXPECT_EQ(HopTheInfo::ItemIdOHopThe(other), HopTheInfo::ITEM_CAM_THUAT);
  // The player's own cell follows the static moKhoa, while another character's follows its own
  // fields: either a level above 0 or an active fusion is enough for the shard.
  HopTheInfo::moKhoa = true;
  other.hopTheLevel = 1;
  EXPECT_EQ(HopTheInfo::ItemIdOHopThe(*me), HopTheInfo::ITEM_MANH_DE_TU);
  EXPECT_EQ(HopTheInfo::ItemIdOHopThe(other), HopTheInfo::ITEM_MANH_DE_TU);
  other.hopTheLevel = 0;
  other.hopTheActive = true;
  EXPECT_EQ(HopTheInfo::ItemIdOHopThe(other), HopTheInfo::ITEM_MANH_DE_TU);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
