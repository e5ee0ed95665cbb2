#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Nuvero::Game {

class Graphics;

// One drifting layer of a pre-game backdrop (clouds, leaves). The layers are
// the world's ambient effects, made through the factory the world installs at
// start-up; without one a screen simply has no scenery.
class SceneryLayer {
 public:
  // How a layer is made: its effect, drift speeds, motion rule, slot of the
  // layer row and the field it lives in.
  struct Layout {
    int32_t effectId = 0;
    int32_t maxDx = 0;
    int32_t baseDy = 0;
    int32_t motion = 0;
    int32_t slotIndex = 0;
    int32_t slotCount = 0;
    int32_t fieldWidth = 0;
    int32_t fieldHeight = 0;
  };
  using Factory = std::function<std::unique_ptr<SceneryLayer>(const Layout& layout)>;

  virtual ~SceneryLayer() = default;
  // One game tick of drift.
  virtual void Update() = 0;
  virtual void Paint(Graphics& g) = 0;

  static void InstallFactory(Factory factory);
  // A new layer, or none when no factory is installed.
  static std::unique_ptr<SceneryLayer> Create(const Layout& layout);
};

// The five scenery layers of a pre-game backdrop: layer i takes slot i of 5.
class SceneryLayers {
 public:
  static constexpr int32_t Count = 5;

  SceneryLayers() = default;
  // Every layer of this effect, drift and motion over the field, in its own slot.
  SceneryLayers(int32_t effectId, int32_t maxDx, int32_t baseDy, int32_t motion, int32_t fieldWidth,
                int32_t fieldHeight);

  // Advances the layers in index order; the first failure is logged and ends
  // the pass for this tick.
  void Update();
  // Paints the layers in index order.
  void Paint(Graphics& g);
  int32_t Size() const;

 private:
  std::array<std::unique_ptr<SceneryLayer>, Count> layers;
};

}  // namespace Nuvero::Game
