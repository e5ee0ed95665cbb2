/*
 * Answers gem and enhancement removals with the piece as it looks afterwards. The map `options` is
 * the desk's memory: the constructor fills in the kit's sword, a gem removal rewrites the entry,
 * and an enhancement removal reads it so that the gems stay on the piece.
 */
#include "testserver/RemovalDesk.h"

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::ShortAt;

// The gem item id of each gem option the kit's sword carries.
const std::map<std::u16string, int16_t>& GemOfOption() {
  static const std::map<std::u16string, int16_t> gems{{u"199", 406}, {u"200", 407}};
  return gems;
}

// The options without those of the gem `gem` (every gem option for `RemovalDesk::AllGems`).
std::u16string WithoutGems(const std::u16string& options, int16_t gem) {
  std::u16string kept;
  size_t start = 0;
  while (start < options.size()) {
    size_t end = options.find(u';', start);
    if (end == std::u16string::npos) end = options.size();
    const std::u16string option = options.substr(start, end - start);
    // The option id is the text before the first comma. Taking gem 406 out of
    // "199,30,-1,3;200,10,-1,1" drops the 199 entry and keeps "200,10,-1,1".
    const auto found = GemOfOption().find(option.substr(0, option.find(u',')));
    const bool removed =
        found != GemOfOption().end() && (gem == RemovalDesk::AllGems || found->second == gem);
    // The separator goes in front of later entries, so the result never starts or ends with one
    // when the first option goes.
    if (!removed) kept += (kept.empty() ? u"" : u";") + option;
    start = end + 1;
  }
  return kept;
}

// The sword's item record at its cell, then its container.
std::vector<uint8_t> Piece(int8_t cmd, int8_t container, int16_t index, const std::u16string& options) {
  Game::DataWriter body;
  // These fields follow the worn form of ServerRecords::WriteBagItem; the two zero bytes are
  // element and level, which makes the piece +0.
  body.WriteShort(RemovalDesk::IronSword);
  body.WriteBoolean(false);
  body.WriteLong(-1);
  body.WriteByte(0);
  body.WriteByte(0);
  body.WriteUTF(options);
  body.WriteShort(index);
  body.WriteByte(container);
  return ServerFrames::Plain(cmd, body.ToByteArray());
}

}  // namespace

RemovalDesk::RemovalDesk() {
  options[{0, GemSword}] = KitGemOptions;
}

std::vector<std::vector<uint8_t>> RemovalDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  const auto& p = frame.payload;
  if (frame.cmd == EnhanceCommand) {
    if (p.size() < 3) return {};
    const auto container = static_cast<int8_t>(p[0]);
    const int16_t index = ShortAt(p, 1);
    // The lookup adds an empty entry for an unknown cell, so such a piece is sent without options.
    return {Piece(EnhanceCommand, container, index, options[{container, index}])};
  }
  if (frame.cmd != GemCommand || p.size() < 5) return {};
  const auto container = static_cast<int8_t>(p[0]);
  const int16_t index = ShortAt(p, 1);
  // A reference, so the shortened text is stored as well as sent, and a second removal starts from
  // what the first one left.
  auto& left = options[{container, index}];
  left = WithoutGems(left, ShortAt(p, 3));
  return {Piece(GemCommand, container, index, left)};
}

}  // namespace Nuvero::Tools
