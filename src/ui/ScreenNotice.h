#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render/SizedEntity.h"

namespace Nuvero::Game {

class GameFont;
class Graphics;
class MainScreen;
class UiContainer;
class ScreenNoticeChannel;

// One queued text of a screen notice. Merging rewrites `text` in place.
struct ScreenNoticeEntry {
  ScreenNoticeEntry(ScreenNoticeChannel* owner, std::u16string messageText,
                    std::shared_ptr<GameFont> textFont, int32_t textColor);

  std::u16string text;
  std::shared_ptr<GameFont> font;
  // Ticks the entry stays on show: 50 when queued, set when it is shown.
  int32_t duration = 50;
  int32_t color = 0;
  // The channel that queued it.
  ScreenNoticeChannel* owner = nullptr;
};

// A notice channel over every screen: one text at a time from its own queue,
// stepped once per tick and painted once per frame by the canvas (or by the
// retained overlay from the public state). The channels differ in layout,
// timing and painting (the virtual hooks).
//
// Queueing (AddMessage) walks the queue from the head over the entries of the
// same font and colour that hold at most 79 UTF-16 units:
//   - both texts start with "Bạn nhận được": the counts are summed (64 bits) or
//     the new count and name appended after ", ";
//   - the entry holds the new text: the new text is dropped;
//   - both hold 8 units or more and share the first 8: the new text from the
//     first differing unit on is appended after ", ".
// The first match ends the walk; a match at the head lays the head out anew (a
// repeat keeps the entry on show up for a full duration again). Otherwise the
// text is appended, the head first dropped when 16 are waiting.
class ScreenNoticeChannel : public SizedEntity {
 public:
  using Entry = ScreenNoticeEntry;
  static constexpr size_t MaxQueued = 16;
  // Longer texts take no further merges.
  static constexpr size_t MaxMergedLength = 79;
  // Texts sharing this many leading units join into one entry.
  static constexpr size_t JoinPrefixLength = 8;
  static constexpr int32_t InitialDuration = 50;
  static constexpr int32_t MinDuration = 80;

  virtual ~ScreenNoticeChannel() = default;

  // A null font is the regular font.
  void AddMessage(const std::u16string& text, std::shared_ptr<GameFont> font, int32_t color);
  // One game tick: shows the next entry, counts its time, removes it when done.
  // Failures are swallowed; the next tick goes on.
  void Update();
  // Paints the entry on show at (cx, cy) plus the channel's shift.
  void Paint(Graphics& g);
  // Makes the queue head the entry on show and lays it out.
  void ShowNext();
  // Drops the entry on show and every queued one at once (loss of connection, tests).
  virtual void Clear();

  // Every ordinal occurrence of `target`, scanned left to right, replaced.
  static std::u16string ReplaceAll(const std::u16string& text, std::u16string_view target,
                                   std::u16string_view replacement);

  const std::vector<std::u16string>& Lines() const { return lines; }

  // Where the lines stand relative to the box's top, for the legacy painting and the
  // retained overlay alike. Centred lines: line `index` of `count` in a box `boxHeight` high.
  static int32_t CentredLineY(int32_t lineHeight, int32_t count, int32_t index, int32_t boxHeight) {
    return boxHeight / 2 - (lineHeight * count) / 2 - 1 + lineHeight / 2 + lineHeight * index;
  }
  // Scrolled lines: 2 apart, moved up by `scrollY`; drawn only within 20 of the box.
  static int32_t ScrolledLineY(int32_t lineHeight, int32_t index, int32_t scrollY) {
    return (lineHeight + 2) * index + lineHeight / 2 - scrollY + 2;
  }
  static constexpr int32_t ScrolledLineMargin = 20;
  static bool ShowsScrolledLine(int32_t y, int32_t boxHeight) {
    return y >= -ScrolledLineMargin && y <= boxHeight + ScrolledLineMargin;
  }
  static int32_t LineHeightOf(const Entry& entry);
  // How far the channel is painted below (above, when negative) its place.
  virtual int32_t PaintShiftY() const { return 0; }

  // The game screen, installed by the game: its top window moves some channels.
  // None: no shift.
  static inline std::function<const MainScreen*()> gameScreen;

  // The waiting entries in arrival order; the head is the entry on show while one is shown.
  std::deque<std::shared_ptr<Entry>> queue;
  // The entry on show, or none. It stays on show when the queue pushed it out for room.
  std::shared_ptr<Entry> current;
  std::vector<std::u16string> lines;
  int32_t timer = 0;

 protected:
  // Toast: a text holding "thử lại sau" replaces one on show holding it.
  virtual bool ReplacesTryAgainLater() const { return false; }
  // World chat: the strip restarts for a message on an empty channel.
  virtual void OnAddToEmptyQueue() {}
  virtual int32_t LayoutWidth(const Entry& entry, int32_t screenWidth) const;
  virtual std::vector<std::u16string> Wrap(const Entry& entry) const;
  virtual int32_t DurationPerLine() const { return 50; }
  // Height, x and y of the laid-out entry (width and lines are set).
  virtual void Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight);
  // One tick with an entry on show (the timer and what runs with it).
  virtual void Step();
  // Run by ShowNext before the head is shown.
  virtual void OnShowNext() {}
  // Toast: a clear request empties the channel and ends the tick.
  virtual bool TakeClearRequest() { return false; }
  // One tick with nothing on show and nothing queued.
  virtual void OnIdleTick() {}
  virtual void PaintEntry(Graphics& g);
  // Whether anything is painted with no entry on show.
  virtual bool PaintsWhenIdle() const { return false; }

  // Width, lines, duration, height and place of the entry.
  void LayOut(Entry& entry);
  // The entry on show leaves the queue (by identity: when it was pushed out for
  // room nothing else goes) and the channel is idle.
  void EndCurrent();
  // The game screen's top window; none without a game screen.
  static const UiContainer* GameScreenTopWindow(const MainScreen** screen = nullptr);
  // Lines stacked and centred in the box.
  void PaintCentredLines(Graphics& g);

 private:
  // True when the walk stopped at an entry (merged or dropped).
  bool MergeInto(Entry& e, const std::u16string& text);
};

// A channel whose lines scroll up one after the other in a one-line box (the
// top notice and the world-chat banner).
class ScrollingNoticeChannel : public ScreenNoticeChannel {
 public:
  void Clear() override;
  int32_t ScrollY() const { return scrollY; }

  // How far the lines are scrolled up, in logical units.
  int32_t scrollY = 0;

 protected:
  void OnShowNext() override { scrollY = 0; }
  void Step() override;
  // Lines with a black border, scrolled and clipped to (0, 0, clipWidth, height);
  // colour tags and emoticons when rich.
  void PaintScrolledLines(Graphics& g, int32_t clipWidth, bool rich);
};

// The singleton of each channel, created on first use.
template <typename Notice, typename Base = ScreenNoticeChannel>
class ScreenNotice : public Base {
 public:
  static Notice& GetInstance() {
    static Notice instance;
    instance.OnGetInstance();
    return instance;
  }
  // Run on every access.
  void OnGetInstance() {}
};

}  // namespace Nuvero::Game
