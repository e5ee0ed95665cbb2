/*
 * Builds the frames of a fixed sample clan from constant tables, and the duel and vendetta frames
 * from script words. EventFrame and DuelOrListFrame each return an empty optional for names they
 * don't know, so a caller can try one after the other. AsksForTheClan recognises the client
 * request that the record from EventFrame answers, and TagFrame writes the label that goes ahead
 * of that record. No state is kept, so the same arguments give the same bytes.
 */
#include "testserver/ClanDesk.h"

#include <cstdint>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "core/DataWriter.h"
#include "core/TextUtils.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

// One row of the clan record's member list. EventFrame writes the fields in this order, with a
// constant avatar byte added between class and level.
struct Member {
  int8_t role;
  int8_t classId;
  int16_t level;
  const char16_t* name;
  int32_t contribution;
  int32_t weekly;
  bool online;
  bool banned;
};

// The first row is the player's own character: its role 5 and its name must agree with PlayerRole
// and with the leader name in TagFrame, or the label and the clan window would contradict each
// other.
constexpr Member Members[] = {
    {5, 0, 1, u"Naruto", 12000, 800, true, false},    {4, 1, 35, u"Sakura", 9500, 650, true, false},
    {3, 0, 28, u"Shikamaru", 4000, 120, true, false}, {0, 1, 22, u"Choji", 900, 40, false, true},
    {0, 0, 19, u"Ino", 300, 0, true, false},
};

// The clan's chest: healing potions (template 1) in three piles.
constexpr int16_t PotionTemplate = 1;
// Each entry becomes an item record of its own, so these three amounts show as three piles, 26
// potions in all, and not as one stack.
constexpr int32_t PotionPiles[] = {20, 5, 1};

struct ListedClan {
  const char16_t* leader;
  int32_t level;
  int32_t percent;
  int32_t members;
  int32_t limit;
  const char16_t* name;
};

// Eight clans: more than the list shows at once, so it scrolls.
constexpr ListedClan ListedClans[] = {
    {u"Gaara", 5, 80, 12, 30, u"Cát Phong"}, {u"Itachi", 9, 15, 28, 30, u"Hiểu Ám"},
    {u"Neji", 3, 45, 7, 20, u"Bạch Nhãn"},   {u"Kiba", 2, 0, 4, 20, u"Nanh Sói"},
    {u"Shino", 4, 60, 9, 25, u"Trùng Ẩn"},   {u"Tenten", 1, 5, 2, 15, u"Thiết Khí"},
    {u"Lee", 6, 99, 15, 30, u"Lá Xanh"},     {u"Temari", 7, 33, 20, 30, u"Phong Nhận"},
};

// Reads into 64 bits first, so that a value such as 3000000000 is read whole and then refused by
// the range check. Missing words and non-numbers fail the extraction and throw the same message.
int32_t Number(std::istringstream& words, const char* what) {
  int64_t value = 0;
  if (!(words >> value) || value < INT32_MIN || value > INT32_MAX)
    throw std::invalid_argument(std::string("missing or bad ") + what);
  return static_cast<int32_t>(value);
}

std::vector<uint8_t> ClanListFrame() {
  Game::DataWriter body;
  body.WriteByte(ClanDesk::ClanListFunctionId);
  // The count comes from the table itself, so adding a clan keeps the prefix in step with the rows
  // that follow.
  body.WriteShort(static_cast<int16_t>(std::size(ListedClans)));
  for (const auto& clan : ListedClans) {
    body.WriteUTF(clan.leader);
    body.WriteInt(clan.level);
    body.WriteInt(clan.percent);
    body.WriteInt(clan.members);
    body.WriteInt(clan.limit);
    body.WriteUTF(clan.name);
  }
  return ServerFrames::Plain(122, body.ToByteArray());
}

}  // namespace

