/*
 * Builds quest, menu and conversation frames, and turns lines of a text script into them.
 * EventFrame picks the message by the event word, reads its arguments from the stream with Number
 * and RestOfLine, and passes them to the matching builder. The builders check nothing themselves;
 * the ranges are enforced while parsing.
 */
#include "testserver/QuestMessages.h"

#include <stdexcept>

#include "core/DataWriter.h"
#include "core/TextUtils.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools::QuestMessages {

namespace {

using Game::DataWriter;

// Takes one whitespace-separated word and requires all of it to be a number in low..high, so "12x"
// is refused although stoll would read 12. Text that is no number and values too big for stoll end
// in the same "bad" error. The range is what keeps the callers' narrowing casts from changing a
// value.
int64_t Number(std::istringstream& words, const std::string& what, int64_t low, int64_t high) {
  std::string word;
  if (!(words >> word)) throw std::invalid_argument("missing " + what);
  size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(word, &used);
  } catch (const std::exception&) {
    throw std::invalid_argument("bad " + what);
  }
  if (used != word.size() || value < low || value > high) throw std::invalid_argument("bad " + what);
  return value;
}

std::u16string RestOfLine(std::istringstream& words, const std::string& what) {
  std::string rest;
  // Skips the blanks before the text but keeps those inside it. A line with nothing left leaves
  // rest empty.
  std::getline(words >> std::ws, rest);
  if (rest.empty()) throw std::invalid_argument("missing " + what);
  return Game::TextUtils::FromUtf8(rest);
}

}  // namespace

std::vector<uint8_t> NpcMenu(int16_t npcIndex, const std::u16string& options) {
  DataWriter body;
  body.WriteShort(npcIndex);
  body.WriteUTF(options);
  return ServerFrames::Plain(54, body.ToByteArray());
}

std::vector<uint8_t> ServerMenu(const std::u16string& prompt, const std::u16string& options) {
  DataWriter body;
  body.WriteUTF(prompt);
  body.WriteUTF(options);
  return ServerFrames::Plain(5, body.ToByteArray());
}

std::vector<uint8_t> MainQuest(int16_t taskId, int8_t step, uint16_t progress) {
  DataWriter body;
  body.WriteShort(taskId);
  body.WriteByte(step);
  // The cast keeps the 16 bits: 40000 goes out as 9C 40, which reads back as 40000 when taken as
  // unsigned.
  body.WriteShort(static_cast<int16_t>(progress));
  return ServerFrames::Plain(103, body.ToByteArray());
}

std::vector<uint8_t> SideQuest(int8_t kind, int8_t type, const std::vector<uint8_t>& fields) {
  DataWriter body;
  body.WriteByte(kind);
  body.WriteByte(type);
  // No count is written before the fields, so wider values must be given byte by byte: a short of
  // 300 is "1 44".
  for (const uint8_t b : fields) body.WriteByte(static_cast<int8_t>(b));
  return ServerFrames::Plain(-5, body.ToByteArray());
}

std::vector<uint8_t> QuestTalk(int8_t step) {
  DataWriter body;
  body.WriteByte(step);
  return ServerFrames::Plain(12, body.ToByteArray());
}

std::vector<uint8_t> ServerConversation(const std::u16string& lines) {
  DataWriter body;
  body.WriteByte(-51);
  body.WriteUTF(lines);
  return ServerFrames::Plain(-123, body.ToByteArray());
}

std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words) {
  if (event == "npcmenu") {
    const auto index = static_cast<int16_t>(Number(words, "npc index", -32768, 32767));
    return NpcMenu(index, RestOfLine(words, "menu options"));
  }
  if (event == "servermenu") {
    const auto text = RestOfLine(words, "server menu");
    // Only the first bar splits: "Choose|A;B|C" gives the prompt "Choose" and the options "A;B|C".
    const auto bar = text.find(u'|');
    if (bar == std::u16string::npos) throw std::invalid_argument("server menu without its prompt");
    return ServerMenu(text.substr(0, bar), text.substr(bar + 1));
  }
  if (event == "questtalk") return QuestTalk(static_cast<int8_t>(Number(words, "talk step", -128, 127)));
  if (event == "conversation") return ServerConversation(RestOfLine(words, "conversation"));
  if (event == "mainquest") {
    // Each number is read in its own statement because the order in which function arguments are
    // evaluated is not fixed.
    const auto task = static_cast<int16_t>(Number(words, "task", -32768, 32767));
    const auto step = static_cast<int8_t>(Number(words, "step", -128, 127));
    const auto progress = static_cast<uint16_t>(Number(words, "progress", 0, 65535));
    return MainQuest(task, step, progress);
  }
  if (event == "sidequest") {
    const auto kind = static_cast<int8_t>(Number(words, "kind", -128, 127));
    const auto type = static_cast<int8_t>(Number(words, "type", -128, 127));
    std::vector<uint8_t> fields;
    // Blanks are skipped before each end test; otherwise a trailing space would make Number report
    // a missing field byte.
    words >> std::ws;
    while (!words.eof()) {
      fields.push_back(static_cast<uint8_t>(Number(words, "field byte", 0, 255)));
      words >> std::ws;
    }
    return SideQuest(kind, type, fields);
  }
  // Nothing has been read from words here, so the caller can still parse the line as another kind
  // of event.
  return std::nullopt;
}

}  // namespace Nuvero::Tools::QuestMessages
