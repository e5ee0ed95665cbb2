/*
 * Turns the text of a scripted event into a binary frame for the client. WorldEvent::Parse reads
 * the trigger, a tick or a client command, and the local EventFrame resolves the event name, first
 * through the desks and boards and then through its own branches. Arguments are taken from one
 * shared stream, left to right, by small readers that throw std::invalid_argument on missing or
 * bad words. The WorldMessages builders write the values in the order the frame carries them,
 * which often differs from the order in the script.
 */
#include "testserver/WorldEvents.h"

#include <stdexcept>

#include "core/DataWriter.h"
#include "core/TextUtils.h"
#include "testserver/ActivityBoard.h"
#include "testserver/GiftDesk.h"
#include "testserver/TabListDesk.h"
#include "testserver/TopUpPointsDesk.h"
#include "testserver/WelfareDesk.h"
#include "testserver/ClanDesk.h"
#include "testserver/CombineExchangeDesk.h"
#include "testserver/BattlePassDesk.h"
#include "testserver/ChatMessages.h"
#include "testserver/ArenaDesk.h"
#include "testserver/RankingBoard.h"
#include "testserver/CompetitionDesk.h"
#include "testserver/EventWindowDesk.h"
#include "testserver/ExchangeCounter.h"
#include "testserver/ItemEvents.h"
#include "testserver/LuckyGames.h"
#include "testserver/MarketDesk.h"
#include "testserver/TradeDesk.h"
#include "testserver/QuestMessages.h"
#include "testserver/ServerFrames.h"
#include "testserver/ShopCounter.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;

std::vector<uint8_t> Frame(int8_t cmd, const DataWriter& body) {
  return ServerFrames::Plain(cmd, body.ToByteArray());
}

// Reads one word as a whole number from low to high, both included. stoll stops at the first
// character it cannot use, so `used` is compared with the word's length: "12x" gives 2 against 3
// and is refused. That refusal, a word without digits and a value too large for long long all pass
// through the catch and come out as "bad" plus `what`. A missing word is thrown before the try and
// keeps its own message.
int64_t Number(std::istringstream& words, const std::string& what, int64_t low, int64_t high) {
  std::string word;
  if (!(words >> word)) throw std::invalid_argument("missing " + what);
  try {
    size_t used = 0;
    const long long value = std::stoll(word, &used);
    if (used != word.size() || value < low || value > high) throw std::invalid_argument(word);
    return value;
  } catch (const std::exception&) {
    throw std::invalid_argument("bad " + what);
  }
}
// The range is checked before the cast, so the narrowing cannot change the value.
int16_t Short(std::istringstream& words, const std::string& what) {
  return static_cast<int16_t>(Number(words, what, -32768, 32767));
}
int32_t Int(std::istringstream& words, const std::string& what) {
  return static_cast<int32_t>(Number(words, what, INT32_MIN, INT32_MAX));
}
// Skips blanks before testing for the end, so trailing spaces do not count as another argument. It
// takes no word from the stream, and the optional arguments below rely on that.
bool HasMore(std::istringstream& words) {
  words >> std::ws;
  return !words.eof();
}
// Takes a single word, so a name cannot contain blanks; in exchange, more arguments may follow it.
std::u16string Name(std::istringstream& words, const std::string& what) {
  std::string word;
  if (!(words >> word)) throw std::invalid_argument("missing " + what);
  return Game::TextUtils::FromUtf8(word);
}

// The rest of the line, leading blanks skipped.
std::u16string RestOfLine(std::istringstream& words, const std::string& what) {
  std::string rest;
  // Takes everything up to the end of the line, inner blanks included, so this has to be the last
  // argument an event reads. A line with nothing but blanks left gives an empty string and counts
  // as missing.
  std::getline(words >> std::ws, rest);
  if (rest.empty()) throw std::invalid_argument("missing " + what);
  return Game::TextUtils::FromUtf8(rest);
}

