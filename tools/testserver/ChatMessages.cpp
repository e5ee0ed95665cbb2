/*
 * Turns the words of a chat script event into a finished server frame. EventFrame picks a branch
 * by event name, reads its words from the stream in script order, converts the texts to UTF-16 and
 * passes them to one of three builders. Each builder writes its fields in wire order and wraps
 * them with ServerFrames::Plain. The builders check nothing, so bad script input has to be caught
 * before they are called. A name that matches no branch gives an empty optional and leaves the
 * stream unread.
 */
#include "testserver/ChatMessages.h"

#include <map>
#include <stdexcept>

#include "core/DataWriter.h"
#include "core/TextUtils.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools::ChatMessages {

namespace {

using Game::DataWriter;

constexpr int8_t PrivateCommand = 28;
constexpr int8_t GeneralFamily = -123;
constexpr int8_t VoiceSub = -33;

std::string Word(std::istringstream& words, const std::string& what) {
  std::string word;
  if (!(words >> word)) throw std::invalid_argument("missing " + what);
  return word;
}

// Skips the blanks left after the previous word, then takes everything to the line's end, inner
// and trailing blanks included. A stream with nothing but blanks left makes getline fail, so
// `rest` stays empty and the call throws.
std::u16string RestOfLine(std::istringstream& words, const std::string& what) {
  std::string rest;
  std::getline(words >> std::ws, rest);
  if (rest.empty()) throw std::invalid_argument("missing " + what);
  return Game::TextUtils::FromUtf8(rest);
}

int8_t ChannelCommand(const std::string& name) {
  static const std::map<std::string, int8_t> commands = {{"nearby", 21}, {"village", 23}, {"class", 24},
                                                         {"clan", 25},   {"party", 26},   {"system", 27},
                                                         {"cross", -59}};
  // The lookup is exact and case-sensitive: "party" gives 26, while "Party" throws.
  const auto found = commands.find(name);
  if (found == commands.end()) throw std::invalid_argument("bad chat channel " + name);
  return found->second;
}

}  // namespace

std::vector<uint8_t> ChannelChat(int8_t cmd, const std::u16string& sender, const std::u16string& text) {
  DataWriter body;
  body.WriteUTF(sender);
  body.WriteUTF(text);
  return ServerFrames::Plain(cmd, body.ToByteArray());
}

std::vector<uint8_t> PrivateChat(const std::u16string& sender, const std::u16string& text,
                                 const std::u16string& receiver) {
  DataWriter body;
  body.WriteUTF(sender);
  body.WriteUTF(text);
  body.WriteUTF(receiver);
  return ServerFrames::Plain(PrivateCommand, body.ToByteArray());
}

std::vector<uint8_t> VoiceMessage(int32_t entityId, bool toClan, const std::u16string& voiceKey) {
  DataWriter body;
  body.WriteByte(VoiceSub);
  body.WriteInt(entityId);
  body.WriteBoolean(toClan);
  body.WriteUTF(voiceKey);
  return ServerFrames::Plain(GeneralFamily, body.ToByteArray());
}

std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words) {
  if (event == "chat") {
    const int8_t cmd = ChannelCommand(Word(words, "chat channel"));
    const std::u16string sender = Game::TextUtils::FromUtf8(Word(words, "sender"));
    return ChannelChat(cmd, sender, RestOfLine(words, "chat text"));
  }
  if (event == "privatechat") {
    const std::u16string sender = Game::TextUtils::FromUtf8(Word(words, "sender"));
    // The script names the receiver before the text because the text swallows the rest of the
    // line; PrivateChat puts the receiver last on the wire.
    const std::u16string receiver = Game::TextUtils::FromUtf8(Word(words, "receiver"));
    return PrivateChat(sender, RestOfLine(words, "chat text"), receiver);
  }
  if (event == "voice") {
    const std::string entity = Word(words, "entity id");
    const std::string toClan = Word(words, "to the clan");
    if (toClan != "0" && toClan != "1") throw std::invalid_argument("bad to the clan " + toClan);
    int32_t id = 0;
    try {
      size_t used = 0;
      // stoi stops at the first character that is no digit, so "12x" gives 12 with `used` 2 of 3
      // and is refused. That throw, like stoi's own for non-numbers and overflow, lands in the
      // catch below, which gives them one message.
      id = std::stoi(entity, &used);
      if (used != entity.size()) throw std::invalid_argument(entity);
    } catch (const std::exception&) {
      throw std::invalid_argument("bad entity id " + entity);
    }
    return VoiceMessage(id, toClan == "1", Game::TextUtils::FromUtf8(Word(words, "voice key")));
  }
  return std::nullopt;
}

}  // namespace Nuvero::Tools::ChatMessages
