// The skill bar: its order and slots, the saved configuration record and its cache key, the choice
// of the selected skill and the requests of the bar's buttons.
#include <gtest/gtest.h>

#include "GameWorldFixture.h"
#include "data/CacheStore.h"
#include "data/Item.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "features/items/ItemMessageHandlers.h"
#include "game/HudPanel.h"
#include "game/LastSkillConfigRecord.h"
#include "gamedata/GameDataWriter.h"
#include "gamedata/SampleWorld.h"
#include "net/CommandTable.h"
#include "net/GameService.h"
#include "testserver/AccountWorld.h"
#include "testserver/ServerFrames.h"
#include "testserver/TestServer.h"
#include "testserver/WorldEvents.h"
#include "ui/Button.h"
#include "world/OwnCharacterScreenState.h"

namespace Nuvero::Game::Testing {
namespace {

// Feeds skill lists to GameScreen::ApplySkillList() and checks what follows from them: the order
// of the bar, the selected skill, the record in CacheStore, the queued request and the button
// positions. The saved record feeds back into the next list, so a test that calls Receive() twice
// also carries over the first call's choice. Two kinds of id are in play: the server's selection
// names a learned skill's id, while the bar, the record and the client's request use template ids.
// A second fixture repeats the selection exchange over a real session with the test server.
class SkillBarTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 480;
    data.heightScreen = 320;
    data.skillTemplates.clear();
    // Pushed in ascending order so that a template's position equals its id, which Template()
    // relies on when it indexes the vector. Icon ids follow the same pattern, 900 + id.
    for (int16_t id = 0; id <= 9; ++id) {
      auto templ = std::make_shared<SkillTemplate>(id);
      templ->idIcon = static_cast<int16_t>(900 + id);
      data.skillTemplates.push_back(templ);
    }
    // The required levels rise with the id, so among these three type-0 skills template 7 is the
    // highest and template 3 the lowest.
    Template(3, 10, 0);
    Template(5, 20, 0);
    Template(7, 30, 0);
    Player()->name = u"Lan";
    screen->skillButtonPanel = std::make_shared<HudPanel>(screen.get(), HudPanel::AnchorBottomRight,
                                                          HudPanel::PanelTypeSkillCooldowns);
  }
  static void Template(int16_t id, int16_t levelNeed, int8_t type) {
    auto& templ = *DataCenter::GetInstance().skillTemplates[static_cast<size_t>(id)];
    templ.levelNeed = levelNeed;
    templ.type = type;
  }
  // Tests pass ids such as 70 for template 7, so a mix-up of skill id and template id shows up in
  // the expected bytes.
  static std::shared_ptr<Skill> Learned(int16_t id, int16_t templateId, int8_t level = 1) {
    auto skill = std::make_shared<Skill>();
    skill->id = id;
    skill->idTemplate = templateId;
    skill->level = level;
    return skill;
  }
  // The skill list as a record hands it over: ascending by level, the server's selection.
  void Receive(std::vector<std::shared_ptr<Skill>> skills, int16_t serverSelected) {
    SkillListState state;
    state.skills = std::move(skills);
    // A stable sort keeps skills that compare equal in the order the test listed them.
    std::stable_sort(state.skills.begin(), state.skills.end(), Skill::levelComparator);
    state.selectedSkillId = serverSelected;
    screen->ApplySkillList(*Player(), state);
  }
  std::vector<int16_t> BarTemplates() const {
    std::vector<int16_t> ids;
    for (const auto& s : screen->skillBarSkills) ids.push_back(s->idTemplate);
    return ids;
  }
  std::vector<int32_t> SlotXs() const {
    std::vector<int32_t> xs;
    for (const auto& b : screen->skillButtonPanel->skillSlots) xs.push_back(b->cx);
    return xs;
  }
  // Must name the same character as SetUp gives the player, or the tests would look at another
  // record.
  static std::string Key() { return GameScreen::GetSkillCacheKey(u"Lan"); }
};

