#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Game {

class ScrollView;
class UguiIcon;

// The thin vertical scroll bar of a legacy view: a track that fades from full
// to 30 % within 0.7 s after the last scroll and a thumb at the scroll position.
class UguiScrollBar {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t Vertical = 1;
  static constexpr int32_t TrackRgb = 0x50311C08;
  static constexpr int32_t ThumbRgb = 0x50F9B660;
  static constexpr int32_t BarWidth = 2;
  static constexpr int32_t BarGap = 10;
  static constexpr int32_t BarTopMargin = 20;
  static constexpr int32_t MinimumTrackAlpha = 30;
  static constexpr int32_t TrackColor = static_cast<int32_t>(0xFF311C08u);
  static constexpr int32_t ThumbColor = static_cast<int32_t>(0xFFF9B660u);

  struct StoredOffsets {
    int32_t X = 0;
    int32_t Y = 0;
  };

  static std::unique_ptr<UguiScrollBar> Create(Node* parent, const std::string& name);
  UguiScrollBar(Node* parent, const std::string& name);

  Node* Root() const { return root; }
  UguiIcon* Track() const { return track; }
  UguiIcon* Thumb() const { return thumb; }
  void SetVisible(bool visible);
  // With the offsets stored for the view, or its own when none were stored.
  void Refresh(ScrollView* view);
  void Refresh(ScrollView* view, int32_t offsetX, int32_t offsetY);
  void Paint(const ScrollView* view, int32_t offsetX, int32_t offsetY);
  // The track's alpha percent `elapsedMillis` after the last scroll.
  static int32_t TrackAlpha(int64_t elapsedMillis);
  static void ResetForTests();

 private:
  static const StoredOffsets* StoredFor(const ScrollView& view);
  static void Store(ScrollView& view, int32_t x, int32_t y);

  Node* root;
  UguiIcon* track;
  UguiIcon* thumb;
  std::array<int32_t, 5> appliedTrack{std::numeric_limits<int32_t>::min(), 0, 0, 0, 0};
  std::array<int32_t, 4> appliedThumb{std::numeric_limits<int32_t>::min(), 0, 0, 0};
};

}  // namespace Nuvero::Game
