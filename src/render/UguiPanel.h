#pragma once

#include <string>

#include "platform/RetainedCanvas.h"
#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Game {

// Anything that owns a private camera and canvases and renders them on demand.
class UguiPanel {
 public:
  using Vector2 = Engine::Platform::Vector2;
  using Vector3 = Engine::Platform::Vector3;
  using Node = Engine::Platform::RetainedNode;

  static constexpr int UiLayer = 5;
  static constexpr int DesignWidth = 1280;
  static constexpr int DesignHeight = 720;
  static constexpr float CanvasPlaneDistance = 10;
  static constexpr float CameraNearClip = 0.3f;
  static constexpr float CameraFarClip = 100;
  static constexpr float CameraGridSpacing = 100;
  static constexpr int CameraGridColumns = 32;

  inline static int camerasPlaced = 0;
  inline static bool fontRebuildHooked = false;
  inline static bool fontRebuiltDuringUpdate = false;

  virtual ~UguiPanel() = default;
  virtual void Build() = 0;

  // Runs Build once.
  void EnsureBuilt();
  bool IsBuilt() const { return built; }

  // A parking point of a grid 32 columns wide, 100 units apart, one per camera.
  static Vector3 NextCameraPosition();
  Engine::Platform::RetainedCamera* CreateCamera(const std::string& name, Vector3 position);
  Engine::Platform::RetainedCanvas* CreateCanvas(const std::string& name, int sortingOrder,
                                                 bool scaleToDesignSize);
  static Node* CreateRect(const std::string& name, Node* parent);
  static void AnchorToTopLeft(Node* rect, Vector2 pivot);
  static void StretchToParent(Node* rect);
  static Engine::Platform::RetainedImage* CreateImage(const std::string& name, Node* parent);

  // Updates the canvases and renders the camera now, over what this frame holds.
  void RenderNow();

  static void OnFontTextureRebuilt() { fontRebuiltDuringUpdate = true; }
  static void ResetForTests();

 protected:
  void UpdateCanvasesWithFontRetry();

  Engine::Platform::RetainedCamera* uiCamera = nullptr;
  bool built = false;
};

}  // namespace Nuvero::Game
