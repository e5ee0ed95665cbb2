#pragma once

#include <memory>
#include <string>
#include <vector>

#include "render/ImmediateDrawTarget.h"
#include "render/UguiImmediateLayer.h"
#include "render/UguiPanel.h"

namespace Nuvero::Game {

// The immediate target of the main screen: pooled nodes on one canvas per layer,
// reused draw call by draw call from frame to frame, changing only what differs.
class UguiImmediate : public ImmediateDrawTarget {
 public:
  inline static const std::string CameraName = "Nuvero UguiImmediate Camera";
  inline static const std::string LayerName = "Nuvero UguiImmediate ";
  static constexpr Vector2 TopLeft{0, 1};

  // The panel that owns the camera and the layer canvases.
  class Host : public UguiPanel {
   public:
    void Build() override;
    std::unique_ptr<UguiImmediateLayer> CreateLayer(int index);
    void Prepare() { EnsureBuilt(); }
    void Render() { RenderNow(); }
    void SetOrthographicSize(float size);
    Engine::Platform::RetainedCamera* Camera() const { return uiCamera; }
  };

  static UguiImmediate& Instance();
  static void ResetForTests();

  // From the HUD zoom control; the next BeginFrame sets the camera size again.
  void SetWorldZoomScale(float scale, float orthographicSize);

  UguiImmediateLayer* CurrentLayer() override { return currentLayer; }
  void BeginFrame(Vector2 size, Vector2 origin, Vector2 scale) override;
  void EndFrame() override;
  void Flush() override;

  Host& HostPanel() { return host; }
  const std::vector<std::unique_ptr<UguiImmediateLayer>>& Layers() const { return layers; }
  int LayerIndex() const { return layerIndex; }
  Vector2 ViewOrigin() const { return viewOrigin; }
  Vector2 ViewScale() const { return viewScale; }

 private:
  UguiImmediateLayer* LayerAt(int index);
  void RenderCurrentLayer();

  Host host;
  std::vector<std::unique_ptr<UguiImmediateLayer>> layers;
  UguiImmediateLayer* currentLayer = nullptr;
  int layerIndex = 0;
  Vector2 viewOrigin;
  Vector2 viewScale{1, 1};
};

}  // namespace Nuvero::Game
