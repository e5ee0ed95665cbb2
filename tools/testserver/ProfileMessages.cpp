#include "testserver/ProfileMessages.h"

#include "core/DataReader.h"
#include "core/DataWriter.h"
#include "testserver/MapScript.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools::ProfileMessages {

namespace {

constexpr int8_t ViewInfoCommand = 34;
constexpr int8_t FamilyCommand = -123;
constexpr int8_t SummarySub = -73;

// Worn pieces by template id and upgrade level: the wooden sword of the sample game data.
struct WornPiece {
  int16_t templateId;
  int8_t level;
};
constexpr WornPiece WornSet[] = {{0, 6}};

void NoFrames(Game::DataWriter& w) {
  w.WriteInt(-1);
  w.WriteInt(-1);
  w.WriteInt(5);
  w.WriteInt(0);
  w.WriteInt(0);
}

}  // namespace

namespace {

std::optional<DiscipleDesk::Disciple> viewedDisciple;

}  // namespace

void SetViewedDisciple(std::optional<DiscipleDesk::Disciple> disciple) {
  viewedDisciple = std::move(disciple);
}

std::vector<uint8_t> Profile(const std::u16string& name, int8_t classId, int8_t gender) {
  Game::DataWriter w;
  w.WriteUTF(name);
  w.WriteLong(1200);
  w.WriteByte(0);  // look
  w.WriteByte(1);  // element: the second of the sample game data
  w.WriteByte(classId);
  w.WriteByte(gender);
  w.WriteByte(1);  // combat book level
  w.WriteByte(static_cast<int8_t>(std::size(WornSet)));
  for (const auto& piece : WornSet) {
    w.WriteShort(piece.templateId);
    w.WriteBoolean(false);
    w.WriteLong(0);
    w.WriteByte(2);
    w.WriteByte(piece.level);
    w.WriteUTF(u"");
  }
  w.WriteByte(0);   // backup set
  w.WriteShort(0);  // skills
  w.WriteUTF(u"");  // clan
  w.WriteByte(0);   // titles
  w.WriteByte(-1);  // selected title: the built-in one
  w.WriteShort(0);  // hide value
  w.WriteByte(0);   // clan skills
  w.WriteByte(1);   // clone skill level, max level, exp, the two mid limits
  w.WriteByte(5);
  w.WriteInt(0);
  w.WriteByte(2);
  w.WriteByte(2);
  w.WriteByte(0);  // pet items
  NoFrames(w);     // wings
  NoFrames(w);     // eyes, without the halo part
  if (viewedDisciple) {
    for (int i = 0; i < 3; ++i) NoFrames(w);  // the halo part, for the parts after it
    w.WriteByte(0);                           // talents
    w.WriteByte(1);
    DiscipleDesk::WriteRecord(w, *viewedDisciple);
    DiscipleDesk::WriteStats(w, {});
    w.WriteByte(0);
    DiscipleDesk::WriteSkills(w, 0, 0, {});
  }
  return ServerFrames::Plain(ViewInfoCommand, w.ToByteArray());
}

std::vector<uint8_t> Summary() {
  Game::DataWriter w;
  w.WriteByte(SummarySub);
  w.WriteInt(540);
  w.WriteInt(540);
  w.WriteInt(300);
  w.WriteInt(280);
  w.WriteByte(0);
  w.WriteShort(10);  // 0 exp bonus
  w.WriteInt(1500);  // 1 wealth
  w.WriteShort(3);   // 2, 3 diligence
  w.WriteShort(1);
  w.WriteLong(25000);  // 4, 5 top-up
  w.WriteInt(5000);
  w.WriteInt(12);  // 6, 7 enhancement
  w.WriteInt(2);
  w.WriteShort(0);  // 8 weekly boss
  w.WriteLong(0);   // 9 training
  w.WriteInt(7);    // 10 fishing
  for (int i = 0; i < 10; ++i) w.WriteShort(0);
  for (const int8_t used : {2, 1, 0, 1, 0, 0, 3, 0}) w.WriteByte(used);
  w.WriteByte(2);
  w.WriteByte(2);
  return ServerFrames::Plain(FamilyCommand, w.ToByteArray());
}

std::vector<std::vector<uint8_t>> Answer(const MapScript& script, const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  if (frame.cmd == FamilyCommand && frame.Sub() == SummarySub) return {Summary()};
  if (frame.cmd != ViewInfoCommand) return {};
  Game::DataReader reader(frame.payload);
  const std::u16string name = reader.ReadUTF();
  for (const auto& player : script.players) {
    if (player.info.name == name) return {Profile(name, player.info.classId, player.info.gender)};
  }
  return {};
}

}  // namespace Nuvero::Tools::ProfileMessages
