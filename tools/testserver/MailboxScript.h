#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// A scripted mailbox per connection. It starts with three mails:
//   1 unread, "Hệ thống", "Chào mừng", 500 locked silver
//   2 read,   "Lan", "Hẹn gặp", nothing attached
//   3 unread, "Minh", "Quà tặng", 5 gold and 1000 experience
// Messages, written from their layouts (big-endian, strings as charset strings):
//   mail list  97: short n, n x (short id, bool read, UTF sender, UTF title, UTF content, int gold,
//              int locked gold, int silver, int locked silver, long exp, int expiry in Unix
//              seconds, short item id -1: no item)
//   claimed    89: short id
//   sent       87: int silver left, int locked silver, short bag slot (-1: none)
// It answers
//   the bag count every bag-tab window reports on opening (-56) with the mail list;
//   a read mark (96 [short id]) with nothing, and keeps the mark;
//   a delete (88 [short n, n x short id]) with the list without those mails;
//   a claim (95 [short id]) of a mail that carries something with 89;
//   claim all (-123 [sbyte -50]) with one 89 per mail that carries something;
//   a sent mail (87 [UTF recipient, UTF subject, UTF content, int silver, short slot]) with 87,
//   the silver less the amount and the fee of 10.
class MailboxScript {
 public:
  static constexpr int8_t ListCommand = 97;
  static constexpr int8_t ClaimedCommand = 89;
  static constexpr int8_t SentCommand = 87;
  static constexpr int8_t BagCountCommand = -56;
  static constexpr int8_t ReadCommand = 96;
  static constexpr int8_t DeleteCommand = 88;
  static constexpr int8_t ClaimCommand = 95;
  static constexpr int8_t ClaimAllCommand = -123;
  static constexpr int8_t ClaimAllSub = -50;
  static constexpr int32_t Fee = 10;

  struct Mail {
    int16_t id = 0;
    bool read = false;
    std::u16string sender, title, content;
    int32_t gold = 0, lockedGold = 0, silver = 0, lockedSilver = 0;
    int64_t exp = 0;
    bool Carries() const { return gold > 0 || lockedGold > 0 || silver > 0 || lockedSilver > 0 || exp > 0; }
  };

  // `silver` and `lockedSilver`: each connection's wallet at the start.
  MailboxScript(int64_t silver, int64_t lockedSilver);

  static std::vector<Mail> StartMails();
  // The 97 frame of a list; expiry a week after `nowSeconds`.
  static std::vector<uint8_t> ListFrame(const std::vector<Mail>& mails, int64_t nowSeconds);
  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);
  // The server clock in Unix seconds (by default the machine's): a test gives the client's.
  void SetClock(std::function<int64_t()> nowSeconds);

 private:
  struct Box {
    std::vector<Mail> mails;
    int64_t silver = 0;
  };
  Box& BoxOf(int connection);

  std::mutex mutex_;
  int64_t startSilver_;
  int64_t startLockedSilver_;
  std::map<int, Box> boxes_;
  std::function<int64_t()> now_;
};

}  // namespace Nuvero::Tools
