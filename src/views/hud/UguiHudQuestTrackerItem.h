#pragma once

#include <cstdint>
#include <vector>

#include "views/hud/UguiHudRetainedItem.h"
#include "views/hud/UguiHudRichText.h"
#include "views/hud/UguiHudTileFrame.h"

namespace Nuvero::Game {

class QuestTracker;

// The quest tracker of the quest/party panel: its frame and its visible lines.
class UguiHudQuestTrackerItem : public UguiHudRetainedItem {
 public:
  static constexpr int32_t LineX = 6;
  static constexpr int32_t LineOffsetY = 2;
  static constexpr int32_t LineScalePercent = 75;
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);

  UguiHudQuestTrackerItem(Node* parent, QuestTracker& tracker);

  void DrawContent() override;
  // Line i of a tracker whose rows are itemSize high, at the tracker's (x, y).
  void DrawLine(size_t index, const std::u16string& text, int32_t x, int32_t y, int32_t itemSize);
  UguiHudRichText* LineAt(size_t index);
  size_t LineCount() const { return lines.size(); }

 private:
  QuestTracker& tracker;
  UguiHudTileFrame* frame;
  Node* lineGroup;
  std::vector<UguiHudRichText*> lines;
};

}  // namespace Nuvero::Game
