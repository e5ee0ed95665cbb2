#include "testserver/ClanDesk.h"

#include "core/DataWriter.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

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

constexpr Member Members[] = {
    {5, 0, 1, u"Naruto", 12000, 800, true, false},    {4, 1, 35, u"Sakura", 9500, 650, true, false},
    {3, 0, 28, u"Shikamaru", 4000, 120, true, false}, {0, 1, 22, u"Choji", 900, 40, false, true},
    {0, 0, 19, u"Ino", 300, 0, true, false},
};

// The clan's chest: healing potions (template 1) in three piles.
constexpr int16_t PotionTemplate = 1;
constexpr int32_t PotionPiles[] = {20, 5, 1};

}  // namespace

std::vector<uint8_t> ClanDesk::TagFrame(int32_t characterId) {
  Game::DataWriter body;
  body.WriteInt(characterId);
  body.WriteUTF(ClanName);
  body.WriteUTF(u"Naruto");
  body.WriteByte(PlayerRole);
  return ServerFrames::Plain(TagCommand, body.ToByteArray());
}

bool ClanDesk::AsksForTheClan(int8_t cmd, const std::vector<uint8_t>& payload) {
  return cmd == 122 && !payload.empty() && static_cast<int8_t>(payload[0]) == FunctionId;
}

std::optional<std::vector<uint8_t>> ClanDesk::EventFrame(const std::string& event) {
  if (event != "clan") return std::nullopt;
  Game::DataWriter body;
  body.WriteByte(FunctionId);
  body.WriteUTF(ClanName);
  body.WriteUTF(u"");
  body.WriteLong(1766200000000LL);
  body.WriteShort(4);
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
  body.WriteByte(1);
  body.WriteByte(1);
  body.WriteLong(0);
  body.WriteShort(3);
  return ServerFrames::Plain(122, body.ToByteArray());
}

}  // namespace Nuvero::Tools
