/*
 * Stores message handlers in a table indexed by command and runs the matching one for each
 * message. Registration and dispatch both go through Index, which shifts -128..127 to 0..255, so
 * command -123 sits at entry 5. An entry holds either a plain handler or a family of sub-command
 * handlers, and registering one kind discards the other. The table takes no lock, so registration
 * must not overlap with dispatch on another thread.
 */
#include "net/CommandTable.h"

#include <exception>

#include "core/Errors.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "platform/Log.h"

namespace Nuvero::Game {

namespace {

// Returns the pointer itself by reference, so that a reset can swap the whole table. The first
// call creates it.
std::unique_ptr<CommandTable>& Slot() {
  static std::unique_ptr<CommandTable> table = std::make_unique<CommandTable>();
  return table;
}

// -1 means there is no reader to ask, while 0 means the payload was read to its end.
int BytesLeft(const Message& msg) {
  if (!msg.reader || !msg.reader->dis) return -1;
  return msg.reader->dis->Available();
}

}  // namespace

CommandTable& CommandTable::GetInstance() {
  return *Slot();
}

// Destroys the old table, so a reference taken earlier from GetInstance must not be used
// afterwards.
void CommandTable::ResetForTests() {
  Slot() = std::make_unique<CommandTable>();
}

void CommandTable::Register(int8_t cmd, Handler handler) {
  auto& entry = entries[Index(cmd)];
  entry.handler = std::move(handler);
  entry.family.reset();
}

void CommandTable::RegisterSub(int8_t cmd, int8_t sub, Handler handler) {
  auto& entry = entries[Index(cmd)];
  entry.handler = nullptr;
  // Created only for the first sub-command; later ones join the same family and keep their
  // siblings.
  if (!entry.family) entry.family = std::make_unique<Family>();
  entry.family->handlers[Index(sub)] = std::move(handler);
}

bool CommandTable::IsRegistered(int8_t cmd) const {
  const auto& entry = entries[Index(cmd)];
  // A family counts as registered even when a particular sub-command has no handler.
  return entry.handler != nullptr || entry.family != nullptr;
}

bool CommandTable::IsRegistered(int8_t cmd, int8_t sub) const {
  const auto& entry = entries[Index(cmd)];
  return entry.family && entry.family->handlers[Index(sub)] != nullptr;
}

std::string CommandTable::FailureLine(int8_t cmd, int sub, int bytesLeft, const std::string& what) {
  std::string line = "[Nuvero-Handler] Lỗi xử lý gói tin cmd=" + std::to_string(cmd);
  if (sub != NoSubCommand) line += " subCmd=" + std::to_string(sub);
  line += " bytesAvailable=" + std::to_string(bytesLeft) + ": " + what;
  return line;
}

bool CommandTable::Dispatch(Message& msg) const {
  // Saved before a family overwrites msg.cmd with its sub-command, since the log lines still need
  // the original. For the same reason a message can't be dispatched a second time.
  const int8_t cmd = msg.cmd;
  const auto& entry = entries[Index(cmd)];
  // 1000 lies outside the signed byte range, so it can't be mistaken for a real sub-command, 0 and
  // -1 included.
  int sub = NoSubCommand;
  const Handler* handler = nullptr;
  try {
    if (entry.family) {
      // A missing sub-command byte reads as 0, like every read past the payload's end.
      msg.cmd = msg.reader ? msg.ReadByte() : int8_t{0};
      sub = msg.cmd;
      handler = &entry.family->handlers[Index(msg.cmd)];
    } else {
      handler = &entry.handler;
    }
    if (!*handler) return false;
    (*handler)(msg);
  } catch (const EndOfStreamException& error) {
    Engine::Platform::Log::Warning("[Nuvero-Handler] EndOfStreamException tại ServerMessageHandler cmd=" +
                                   std::to_string(sub != NoSubCommand ? sub : cmd) + ": " + error.what() +
                                   ". Bỏ qua an toàn không gãy luồng.");
    Engine::Platform::Log::Warning(FailureLine(cmd, sub, BytesLeft(msg), error.what()));
  } catch (const std::exception& error) {
    Engine::Platform::Log::Error(FailureLine(cmd, sub, BytesLeft(msg), error.what()));
    Utils::Println(error, "cons: " + std::to_string(sub != NoSubCommand ? sub : cmd));
  } catch (...) {
    Engine::Platform::Log::Error(FailureLine(cmd, sub, BytesLeft(msg), "unknown failure"));
  }
  // True means the command was taken up, not that it succeeded: a logged failure ends here too.
  return true;
}

}  // namespace Nuvero::Game
