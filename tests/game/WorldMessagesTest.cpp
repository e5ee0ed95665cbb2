// The world message handlers of the game screen: monsters and combat, other
// players, ground items, character effects, hit points, timed actions, and what
// a message cut short leaves behind.
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>

#include "GameWorldFixture.h"
#include "core/DecimalParser.h"
#include "data/EffectTemplate.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MobTemplate.h"
#include "data/Party.h"
#include "data/Skill.h"
#include "data/SkillEffectTemplate.h"
#include "data/SkillTemplate.h"
#include "game/ActionProgressWindow.h"
#include "game/DeathWindow.h"
#include "game/FloatingText.h"
#include "game/GameMessageHandlers.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "render/FontTestSupport.h"
#include "testserver/ServerRecords.h"
#include "testserver/WorldEvents.h"
#include "ui/ScreenNotices.h"
#include "ui/UiWindow.h"
#include "world/ChatBubble.h"
#include "world/CompositeEffect.h"
#include "world/Effect.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/MovePoint.h"
#include "world/Npc.h"
#include "world/ParticleShowerEffect.h"
#include "world/PositionSender.h"
#include "world/SkillCastAnimation.h"

namespace Nuvero::Game::Testing::WorldMessagesTestFile {
namespace {

// Builds message payloads field by field, dispatches them through a command table with the real
// handlers registered, and checks the state left in the game screen, its characters, monsters,
// items, windows and floating texts. A handler has done its work when the dispatch returns, so
// each check follows its send directly. Payloads that end too early or name an index outside a
// table must leave the state as it was and log a bad message. Much of the state is static or sits
// in singletons, so tests clear or restore what they put there.
constexpr int32_t PlayerId = 1;
constexpr int32_t OtherId = 50;
constexpr int16_t MobId = 7;

// Gives each test a command table of its own, a player with id 1 at (400, 300), and small template
// tables whose index is the template id. The helpers add entities straight to the screen's lists,
// without a message, so that a test begins from known hit points and places.
class WorldMessagesTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    // The texts are a static list; one left by an earlier test would be taken for this test's
    // result by LastText.
    FloatingText::ClearAll();
    GameMessageHandlers::Register(table);
    GeneralMessages::Register(table);
    Player()->idEntity = PlayerId;
    Player()->SetXY(400, 300);
    auto& data = DataCenter::GetInstance();
    data.mobTemplates = {std::make_shared<MobTemplate>(0), std::make_shared<MobTemplate>(1)};
    // Template 1 is the kind that shows no miss text; AddMob uses template 0 unless told
    // otherwise.
    data.mobTemplates[1]->type = 8;
    // Effect kinds: 1 and 2 share kind 3, 4 is an HP regeneration (kind 6).
    data.effectTemplates.clear();
    for (int id = 0; id <= 4; ++id) data.effectTemplates.push_back(std::make_shared<EffectTemplate>(id));
    data.effectTemplates[0]->type = 9;
    data.effectTemplates[1]->type = 3;
    data.effectTemplates[2]->type = 3;
    data.effectTemplates[3]->type = 9;
    data.effectTemplates[4]->type = 6;
    // Slots 0 to 9 exist, which makes 10 the first slot outside the bag.
    Player()->arrItemBag.assign(10, nullptr);
  }
  void TearDown() override {
    FloatingText::ClearAll();
    GameWorldFixture::TearDown();
  }

  void Send(int8_t cmd, const DataWriter& body) {
    Message msg(cmd, body.ToByteArray());
    table.Dispatch(msg);
  }
  // A sub-command of the general family.
  void SendSub(int8_t sub, const DataWriter& body) {
    DataWriter whole;
    whole.WriteByte(sub);
    const auto bytes = body.ToByteArray();
    // The cast keeps the bits: byte 200 goes in as -56 and leaves as 200 again.
    for (uint8_t b : bytes) whole.WriteByte(static_cast<int8_t>(b));
    Send(GeneralMessages::Family, whole);
  }
  // Appends without looking for the id, so two monsters may share one. Place (420, 300) and height
  // 50 are the base of the knockback and text position checks.
  std::shared_ptr<Mob> AddMob(int16_t id, int64_t hp, int16_t templateId = 0) {
    auto mob = std::make_shared<Mob>();
    mob->idEntity = id;
    mob->id = templateId;
    mob->hp = mob->hpFull = hp;
    mob->SetXY(420, 300);
    mob->SetSize(40, 50);
    screen->vMob.push_back(mob);
    return mob;
  }
  std::shared_ptr<Character> AddOther(int32_t id) {
    auto other = std::make_shared<Character>(id);
    other->SetXY(450, 300);
    // Starting from 1000, a message with 940 hit points must show a drop of 60.
    other->hp = other->hpFull = 1000;
    screen->vChar.push_back(other);
    return other;
  }
  static void WriteCharacter(DataWriter& body, int32_t id, const std::u16string& name) {
    // The id stands in front of the character record, as the join message -102 expects it.
    body.WriteInt(id);
    Tools::ServerRecords::CharacterInfo info;
    info.name = name;
    Tools::ServerRecords::WriteCharacterInfo(body, info);
  }
  static const FloatingText* LastText() {
    const auto& texts = FloatingText::activeTexts;
    // Points into the list itself, so fetch it again after each send. Null means that no text is
    // active, which callers assert before reading.
    return texts.empty() ? nullptr : &texts.back();
  }

  CommandTable table;
};

// ---- Monsters and combat ------------------------------------------------------------

