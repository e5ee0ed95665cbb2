#pragma once

#include "ui/ScreenNotice.h"

namespace Nuvero::Game {

// The toast: a framed box centred near the bottom of the screen.
class ToastMessage : public ScreenNotice<ToastMessage> {
 public:
  void Update() override;
  // When set, the next update empties the channel and clears the flag.
  bool clearRequested = false;

 protected:
  void Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight) override;
  void PaintEntry(Graphics& g) override;
};

// The one-line notice near the top of the screen.
class TopNotice : public ScreenNotice<TopNotice> {
 protected:
  int32_t MaxWidth(int32_t screenWidth) const override { return screenWidth - 140; }
  void Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight) override;
  void PaintEntry(Graphics& g) override;
};

// The name of the map just entered, in a double frame near the top.
class MapNameBanner : public ScreenNotice<MapNameBanner> {
 protected:
  void Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight) override;
  void PaintEntry(Graphics& g) override;
};

// World-chat messages on a strip across the upper screen.
class WorldChatBanner : public ScreenNotice<WorldChatBanner> {
 public:
  // The colour box of the strip.
  static constexpr int32_t StripIconId = -3;

 protected:
  int32_t MaxWidth(int32_t screenWidth) const override { return screenWidth - 230; }
  int32_t DurationPerLine() const override { return 150; }
  void Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight) override;
  void PaintEntry(Graphics& g) override;
};

}  // namespace Nuvero::Game
