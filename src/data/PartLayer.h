#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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
  // A new layer with the same id, type and hue shift sharing this layer's frames.
  std::shared_ptr<PartLayer> CloneLayer() const;
  // True when this layer is another object than `source` with the contents that
  // source's clone with this hue shift would have.
  bool IsCloneOf(const PartLayer& source, int32_t withHueShift) const {
    return this != &source && id == source.id && layerType == source.layerType && hueShift == withHueShift &&
           frames == source.frames;
  }
  std::shared_ptr<PartLayer> Clone() const { return CloneLayer(); }
  bool IsLayerType1() const { return layerType == 1; }
  bool IsLayerType2() const { return layerType == 2; }
  bool IsLayerType3() const { return layerType == 3; }
  bool IsLayerType4() const { return layerType == 4; }
  // The frame of a pose; none outside the frame list.
  const PartFrame* FrameAt(int32_t pose) const;
  // Empties a list of clones; those that nothing else holds are kept (per thread)
  // for the next clones, which then need no allocation.
  static void Recycle(std::vector<std::shared_ptr<PartLayer>>& layers);

  int32_t id = 0;
  int32_t layerType = 0;
  int32_t hueShift = 0;
  // Shared between a table layer and its clones.
  std::shared_ptr<std::vector<PartFrame>> frames = std::make_shared<std::vector<PartFrame>>();
};

// Layers drawn together (table partLayerGroups).
class PartLayerGroup {
 public:
  // Appends clones of the table layers from the last id to the first, hue shift
  // 0 (or the given one); an id that does not resolve ends the appending there.
  void AddLayers(std::vector<std::shared_ptr<PartLayer>>& layers) const { AddLayers(layers, 0); }
  void AddLayers(std::vector<std::shared_ptr<PartLayer>>& layers, int32_t hueShift) const;
  // The same, except that where `reusable` holds, at the place a clone would take
  // in `layers`, a layer that is already such a clone, that layer is appended in
  // its stead: a list built again from an unchanged look gets its old layers back.
  void AddLayers(std::vector<std::shared_ptr<PartLayer>>& layers, int32_t hueShift,
                 const std::vector<std::shared_ptr<PartLayer>>& reusable) const;
  // Whether that AddLayers, given a list of `place` layers, would take back every
  // layer it appends; `place` then counts them too.
  bool TakesBackAll(const std::vector<std::shared_ptr<PartLayer>>& reusable, size_t& place,
                    int32_t hueShift) const;

  std::vector<int16_t> layerIds;
};

// Three lists of layer group ids (table appearanceTables).
class AppearanceTable {
 public:
  // The group id of a look: the class and gender (or the look for class 0, or a
  // forced index from 1) plus the block of the upgrade level, clamped to the end
  // of the first list. Throws when the table or its first list is missing.
  static int32_t ResolveGroupId(int32_t tableIndex, int8_t gender, int8_t classId, int8_t charLook,
                                int32_t upgradeLevel, int32_t forcedIndex);
  // The same without throwing: none where ResolveGroupId throws.
  static std::optional<int32_t> FindGroupId(int32_t tableIndex, int8_t gender, int8_t classId,
                                            int8_t charLook, int32_t upgradeLevel, int32_t forcedIndex);
  // The index bonus of an upgrade level.
  static int32_t UpgradeBlock(int32_t upgradeLevel);

  std::array<std::vector<int16_t>, 3> groupIdLists;
};

}  // namespace Nuvero::Game
