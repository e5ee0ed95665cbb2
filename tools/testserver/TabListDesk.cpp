/*
 * Writes three kinds of list window as frames and keeps one selection list and one challenge list
 * that client requests change. The frame writers and samples are static and hold no state; Answer
 * picks a handler by the sub-function byte, and the handler changes its list under the mutex and
 * sends the whole list again. Both lists belong to the desk, not to a connection, so one client's
 * change shows in the next list another client gets from a request.
 */
#include "testserver/TabListDesk.h"

#include <algorithm>
#include <string>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "testserver/ServerFrames.h"
#include "testserver/WorldEvents.h"

namespace Nuvero::Tools {

namespace {

// The values do not fit a positive int32_t, so they are written unsigned and cast; WriteInt takes
// the signed form of the same bits.
constexpr int32_t Green = static_cast<int32_t>(0xFF7CFC5Au);
constexpr int32_t Gold = static_cast<int32_t>(0xFFFFC24Au);
constexpr int32_t Grey = static_cast<int32_t>(0xFFB0B0B0u);

std::vector<uint8_t> Frame(const Game::DataWriter& body) {
  return ServerFrames::Plain(TabListDesk::OpenFuncCommand, body.ToByteArray());
}

}  // namespace

std::vector<uint8_t> TabListDesk::RankingFrame(const std::u16string& title,
                                               const std::vector<std::u16string>& rows) {
  Game::DataWriter body;
  body.WriteByte(RankingFunction);
  body.WriteUTF(title);
  // The count is one signed byte, so a list may hold at most 127 rows; the sample has ten.
  body.WriteByte(static_cast<int8_t>(rows.size()));
  for (const auto& row : rows) body.WriteUTF(row);
  return Frame(body);
}

std::vector<uint8_t> TabListDesk::SelectionFrame(const SelectionList& list) {
  Game::DataWriter body;
  body.WriteByte(SelectionFunction);
  body.WriteShort(list.kind);
  body.WriteUTF(list.title);
  body.WriteUTF(list.summary);
  body.WriteUTF(list.whenEmpty);
  body.WriteByte(static_cast<int8_t>(list.buttons.size()));
  for (const auto& button : list.buttons) {
    // The order of the writes is the message layout: a field added or moved here shifts everything
    // the client reads after it.
    body.WriteUTF(button.label);
    body.WriteByte(button.code);
    body.WriteBoolean(button.needsRow);
  }
  body.WriteByte(static_cast<int8_t>(list.rows.size()));
  for (const auto& row : list.rows) {
    body.WriteUTF(row.key);
    body.WriteUTF(row.name);
    body.WriteUTF(row.tag);
    body.WriteInt(row.tagColor);
    body.WriteUTF(row.second);
    body.WriteUTF(row.thirdLeft);
    body.WriteUTF(row.thirdRight);
    body.WriteUTF(row.detail);
    body.WriteByte(row.mask);
  }
  return Frame(body);
}

std::vector<uint8_t> TabListDesk::ChallengeFrame(const std::vector<Challenger>& players) {
  Game::DataWriter body;
  body.WriteByte(ChallengeFunction);
  body.WriteByte(static_cast<int8_t>(players.size()));
  for (const auto& player : players) {
    body.WriteUTF(player.name);
    body.WriteShort(player.rank);
    body.WriteUTF(player.status);
    body.WriteBoolean(player.canChallenge);
  }
  return Frame(body);
}

std::u16string TabListDesk::SampleRankingTitle() {
  return u"Cao thủ làng Lá";
}

std::vector<std::u16string> TabListDesk::SampleRanking() {
  // Shikamaru has no value and "Kiba - Akamaru - 88" holds the separator twice, so a reader of
  // these rows meets both cases.
  return {u"Sasuke - 120", u"Naruto - 118", u"Sakura - 110",        u"Rock Lee - 104", u"Neji - 99",
          u"Hinata - 95",  u"Shikamaru",    u"Kiba - Akamaru - 88", u"Shino - 80",     u"Choji - 77"};
}

TabListDesk::SelectionList TabListDesk::SampleSelection() {
  SelectionList list;
  // Requests must name this kind, or AnswerSelection ignores them.
  list.kind = 3;
  list.title = u"Nhiệm vụ tuần";
  list.summary = u"Hoàn thành nhiệm vụ để nhận thưởng";
  list.whenEmpty = u"Không còn nhiệm vụ nào";
  list.buttons = {
      {u"Nhận thưởng", ClaimCode, true}, {u"Bỏ qua", SkipCode, true}, {u"Làm mới", TurnCode, false}};
  // The keys k7 to k10 identify the rows in requests. They have to be unique, since the lookup
  // stops at the first match.
  list.rows = {
      {u"k7", u"Diệt sói hoang", u"Xong", Green, u"Diệt 20 sói ở bìa rừng", u"Thưởng: 5000 bạc", u"20/20",
       u"Sói hoang kéo về bìa rừng mỗi đêm. Diệt đủ hai mươi con rồi quay về báo cho trưởng làng để "
       u"nhận thưởng bạc và kinh nghiệm.",
       3},
      {u"k8", u"Hái thảo dược", u"", 0, u"Thu thập 10 thảo dược", u"Thưởng: 3000 bạc", u"4/10",
       u"Thảo dược mọc quanh hồ.", 2},
      {u"k9", u"Hộ tống thương nhân", u"Mới", Gold, u"Đưa thương nhân qua rừng", u"Thưởng: 8000 bạc", u"",
       u"", 2},
      {u"k10", u"Đánh bại thủ lĩnh", u"Khó", Grey, u"Thủ lĩnh rừng sâu", u"Thưởng: 1 rương", u"0/1",
       u"Chỉ mở khi đạt cấp 30.", 0},
  };
  return list;
}

std::vector<TabListDesk::Challenger> TabListDesk::SampleChallengers() {
  return {{u"Sasuke", 1, u"Đang thi đấu", false},
          {u"An", 2, u"Sẵn sàng", true},
          {u"Hinata", 3, u"Sẵn sàng", true},
          {u"Bình", 5, u"Đang nghỉ", false},
          {u"Naruto", 8, u"Sẵn sàng", true}};
}

// The frames are built from fresh samples, not from the desk's own lists: after a client has
// removed k8, the event still shows it, while the next refreshed answer does not.
std::optional<std::vector<uint8_t>> TabListDesk::EventFrame(const std::string& event) {
  if (event == "rankingtable") return RankingFrame(SampleRankingTitle(), SampleRanking());
  if (event == "selectionlist") return SelectionFrame(SampleSelection());
  if (event == "challengelist") return ChallengeFrame(SampleChallengers());
  return std::nullopt;
}

std::vector<std::vector<uint8_t>> TabListDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != OpenFuncCommand) return {};
  const auto sub = frame.Sub();
  if (!sub) return {};
  // The sub-function byte is dropped so that both handlers read their own fields from the start.
  // Forming begin() + 1 needs at least one payload byte, hence the check of Sub() first.
  const std::vector<uint8_t> body(frame.payload.begin() + 1, frame.payload.end());
  if (*sub == SelectionFunction) return AnswerSelection(body);
  if (*sub == ChallengeFunction) return AnswerChallenge(body);
  return {};
}