TEST_F(WorldMessagesTest, MonsterDamageShowsTheChangeByCriticalFlag) {
  struct Case {
    int32_t newHp;
    bool critical;
    std::u16string text;
    int32_t type;
  };
  // The change is counted from 1000: 700 gives 300, with the flag choosing type 0 or 1. A gain to
  // 1200 reads 200 without the flag but -200 with it, and an unchanged value gives the miss text
  // of type 2.
  for (const Case& c : {Case{700, false, u"300", 0}, Case{700, true, u"300", 1}, Case{1200, false, u"200", 0},
                        Case{1200, true, u"-200", 1}, Case{1000, false, u"Né đòn", 2}}) {
    // Joins both inputs into one number, so 700 with the flag reads 7001 in a failure.
    SCOPED_TRACE(c.newHp * 10 + c.critical);
    FloatingText::ClearAll();
    // Each round needs a single monster with this id, back at 1000 hit points.
    screen->vMob.clear();
    const auto mob = AddMob(MobId, 1000);
    DataWriter body;
    body.WriteShort(MobId);
    body.WriteInt(c.newHp);
    body.WriteBoolean(c.critical);
    Send(52, body);
    const auto* text = LastText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, c.text);
    EXPECT_EQ(text->type, c.type);
    // At the monster, height + 10 above it (and a random 0 to 9 lower).
    EXPECT_EQ(text->anchorX, mob->cx);
    // With the monster at y 300 and height 50 the text starts between 240 and 249; the range takes
    // in the random offset.
    EXPECT_GE((text->anchorY - text->baseHeight), mob->cy - (mob->height + 10));
    EXPECT_LE((text->anchorY - text->baseHeight), mob->cy - (mob->height + 10) + 9);
    EXPECT_EQ(mob->hp, c.newHp);
  }
}

TEST_F(WorldMessagesTest, MonsterOfKindEightShowsNoMissAndAMissingFlagCountsAsNotCritical) {
  AddMob(MobId, 1000, 1);
  DataWriter same;
  same.WriteShort(MobId);
  same.WriteInt(1000);
  same.WriteBoolean(false);
  Send(52, same);
  EXPECT_TRUE(FloatingText::activeTexts.empty());

  // The payload ends after the hit points. The flag is optional, so the message still counts: 1000
  // - 600 shows 400 as type 0.
  DataWriter noFlag;
  noFlag.WriteShort(MobId);
  noFlag.WriteInt(600);
  Send(52, noFlag);
  ASSERT_NE(LastText(), nullptr);
  EXPECT_EQ(LastText()->text, u"400");
  EXPECT_EQ(LastText()->type, 0);
  EXPECT_EQ(screen->vMob[0]->hp, 600);
}

TEST_F(WorldMessagesTest, MonsterAtZeroDiesKnockedBackByTheAttackersFacing) {
  const auto mob = AddMob(MobId, 1000);
  const auto attacker = AddOther(OtherId);
  // The attacker's facing decides the push: 2 turns the monster to 3 and sends it towards larger
  // x.
  attacker->dir = 2;
  mob->lastAttacker = attacker;
  DataWriter body;
  body.WriteShort(MobId);
  body.WriteInt(0);
  body.WriteBoolean(false);
  Send(52, body);
  EXPECT_EQ(mob->status, 5);
  EXPECT_EQ(mob->dir, 3);
  // The distance is read from the monster, so this checks the direction and the starting point,
  // not a fixed length.
  EXPECT_EQ(mob->targetX, 420 + mob->knockbackDistance);
  EXPECT_EQ(mob->targetY, 300);
  EXPECT_EQ(mob->motionStartX, 420);

  // Without a last attacker only the facing and the dying fields change.
  const auto lone = AddMob(MobId + 1, 50);
  // A marker value: if a knockback were worked out without an attacker, 11 would be overwritten.
  lone->targetX = 11;
  lone->dir = 2;
  DataWriter again;
  again.WriteShort(MobId + 1);
  again.WriteInt(0);
  Send(52, again);
  EXPECT_EQ(lone->status, 5);
  EXPECT_EQ(lone->dir, 3);
  EXPECT_EQ(lone->targetX, 11);
}

TEST_F(WorldMessagesTest, RemovalTakesEveryMonsterWithTheIdAndDeathLeavesItListed) {
  // Two entries with one id show that removal does not stop at the first match; the third, with
  // another id, must stay.
  AddMob(MobId, 10);
  AddMob(MobId, 10);
  AddMob(MobId + 1, 10);
  DataWriter body;
  body.WriteShort(MobId);
  Send(0, body);
  ASSERT_EQ(screen->vMob.size(), 1u);
  DataWriter death;
  death.WriteShort(MobId + 1);
  // Command 6 changes the status and keeps the entry, while command 0 above takes entries out of
  // the list.
  Send(6, death);
  ASSERT_EQ(screen->vMob.size(), 1u);
  EXPECT_EQ(screen->vMob[0]->status, 4);
}

TEST_F(WorldMessagesTest, CharacterDamageShowsDodgeAndLargeManaLosses) {
  struct Case {
    int32_t oldHp, newHp, oldMp, newMp;
    std::u16string text;
    // A type of -1 marks a row where no text may appear.
    int32_t type;
    int64_t storedMp;
  };
  // Equal hit points give the dodge text. A mana loss of 1500 is shown and one of 500 is not. A
  // new mana of -100 is stored as 0, so the loss from 1500 reads -1500 and not -1600. The last row
  // is plain damage, 500 - 380 = 120.
  for (const Case& c :
       {Case{500, 500, 0, 0, u"Né đòn", 5, 0}, Case{500, 600, 5000, 3500, u"-1500", 13, 3500},
        Case{500, 600, 5000, 4500, u"", -1, 4500}, Case{500, 600, 1500, -100, u"-1500", 13, 0},
        Case{500, 380, 100, 100, u"120", 3, 100}}) {
    SCOPED_TRACE(c.newMp);
    FloatingText::ClearAll();
    Player()->hp = c.oldHp;
    Player()->mp = c.oldMp;
    DataWriter body;
    body.WriteInt(PlayerId);
    // Mana comes before hit points in this message; both are four bytes, so a swap would still
    // parse and only show up as wrong values.
    body.WriteInt(c.newMp);
    body.WriteInt(c.newHp);
    body.WriteBoolean(false);
    Send(55, body);
    if (c.type < 0) {
      EXPECT_TRUE(FloatingText::activeTexts.empty());
    } else {
      ASSERT_NE(LastText(), nullptr);
      EXPECT_EQ(LastText()->text, c.text);
      EXPECT_EQ(LastText()->type, c.type);
    }
    EXPECT_EQ(Player()->mp, c.storedMp);
    EXPECT_EQ(Player()->hp, c.newHp);
  }
}

