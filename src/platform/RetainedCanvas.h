#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Engine::Platform {

// An orthographic camera that draws the canvases bound to it, only when asked
// (RetainedRenderer::RenderCamera); it clears nothing.
class RetainedCamera {
 public:
  explicit RetainedCamera(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  Vector3 position;
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 100;
  // Bit k set: nodes on layer k are drawn.
  uint32_t cullingMask = 0xFFFFFFFFu;
  bool enabled = false;

 private:
  std::string name_;
};

// A screen-space canvas: a root node the size of the screen (or of the design
// size scaled to fit it), drawn by its camera in sorting order.
class RetainedCanvas {
 public:
  RetainedCanvas(std::string name, RetainedCamera* camera, int32_t sortingOrder);

  RetainedNode& Root() { return *root_; }
  RetainedCamera* Camera() const { return camera_; }
  int32_t SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Scaling: a constant pixel size (one canvas unit per pixel, times the factor),
  // or scaled with the screen from a reference size, matching by expansion.
  void SetConstantPixelSize(float scaleFactor);
  void SetScaleWithScreenSize(Vector2 referenceSize);
  // Canvas units to pixels for a target of the given size.
  float ScaleFactorFor(int width, int height) const;
  float planeDistance = 10;
  // Interactive elements of this canvas can be hit by the pointer (the event
  // system ignores canvases without it).
  bool pointerRaycaster = false;

 private:
  std::shared_ptr<RetainedNode> root_;
  RetainedCamera* camera_;
  int32_t sortingOrder_;
  bool enabled_ = true;
  bool scaleWithScreen_ = false;
  float scaleFactor_ = 1;
  Vector2 referenceSize_{1280, 720};
};

// The persistent objects of the retained layer (cameras and canvases). One per
// process; lives until the process ends.
class RetainedScene {
 public:
  static RetainedScene& GetInstance();
  static void ResetForTests();

  RetainedCamera* CreateCamera(std::string name);
  RetainedCanvas* CreateCanvas(std::string name, RetainedCamera* camera, int32_t sortingOrder);
  // The enabled canvases of a camera in sorting order (creation order for ties).
  // The list is reused by the next call: read it before asking again.
  const std::vector<RetainedCanvas*>& CanvasesOf(const RetainedCamera* camera) const;
  // Every canvas in creation order.
  const std::vector<std::unique_ptr<RetainedCanvas>>& AllCanvases() const { return canvases_; }

  // Rebuilds every dirty graphic of the camera's enabled canvases.
  void UpdateCanvases(const RetainedCamera* camera);

  // Told by the text faces when a glyph texture was rebuilt.
  void SubscribeFontTextureRebuilt(std::function<void()> handler);
  void NotifyFontTextureRebuilt();

 private:
  std::vector<std::unique_ptr<RetainedCamera>> cameras_;
  std::vector<std::unique_ptr<RetainedCanvas>> canvases_;
  std::vector<std::function<void()>> fontRebuilt_;
  mutable std::vector<RetainedCanvas*> canvasesOf_;
};

}  // namespace Nuvero::Engine::Platform
