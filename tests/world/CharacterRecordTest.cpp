/*
 * Builds character records byte by byte, feeds them to ReadMe, Read and ReadItemBody, and checks
 * the fields that come out. InfoRecord describes another player and OwnRecord the own character; a
 * test replaces one named part, calls Build and wraps the bytes in a Message. ReadMe also fills
 * task fields of the shared GameScreen, so the fixture resets that screen around each test. Log
 * lines with the world tag are collected, because a rejected record has to report itself once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../data/GameDataFixture.h"
#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "core/Message.h"
#include "data/DanhHieu.h"
#include "data/Item.h"
#include "data/Skill.h"
#include "game/GameScreen.h"
#include "platform/Log.h"
#include "support/TempDataFolder.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::Log;
using Bytes = std::vector<uint8_t>;

// Keeps the order of the list, which matters because the records have no field names: a part that
// is left out or has the wrong length shifts every field after it.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const Bytes NoName = {0x00, 0x00, 0x00};
const Bytes Zero4 = {0x00, 0x00, 0x00, 0x00};
const Bytes Zero8 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const Bytes Hp100 = {0x00, 0x00, 0x00, 0x64};
const Bytes AllOnes = {0xFF, 0xFF, 0xFF, 0xFF};
// One worn item of template 5: not locked, no expiry, element 0, level 0, no options.
const Bytes OneItem5 = {0x01, 0x00, 0x05, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                        0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00};

// A CharacterInfoRecord at (100, 200), with hp FF FF FF FF.
struct InfoRecord {
  Bytes status = {0x00};
  // The bytes are 250, which becomes a speedMove of 2: the value is divided by 100 and the rest
  // dropped, so 99 gives 0. The own record's 01 90 is 400 and gives 4.
  Bytes speed = {0x00, 0xFA};
  // The first byte is the number of titles, read as signed. The list always gets one built-in
  // title in front, so zero titles here still make a list of one.
  Bytes titles = {0x00};
  // Counts without the built-in title, so the stored index is one higher: FF is -1 and selects
  // entry 0, while 0 selects entry 1.
  Bytes selectedTitle = {0xFF};
  // A signed value of which the low 11 bits are kept: -1 becomes 2047 and 0 stays 0.
  Bytes hide = {0xFF};
  Bytes Build() const {
    return Join({status,
                 NoName,
                 {0x01, 0x00, 0x01, 0x00, 0x00},
                 speed,
                 AllOnes,
                 Hp100,
                 Hp100,
                 Hp100,
                 Zero8,
                 {0x00, 0x64, 0x00, 0xC8},
                 {0x00},
                 {0x00},
                 {0x00},
                 titles,
                 selectedTitle,
                 {0x03},
                 hide});
  }
};

// An OwnCharacterRecord of entity 7 with hp FF FF FF FF, a bag of 30 and, in the
// second equipment set, the item `body2`.
struct OwnRecord {
  // A single zero byte is an empty set. A test that puts an item here must supply the count byte
  // as well, as OneItem5 does.
  Bytes body2 = {0x00};
  Bytes skills = {0x00, 0x00, 0x00, 0x00};
  Bytes Build() const {
    return Join({NoName,
                 {0x00, 0x00, 0x00, 0x07},
                 NoName,
                 {0x00, 0x00, 0x02, 0x01, 0x00, 0x00},
                 Zero4,
                 {0x01, 0x90, 0x00},
                 AllOnes,
                 Hp100,
                 Hp100,
                 Hp100,
                 Zero8,
                 Zero8,
                 Zero8,
                 Zero8,
                 Zero8,
                 {0x00, 0x00, 0x09, 0x01, 0x00},
                 Zero4,
                 Zero4,
                 {0x00, 0x1E},
                 {0x00},
                 {0x00},
                 body2,
                 {0x00, 0x00},
                 {0x00},
                 {0x00, 0x00},
                 {0x00, 0x00},
                 {0x00, 0x00},
                 skills,
                 {0x00, 0xFF, 0x00},
                 {0x0F, 0xFF}});
  }
};

class CharacterRecordTest : public GameDataTest {
 protected:
  // The base fixture comes first and template 5 is added as type 45 before any record is read,
  // since the halo test depends on that type to pick the slot.
  void SetUp() override {
    GameDataTest::SetUp();
    GameScreen::ResetForTests();
    screen = GameScreen::GetInstance();
    AddItemTemplate(5, 45);
    oldSink = Log::SetSink([this](Engine::Platform::LogLevel, std::string_view line) {
      if (line.find("[Nuvero-World]") != std::string_view::npos) logLines.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so the old one must be back before the fixture is destroyed;
    // a later log line would otherwise write into a dead object.
    Log::SetSink(oldSink);
    GameScreen::ResetForTests();
    GameDataTest::TearDown();
  }

  std::shared_ptr<GameScreen> screen;
  Log::Sink oldSink;
  std::vector<std::string> logLines;
};

// Both records carry hp as FF FF FF FF. The own record widens it without sign to 4294967295, while
// the info record keeps it signed and yields -1.
TEST_F(CharacterRecordTest, HitPointsAreUnsignedOnlyInTheOwnRecord) {
  Message own(-127, OwnRecord().Build());
  auto me = Character::GetInstance();
  ASSERT_TRUE(me->ReadMe(own));
  EXPECT_EQ(me->hp, 4294967295LL);
  EXPECT_EQ(me->idEntity, 7);
  EXPECT_EQ(me->speedMove, 4);
  EXPECT_EQ(me->selectCaiTrang, 2047);  // short 4095
  EXPECT_EQ(me->arrItemBag.size(), 30u);
  EXPECT_EQ(screen->idStep, 9);
  // The bytes 01 00 are read high byte first, giving 256 and not 1.
  EXPECT_EQ(screen->idRequire, 256);

  Character other(12);
  Message info(-102, InfoRecord().Build());
  ASSERT_TRUE(other.Read(info));
  EXPECT_EQ(other.hp, -1);
  EXPECT_TRUE(logLines.empty());
}

TEST_F(CharacterRecordTest, InfoRecordFieldsFromTheWire) {
  struct Case {
    const char* what;
    InfoRecord record;
    int16_t speedMove;
    size_t titleCount;
    int8_t selectDanhHieu;
    int32_t hideMask;
  };
  InfoRecord slow;
  slow.speed = {0x00, 0x63};
  InfoRecord firstTitle;
  firstTitle.selectedTitle = {0x00};
  InfoRecord oneTitle;
  oneTitle.titles = {0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  InfoRecord noneHidden;
  noneHidden.hide = {0x00};
  const std::vector<Case> cases = {
      {"speed 250, no titles, title -1, hide -1", InfoRecord(), 2, 1, 0, 2047},
      {"speed 99", slow, 0, 1, 0, 2047},
      {"selected title 0", firstTitle, 2, 1, 1, 2047},
      {"one title", oneTitle, 2, 2, 0, 2047},
      {"hide 0", noneHidden, 2, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Character other(12);
    Message msg(-102, c.record.Build());
    ASSERT_TRUE(other.Read(msg));
    EXPECT_EQ(other.speedMove, c.speedMove);
    // Stops the test on a wrong count, because the next line reads entry 0.
    ASSERT_EQ(other.danhHieuList.size(), c.titleCount);
    EXPECT_EQ(other.danhHieuList[0]->name, u"Danh hiệu theo áo choàng");
    EXPECT_EQ(other.selectDanhHieu, c.selectDanhHieu);
    EXPECT_EQ(other.selectCaiTrang, c.hideMask);
    EXPECT_EQ(other.rank, 3);
    EXPECT_EQ(other.cx, 100);
    EXPECT_EQ(other.initialY, 200);
  }
}

// The status byte comes long before the position in the record, so the death point can only be set
// after the coordinates have been read.
TEST_F(CharacterRecordTest, StatusFourLeavesTheCharacterDeadAtTheReadPosition) {
  InfoRecord record;
  record.status = {0x04};
  Character other(12);
  Message msg(-102, record.Build());
  ASSERT_TRUE(other.Read(msg));
  EXPECT_EQ(other.status, Entity::StatusDead);
  EXPECT_EQ(other.deathX, 100);
  EXPECT_EQ(other.deathY, 200);
}

TEST_F(CharacterRecordTest, HaloItemsGoToTheHaloSlotsOnlyFromTheSecondSet) {
  OwnRecord record;
  record.body2 = OneItem5;
  auto me = Character::GetInstance();
  Message own(-127, record.Build());
  ASSERT_TRUE(me->ReadMe(own));
  ASSERT_NE(me->arrItemHoaQuang[1], nullptr);
  EXPECT_EQ(me->arrItemHoaQuang[1]->id, 5);
  EXPECT_EQ(me->arrItemHoaQuang[1]->index, 1);

  // Into the first set a type-45 item has no slot.
  me->arrItemHoaQuang.assign(3, nullptr);
  // The halo slots were emptied just above, so a null slot 1 afterwards shows that this read put
  // nothing there, and not merely that it was empty from the start.
  Message body(35, OneItem5);
  Character::ReadItemBody(body, me->arrItemBody);
  for (const auto& item : me->arrItemBody) EXPECT_EQ(item, nullptr);
  EXPECT_EQ(me->arrItemHoaQuang[1], nullptr);
}

TEST_F(CharacterRecordTest, BrokenRecordsChangeNothingAndLogOnce) {
  auto me = Character::GetInstance();
  me->name = u"Naruto";
  screen->taskId = 3;
  OwnRecord cut;
  cut.skills = {0x00, 0x00, 0x00, 0x02, 0x00, 0x01};  // two skills, one index, then the record ends
  Bytes bytes = cut.Build();
  // Removes the two blocks after the skills, 3 and 2 bytes long. Without this the reader would
  // take their first bytes for the missing second index and not run out of data there.
  bytes.resize(bytes.size() - 5);
  Message msg(-127, bytes);
  EXPECT_FALSE(me->ReadMe(msg));
  // The name stands near the start of the record and was readable, yet it is unchanged: values are
  // applied only after the whole record has been read.
  EXPECT_EQ(me->name, u"Naruto");
  EXPECT_EQ(me->idEntity, 0);
  EXPECT_EQ(me->hp, 0);
  EXPECT_EQ(screen->taskId, 3);
  EXPECT_EQ(logLines.size(), 1u);

  // A negative title count: the other player keeps what it had.
  InfoRecord negative;
  // As a signed byte this is -1, which must fail the read instead of being taken as 255 titles.
  negative.titles = {0xFF};
  Character other(12);
  other.name = u"Sasuke";
  Message info(-102, negative.Build());
  EXPECT_FALSE(other.Read(info));
  EXPECT_EQ(other.name, u"Sasuke");
  EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(CharacterRecordTest, CloakRankFromTheWornCloak) {
  Character c(1);
  EXPECT_EQ(c.GetCloakRank(), 0);
  // The rank is tied to the item id and does not rise with it: 124 gives 12 but 130 gives 7.
  for (const auto& [id, rank] :
       std::vector<std::pair<int32_t, int32_t>>{{130, 7}, {124, 12}, {345, 13}, {535, 11}}) {
    c.arrItemBody[Character::SlotCloak] = std::make_shared<Item>(id);
    EXPECT_EQ(c.GetCloakRank(), rank) << id;
  }
}

TEST_F(CharacterRecordTest, FolderTitlesLoadNumberedPicturesInsideTheStorageRoot) {
  namespace fs = std::filesystem;
  Engine::Platform::MainThread::InitializeOnLoad();
  Tests::TempDataFolder data("nuvero-titles");
  const std::string folder = "titles";
  const fs::path root = fs::path(Engine::Platform::GamePaths::LocalRoot()) / folder;
  fs::create_directories(root);
  // Number 2 is left out on purpose to make a gap, so 3.png is never reached. The files hold only
  // a letter, so the count does not depend on a valid picture.
  for (const char* name : {"0.png", "1.png", "3.png", "notes.txt"}) std::ofstream(root / name) << "x";
  const Character::DanhHieuByQorvex title(folder);
  EXPECT_EQ(title.array.size(), 2u);  // stops at the first missing number

  // A name that climbs out of the storage root yields an empty array, not an exception.
  const Character::DanhHieuByQorvex outside("../" + folder);
  EXPECT_TRUE(outside.array.empty());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
