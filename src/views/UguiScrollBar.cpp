/*
 * Draws a vertical scroll bar beside a view and remembers, per view, the offsets it was last
 * refreshed with. The table of offsets is one static shared by all bars, so offsets passed to one
 * Refresh are found by a later Refresh without offsets, even on another bar. Both overloads end in
 * Paint, which settles visibility first and then redraws track and thumb when their cached values
 * change.
 */
#include "views/UguiScrollBar.h"

#include <algorithm>

#include "core/Utils.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

namespace {

struct OffsetsEntry {
  std::weak_ptr<const ScrollView> view;
  UguiScrollBar::StoredOffsets offsets;
};

// Keyed by the view; an entry whose view has gone counts as missing and is
// dropped on the next store.
std::map<const ScrollView*, OffsetsEntry>& OffsetsByView() {
  static std::map<const ScrollView*, OffsetsEntry> table;
  return table;
}

// The address alone is not enough, since a new view can reuse that of a destroyed one; the weak
// pointer must still lock to this view.
bool Alive(const OffsetsEntry& entry, const ScrollView* view) {
  const auto locked = entry.view.lock();
  return locked && locked.get() == view;
}

}  // namespace

std::unique_ptr<UguiScrollBar> UguiScrollBar::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiScrollBar>(parent, name);
}

UguiScrollBar::UguiScrollBar(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      track(UguiPanelDraw::NewIcon(root, "track")),
      thumb(UguiPanelDraw::NewIcon(root, "thumb")) {}

void UguiScrollBar::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

const UguiScrollBar::StoredOffsets* UguiScrollBar::StoredFor(const ScrollView& view) {
  auto& table = OffsetsByView();
  const auto it = table.find(&view);
  if (it == table.end() || !Alive(it->second, &view)) return nullptr;
  return &it->second.offsets;
}

void UguiScrollBar::Store(ScrollView& view, int32_t x, int32_t y) {
  auto& table = OffsetsByView();
  const auto it = table.find(&view);
  if (it != table.end() && Alive(it->second, &view)) {
    it->second.offsets = {x, y};
    return;
  }
  // Purging happens on the insert path alone, so storing again for a known view costs one lookup.
  std::erase_if(table, [](const auto& item) { return item.second.view.expired(); });
  table[&view] = {view.weak_from_this(), {x, y}};
}

void UguiScrollBar::ResetForTests() {
  OffsetsByView().clear();
}

void UguiScrollBar::Refresh(ScrollView* view, int32_t offsetX, int32_t offsetY) {
  if (view != nullptr) Store(*view, offsetX, offsetY);
  Paint(view, offsetX, offsetY);
}

void UguiScrollBar::Refresh(ScrollView* view) {
  if (view == nullptr) {
    Paint(nullptr, 0, 0);
    return;
  }
  if (const StoredOffsets* stored = StoredFor(*view)) {
    Paint(view, stored->X, stored->Y);
  } else {
    Paint(view, view->scrollBarOffsetX, view->scrollBarOffsetY);
  }
}

// Loses one percent per 10 ms: 0 ms gives 100, 350 ms gives 65, and from 700 ms on it stays at 30.
int32_t UguiScrollBar::TrackAlpha(int64_t elapsedMillis) {
  return static_cast<int32_t>(std::max<int64_t>(MinimumTrackAlpha, 100 - elapsedMillis / 10));
}

void UguiScrollBar::Paint(const ScrollView* view, int32_t offsetX, int32_t offsetY) {
  // The 64-bit product keeps a large item count from overflowing. A list that fits exactly, such
  // as 5 items of 20 in a height of 100, shows no bar.
  const bool shown = view != nullptr && view->orientation == Vertical &&
                     static_cast<int64_t>(view->height) <
                         static_cast<int64_t>(view->itemSize) * static_cast<int64_t>(view->itemCount);
  SetVisible(shown);
  if (!shown) return;
  const int32_t z = UguiPanelDraw::Zoom();
  const int32_t x = offsetX + view->cx + view->width + BarGap;
  const int32_t top = std::max<int32_t>(view->cy, 0) + BarTopMargin;
  const int32_t trackHeight = view->scrollBarTrackHeight;

  UguiDraw::SetVisible(track->Node(), trackHeight != 0);
  if (trackHeight != 0) {
    const int32_t a = TrackAlpha(Utils::Time() - view->lastScrollTime);
    const std::array<int32_t, 5> now{x, offsetY + top, trackHeight, a, z};
    // Alpha and zoom are part of the key, so a fading track is redrawn when its whole percentage
    // changes and left alone once it settles at 30.
    if (now != appliedTrack) {
      appliedTrack = now;
      auto color = UguiPanelDraw::ColorOf(TrackColor);
      color.a = a <= 100 ? static_cast<float>(a) / 100.0f : 1.0f;
      UguiPanelDraw::SetSolid(track, color, x, offsetY + top, BarWidth * z, trackHeight * z);
    }
  }

  UguiDraw::SetVisible(thumb->Node(), view->itemSize != 0);
  if (view->itemSize == 0) return;
  // A view whose extent equals one item has no scroll range: the thumb sits at the track's start.
  const int32_t range = view->maxOffset - view->itemSize;
  double f = range != 0 ? static_cast<double>(view->scrollOffset) / static_cast<double>(range) : 0.0;
  f = std::max(f, 0.0);
  // Leaves room for the thumb: with a track of 100 and an item of 20, f stops at 0.8 and the thumb
  // starts at 80 at most. A scrollOffset of 60 with maxOffset 140 gives 60 / 120 = 0.5, a start of
  // 50.
  if (trackHeight != 0) f = std::min(f, 1.0 - static_cast<double>(view->itemSize) / trackHeight);
  const double e = f * trackHeight + std::max<int32_t>(view->cy, 0);
  // The clamp keeps the double within int32_t, since converting an out-of-range value is
  // undefined.
  const int32_t along = std::max(0, static_cast<int32_t>(std::clamp(e, -1e9, 1e9)));
  const std::array<int32_t, 4> now{x, offsetY + along + BarTopMargin, view->itemSize, z};
  if (now == appliedThumb) return;
  appliedThumb = now;
  UguiPanelDraw::SetSolid(thumb, ThumbColor, x, offsetY + along + BarTopMargin, BarWidth * z,
                          view->itemSize * z);
}

}  // namespace Nuvero::Game
