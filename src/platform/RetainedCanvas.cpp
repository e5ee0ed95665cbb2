#include "platform/RetainedCanvas.h"

#include <algorithm>

#include "platform/RetainedQuadImage.h"

namespace Nuvero::Engine::Platform {

namespace {
std::unique_ptr<RetainedScene>& SceneSlot() {
  static std::unique_ptr<RetainedScene> scene;
  return scene;
}

// Only the subtrees that may hold a mesh waiting to be built are walked; hidden
// ones keep their marks until they are shown again.
void UpdateNode(RetainedNode& node) {
  if (!node.ActiveSelf() || !node.MeshesPending()) {
    return;
  }
  // Cleared first: a mesh marked while the subtree is walked is seen next time.
  node.SetMeshesPending(false);
  // An image drawn as one quad is never drawn from its mesh: its mesh is built
  // when someone asks for it.
  if (RetainedGraphic* graphic = node.Graphic();
      graphic != nullptr && graphic->IsDirty() && QuadImage(*graphic, node) == nullptr) {
    graphic->Mesh();
  }
  for (const auto& child : node.Children()) {
    UpdateNode(*child);
  }
}
}  // namespace

RetainedCanvas::RetainedCanvas(std::string name, RetainedCamera* camera, int32_t sortingOrder)
    : root_(RetainedNode::Create(std::move(name), nullptr)), camera_(camera), sortingOrder_(sortingOrder) {
  root_->SetAnchors({0, 0}, {0, 0});
  root_->SetPivot({0, 0});
}

void RetainedCanvas::SetEnabled(bool enabled) {
  RetainedNode::CountWrite();
  enabled_ = enabled;
}

void RetainedCanvas::SetConstantPixelSize(float scaleFactor) {
  scaleWithScreen_ = false;
  scaleFactor_ = scaleFactor;
}

void RetainedCanvas::SetScaleWithScreenSize(Vector2 referenceSize) {
  scaleWithScreen_ = true;
  referenceSize_ = referenceSize;
}

float RetainedCanvas::ScaleFactorFor(int width, int height) const {
  if (!scaleWithScreen_ || referenceSize_.x <= 0 || referenceSize_.y <= 0) {
    return scaleFactor_;
  }
  // Expansion: the whole reference area stays visible.
  return std::min(static_cast<float>(width) / referenceSize_.x,
                  static_cast<float>(height) / referenceSize_.y);
}

RetainedScene& RetainedScene::GetInstance() {
  auto& slot = SceneSlot();
  if (!slot) {
    slot = std::make_unique<RetainedScene>();
  }
  return *slot;
}

void RetainedScene::ResetForTests() {
  SceneSlot().reset();
}

RetainedCamera* RetainedScene::CreateCamera(std::string name) {
  cameras_.push_back(std::make_unique<RetainedCamera>(std::move(name)));
  return cameras_.back().get();
}

RetainedCanvas* RetainedScene::CreateCanvas(std::string name, RetainedCamera* camera, int32_t sortingOrder) {
  canvases_.push_back(std::make_unique<RetainedCanvas>(std::move(name), camera, sortingOrder));
  return canvases_.back().get();
}

const std::vector<RetainedCanvas*>& RetainedScene::CanvasesOf(const RetainedCamera* camera) const {
  // Filled in place, sorted by insertion (stable, and without the temporary
  // buffer of a library sort): the renderer asks every frame.
  auto& result = canvasesOf_;
  result.clear();
  for (const auto& canvas : canvases_) {
    if (canvas->Camera() != camera || !canvas->Enabled()) continue;
    RetainedCanvas* c = canvas.get();
    auto at = result.end();
    while (at != result.begin() && (*(at - 1))->SortingOrder() > c->SortingOrder()) --at;
    result.insert(at, c);
  }
  return result;
}

void RetainedScene::UpdateCanvases(const RetainedCamera* camera) {
  for (RetainedCanvas* canvas : CanvasesOf(camera)) {
    UpdateNode(canvas->Root());
  }
}

void RetainedScene::SubscribeFontTextureRebuilt(std::function<void()> handler) {
  fontRebuilt_.push_back(std::move(handler));
}

void RetainedScene::NotifyFontTextureRebuilt() {
  for (const auto& handler : fontRebuilt_) {
    handler();
  }
}

}  // namespace Nuvero::Engine::Platform
