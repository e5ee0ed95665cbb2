/*
 * Runs the life cycle of a retained view: build, show, refresh, render, hide. Build makes the
 * camera, canvas and root once, while the surface below them is thrown away and made again when
 * the zoom level changes. SyncLayout maps legacy coordinates to the canvas and moves the layers to
 * the content origin. Layers, islands and control mirrors belong to the current surface, so
 * pointers to them must be fetched again after a rebuild.
 */
#include "views/UguiView.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "ui/UiContainer.h"
#include "ui/UiControl.h"
#include "views/UguiDraw.h"
#include "views/UguiLayout.h"
#include "views/UguiMath.h"
#include "views/UguiPendingElements.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

UguiView<void>::~UguiView() = default;

int32_t UguiView<void>::Zoom() {
  return DataCenter::GetInstance().zoomLevel();
}

void UguiView<void>::Build() {
  const std::string name = ViewName();
  uiCamera = CreateCamera(name + " Camera", NextCameraPosition());
  canvas = CreateCanvas(name, 0, false);
  // Interactive retained elements of the view can be hit by the pointer.
  canvas->pointerRaycaster = true;
  root = CreateRect("root", &canvas->Root());
  AnchorToTopLeft(root, TopLeft);
  CreateSurface();
  // The canvas starts inactive to match isShown, and Show activates it.
  canvas->Root().SetActive(false);
}

void UguiView<void>::CreateSurface() {
  surface = CreateRect("surface", root);
  AnchorToTopLeft(surface, TopLeft);
  layers.clear();
  controlMirrors.clear();
  islands.clear();
  // Recorded before BuildView runs. Show and Tick compare it with the current zoom to decide on a
  // rebuild.
  builtZoom = Zoom();
  SyncLayout();
  BuildView();
}

void UguiView<void>::RebuildSurface() {
  // Mirrors and islands were created on nodes of the old surface, so they are dropped before that
  // surface is destroyed.
  controlMirrors.clear();
  islands.clear();
  layers.clear();
  if (surface != nullptr) root->DestroyChild(surface);
  surface = nullptr;
  CreateSurface();
  // Runs last, when the new surface is complete, because a typed view binds its controller again
  // here.
  OnSurfaceRebuilt();
}

void UguiView<void>::Show() {
  EnsureBuilt();
  // Checked before the early return, so a view that is already shown also picks up a new zoom.
  if (builtZoom != Zoom()) RebuildSurface();
  if (isShown) return;
  isShown = true;
  canvas->Root().SetActive(true);
  SyncLayout();
  OnShown();
}

void UguiView<void>::Hide() {
  if (!isShown) return;
  isShown = false;
  canvas->Root().SetActive(false);
  OnHidden();
}

void UguiView<void>::Tick() {
  if (!isShown) return;
  if (builtZoom != Zoom()) RebuildSurface();
  SyncLayout();
  Refresh();
}

void UguiView<void>::Render() {
  if (!isShown) return;
  // Input handled since the last Update may have changed the controller, so the view gets a full
  // refresh. Otherwise aligning the layout is enough.
  if (UguiViews::InputHandledThisFrame()) {
    Tick();
  } else {
    SyncLayout();
  }
  PaintIslands();
  for (const auto& mirror : controlMirrors) {
    mirror->Refresh();
    mirror->PaintFallbacks();
  }
  UguiPendingElements::Flush();
  RenderNow();
}

void UguiView<void>::SyncLayout() {
  if (canvas == nullptr || root == nullptr || surface == nullptr) return;
  const UguiLayout layout = UguiLayout::Current();
  // Zoom is held to at least 1 because it is a divisor below.
  const int32_t zi = std::max(Zoom(), 1);
  const auto z = static_cast<float>(zi);
  const float vx = layout.viewScaleX;
  const float vy = layout.viewScaleY;
  // The canvas scale includes the zoom and the surface scale divides it out again. With a
  // horizontal scale of 2 and a zoom of 2, s is 4 and the surface scale 0.5, so one surface unit
  // covers 2 pixels.
  const float s = std::max(vx * z, 0.01f);
  if (!UguiMath::Approximately(canvas->ScaleFactorFor(0, 0), s)) canvas->SetConstantPixelSize(s);
  UguiMath::SetPosition(
      *root, {static_cast<float>(layout.viewOriginX) / s, -static_cast<float>(layout.viewOriginY) / s});
  UguiMath::SetSize(*root,
                    {static_cast<float>(layout.worldWidth) / z, static_cast<float>(layout.worldHeight) / z});
  // The canvas has one scale for both axes, so the vertical difference goes into the surface. With
  // scales 2 and 3 and a zoom of 2, m is 0.75, and 4 * 0.75 gives back 3. A horizontal scale near
  // zero falls back to 1 / z to avoid the division.
  const float m = vx > 0.0001f ? vy / vx / z : 1 / z;
  UguiMath::SetScale(*surface, {1 / z, m});
  UguiMath::SetSize(*surface,
                    {static_cast<float>(layout.worldWidth), static_cast<float>(layout.worldHeight)});
  const auto origin = ContentOrigin();
  for (Node* layer : layers) UguiDraw::MoveGroup(layer, origin.first, origin.second);
}

UguiView<void>::Node* UguiView<void>::Layer(const std::string& name) {
  Node* layer = UguiDraw::Group(surface, name, 0, 0);
  layers.push_back(layer);
  // Placed at once, so the layer is right even before the next SyncLayout.
  const auto origin = ContentOrigin();
  UguiDraw::MoveGroup(layer, origin.first, origin.second);
  return layer;
}

UguiIsland* UguiView<void>::Island(const std::string& name) {
  islands.push_back(std::make_unique<UguiIsland>(surface, name));
  return islands.back().get();
}

UguiControlMirror* UguiView<void>::MirrorControls(const std::string& name,
                                                  UguiControlMirror::OwnerSource owner) {
  Node* group = UguiDraw::Group(surface, name, 0, 0);
  controlMirrors.push_back(std::make_unique<UguiControlMirror>(group, std::move(owner)));
  return controlMirrors.back().get();
}

void PaintLegacyControls(UiContainer* controller, Graphics& g) {
  if (controller == nullptr || UiContainer::hideControls) return;
  for (const auto& control : controller->controls) {
    if (control && UguiControlMirror::IsPainted(*control)) control->PaintTranslated(g);
  }
}

}  // namespace Nuvero::Game
