/*
 * Draws a frame in one or more layers, each rendered on its own. BeginFrame sets the view and
 * opens layer 0, Flush renders the open layer and moves on to the next, and EndFrame renders the
 * last one and clears the layers left over. Flush and EndFrame do nothing unless a frame is open.
 * Layers are kept between frames, so later frames reuse them.
 */
#include "render/UguiImmediate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/RetainedRenderer.h"
#include "render/GameMapQueries.h"
#include "render/Graphics.h"

namespace Nuvero::Game {

namespace {
std::unique_ptr<UguiImmediate>& InstanceSlot() {
  static std::unique_ptr<UguiImmediate> instance;
  return instance;
}

// The HUD zoom applies while the game map is shown.
float WorldZoomFactor() {
  if (!GameMapQueries::IsShowing()) return 1;
  return std::clamp(Graphics::HudZoomScale(), 0.7f, 1.3f);
}
}  // namespace

UguiImmediate& UguiImmediate::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) {
    slot = std::make_unique<UguiImmediate>();
  }
  return *slot;
}

// Destroys the instance, so references taken from Instance before must not be used; the next call
// to Instance makes a new one.
void UguiImmediate::ResetForTests() {
  InstanceSlot().reset();
}

void UguiImmediate::Host::Build() {
  uiCamera = CreateCamera(CameraName, NextCameraPosition());
}

std::unique_ptr<UguiImmediateLayer> UguiImmediate::Host::CreateLayer(int index) {
  auto* canvas = CreateCanvas(LayerName + std::to_string(index), index, false);
  Node* world = CreateRect("world", &canvas->Root());
  AnchorToTopLeft(world, TopLeft);
  return std::make_unique<UguiImmediateLayer>(canvas, world);
}

void UguiImmediate::Host::SetOrthographicSize(float size) {
  EnsureBuilt();
  if (uiCamera == nullptr) {
    return;
  }
  const float a = uiCamera->orthographicSize;
  // The tolerance is relative, about 5e-6 at size 5. Its tiny lower bound lets two zero sizes
  // count as equal, since 0 < 0 is false.
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(size)), 8 * std::numeric_limits<float>::denorm_min());
  if (!(std::fabs(a - size) < tolerance)) {
    uiCamera->orthographicSize = size;
  }
}

void UguiImmediate::SetWorldZoomScale(float, float orthographicSize) {
  host.SetOrthographicSize(std::max(orthographicSize, 0.1f));
}

// Creates the missing layers up to index, which must not be negative. The vector holds pointers,
// so currentLayer stays valid when it grows.
UguiImmediateLayer* UguiImmediate::LayerAt(int index) {
  while (static_cast<int>(layers.size()) <= index) {
    layers.push_back(host.CreateLayer(static_cast<int>(layers.size())));
  }
  return layers[static_cast<size_t>(index)].get();
}

void UguiImmediate::BeginFrame(Vector2 size, Vector2 origin, Vector2 scale) {
  host.Prepare();
  Engine::Platform::RetainedRenderer::GetInstance().BeginFrame();
  // The zoom shrinks the visible world and enlarges the scale by the same factor: at a = 1.25 a
  // width of 800 becomes 640, a scale of 1 becomes 1.25 and the camera size is 4.
  const float a = WorldZoomFactor();
  host.SetOrthographicSize(5 / a);
  viewOrigin = origin;
  worldSize = {size.x / a, size.y / a};
  viewScale = {scale.x * a, scale.y * a};
  layerIndex = 0;
  currentLayer = LayerAt(0);
  directLayer = currentLayer;
  currentLayer->Begin(worldSize, viewOrigin, viewScale);
  ResetClip();
  isFrameOpen = true;
}

void UguiImmediate::RenderCurrentLayer() {
  currentLayer->Finish();
  if (currentLayer->IsEmpty()) {
    return;
  }
  // Only the current layer is shown, so layers rendered earlier in the frame are not drawn again.
  for (size_t i = 0; i < layers.size(); ++i) {
    layers[i]->Visible(static_cast<int>(i) == layerIndex);
  }
  host.Render();
}

void UguiImmediate::Flush() {
  if (!isFrameOpen) {
    return;
  }
  RenderCurrentLayer();
  ++layerIndex;
  currentLayer = LayerAt(layerIndex);
  directLayer = currentLayer;
  currentLayer->Begin(worldSize, viewOrigin, viewScale);
}

void UguiImmediate::EndFrame() {
  if (!isFrameOpen) {
    return;
  }
  RenderCurrentLayer();
  // If the last frame used three layers and this one only the first, layers 1 and 2 are opened and
  // closed without drawing, then hidden, so their old content does not show.
  for (size_t i = static_cast<size_t>(layerIndex) + 1; i < layers.size(); ++i) {
    layers[i]->Begin(worldSize, viewOrigin, viewScale);
    layers[i]->Finish();
    layers[i]->Visible(false);
  }
  isFrameOpen = false;
}

}  // namespace Nuvero::Game