TEST_F(SkillBarTest, WithoutARecordTheHighestSkillLeadsAndIsSelectedSavedAndSent) {
  Receive({Learned(30, 3), Learned(50, 5), Learned(70, 7)}, -1);
  EXPECT_EQ(BarTemplates(), (std::vector<int16_t>{7, 5, 3}));
  ASSERT_TRUE(Player()->selectedSkill);
  EXPECT_EQ(Player()->selectedSkill->idTemplate, 7);
  // The record is a row of big-endian 16-bit values: selected template 7, count 3, then the bar
  // order 7, 5, 3.
  EXPECT_EQ(CacheStore::Read(Key()), (Bytes{0x00, 0x07, 0x00, 0x03, 0x00, 0x07, 0x00, 0x05, 0x00, 0x03}));
  // Command 0x7E, a two-byte length of 2, then the template id 7 rather than the skill id 70.
  EXPECT_EQ(TakeQueued(), (Bytes{0x7E, 0x00, 0x02, 0x00, 0x07}));
  // 3 slots on a 480-wide screen: x0 = 240 - 46 - 40.
  EXPECT_EQ(SlotXs(), (std::vector<int32_t>{154, 185, 216}));
  for (const auto& slot : screen->skillButtonPanel->skillSlots) EXPECT_EQ(slot->cy, 320 - 62);
  // The slot's style is the template's icon id, 900 + 7.
  EXPECT_EQ(screen->skillButtonPanel->skillSlots[0]->style, 907);
  // Action ids count up from 1021 with the slot index, so the third slot has 1021 + 2.
  EXPECT_EQ(screen->skillButtonPanel->skillSlots[2]->actionId, 1023);
  EXPECT_EQ(screen->skillButtonPanel->GetAnchorControl(), screen->attackButton);
}

TEST_F(SkillBarTest, NothingIsSentWhenTheServerNamedTheChosenSkill) {
  // The server's 70 is the skill id of template 7, which is also the client's own choice, so no
  // request is due.
  Receive({Learned(30, 3), Learned(50, 5), Learned(70, 7)}, 70);
  EXPECT_EQ(Player()->selectedSkill->idTemplate, 7);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(SkillBarTest, TheSavedOrderLeadsAndTheSavedSelectionWins) {
  // The saved order holds an empty place (-1) and a skill the character has not learned (9). Both
  // drop out, leaving 5 and 3, and the learned but unsaved 7 is added at the end.
  CacheStore::Write(Key(), LastSkillConfigRecord::Encode(3, {5, -1, 9, 3}));
  Receive({Learned(30, 3), Learned(50, 5), Learned(70, 7)}, 70);
  EXPECT_EQ(BarTemplates(), (std::vector<int16_t>{5, 3, 7}));
  EXPECT_EQ(Player()->selectedSkill->idTemplate, 3);
  // The saved selection 3 beats the server's 70 (template 7), so the server has to be told.
  EXPECT_EQ(TakeQueued(), (Bytes{0x7E, 0x00, 0x02, 0x00, 0x03}));
  // The record is rewritten from the resulting bar, which removes the -1 and the 9: selection 3,
  // count 3, order 5, 3, 7.
  EXPECT_EQ(CacheStore::Read(Key()), (Bytes{0x00, 0x03, 0x00, 0x03, 0x00, 0x05, 0x00, 0x03, 0x00, 0x07}));
}

TEST_F(SkillBarTest, SavedRecordsAreReadForgivingly) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::vector<int16_t> order;
  };
  // Each row starts with a selection of 1 and a count, which the returned order leaves out.
  // Reading stops at the count, at five entries or at the last complete pair of bytes, whichever
  // comes first. In the negative row FF FF is -1 and 80 00 is -32768, so only the 4 between them
  // remains.
  const Case cases[] = {
      {"count 9 reads five", {0, 1, 0, 9, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7}, {1, 2, 3, 4, 5}},
      {"four bytes with count 2", {0, 1, 0, 2}, {}},
      {"a missing half entry", {0, 1, 0, 2, 0, 4, 0}, {4}},
      {"negative entries skipped", {0, 1, 0, 3, 0xFF, 0xFF, 0, 4, 0x80, 0}, {4}},
      {"count 0", {0, 1, 0, 0, 0, 4}, {}},
      {"three bytes", {0, 1, 0}, {}},
  };
  for (const auto& c : cases) {
    CacheStore::Write(Key(), c.bytes);
    EXPECT_EQ(GameScreen::ReadSavedSkillHotkeys(u"Lan"), c.order) << c.what;
  }
  EXPECT_TRUE(GameScreen::ReadSavedSkillHotkeys(u"").empty());
  EXPECT_TRUE(GameScreen::ReadSavedSkillHotkeys(u"Nobody").empty());
}