// Finds the event by name and returns the first frame offered. The handlers that receive `words`
// share it with those after them, so one that declines a name must leave the arguments unread. The
// order matters if two handlers know the same name: the earlier one wins, and a branch below is
// reached when each handler above it has declined.
std::vector<uint8_t> EventFrame(std::istringstream& words) {
  std::string event;
  if (!(words >> event)) throw std::invalid_argument("missing event");
  if (auto quest = QuestMessages::EventFrame(event, words)) return std::move(*quest);
  if (auto chat = ChatMessages::EventFrame(event, words)) return std::move(*chat);
  if (auto activity = ActivityBoard::EventFrame(event)) return std::move(*activity);
  if (auto gift = GiftDesk::EventFrame(event)) return std::move(*gift);
  if (auto points = TopUpPointsDesk::EventFrame(event, words)) return std::move(*points);
  if (auto welfare = WelfareDesk::EventFrame(event)) return std::move(*welfare);
  if (auto clan = ClanDesk::EventFrame(event)) return std::move(*clan);
  if (auto duel = ClanDesk::DuelOrListFrame(event, words)) return std::move(*duel);
  if (auto exchange = ExchangeCounter::EventFrame(event, words)) return std::move(*exchange);
  if (auto lucky = LuckyGames::EventFrame(event, words)) return std::move(*lucky);
  if (auto competition = CompetitionDesk::EventFrame(event, words)) return std::move(*competition);
  if (auto crafting = CombineExchangeDesk::EventFrame(event)) return std::move(*crafting);
  if (auto arena = ArenaDesk::EventFrame(event, words)) return std::move(*arena);
  if (auto tabList = TabListDesk::EventFrame(event)) return std::move(*tabList);
  if (auto ranking = RankingBoard::EventFrame(event, words)) return std::move(*ranking);
  if (event == "spawn") {
    ServerRecords::Monster mob;
    mob.id = Short(words, "monster id");
    mob.templateId = Short(words, "monster template");
    mob.x = Short(words, "monster x");
    mob.y = Short(words, "monster y");
    // Without this argument the hit points stay at the record's own default.
    if (HasMore(words)) mob.hp = Int(words, "monster hp");
    return WorldMessages::MobSpawn(mob);
  }
  if (event == "damage") {
    const int16_t id = Short(words, "monster id");
    const int32_t hp = Int(words, "hp");
    // Number runs just when another word is there, so "damage 3 120" is a plain hit, "damage 3 120
    // 1" a critical one, and a flag such as 2 is refused.
    const bool critical = HasMore(words) && Number(words, "critical flag", 0, 1) == 1;
    return WorldMessages::MobDamaged(id, hp, critical);
  }
  if (event == "die") return WorldMessages::MobDeath(Short(words, "monster id"));
  if (event == "respawn") {
    // Read into a local first, as in the other branches with several arguments: C++ leaves the
    // evaluation order of function arguments open, so two reads inside one call could swap the id
    // and the hp.
    const int16_t id = Short(words, "monster id");
    return WorldMessages::MobRespawn(id, Int(words, "hp"));
  }
  if (event == "drop") {
    const int16_t mob = Short(words, "monster id");
    ServerRecords::GroundItem item;
    item.id = Short(words, "item id");
    item.itemId = Short(words, "item template");
    item.x = Short(words, "item x");
    item.y = Short(words, "item y");
    // The owner is optional; left out, the record keeps its default.
    if (HasMore(words)) item.owner = Int(words, "item owner");
    return WorldMessages::MobDropItem(mob, item);
  }
  if (event == "remove") return WorldMessages::ItemRemoved(Short(words, "item id"));
  if (event == "pickup") {
    const int16_t id = Short(words, "item id");
    const int32_t charId = Int(words, "char id");
    std::optional<WorldMessages::PickedItem> item;
    // The item part is all or nothing: once a template is given, the amount and the bag index are
    // required too. "pickup 5 1001" sends no item, while "pickup 5 1001 20 3 7" sends template 20,
    // amount 3 and bag index 7.
    if (HasMore(words)) {
      item = WorldMessages::PickedItem{};
      item->templateId = Short(words, "item template");
      item->amount = Int(words, "amount");
      item->bagIndex = Short(words, "bag index");
    }
    return WorldMessages::ItemPickedUp(id, charId, item);
  }
  if (event == "effect") {
    const int32_t charId = Int(words, "char id");
    const int16_t effect = Short(words, "effect id");
    // Spans the whole 64-bit range, so what can fail here is a word that is not a number or does
    // not fit long long.
    const int64_t start = Number(words, "start", INT64_MIN, INT64_MAX);
    return WorldMessages::EffectAdded(charId, effect, start, Int(words, "duration"));
  }
  if (event == "uneffect") {
    const int32_t charId = Int(words, "char id");
    return WorldMessages::EffectRemoved(charId, Short(words, "effect id"));
  }
  if (event == "play") {
    const int32_t charId = Int(words, "char id");
    return WorldMessages::EffectPlayed(charId, Short(words, "effect id"));
  }
  // Leaving the character id empty selects the frame without an id; "otherhp" below passes one and
  // gets the other command.
  if (event == "hp") return WorldMessages::HitPoints(std::nullopt, Int(words, "hp"));
  if (event == "otherhp") {
    const int32_t charId = Int(words, "char id");
    return WorldMessages::HitPoints(charId, Int(words, "hp"));
  }
  if (event == "action") {
    const int32_t duration = Int(words, "duration");
    // The script gives the type before the text, although the frame carries the text first.
    const auto type = static_cast<int8_t>(Number(words, "action type", -128, 127));
    return WorldMessages::ActionStart(duration, Name(words, "action text"), type);
  }
  if (event == "actionend") return WorldMessages::ActionEnd(Int(words, "char id"));
  if (event == "toast") return WorldMessages::ScreenMessage(RestOfLine(words, "toast text"));
  if (event == "topnotice") return WorldMessages::TopNotice(RestOfLine(words, "notice text"));
  if (event == "worldchat") {
    const auto kind = static_cast<int8_t>(Number(words, "chat kind", -128, 127));
    // The sender is one word, because the chat text after it takes the rest of the line.
    const std::u16string sender = Name(words, "sender");
    return WorldMessages::WorldChat(kind, sender, RestOfLine(words, "chat text"));
  }
  if (event == "info") return WorldMessages::InfoMessage(RestOfLine(words, "info text"), std::nullopt);
  if (event == "redtoast") return WorldMessages::RedMessage(RestOfLine(words, "toast text"));
  if (event == "composite") {
    const int16_t effectId = Short(words, "effect id");
    const int16_t x = Short(words, "effect x");
    const int16_t y = Short(words, "effect y");
    const auto runs = static_cast<int8_t>(Number(words, "effect runs", -128, 127));
    return WorldMessages::CompositeEffect(effectId, x, y, runs);
  }
  if (event == "npcstate") {
    const int16_t index = Short(words, "NPC index");
    const auto status = static_cast<int8_t>(Number(words, "NPC status", -128, 127));
    const int16_t x = Short(words, "NPC x");
    const int16_t y = Short(words, "NPC y");
    return WorldMessages::NpcState(index, status, x, y);
  }
  if (event == "closefeature") return WorldMessages::CloseTopFeatureWindow();
  if (event == "mobchat") {
    const int16_t id = Short(words, "monster id");
    return WorldMessages::MobChat(id, RestOfLine(words, "chat text"));
  }
  if (event == "npcchat") {
    const int16_t index = Short(words, "NPC index");
    return WorldMessages::NpcChat(index, RestOfLine(words, "chat text"));
  }
  if (event == "join") {
    const int32_t charId = Int(words, "char id");
    // Fields of the record that the script does not name keep their defaults and are still passed
    // on to the builder.
    ServerRecords::CharacterInfo info;
    info.name = Name(words, "player name");
    info.x = Short(words, "player x");
    info.y = Short(words, "player y");
    return WorldMessages::PlayerJoins(charId, info);
  }
  if (event == "walk") {
    const int32_t charId = Int(words, "char id");
    const int16_t x = Short(words, "x");
    return WorldMessages::PlayerWalks(charId, x, Short(words, "y"));
  }
  if (event == "leave") return WorldMessages::PlayerLeaves(Int(words, "char id"));
  if (event == "attack") {
    const int32_t charId = Int(words, "char id");
    const int32_t mp = Int(words, "mp");
    const int16_t skill = Short(words, "skill index");
    return WorldMessages::PlayerAttacksMob(charId, mp, skill, Short(words, "monster id"));
  }
  if (event == "skills") {
    const int16_t selected = Short(words, "selected skill id");
    std::vector<int16_t> ids;
    std::string word;
    // Reads ids until the line ends; an empty list is allowed. Each word gets a stream of its own
    // so that Short can apply its checks to it: "skills 4 4 7 9" selects 4 and lists 4, 7 and 9.
    while (words >> word) {
      std::istringstream one(word);
      ids.push_back(Short(one, "skill id"));
    }
    return WorldMessages::SkillList(selected, ids);
  }
  if (event == "stats") {
    WorldMessages::CharStats stats;
    // The script has the potential points first, while CharWindowStats writes the skill points
    // first. Fields not set here go out with their defaults.
    stats.potentialPoints = Short(words, "potential points");
    stats.skillPoints = Short(words, "skill points");
    stats.strength = Short(words, "strength");
    stats.chakra = Short(words, "chakra");
    stats.mpBase = Short(words, "mp base");
    stats.hpBase = Short(words, "hp base");
    // 18 stands for the full defence table; a smaller count cuts the frame short inside it, as
    // CharWindowStats shows.
    const auto defences = HasMore(words) ? static_cast<int32_t>(Number(words, "defence count", 0, 18)) : 18;
    return WorldMessages::CharWindowStats(stats, defences);
  }
  if (event == "openfunc") {
    const auto id = static_cast<int8_t>(Number(words, "function id", -128, 127));
    std::vector<uint8_t> payload;
    std::string word;
    // The payload is written in the script as decimal bytes from 0 to 255. It may be empty, in
    // which case the frame holds just the function id.
    while (words >> word) {
      std::istringstream one(word);
      payload.push_back(static_cast<uint8_t>(Number(one, "payload byte", 0, 255)));
    }
    return WorldMessages::OpenFunc(id, payload);
  }
  if (event == "shop") {
    const auto id = static_cast<int8_t>(Number(words, "shop id", -128, 127));
    // The element falls back to 1. The int8_t{1} gives both branches of the conditional the same
    // type.
    const auto element = HasMore(words) ? static_cast<int8_t>(Number(words, "element", 0, 5)) : int8_t{1};
    auto page = ShopCounter::PageFrame(id, element);
    // A shop id that is in range but has no page is reported as a script error instead of giving
    // an empty frame.
    if (!page) throw std::invalid_argument("no shop " + std::to_string(id));
    return *page;
  }
  if (event == "salestock") {
    // Limited to the range of a short, although the value is passed on as an int32_t.
    const auto idBuy = static_cast<int32_t>(Number(words, "idBuy", -32768, 32767));
    const auto left = static_cast<int32_t>(Number(words, "purchases left", -1, 1'000'000));
    return ShopCounter::SaleStockFrame(idBuy, left);
  }
  if (event == "chest") return MarketDesk::ChestFrame(Number(words, "keeps money", 0, 1) == 1);
  if (event == "tradeinvite") return TradeDesk::InviteFrame(RestOfLine(words, "inviter name"));
  if (event == "silverorders") return TradeDesk::OrdersFrame(false, TradeDesk::SampleOrders());
  if (event == "battlepass") return BattlePassDesk::OpenFrame(BattlePassDesk::Sample());
  if (event == "eventwindow") return EventWindowDesk::OpenFrame(EventWindowDesk::Sample());
  if (event == "prompt") {
    // The fixed arguments come before the free text here and in the next two branches, since
    // RestOfLine would swallow them; the frames themselves put the text first.
    const int16_t request = Short(words, "request id");
    const auto type = static_cast<int8_t>(Number(words, "input type", 0, 2));
    return WorldMessages::ServerPrompt(RestOfLine(words, "prompt text"), request, type);
  }
  if (event == "staying") {
    const int16_t request = Short(words, "request id");
    return WorldMessages::StayingPrompt(RestOfLine(words, "prompt text"), request);
  }
  if (event == "question") {
    const int16_t confirm = Short(words, "confirm id");
    return WorldMessages::ServerQuestion(RestOfLine(words, "question text"), confirm);
  }
  // The last handler to be asked. If it declines as well, the name is unknown and the error
  // repeats it.
  if (auto frame = ItemEvents::Frame(event, words)) return *frame;
  throw std::invalid_argument("unknown event " + event);
}

}  // namespace

