/*
 * Draws the quest tracker as a frame with one pooled rich text per line. DrawContent reads the
 * tracker afresh each frame, asks its scroll view which lines are visible and hands those to
 * DrawLine, which computes the position from the line's index.
 */
#include "views/hud/UguiHudQuestTrackerItem.h"

#include <exception>
#include <string>

#include "game/QuestTracker.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/hud/UguiHudFonts.h"

namespace Nuvero::Game {

UguiHudQuestTrackerItem::UguiHudQuestTrackerItem(Node* parent, QuestTracker& tracker)
    : UguiHudRetainedItem(parent, tracker, ItemKind::QuestTracker), tracker(tracker) {
  frame = Add(std::make_unique<UguiHudTileFrame>(Content(), "frame"));
  lineGroup = UguiDraw::Group(Content(), "lines", 0, 0);
}

// Creates the missing elements up to index, so the pool can hold lines that have not been drawn
// yet.
UguiHudRichText* UguiHudQuestTrackerItem::LineAt(size_t index) {
  while (lines.size() <= index) {
    lines.push_back(Add(std::make_unique<UguiHudRichText>(lineGroup, "line" + std::to_string(lines.size()))));
  }
  return lines[index];
}

void UguiHudQuestTrackerItem::DrawLine(size_t index, const std::u16string& text, int32_t x, int32_t y,
                                       int32_t itemSize) {
  if (!GameFont::small) return;
  // Half an item height moves the text towards the middle of its row: y 100, item size 10 and
  // index 2 give 125 plus LineOffsetY.
  LineAt(index)->Draw(*GameFont::small, UguiHudFonts::ScaledTtf(LineScalePercent), text, x + LineX,
                      y + itemSize / 2 + LineOffsetY + static_cast<int32_t>(index) * itemSize, 0, WhiteColor);
}

void UguiHudQuestTrackerItem::DrawContent() {
  try {
    const int32_t x = tracker.GetScreenX(), y = tracker.GetScreenY();
    frame->DrawPanelFrame(x, y, tracker.width, tracker.height);
    const auto& view = tracker.lineView;
    // The frame is already drawn, so a tracker without a line view shows an empty box.
    if (!view) return;
    const int32_t s = view->itemSize;
    for (size_t i = 0; i < tracker.lines.size(); ++i) {
      if (view->IsItemVisible(static_cast<int32_t>(i))) DrawLine(i, tracker.lines[i].text, x, y, s);
    }
  } catch (const std::exception&) {
    // A tracker changing under the drawing: the rest waits for the next frame.
  }
}

}  // namespace Nuvero::Game
