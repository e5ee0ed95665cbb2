/*
 * Writes whole game-data files with GameDataWriter, or by hand as bytes, runs them through
 * DataCenter::ReadArrDataGame and checks the resulting tables. The sections follow each other in
 * one stream, so a correct typeArr at the end shows that those before it consumed the right number
 * of bytes. A false result means that the parse stopped at a damaged section, with the tables of
 * earlier sections kept. SampleWorld::Small is the usual starting point, which a test then alters
 * in a few places. Tests that load unrelated files reset the store in between, because a table
 * that is already filled can win over the file.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataReader.h"
#include "data/AnimEffectTemplate.h"
#include "data/CompositeEffectTemplate.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/DataNameChar.h"
#include "data/DataNameClass.h"
#include "data/DataTaskDay.h"
#include "data/DataTemplateAchievement.h"
#include "data/DataTypeItemBody.h"
#include "data/EffectTemplate.h"
#include "data/GameDataFixture.h"
#include "data/GameDataSections.h"
#include "data/IconImageInfo.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "data/MapTemplate.h"
#include "data/MobTemplate.h"
#include "data/NpcTemplate.h"
#include "data/PartLayer.h"
#include "data/ProjectileEffectTemplate.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "data/SkillEffectTemplate.h"
#include "data/SkillTemplate.h"
#include "data/SpriteFrame.h"
#include "data/Task.h"
#include "data/WorldMapNode.h"
#include "gamedata/GameDataWriter.h"
#include "gamedata/SampleWorld.h"
#include "platform/Log.h"
#include "world/Mob.h"

namespace Nuvero::Game::GameDataFileTestFile {
namespace {

using Tools::GameDataDescription;
using Tools::GameDataWriter;
using Tools::SampleWorld;
using Bytes = std::vector<uint8_t>;

class GameDataFileTest : public Testing::GameDataTest {};

// Builds the expected cost tables: the file's values first, then the built-in ones. The first
// argument is a copy, so the caller's table is not changed.
template <typename T>
std::vector<T> Joined(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(GameDataFileTest, EmptyFileGivesEmptyTablesAndOnlyTheBuiltInCosts) {
  DataCenter& data = Data();
  // No bytes at all still count as a successful load, and the cost tables are filled from the
  // built-in new* tables even then.
  ASSERT_TRUE(data.ReadArrDataGame({}));
  EXPECT_TRUE(data.avatarIcons.empty());
  EXPECT_TRUE(data.tasks.empty());
  EXPECT_TRUE(data.mapTemplates.empty());
  EXPECT_TRUE(data.itemTemplates.empty());
  EXPECT_TRUE(data.mobTemplates.empty());
  EXPECT_TRUE(data.skills.empty());
  EXPECT_TRUE(data.partLayers.empty());
  EXPECT_TRUE(data.dataWayPoint.empty());
  EXPECT_TRUE(data.bodyFramesTable.empty());
  EXPECT_TRUE(data.exps.empty());
  EXPECT_TRUE(data.ngocKhamUpgrade.empty());
  EXPECT_EQ(data.iconZipNames, (std::vector<std::string>{"iconClient.zip", "iconChar.zip"}));
  EXPECT_EQ(data.bacKhoaUpgradeVuKhi, data.newBacKhoaUpgradeVuKhi);
  EXPECT_EQ(data.pointGhepDa, data.newPointGhepDa);
  EXPECT_EQ(data.bacKhoaGhepDa.size(), 7u);
  EXPECT_EQ(data.pointUpgradePhuKien.size(), 49u);
  EXPECT_EQ(data.typeArr, 0);
  EXPECT_FALSE(data.loadingSupplementalData);
}

TEST_F(GameDataFileTest, LastByteOfTheAllZeroFixtureIsTheDataType) {
  for (uint8_t last : {uint8_t{0}, uint8_t{5}, uint8_t{0xFD}}) {
    // Without the reset, the typeArr of the round before would still be in the store and could
    // hide a failed read.
    DataCenter::ResetForTests();
    Bytes file(56, 0);
    // Fifty-six zero bytes satisfy the sections before the type with empty counts, which leaves
    // the 57th byte for it. It is signed, so 0xFD reads as -3.
    file.push_back(last);
    ASSERT_EQ(file.size(), 57u);
    ASSERT_TRUE(Data().ReadArrDataGame(file));
    EXPECT_EQ(Data().typeArr, static_cast<int8_t>(last));
  }
}

TEST_F(GameDataFileTest, OneOfEverythingReadsBackFieldByField) {
  // The expected values below are those of SampleWorld::Small, so a change to that sample has to
  // be repeated here.
  const GameDataDescription world = SampleWorld::Small();
  DataCenter& data = Data();
  ASSERT_TRUE(data.ReadArrDataGame(GameDataWriter::Write(world)));

  // Sizes are asserted before the elements are used, since an EXPECT would carry on and index past
  // the end of a short table.
  ASSERT_EQ(data.avatarIcons.size(), 2u);
  EXPECT_EQ(data.avatarIcons[1]->id, 1);
  EXPECT_EQ(data.avatarIcons[1]->idIcon, 102);
  ASSERT_EQ(data.elementNames.size(), 2u);
  EXPECT_EQ(data.elementNames[0]->name, u"Hỏa");
  ASSERT_EQ(data.charClassNames.size(), 2u);
  EXPECT_EQ(data.charClassNames[1]->name, u"Ninja Tiêu");
  EXPECT_EQ(data.charClassNames[1]->classId, 2);
  EXPECT_EQ(data.charClassNames[1]->extraId, 8);

  ASSERT_EQ(data.achievementTemplates.size(), 1u);
  const auto& achievement = *data.achievementTemplates[0];
  EXPECT_EQ(achievement.id, 3);
  EXPECT_EQ(achievement.name, u"Thợ săn");
  EXPECT_EQ(achievement.requiredCount, 10);
  EXPECT_EQ(achievement.amountExp, 500);
  EXPECT_EQ(achievement.amountBacKhoa, 3);
  EXPECT_EQ(achievement.strItem, u"12,1");

  ASSERT_EQ(data.tasks.size(), 4u);
  const Task& task = *data.tasks[0];
  EXPECT_EQ(task.name, u"Nhiệm vụ đầu tiên");
  EXPECT_EQ(task.x, 220);
  EXPECT_EQ(task.y, 300);
  EXPECT_EQ(task.STR3, u"Xong");
  EXPECT_EQ(task.amountBac, 50);
  ASSERT_EQ(task.vStep.size(), 1u);
  EXPECT_EQ(task.vStep[0]->id, 2);
  EXPECT_EQ(task.vStep[0]->idMap, 1);
  EXPECT_EQ(task.vStep[0]->require, 5);
  EXPECT_EQ(task.vStep[0]->STR, u"Diệt 5 quái");
  // The side-quest givers' tasks, each with its steps.
  EXPECT_EQ(data.tasks[1]->idNpc, 73);
  EXPECT_EQ(data.tasks[1]->vStep.size(), 2u);
  EXPECT_EQ(data.tasks[3]->levelNeed, 10);
  ASSERT_EQ(data.dailyTasks.size(), 1u);
  EXPECT_EQ(data.dailyTasks[0]->requiredCount, 20);

  ASSERT_EQ(data.mapTemplates.size(), 43u);
  EXPECT_EQ(data.mapTemplates[1]->id, 1);
  EXPECT_EQ(data.mapTemplates[1]->name, u"Rừng Tử Thần");
  EXPECT_EQ(data.mapTemplates[0]->typeBlockMap, 1);
  EXPECT_EQ(data.mapTemplates[0]->type, 2);

  ASSERT_EQ(data.itemOptionTemplates.size(), 2u);
  EXPECT_EQ(data.itemOptionTemplates[0]->strOption, u"1;2;3");
  ASSERT_EQ(data.effectTemplates.size(), 2u);
  EXPECT_EQ(data.effectTemplates[0]->idIcon, 12);
  EXPECT_EQ(data.effectTemplates[0]->idMob, 40);
  // Icon 150 with visual 320 is stored the other way round.
  EXPECT_EQ(data.effectTemplates[1]->idIcon, 320);
  EXPECT_EQ(data.effectTemplates[1]->idMob, 150);
  ASSERT_EQ(data.itemTemplates.size(), 2u);
  const ItemTemplate& sword = *data.itemTemplates[0];
  EXPECT_EQ(sword.name, u"Kiếm gỗ");
  EXPECT_EQ(sword.gioiTinh, 2);
  EXPECT_EQ(sword.type, 1);
  EXPECT_EQ(sword.idClass, 1);
  EXPECT_EQ(sword.idIcon, 4101);
  EXPECT_EQ(sword.levelNeed, 1);
  EXPECT_TRUE(data.itemTemplates[1]->isXepChong);

  ASSERT_EQ(data.mobTemplates.size(), 1u);
  const MobTemplate& mob = *data.mobTemplates[0];
  EXPECT_EQ(mob.level, 3);
  EXPECT_EQ(mob.name, u"Sói xám");
  EXPECT_EQ(mob.speedMove, 4);
  EXPECT_EQ(mob.speedMoveByte, 2);
  EXPECT_EQ(mob.timeThuHoach, 30);
  // The description gives attack effects as comma-separated text, which the load has already split
  // into numbers.
  EXPECT_EQ(mob.attackEffectIds, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(mob.impactEffectIds, (std::vector<int32_t>{3}));
  // Body 0: 40 x 50, two frames.
  EXPECT_EQ(mob.width, 40);
  EXPECT_EQ(mob.height, 50);
  ASSERT_EQ(mob.frames.size(), 2u);
  ASSERT_EQ(mob.frames[0]->parts.size(), 2u);
  EXPECT_EQ(mob.frames[0]->parts[1].imageId, 502);
  EXPECT_EQ(mob.frames[0]->parts[1].transform, 0);
  EXPECT_EQ(mob.frames[0]->parts[1].offsetX, 0);
  EXPECT_EQ(mob.frames[0]->parts[1].offsetY, 0);
  EXPECT_EQ(mob.frames[1]->parts[0].offsetX, 3);
  EXPECT_EQ(mob.animSequences, (std::vector<std::vector<uint8_t>>{{0, 1}, {1}}));

  ASSERT_EQ(data.npcTemplates.size(), 103u);
  EXPECT_EQ(data.npcTemplates[102]->name, u"Tuần sứ");
  EXPECT_EQ(data.npcTemplates[76]->name, u"Bà Tiên");
  const NpcTemplate& npc = *data.npcTemplates[0];
  EXPECT_EQ(npc.name, u"Trưởng làng");
  EXPECT_EQ(npc.hp, 1000);
  EXPECT_EQ(npc.mp, 500);
  EXPECT_EQ(npc.width, 30);
  EXPECT_EQ(npc.height, 60);
  EXPECT_EQ(npc.frames.size(), 2u);
  EXPECT_EQ(data.bodySizesTable.at(1), (std::vector<int16_t>{30, 60}));
  EXPECT_EQ(data.mobNpcImageIds, (std::vector<int16_t>{501, 502, 503, 511, 512, 513}));

  ASSERT_EQ(data.skillTemplates.size(), 8u);
  EXPECT_EQ(data.skillTemplates[0]->levelMax, 10);
  EXPECT_EQ(data.skillTemplates[0]->idIcon, 31);
  EXPECT_EQ(data.skillTemplates[7]->levelNeed, 30);
  EXPECT_EQ(data.skillTemplates[7]->type, 0);
  ASSERT_EQ(data.skills.size(), 5u);
  // The index in skills is the skill's own id and not that of its template: entry 4 belongs to
  // template 7.
  EXPECT_EQ(data.skills[4]->idTemplate, 7);
  EXPECT_EQ(data.skills[4]->coolDown, 3000);
  EXPECT_EQ(data.skills[0]->coolDown, 800);
  EXPECT_EQ(data.skills[1]->level, 2);
  EXPECT_EQ(data.skills[0]->rangeNgang, 60);
  EXPECT_EQ(data.skills[0]->strOptions, u"0,10");
  ASSERT_EQ(data.skillClans.size(), 1u);
  EXPECT_EQ(data.skillClans[0]->moneyBuy, 100000);
  ASSERT_EQ(data.bodyItemTypes.size(), 3u);
  EXPECT_EQ(data.bodyItemTypes[2]->type, 2);

  EXPECT_EQ(data.clientImageIndex.at(2)->packIndex, 1);
  EXPECT_EQ(data.clientImageIndex.at(2)->unknownByte2, 2);
  EXPECT_EQ(data.clientImageIndex.at(2)->width, 32);
  // Entries of clientImageSizes have packIndex -1, whereas entry 2 of clientImageIndex above names
  // pack 1.
  EXPECT_EQ(data.clientImageSizes.at(3)->packIndex, -1);
  EXPECT_EQ(data.charImageIndex.at(4)->height, 64);
  EXPECT_EQ(data.charImageSizes.at(5)->width, 20);
  ASSERT_EQ(data.worldMapNodes.size(), 2u);
  EXPECT_EQ(data.worldMapNodes[1]->x, 60);
  ASSERT_EQ(data.charFrameSequences.size(), 7u);
  EXPECT_EQ(data.charFrameSequences[0], (std::vector<uint8_t>{0, 1, 2}));
  // The last sequence refers to frame 14, which is the last of the 15 frames that part layer 0 has
  // below.
  EXPECT_EQ(data.charFrameSequences[6], (std::vector<uint8_t>{14}));

  ASSERT_EQ(data.partLayers.size(), 2u);
  const PartLayer& layer = *data.partLayers[0];
  ASSERT_EQ(layer.frames->size(), 15u);
  EXPECT_EQ((*layer.frames)[0].imageId, 201);
  EXPECT_EQ((*layer.frames)[0].zOrder, 1);
  EXPECT_EQ((*layer.frames)[0].offsetX, -2);
  EXPECT_EQ((*layer.frames)[0].offsetY, 3);
  EXPECT_EQ((*layer.frames)[14].imageId, 201);
  EXPECT_EQ(data.partLayers[1]->layerType, 1);
  EXPECT_EQ((*data.partLayers[1]->frames)[1].offsetY, 1);
  ASSERT_EQ(data.partLayerGroups.size(), 1u);
  EXPECT_EQ(data.partLayerGroups[0]->layerIds, (std::vector<int16_t>{0, 1}));
  ASSERT_EQ(data.appearanceTables.size(), 1u);
  // Appearances list group ids, and a group lists layer ids. The ids are not checked against the
  // group table during the load: this list names group 1 although only group 0 exists.
  EXPECT_EQ(data.appearanceTables[0]->groupIdLists[1], (std::vector<int16_t>{0, 1}));
  EXPECT_EQ(data.appearanceTables[0]->groupIdLists[2], (std::vector<int16_t>{0}));

  ASSERT_EQ(data.projectileEffectTemplates.size(), 1u);
  const auto& projectile = *data.projectileEffectTemplates[0];
  EXPECT_EQ(projectile.speed, 8);
  EXPECT_TRUE(projectile.isHeadSpinning);
  EXPECT_EQ(projectile.headFrames, (std::vector<int16_t>{301, 302}));
  EXPECT_EQ(projectile.trailFrames, (std::vector<std::vector<int16_t>>{{303}}));
  // The sample's own animation, then those it fills up to the last id a play-through asks for.
  ASSERT_EQ(data.animEffectTemplates.size(), static_cast<size_t>(SampleWorld::LastEffectTemplate) + 1);
  const auto& frames = data.animEffectTemplates[0]->frames;
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1].transform, 5);
  EXPECT_EQ(frames[1].offsetY, -12);
  EXPECT_EQ(frames[2].offsetX, 7);
  EXPECT_EQ(frames[2].offsetY, 9);
  ASSERT_EQ(data.compositeEffectTemplates.size(), 1u);
  const auto& parts = data.compositeEffectTemplates[0]->parts;
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_FALSE(parts[0].extraFlag);
  EXPECT_EQ(parts[0].offsetY, -4);
  EXPECT_TRUE(parts[1].extraFlag);
  // Cast effects sit in a map keyed by skill id, unlike the vectors around them, so the key is
  // checked before at() is used.
  ASSERT_EQ(data.skillEffectTemplates.count(0), 1u);
  const auto& cast = *data.skillEffectTemplates.at(0);
  EXPECT_EQ(cast.hitAnchorMode, 1);
  ASSERT_EQ(cast.frames.size(), 1u);
  ASSERT_EQ(cast.frames[0].size(), 2u);
  EXPECT_EQ(cast.frames[0][0].effectOffsetY, -5);
  EXPECT_EQ(cast.frames[0][1].flags, 2);
  EXPECT_EQ(cast.frames[0][1].projectileOffsetX, 2);

  // Both zones lie near the west edges: moved onto them and grown; arrivals kept 110 inside.
  ASSERT_EQ(data.dataWayPoint.size(), 1u);
  EXPECT_EQ(data.dataWayPoint[0],
            (std::vector<int16_t>{0, 0, 165, 50, 495, 1, 0, 165, 50, 495, 110, 300, 110, 240}));

  // The file brings 100 and 200 and the seven built-in costs follow, which makes nine entries. A
  // file cost therefore keeps its index and the built-in ones are shifted behind it.
  EXPECT_EQ(data.bacKhoaGhepDa, Joined<int32_t>({100, 200}, data.newBacKhoaGhepDa));
  EXPECT_EQ(data.bacKhoaUpgradeTrangBi, Joined<int32_t>({2000}, data.newBacKhoaUpgradeTrangBi));
  EXPECT_EQ(data.pointUpgradePhuKien, Joined<int64_t>({40}, data.newPointUpgradePhuKien));
  // This table gets no built-in part, so it holds the file's values alone; after the empty file it
  // was empty.
  EXPECT_EQ(data.ngocKhamUpgrade, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(data.dataTreoCho[0], (std::vector<std::u16string>{u"Tất cả", u"Vũ khí"}));
  EXPECT_EQ(data.dataTreoCho[1], (std::vector<std::u16string>{u"Giá tăng dần"}));
  EXPECT_EQ(data.exps, (std::vector<int64_t>{0, 100, 300}));
  EXPECT_EQ(data.dataGiftQuaySo, (std::vector<std::vector<int32_t>>{{1, 2, 3}, {4}}));
  // A different table from skillClans above: its entry has moneyBuy 0, where the one there has
  // 100000.
  ASSERT_EQ(data.vSkillClan.size(), 1u);
  EXPECT_EQ(data.vSkillClan[0]->name, u"Cửu Vĩ");
  EXPECT_EQ(data.vSkillClan[0]->idIcon, 61);
  EXPECT_EQ(data.vSkillClan[0]->moneyBuy, 0);
  EXPECT_EQ(data.typeArr, 2);
}

TEST_F(GameDataFileTest, FilledTemplateTablesWinButTheirBytesAreStillConsumed) {
  // The store already holds option templates, so the file's two are read and dropped. If their
  // bytes were not consumed exactly, later sections would start at the wrong byte, and the item
  // name and typeArr below would not come out right.
  for (int i = 0; i < 400; ++i) AddOptionTemplate(i, 0, u"từ máy chủ");
  ASSERT_TRUE(Data().ReadArrDataGame(GameDataWriter::Write(SampleWorld::Small())));
  EXPECT_EQ(Data().itemOptionTemplates.size(), 400u);
  EXPECT_EQ(Data().itemOptionTemplates[0]->name, u"từ máy chủ");
  ASSERT_EQ(Data().itemTemplates.size(), 2u);
  EXPECT_EQ(Data().itemTemplates[1]->name, u"Bình máu");
  EXPECT_EQ(Data().typeArr, 2);
}

TEST_F(GameDataFileTest, BeginnerTokenIsRepaired) {
  GameDataDescription world;
  // Resizing to 183 leaves item 181 blank, which is the one to be repaired, and gives it 182 as a
  // neighbour that must keep its own name and type.
  world.items.resize(183);
  world.items[182].name = u"Khác";
  world.items[182].type = 7;
  ASSERT_TRUE(Data().ReadArrDataGame(GameDataWriter::Write(world)));
  const ItemTemplate& token = *Data().itemTemplates[181];
  EXPECT_EQ(token.name, u"Lệnh bài tân thủ");
  // Only the first 33 UTF-16 units are compared, so the rest of the text can change without
  // touching this test.
  EXPECT_EQ(token.detail.substr(0, 33), u"Sử dụng để mở menu tiện ích hỗ tr");
  EXPECT_EQ(token.type, 100);
  EXPECT_EQ(token.levelNeed, 1);
  EXPECT_FALSE(token.isXepChong);
  EXPECT_EQ(token.idIcon, 231);
  EXPECT_EQ(Data().itemTemplates[182]->type, 7);

  DataCenter::ResetForTests();
  // An item 181 with its own name, detail and icon keeps them. Type 100 and a false isXepChong are
  // imposed all the same.
  world.items[181] = {u"Thẻ", u"Của tôi", true, 0, 3, 0, 77, 9, 0, 0, 0};
  ASSERT_TRUE(Data().ReadArrDataGame(GameDataWriter::Write(world)));
  const ItemTemplate& named = *Data().itemTemplates[181];
  EXPECT_EQ(named.name, u"Thẻ");
  EXPECT_EQ(named.detail, u"Của tôi");
  EXPECT_EQ(named.type, 100);
  EXPECT_EQ(named.idIcon, 77);
  EXPECT_FALSE(named.isXepChong);
}

TEST_F(GameDataFileTest, SkillsSitAtTheirOwnIdsAndAppearanceListsToleratePieces) {
  GameDataDescription world;
  // The skills are written in the order 2, 0, 1 and each level is id + 10, so finding level 10 in
  // skills[0] proves that they are placed by id and not by position.
  for (int16_t id : {2, 0, 1})
    world.skills.push_back({id, 0, static_cast<int8_t>(id + 10), 0, 0, 0, 0, 0, 0, u""});
  world.appearances = {{{u"5,6,,", u"", u"5,x"}}};
  ASSERT_TRUE(Data().ReadArrDataGame(GameDataWriter::Write(world)));
  ASSERT_EQ(Data().skills.size(), 3u);
  for (int16_t id = 0; id < 3; ++id) EXPECT_EQ(Data().skills[id]->level, id + 10);
  const auto& lists = Data().appearanceTables.at(0)->groupIdLists;
  // Trailing empty pieces are dropped, so "5,6,," gives two ids. An empty text still counts as one
  // piece, which reads as 0, and so does the x in "5,x".
  EXPECT_EQ(lists[0], (std::vector<int16_t>{5, 6}));
  EXPECT_EQ(lists[1], (std::vector<int16_t>{0}));
  EXPECT_EQ(lists[2], (std::vector<int16_t>{5, 0}));
}

TEST_F(GameDataFileTest, DamagedSectionsEndTheParseAndKeepWhatCameBefore) {
  struct Case {
    const char* what;
    GameDataDescription world;
  };
  std::vector<Case> cases;
  cases.push_back({"empty attack text", SampleWorld::Small()});
  // Attack text is stricter than the appearance lists: an empty text, or an empty piece after a
  // comma, ends the load instead of reading as 0.
  cases.back().world.mobs[0].attackEffects = u"";
  cases.push_back({"attack text ending in a comma", SampleWorld::Small()});
  cases.back().world.mobs[0].attackEffects = u"1,";
  cases.push_back({"skill id outside the table", SampleWorld::Small()});
  // Valid ids run from 0 to size - 1, so the size itself is the smallest id that has no slot.
  cases.back().world.skills[0].id = static_cast<int16_t>(cases.back().world.skills.size());
  for (auto& c : cases) {
    DataCenter::ResetForTests();
    EXPECT_FALSE(Data().ReadArrDataGame(GameDataWriter::Write(c.world))) << c.what;
    // Items come before each of these failures and stay in the store. Part layers come later and
    // are not reached.
    EXPECT_EQ(Data().itemTemplates.size(), 2u) << c.what;
    EXPECT_TRUE(Data().partLayers.empty()) << c.what;
  }
}

TEST_F(GameDataFileTest, AFailingOptionalSectionIsLoggedWithItsNameAndSkipped) {
  std::vector<std::string> lines;
  // The new sink writes to a local vector, so the previous one must be back before that vector
  // goes out of scope. It is restored ahead of the assertions, because a failing ASSERT returns
  // from the test at once.
  auto previous = Engine::Platform::Log::SetSink(
      [&lines](Engine::Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  bool after = false;
  EXPECT_NO_THROW(GameDataSections::Guarded("waypoints", [] { throw std::runtime_error("hết dữ liệu"); }));
  // This section runs although the one before it threw, and it adds no log line because it
  // succeeds, which is why one line is expected below.
  GameDataSections::Guarded("id table", [&after] { after = true; });
  Engine::Platform::Log::SetSink(std::move(previous));
  EXPECT_TRUE(after);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("waypoints"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("hết dữ liệu"), std::string::npos) << lines[0];
}

TEST_F(GameDataFileTest, CountsBeyondTheBytesLeftAreRefusedBeforeAnyTableIsMade) {
  // One avatar icon (101), then 127 element names in no bytes.
  ASSERT_FALSE(Data().ReadArrDataGame({0x01, 0x00, 0x65, 0x7F}));
  // The icon section was complete, so its table stays although the load as a whole returns false.
  ASSERT_EQ(Data().avatarIcons.size(), 1u);
  EXPECT_EQ(Data().avatarIcons[0]->idIcon, 101);
  EXPECT_TRUE(Data().elementNames.empty());
  // A negative quest count.
  DataCenter::ResetForTests();
  // Four zero bytes pass the earlier counts, then 0xFFFF reads as -1. That is an error here, while
  // ReadSkillEffects takes the same count as nothing to read.
  EXPECT_FALSE(Data().ReadArrDataGame({0, 0, 0, 0, 0xFF, 0xFF}));
  EXPECT_TRUE(Data().tasks.empty());
}

TEST_F(GameDataFileTest, NarrowBodyAndMonsterHeightCorrections) {
  GameDataDescription world = SampleWorld::Small();
  // Growing to 236 entries makes index 235 usable. Bodies that are not filled in below stay blank.
  world.bodies.resize(236);
  world.bodies[235] = world.bodies[0];
  world.bodies[235].width = 100;
  world.bodies[235].height = 80;
  world.bodies[54] = world.bodies[0];
  world.bodies[54].height = 120;
  world.mobs[0].indexData = 54;
  ASSERT_TRUE(Data().ReadArrDataGame(GameDataWriter::Write(world)));
  // Body 235 is written 100 wide and comes back 40 wide, with its height of 80 kept.
  EXPECT_EQ(Data().bodySizesTable.at(235), (std::vector<int16_t>{40, 80}));
  // The monster uses body 54, written 120 high, yet ends up 55 high. Its width stays at 40, which
  // body 54 took over when it was copied from body 0.
  EXPECT_EQ(Data().mobTemplates[0]->height, 55);
  EXPECT_EQ(Data().mobTemplates[0]->width, 40);
}

TEST_F(GameDataFileTest, AMonsterSeenBeforeALoadShowsTheLoadedBodies) {
  // The blank template of an id outside the table (body 0) finds no frames before the load;
  // a load of the templates alone changes nothing for it, the body sprites give it body 0.
  Mob stray;
  // Id 50 lies past the sample's single monster template, so the lookup gives the blank one.
  stray.id = 50;
  ASSERT_TRUE(stray.GetMobTemplate()->frames.empty());
  GameDataDescription world = SampleWorld::Small();
  // Kept aside because the first load goes without bodies and the second one needs them back.
  const auto bodies = world.bodies;
  world.bodies.clear();
  // The sample's own monster moves to body 1, so it no longer uses the body that the stray one is
  // expected to show.
  world.mobs[0].indexData = 1;
  // A load without any bodies succeeds even though the monster refers to body 1.
  ASSERT_TRUE(Data().ReadArrDataGame(GameDataWriter::Write(world)));
  EXPECT_TRUE(stray.GetMobTemplate()->frames.empty());
  world.bodies = bodies;
  // There is no reset in between: the second load into the same store brings the bodies that the
  // first one lacked.
  ASSERT_TRUE(Data().ReadArrDataGame(GameDataWriter::Write(world)));
  // The elements are pointers, so equality means that the blank template shares the frame objects
  // of the body table and does not hold copies.
  ASSERT_EQ(stray.GetMobTemplate()->frames, Data().bodyFramesTable.at(0));
  EXPECT_EQ(stray.GetMobTemplate()->width, 30);
}

TEST_F(GameDataFileTest, CountedArraysReadWhatTheBytesHold) {
  struct Case {
    Bytes bytes;
    std::vector<int32_t> values;
  };
  // With a count of 3 and only two full integers plus one byte behind it, the third entry reads as
  // 0. A count of 60000 (0xEA60) with four bytes left gives an empty array and not 60000 entries,
  // and so does a count that is itself cut short after three bytes.
  const std::vector<Case> cases = {
      {{0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0, 8, 0}, {7, 8, 0}},
      {{0, 0, 0, 0, 0, 0, 0, 7}, {}},
      {{0, 0, 0xEA, 0x60, 0, 0, 0, 7}, {}},
      {{0, 0, 1}, {}},
  };
  for (const auto& c : cases) {
    DataReader reader(c.bytes);
    EXPECT_EQ(DataCenter::ReadArrayInt(&reader), c.values);
  }
  // A null reader is accepted and gives an empty array.
  EXPECT_TRUE(DataCenter::ReadArrayLong(nullptr).empty());
}

}  // namespace
}  // namespace Nuvero::Game::GameDataFileTestFile
