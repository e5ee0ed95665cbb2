#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

// The world messages a map script sends while the player is on its map, each
// written byte by byte from its layout (all values big-endian):
//   1    monster spawns        a monster record
//   52   monster damaged       short id, int new hp, bool critical
//   6    monster dies          short id
//   57   monster respawns      short id, short level 1, sbyte element 0, int hp, int max hp (= hp),
//                              int exp 0, sbyte boss level 0, sbyte status 0
//   60   monster drops         short monster id, a ground-item record
//   59   item picked up        short item id, int char id; for the player's own pickup
//                              also the item (short template, bool 0, long 0, int amount, short bag index)
//   58   item removed          short item id
//   50   effect added          int char id, short effect id, int value 0, long start, int duration
//   51   effect removed        int char id, short effect id
//   3    effect played         int char id, short effect id
//   66   own hit points        int hp; below 1 also short death x, short death y, UTF killer
//   70   a player's hit points int char id, then as 66
//   4    timed action starts   int duration, UTF text, sbyte action type
//   7    timed action ends     int char id
//   -102 a player joins        int char id, a character record
//   123  a player walks        int char id, short x, short y (in a large frame: a plain one
//                              starting with 7B is a move point)
//   -101 a player leaves       int char id
//   61   a player attacks      int char id, int mp, short skill index, short monster id
//   126  own skills            short selected skill id (-1 none), short n, n shorts skill id,
//                              sbyte 0 inner powers
//   -106 screen message        UTF text (to chat, then a yellow toast)
//   -108 top notice            UTF text (to chat, then the top notice)
//   22   world chat            sbyte kind, UTF sender, UTF text, then an item link: long listing id,
//                              int price, the item (short template -1: none)
//   -107 information message   UTF text, [bool keep out of the chat log]
//   -105 red message           UTF text (to chat, then a red toast)
//   -45  composite effect      short effect id, short x, short y, sbyte runs
//   2    NPC state             short index in the map's NPC list, sbyte status, short x, short y
//   -14  close the top feature window (no payload)
//   -12  a monster speaks      short id, UTF text
//   -48  an NPC speaks         short index in the map's NPC list, UTF text
//   63   character statistics  int crafting level, int activity points, sbyte combat book,
//                              short skill points, short potential points, bool hide info,
//                              sbyte hide value, short strength, short chakra, short mp base,
//                              short hp base, int attack 0, int attack 1, 15 shorts attack 2..16,
//                              18 shorts defence 0..17
//   -123 -125 inner-power slots    ubyte n; n x (bool opened, short icon, UTF name, UTF detail,
//                              long gold price, long locked-silver price, long locked-gold price);
//                              UTF guide text
//   -123 -58  display value        short hide value
//   122  open a function       sbyte function id, then the function's own payload:
//          41 text prompt      UTF prompt, short request id, sbyte input type
//          42 yes/no question  UTF question, short confirm id
//          73 staying prompt   UTF prompt, short request id
namespace WorldMessages {

// The values of a statistics message; the attack and defence values default to small
// distinct numbers.
struct CharStats {
  int32_t craftingLevel = 3;
  int32_t activityPoints = 40;
  int8_t combatBook = 1;
  int16_t skillPoints = 2;
  int16_t potentialPoints = 5;
  bool hideInfo = false;
  int8_t hideValue = 0;
  int16_t strength = 13;
  int16_t chakra = 10;
  int16_t mpBase = 20;
  int16_t hpBase = 30;
  int32_t attack0 = 1000;
  int32_t attack1 = 800;
  std::vector<int16_t> attack = {70, 5, 12, 150, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  std::vector<int16_t> defence = {10, 11, 12, 13, 14, 15, 250, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
};

std::vector<uint8_t> MobSpawn(const ServerRecords::Monster& mob);
std::vector<uint8_t> MobDamaged(int16_t id, int32_t hp, bool critical);
std::vector<uint8_t> MobDeath(int16_t id);
std::vector<uint8_t> MobRespawn(int16_t id, int32_t hp, int8_t bossKind = 0);
std::vector<uint8_t> MobDropItem(int16_t mobId, const ServerRecords::GroundItem& item);
struct PickedItem {
  int16_t templateId = 0;
  int32_t amount = 1;
  int16_t bagIndex = 0;
};
std::vector<uint8_t> ItemPickedUp(int16_t itemId, int32_t charId, const std::optional<PickedItem>& item);
std::vector<uint8_t> ItemRemoved(int16_t itemId);
std::vector<uint8_t> EffectAdded(int32_t charId, int16_t effectId, int64_t start, int32_t duration);
std::vector<uint8_t> EffectRemoved(int32_t charId, int16_t effectId);
std::vector<uint8_t> EffectPlayed(int32_t charId, int16_t effectId);
// 66 for the player (`charId` none), 70 for another player; a death (hp below 1) at (deathX, deathY).
std::vector<uint8_t> HitPoints(std::optional<int32_t> charId, int32_t hp, int16_t deathX = 0,
                               int16_t deathY = 0, const std::u16string& killer = {});
std::vector<uint8_t> ActionStart(int32_t duration, const std::u16string& text, int8_t actionType);
std::vector<uint8_t> ActionEnd(int32_t charId);
std::vector<uint8_t> PlayerJoins(int32_t charId, const ServerRecords::CharacterInfo& info);
std::vector<uint8_t> PlayerWalks(int32_t charId, int16_t x, int16_t y);
std::vector<uint8_t> PlayerLeaves(int32_t charId);
std::vector<uint8_t> PlayerAttacksMob(int32_t charId, int32_t mp, int16_t skillIndex, int16_t mobId);
std::vector<uint8_t> SkillList(int16_t selectedSkillId, const std::vector<int16_t>& skillIds);
std::vector<uint8_t> ScreenMessage(const std::u16string& text);
std::vector<uint8_t> TopNotice(const std::u16string& text);
std::vector<uint8_t> InfoMessage(const std::u16string& text, std::optional<bool> keepOutOfChat);
std::vector<uint8_t> RedMessage(const std::u16string& text);
std::vector<uint8_t> CompositeEffect(int16_t effectId, int16_t x, int16_t y, int8_t runs);
std::vector<uint8_t> NpcState(int16_t index, int8_t status, int16_t x, int16_t y);
std::vector<uint8_t> CloseTopFeatureWindow();
// With no item in the link.
std::vector<uint8_t> WorldChat(int8_t kind, const std::u16string& sender, const std::u16string& text);
std::vector<uint8_t> MobChat(int16_t id, const std::u16string& text);
std::vector<uint8_t> NpcChat(int16_t index, const std::u16string& text);
// With `defenceCount` below 18 the message ends after that many defence values and one more
// byte, inside the next value.
std::vector<uint8_t> CharWindowStats(const CharStats& stats, int32_t defenceCount = 18);
struct NoiTaiSlotRecord {
  bool opened = false;
  int16_t icon = 0;
  std::u16string name;
  std::u16string detail;
  int64_t gold = 0;
  int64_t lockedSilver = 0;
  int64_t lockedGold = 0;
};
std::vector<uint8_t> NoiTaiSlots(const std::vector<NoiTaiSlotRecord>& slots, const std::u16string& guide);
std::vector<uint8_t> DisplayValue(int16_t value);
// Any function id with payload bytes as given.
std::vector<uint8_t> OpenFunc(int8_t functionId, const std::vector<uint8_t>& payload);
std::vector<uint8_t> ServerPrompt(const std::u16string& prompt, int16_t requestId, int8_t inputType);
std::vector<uint8_t> StayingPrompt(const std::u16string& prompt, int16_t requestId);
std::vector<uint8_t> ServerQuestion(const std::u16string& question, int16_t confirmId);

}  // namespace WorldMessages

// One scripted world message: sent at a tick of the player's stay on the map, or
// in answer to every client frame of a command.
//
// Script lines (numbers decimal, names in UTF-8 without blanks, [..] optional):
//   at TICK EVENT...     sent when the test reaches that tick
//   on CMD[/SUB] EVENT... sent after each client frame of command CMD (movement frames aside),
//                        with SUB only after those whose first payload byte is SUB
// where EVENT is one of
//   spawn ID TEMPLATE X Y [HP]      damage ID HP [CRITICAL]      die ID
//   respawn ID HP                   drop MOB ID ITEM X Y [OWNER]  remove ID
//   pickup ID CHAR [ITEM AMOUNT BAG]
//   effect CHAR EFFECT START DURATION  uneffect CHAR EFFECT     play CHAR EFFECT
//   hp HP                           otherhp CHAR HP
//   action DURATION TYPE TEXT       actionend CHAR
//   join CHAR NAME X Y              walk CHAR X Y                leave CHAR
//   attack CHAR MP SKILL MOB         skills SELECTED ID...
//   toast TEXT...                   topnotice TEXT...            worldchat KIND SENDER TEXT...
//   mobchat ID TEXT...              npcchat INDEX TEXT...
//   info TEXT...                    redtoast TEXT...             composite EFFECT X Y RUNS
//   npcstate INDEX STATUS X Y       closefeature
//   stats POINTS SKILLPOINTS STR CHAKRA MP HP [DEFENCES]   (DEFENCES below 18: cut short)
//   openfunc ID [BYTE...]           prompt REQUEST TYPE TEXT...  staying REQUEST TEXT...
//   shop ID [ELEMENT]               (the page of a ShopCounter shop: 0, 1, the weapons 8 or the
//                                   gold shop's 6, 7, 39, 40, 105)
//   salestock IDBUY LEFT            (-123/-56: a sale offer's purchases left)
//   question CONFIRM TEXT...
//   battlepass                      (the battle pass of BattlePassDesk::Sample)
//   chest MONEY                     (the storage chest of MarketDesk::ChestFrame; MONEY 1: it
//                                   keeps money, 0: it does not)
//   tradeinvite NAME...             (86: NAME invites the player to trade; TradeDesk plays Sasuke)
//   silverorders                    (the locked-silver orders of TradeDesk::SampleOrders)
//   eventexchange TAB               (NPC 77's counter on tab 0-3: ExchangeCounter::OpenFrame)
//   and the quest and menu events of QuestMessages.h, the chat events of ChatMessages.h
// (TEXT... is the rest of the line, blanks included)
struct WorldEvent {
  // A tick, or -1 for an answer.
  int32_t tick = -1;
  int8_t answersCommand = 0;
  std::optional<int8_t> answersSub;
  std::vector<uint8_t> frame;

  // Parses a line whose first word was `word`; false when the word starts no world event.
  // Throws std::invalid_argument for a malformed event.
  static bool Parse(const std::string& word, std::istringstream& words, std::vector<WorldEvent>& events);
  // The frame of one EVENT... (the words after `at TICK` or `on CMD`).
  static std::vector<uint8_t> ParseFrame(std::istringstream& words);
};

}  // namespace Nuvero::Tools
