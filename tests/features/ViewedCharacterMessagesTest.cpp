// Another player's profile in its own character window, and the wings, eye, halo and pet data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "data/DanhHieu.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/Party.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "features/CharacterMessagesFixture.h"
#include "features/items/CharacterWindow.h"
#include "features/items/ItemMessageHandlers.h"

namespace Nuvero::Game::Testing {
namespace {

struct Block {
  int32_t start, end, ticks, dx, dy;
};

void WriteBlock(DataWriter& w, const Block& b) {
  for (const int32_t v : {b.start, b.end, b.ticks, b.dx, b.dy}) w.WriteInt(v);
}

// A worn or pet item head: id, locked, expiry, element, level.
void WriteItemHead(DataWriter& w, int16_t id, int8_t level) {
  w.WriteShort(id);
  w.WriteBoolean(false);
  w.WriteLong(0);
  w.WriteByte(1);
  w.WriteByte(level);
}

class ViewedCharacterMessagesTest : public CharacterMessagesFixture {
 protected:
  void SetUp() override {
    CharacterMessagesFixture::SetUp();
    auto& data = DataCenter::GetInstance();
    // Skills 0..2 need levels 20, 10 and 10.
    data.skillTemplates.clear();
    data.skills.clear();
    const std::vector<int16_t> needs = {20, 10, 10};
    for (int16_t i = 0; i < 3; ++i) {
      auto templ = std::make_shared<SkillTemplate>(i);
      templ->levelNeed = needs[static_cast<size_t>(i)];
      data.skillTemplates.push_back(templ);
      auto skill = std::make_shared<Skill>();
      skill->idTemplate = i;
      skill->level = static_cast<int8_t>(i + 1);
      data.skills.push_back(skill);
    }
    ItemMessageHandlers::requestCharIcon = [this](int32_t frame) { requested.push_back(frame); };
  }
  void TearDown() override {
    ItemMessageHandlers::requestCharIcon = nullptr;
    CharacterMessagesFixture::TearDown();
  }
  // The profile up to and with the clan skills.
  static DataWriter Profile(const std::u16string& clanName) {
    DataWriter w;
    w.WriteUTF(u"Bo");
    w.WriteLong(5);
    for (const int8_t b : {2, 3, 1, 0, 4}) w.WriteByte(b);  // idChar, element, class, gender, book
    w.WriteByte(1);                                         // worn set: one weapon at level 9
    WriteItemHead(w, Weapon, 9);
    w.WriteUTF(u"");
    w.WriteByte(0);  // backup set
    w.WriteShort(3);
    for (const int16_t index : {0, 1, 2}) w.WriteShort(index);
    w.WriteUTF(clanName);
    if (!clanName.empty()) {
      w.WriteUTF(u"Sasu");
      w.WriteByte(5);
    }
    w.WriteByte(1);  // one title
    w.WriteUTF(u"Anh hùng");
    w.WriteInt(0);
    w.WriteBoolean(false);
    w.WriteByte(0);   // selected title
    w.WriteShort(3);  // hide value
    w.WriteByte(0);   // clan skills
    return w;
  }
  CharacterWindow* Top() { return dynamic_cast<CharacterWindow*>(screen->GetTopWindow()); }