TEST_F(SkillBarTest, RuleCSkipsLevelsSixtyToSixtyNineAndRuleDTakesTheFirstActive) {
  Template(3, 65, 0);
  Template(5, 20, 1);  // a support skill: active, not type 0
  Receive({Learned(30, 3), Learned(50, 5)}, -1);
  // Rule c finds no type-0 skill outside 60..69; rule d takes the first active in level order.
  EXPECT_EQ(Player()->selectedSkill->idTemplate, 5);
  // These are the edges of the skipped range: 69 is still inside and 59 just below it, so template
  // 3 wins although template 7 needs the higher level. The choice of 5 from the first list cannot
  // carry over, because 5 is not in this one.
  Template(7, 69, 0);
  Template(3, 59, 0);
  Receive({Learned(30, 3), Learned(70, 7)}, -1);
  EXPECT_EQ(Player()->selectedSkill->idTemplate, 3);
}

TEST_F(SkillBarTest, NoActiveSkillGivesOneEmptySlotAndNoSusano) {
  Template(3, 10, 5);  // not active
  auto susano = std::make_shared<Item>(127);
  Player()->arrItemBody.assign(20, nullptr);
  Player()->arrItemBody[14] = susano;
  Receive({Learned(30, 3)}, -1);
  // A reference, not a copy: the checks after the second Receive() read the rebuilt slots through
  // it, which requires the panel object to stay the same.
  const auto& slots = screen->skillButtonPanel->skillSlots;
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0]->actionId, 1021);
  EXPECT_EQ(slots[0]->style, 460);
  // One slot is centred as three are, with 31 per slot: 240 - 15 - 40 = 185.
  EXPECT_EQ(slots[0]->cx, 185);
  EXPECT_EQ(screen->susanoButton, nullptr);
  // With an active skill the susano button follows the slots.
  Template(3, 10, 0);
  Receive({Learned(30, 3)}, -1);
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[1], screen->susanoButton);
  EXPECT_EQ(slots[1]->cx, 185 + 31 + 4);
}

TEST_F(SkillBarTest, TheRoundButtonsStandAroundTheAttackButtonAndTheRechargeButtonRisesOnLowScreens) {
  Receive({Learned(70, 7)}, -1);
  const auto& attack = *screen->attackButton;
  EXPECT_EQ(attack.cx, 480 - 44 - 8);
  EXPECT_EQ(attack.cy, 320 - 44 - 14);
  // The attack button's corner is (428, 262), so its centre is (450, 284). The smaller buttons are
  // measured centre to centre by adding 12 to their corner; the shortcut button's corner is
  // therefore (447, 226).
  const int32_t centreX = attack.cx + 22, centreY = attack.cy + 22;
  EXPECT_EQ(screen->shortcutItemButton->cx + 12 - centreX, 9);
  EXPECT_EQ(screen->shortcutItemButton->cy + 12 - centreY, -46);
  EXPECT_EQ(screen->nextTargetButton->cx + 12 - centreX, -46);
  EXPECT_EQ(screen->autoAttackButton->cy, screen->shortcutItemButton->cy - 30);
  EXPECT_EQ(screen->bagButton->cx, screen->nextTargetButton->cx - 30);
  EXPECT_EQ(screen->firstRechargeButton->cy, 50);
  EXPECT_TRUE(screen->firstRechargeButton->isDisabled);
  // Changing the height moves nothing by itself; the rebuild after it lays the buttons out again.
  DataCenter::GetInstance().heightScreen = 240;
  screen->RebuildSkillButtonPanel();
  EXPECT_EQ(screen->firstRechargeButton->cy, 38);
  // A rebuild leaves no control of the old bar on the screen.
  size_t attackButtons = 0;
  for (const auto& c : screen->controls) {
    if (const auto* b = dynamic_cast<const Button*>(c.get()); b && b->actionId == 1020) ++attackButtons;
  }
  // Exactly one: a leftover from the old bar would give 2, and a button lost in the rebuild 0.
  EXPECT_EQ(attackButtons, 1u);
}

