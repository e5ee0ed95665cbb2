/*
 * Plays the server's side of the gem inlay. Answer routes an inlay request to Inlay and handles
 * the unlock request itself. Gems, sword levels and unlocked kinds live in the object, not per
 * connection, so they are shared by whoever sends frames to it.
 */
#include "testserver/InlayDesk.h"

#include <string>

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::Digits;
using RequestBytes::ShortAt;

constexpr int32_t MaxExtraKinds = 6;
constexpr int32_t MaxGemLevel = 16;

}  // namespace

InlayDesk::InlayDesk() {
  // The kit of the village's elder: bag cells 36 and 37.
  gems = {{36, 3}, {37, 2}};
}

std::vector<std::vector<uint8_t>> InlayDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  if (frame.cmd == InlayCommand) return Inlay(frame.payload);
  if (frame.cmd != General || frame.Sub() != UnlockSub || frame.payload.size() != 1) return {};
  // At the maximum the count stays put, and the request is still answered with 6.
  if (extraKinds < MaxExtraKinds) ++extraKinds;
  return {ServerFrames::Plain(General, {static_cast<uint8_t>(UnlockSub), static_cast<uint8_t>(extraKinds)})};
}

std::vector<std::vector<uint8_t>> InlayDesk::Inlay(const std::vector<uint8_t>& p) {
  if (p.size() < 4) return {};
  const auto container = static_cast<int8_t>(p[0]);
  const int16_t index = ShortAt(p, 1);
  const int32_t count = static_cast<int8_t>(p[3]);
  // Four bytes come before the cells, so a count of 2 needs 8 bytes.
  if (count < 0 || p.size() < 4 + 2 * static_cast<size_t>(count)) return {};
  std::vector<int16_t> cells;
  int32_t left = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int16_t cell = ShortAt(p, 4 + 2 * static_cast<size_t>(i));
    cells.push_back(cell);
    // A cell not in the map counts as one gem. Erasing the cell uses up its whole stack, even gems
    // that the level reached doesn't need.
    left += gems.count(cell) != 0 ? gems[cell] : 1;
    gems.erase(cell);
  }
  int32_t& level = levels[{container, index}];
  // Cells 36 and 37 give 3 + 2 = 5 gems: level 1 takes 1, level 2 takes 2, and the 2 left don't
  // reach level 3.
  for (int32_t next = level + 1; next <= MaxGemLevel && left >= next; ++next) {
    left -= next;
    level = next;
  }

  Game::DataWriter body;
  body.WriteByte(static_cast<int8_t>(cells.size()));
  for (const int16_t cell : cells) body.WriteShort(cell);
  body.WriteShort(IronSword);
  body.WriteBoolean(false);
  body.WriteLong(-1);
  body.WriteByte(0);
  body.WriteByte(0);
  // Level 2 gives "199,20,-1,2"; at level 0 the option text is empty.
  body.WriteUTF(level > 0
                    ? Digits(FireGemOption) + u"," + Digits(level * GemValueStep) + u",-1," + Digits(level)
                    : u"");
  body.WriteShort(index);
  body.WriteByte(container);
  return {ServerFrames::Plain(InlayCommand, body.ToByteArray())};
}

}  // namespace Nuvero::Tools
