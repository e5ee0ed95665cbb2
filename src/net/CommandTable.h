#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Nuvero::Game {

class Message;

// The server's commands and the code that reads each one. Every area registers
// its own handlers; `Dispatch` looks the command up once and runs its handler.
//
// Commands (the signed first byte of a frame) index a table of 256 entries. A
// family command carries a signed sub-command as its first payload byte: the
// dispatcher reads it, writes it into `msg.cmd` and looks it up in the family's
// own table of 256 entries. A command or sub-command without a registration is
// ignored. A handler that throws is logged with its command, sub-command and
// the payload bytes left; the message is dropped and the next one still runs.
class CommandTable {
 public:
  using Handler = std::function<void(Message&)>;

  static CommandTable& GetInstance();
  // Empties the process-wide table (tests register what they need again).
  static void ResetForTests();

  // A handler that reads the whole payload; replaces an earlier one.
  void Register(int8_t cmd, Handler handler);
  // A handler of one sub-command of the family `cmd`.
  void RegisterSub(int8_t cmd, int8_t sub, Handler handler);
  bool IsRegistered(int8_t cmd) const;
  bool IsRegistered(int8_t cmd, int8_t sub) const;

  // Runs the handler of the message's command; false when it has none.
  // Never lets an exception out.
  bool Dispatch(Message& msg) const;

  static constexpr int NoSubCommand = 1000;

  // The line a failing handler leaves in the log (`sub` NoSubCommand for a plain command).
  static std::string FailureLine(int8_t cmd, int sub, int bytesLeft, const std::string& what);

 private:
  struct Family {
    std::array<Handler, 256> handlers;
  };
  struct Entry {
    Handler handler;
    std::unique_ptr<Family> family;
  };
  static size_t Index(int8_t value) { return static_cast<size_t>(static_cast<int>(value) + 128); }

  std::array<Entry, 256> entries;
};

}  // namespace Nuvero::Game