namespace WorldMessages {

std::vector<uint8_t> MobSpawn(const ServerRecords::Monster& mob) {
  DataWriter body;
  ServerRecords::WriteMonster(body, mob);
  return Frame(1, body);
}

std::vector<uint8_t> MobDamaged(int16_t id, int32_t hp, bool critical) {
  DataWriter body;
  body.WriteShort(id);
  body.WriteInt(hp);
  body.WriteBoolean(critical);
  return Frame(52, body);
}

std::vector<uint8_t> MobDeath(int16_t id) {
  DataWriter body;
  body.WriteShort(id);
  return Frame(6, body);
}

// The single hp argument fills two fields in a row, so the two are equal in each respawn frame.
// The "respawn" event gives no boss kind and gets the declared default.
std::vector<uint8_t> MobRespawn(int16_t id, int32_t hp, int8_t bossKind) {
  DataWriter body;
  body.WriteShort(id);
  body.WriteShort(1);
  body.WriteByte(0);
  body.WriteInt(hp);
  body.WriteInt(hp);
  body.WriteInt(0);
  body.WriteByte(bossKind);
  body.WriteByte(0);
  return Frame(57, body);
}

std::vector<uint8_t> MobDropItem(int16_t mobId, const ServerRecords::GroundItem& item) {
  DataWriter body;
  body.WriteShort(mobId);
  ServerRecords::WriteGroundItem(body, item);
  return Frame(60, body);
}

std::vector<uint8_t> ItemPickedUp(int16_t itemId, int32_t charId, const std::optional<PickedItem>& item) {
  DataWriter body;
  body.WriteShort(itemId);
  body.WriteInt(charId);
  // Without an item the body ends after the two ids, and no flag tells the two forms apart; the
  // frame's length does. The fixed false and 0 hold the places of fields PickedItem has no value
  // for here.
  if (item) {
    body.WriteShort(item->templateId);
    body.WriteBoolean(false);
    body.WriteLong(0);
    body.WriteInt(item->amount);
    body.WriteShort(item->bagIndex);
  }
  return Frame(59, body);
}

std::vector<uint8_t> ItemRemoved(int16_t itemId) {
  DataWriter body;
  body.WriteShort(itemId);
  return Frame(58, body);
}

std::vector<uint8_t> EffectAdded(int32_t charId, int16_t effectId, int64_t start, int32_t duration) {
  DataWriter body;
  body.WriteInt(charId);
  body.WriteShort(effectId);
  body.WriteInt(0);
  body.WriteLong(start);
  body.WriteInt(duration);
  return Frame(50, body);
}

std::vector<uint8_t> EffectRemoved(int32_t charId, int16_t effectId) {
  DataWriter body;
  body.WriteInt(charId);
  body.WriteShort(effectId);
  return Frame(51, body);
}

std::vector<uint8_t> EffectPlayed(int32_t charId, int16_t effectId) {
  DataWriter body;
  body.WriteInt(charId);
  body.WriteShort(effectId);
  return Frame(3, body);
}

// The character id decides two things that must agree: whether the body starts with an id, and
// whether the command is 70 (with id) or 66 (without). At hp 0 or below the death position and the
// killer follow, so HitPoints(7, 0) writes 7, 0, the two coordinates and the name under command
// 70, while hp 1 ends the body after the hp.
std::vector<uint8_t> HitPoints(std::optional<int32_t> charId, int32_t hp, int16_t deathX, int16_t deathY,
                               const std::u16string& killer) {
  DataWriter body;
  if (charId) body.WriteInt(*charId);
  body.WriteInt(hp);
  if (hp < 1) {
    body.WriteShort(deathX);
    body.WriteShort(deathY);
    body.WriteUTF(killer);
  }
  return Frame(charId ? 70 : 66, body);
}

std::vector<uint8_t> ActionStart(int32_t duration, const std::u16string& text, int8_t actionType) {
  DataWriter body;
  body.WriteInt(duration);
  body.WriteUTF(text);
  body.WriteByte(actionType);
  return Frame(4, body);
}

std::vector<uint8_t> OpenFunc(int8_t functionId, const std::vector<uint8_t>& payload) {
  DataWriter body;
  body.WriteByte(functionId);
  // The bytes are appended without a length, so the payload must already have the layout that
  // belongs to the function id.
  for (const uint8_t b : payload) body.WriteByte(b);
  return Frame(122, body);
}

std::vector<uint8_t> ServerPrompt(const std::u16string& prompt, int16_t requestId, int8_t inputType) {
  DataWriter body;
  // Prompts share command 122 with OpenFunc, and this first byte tells them apart: 41 here, 73 for
  // the staying prompt and 42 for the question. The fields after it depend on it.
  body.WriteByte(41);
  body.WriteUTF(prompt);
  body.WriteShort(requestId);
  body.WriteByte(inputType);
  return Frame(122, body);
}

std::vector<uint8_t> StayingPrompt(const std::u16string& prompt, int16_t requestId) {
  DataWriter body;
  body.WriteByte(73);
  body.WriteUTF(prompt);
  // Unlike ServerPrompt, this form ends with the request id and has no input type.
  body.WriteShort(requestId);
  return Frame(122, body);
}

std::vector<uint8_t> ServerQuestion(const std::u16string& question, int16_t confirmId) {
  DataWriter body;
  body.WriteByte(42);
  body.WriteUTF(question);
  body.WriteShort(confirmId);
  return Frame(122, body);
}

std::vector<uint8_t> ScreenMessage(const std::u16string& text) {
  DataWriter body;
  body.WriteUTF(text);
  return Frame(-106, body);
}

std::vector<uint8_t> TopNotice(const std::u16string& text) {
  DataWriter body;
  body.WriteUTF(text);
  return Frame(-108, body);
}

std::vector<uint8_t> InfoMessage(const std::u16string& text, std::optional<bool> keepOutOfChat) {
  DataWriter body;
  body.WriteUTF(text);
  // Leaving the flag out is different from sending false: with std::nullopt the body ends after
  // the text, as it does for the "info" event.
  if (keepOutOfChat) body.WriteBoolean(*keepOutOfChat);
  return Frame(-107, body);
}

std::vector<uint8_t> RedMessage(const std::u16string& text) {
  DataWriter body;
  body.WriteUTF(text);
  return Frame(-105, body);
}

std::vector<uint8_t> CompositeEffect(int16_t effectId, int16_t x, int16_t y, int8_t runs) {
  DataWriter body;
  body.WriteShort(effectId);
  body.WriteShort(x);
  body.WriteShort(y);
  body.WriteByte(runs);
  return Frame(-45, body);
}

std::vector<uint8_t> NpcState(int16_t index, int8_t status, int16_t x, int16_t y) {
  DataWriter body;
  body.WriteShort(index);
  body.WriteByte(status);
  body.WriteShort(x);
  body.WriteShort(y);
  return Frame(2, body);
}

std::vector<uint8_t> CloseTopFeatureWindow() {
  // The command alone carries the meaning, so the body is empty.
  return Frame(-14, DataWriter());
}

std::vector<uint8_t> WorldChat(int8_t kind, const std::u16string& sender, const std::u16string& text) {
  DataWriter body;
  body.WriteByte(kind);
  body.WriteUTF(sender);
  body.WriteUTF(text);
  // These three closing fields are the same in each world chat frame; the script has no arguments
  // for them.
  body.WriteLong(0);
  body.WriteInt(0);
  body.WriteShort(-1);
  return Frame(22, body);
}

std::vector<uint8_t> MobChat(int16_t id, const std::u16string& text) {
  DataWriter body;
  body.WriteShort(id);
  body.WriteUTF(text);
  return Frame(-12, body);
}

std::vector<uint8_t> NpcChat(int16_t index, const std::u16string& text) {
  DataWriter body;
  body.WriteShort(index);
  body.WriteUTF(text);
  return Frame(-48, body);
}

std::vector<uint8_t> ActionEnd(int32_t charId) {
  DataWriter body;
  body.WriteInt(charId);
  return Frame(7, body);
}

std::vector<uint8_t> PlayerJoins(int32_t charId, const ServerRecords::CharacterInfo& info) {
  DataWriter body;
  body.WriteInt(charId);
  ServerRecords::WriteCharacterInfo(body, info);
  return Frame(-102, body);
}

std::vector<uint8_t> PlayerWalks(int32_t charId, int16_t x, int16_t y) {
  DataWriter body;
  body.WriteInt(charId);
  body.WriteShort(x);
  // The command below is 123, which is 7B in hex; that is why this builder calls
  // ServerFrames::Large instead of the local Frame.
  body.WriteShort(y);
  // A plain frame starting with 7B would be read as a move point.
  return ServerFrames::Large(123, body.ToByteArray());
}

std::vector<uint8_t> PlayerLeaves(int32_t charId) {
  DataWriter body;
  body.WriteInt(charId);
  return Frame(-101, body);
}

std::vector<uint8_t> PlayerAttacksMob(int32_t charId, int32_t mp, int16_t skillIndex, int16_t mobId) {
  DataWriter body;
  body.WriteInt(charId);
  body.WriteInt(mp);
  body.WriteShort(skillIndex);
  body.WriteShort(mobId);
  return Frame(61, body);
}

std::vector<uint8_t> SkillList(int16_t selectedSkillId, const std::vector<int16_t>& skillIds) {
  DataWriter body;
  body.WriteShort(selectedSkillId);
  // The count goes ahead of the ids so that a reader can tell where they end and the closing byte
  // begins.
  body.WriteShort(static_cast<int>(skillIds.size()));
  for (const int16_t id : skillIds) body.WriteShort(id);
  // No inner powers.
  body.WriteByte(0);
  return Frame(126, body);
}

// Writes the stats in a fixed layout: single values first, then 15 attack and 18 defence shorts.
// defenceCount can end the frame early inside the defence table; at 18 the loop finishes before
// the count is met, and the table goes out whole.
std::vector<uint8_t> CharWindowStats(const CharStats& stats, int32_t defenceCount) {
  DataWriter body;
  body.WriteInt(stats.craftingLevel);
  body.WriteInt(stats.activityPoints);
  body.WriteByte(stats.combatBook);
  body.WriteShort(stats.skillPoints);
  body.WriteShort(stats.potentialPoints);
  body.WriteBoolean(stats.hideInfo);
  body.WriteByte(stats.hideValue);
  // The order of this list is the order in the frame, so it must not be rearranged.
  for (const int16_t value : {stats.strength, stats.chakra, stats.mpBase, stats.hpBase})
    body.WriteShort(value);
  body.WriteInt(stats.attack0);
  body.WriteInt(stats.attack1);
  // A shorter attack list is filled up with zeros and entries past 15 are left out, which keeps
  // the defences after it at the same offset.
  for (size_t i = 0; i < 15; ++i) body.WriteShort(i < stats.attack.size() ? stats.attack[i] : 0);
  for (int32_t i = 0; i < 18; ++i) {
    // The size is tested before indexing, so missing defences become zero.
    const int16_t value =
        static_cast<size_t>(i) < stats.defence.size() ? stats.defence[static_cast<size_t>(i)] : 0;
    // With a count of 3, defences 0 to 2 go out whole and one byte of defence 3 follows, 7 bytes
    // instead of 36. The cast to uint16_t keeps the sign out of the shift: 300 (012C) gives 1, and
    // -2 (FFFE) gives 255. A count of 0 leaves a single byte.
    if (i == defenceCount) {
      // The first byte of the value, then the end.
      body.WriteByte(static_cast<uint16_t>(value) >> 8);
      break;
    }
    body.WriteShort(value);
  }
  return Frame(63, body);
}

std::vector<uint8_t> NoiTaiSlots(const std::vector<NoiTaiSlotRecord>& slots, const std::u16string& guide) {
  DataWriter body;
  // The first byte selects the message under command -123, which DisplayValue and the welfare
  // desk's answers use too with other values.
  body.WriteByte(-125);
  // The number of slots travels in one byte, so the list must be short enough to fit it.
  body.WriteByte(static_cast<int32_t>(slots.size()));
  for (const auto& slot : slots) {
    body.WriteBoolean(slot.opened);
    body.WriteShort(slot.icon);
    body.WriteUTF(slot.name);
    body.WriteUTF(slot.detail);
    body.WriteLong(slot.gold);
    body.WriteLong(slot.lockedSilver);
    body.WriteLong(slot.lockedGold);
  }
  // Written once, after the last slot; with no slots it directly follows the count.
  body.WriteUTF(guide);
  return Frame(-123, body);
}

std::vector<uint8_t> DisplayValue(int16_t value) {
  DataWriter body;
  body.WriteByte(-58);
  body.WriteShort(value);
  return Frame(-123, body);
}

}  // namespace WorldMessages