TEST_F(WorldMessagesTest, CharacterDamageToZeroReadsTheDeathPlace) {
  const auto other = AddOther(OtherId);
  DataWriter body;
  body.WriteInt(OtherId);
  body.WriteInt(0);
  // A value below zero counts as death: it is stored as 0, and the death place is read from the
  // rest of the payload.
  body.WriteInt(-5);
  body.WriteBoolean(true);
  body.WriteShort(123);
  body.WriteShort(321);
  body.WriteUTF(u"Sói");
  Send(55, body);
  EXPECT_EQ(other->hp, 0);
  EXPECT_EQ(other->deathX, 123);
  EXPECT_EQ(other->deathY, 321);
  // Either state is accepted, since death may pass through a dying phase first.
  EXPECT_TRUE(other->IsDead() || other->status == Character::StatusDying);

  // Cut inside the death place: nothing changes.
  const auto second = AddOther(OtherId + 1);
  DataWriter cut;
  cut.WriteInt(OtherId + 1);
  cut.WriteInt(0);
  cut.WriteInt(0);
  cut.WriteBoolean(false);
  // The x of the death place is there but its y is missing. Hit points of 1000 afterwards show
  // that the handler reads the whole message before it applies the new value.
  cut.WriteShort(9);
  Send(55, cut);
  EXPECT_EQ(second->hp, 1000);
  EXPECT_TRUE(Logged("bad message 55"));
}

TEST_F(WorldMessagesTest, CloneSkillFollowsClassAndLevel) {
  // Level 40 belongs to the lower group and 41 to the next one, so the pair fixes the boundary for
  // class 3.
  EXPECT_EQ(GameScreen::PhanThanSkillIndex(3, 40), 125);
  EXPECT_EQ(GameScreen::PhanThanSkillIndex(3, 41), 173);
  EXPECT_EQ(GameScreen::PhanThanSkillIndex(1, 1), 3);
  EXPECT_EQ(GameScreen::PhanThanSkillIndex(5, 99), 287);
  // Classes 0 and 6 lie just outside 1 to 5 and have no clone skill, whatever the level.
  EXPECT_EQ(GameScreen::PhanThanSkillIndex(0, 40), -1);
  EXPECT_EQ(GameScreen::PhanThanSkillIndex(6, 40), -1);
}

TEST_F(WorldMessagesTest, OwnAttackOnAMonsterOnlyUpdatesManaAndTheLastAttacker) {
  auto& skills = DataCenter::GetInstance().skills;
  // Three entries make index 2 the last valid one and index 3 the first outside.
  skills.assign(3, nullptr);
  skills[2] = std::make_shared<Skill>();
  const auto mob = AddMob(MobId, 100);
  DataWriter body;
  body.WriteInt(PlayerId);
  body.WriteInt(77);
  body.WriteShort(2);
  body.WriteShort(MobId);
  Send(61, body);
  EXPECT_EQ(Player()->mp, 77);
  EXPECT_EQ(mob->lastAttacker, Player());
  // No cast animation starts for the player's own attack when the message comes back; another
  // start here would play it over the local one.
  EXPECT_EQ(Player()->skillAnimation, nullptr);

  // A skill index outside the table changes nothing.
  DataWriter outside;
  outside.WriteInt(PlayerId);
  outside.WriteInt(5);
  outside.WriteShort(3);
  outside.WriteShort(MobId);
  Send(61, outside);
  // The 5 stands before the bad index in the payload, yet 77 remains: the index is checked before
  // the mana is stored.
  EXPECT_EQ(Player()->mp, 77);
  EXPECT_TRUE(Logged("bad message 61"));
  // The skill table belongs to the shared DataCenter, so the entries made here are taken out by
  // hand.
  skills.clear();
}

// ---- Other players ------------------------------------------------------------------

TEST_F(WorldMessagesTest, AddingAPresentPlayerLeavesOneEntryAtTheEnd) {
  const auto old = AddOther(OtherId);
  // Without a label on the old entry, the comparison at the end would hold between two null
  // pointers and prove nothing.
  old->clanInfo = std::make_shared<ClanTag>();
  AddOther(OtherId + 1);
  DataWriter body;
  WriteCharacter(body, OtherId, u"Lan");
  Send(-102, body);
  ASSERT_EQ(screen->vChar.size(), 2u);
  EXPECT_EQ(screen->vChar[0]->idEntity, OtherId + 1);
  EXPECT_EQ(screen->vChar[1]->idEntity, OtherId);
  // The present player is replaced by a new object, not updated in place, so a pointer kept from
  // before the message no longer refers to the listed one.
  EXPECT_NE(screen->vChar[1], old);
  // The join record does not bring the label; the very same object is handed over from the old
  // entry.
  EXPECT_EQ(screen->vChar[1]->clanInfo, old->clanInfo);
}

TEST_F(WorldMessagesTest, PendingClanLabelGoesToThePlayerWhoJoins) {
  DataWriter label;
  label.WriteInt(OtherId);
  label.WriteUTF(u"Rồng");
  label.WriteUTF(u"Lan");
  label.WriteByte(2);
  Send(-88, label);
  // No player with this id is listed yet, so the label waits in the map under the id.
  ASSERT_EQ(screen->clanTagPending.count(OtherId), 1u);
  DataWriter join;
  WriteCharacter(join, OtherId, u"Lan");
  Send(-102, join);
  ASSERT_EQ(screen->vChar.size(), 1u);
  ASSERT_NE(screen->vChar[0]->clanInfo, nullptr);
  EXPECT_EQ(screen->vChar[0]->clanInfo->clanName, u"Rồng");
  EXPECT_EQ(screen->vChar[0]->clanInfo->role, 2);
  // Handing the label over also takes it out of the map, or it would go on counting towards the
  // limit.
  EXPECT_TRUE(screen->clanTagPending.empty());

  // An empty clan name clears a present player's label.
  DataWriter none;
  none.WriteInt(OtherId);
  // With an empty name the payload may end here: the name and role that follow a real label are
  // not needed.
  none.WriteUTF(u"");
  Send(-88, none);
  EXPECT_EQ(screen->vChar[0]->clanInfo, nullptr);
}

