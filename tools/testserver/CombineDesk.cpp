/*
 * Answers gear combine and upgrade requests with frames that describe the resulting item. Answer
 * sorts a frame by command and sub-command and hands it to Combine or Upgrade, which check the
 * payload's length, look up the named cell with Known and echo the used cells. The table of pieces
 * is filled in the constructor and never changed afterwards, so repeating a request gives the same
 * result. An empty list means no answer.
 */
#include "testserver/CombineDesk.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::ShortAt;

constexpr std::array<int8_t, 7> CombineCommands = {-66, -63, -55, -54, -53, -50, -72};
constexpr size_t MaterialSize = 3;
// The tier requests by sub-command and the tier marker each adds.
constexpr std::array<std::pair<int8_t, const char16_t*>, 3> TierMarkers = {
    {{-17, u"361,0,-1"}, {-117, u"379,0,-1"}, {-118, u"380,0,-1"}}};

// Both answers write the item through here, so combined and upgraded pieces differ only in the
// four values passed in.
void WritePiece(Game::DataWriter& out, int16_t templateId, int8_t level, const std::u16string& options,
                int16_t index) {
  ServerRecords::BagItem item;
  item.templateId = templateId;
  item.worn = true;
  item.locked = true;
  item.level = level;
  item.bagIndex = index;
  item.options = options;
  ServerRecords::WriteBagItem(out, item);
}

}  // namespace

// Keys are container and bag cell. They must match the cells in which the kits are handed out,
// since any other cell falls back to the plain first wing in Known. The last string of each entry
// is the marker its upgrade adds.
CombineDesk::CombineDesk() {
  // The elder's kits: bag cells 35 to 38.
  pieces[{0, 35}] = {FirstWings, u"2,10;3,5", u"163,0,-1"};
  pieces[{0, 36}] = {FirstWings + 1, u"2,6", u"163,0,-1"};
  pieces[{0, 37}] = {FirstWings + 2, u"3,4;4,1", u"163,0,-1"};
  pieces[{0, 38}] = {ByakuganPants, u"148,0;2,10;3,8;4,7", u"163,0,-1"};
  pieces[{0, 42}] = {SharinganShirt, u"148,0;2,10;3,8;4,7", u"159,0,-1"};
}

CombineDesk::Piece CombineDesk::Known(int8_t container, int16_t index) const {
  const auto found = pieces.find({container, index});
  return found != pieces.end() ? found->second : Piece{FirstWings, u"", u"163,0,-1"};
}

std::vector<std::vector<uint8_t>> CombineDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  // A plain upgrade has its fields at offset 0, and the empty marker makes Upgrade use the piece's
  // own. Tier requests start at offset 1, behind the sub-command byte, and bring their marker
  // along.
  if (frame.cmd == UpgradeCommand) return Upgrade(frame, 0, {});
  if (frame.cmd == TierUpgradeCommand) {
    for (const auto& [sub, marker] : TierMarkers)
      if (frame.Sub() == sub) return Upgrade(frame, 1, marker);
    return {};
  }
  if (std::find(CombineCommands.begin(), CombineCommands.end(), frame.cmd) != CombineCommands.end())
    return Combine(frame);
  return {};
}

std::vector<std::vector<uint8_t>> CombineDesk::Combine(const ClientFrame& frame) const {
  const auto& p = frame.payload;
  if (p.empty()) return {};
  const size_t count = p[0];
  // Two materials need 1 + 2 * 3 = 7 bytes. Bytes beyond that are ignored, and a count of zero is
  // refused because there would be no main item.
  if (count == 0 || p.size() < 1 + count * MaterialSize) return {};
  Game::DataWriter body;
  body.WriteByte(static_cast<int8_t>(count));
  for (size_t i = 0; i < count; ++i) {
    const size_t at = 1 + i * MaterialSize;
    const auto container = static_cast<int8_t>(p[at]);
    const int16_t index = ShortAt(p, at + 1);
    body.WriteByte(container);
    if (i == 0) {
      const auto main = Known(container, index);
      // The level is the number of pieces used up: three materials give a main item of level 2.
      // The others follow as container and index only.
      WritePiece(body, main.templateId, static_cast<int8_t>(count - 1), main.options, index);
    } else {
      body.WriteShort(index);
    }
  }
  const int8_t answer = frame.cmd == TantoCommand ? TantoCommand : ResultCommand;
  return {ServerFrames::Plain(answer, body.ToByteArray())};
}

std::vector<std::vector<uint8_t>> CombineDesk::Upgrade(const ClientFrame& frame, size_t at,
                                                       std::u16string marker) const {
  const auto& p = frame.payload;
  // Four bytes are the container, the two-byte index and the gem count, which must be present
  // before the count can be read. Zero gems pass.
  if (p.size() < at + 4) return {};
  const auto container = static_cast<int8_t>(p[at]);
  const int16_t index = ShortAt(p, at + 1);
  const size_t gems = p[at + 3];
  if (p.size() < at + 4 + gems * 2) return {};
  const auto piece = Known(container, index);
  if (marker.empty()) marker = piece.marker;
  // The upgraded piece keeps its options without the Hokage marker and gets the new marker.
  std::u16string options;
  // Walks the entries between semicolons; the last one ends at the string's end, and `end + 1`
  // then passes the size and stops the loop. For the pants, "148,0;2,10;3,8;4,7" becomes
  // "2,10;3,8;4,7;" and the marker makes it "2,10;3,8;4,7;163,0,-1".
  for (size_t start = 0; start <= piece.options.size();) {
    const size_t end = std::min(piece.options.find(u';', start), piece.options.size());
    const auto entry = piece.options.substr(start, end - start);
    // The comma belongs to the prefix, so an option numbered 1480 would be kept. Each kept entry
    // brings its own semicolon, which lets the marker be appended directly.
    if (!entry.empty() && entry.rfind(u"148,", 0) != 0) options += entry + u";";
    start = end + 1;
  }
  options += marker;
  Game::DataWriter body;
  WritePiece(body, piece.templateId, 0, options, index);
  body.WriteByte(container);
  body.WriteByte(static_cast<int8_t>(gems));
  for (size_t i = 0; i < gems; ++i) body.WriteShort(ShortAt(p, at + 4 + i * 2));
  // Tier requests arrive under another command but are answered under this one as well.
  return {ServerFrames::Plain(UpgradeCommand, body.ToByteArray())};
}

}  // namespace Nuvero::Tools
