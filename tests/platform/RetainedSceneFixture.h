/*
 * Gives a test a scene with one camera and one canvas, and reads back the geometry that the
 * retained renderer has pending for it. A capture begins a frame, updates the canvases and only
 * then renders the camera, after which the pending lists are read. Renderer and scene are shared
 * singletons, so both are reset before a test builds its scene and again when it ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/RetainedCanvas.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedNode.h"
#include "platform/RetainedRenderer.h"

namespace Nuvero::Engine::Platform::Testing {

inline bool SameVertex(const RetainedVertex& a, const RetainedVertex& b) {
  return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

// Everything the renderer would draw of a frame.
struct CapturedFrame {
  std::vector<RetainedVertex> vertices;
  std::vector<int> indices;
  std::vector<RetainedRenderer::PendingBatch> batches;
};

// The size check is an ASSERT: on a mismatch it returns from this function, before the loop could
// index past the shorter list, while the calling test goes on.
inline void ExpectSameFrame(const CapturedFrame& got, const CapturedFrame& want) {
  ASSERT_EQ(got.vertices.size(), want.vertices.size());
  for (size_t i = 0; i < got.vertices.size(); ++i) {
    EXPECT_TRUE(SameVertex(got.vertices[i], want.vertices[i])) << "vertex " << i;
  }
  EXPECT_EQ(got.indices, want.indices);
  EXPECT_TRUE(got.batches == want.batches);
}

class RetainedCaptureTest : public ::testing::Test {
 protected:
  RetainedCaptureTest() {
    RetainedRenderer::ResetForTests();
    RetainedScene::ResetForTests();
    camera = RetainedScene::GetInstance().CreateCamera("capture");
    canvas = RetainedScene::GetInstance().CreateCanvas("capture", camera, 0);
    canvas->SetConstantPixelSize(1);
    RetainedRenderer::GetInstance().SetTargetSize(200, 120);
  }
  ~RetainedCaptureTest() override {
    RetainedRenderer::ResetForTests();
    RetainedScene::ResetForTests();
  }

  // The frame's triangles, vertex by vertex, after capturing the canvas.
  std::vector<RetainedVertex> Capture() {
    auto& renderer = RetainedRenderer::GetInstance();
    renderer.BeginFrame();
    RetainedScene::GetInstance().UpdateCanvases(camera);
    renderer.RenderCamera(*camera);
    batches = renderer.PendingBatches();
    // One batch in these scenes: the indices count from the first vertex.
    std::vector<RetainedVertex> triangles;
    // Expanding the indices repeats a shared vertex for each use: a quad indexed 0, 1, 2, 2, 3, 0
    // would give six entries.
    for (const int index : renderer.PendingIndexData()) {
      triangles.push_back(renderer.PendingVertexData()[static_cast<size_t>(index)]);
    }
    return triangles;
  }

  // The frame that the renderer captures of the camera, each subtree replayed when
  // nothing in it changed or every node walked.
  CapturedFrame Frame(bool replay);

  static std::shared_ptr<RetainedNode> Add(RetainedNode* parent, Vector2 position, Vector2 size) {
    auto node = RetainedNode::Create("node", parent);
    node->SetAnchors({0, 0}, {0, 0});
    node->SetPivot({0, 0});
    node->SetAnchoredPosition(position);
    node->SetSizeDelta(size);
    return node;
  }
  static RetainedImage* AddImage(RetainedNode* parent, Vector2 position,
                                 std::shared_ptr<RetainedSprite> sprite) {
    // The shared_ptr from Add ends with this statement, so the raw pointer returned stays valid
    // only while the tree holds the node.
    auto* image = Add(parent, position, {16, 8})->AddGraphic<RetainedImage>();
    image->SetSprite(std::move(sprite));
    return image;
  }

  RetainedCamera* camera = nullptr;
  RetainedCanvas* canvas = nullptr;
  // Batch count of the latest Capture(); Frame() leaves it alone.
  size_t batches = 0;
};

inline CapturedFrame RetainedCaptureTest::Frame(bool replay) {
  auto& renderer = RetainedRenderer::GetInstance();
  renderer.SetSubtreeReplay(replay);
  renderer.BeginFrame();
  RetainedScene::GetInstance().UpdateCanvases(camera);
  renderer.RenderCamera(*camera);
  // Replay is switched back on whatever was asked for, as the setting lives in the shared renderer
  // and would carry over into later captures.
  renderer.SetSubtreeReplay(true);
  return {renderer.PendingVertexData(), renderer.PendingIndexData(), renderer.PendingBatchData()};
}

}  // namespace Nuvero::Engine::Platform::Testing
