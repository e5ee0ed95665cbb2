/*
 * Keeps recent log lines in three separate in-memory queues and turns them into JSON or plain
 * lists. Writers stamp a line and pass it to Add, which drops the oldest lines beyond the queue's
 * limit; readers copy lines out under the same lock. Nothing here holds two locks at once, so the
 * queues cannot deadlock against each other.
 */
#include "automation/DebugLog.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "automation/Json.h"

namespace Nuvero::Game::Debugging {

// A local static is created on first use, and thread-safely, so logging works even during the
// start-up of other static objects.
DebugLog::Queue& DebugLog::packets() {
  static Queue queue;
  return queue;
}

DebugLog::Queue& DebugLog::errors() {
  static Queue queue;
  return queue;
}

DebugLog::Queue& DebugLog::notes() {
  static Queue queue;
  return queue;
}

std::string DebugLog::Stamp() {
  const auto now = std::chrono::system_clock::now();
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The stamp takes 12 characters and a terminating NUL, as in "09:05:07.042".
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(ms));
  return buf;
}

std::string DebugLog::TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  // Falls back to the mangled name when demangling fails.
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string DebugLog::FullText(const std::exception& error) {
  // typeid on a reference gives the thrown object's real type, so a runtime_error caught as
  // std::exception still reads "std::runtime_error: ...".
  return TypeName(typeid(error)) + ": " + error.what();
}

// The line is stamped before the lock is taken, so lines from two threads may stand slightly out
// of time order.
void DebugLog::Add(Queue& queue, std::string line, size_t max) {
  std::lock_guard hold(queue.lock);
  queue.lines.push_back(std::move(line));
  while (queue.lines.size() > max) queue.lines.pop_front();
}

void DebugLog::Send(int32_t command) {
  Add(packets(), Stamp() + " OUT cmd=" + std::to_string(command), MaxPackets);
}

void DebugLog::Recv(int32_t command) {
  Add(packets(), Stamp() + " IN  cmd=" + std::to_string(command), MaxPackets);
}

void DebugLog::Error(const std::exception* error) {
  if (error == nullptr) return;
  ErrorLine(FullText(*error));
}

void DebugLog::ErrorLine(std::string_view fullText) {
  std::string text(fullText);
  if (text.size() > MaxTraceLength) {
    // If a three-byte character starts at byte 3999, byte 4000 is a continuation byte; the cut
    // steps back to 3999 and drops the whole character.
    size_t cut = MaxTraceLength;
    // Never in the middle of a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  Add(errors(), Stamp() + " " + text, MaxErrors);
}

void DebugLog::Note(std::string_view text) {
  Add(notes(), Stamp() + " " + std::string(text), MaxNotes);
}

void DebugLog::Clear() {
  for (Queue* queue : {&packets(), &errors(), &notes()}) {
    std::lock_guard hold(queue->lock);
    queue->lines.clear();
  }
}

void DebugLog::Dump(Json& json, std::string_view name, Queue& queue, int32_t limit) {
  json.ArrayField(name);
  {
    std::lock_guard hold(queue.lock);
    size_t skip = 0;
    if (limit >= 1 && static_cast<size_t>(limit) < queue.lines.size())
      skip = queue.lines.size() - static_cast<size_t>(limit);
    for (size_t i = skip; i < queue.lines.size(); ++i) json.Value(queue.lines[i]);
  }
  json.CloseArray();
}

// Each queue is locked on its own, so lines added meanwhile may appear in a later section and not
// in an earlier one.
std::string DebugLog::ToJson(int32_t limit) {
  Json json;
  json.OpenObject();
  Dump(json, "packets", packets(), limit);
  Dump(json, "errors", errors(), limit);
  Dump(json, "notes", notes(), limit);
  json.CloseObject();
  return json.ToString();
}

std::vector<std::string> DebugLog::Lines(Queue& queue) {
  std::lock_guard hold(queue.lock);
  return {queue.lines.begin(), queue.lines.end()};
}

std::vector<std::string> DebugLog::PacketLines() {
  return Lines(packets());
}

std::vector<std::string> DebugLog::ErrorLines() {
  return Lines(errors());
}

std::vector<std::string> DebugLog::NoteLines() {
  return Lines(notes());
}

}  // namespace Nuvero::Game::Debugging
