#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/OffscreenRenderer.h"
#include "platform/RetainedCanvas.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedNode.h"
#include "platform/RetainedRenderer.h"
#include "platform/RetainedSceneFixture.h"

namespace Nuvero::Engine::Platform::RetainedKeptBatchTestFile {
namespace {

using Testing::CapturedFrame;
using Testing::ExpectSameFrame;

constexpr int W = 200, H = 120;

std::shared_ptr<PlatformTexture> Pattern(int w, int h, int seed) {
  std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &pixels[static_cast<size_t>((y * w + x) * 4)];
      p[0] = static_cast<uint8_t>(x * 37 + seed * 50);
      p[1] = static_cast<uint8_t>(y * 23 + x * 5);
      p[2] = static_cast<uint8_t>(seed * 90 + y * 7);
      p[3] = (x + y) % 5 == 0 ? 128 : 255;
    }
  }
  return std::make_shared<PlatformTexture>(w, h, std::move(pixels));
}

// Subtrees replayed from their captures draw their batches from what the capture
// kept, never copied into the frame: the frame and its pixels are still those of a
// walk of every node, whether a kept batch is added to by what comes before or after
// it, drawn as copies or as geometry, split, filled or hidden.
class RetainedKeptBatchTest : public Testing::RetainedCaptureTest {
 protected:
  RetainedKeptBatchTest() { RetainedRenderer::GetInstance().SetTargetSize(W, H); }
  ~RetainedKeptBatchTest() override { RetainedRenderer::GetInstance().ForgetRenderer(target.Renderer()); }

  // A subtree of most kinds of draws, the first and the last of texture A, at x.
  std::shared_ptr<RetainedNode> AddPanel(float x) {
    auto panel = Add(&canvas->Root(), {x, 4}, {150, 100});
    AddImage(panel.get(), {0, 0}, spriteA);
    RetainedImage* fill = AddImage(panel.get(), {20, 10}, nullptr);
    fill->Node()->SetSizeDelta({80, 70});
    fill->SetColor({0.2f, 0.6f, 0.3f, 1});
    RetainedImage* turned = AddImage(panel.get(), {30, 30}, spriteB);
    turned->Node()->SetRotation(30);
    turned->SetColor({1, 0.5f, 0.5f, 0.8f});
    // Larger than the software renderer takes whole: split, two quads in one batch.
    for (const float y : {60.0f, 75.0f}) {
      RetainedImage* large = AddImage(panel.get(), {-40, y}, spriteA);
      large->Node()->SetSizeDelta({300, 40});
      large->Node()->SetRotation(y / 12);
    }
    auto group = Add(panel.get(), {90, 40}, {40, 30});
    group->SetClipMask(true);
    AddImage(group.get(), {30, 25}, spriteB)->Node()->SetSizeDelta({24, 12});
    AddImage(panel.get(), {110, 0}, spriteA);
    return panel;
  }

  // The frame's picture, captured with subtrees replayed or not, drawn as copies
  // or as geometry, tiled triangles from kept pictures or by SDL.
  std::vector<uint8_t> Picture(bool replay, bool copies, bool pictures = true) {
    auto& renderer = RetainedRenderer::GetInstance();
    renderer.SetSubtreeReplay(replay);
    renderer.SetDirectCopies(copies);
    renderer.SetGeometryPictures(pictures);
    renderer.BeginFrame();
    RetainedScene::GetInstance().UpdateCanvases(camera);
    renderer.RenderCamera(*camera);
    target.Clear({30, 30, 60, 255});
    renderer.Render(target.Renderer(), W, H);
    renderer.SetSubtreeReplay(true);
    renderer.SetDirectCopies(true);
    renderer.SetGeometryPictures(true);
    return target.ReadPixels();
  }

  const std::shared_ptr<PlatformTexture> texA = Pattern(32, 16, 1);
  const std::shared_ptr<PlatformTexture> texB = Pattern(16, 16, 2);
  const std::shared_ptr<RetainedSprite> spriteA = std::make_shared<RetainedSprite>(texA, RectF{0, 0, 16, 8});
  const std::shared_ptr<RetainedSprite> spriteB = std::make_shared<RetainedSprite>(texB, RectF{0, 0, 16, 8});
  OffscreenRenderer target{W, H};
};

TEST_F(RetainedKeptBatchTest, ReplayedBatchesDrawTheWalkedFrame) {
  struct Case {
    std::string name;
    // Whether an image of texture A comes before the kept subtree (its first
    // batch then adds to that image's) and after it (adding to its last one).
    bool before, after;
    // A second kept subtree right after the first, adding to its last batch.
    bool second;
  };
  const std::vector<Case> cases = {
      {"batches of its own", false, false, false},
      {"added to the batch before", true, false, false},
      {"the batch after added to it", false, true, false},
      {"both", true, true, false},
      {"a kept subtree added to another", false, false, true},
      {"all of them", true, true, true},
  };
  auto& renderer = RetainedRenderer::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RetainedNode& top = canvas->Root();
    while (!top.Children().empty()) top.DestroyChild(top.Children().back().get());
    AddImage(&top, {0, 100}, c.before ? spriteA : spriteB);
    AddPanel(10);
    if (c.second) AddPanel(40);
    AddImage(&top, {170, 100}, c.after ? spriteA : spriteB);
    // A sibling that moves every frame.
    RetainedImage* moving = AddImage(&top, {0, 0}, spriteB);
    for (int frame = 0; frame < 6; ++frame) {
      SCOPED_TRACE(frame);
      moving->Node()->SetAnchoredPosition({static_cast<float>(frame * 7), 108});
      const uint64_t inPlace = renderer.KeptVerticesDrawn();
      const CapturedFrame replayed = Frame(true);
      // Walked, then kept, then replayed in place.
      if (frame >= 2) {
        EXPECT_GT(renderer.KeptVerticesDrawn(), inPlace);
      }
      ExpectSameFrame(replayed, Frame(false));
      // From the first frame that replays the subtree on: the pictures of its split
      // batch are made from what its capture kept (and compared with SDL's drawing).
      if (frame < 2) continue;
      for (const bool copies : {true, false}) {
        SCOPED_TRACE(copies ? "copies" : "geometry");
        EXPECT_EQ(Picture(true, copies), Picture(false, copies, false));
      }
    }
  }
}