TEST_F(WorldMessagesTest, PendingLabelsBeyondTheLimitEmptyTheMapFirst) {
  // Runs from 0 to the limit inclusive, so a limit of 512 gives 513 entries, one above it.
  for (int32_t id = 0; id <= static_cast<int32_t>(GameScreen::MaxPendingClanTags); ++id)
    screen->clanTagPending[5000 + id] = nullptr;
  ASSERT_EQ(screen->clanTagPending.size(), 513u);
  DataWriter label;
  label.WriteInt(OtherId);
  label.WriteUTF(u"");
  Send(-88, label);
  // The map is emptied before the new label goes in, so the new one survives alone. An empty label
  // is also kept as an entry, since the player may still join.
  EXPECT_EQ(screen->clanTagPending.size(), 1u);
  EXPECT_EQ(screen->clanTagPending.count(OtherId), 1u);
}

TEST_F(WorldMessagesTest, MovesOnlyOtherPlayersAndTeleportsEndTheOwnLoading) {
  DataWriter move;
  move.WriteInt(PlayerId);
  move.WriteShort(10);
  move.WriteShort(20);
  Send(123, move);
  // A move message for the player's own id is dropped; neither the queue nor the current move
  // point may be touched.
  EXPECT_TRUE(Player()->vPointMove.empty());
  EXPECT_EQ(Player()->pointMove, nullptr);

  // A static flag, so it is set before each teleport and put back to false at the end for the
  // tests that follow.
  GameScreen::isWaitingForMap = true;
  DataWriter place;
  place.WriteInt(PlayerId);
  place.WriteShort(640);
  place.WriteShort(280);
  Send(102, place);
  EXPECT_FALSE(GameScreen::isWaitingForMap);
  EXPECT_EQ(Player()->cx, 640);
  // The synced position must follow the teleport, or the sender would go on comparing with the old
  // place.
  EXPECT_EQ(PositionSender::syncedX, 640);
  EXPECT_EQ(PositionSender::syncedY, 280);

  const auto other = AddOther(OtherId);
  GameScreen::isWaitingForMap = true;
  DataWriter placeOther;
  placeOther.WriteInt(OtherId);
  placeOther.WriteShort(700);
  placeOther.WriteShort(290);
  Send(102, placeOther);
  EXPECT_EQ(other->cx, 700);
  // Moving another player must not end the wait for the player's own map.
  EXPECT_TRUE(GameScreen::isWaitingForMap);
  GameScreen::isWaitingForMap = false;
}

TEST_F(WorldMessagesTest, ALeavingPlayerStillWalkingFinishesFirst) {
  const auto walker = AddOther(OtherId);
  // One queued point is enough to count as still walking.
  walker->vPointMove.push_back(std::make_shared<MovePoint>(int16_t{500}, int16_t{300}, 1));
  AddOther(OtherId + 1);
  DataWriter body;
  body.WriteInt(OtherId);
  Send(-101, body);
  // The walker stays in vChar while it is also noted in vCharWaitRemove, so both entries are still
  // listed.
  EXPECT_EQ(screen->vChar.size(), 2u);
  ASSERT_EQ(screen->vCharWaitRemove.size(), 1u);
  DataWriter idle;
  idle.WriteInt(OtherId + 1);
  Send(-101, idle);
  // The idle player goes at once; the one entry left is the walker.
  EXPECT_EQ(screen->vChar.size(), 1u);
}

// ---- Ground items, effects, hit points, timed actions -------------------------------

TEST_F(WorldMessagesTest, GroundItemListReplacesTheItemsOnlyWhenWhole) {
  screen->vItemMap.push_back(std::make_shared<ItemMap>());
  DataWriter cut;
  cut.WriteShort(2);
  Tools::ServerRecords::WriteGroundItem(cut, {1, PlainItem, 10, 20, -1, 1});
  // The count promises two items, but the second record stops after four bytes. The old list must
  // stay, not be replaced by the one item that could be read.
  cut.WriteInt(-1);
  SendSub(-119, cut);
  EXPECT_EQ(screen->vItemMap.size(), 1u);

  DataWriter two;
  two.WriteShort(2);
  Tools::ServerRecords::WriteGroundItem(two, {1, PlainItem, 10, 20, -1, 1});
  Tools::ServerRecords::WriteGroundItem(two, {2, PlainItem, 30, 40, -1, 1});
  SendSub(-119, two);
  ASSERT_EQ(screen->vItemMap.size(), 2u);
  EXPECT_EQ(screen->vItemMap[1]->cx, 30);
  EXPECT_EQ(screen->vItemMap[1]->targetY, 40);

  DataWriter none;
  // A count of zero is a whole message, so unlike the cut one it does empty the list.
  none.WriteShort(0);
  SendSub(-119, none);
  EXPECT_TRUE(screen->vItemMap.empty());
}

