#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "render/SpritePlacement.h"

namespace Nuvero::Game {

class GameImage;
class UguiIcon;

// An image of a dialog view, whole, at a legacy anchor point and fitted into a
// box (legacy pixels; a box of 0 by 0 keeps the image's own pixel size).
class UguiDialogsImage {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Image = std::shared_ptr<GameImage>;
  using Source = std::function<Image()>;

  UguiDialogsImage(Node* parent, const std::string& name, Source image, int32_t imageAnchor);

  void SetBox(int32_t imageX, int32_t imageY, int32_t maxWidth, int32_t maxHeight);
  void SetPosition(int32_t imageX, int32_t imageY) { SetBox(imageX, imageY, 0, 0); }
  bool Place(const Image& image, int32_t zoom, SpritePlacement& placement) const;
  // The destination size in pixels of an image of the size in the box at the zoom.
  static void FittedSize(int32_t imageWidth, int32_t imageHeight, int32_t boxWidth, int32_t boxHeight,
                         int32_t zoom, int32_t& width, int32_t& height);

  UguiIcon* Icon() const { return icon; }

 private:
  void Configure();

  UguiIcon* icon;
  Source source;
  int32_t anchor;
  int32_t x = 0;
  int32_t y = 0;
  int32_t boxWidth = 0;
  int32_t boxHeight = 0;
};

}  // namespace Nuvero::Game
