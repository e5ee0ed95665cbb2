/*
 * Turns one combine request into two frames, the removal and then the success message, keeping no
 * state between calls.
 */
#include "testserver/StoneDesk.h"

#include "core/DataWriter.h"
#include "testserver/ServerFrames.h"
#include "testserver/WorldEvents.h"

namespace Nuvero::Tools {

std::vector<std::vector<uint8_t>> StoneDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != CombineCommand) return {};
  const auto& p = frame.payload;
  if (p.size() < 2) return {};
  const auto count = static_cast<int8_t>(p[1]);
  // Three stones need 2 + 2 * 3 = 8 bytes; extra bytes are ignored. The count is signed, so 0x80
  // and above is negative and refused.
  if (count <= 0 || p.size() < 2 + 2 * static_cast<size_t>(count)) return {};
  Game::DataWriter removed;
  removed.WriteByte(count);
  for (int8_t i = 0; i < count; ++i) {
    const size_t at = 2 + 2 * static_cast<size_t>(i);
    removed.WriteShort(static_cast<int16_t>((p[at] << 8) | p[at + 1]));
  }
  return {ServerFrames::Plain(RemoveCommand, removed.ToByteArray()),
          WorldMessages::ScreenMessage(u"Ghép đá thành công.")};
}

}  // namespace Nuvero::Tools
