/*
 * Builds the command 122 frames of two mini-games and lets a script event choose which one to
 * send. EventFrame matches the event word, reads its numbers from the rest of the script line and
 * hands them to a builder, which writes the function id first, then the fields, and wraps the body
 * with ServerFrames::Plain. No state is kept between calls.
 */
#include "testserver/LuckyGames.h"

#include <stdexcept>

#include "core/DataWriter.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace LuckyGames {

namespace {

constexpr int8_t OpenFuncCommand = 122;
constexpr int8_t WheelFunction = 101;
constexpr int8_t CardFlipFunction = 102;
constexpr size_t AnswerIds = 40;

// The whole word must be a number from -32768 to 32767: "12x" stops the parse after 2 of 3
// characters and is refused. What stoi throws is caught as well, so a bad number reaches the
// caller as std::invalid_argument naming the field.
int16_t Short(const std::string& word, const std::string& what) {
  try {
    size_t used = 0;
    const int value = std::stoi(word, &used);
    if (used != word.size() || value < -32768 || value > 32767) throw std::invalid_argument(word);
    return static_cast<int16_t>(value);
  } catch (const std::exception&) {
    throw std::invalid_argument("bad " + what);
  }
}

int16_t NextShort(std::istringstream& words, const std::string& what) {
  std::string word;
  if (!(words >> word)) throw std::invalid_argument("missing " + what);
  return Short(word, what);
}

}  // namespace

std::vector<uint8_t> CardFlipOpen() {
  Game::DataWriter body;
  body.WriteByte(CardFlipFunction);
  body.WriteByte(0);
  return ServerFrames::Plain(OpenFuncCommand, body.ToByteArray());
}

std::vector<uint8_t> CardFlipAnswer(const std::vector<int16_t>& ids) {
  Game::DataWriter body;
  body.WriteByte(CardFlipFunction);
  // Forty shorts go out whatever the list's length: {7, 9} gives 7, 9, 7, 9 and so on, and a
  // longer list is cut. The empty test also keeps the modulo from dividing by zero.
  for (size_t k = 0; k < AnswerIds; ++k) body.WriteShort(ids.empty() ? 0 : ids[k % ids.size()]);
  return ServerFrames::Plain(OpenFuncCommand, body.ToByteArray());
}

std::vector<uint8_t> WheelState(int16_t seconds, int16_t players) {
  Game::DataWriter body;
  body.WriteByte(WheelFunction);
  body.WriteShort(seconds);
  body.WriteUTF(u"1.250.000 Bạc");
  body.WriteShort(12);
  body.WriteUTF(u"5");
  body.WriteShort(players);
  body.WriteUTF(u"Hinata: 500.000 Bạc;Naruto: 200.000 Bạc;Sakura: 100.000 Bạc");
  body.WriteUTF(u"0 Bạc");
  body.WriteByte(0);
  return ServerFrames::Plain(OpenFuncCommand, body.ToByteArray());
}

std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words) {
  if (event == "cardflip") return CardFlipOpen();
  if (event == "cardanswer") {
    std::vector<int16_t> ids;
    std::string word;
    while (words >> word) ids.push_back(Short(word, "item template id"));
    if (ids.empty()) ids = {1, 0};
    return CardFlipAnswer(ids);
  }
  if (event == "wheelstate") {
    // Read in its own statement because C++ leaves the order of evaluating call arguments open;
    // two reads inside one call could swap seconds and players.
    const int16_t seconds = NextShort(words, "seconds");
    return WheelState(seconds, NextShort(words, "players"));
  }
  return std::nullopt;
}

}  // namespace LuckyGames

}  // namespace Nuvero::Tools