TEST_F(SkillBarTest, TheShortcutButtonUsesTheFirstBagItemOfItsTemplate) {
  // Written before Receive(), because building the bar is what loads the shortcut's item id from
  // the cache.
  CacheStore::WriteInt(GameScreen::ShortcutItemCacheKey, HpPotion);
  // The server names the skill the client would choose, so no selection request is queued ahead of
  // the item request checked below.
  Receive({Learned(70, 7)}, 70);
  EXPECT_EQ(screen->shortcutItemId, HpPotion);
  Player()->arrItemBag.assign(6, nullptr);
  // Index 4 is filled before 2 to show that the bag position decides, not the order of insertion.
  for (const int32_t index : {4, 2}) {
    auto item = std::make_shared<Item>(HpPotion);
    item->index = index;
    Player()->arrItemBag[static_cast<size_t>(index)] = item;
  }
  screen->UseShortcutItem();
  // The payload 00 02 is the bag index of the item used, not its template id.
  EXPECT_EQ(TakeQueued(), (Bytes{0x74, 0x00, 0x02, 0x00, 0x02}));
  // The bag holds no item of this template, so after the rebuild has picked up the new id, using
  // the shortcut sends nothing.
  CacheStore::WriteInt(GameScreen::ShortcutItemCacheKey, Weapon);
  screen->RebuildSkillButtonPanel();
  screen->UseShortcutItem();
  EXPECT_TRUE(TakeQueued().empty());
}

TEST(SkillCacheKeyTest, PlainNamesKeepTheirKeyAndEveryOtherNameGetsItsOwnValidKey) {
  Character::ResetForTests();
  EXPECT_EQ(GameScreen::GetSkillCacheKey(u"Lan_01-x"), "last_skill_Lan_01-x");
  // A character outside the plain set becomes a dot and four hex digits: ả is U+1EA3, hence
  // ".1ea3".
  EXPECT_EQ(GameScreen::GetSkillCacheKey(u"Bảo"), "last_skill_B.1ea3o");
  EXPECT_EQ(GameScreen::GetSkillCacheKey(u"../a b"), "last_skill_.002e.002e.002fa.0020b");
  // The dot itself is escaped, so a name spelled like an escape cannot imitate another name's key:
  // "a.0062" turns into "a.002e0062".
  EXPECT_NE(GameScreen::GetSkillCacheKey(u"a.0062"), GameScreen::GetSkillCacheKey(u"ab"));
  for (const auto* name : {u"Bảo", u"../a b", u"a.0062", u"..", u"x y"}) {
    EXPECT_TRUE(CacheStore::IsValidKey(GameScreen::GetSkillCacheKey(name)))
        << GameScreen::GetSkillCacheKey(name);
  }
  const auto player = Character::GetInstance();
  // An empty argument falls back to the player's own name, and to "default" when that is empty as
  // well.
  player->name.clear();
  EXPECT_EQ(GameScreen::GetSkillCacheKey(u""), "last_skill_default");
  player->name = u"Mai";
  EXPECT_EQ(GameScreen::GetSkillCacheKey(u""), "last_skill_Mai");
  Character::ResetForTests();
}