// Each branch reads its numbers in separate statements, because the order of reading must follow
// the script line and the order of writing must follow the wire layout. For "duelstart 7 9" the
// body is int 7, byte 1, int 9, byte 1. An exception leaves only a partly filled local body, so no
// half-written frame gets out.
std::optional<std::vector<uint8_t>> ClanDesk::DuelOrListFrame(const std::string& event,
                                                              std::istringstream& words) {
  Game::DataWriter body;
  if (event == "clanlist") return ClanListFrame();
  if (event == "duelinvite") {
    std::string name;
    if (!(words >> name)) throw std::invalid_argument("missing inviter");
    body.WriteUTF(Game::TextUtils::FromUtf8(name));
    return ServerFrames::Plain(32, body.ToByteArray());
  }
  if (event == "duelstart") {
    body.WriteInt(Number(words, "first id"));
    body.WriteByte(1);
    body.WriteInt(Number(words, "second id"));
    body.WriteByte(1);
    return ServerFrames::Plain(31, body.ToByteArray());
  }
  if (event == "duelresult") {
    body.WriteByte(Number(words, "result"));
    body.WriteInt(Number(words, "first id"));
    body.WriteInt(Number(words, "second id"));
    return ServerFrames::Plain(29, body.ToByteArray());
  }
  if (event == "vendetta") {
    body.WriteInt(Number(words, "attacker id"));
    body.WriteInt(Number(words, "victim id"));
    return ServerFrames::Plain(19, body.ToByteArray());
  }
  if (event == "vendettaend") {
    body.WriteInt(Number(words, "character id"));
    // Any nonzero number counts as true, though the script format names only 0 and 1.
    body.WriteBoolean(Number(words, "notify flag") != 0);
    return ServerFrames::Plain(18, body.ToByteArray());
  }
  return std::nullopt;
}

std::vector<uint8_t> ClanDesk::TagFrame(int32_t characterId) {
  Game::DataWriter body;
  body.WriteInt(characterId);
  body.WriteUTF(ClanName);
  body.WriteUTF(u"Naruto");
  body.WriteByte(PlayerRole);
  return ServerFrames::Plain(TagCommand, body.ToByteArray());
}

// The emptiness test must come before payload[0] is read. Command 122 also carries other
// functions, such as the clan list's 91, so the command alone doesn't identify the request.
bool ClanDesk::AsksForTheClan(int8_t cmd, const std::vector<uint8_t>& payload) {
  return cmd == 122 && !payload.empty() && static_cast<int8_t>(payload[0]) == FunctionId;
}

std::optional<std::vector<uint8_t>> ClanDesk::EventFrame(const std::string& event) {
  if (event != "clan") return std::nullopt;
  Game::DataWriter body;
  // The fields from here on have no tags or lengths of their own: the reader finds each by
  // position, so adding, dropping or resizing one shifts everything after it.
  body.WriteByte(FunctionId);
  body.WriteUTF(ClanName);
  body.WriteUTF(u"");
  body.WriteLong(1766200000000LL);
  body.WriteShort(4);
  // Experience reached and experience needed: 30000000 of 60000000 puts the clan halfway through
  // level 4.
  body.WriteInt(30000000);
  body.WriteInt(60000000);
  body.WriteInt(1610);
  body.WriteInt(2500000);
  body.WriteUTF(u"Tối nay 20:00 cả tộc tập trung ở cổng làng để mở cửa ải.");
  body.WriteByte(2);
  body.WriteShort(static_cast<int16_t>(std::size(Members)));
  for (const Member& m : Members) {
    body.WriteByte(m.role);
    body.WriteByte(m.classId);
    // The avatar is the same for every member, so it is written here and has no field in Member.
    body.WriteByte(0);
    body.WriteShort(m.level);
    body.WriteUTF(m.name);
    body.WriteInt(m.contribution);
    body.WriteInt(m.weekly);
    body.WriteBoolean(m.online);
    body.WriteBoolean(m.banned);
  }
  const char16_t* logs[] = {
      u"Sakura góp 5.000 bạc vào ngân sách gia tộc.",
      u"Naruto bổ nhiệm Shikamaru làm trưởng lão của gia tộc Hỏa Ảnh trong buổi họp tối qua.",
      u"Ino gia nhập gia tộc."};
  body.WriteShort(static_cast<int16_t>(std::size(logs)));
  for (const char16_t* line : logs) body.WriteUTF(line);
  body.WriteShort(static_cast<int16_t>(std::size(PotionPiles)));
  for (const int32_t amount : PotionPiles) {
    body.WriteShort(PotionTemplate);
    body.WriteBoolean(false);
    body.WriteLong(-1);
    body.WriteInt(amount);
    body.WriteShort(0);
  }
  // A count of one, then the single unlocked skill id, 1. The two bytes look alike but differ in
  // role: a second skill needs the count raised to 2 and another byte after it.
  body.WriteByte(1);
  body.WriteByte(1);
  body.WriteLong(0);
  body.WriteShort(3);
  return ServerFrames::Plain(122, body.ToByteArray());
}

}  // namespace Nuvero::Tools
