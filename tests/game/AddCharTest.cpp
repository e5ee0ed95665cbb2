// Another player enters the map (-102) through the command table: the record is
// added once per id, takes over an earlier entry's or a pending clan label, and a
// message cut anywhere is logged and changes nothing.
#include <string>

#include "GameWorldFixture.h"
#include "data/Party.h"
#include "game/GameMessageHandlers.h"
#include "net/CommandTable.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::ServerRecords::CharacterInfo;

constexpr int32_t Lan = 901;
constexpr int32_t Disciple = 1000001;

class AddCharTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    GameMessageHandlers::Register(table);
  }

  static Bytes Record(int32_t id, const std::u16string& name, int16_t x) {
    DataWriter body;
    body.WriteInt(id);
    Tools::ServerRecords::WriteCharacterInfo(body, CharacterInfo{name, 0, 0, 0, x, 300});
    return body.ToByteArray();
  }
  void Send(const Bytes& payload) {
    Message msg(-102, payload);
    table.Dispatch(msg);
  }
  static std::shared_ptr<ClanTag> Clan(const std::u16string& name) {
    auto tag = std::make_shared<ClanTag>();
    tag->clanName = name;
    return tag;
  }

  CommandTable table;
};

TEST_F(AddCharTest, AWholeRecordAddsThePlayer) {
  auto other = std::make_shared<Character>(7);
  screen->vChar.push_back(other);
  Send(Record(Lan, u"Lan", 420));
  ASSERT_EQ(screen->vChar.size(), 2u);
  const auto& added = screen->vChar[1];
  EXPECT_EQ(added->idEntity, Lan);
  EXPECT_EQ(added->name, u"Lan");
  EXPECT_EQ(added->cx, 420);
  EXPECT_EQ(added->cy, 300);
  EXPECT_FALSE(added->isDeTu);
  EXPECT_EQ(screen->vChar[0], other);

  Send(Record(Disciple, u"Đệ tử", 100));
  ASSERT_EQ(screen->vChar.size(), 3u);
  EXPECT_TRUE(screen->vChar[2]->isDeTu);
}

TEST_F(AddCharTest, ARepeatedIdLeavesOneEntryAtTheEndWithTheOldClanUnlessOneIsPending) {
  auto old = std::make_shared<Character>(Lan);
  old->clanInfo = Clan(u"Mộc");
  screen->vChar = {old, std::make_shared<Character>(7)};
  Send(Record(Lan, u"Lan", 420));
  ASSERT_EQ(screen->vChar.size(), 2u);
  EXPECT_EQ(screen->vChar[0]->idEntity, 7);
  EXPECT_EQ(screen->vChar[1]->idEntity, Lan);
  EXPECT_NE(screen->vChar[1], old);
  ASSERT_TRUE(screen->vChar[1]->clanInfo);
  EXPECT_EQ(screen->vChar[1]->clanInfo->clanName, u"Mộc");

  // A label that came before the player wins over the old entry's, and is used up.
  screen->clanTagPending[Lan] = Clan(u"Hỏa");
  Send(Record(Lan, u"Lan", 430));
  ASSERT_EQ(screen->vChar.size(), 2u);
  ASSERT_TRUE(screen->vChar[1]->clanInfo);
  EXPECT_EQ(screen->vChar[1]->clanInfo->clanName, u"Hỏa");
  EXPECT_TRUE(screen->clanTagPending.empty());
}

TEST_F(AddCharTest, AMessageCutAnywhereIsLoggedAndChangesNothing) {
  const Bytes whole = Record(Lan, u"Lan", 420);
  // Inside the id, right after it, inside the name, inside the points, one byte short.
  for (const size_t length : {size_t{2}, size_t{4}, size_t{7}, size_t{20}, whole.size() - 1}) {
    SCOPED_TRACE(length);
    auto old = std::make_shared<Character>(Lan);
    old->clanInfo = Clan(u"Mộc");
    old->SetXY(50, 60);
    screen->vChar = {old};
    screen->clanTagPending[Lan] = Clan(u"Hỏa");
    {
      std::lock_guard lock(logMutex);
      logLines.clear();
    }
    Send(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
    ASSERT_EQ(screen->vChar.size(), 1u);
    EXPECT_EQ(screen->vChar[0], old);
    EXPECT_EQ(old->cx, 50);
    EXPECT_EQ(old->clanInfo->clanName, u"Mộc");
    EXPECT_EQ(screen->clanTagPending.count(Lan), 1u);
    EXPECT_TRUE(Logged("bad message -102: character record"));
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
