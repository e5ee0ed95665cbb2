#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Nuvero::Game::Debugging {

class Json;

// The debug bridge's three bounded logs: packets sent and received, caught
// failures and notes. The network code and the logging sink feed them only while
// the bridge is on. Every line starts with the local time of day as
// "HH:mm:ss.fff". Any thread; each log has its own lock, never two held at once.
//
//   packets  S " OUT cmd=" command   (a request sent)
//            S " IN  cmd=" command   (a server message dispatched)
//   errors   S " " type ": " message, cut to 4000 characters
//   notes    S " " note
class DebugLog {
 public:
  static constexpr size_t MaxPackets = 400;
  static constexpr size_t MaxErrors = 100;
  static constexpr size_t MaxNotes = 200;
  static constexpr size_t MaxTraceLength = 4000;

  static void Send(int32_t command);
  static void Recv(int32_t command);
  // Nothing for null.
  static void Error(const std::exception* error);
  static void Error(const std::exception& error) { Error(&error); }
  // A failure known only by its full text.
  static void ErrorLine(std::string_view fullText);
  static void Note(std::string_view text);
  // Empties the three logs.
  static void Clear();
  // {"packets":[...],"errors":[...],"notes":[...]}, each with its newest `limit`
  // lines, oldest first; a limit of 0 or below lists every line.
  static std::string ToJson(int32_t limit);

  static std::vector<std::string> PacketLines();
  static std::vector<std::string> ErrorLines();
  static std::vector<std::string> NoteLines();

  // The failure's full text: its type and its message (C++ exceptions carry no
  // stack trace).
  static std::string FullText(const std::exception& error);
  // A type's name without mangling.
  static std::string TypeName(const std::type_info& type);
  static std::string Stamp();

 private:
  struct Queue {
    std::mutex lock;
    std::deque<std::string> lines;
  };
  static Queue& packets();
  static Queue& errors();
  static Queue& notes();
  static void Add(Queue& queue, std::string line, size_t max);
  static void Dump(Json& json, std::string_view name, Queue& queue, int32_t limit);
  static std::vector<std::string> Lines(Queue& queue);
};

}  // namespace Nuvero::Game::Debugging
