/*
 * Matches a request's command against two tables, looks up the piece by container and cell, and
 * writes one reply frame from it. The lookup map is filled in the constructor and only read
 * afterwards, so Answer changes nothing and a repeated request gets the same reply.
 */
#include "testserver/SplitDesk.h"

#include <algorithm>
#include <array>

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

namespace {

constexpr std::array<int8_t, 7> PreviewCommands = {-61, -67, -64, -57, -59, -52, -71};
constexpr std::array<int8_t, 7> SplitCommands = {-60, -68, -65, -62, -58, -51, -42};
constexpr size_t RequestSize = 3;

template <size_t N>
bool OneOf(const std::array<int8_t, N>& commands, int8_t cmd) {
  return std::find(commands.begin(), commands.end(), cmd) != commands.end();
}

void WritePiece(Game::DataWriter& out, int16_t templateId, int16_t index) {
  ServerRecords::BagItem item;
  item.templateId = templateId;
  item.worn = true;
  item.bagIndex = index;
  ServerRecords::WriteBagItem(out, item);
}

}  // namespace

SplitDesk::SplitDesk() {
  // The parts are numbered upwards from the piece itself: 946 splits into 946, 947 and 948.
  pieces[{0, PetCell}] = {KitPet, {KitPet, KitPet + 1, KitPet + 2}};
  pieces[{0, WingsCell}] = {KitWings, {KitWings, KitWings + 1, KitWings + 2}};
}

// The fallback needs the constructor's pet entry, because at() throws when the key is absent.
const SplitDesk::Piece& SplitDesk::Known(int8_t container, int16_t index) const {
  const auto found = pieces.find({container, index});
  return found != pieces.end() ? found->second : pieces.at({0, PetCell});
}

std::vector<std::vector<uint8_t>> SplitDesk::Answer(const ClientFrame& frame) const {
  if (frame.kind == ClientFrameKind::Movement) return {};
  const bool preview = OneOf(PreviewCommands, frame.cmd);
  if (!preview && !OneOf(SplitCommands, frame.cmd)) return {};
  const auto& p = frame.payload;
  if (p.size() < RequestSize) return {};
  const auto container = static_cast<int8_t>(p[0]);
  const auto index = RequestBytes::ShortAt(p, 1);
  const auto& piece = Known(container, index);
  Game::DataWriter body;
  if (preview) {
    body.WriteByte(static_cast<int8_t>(piece.parts.size()));
    for (const int16_t part : piece.parts) WritePiece(body, part, 0);
    return {
        ServerFrames::Plain(frame.cmd == TantoPreview ? TantoPreview : PreviewAnswer, body.ToByteArray())};
  }
  // The request's own cell is echoed even for an unknown piece: container 0, cell 40 gets KitPet
  // back with bag index 40. The preview's parts carry index 0 instead.
  body.WriteByte(container);
  body.WriteShort(index);
  WritePiece(body, piece.templateId, index);
  return {ServerFrames::Plain(frame.cmd == TantoSplit ? TantoSplit : SplitAnswer, body.ToByteArray())};
}

}  // namespace Nuvero::Tools
