// The disciple's server messages: what each sub-command changes, whose messages are taken, and
// what a short or faulty message leaves.
#include "mods/PhanThanMessageHandler.h"

#include <gtest/gtest.h>

#include "data/Item.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "mods/DiscipleMessageHandlers.h"
#include "mods/DiscipleTestSupport.h"
#include "mods/HopTheFx.h"
#include "mods/RenTrangBi.h"

namespace Nuvero::Game::Testing {
namespace {

class PhanThanMessageTest : public DiscipleFixture {
 protected:
  // The fusion form's loader work runs in place: a worker thread must not outlive the test and
  // post to a main thread that is gone.
  void SetUp() override {
    DiscipleFixture::SetUp();
    HopTheFx::chayNen = [](std::function<void()> work, const std::string&) { work(); };
  }
  void TearDown() override {
    HopTheFx::ResetForTests();
    DiscipleFixture::TearDown();
  }
  static void Receive(Message m) { DiscipleMessageHandlers::OnReceivePhanThan(m); }
  static void Stats(DataWriter& out) { Tools::DiscipleDesk::WriteStats(out, {}); }
  static std::function<void(DataWriter&)> Pairs(std::vector<std::pair<int8_t, int8_t>> pairs,
                                                int count = -1) {
    return [pairs, count](DataWriter& out) {
      out.WriteByte(count < 0 ? static_cast<int>(pairs.size()) : count);
      for (const auto& pair : pairs) {
        out.WriteByte(pair.first);
        out.WriteByte(pair.second);
      }
    };
  }
  void UseBeastSkills() {
    auto& table = DataCenter::GetInstance().vSkillClan;
    table.clear();
    for (int8_t id = 0; id < 8; ++id) {
      auto skill = std::make_shared<SkillClan>();
      skill->id = id;
      table.push_back(skill);
    }
  }
};

TEST_F(PhanThanMessageTest, WindowMessagesReachOnlyTheOwnDiscipleWindowOnTop) {
  UseBeastSkills();
  auto own = OpenOwn();
  Receive(Disciple(1, MyId, Stats));
  EXPECT_EQ(own->pointTiemNang, 5);
  // A stats block cut short: what is there applies, the rest reads as 0, one line is logged.
  Receive(Disciple(1, MyId, [](DataWriter& out) {
    out.WriteShort(9);
    out.WriteInt(70);
  }));
  EXPECT_EQ(own->pointTiemNang, 9);
  EXPECT_EQ(own->pointSucManh, 70);
  EXPECT_EQ(own->pointHp, 0);
  EXPECT_TRUE(Logged("stats block was cut short"));
  Receive(Disciple(1, MyId, Stats));
  Receive(Disciple(4, MyId, [](DataWriter& out) { out.WriteByte(3); }));
  EXPECT_EQ(own->_char->infoPhanThan->type, 3);
  EXPECT_EQ(own->numAction, 3);
  // Another player's id is dropped.
  Receive(Disciple(4, 99, [](DataWriter& out) { out.WriteByte(2); }));
  EXPECT_EQ(own->numAction, 3);
  // A list that does not follow changes nothing.
  own->pointSkill = 77;
  Receive(Disciple(2, MyId, [](DataWriter& out) {
    out.WriteByte(1);
    Tools::DiscipleDesk::WriteSkills(out, 1, 1, {});
  }));
  EXPECT_EQ(own->pointSkill, 77);
  // Eight pairs fill slots 0..5; id -1 leaves its slot empty; earlier skills are gone.
  own->skillsViThu[4] = std::make_shared<SkillClan>();
  Receive(Disciple(8, MyId, Pairs({{0, 1}, {-1, 1}, {2, 3}, {3, 1}, {-1, 0}, {5, 2}, {6, 1}, {7, 1}})));
  ASSERT_NE(own->skillsViThu[0], nullptr);
  EXPECT_EQ(own->skillsViThu[1], nullptr);
  ASSERT_NE(own->skillsViThu[2], nullptr);
  EXPECT_EQ(own->skillsViThu[2]->id, 2);
  EXPECT_NE(own->skillsViThu[2], DataCenter::GetInstance().vSkillClan[2]);
  EXPECT_EQ(own->skillsViThu[4], nullptr);
  EXPECT_EQ(own->skillsViThu[5]->id, 5);
  // Eight pairs announced with bytes for two: nothing changes, one line logged.
  const auto before = own->skillsViThu;
  Receive(Disciple(8, MyId, Pairs({{1, 1}, {1, 1}}, 8)));
  EXPECT_EQ(own->skillsViThu, before);
  EXPECT_TRUE(Logged("8 pairs do not fit"));

  // A view-only window on top, or the own one under another window, is not touched.
  auto viewed =
      MakeBagTabWindow<TabTroThu>(screen.get(), TabTroThu::TenTab(u"A", u"B"), MakeDisciple(), true);
  screen->OpenWindow(viewed);
  Receive(Disciple(1, MyId, [](DataWriter& out) { out.WriteShort(40); }));
  Receive(Disciple(4, MyId, [](DataWriter& out) { out.WriteByte(2); }));
  Receive(Disciple(8, MyId, Pairs({{0, 1}})));
  EXPECT_EQ(viewed->pointTiemNang, 0);
  EXPECT_EQ(viewed->numAction, 0);
  EXPECT_EQ(viewed->skillsViThu[0], nullptr);
  EXPECT_EQ(own->pointTiemNang, 5);
  EXPECT_EQ(own->numAction, 3);
}

TEST_F(PhanThanMessageTest, TheRecordForgePointsAndExpUpdateThePlayersDisciple) {
  auto own = OpenOwn();
  Tools::DiscipleDesk::Disciple lee;
  lee.id = -2002;
  lee.behaviour = 2;
  Receive(Disciple(0, MyId, [&](DataWriter& out) {
    out.WriteByte(0);
    Tools::DiscipleDesk::WriteRecord(out, lee);
  }));
  ASSERT_NE(Player()->deTu, nullptr);
  EXPECT_EQ(Player()->deTu->idEntity, -2002);
  EXPECT_EQ(Player()->deTu->infoPhanThan->type, 2);
  EXPECT_EQ(own->_char, Player()->deTu);

  // Forge points: a count above ten keeps ten; more than the bytes left changes nothing.
  Receive(Disciple(5, MyId, [](DataWriter& out) {
    out.WriteByte(12);
    for (int i = 0; i < 12; ++i) out.WriteInt(i + 1);
  }));
  EXPECT_EQ(Player()->deTu->infoPhanThan->pointRen[9], 10);
  Receive(Disciple(5, MyId, [](DataWriter& out) {
    out.WriteByte(3);
    out.WriteInt(50);
  }));
  EXPECT_EQ(Player()->deTu->infoPhanThan->pointRen[0], 1);

  Receive(Disciple(6, MyId, [](DataWriter& out) { out.WriteLong(987654321); }));
  EXPECT_EQ(Player()->deTu->exp, 987654321);

  // No disciple any more: the open window stays as it was.
  const auto shown = own->_char;
  Receive(Disciple(0, MyId, [](DataWriter& out) { out.WriteByte(-1); }));
  EXPECT_EQ(Player()->deTu, nullptr);
  EXPECT_EQ(own->_char, shown);
  EXPECT_EQ(screen->windowStack.back(), own);
  Receive(Disciple(6, MyId, [](DataWriter& out) { out.WriteLong(1); }));
  EXPECT_EQ(shown->exp, 987654321);
}

TEST_F(PhanThanMessageTest, SkillListsKeepWhatWasReadBeforeABadIndex) {
  auto& skills = DataCenter::GetInstance().skills;
  skills = {std::make_shared<Skill>(), std::make_shared<Skill>()};
  skills[0]->idTemplate = 4;
  skills[1]->idTemplate = 5;
  auto own = OpenOwn();
  Receive(Disciple(2, MyId, [](DataWriter& out) {
    out.WriteByte(0);
    Tools::DiscipleDesk::WriteSkills(out, 6, 5, {1, 0, 9});
  }));
  ASSERT_EQ(own->skills.size(), 2u);
  EXPECT_EQ(own->pointSkill, 6);
  EXPECT_EQ(own->idSelect, 5);
  // A count past the bytes left drops the list.
  Receive(Disciple(2, MyId, [](DataWriter& out) {
    out.WriteByte(0);
    out.WriteShort(1);
    out.WriteShort(1);
    out.WriteShort(40);
    out.WriteShort(0);
  }));
  EXPECT_EQ(own->skills.size(), 2u);
  EXPECT_EQ(own->pointSkill, 6);
  skills.clear();
}

TEST_F(PhanThanMessageTest, ZoneFusionCharactersAndTheForgedItem) {
  // Sub 20 with another player's id is taken; for someone not in the zone it only preloads.
  auto other = std::make_shared<Character>(55);
  screen->vChar.push_back(other);
  Receive(Disciple(20, 55, [](DataWriter& out) {
    out.WriteByte(3);
    out.WriteBoolean(true);
  }));
  EXPECT_EQ(other->hopTheLevel, 3);
  EXPECT_TRUE(other->hopTheActive);
  Receive(Disciple(20, 56, [](DataWriter& out) {
    out.WriteByte(2);
    out.WriteBoolean(true);
  }));
  EXPECT_EQ(other->hopTheLevel, 3);

  const size_t chars = screen->vChar.size();
  Receive(Disciple(100, 99, [](DataWriter& out) { out.WriteShort(0); }));
  Receive(Disciple(100, 99, [](DataWriter& out) { out.WriteShort(-3); }));
  EXPECT_EQ(screen->vChar.size(), chars);

  auto forged = [](int16_t cell) {
    return Disciple(101, MyId, [cell](DataWriter& out) {
      out.WriteShort(GameWorldFixture::Weapon);
      out.WriteBoolean(false);
      out.WriteLong(0);
      out.WriteByte(0);
      out.WriteByte(1);
      out.WriteUTF(u"");
      out.WriteShort(cell);
    });
  };
  // Without the forge window only the bag takes the item.
  Receive(forged(3));
  ASSERT_NE(Player()->arrItemBag[3], nullptr);
  EXPECT_EQ(Player()->arrItemBag[3]->id, GameWorldFixture::Weapon);
  // Outside the bag: logged and skipped.
  Receive(forged(40));
  EXPECT_TRUE(Logged("outside the bag"));

  auto forge = MakeBagTabWindow<RenTrangBi>(screen.get());
  screen->OpenWindow(forge);
  auto material = std::make_shared<Item>(GameWorldFixture::PlainItem);
  material->index = 5;
  forge->nguyenLieu[0] = material;
  Receive(forged(4));
  ASSERT_NE(forge->itemTrangBi[0], nullptr);
  EXPECT_EQ(forge->itemTrangBi[0], Player()->arrItemBag[4]);
  EXPECT_EQ(forge->successMessageTicks, RenTrangBi::SuccessTicks);
  // Bag cell 5 holds nothing: the material's slot empties.
  EXPECT_EQ(forge->nguyenLieu[0], nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