TEST_F(WorldMessagesTest, PickingFiveOntoTwentyTellsFive) {
  std::vector<std::u16string> chat;
  std::vector<std::u16string> toasts;
  // The callbacks are static and capture local variables by reference, so the defaults must be
  // back before this test returns.
  Character::currencyNotices.addChatLog = [&](int32_t channel, const std::u16string& sender,
                                              const std::u16string& text) {
    EXPECT_EQ(channel, 7);
    EXPECT_EQ(sender, u"Thông báo");
    chat.push_back(text);
  };
  Character::currencyNotices.showMessage = [&](const std::u16string& text, int32_t color) {
    EXPECT_EQ(color, -1);
    toasts.push_back(text);
  };
  DataCenter::GetInstance().itemTemplates[PlainItem]->name = u"Đá";
  Player()->arrItemBag[3] = std::make_shared<Item>(PlainItem, false, 20);
  auto ground = std::make_shared<ItemMap>();
  ground->idEntity = 9;
  ground->SetXY(410, 300);
  screen->vItemMap.push_back(ground);

  DataWriter body;
  body.WriteShort(9);
  body.WriteInt(PlayerId);
  body.WriteShort(PlainItem);
  body.WriteBoolean(false);
  body.WriteLong(0);
  // This is the new total in the slot, not the number gained: 25 over the 20 already there is
  // announced as 5.
  body.WriteInt(25);
  body.WriteShort(3);
  Send(59, body);

  ASSERT_NE(Player()->arrItemBag[3], nullptr);
  EXPECT_EQ(Player()->arrItemBag[3]->GetAmount(), 25);
  ASSERT_EQ(chat.size(), 1u);
  EXPECT_EQ(chat[0], u"Bạn nhận được 5 Đá");
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0], chat[0]);
  EXPECT_TRUE(ground->isPickedUp);
  // The item is only marked here and given 20 ticks; the test leaves its later removal from the
  // list aside.
  EXPECT_EQ(ground->removeTicks, 20);
  Character::currencyNotices = Character::CurrencyNotices::Defaults();
}

TEST_F(WorldMessagesTest, PickupOfAnUnlistedItemOrIntoAMissingBagSlotChangesNothing) {
  auto ground = std::make_shared<ItemMap>();
  ground->idEntity = 9;
  screen->vItemMap.push_back(ground);
  DataWriter unlisted;
  // Item 8 is not on the ground, so the handler stops after the ids and the short payload is no
  // error.
  unlisted.WriteShort(8);
  unlisted.WriteInt(PlayerId);
  Send(59, unlisted);
  EXPECT_FALSE(ground->isPickedUp);

  DataWriter outside;
  outside.WriteShort(9);
  outside.WriteInt(PlayerId);
  outside.WriteShort(PlainItem);
  outside.WriteBoolean(false);
  outside.WriteLong(0);
  outside.WriteInt(25);
  // One past the ten slots of the bag. The slot is the last field, so the ground item may be
  // marked as picked up only after it has been checked.
  outside.WriteShort(10);
  Send(59, outside);
  EXPECT_EQ(ground->removeTicks, 0);
  EXPECT_TRUE(Logged("bad message 59"));
}

TEST_F(WorldMessagesTest, EffectOfAKindReplacesTheOldOneAndRegenerationReadiesThePotion) {
  auto write = [](int32_t charId, int16_t effectId) {
    DataWriter body;
    body.WriteInt(charId);
    body.WriteShort(effectId);
    body.WriteInt(5);
    // The start time is the test clock's own, so the effect is fresh with its full 60000 ms ahead.
    body.WriteLong(StartMillis);
    body.WriteInt(60000);
    return body;
  };
  // Both effects are of kind 3, so the second takes the place of the first although their ids
  // differ.
  Send(50, write(PlayerId, 1));
  Send(50, write(PlayerId, 2));
  ASSERT_EQ(Player()->vEffect.size(), 1u);
  EXPECT_EQ(Player()->vEffect[0]->id, 2);

  const auto other = AddOther(OtherId);
  screen->hpPotionCooldown = 300;
  Send(50, write(OtherId, 4));
  // The cooldown belongs to the screen, yet an effect of kind 6 clears it even when another
  // character receives it.
  EXPECT_EQ(screen->hpPotionCooldown, 0);
  ASSERT_EQ(other->vEffect.size(), 1u);

  DataWriter remove;
  remove.WriteInt(OtherId);
  remove.WriteShort(4);
  Send(51, remove);
  EXPECT_TRUE(other->vEffect.empty());
}

TEST_F(WorldMessagesTest, ShowersShakeAndReplaceTheirRunningShower) {
  screen->maxX = 1000;
  screen->maxY = 600;
  auto play = [this](int16_t effectId) {
    DataWriter body;
    body.WriteInt(PlayerId);
    body.WriteShort(effectId);
    Send(3, body);
  };
  play(GameScreen::ShakeShowerEffectId);
  EXPECT_EQ(screen->screenShakeTicks, 120);
  ASSERT_EQ(screen->particleShowers.size(), 1u);
  EXPECT_EQ(screen->particleShowers[0]->particleType, ParticleShowerEffect::TypeSeven);
  EXPECT_EQ(screen->particleShowers[0]->particles.size(), 600u);

  play(GameScreen::RainShowerEffectId);
  // The same shower twice leaves one: the count of two is the shake shower and the newer rain.
  play(GameScreen::RainShowerEffectId);
  ASSERT_EQ(screen->particleShowers.size(), 2u);
  EXPECT_EQ(screen->particleShowers[1]->particleType, 8);
  EXPECT_EQ(screen->particleShowers[1]->particles.size(), 3000u);

  // An id that is neither shower goes to the character as an attached effect and leaves the shower
  // list alone.
  play(5);
  EXPECT_EQ(Player()->attachedEffects.size(), 1u);
}

TEST_F(WorldMessagesTest, HitPointDropsFloatAboveTheCharacterByWho) {
  const auto other = AddOther(OtherId);
  DataWriter otherHp;
  otherHp.WriteInt(OtherId);
  otherHp.WriteInt(940);
  Send(70, otherHp);
  ASSERT_NE(LastText(), nullptr);
  EXPECT_EQ(LastText()->text, u"60");
  EXPECT_EQ(LastText()->type, 0);
  // For a character the text starts 28 above the height, where a monster's starts 10 above; the
  // random offset of 0 to 9 is the same.
  EXPECT_GE((LastText()->anchorY - LastText()->baseHeight), other->cy - (other->height + 28));
  EXPECT_LE((LastText()->anchorY - LastText()->baseHeight), other->cy - (other->height + 28) + 9);
  EXPECT_EQ(other->hp, 940);

  DataWriter ownHp;
  // Command 66 is about the player and carries no id. The fixture's player has 100 hit points, so
  // 40 left shows 60.
  ownHp.WriteInt(40);
  Send(66, ownHp);
  EXPECT_EQ(LastText()->text, u"60");
  EXPECT_EQ(LastText()->type, 3);
  EXPECT_EQ(Player()->hp, 40);

  DataWriter full;
  full.WriteInt(OtherId);
  // The maximum comes first and the current value second; 2000 and 1500 differ so that a swap is
  // noticed.
  full.WriteInt(2000);
  full.WriteInt(1500);
  Send(71, full);
  EXPECT_EQ(other->hpFull, 2000);
  EXPECT_EQ(other->hp, 1500);
}

