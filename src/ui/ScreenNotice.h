#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "render/SizedEntity.h"

namespace Nuvero::Game {

class GameFont;
class Graphics;

// One queued text of a screen notice.
struct ScreenNoticeEntry {
  std::u16string text;
  std::shared_ptr<GameFont> font;
  // Ticks the entry stays on show: 50 when queued, set when it is shown.
  int32_t duration = 50;
  int32_t color = 0;
};

// A notice channel over every screen: one text at a time from its own queue,
// stepped once per tick and painted once per frame by the canvas. The channels
// differ only in their layout and painting (the virtual hooks).
class ScreenNoticeChannel : public SizedEntity {
 public:
  static constexpr size_t MaxQueued = 16;
  // Longer texts take no further merges.
  static constexpr size_t MaxMergedLength = 79;
  static constexpr int32_t InitialDuration = 50;

  // Queues the text, or drops it when a queued entry of the same font and colour
  // already holds it. With 16 queued the oldest is dropped first. A null font
  // is the regular font. A repeat of the entry on show keeps it up again.
  void AddMessage(const std::u16string& text, std::shared_ptr<GameFont> font, int32_t color);
  // One game tick: shows the next entry, counts its time, removes it when done.
  // Failures are swallowed.
  virtual void Update();
  // Paints the entry on show, at (cx, cy).
  void Paint(Graphics& g);
  // Makes the queue head the entry on show and lays it out.
  void ShowNext();
  // Drops the entry on show and every queued one.
  void Clear();

  // The waiting entries in arrival order; the head is the entry on show while one is shown.
  std::deque<ScreenNoticeEntry> queue;
  // The entry on show (the queue head), or none.
  const ScreenNoticeEntry* current = nullptr;
  std::vector<std::u16string> lines;
  int32_t timer = 0;

 protected:
  virtual int32_t MaxWidth(int32_t screenWidth) const { return screenWidth - 200; }
  virtual int32_t DurationPerLine() const { return 50; }
  // Height, x and y of the laid-out entry (width and lines are set).
  virtual void Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight);
  virtual void PaintEntry(Graphics& g);
  // Lines stacked and centred in the box.
  void PaintCentredLines(Graphics& g);
  // Lines with a black border, centred and clipped to the box; colour tags and
  // emoticons when rich.
  void PaintClippedLines(Graphics& g, bool rich);
};

// The singleton of each channel, created on first use.
template <typename Notice>
class ScreenNotice : public ScreenNoticeChannel {
 public:
  static Notice& GetInstance() {
    static Notice instance;
    return instance;
  }
};

}  // namespace Nuvero::Game
