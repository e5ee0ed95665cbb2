#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class GameImage;
class SpritePlacement;
class UguiIcon;

// One character-part image shown whole at its own size, centred on a point of the parent group
// (legacy pixels); the pet and aura previews.
class UguiCharacterFrameSprite {
 public:
  using Node = Engine::Platform::RetainedNode;

  UguiCharacterFrameSprite(Node* parent, const std::string& name);

  void SetVisible(bool visible);
  // Shows character-part image `charIconFrame` centred at (x, y).
  void Show(int32_t charIconFrame, int32_t x, int32_t y);

  UguiIcon* Icon() const { return icon; }
  int32_t Frame() const { return frame; }
  int32_t CenterX() const { return centerX; }
  int32_t CenterY() const { return centerY; }

 private:
  std::shared_ptr<GameImage> CurrentImage() const;
  bool Place(const std::shared_ptr<GameImage>& image, int32_t zoom, SpritePlacement& placement) const;

  UguiIcon* icon;
  int32_t frame = 0;
  int32_t centerX = 0;
  int32_t centerY = 0;
  bool configured = false;
};

}  // namespace Nuvero::Game
