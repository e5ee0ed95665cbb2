/*
 * Provides what a panel needs to draw on demand: a camera, canvases, and nodes that all sit on the
 * one layer the camera sees. EnsureBuilt runs the derived class's Build, which has to set
 * uiCamera, since CreateCamera only returns the camera it makes. RenderNow then updates the
 * canvases and renders that camera, and does nothing before the panel is built or while it has no
 * camera.
 */
#include "render/UguiPanel.h"

#include "core/Errors.h"
#include "platform/RetainedRenderer.h"

namespace Nuvero::Game {

using Engine::Platform::RetainedScene;

void UguiPanel::EnsureBuilt() {
  if (built) {
    return;
  }
  // Set first, so that an EnsureBuilt reached from inside Build returns instead of recursing.
  built = true;
  Build();
}

UguiPanel::Vector3 UguiPanel::NextCameraPosition() {
  // Fills a row before starting the next one below. Camera 33, counted from 0, has column 1 and
  // row 1 and lands at (100, -100, 0).
  const int n = camerasPlaced++;
  return {static_cast<float>(n % CameraGridColumns) * CameraGridSpacing,
          -static_cast<float>(n / CameraGridColumns) * CameraGridSpacing, 0};
}

Engine::Platform::RetainedCamera* UguiPanel::CreateCamera(const std::string& name, Vector3 position) {
  auto* camera = RetainedScene::GetInstance().CreateCamera(name);
  camera->position = position;
  camera->orthographicSize = 5;
  camera->nearClip = CameraNearClip;
  camera->farClip = CameraFarClip;
  // A mask with the single bit 5 set, matching the layer CreateRect and CreateCanvas assign.
  camera->cullingMask = 1u << UiLayer;
  // Kept disabled because RenderNow renders it explicitly.
  camera->enabled = false;
  return camera;
}

// Passes on uiCamera as it is at this moment, so assign the camera before creating canvases.
Engine::Platform::RetainedCanvas* UguiPanel::CreateCanvas(const std::string& name, int sortingOrder,
                                                          bool scaleToDesignSize) {
  auto* canvas = RetainedScene::GetInstance().CreateCanvas(name, uiCamera, sortingOrder);
  canvas->Root().SetLayer(UiLayer);
  canvas->planeDistance = CanvasPlaneDistance;
  if (scaleToDesignSize) {
    canvas->SetScaleWithScreenSize({static_cast<float>(DesignWidth), static_cast<float>(DesignHeight)});
  } else {
    canvas->SetConstantPixelSize(1);
  }
  return canvas;
}

UguiPanel::Node* UguiPanel::CreateRect(const std::string& name, Node* parent) {
  // The parent owns the node.
  if (parent == nullptr) {
    throw ArgumentNullException("parent");
  }
  auto node = Node::Create(name, parent);
  node->SetLayer(UiLayer);
  return node.get();
}

// With both anchors on the parent's top left corner, positions are offsets from that corner (y up,
// so downwards is negative) and the size delta is the size itself.
void UguiPanel::AnchorToTopLeft(Node* rect, Vector2 pivot) {
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot(pivot);
}

// Anchors on opposite corners with a zero size delta make the rect follow its parent's size.
void UguiPanel::StretchToParent(Node* rect) {
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 0});
}

Engine::Platform::RetainedImage* UguiPanel::CreateImage(const std::string& name, Node* parent) {
  Node* node = CreateRect(name, parent);
  auto* image = node->AddGraphic<Engine::Platform::RetainedImage>();
  image->SetRaycastTarget(false);
  image->SetSimple();
  return image;
}

void UguiPanel::UpdateCanvasesWithFontRetry() {
  // The flag is static, so all panels share one subscription.
  if (!fontRebuildHooked) {
    fontRebuildHooked = true;
    RetainedScene::GetInstance().SubscribeFontTextureRebuilt(&UguiPanel::OnFontTextureRebuilt);
  }
  // Cleared first, so that only a rebuild during this update causes the second one. There is a
  // single retry.
  fontRebuiltDuringUpdate = false;
  RetainedScene::GetInstance().UpdateCanvases(uiCamera);
  if (fontRebuiltDuringUpdate) {
    // Meshes built before the glyph texture changed are built again.
    fontRebuiltDuringUpdate = false;
    RetainedScene::GetInstance().UpdateCanvases(uiCamera);
  }
}

void UguiPanel::RenderNow() {
  if (!built || uiCamera == nullptr) {
    return;
  }
  UpdateCanvasesWithFontRetry();
  Engine::Platform::RetainedRenderer::GetInstance().RenderCamera(*uiCamera);
}

void UguiPanel::ResetForTests() {
  camerasPlaced = 0;
  fontRebuildHooked = false;
  fontRebuiltDuringUpdate = false;
}

}  // namespace Nuvero::Game