// Reads an event that has no trigger in front: the stream must stand at the event's name.
std::vector<uint8_t> WorldEvent::ParseFrame(std::istringstream& words) {
  return EventFrame(words);
}

// Handles a script line whose first word the caller has already taken. For a word other than "at"
// or "on" it returns false with the stream unread, so the caller can try something else; a
// malformed line throws.
bool WorldEvent::Parse(const std::string& word, std::istringstream& words, std::vector<WorldEvent>& events) {
  if (word != "at" && word != "on") return false;
  WorldEvent event;
  if (word == "at") {
    // Negative ticks are refused; 0 is allowed.
    event.tick = static_cast<int32_t>(Number(words, "tick", 0, INT32_MAX));
  } else {
    std::string command;
    if (!(words >> command)) throw std::invalid_argument("missing command");
    // Splits "command/sub": "-123/-60" gives command -123 and sub-command -60. Without a slash,
    // find returns npos, substr then takes the whole word, and answersSub is left as it was. A
    // slash with nothing after it fails as a missing sub-command.
    const auto slash = command.find('/');
    std::istringstream cmd(command.substr(0, slash));
    event.answersCommand = static_cast<int8_t>(Number(cmd, "command", -128, 127));
    if (slash != std::string::npos) {
      std::istringstream sub(command.substr(slash + 1));
      event.answersSub = static_cast<int8_t>(Number(sub, "sub-command", -128, 127));
    }
  }
  // Built before the event is stored, so a line that throws leaves `events` unchanged.
  event.frame = EventFrame(words);
  events.push_back(std::move(event));
  return true;
}

}  // namespace Nuvero::Tools