// The skills message from the test server, with the sample game data: the client's choice of the
// selected skill reaches the server.
class SkillBarServerTest : public ::testing::Test, public SessionFixture {
 protected:
  using Bytes = std::vector<uint8_t>;
  using TestServer = Tools::TestServer;

  void SetUp() override {
    CommandTable::ResetForTests();
    ItemMessageHandlers::Register(CommandTable::GetInstance());
    // Routes each received message into the command table, so the skills message takes the
    // registered handler's path to the game screen.
    handler->onMessage = [](Message& msg) { CommandTable::GetInstance().Dispatch(msg); };
    ASSERT_TRUE(
        DataCenter::GetInstance().ReadArrDataGame(Tools::GameDataWriter::Write(Tools::SampleWorld::Small())));
    Character::ResetForTests();
    Character::GetInstance()->name = u"Lan";
    game = GameScreen::GetInstance();
    game->skillButtonPanel = std::make_shared<HudPanel>(game.get(), HudPanel::AnchorBottomRight,
                                                        HudPanel::PanelTypeSkillCooldowns);
    DataCenter::GetInstance().widthScreen = 480;
    DataCenter::GetInstance().heightScreen = 320;
  }
  void TearDown() override {
    CommandTable::ResetForTests();
    GameScreen::ResetForTests();
    Character::ResetForTests();
  }
  // Sends the skills message and a -28 marker, and waits until both were handed over.
  void Deliver(TestServer& server, int16_t selected) {
    const std::vector<int16_t> ids(Tools::AccountWorld::SampleSkillIds.begin(),
                                   Tools::AccountWorld::SampleSkillIds.end());
    ASSERT_TRUE(server.Send(Tools::WorldMessages::SkillList(selected, ids)));
    ASSERT_TRUE(server.Send(Tools::ServerFrames::Plain(-28, {})));
    // The handler's count runs on over the whole test, so the second delivery waits for 2. The
    // marker is sent last, so its arrival means the skill list came before it.
    const int expected = ++markers;
    ASSERT_TRUE(TickUntil([&] { return handler->Count("-28") == expected; }));
  }
  // The client's frames after the login.
  std::vector<Bytes> FramesAfterLogin(TestServer& server) const {
    std::vector<Bytes> raw;
    const auto frames = server.Frames();
    // The first three frames belong to the login, so the client's first own request is at index 3
    // and WaitForFrames(4) waits for it.
    for (size_t i = 3; i < frames.size(); ++i) raw.push_back(frames[i].raw);
    return raw;
  }
  std::shared_ptr<GameScreen> game;
  int markers = 0;
};

TEST_F(SkillBarServerTest, TheClientNamesItsChoiceOnlyWhenTheServerNamedAnother) {
  TestServer server;
  ASSERT_TRUE(LogInOn(server));
  Deliver(server, -1);
  ASSERT_EQ(game->skillBarSkills.size(), 3u);
  EXPECT_EQ(game->skillBarSkills[0]->idTemplate, 7);
  ASSERT_TRUE(server.WaitForFrames(4));
  EXPECT_EQ(FramesAfterLogin(server), (std::vector<Bytes>{{0x7E, 0x00, 0x02, 0x00, 0x07}}));
  // Skill 4 is the template-7 skill: nothing to tell; the probe request comes next.
  Deliver(server, 4);
  // Silence cannot be waited for, so a request with a recognisable id (99, 0x63) follows. If it is
  // the fifth frame, the delivery before it caused none.
  GameService::SelectSkill(99);
  ASSERT_TRUE(server.WaitForFrames(5));
  EXPECT_EQ(FramesAfterLogin(server).back(), (Bytes{0x7E, 0x00, 0x02, 0x00, 0x63}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