// A frame holds what it draws from until it is drawn: the capture it was replayed
// from made again (another camera's culling mask), or its subtree changed or
// destroyed, between the capture and the drawing, leave it as it was captured.
TEST_F(RetainedKeptBatchTest, AFrameDrawsWhatWasKeptWhenItWasCaptured) {
  struct Case {
    std::string name;
    std::function<void(RetainedNode& panel)> change;
  };
  const std::vector<Case> cases = {
      {"made again for another mask", [&](RetainedNode&) { camera->cullingMask = ~(1u << 7); }},
      {"changed",
       [&](RetainedNode& panel) {
         panel.Children()[0]->SetAnchoredPosition({3, 3});
       }},
      {"destroyed", [&](RetainedNode& panel) { canvas->Root().DestroyChild(&panel); }},
  };
  auto& renderer = RetainedRenderer::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> pictures[2];
    for (const bool replay : {true, false}) {
      RetainedNode& top = canvas->Root();
      while (!top.Children().empty()) top.DestroyChild(top.Children().back().get());
      camera->cullingMask = ~0u;
      std::shared_ptr<RetainedNode> panel = AddPanel(10);
      AddImage(&top, {170, 100}, spriteA);
      for (int frame = 0; frame < 3; ++frame) Frame(true);
      renderer.SetSubtreeReplay(replay);
      renderer.BeginFrame();
      RetainedScene::GetInstance().UpdateCanvases(camera);
      renderer.RenderCamera(*camera);
      c.change(*panel);
      panel.reset();
      // The same canvas captured again in the frame, over the first.
      canvas->SetConstantPixelSize(1.5f);
      RetainedScene::GetInstance().UpdateCanvases(camera);
      renderer.RenderCamera(*camera);
      canvas->SetConstantPixelSize(1);
      target.Clear({30, 30, 60, 255});
      renderer.Render(target.Renderer(), W, H);
      renderer.SetSubtreeReplay(true);
      pictures[replay ? 0 : 1] = target.ReadPixels();
      // The next frames draw the subtree as it now is.
      if (replay) {
        EXPECT_EQ(Picture(true, true), Picture(false, true));
      }
    }
    EXPECT_EQ(pictures[0], pictures[1]);
  }
}

// Frames drawn from kept captures compare as the walked ones: a quiet frame draws
// nothing, and one where a sibling moved draws its pixels again, as a full redraw
// would draw them.
TEST_F(RetainedKeptBatchTest, KeptBatchesPlanTheRedrawOfAPersistentTarget) {
  using Redraw = RetainedDamage::Redraw;
  // An opaque background: every pixel is drawn again where the frame changed.
  RetainedImage* background = AddImage(&canvas->Root(), {0, 0}, nullptr);
  background->Node()->SetSizeDelta({W, H});
  background->SetColor({0.1f, 0.1f, 0.2f, 1});
  AddImage(&canvas->Root(), {0, 100}, spriteA);
  AddPanel(10);
  RetainedImage* moving = AddImage(&canvas->Root(), {0, 0}, spriteB);
  const auto place = [&](int frame) {
    moving->Node()->SetAnchoredPosition({static_cast<float>(frame / 3 * 9), 108});
  };
  constexpr int Frames = 9;
  std::vector<std::vector<uint8_t>> full;
  for (int frame = 0; frame < Frames; ++frame) {
    place(frame);
    full.push_back(Picture(false, true));
  }
  auto& renderer = RetainedRenderer::GetInstance();
  renderer.ForgetRenderer(target.Renderer());
  OffscreenRenderer persistent(W, H);
  persistent.Clear({30, 30, 60, 255});
  std::vector<Redraw> plans;
  for (int frame = 0; frame < Frames; ++frame) {
    SCOPED_TRACE(frame);
    place(frame);
    renderer.BeginFrame();
    RetainedScene::GetInstance().UpdateCanvases(camera);
    renderer.RenderCamera(*camera);
    plans.push_back(renderer.PlanRedraw(persistent.Renderer(), W, H, frame != 0).redraw);
    renderer.Render(persistent.Renderer(), W, H);
    EXPECT_EQ(persistent.ReadPixels(), full[static_cast<size_t>(frame)]);
  }
  renderer.ForgetRenderer(persistent.Renderer());
  // Walked, kept, then replayed: the quiet frames after need nothing drawn.
  EXPECT_EQ(plans[4], Redraw::Nothing);
  EXPECT_EQ(plans[5], Redraw::Nothing);
  EXPECT_EQ(plans[6], Redraw::Region);
  EXPECT_EQ(plans[8], Redraw::Nothing);
}

}  // namespace
}  // namespace Nuvero::Engine::Platform::RetainedKeptBatchTestFile
