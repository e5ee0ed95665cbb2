#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// The chat messages of the test server, each written byte by byte from its layout (all values
// big-endian, texts as the protocol's strings):
//   21 nearby, 23 village, 24 class, 25 clan, 26 party, 27 system, -59 cross-server chat
//                              UTF sender, UTF text
//   28 private chat           UTF sender, UTF text, UTF receiver
//   -123/-33 voice message    sbyte -33, int entity id, bool to the clan, UTF voice key
namespace ChatMessages {

std::vector<uint8_t> ChannelChat(int8_t cmd, const std::u16string& sender, const std::u16string& text);
std::vector<uint8_t> PrivateChat(const std::u16string& sender, const std::u16string& text,
                                 const std::u16string& receiver);
std::vector<uint8_t> VoiceMessage(int32_t entityId, bool toClan, const std::u16string& voiceKey);

// The script events of these messages (numbers decimal, names without blanks, TEXT... the rest
// of the line):
//   chat CHANNEL SENDER TEXT...      (CHANNEL: nearby, village, class, clan, party, system, cross)
//   privatechat SENDER RECEIVER TEXT...
//   voice ENTITY TOCLAN KEY          (TOCLAN 0 or 1)
// None when `event` is none of them; throws std::invalid_argument for a malformed one.
std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words);

}  // namespace ChatMessages

}  // namespace Nuvero::Tools
