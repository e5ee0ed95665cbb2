#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Nuvero::Game {

// One frame of a character part layer; image id 0 is an empty frame.
class PartFrame {
 public:
  PartFrame() = default;
  explicit PartFrame(int16_t imageId) : imageId(imageId) {}

  int16_t imageId = 0;
  int8_t transform = 0;
  int8_t zOrder = 0;
  int8_t offsetX = 0;
  int8_t offsetY = 0;
};

// One layer of the character appearance (table partLayers, index = id).
class PartLayer {
 public:
  int32_t id = 0;
  int32_t layerType = 0;
  int32_t hueShift = 0;
  std::vector<PartFrame> frames;
};

// Layers drawn together (table partLayerGroups).
class PartLayerGroup {
 public:
  std::vector<int16_t> layerIds;
};

// Three lists of layer group ids (table appearanceTables).
class AppearanceTable {
 public:
  std::array<std::vector<int16_t>, 3> groupIdLists;
};

}  // namespace Nuvero::Game