TEST_F(WorldMessagesTest, CooldownZeroReadiesTheSkill) {
  auto skill = std::make_shared<Skill>();
  skill->idTemplate = 12;
  skill->time = StartMillis + 99999;
  // The empty first slot checks that the search by template id steps over null entries.
  screen->skillBarSkills = {nullptr, skill};
  DataWriter body;
  body.WriteInt(345);
  body.WriteShort(12);
  body.WriteLong(0);
  Send(-85, body);
  // The message holds the time left, while the skill stores the moment it is ready: 0 gives the
  // current clock and 1500 gives 1500 ms after it.
  EXPECT_EQ(skill->time, StartMillis);
  EXPECT_EQ(Player()->mp, 345);
  DataWriter later;
  later.WriteInt(345);
  later.WriteShort(12);
  later.WriteLong(1500);
  Send(-85, later);
  EXPECT_EQ(skill->time, StartMillis + 1500);
}

TEST_F(WorldMessagesTest, TimedActionOpensTheWindowOnlyForThePlayer) {
  const auto progressWindows = [this] {
    int n = 0;
    // Looks through the whole stack, so a progress window covered by another one is counted too.
    for (const auto& window : screen->windowStack)
      n += dynamic_cast<ActionProgressWindow*>(window.get()) != nullptr;
    return n;
  };
  // The short form has no character id and means the player. The longer one below adds an id and a
  // held item, and must not open a second window.
  DataWriter own;
  own.WriteInt(4000);
  own.WriteUTF(u"Đang hái");
  own.WriteByte(2);
  Send(4, own);
  ASSERT_EQ(progressWindows(), 1);
  const auto* window = dynamic_cast<ActionProgressWindow*>(screen->GetTopWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->durationMs, 4000);
  EXPECT_EQ(window->actionType, 2);

  const auto other = AddOther(OtherId);
  DataWriter forOther;
  forOther.WriteInt(4000);
  forOther.WriteUTF(u"Đang hái");
  forOther.WriteByte(2);
  forOther.WriteInt(OtherId);
  forOther.WriteShort(321);
  Send(4, forOther);
  EXPECT_EQ(progressWindows(), 1);
  EXPECT_EQ(other->heldItemTemplateId, 321);

  screen->pickupCooldown = 10;
  DataWriter end;
  end.WriteInt(OtherId);
  Send(7, end);
  // -1 stands for holding nothing; the end message takes away what the start message put there.
  EXPECT_EQ(other->heldItemTemplateId, -1);
  // The end message sets this cooldown to 1000 even though another player's action ended.
  EXPECT_EQ(screen->pickupCooldown, 1000);
  EXPECT_EQ(progressWindows(), 1);

  // The player's own end closes it.
  DataWriter ownEnd;
  ownEnd.WriteInt(PlayerId);
  Send(7, ownEnd);
  EXPECT_EQ(progressWindows(), 0);
}

TEST_F(WorldMessagesTest, ARevivalClosesTheDeathWindowOnTop) {
  const auto other = AddOther(OtherId);
  other->hp = 0;
  other->status = Character::StatusDead;
  screen->OpenWindow(std::make_shared<DeathWindow>(screen.get()));
  ASSERT_NE(dynamic_cast<DeathWindow*>(screen->GetTopWindow()), nullptr);
  DataWriter body;
  body.WriteInt(OtherId);
  body.WriteInt(500);
  // This is the maximum mana; the message gives the hit points before it.
  body.WriteInt(80);
  Send(49, body);
  EXPECT_EQ(other->hp, 500);
  EXPECT_EQ(other->mpFull, 80);
  EXPECT_FALSE(other->IsDead());
  // The check is on the top window alone, and the revived character here is another player, not
  // the own one.
  EXPECT_EQ(dynamic_cast<DeathWindow*>(screen->GetTopWindow()), nullptr);
}

TEST_F(WorldMessagesTest, NpcSpeechByListIndex) {
  // The bubble is measured in the small font.
  struct Fonts {
    // Sets up the fonts in its constructor and takes them down in its destructor, so a failed
    // assertion that leaves the test early still resets the static font state. InitRenderers comes
    // last, once the faces and the zoom are in place.
    Fonts() {
      face = std::make_shared<FixedFace>(8);
      Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace = face;
      Graphics::fontAtlasZoom = 1;
      GameFont::InitRenderers();
    }
    ~Fonts() {
      GameFont::ResetForTests();
      Graphics::ResetFontsForTests();
      Engine::Rendering::GlyphMetricsTable::ResetForTests();
    }
    std::shared_ptr<FixedFace> face;
  } fonts;
  screen->vNpc.push_back(std::make_shared<Npc>(0, 2, 100, 300));
  DataWriter inside;
  inside.WriteShort(0);
  inside.WriteUTF(u"Chào");
  Send(-48, inside);
  ASSERT_NE(screen->vNpc[0]->chatBubble, nullptr);
  EXPECT_EQ(screen->vNpc[0]->chatBubble->lines, std::vector<std::u16string>{u"Chào"});
  DataWriter past;
  // With one NPC listed, index 1 equals the list's size and is the first invalid one; the old
  // bubble must keep its text.
  past.WriteShort(1);
  past.WriteUTF(u"Hết");
  Send(-48, past);
  EXPECT_EQ(screen->vNpc[0]->chatBubble->lines, std::vector<std::u16string>{u"Chào"});
  EXPECT_TRUE(Logged("bad message -48"));
}

