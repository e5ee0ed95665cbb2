/*
 * Keeps a small mailbox for each connection and turns mail requests into reply frames. Answer
 * drops unrelated commands first, then takes the mutex, gets or creates the connection's box, and
 * reads the payload through a Message while a switch changes the box and builds the reply. The
 * boxes stay in one map as long as the object lives, so read marks, deletions, claims and spending
 * carry over to later requests. SetClock takes the same mutex because the clock is read under it.
 */
#include "testserver/MailboxScript.h"

#include <algorithm>
#include <ctime>
#include <set>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

using Game::DataWriter;

namespace {

constexpr int64_t Week = 7 * 24 * 3600;

std::vector<uint8_t> ShortFrame(int8_t cmd, int16_t value) {
  DataWriter body;
  body.WriteShort(value);
  return ServerFrames::Plain(cmd, body.ToByteArray());
}

}  // namespace

MailboxScript::MailboxScript(int64_t silver, int64_t lockedSilver)
    : startSilver_(silver),
      startLockedSilver_(lockedSilver),
      now_([] { return int64_t{std::time(nullptr)}; }) {}

void MailboxScript::SetClock(std::function<int64_t()> nowSeconds) {
  std::lock_guard lock(mutex_);
  // An empty function is ignored and the previous clock kept, since calling an empty std::function
  // throws.
  if (nowSeconds) now_ = std::move(nowSeconds);
}

std::vector<MailboxScript::Mail> MailboxScript::StartMails() {
  return {
      {1, false, u"Hệ thống", u"Chào mừng", u"Chào mừng bạn đến với làng. Đây là quà khởi đầu.", 0, 0, 0, 500,
       0},
      {2, true, u"Lan", u"Hẹn gặp", u"Tối nay gặp ở cổng làng nhé.", 0, 0, 0, 0, 0},
      {3, false, u"Minh", u"Quà tặng", u"Tặng bạn chút vàng và kinh nghiệm.", 5, 0, 0, 0, 1000},
  };
}

std::vector<uint8_t> MailboxScript::ListFrame(const std::vector<Mail>& mails, int64_t nowSeconds) {
  DataWriter body;
  body.WriteShort(static_cast<int>(mails.size()));
  for (const auto& m : mails) {
    body.WriteShort(m.id);
    body.WriteBoolean(m.read);
    body.WriteUTF(m.sender);
    body.WriteUTF(m.title);
    body.WriteUTF(m.content);
    body.WriteInt(m.gold);
    body.WriteInt(m.lockedGold);
    body.WriteInt(m.silver);
    body.WriteInt(m.lockedSilver);
    body.WriteLong(m.exp);
    // Counted from the moment of sending, so a list sent at second 1000 carries 605800 and a later
    // list carries a later expiry for the same mail.
    body.WriteInt(static_cast<int32_t>(nowSeconds + Week));
    body.WriteShort(-1);
  }
  return ServerFrames::Plain(ListCommand, body.ToByteArray());
}

// Call with mutex_ held. try_emplace leaves an existing box alone, so only a connection's first
// mail request fills in the starting mails and silver. The returned reference stays valid when
// other connections are added, as std::map does not move its elements.
MailboxScript::Box& MailboxScript::BoxOf(int connection) {
  auto [it, added] = boxes_.try_emplace(connection);
  if (added) {
    it->second.mails = StartMails();
    it->second.silver = startSilver_;
  }
  return it->second;
}

std::vector<std::vector<uint8_t>> MailboxScript::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  const int8_t cmd = frame.cmd;
  if (cmd != BagCountCommand && cmd != ReadCommand && cmd != DeleteCommand && cmd != ClaimCommand &&
      cmd != ClaimAllCommand && cmd != SentCommand) {
    return {};
  }
  // Tested before the lock and BoxOf, so another sub-command neither gets a reply nor creates a
  // box.
  if (cmd == ClaimAllCommand && frame.Sub() != ClaimAllSub) return {};
  std::lock_guard lock(mutex_);
  Box& box = BoxOf(frame.connection);
  const int64_t now = now_();
  Game::Message msg(cmd, frame.payload);
  auto find = [&box](int16_t id) {
    return std::find_if(box.mails.begin(), box.mails.end(), [id](const Mail& m) { return m.id == id; });
  };
  switch (cmd) {
    case BagCountCommand:
      return {ListFrame(box.mails, now)};
    case ReadCommand: {
      const int16_t id = msg.ReadShort();
      if (auto mail = find(id); mail != box.mails.end()) mail->read = true;
      return {};
    }
    case DeleteCommand: {
      const int16_t n = msg.ReadShort();
      std::set<int16_t> ids;
      // Stops once fewer than two bytes are left, so a count larger than the payload takes just
      // the ids present, and a zero or negative count takes none. The list is sent back either
      // way.
      for (int16_t i = 0; i < n && msg.Available() >= 2; ++i) ids.insert(msg.ReadShort());
      // A mail that still carries something survives: asked to delete 1 and 2 of the starting
      // mails, this removes 2 and keeps 1 until it has been claimed.
      std::erase_if(box.mails, [&](const Mail& m) { return ids.contains(m.id) && !m.Carries(); });
      return {ListFrame(box.mails, now)};
    }
    case ClaimCommand: {
      const int16_t id = msg.ReadShort();
      auto mail = find(id);
      // The mail is rebuilt below from its id, read mark and texts alone, which resets the
      // attachments to their zero defaults. Carries() is then false, so a second claim ends here
      // without a reply.
      if (mail == box.mails.end() || !mail->Carries()) return {};
      *mail = Mail{mail->id, mail->read, mail->sender, mail->title, mail->content};
      return {ShortFrame(ClaimedCommand, id)};
    }
    case ClaimAllCommand: {
      std::vector<std::vector<uint8_t>> frames;
      for (auto& mail : box.mails) {
        if (!mail.Carries()) continue;
        mail = Mail{mail.id, mail.read, mail.sender, mail.title, mail.content};
        frames.push_back(ShortFrame(ClaimedCommand, mail.id));
      }
      return frames;
    }
    // Reached by SentCommand alone, as the filter at the top admits six commands and the other
    // five have cases. The three texts are read just to bring the reader to the silver and the
    // slot.
    default: {
      msg.ReadUTF();
      msg.ReadUTF();
      msg.ReadUTF();
      const int32_t silver = msg.ReadInt();
      const int16_t slot = msg.ReadShort();
      // Held at zero: with 100 silver, sending 95 gives 100 - 95 - 10 = -5, reported as 0.
      box.silver = std::max<int64_t>(0, box.silver - silver - Fee);
      DataWriter body;
      body.WriteInt(static_cast<int32_t>(box.silver));
      body.WriteInt(static_cast<int32_t>(startLockedSilver_));
      body.WriteShort(slot);
      return {ServerFrames::Plain(SentCommand, body.ToByteArray())};
    }
  }
}

}  // namespace Nuvero::Tools