  std::vector<int32_t> requested;
};

TEST_F(ViewedCharacterMessagesTest, ProfileEndingAfterTheClanSkillsOpensItsWindow) {
  Send(34, Profile(u"Mộc Diệp"));
  auto* opened = Top();
  ASSERT_NE(opened, nullptr);
  ASSERT_TRUE(opened->character);
  const Character& viewed = *opened->character;
  EXPECT_NE(opened->character, Player());
  EXPECT_EQ(viewed.name, u"Bo");
  EXPECT_EQ(viewed.idClass, 1);
  EXPECT_EQ(viewed.sachChienDau, 4);
  ASSERT_TRUE(viewed.arrItemBody[1]);
  EXPECT_EQ(viewed.arrItemBody[1]->level, 9);
  ASSERT_TRUE(viewed.clanInfo);
  EXPECT_EQ(viewed.clanInfo->leaderName, u"Sasu");
  EXPECT_EQ(viewed.clanInfo->role, 5);
  ASSERT_EQ(viewed.danhHieuList.size(), 2u);
  EXPECT_EQ(viewed.danhHieuList[1]->name, u"Anh hùng");
  EXPECT_EQ(viewed.selectDanhHieu, 1);
  EXPECT_EQ(viewed.selectCaiTrang, CharacterWindow::HideServerValueToMask(3));
  // The optional parts read nothing: their fields keep a fresh character's values.
  EXPECT_EQ(viewed.potentialBookMidLimit, 2);
  EXPECT_EQ(viewed.frameCanhStart, -1);
  EXPECT_EQ(viewed.frameHaoQuangStart[0], -1);
  // Ascending by required level; the two at level 10 keep their wire order.
  ASSERT_EQ(opened->skills.size(), 3u);
  EXPECT_EQ(opened->skills[0]->level, 2);
  EXPECT_EQ(opened->skills[1]->level, 3);
  EXPECT_EQ(opened->skills[2]->level, 1);
}

TEST_F(ViewedCharacterMessagesTest, EmptyClanNameReadsNoLeader) {
  Send(34, Profile(u""));
  auto* opened = Top();
  ASSERT_NE(opened, nullptr);
  EXPECT_FALSE(opened->character->clanInfo);
  ASSERT_EQ(opened->character->danhHieuList.size(), 2u);
  EXPECT_EQ(opened->character->danhHieuList[1]->name, u"Anh hùng");
}

TEST_F(ViewedCharacterMessagesTest, ProfileReadsEveryOptionalPart) {
  DataWriter w = Profile(u"");
  w.WriteByte(3);  // clone-skill level, max level, exp, the two mid limits
  w.WriteByte(9);
  w.WriteInt(1500);
  w.WriteByte(4);
  w.WriteByte(5);
  w.WriteByte(1);  // one pet item in cell 2
  WriteItemHead(w, PlainItem, 1);
  w.WriteByte(2);
  w.WriteUTF(u"");
  WriteBlock(w, {10, 12, 3, 4, 5});  // wings
  WriteBlock(w, {20, 21, 2, 0, 0});  // eyes, then the halo
  WriteBlock(w, {30, 31, 2, 0, 0});
  WriteBlock(w, {-1, 0, 0, 0, 0});
  WriteBlock(w, {40, 40, 2, 0, 0});
  w.WriteByte(1);  // one inner power
  w.WriteByte(6);
  w.WriteShort(77);
  w.WriteUTF(u"Nộ");
  w.WriteUTF(u"Tăng");
  Send(34, w);
  auto* opened = Top();
  ASSERT_NE(opened, nullptr);
  const Character& viewed = *opened->character;
  EXPECT_EQ(viewed.phanThanSkillMaxLevel, 9);
  EXPECT_EQ(viewed.phanThanSkillExp, 1500);
  EXPECT_EQ(viewed.skillBookMidLimit, 5);
  ASSERT_TRUE(viewed.arrItemPet.at(2));
  EXPECT_EQ(viewed.dyCanh, 5);
  EXPECT_EQ(viewed.frameMatEnd, 21);
  EXPECT_TRUE(viewed.arrItemHoaQuang[0]);
  EXPECT_FALSE(viewed.arrItemHoaQuang[1]);
  EXPECT_TRUE(viewed.arrItemHoaQuang[2]);
  ASSERT_EQ(viewed.arrNoiTai.size(), 1u);
  EXPECT_EQ(requested, (std::vector<int32_t>{10, 11, 12, 20, 21, 30, 31, 40}));
}

TEST_F(ViewedCharacterMessagesTest, ProfileCutInItsMandatoryPartOpensNothing) {
  const auto whole = Profile(u"Mộc Diệp").ToByteArray();
  // Name 3, exp 8, five bytes, worn set 17, backup set 1, skill count 2 and one of the three
  // skill indexes: the count runs past the end.
  constexpr size_t CutAt = 3 + 8 + 5 + 17 + 1 + 2 + 2;
  ASSERT_GT(whole.size(), CutAt);
  DataWriter cut;
  for (size_t i = 0; i < CutAt; ++i) cut.WriteByte(whole[i]);
  Send(34, cut);
  EXPECT_EQ(Top(), nullptr);
}

TEST_F(ViewedCharacterMessagesTest, EyeBlockReadsTheHaloOnlyWhenItIsWhole) {
  UseReadyMap();
  auto other = std::make_shared<Character>(12);
  screen->vChar.push_back(other);
  const auto eyes = [&](size_t haloBytes) {
    DataWriter w;
    w.WriteInt(12);
    WriteBlock(w, {1, 2, 3, 4, 5});
    DataWriter halo;
    WriteBlock(halo, {120, 119, 1, 0, 0});
    WriteBlock(halo, {120, 123, 1, 0, 0});
    WriteBlock(halo, {0, 100000, 1, 0, 0});
    const auto bytes = halo.ToByteArray();
    for (size_t i = 0; i < haloBytes; ++i) w.WriteByte(bytes[i]);
    Send(-120, w);
  };
  auto kept = std::make_shared<Item>();
  other->arrItemHoaQuang = {kept, nullptr, nullptr};
  eyes(59);
  EXPECT_EQ(other->frameMatStart, 1);
  EXPECT_EQ(other->dyMat, 5);
  EXPECT_EQ(other->frameHaoQuangStart[0], -1);
  EXPECT_EQ(other->arrItemHoaQuang[0], kept);
  EXPECT_EQ(requested, (std::vector<int32_t>{1, 2}));
  requested.clear();
  eyes(60);
  EXPECT_EQ(other->frameHaoQuangStart[0], 120);
  EXPECT_EQ(other->frameHaoQuangEnd[2], 100000);
  EXPECT_FALSE(other->arrItemHoaQuang[0]) << "start 120, end 119 is no halo";
  EXPECT_TRUE(other->arrItemHoaQuang[1]) << "a placeholder for the halo to be drawn";
  EXPECT_TRUE(other->arrItemHoaQuang[2]);
  // 0..100000 is too wide to be a picture: nothing is asked for, one line says so.
  EXPECT_EQ(requested, (std::vector<int32_t>{1, 2, 120, 121, 122, 123}));
  EXPECT_TRUE(Logged("0..100000"));
}

TEST_F(ViewedCharacterMessagesTest, WingsGoToThePlayerOrTheOtherCharacterWithThatId) {
  DataWriter w;
  w.WriteInt(7);
  WriteBlock(w, {50, 51, 6, 7, 8});
  Send(-121, w);
  EXPECT_EQ(Player()->frameCanhStart, 50);
  EXPECT_EQ(Player()->dxCanh, 7);
  EXPECT_EQ(requested, (std::vector<int32_t>{50, 51}));
  DataWriter unknown;
  unknown.WriteInt(99);
  WriteBlock(unknown, {60, 61, 6, 7, 8});
  Send(-121, unknown);
  EXPECT_EQ(Player()->frameCanhStart, 50);
  EXPECT_TRUE(Logged("no character with id 99"));
}

// -114: id, exp, exp max, first and last frame, ticks, the pet items, the skill icons, dx, dy.
DataWriter PetMessage(int32_t id, int8_t iconCount) {
  DataWriter w;
  w.WriteInt(id);
  for (const int32_t v : {300, 900, 70, 72, 4}) w.WriteInt(v);
  w.WriteByte(1);
  WriteItemHead(w, 4, 2);
  w.WriteByte(1);
  w.WriteUTF(u"");
  w.WriteByte(iconCount);
  for (int8_t i = 0; i < iconCount; ++i) w.WriteShort(static_cast<int16_t>(500 + i));
  w.WriteShort(-3);
  w.WriteShort(6);
  return w;
}

TEST_F(ViewedCharacterMessagesTest, PetValuesFillTheOpenWindow) {
  window = CharacterWindow::CreateForOwnCharacter(screen.get());
  screen->OpenWindow(window);
  Send(-114, PetMessage(7, 2));
  EXPECT_EQ(window->exp, 300);
  EXPECT_EQ(window->expMax, 900);
  EXPECT_EQ(window->tickSpeed, 4);
  EXPECT_TRUE(Player()->arrItemPet.at(1));
  EXPECT_EQ(window->skillIcon, (std::array<int32_t, 4>{500, 501, 0, 0}));
  EXPECT_EQ(window->dxPet, -3);
  EXPECT_EQ(window->dyPet, 6);
  EXPECT_EQ(requested, (std::vector<int32_t>{70, 71, 72}));
}

TEST_F(ViewedCharacterMessagesTest, PetMessageStopsWhereItFails) {
  window = CharacterWindow::CreateForOwnCharacter(screen.get());
  screen->OpenWindow(window);
  window->skillIcon = {9, 9, 9, 9};
  // Nobody with that id: the window values are stored, no character changes.
  Send(-114, PetMessage(99, 2));
  EXPECT_EQ(window->exp, 300);
  EXPECT_EQ(window->frameEnd, 72);
  EXPECT_FALSE(Player()->arrItemPet.at(1));
  EXPECT_EQ(window->skillIcon, (std::array<int32_t, 4>{9, 9, 9, 9}));
  EXPECT_TRUE(Logged("no character with id 99"));
  // Five icons: the pet items stay, nothing is written past the fourth cell.
  Send(-114, PetMessage(7, 5));
  EXPECT_TRUE(Player()->arrItemPet.at(1));
  EXPECT_EQ(window->skillIcon, (std::array<int32_t, 4>{9, 9, 9, 9}));
  EXPECT_EQ(window->dxPet, 0);
  EXPECT_TRUE(Logged("pet skill icon count 5"));
  EXPECT_TRUE(requested.empty());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