// ---- Messages cut short -------------------------------------------------------------

TEST_F(WorldMessagesTest, AMessageCutInsideARequiredFieldChangesNothing) {
  const auto mob = AddMob(MobId, 1000);
  const auto other = AddOther(OtherId);
  // Each payload stops inside its last required field.
  struct Case {
    int8_t cmd;
    std::vector<uint8_t> bytes;
  };
  // Numbers are written high byte first: {0, MobId} is a whole 16-bit id, and the two zeros after
  // it in the first row are half of a 32-bit value. The comment on each row names the field that
  // is cut.
  const std::vector<Case> cases = {
      {52, {0, MobId, 0, 0}},                         // new hp
      {-36, {0, MobId, 0}},                           // hp
      {-9, {0, MobId, 4, 1, 0, 1}},                   // y
      {57, {0, MobId, 0, 5, 1, 0, 0}},                // hp
      {55, {0, 0, 0, OtherId, 0, 0, 0, 0, 0, 0, 0}},  // new hp
      {70, {0, 0, 0, OtherId, 0, 0}},                 // hp
      {69, {0, 0, 0, OtherId, 0, 0, 0, 9, 0}},        // mp
      {-15, {0, 0, 0}},                               // char id
      {49, {0, 0, 0, OtherId, 0, 0, 0, 1}},           // mpFull
      {50, {0, 0, 0, OtherId, 0, 4, 0, 0}},           // value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.cmd));
    Message msg(c.cmd, c.bytes);
    table.Dispatch(msg);
    EXPECT_TRUE(Logged("bad message " + std::to_string(c.cmd)));
  }
  // Checked once after all the rows, because both entities are shared and a change by any of the
  // messages would still be visible here.
  EXPECT_EQ(mob->hp, 1000);
  EXPECT_EQ(mob->status, 0);
  EXPECT_EQ(mob->cx, 420);
  EXPECT_EQ(other->hp, 1000);
  EXPECT_EQ(other->typePK, 0);
  EXPECT_TRUE(other->vEffect.empty());
  EXPECT_TRUE(FloatingText::activeTexts.empty());
}

// ---- Inline messages of the dispatcher ---------------------------------------------

TEST_F(WorldMessagesTest, TheInlineTextEffectNpcAndWindowMessages) {
  // Takes a whole frame as the server's writers build it; the payload starts at index 3, behind
  // the command byte and the two length bytes.
  const auto dispatch = [this](const std::vector<uint8_t>& frame) {
    // A plain frame: the command, a 16-bit length, the payload.
    Message msg(static_cast<int8_t>(frame[0]), std::vector<uint8_t>(frame.begin() + 3, frame.end()));
    table.Dispatch(msg);
  };
  auto& toasts = ToastMessage::GetInstance();
  auto& data = DataCenter::GetInstance();
  // DataCenter outlives the test, so the screen shown before is kept and put back after the
  // toasts.
  const auto shownBefore = data.currentScreen;
  data.currentScreen = screen;
  dispatch(Tools::WorldMessages::InfoMessage(u"Chào mừng", std::nullopt));
  dispatch(Tools::WorldMessages::InfoMessage(u"Lặng lẽ", true));
  dispatch(Tools::WorldMessages::RedMessage(u"Nguy hiểm"));
  ASSERT_EQ(toasts.queue.size(), 3u);
  EXPECT_EQ(toasts.queue[0]->text, u"Chào mừng");
  EXPECT_EQ(toasts.queue[0]->color, static_cast<int32_t>(0xFFFFFFFFu));
  EXPECT_EQ(toasts.queue[1]->text, u"Lặng lẽ");
  EXPECT_EQ(toasts.queue[2]->color, static_cast<int32_t>(0xFFFF0000u));
  EXPECT_TRUE(Logged("[Nuvero-Handler] Server gửi InfoMessage dialog: 'Chào mừng'"));
  data.currentScreen = shownBefore;

  // Effect 327 is kept once: a new one takes the slot, one with no runs stops it.
  dispatch(Tools::WorldMessages::CompositeEffect(12, 100, 200, 1));
  dispatch(Tools::WorldMessages::CompositeEffect(327, 300, 250, 3));
  ASSERT_EQ(screen->compositeEffects.size(), 2u);
  EXPECT_EQ(screen->compositeEffects[0]->templateId, 12);
  EXPECT_EQ(screen->compositeEffects[0]->cx, 100);
  // Holding the pointer lets the test look at this effect after the screen has let go of its own
  // reference.
  const auto kept = screen->compositeEffects[1];
  EXPECT_EQ(screen->effect327, kept);
  EXPECT_EQ(kept->loopsLeft, 3);
  dispatch(Tools::WorldMessages::CompositeEffect(327, 300, 250, 0));
  EXPECT_EQ(kept->loopsLeft, 0);
  EXPECT_EQ(screen->effect327, nullptr);
  // The message with no runs still adds its entry: effect 12, the stopped 327 and the new one make
  // three.
  EXPECT_EQ(screen->compositeEffects.size(), 3u);

  // NPC state by list index; hiding the target clears it, an unknown index is ignored.
  const auto npc = std::make_shared<Npc>(0, 2, 100, 300);
  screen->vNpc.push_back(npc);
  screen->selectedTarget = npc;
  dispatch(Tools::WorldMessages::NpcState(0, 1, 150, 320));
  EXPECT_EQ(npc->status, 1);
  EXPECT_EQ(npc->cx, 150);
  // A state other than hidden moves the NPC but leaves it as the target.
  EXPECT_EQ(screen->selectedTarget, npc);
  dispatch(Tools::WorldMessages::NpcState(0, Entity::StatusHidden, 160, 320));
  EXPECT_EQ(npc->status, Entity::StatusHidden);
  EXPECT_EQ(screen->selectedTarget, nullptr);
  // Index 1 is one past the single NPC and -1 is below the list; x must stay 160 after both.
  dispatch(Tools::WorldMessages::NpcState(1, 2, 999, 999));
  dispatch(Tools::WorldMessages::NpcState(-1, 2, 999, 999));
  EXPECT_EQ(npc->cx, 160);

  // -14 closes a feature window on top, and nothing else.
  auto dialog = std::make_shared<UiWindow>(screen.get());
  // A plain window on another layer: the message must leave it open. It is then closed by hand so
  // that the feature window is on top for the second try.
  dialog->layer = 3;
  auto feature = std::make_shared<FeatureWindow>(screen.get());
  screen->OpenWindow(dialog);
  dispatch(Tools::WorldMessages::CloseTopFeatureWindow());
  EXPECT_TRUE(screen->HasWindow(dialog.get()));
  screen->CloseWindow(dialog.get());
  screen->OpenWindow(feature);
  dispatch(Tools::WorldMessages::CloseTopFeatureWindow());
  EXPECT_FALSE(screen->HasWindow(feature.get()));
}

