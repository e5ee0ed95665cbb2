#pragma once

#include <cstdint>
#include <memory>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class GameImage;
class LoadingProgressBar;
class UguiIcon;

// The pieces of a retained loading bar, placed as the legacy bar paints them
// with the start-up fill and frame pictures: the black track, the fill, the
// frame's repeated middle column and its two caps (the right one mirrored).
class UguiLoadingBarPieces {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t TrackColor = static_cast<int32_t>(0xFF000000u);
  static constexpr int32_t BarFillX = 38;
  static constexpr int32_t BarFillY = 13;
  static constexpr int32_t BarFillInset = 76;
  static constexpr int32_t MirrorTransform = -360;
  static constexpr int32_t AnchorTopRight = 24;

  explicit UguiLoadingBarPieces(Node* bar);

  // The filled part of fullWidth: 0 without a maximum, else in proportion,
  // within 0 and fullWidth.
  static int32_t FillWidth(const LoadingProgressBar& bar, int32_t fullWidth);
  // Places the pieces for a bar barWidth legacy pixels wide whose fill is
  // fillPixels surface pixels wide.
  void Place(const std::shared_ptr<GameImage>& fillImage, const std::shared_ptr<GameImage>& frameImage,
             int32_t barWidth, int32_t fillPixels);

  UguiIcon* Track() const { return track; }
  UguiIcon* Fill() const { return fill; }
  UguiIcon* Edge() const { return edge; }
  UguiIcon* CapLeft() const { return capLeft; }
  UguiIcon* CapRight() const { return capRight; }

 private:
  UguiIcon* track;
  UguiIcon* fill;
  UguiIcon* edge;
  UguiIcon* capLeft;
  UguiIcon* capRight;
};

}  // namespace Nuvero::Game