std::vector<std::vector<uint8_t>> TabListDesk::AnswerSelection(const std::vector<uint8_t>& body) {
  Game::Message in(OpenFuncCommand, body);
  const int16_t kind = in.ReadShort();
  const int8_t code = in.ReadByte();
  const std::u16string key = in.ReadUTF();
  std::lock_guard lock(mutex);
  if (kind != selection.kind) return {};
  auto& rows = selection.rows;
  // The search runs for every code, but turning the list ignores its result. A claim or skip with
  // an unknown key falls through to the empty answer.
  const auto row = std::find_if(rows.begin(), rows.end(), [&key](const ListRow& r) { return r.key == key; });
  if (code == ClaimCode && row != rows.end()) {
    // The row is copied first because erase destroys it and invalidates the iterator. Claiming k7
    // in the starting list gives k8, k9, k10, k7.
    ListRow claimed = *row;
    claimed.tag = u"Đã nhận";
    claimed.tagColor = Grey;
    claimed.mask = 2;
    rows.erase(row);
    rows.push_back(std::move(claimed));
  } else if (code == SkipCode && row != rows.end()) {
    rows.erase(row);
  } else if (code == TurnCode && !rows.empty()) {
    // The first row goes to the end: k7, k8, k9, k10 becomes k8, k9, k10, k7. An empty list is
    // kept out because begin() + 1 would pass its end.
    std::rotate(rows.begin(), rows.begin() + 1, rows.end());
  } else {
    return {};
  }
  return {SelectionFrame(selection)};
}

std::vector<std::vector<uint8_t>> TabListDesk::AnswerChallenge(const std::vector<uint8_t>& body) {
  Game::Message in(OpenFuncCommand, body);
  const int8_t action = in.ReadByte();
  const std::u16string name = in.ReadUTF();
  std::lock_guard lock(mutex);
  // The name serves as the key, so it must match exactly and the first player with it wins.
  const auto player = std::find_if(challengers.begin(), challengers.end(),
                                   [&name](const Challenger& c) { return c.name == name; });
  if (player == challengers.end()) return {};
  std::vector<std::vector<uint8_t>> out;
  // The rank message goes out before the list; for An it ends in 2. The list itself is unchanged
  // here.
  if (action == 0) {
    std::u16string text = name + u" đang giữ hạng ";
    Game::TextUtils::AppendDecimal(text, player->rank);
    out.push_back(WorldMessages::ScreenMessage(text));
  } else if (action == 1 && player->canChallenge) {
    player->status = u"Đã gửi lời thách đấu";
    // With the flag cleared, a second challenge to the same player gets no answer.
    player->canChallenge = false;
  } else {
    return {};
  }
  out.push_back(ChallengeFrame(challengers));
  return out;
}

}  // namespace Nuvero::Tools