TEST_F(WorldMessagesTest, JoiningAMapDropsTheOldMapsFloatingTexts) {
  // The static text list is not tied to a map, so the join handler has to empty it itself.
  FloatingText::AddText(u"+10", Player(), 40, 0);
  ASSERT_FALSE(FloatingText::activeTexts.empty());
  Message join(-103, Head(0, 0, 400, 300).ToByteArray());
  table.Dispatch(join);
  EXPECT_TRUE(FloatingText::activeTexts.empty());
}

// ---- What the player's own actions put into the world --------------------------------

TEST_F(WorldMessagesTest, SkillNameBubblesSummonedDecorationsAndTheLandingPuff) {
  // The name bubble is measured with a font, so fonts must exist before the first cast.
  UseTestFonts();
  auto& data = DataCenter::GetInstance();
  // Filled from 0 without gaps so that each index equals its template id, up to and beyond the 39
  // used below.
  for (int16_t id = 0; id <= 40; ++id) {
    auto templ = std::make_shared<SkillTemplate>(id);
    templ->name = u"Chiêu " + DecimalParser::ToText(id);
    data.skillTemplates.push_back(templ);
  }
  // Template 5 names itself above the player's head; template 3 does not.
  const auto cast = [&](int16_t templateId) {
    auto skill = std::make_shared<Skill>();
    skill->idTemplate = templateId;
    // Clears what the previous cast left; an old bubble, animation or status could decide the
    // outcome of the next cast.
    Player()->chatBubble.reset();
    Player()->skillAnimation.reset();
    Player()->status = Entity::StatusStanding;
    Player()->UseSkill(skill, nullptr);
  };
  cast(3);
  EXPECT_EQ(Player()->chatBubble, nullptr);
  cast(5);
  ASSERT_NE(Player()->chatBubble, nullptr);
  EXPECT_EQ(Player()->chatBubble->lines, std::vector<std::u16string>{u"Chiêu 5"});

  // The summoning skill's cast ends with 25 decorations of template 290 round the player.
  data.mobTemplates.resize(291);
  data.mobTemplates[290] = std::make_shared<MobTemplate>(290);
  // The two speeds differ so that the check for 2 below shows that speedMoveByte is the one used.
  data.mobTemplates[290]->speedMove = 4;
  data.mobTemplates[290]->speedMoveByte = 2;
  auto script = std::make_shared<SkillEffectTemplate>();
  script->skillTemplateId = 39;
  // Two frames keep the script short enough for the cast to end within the five updates below.
  script->frames.assign(2, std::vector<SkillEffectFrame>(1));
  data.skillEffectTemplates[39] = script;
  auto summon = std::make_shared<Skill>();
  summon->idTemplate = 39;
  Player()->skillAnimation = std::make_shared<SkillCastAnimation>(summon, 0, *Player(), nullptr);
  // Stops once the player has dropped the animation; the limit of five keeps a cast that does not
  // end from hanging the test.
  for (int step = 0; step < 5 && Player()->skillAnimation; ++step) Player()->skillAnimation->Update();
  data.skillEffectTemplates.erase(39);
  ASSERT_EQ(screen->effectMobs.size(), 25u);
  for (const auto& mob : screen->effectMobs) {
    EXPECT_EQ(mob->id, 290);
    EXPECT_EQ(mob->hp, 1);
    EXPECT_TRUE(mob->hideInfo);
    EXPECT_EQ(mob->lifetimeTicks, 100);
    EXPECT_EQ(mob->status, Entity::StatusMoving);
    EXPECT_EQ(mob->speedMove, 2);
    // The player stands at (400, 300), so x may lie from 300 to 500 and y from 200 to 400. The
    // places vary, which is why a range is checked.
    EXPECT_LE(std::abs(mob->cx - 400), 100);
    EXPECT_LE(std::abs(mob->cy - 300), 100);
    EXPECT_LE(std::abs(mob->targetX - mob->cx), 4);
    EXPECT_LE(std::abs(mob->targetY - mob->cy), 4);
  }

  // The end of a jump's fall puffs effect 131 where the player lands.
  screen->compositeEffects.clear();
  Player()->jumpPhase = 2;
  Player()->jumpTargetX = Player()->cx;
  // Three pixels below the start, so the fall ends at y 303, where the puff is expected.
  Player()->jumpTargetY = static_cast<int16_t>(Player()->cy + 3);
  // Phase 0 means that the jump is over; ten updates are the most this short fall may take.
  for (int step = 0; step < 10 && Player()->jumpPhase != 0; ++step) Player()->UpdateJump();
  ASSERT_EQ(screen->compositeEffects.size(), 1u);
  EXPECT_EQ(screen->compositeEffects[0]->templateId, GameScreen::LandingEffectId);
  EXPECT_EQ(screen->compositeEffects[0]->cy, 303);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::WorldMessagesTestFile
