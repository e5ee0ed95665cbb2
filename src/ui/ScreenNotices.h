#pragma once

#include "ui/ScreenNotice.h"

namespace Nuvero::Game {

using ToastMessageEntry = ScreenNoticeEntry;
using TopNoticeEntry = ScreenNoticeEntry;
using WorldChatBannerEntry = ScreenNoticeEntry;
using MapNameBannerEntry = ScreenNoticeEntry;

// The greeting that scrolls along the bottom of the pre-game screens, white in font 0
// with its baseline 8 above the bottom.
struct BottomMarquee {
  static constexpr std::u16string_view Text = u"Chúc anh em chơi game vui vẻ";
  static constexpr int32_t BottomOffset = 8;
};

// The toast: a framed box centred near the bottom of the screen, 42 lower while
// a feature window is the game screen's top window.
class ToastMessage : public ScreenNotice<ToastMessage> {
 public:
  static constexpr int32_t FeatureWindowShift = 42;
  // When set, the next update empties the channel and clears the flag.
  bool clearRequested = false;

  int32_t PaintShiftY() const override;

 protected:
  bool ReplacesTryAgainLater() const override { return true; }
  void Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight) override;
  bool TakeClearRequest() override;
  void PaintEntry(Graphics& g) override;
};

// The one-line notice near the top of the screen; its lines scroll upwards.
class TopNotice : public ScreenNotice<TopNotice, ScrollingNoticeChannel> {
 protected:
  int32_t LayoutWidth(const Entry& entry, int32_t screenWidth) const override;
  void Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight) override;
  void PaintEntry(Graphics& g) override;
};

// The name of the map just entered, in a double frame with its top at y 10.
class MapNameBanner : public ScreenNotice<MapNameBanner> {
 public:
  static constexpr int32_t Top = 10;
  // Every access puts the banner back at y 10.
  void OnGetInstance() { SetXY(cx, Top); }

 protected:
  void Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight) override;
  void PaintEntry(Graphics& g) override;
};

// World-chat messages in rich text on a strip revealed from the left, 40 units
// a tick; the timer runs only once the strip is full. After the last message
// the strip shrinks 40 a tick. Painted 42 higher unless the game screen itself
// is its top window.
class WorldChatBanner : public ScreenNotice<WorldChatBanner, ScrollingNoticeChannel> {
 public:
  // The colour box of the strip.
  static constexpr int32_t StripIconId = -3;
  static constexpr int32_t RevealStart = 10;
  static constexpr int32_t RevealStep = 40;
  static constexpr int32_t WindowShift = 42;

  void Clear() override;
  int32_t RevealWidth() const { return revealWidth; }
  int32_t PaintShiftY() const override;

  // Width of the background strip revealed so far.
  int32_t revealWidth = 0;

 protected:
  void OnAddToEmptyQueue() override { revealWidth = RevealStart; }
  int32_t LayoutWidth(const Entry& entry, int32_t screenWidth) const override;
  std::vector<std::u16string> Wrap(const Entry& entry) const override;
  int32_t DurationPerLine() const override { return 150; }
  void Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight) override;
  void Step() override;
  void PaintEntry(Graphics& g) override;
  bool PaintsWhenIdle() const override { return revealWidth != 0; }
  // The strip shrinks with nothing on show.
  void OnIdleTick() override;
};

}  // namespace Nuvero::Game
