/*
 * Lays out a chat text once and then draws it as a tinted frame with a pointer and centred lines.
 * The constructor trims the tags before wrapping, because the wrapped lines determine the final
 * size. PlaceAndCheckExpired needs that size to set the position, and Paint draws from the
 * position it left.
 */
#include "world/ChatBubble.h"

#include <algorithm>
#include <utility>

#include "core/Utils.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/TextRenderer.h"
#include "render/TextTag.h"

namespace Nuvero::Game {

namespace {

constexpr auto BubbleTint = static_cast<int32_t>(0xFF94521Eu);
constexpr int32_t WhiteBoxIcon = -12;
constexpr int32_t CornerIcon = 380;
constexpr int32_t PointerIcon = 381;
constexpr int32_t AnchorBottomCentre = 33;

}  // namespace

// Found tags are removed from a lower-case working copy so the next search moves on, while the
// text keeps them. A fifth hit is erased from the text and the copy is rebuilt, until a full pass
// finds at most four. Erasing by an index found in the lowered text requires LowerInvariant to
// preserve positions.
std::u16string ChatBubble::KeepFirstTags(std::u16string text) {
  try {
    const auto& tags = TextTag::allTags();
    std::u16string working = TextRenderer::LowerInvariant(text);
    int32_t count = 0;
    while (const auto found = TextRenderer::FindTag(working)) {
      const auto& code = tags.at(static_cast<size_t>(found->first)).code;
      if (++count > MaxTags) {
        // The fifth goes from the text itself, and counting starts over.
        const size_t at = TextRenderer::LowerInvariant(text).find(TextRenderer::LowerInvariant(code));
        if (at == std::u16string::npos) break;
        text.erase(at, code.size());
        working = TextRenderer::LowerInvariant(text);
        count = 0;
        continue;
      }
      working.erase(static_cast<size_t>(found->second), code.size());
    }
  } catch (const std::exception&) {
    // The text is kept as it stands.
  }
  return text;
}

ChatBubble::ChatBubble(std::u16string text) {
  lineHeight = 8;
  // Sets a provisional width first, since both the wrapping and the clamp below read it.
  SetSize(MaxWidth, MinHeight);
  text = KeepFirstTags(std::move(text));
  createTime = Utils::Time();
  lines = GameFont::WrapTextToArray(GameFont::small, text, width - 10);
  const int32_t widest = GameFont::GetMaxWidth(GameFont::small, lines) + 10;
  const int32_t w = std::max(MinWidth, std::min<int32_t>(width, widest));
  // Three lines need 8 + 24 = 32 units; a single line needs 16 and is raised to 20.
  const int32_t h = std::max(MinHeight, 8 + lineHeight * static_cast<int32_t>(lines.size()));
  SetSize(w, h);
}

bool ChatBubble::PlaceAndCheckExpired(int32_t anchorX, int32_t anchorY) {
  SetXY(anchorX - width / 2, anchorY - height - GapAbove);
  return Utils::Time() - createTime > LifetimeMillis;
}

void ChatBubble::Paint(Graphics& g) {
  g.SetTint(BubbleTint);
  PaintFrame(g, cx, cy, width, height, WhiteBoxIcon, CornerIcon, WhiteBoxIcon);
  // After PlaceAndCheckExpired this y equals the anchor's y, so the pointer fills the gap under
  // the frame.
  IconManager::DrawClientIcon(g, PointerIcon, 0, cx + width / 2 + 3, cy + height + GapAbove,
                              AnchorBottomCentre);
  g.ClearTint();
  for (size_t i = 0; i < lines.size(); ++i) {
    GameFont::DrawRichString(GameFont::small, g, lines[i], cx + width / 2,
                             cy + 8 + lineHeight * static_cast<int32_t>(i), 2,
                             static_cast<int32_t>(0xFFFFFFFFu), 0);
  }
}

}  // namespace Nuvero::Game
