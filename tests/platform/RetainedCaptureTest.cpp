#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/RetainedBehaviour.h"
#include "platform/RetainedCanvas.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedMeshRebuilds.h"
#include "platform/RetainedNode.h"
#include "platform/RetainedNodesMade.h"
#include "platform/RetainedQuadImage.h"
#include "platform/RetainedQuadList.h"
#include "platform/RetainedRenderer.h"
#include "platform/RetainedSceneFixture.h"

namespace Nuvero::Engine::Platform {
namespace {

using Testing::CapturedFrame;
using Testing::ExpectSameFrame;
using Testing::RetainedCaptureTest;
using Testing::SameVertex;

// Leaves the mesh as the graphic built it: the node's image then takes the mesh
// path through the renderer.
class KeepMesh : public RetainedMeshEffect {
 public:
  void ModifyMesh(RetainedMeshData&) override {}
};

class TintedImage : public RetainedImage {};
class PlainGraphic : public RetainedGraphic {
 protected:
  void OnPopulateMesh(RetainedMeshData&, const RectF&) override {}
};

struct ImageCase {
  std::string name;
  Vector2 position, size, pivot{0.5f, 0.5f};
  float rotation = 0;
  Vector2 scale{1, 1};
  Color color{1, 1, 1, 1};
  bool sprite = true;
  RectF spriteRect{0, 0, 64, 32};
  bool clipped = false;
};

// An image drawn as one quad gives the triangles its own mesh gives through the
// general path: same corners, colours, texture coordinates and pixel snapping; so
// does the same image drawn from a list on its parent.
TEST_F(RetainedCaptureTest, AnImageQuadIsTheTrianglesOfItsMesh) {
  const auto texture = std::make_shared<PlatformTexture>(64, 32, std::vector<uint8_t>(64 * 32 * 4, 200));
  const std::vector<ImageCase> cases = {
      {"texels at their size, snapped", {40.3f, 30.6f}, {64, 32}},
      {"texels within a snap of their size", {40.3f, 30.6f}, {64.02f, 31.98f}},
      {"texels just past a snap of their size", {40.3f, 30.6f}, {64.04f, 32}},
      {"texels at their size, left of the target", {-10.3f, 30.6f}, {64, 32}},
      {"stretched", {100, 60}, {90.5f, 20.25f}},
      {"sub-rectangle", {10, 10}, {16, 8}, {0, 0}, 0, {1, 1}, {1, 1, 1, 1}, true, {8, 4, 16, 8}},
      {"tinted, translucent", {50, 50}, {30, 30}, {0.5f, 0.5f}, 0, {1, 1}, {0.25f, 0.5f, 0.75f, 0.4f}},
      {"rotated", {80, 60}, {40, 20}, {0.5f, 0.5f}, 30},
      {"mirrored", {80, 60}, {40, 20}, {0.5f, 0.5f}, 0, {-1, 1}},
      {"flipped", {80, 60}, {40, 20}, {0.5f, 0.5f}, 0, {1, -1}},
      {"solid, no sprite", {20, 20}, {12, 7}, {0, 1}, 0, {1, 1}, {1, 0, 0, 1}, false},
      {"clipped by its parent",
       {5, 5},
       {64, 32},
       {0.5f, 0.5f},
       0,
       {1, 1},
       {1, 1, 1, 1},
       true,
       {0, 0, 64, 32},
       true},
      {"empty", {5, 5}, {0, 10}},
      {"texels off the texture",
       {30, 30},
       {20, 20},
       {0.5f, 0.5f},
       0,
       {1, 1},
       {1, 1, 1, 1},
       true,
       {60, 30, 8, 8}},
  };
  for (const ImageCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RetainedVertex> drawn[3];
    size_t batchCount[3] = {};
    enum Path { Quad, Mesh, List };
    for (const Path path : {Quad, Mesh, List}) {
      const bool throughMesh = path == Mesh;
      RetainedNode& top = canvas->Root();
      while (!top.Children().empty()) top.DestroyChild(top.Children().back().get());
      RetainedNode* parent = &top;
      std::shared_ptr<RetainedNode> mask;
      if (c.clipped) {
        mask = RetainedNode::Create("mask", &top);
        mask->SetAnchors({0, 0}, {0, 0});
        mask->SetPivot({0, 0});
        mask->SetAnchoredPosition({0, 0});
        mask->SetSizeDelta({30, 25});
        mask->SetClipMask(true);
        parent = mask.get();
      }
      if (path == List) {
        // On a node with the parent's rectangle, or on the parent that clips.
        std::shared_ptr<RetainedNode> holder;
        if (!c.clipped) {
          holder = RetainedNode::Create("holder", &top);
          holder->SetAnchors({0, 0}, {0, 0});
          holder->SetPivot({0, 0});
          holder->SetAnchoredPosition({0, 0});
          holder->SetSizeDelta({200, 120});
        }
        RetainedNode* on = holder != nullptr ? holder.get() : parent;
        auto* list = on->AddGraphic<RetainedQuadList>();
        list->SetPlacement({0, 0}, c.pivot);
        list->Keep() = {c.sprite ? std::make_shared<RetainedSprite>(texture, c.spriteRect) : nullptr,
                        nullptr,
                        c.color,
                        c.position,
                        c.size,
                        c.rotation,
                        c.scale};
        list->SetCount(1);
        drawn[path] = Capture();
        batchCount[path] = batches;
        continue;
      }
      auto node = RetainedNode::Create("image", parent);
      node->SetAnchors({0, 0}, {0, 0});
      node->SetPivot(c.pivot);
      node->SetAnchoredPosition(c.position);
      node->SetSizeDelta(c.size);
      node->SetRotation(c.rotation);
      node->SetScale(c.scale);
      auto* image = node->AddGraphic<RetainedImage>();
      image->SetColor(c.color);
      if (c.sprite) image->SetSprite(std::make_shared<RetainedSprite>(texture, c.spriteRect));
      if (throughMesh) node->AddEffect<KeepMesh>();
      ASSERT_EQ(QuadImage(*image, *node) != nullptr, !throughMesh);
      drawn[path] = Capture();
      batchCount[path] = batches;
    }
    for (const Path other : {Mesh, List}) {
      EXPECT_EQ(batchCount[Quad], batchCount[other]) << other;
      ASSERT_EQ(drawn[Quad].size(), drawn[other].size()) << other;
      for (size_t i = 0; i < drawn[Quad].size(); ++i) {
        EXPECT_TRUE(SameVertex(drawn[Quad][i], drawn[other][i])) << other << " vertex " << i;
      }
    }
  }
}

// What the general path would draw and the quad leaves out: a fully
// transparent image, and one whose sprite was destroyed.
TEST_F(RetainedCaptureTest, AnImageQuadLeavesOutWhatCannotShow) {
  const auto texture = std::make_shared<PlatformTexture>(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255));
  auto node = RetainedNode::Create("image", &canvas->Root());
  auto* image = node->AddGraphic<RetainedImage>();
  image->SetColor({1, 1, 1, 0});
  EXPECT_TRUE(Capture().empty());
  image->SetColor({1, 1, 1, 1});
  auto sprite = std::make_shared<RetainedSprite>(texture, RectF{0, 0, 8, 8});
  image->SetSprite(sprite);
  EXPECT_EQ(Capture().size(), 6u);
  sprite->Destroy();
  EXPECT_TRUE(Capture().empty());
}

// The update builds the meshes that are drawn and leaves an image quad's for
// whoever asks, which then gets the image as it is now.
TEST_F(RetainedCaptureTest, TheUpdateBuildsOnlyTheMeshesThatAreDrawn) {
  auto quad = RetainedNode::Create("quad", &canvas->Root());
  auto* quadImage = quad->AddGraphic<RetainedImage>();
  auto meshed = RetainedNode::Create("meshed", &canvas->Root());
  auto* meshedImage = meshed->AddGraphic<RetainedImage>();
  meshed->AddEffect<KeepMesh>();
  quadImage->SetColor({1, 0, 0, 1});
  RetainedScene::GetInstance().UpdateCanvases(camera);
  EXPECT_TRUE(quadImage->IsDirty());
  EXPECT_FALSE(meshedImage->IsDirty());
  quadImage->SetColor({0, 0, 1, 1});
  RetainedScene::GetInstance().UpdateCanvases(camera);
  ASSERT_EQ(quadImage->Mesh().vertices.size(), 6u);
  EXPECT_EQ(quadImage->Mesh().vertices[0].color, (Color32{0, 0, 255, 255}));
}

// What a renderer keeps of a mesh between frames is what a renderer that
// never saw the mesh before makes of it, whatever changed in between.
TEST_F(RetainedCaptureTest, AKeptMeshIsNeverServedStale) {
  auto triangle = [](float x, uint8_t red) {
    std::vector<RetainedVertex> v;
    for (const Vector2 p : {Vector2{x, 10}, Vector2{x + 20, 10}, Vector2{x, 30}}) {
      v.push_back({p, {red, 0, 0, 255}, {0, 0}});
    }
    return v;
  };
  auto frame = [&](RetainedRenderer& renderer) {
    renderer.SetTargetSize(200, 120);
    renderer.BeginFrame();
    RetainedScene::GetInstance().UpdateCanvases(camera);
    renderer.RenderCamera(*camera);
    return std::make_pair(renderer.PendingVertexData(), renderer.PendingIndexData());
  };
  auto& kept = RetainedRenderer::GetInstance();
  auto expectFresh = [&](const char* step) {
    SCOPED_TRACE(step);
    const auto got = frame(kept);
    RetainedRenderer fresh;
    const auto want = frame(fresh);
    EXPECT_EQ(got.first.size(), want.first.size());
    for (size_t i = 0; i < got.first.size() && i < want.first.size(); ++i) {
      EXPECT_TRUE(SameVertex(got.first[i], want.first[i])) << i;
    }
    EXPECT_EQ(got.second, want.second);
    return got.first;
  };
  RetainedNode& top = canvas->Root();
  auto make = [&](const std::vector<RetainedVertex>& vertices) {
    auto node = RetainedNode::Create("mesh", &top);
    auto* mesh = node->AddGraphic<RetainedMesh>();
    mesh->SetVertices(vertices);
    return mesh;
  };
  RetainedMesh* mesh = make(triangle(10, 100));
  const auto first = expectFresh("first frame");
  mesh->SetVertices(triangle(12, 100));
  EXPECT_FALSE(SameVertex(expectFresh("moved vertex")[0], first[0]));
  mesh->SetVertices(triangle(12, 101));
  expectFresh("recoloured vertex");
  expectFresh("unchanged");
  mesh->Node()->SetAnchoredPosition({3, 4});
  expectFresh("node moved");
  mesh->Node()->SetAnchoredPosition({5, 4});
  expectFresh("node moved again");
  expectFresh("still after moving");
  expectFresh("still again");
  mesh->Node()->SetAnchoredPosition({3, 4});
  expectFresh("moved back");
  mesh->SetVertices(triangle(14, 101));
  mesh->Node()->SetAnchoredPosition({5, 4});
  expectFresh("moved with another mesh");
  // Most often the new graphic takes the destroyed one's memory.
  const RetainedGraphic* before = mesh;
  top.DestroyChild(mesh->Node());
  mesh = make(triangle(12, 102));
  SCOPED_TRACE(mesh == before ? "at the destroyed graphic's address" : "elsewhere");
  expectFresh("destroyed and made again");
  // More rebuilds of another graphic than are kept push this one's out.
  mesh->SetVertices(triangle(40, 103));
  mesh->Mesh();
  RetainedMesh other;
  for (size_t i = 0; i <= RetainedMeshRebuilds::Kept; ++i) {
    other.SetVerticesDirty();
    other.Mesh();
  }
  expectFresh("after many rebuilds elsewhere");
}

// Graphics laid out on the target's pixel grid, counting their builds: a text,
// whose glyphs keep to its own origin, a graphic sized by the pixel scale alone,
// and a graphic that puts its corner on the pixel its origin lands on.
template <class Base>
class GridTriangle : public Base {
 public:
  bool UsesPixelScale() const override { return true; }
  int builds = 0;

 protected:
  void OnPopulateMesh(RetainedMeshData& mesh, const RectF& r) override {
    ++builds;
    const Color32 c{255, 255, 255, 255};
    mesh.vertices.insert(mesh.vertices.end(),
                         {{{r.x, r.y}, c, {}}, {{r.x + 4, r.y}, c, {}}, {{r.x, r.y + 4}, c, {}}});
  }
};
using GridText = GridTriangle<RetainedText>;
using GridShape = GridTriangle<RetainedMesh>;
class OriginTriangle : public RetainedGraphic {
 public:
  bool UsesPixelScale() const override { return true; }
  bool UsesPixelOrigin() const override { return true; }
  int builds = 0;

 protected:
  void OnPopulateMesh(RetainedMeshData& mesh, const RectF&) override {
    ++builds;
    const Color32 c{255, 255, 255, 255};
    const float x = -PixelOrigin().x + std::floor(PixelOrigin().x);
    mesh.vertices.insert(mesh.vertices.end(), {{{x, 0}, c, {}}, {{x + 4, 0}, c, {}}, {{x, 4}, c, {}}});
  }
};

TEST_F(RetainedCaptureTest, AMovedTextKeepsItsMeshWhereAGridGraphicIsBuiltAgain) {
  auto textNode = RetainedNode::Create("text", &canvas->Root());
  auto* text = textNode->AddGraphic<GridText>();
  auto gridNode = RetainedNode::Create("grid", &canvas->Root());
  auto* grid = gridNode->AddGraphic<OriginTriangle>();
  auto shapeNode = RetainedNode::Create("shape", &canvas->Root());
  auto* shape = shapeNode->AddGraphic<GridShape>();
  for (RetainedNode* node : {textNode.get(), gridNode.get(), shapeNode.get()}) {
    node->SetAnchors({0, 0}, {0, 0});
    node->SetPivot({0, 0});
    node->SetSizeDelta({10, 10});
  }
  // The builds of each frame: placed, moved, left where it is.
  std::vector<std::vector<RetainedVertex>> frames;
  std::vector<int> textBuilds, gridBuilds, shapeBuilds;
  for (const Vector2 at : {Vector2{10, 20}, Vector2{13.5f, 25}, Vector2{13.5f, 25}}) {
    const int text0 = text->builds, grid0 = grid->builds, shape0 = shape->builds;
    textNode->SetAnchoredPosition(at);
    gridNode->SetAnchoredPosition(at);
    shapeNode->SetAnchoredPosition(at);
    frames.push_back(Capture());
    textBuilds.push_back(text->builds - text0);
    gridBuilds.push_back(grid->builds - grid0);
    shapeBuilds.push_back(shape->builds - shape0);
  }
  EXPECT_GE(textBuilds[0], 1);
  EXPECT_EQ(textBuilds[1], 0);
  EXPECT_EQ(textBuilds[2], 0);
  EXPECT_EQ(gridBuilds[1], 1);
  EXPECT_EQ(gridBuilds[2], 0);
  EXPECT_GE(shapeBuilds[0], 1);
  EXPECT_EQ(shapeBuilds[1], 0);
  EXPECT_EQ(shapeBuilds[2], 0);
  ASSERT_EQ(frames[1].size(), 9u);
  // The text and the shape moved with their nodes; the other graphic's corner is
  // on the pixel grid at its new place.
  EXPECT_EQ(frames[1][0].position.x - frames[0][0].position.x, 3.5f);
  EXPECT_EQ(frames[1][3].position.x, 13);
  EXPECT_EQ(frames[1][6].position.x - frames[0][6].position.x, 3.5f);
  EXPECT_EQ(text->PixelOrigin().x, 13.5f);
  EXPECT_EQ(shape->PixelOrigin().x, 13.5f);
}

// A text that lays out one glyph quad over its rectangle and counts how often
// the renderer walks it (every walk asks whether it keeps to the pixel grid).
class QuadText : public RetainedText {
 public:
  bool UsesPixelScale() const override {
    ++walks;
    return false;
  }
  mutable int walks = 0;

 protected:
  void OnPopulateMesh(RetainedMeshData& mesh, const RectF& r) override {
    const Color32 c{255, 255, 255, 255};
    const RetainedVertex tl{{r.x, r.y + r.height}, c, {0, 0}}, tr{{r.x + r.width, r.y + r.height}, c, {1, 0}};
    const RetainedVertex bl{{r.x, r.y}, c, {0, 1}}, br{{r.x + r.width, r.y}, c, {1, 1}};
    mesh.vertices.insert(mesh.vertices.end(), {tl, tr, br, tl, br, bl});
  }
};

// Subtrees in which nothing changed are replayed from what an earlier capture
// kept of them: the frame is the one a walk of every node makes, after each kind
// of change, including changes that batch the subtree with what comes before it.
class RetainedReplayTest : public RetainedCaptureTest {
 protected:
  // An image node under `parent` that draws the list's image as the list under it would.
  static void AddImageNode(RetainedNode* parent, const RetainedQuadList::Quad& q, Vector2 anchor,
                           Vector2 pivot) {
    auto node = RetainedNode::Create("image", parent);
    node->SetAnchors(anchor, anchor);
    node->SetPivot(pivot);
    node->SetAnchoredPosition(q.Position);
    node->SetSizeDelta(q.Size);
    node->SetRotation(q.Rotation);
    node->SetScale(q.Scale);
    auto* image = node->AddGraphic<RetainedImage>();
    image->SetSprite(q.Sprite);
    image->SetMaterial(q.Material);
    image->SetColor(q.Color);
  }
};

TEST_F(RetainedReplayTest, AReplayedFrameIsTheWalkedFrame) {
  auto pixels = [](int w, int h) { return std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255); };
  const auto texA = std::make_shared<PlatformTexture>(32, 16, pixels(32, 16));
  const auto texB = std::make_shared<PlatformTexture>(16, 16, pixels(16, 16));
  const auto texC = std::make_shared<PlatformTexture>(8, 8, pixels(8, 8));
  const auto spriteA = std::make_shared<RetainedSprite>(texA, RectF{0, 0, 16, 8});
  const auto spriteB = std::make_shared<RetainedSprite>(texB, RectF{0, 0, 16, 8});
  const auto doomed = std::make_shared<RetainedSprite>(texA, RectF{16, 8, 16, 8});
  const auto font = std::make_shared<RetainedFontAsset>(RetainedFontAsset{"font", texB});
  const auto material =
      std::make_shared<RetainedMaterial>(RetainedShader::Find("NuveroShaders/UIHueShift"), "material");
  auto* second = RetainedScene::GetInstance().CreateCanvas("second", camera, 1);
  second->SetConstantPixelSize(1);

  RetainedNode& top = canvas->Root();
  RetainedImage* lead = AddImage(&top, {0, 0}, spriteA);
  auto panel = Add(&top, {10, 10}, {150, 90});
  RetainedImage* a = AddImage(panel.get(), {0, 0}, spriteA);
  RetainedImage* solid = AddImage(panel.get(), {20, 0}, nullptr);
  auto group = Add(panel.get(), {5, 20}, {60, 40});
  group->SetClipMask(true);
  RetainedImage* turned = AddImage(group.get(), {10, 10}, spriteB);
  turned->Node()->SetRotation(30);
  RetainedImage* meshed = AddImage(group.get(), {30, 5}, doomed);
  auto* keep = meshed->Node()->AddEffect<KeepMesh>();
  auto* text = Add(group.get(), {2, 25}, {20, 10})->AddGraphic<QuadText>();
  text->SetFont(font);
  auto* mesh = Add(panel.get(), {70, 0}, {10, 10})->AddGraphic<RetainedMesh>();
  mesh->SetTexture(texC);
  const std::vector<RetainedVertex> triangle = {{{0, 0}, {255, 0, 0, 255}, {0, 0}},
                                                {{9, 0}, {255, 0, 0, 255}, {1, 0}},
                                                {{0, 9}, {255, 0, 0, 255}, {0, 1}}};
  mesh->SetVertices(triangle);
  auto hidden = Add(panel.get(), {90, 40}, {30, 30});
  RetainedImage* hiddenImage = AddImage(hidden.get(), {0, 0}, spriteA);
  hidden->SetActive(false);
  AddImage(&top, {170, 5}, spriteB);
  auto other = Add(&second->Root(), {0, 50}, {100, 50});
  AddImage(other.get(), {0, 0}, spriteA);
  AddImage(other.get(), {20, 0}, spriteB);

  // Walked, then kept, then replayed.
  for (int i = 0; i < 3; ++i) Frame(true);
  const int walks = text->walks;
  ExpectSameFrame(Frame(true), Frame(false));
  ASSERT_EQ(text->walks, walks + 1) << "the unchanged panel is not walked";

  std::shared_ptr<RetainedNode> added;
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"position",
       [&] {
         a->Node()->SetAnchoredPosition({1, 2});
       }},
      {"size",
       [&] {
         turned->Node()->SetSizeDelta({12, 12});
       }},
      {"colour",
       [&] {
         solid->SetColor({0, 1, 0, 0.5f});
       }},
      {"sprite", [&] { a->SetSprite(spriteB); }},
      {"sprite before a kept subtree", [&] { lead->SetSprite(spriteB); }},
      {"sprite destroyed", [&] { doomed->Destroy(); }},
      {"text texture replaced", [&] { font->texture = texC; }},
      {"text", [&] { text->SetVerticesDirty(); }},
      {"rotation and scale",
       [&] {
         group->SetScale({1.5f, 1});
       }},
      {"clip off", [&] { group->SetClipMask(false); }},
      {"clip on", [&] { group->SetClipMask(true); }},
      {"clipped away",
       [&] {
         group->SetAnchoredPosition({500, 500});
       }},
      {"change while clipped away",
       [&] {
         turned->SetColor({1, 0, 0, 1});
       }},
      {"clipped in",
       [&] {
         group->SetAnchoredPosition({5, 20});
       }},
      {"inactive", [&] { group->SetActive(false); }},
      {"change while inactive",
       [&] {
         text->SetColor({0, 0, 1, 1});
       }},
      {"active", [&] { group->SetActive(true); }},
      {"change in a hidden subtree",
       [&] {
         hiddenImage->SetColor({0.5f, 0.5f, 0.5f, 1});
       }},
      {"hidden subtree shown", [&] { hidden->SetActive(true); }},
      {"graphic disabled", [&] { solid->SetEnabled(false); }},
      {"effect disabled", [&] { keep->SetEnabled(false); }},
      {"material", [&] { a->SetMaterial(material); }},
      {"mesh vertices",
       [&] {
         mesh->SetVertices({triangle[0], triangle[2], triangle[1]});
       }},
      {"layer culled",
       [&] {
         a->Node()->SetLayer(3);
         camera->cullingMask = ~(1u << 3);
       }},
      {"sibling order", [&] { a->Node()->SetSiblingIndex(4); }},
      {"node added",
       [&] {
         added = Add(group.get(), {0, 0}, {5, 5});
         added->AddGraphic<RetainedImage>();
       }},
      {"node removed", [&] { group->DestroyChild(added.get()); }},
      {"subtree removed", [&] { panel->DestroyChild(hidden.get()); }},
      {"canvas order", [&] { second->SetSortingOrder(-1); }},
      {"canvas disabled", [&] { second->SetEnabled(false); }},
      // Its kept subtrees replayed into room that the frames before left unwritten.
      {"canvas enabled", [&] { second->SetEnabled(true); }},
      {"target size", [&] { RetainedRenderer::GetInstance().SetTargetSize(180, 100); }},
      {"canvas scale", [&] { canvas->SetConstantPixelSize(2); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change();
    const CapturedFrame replayed = Frame(true);
    ExpectSameFrame(replayed, Frame(false));
    // Kept, then replayed, as it now is.
    ExpectSameFrame(Frame(true), replayed);
    ExpectSameFrame(Frame(true), replayed);
  }
}

// A graphic's mesh waits while the subtree around it is replayed: when a steady
// change beside it walks the subtree again, seconds on, the mesh is copied from
// what the renderer made of it before, not transformed again.
TEST_F(RetainedReplayTest, AMeshWaitsInItsReplayedSubtreeForTheNextWalk) {
  const auto texture =
      std::make_shared<PlatformTexture>(16, 16, std::vector<uint8_t>(static_cast<size_t>(16 * 16 * 4), 255));
  const auto font = std::make_shared<RetainedFontAsset>(RetainedFontAsset{"font", texture});
  auto panel = Add(&canvas->Root(), {10, 10}, {150, 90});
  auto* text = Add(panel.get(), {2, 25}, {20, 10})->AddGraphic<QuadText>();
  text->SetFont(font);
  auto group = Add(panel.get(), {40, 0}, {20, 20});
  RetainedImage* moving = AddImage(group.get(), {0, 0}, nullptr);
  for (int i = 0; i < 3; ++i) Frame(true);
  const auto& renderer = RetainedRenderer::GetInstance();
  const uint64_t transformed = renderer.MeshesTransformed();
  const int walks = text->walks;
  // Half a second apart at sixty frames a second, for five seconds.
  for (int frame = 1; frame <= 300; ++frame) {
    if (frame % 30 == 0) moving->Node()->SetAnchoredPosition({static_cast<float>(frame % 60), 0});
    Frame(true);
  }
  ASSERT_GE(text->walks - walks, 10) << "the text is walked after each change";
  EXPECT_EQ(renderer.MeshesTransformed(), transformed);
  ExpectSameFrame(Frame(true), Frame(false));
}

// A small part that changes every few frames beside large kept parts walks their
// parent again each time, and the quiet frames between walk it too rather than
// keep it once more: every frame is still the walked frame, also when a large part
// changes or the small one stops changing.
TEST_F(RetainedReplayTest, AParentOfKeptPartsBesideABlinkingOneDrawsTheWalkedFrame) {
  const auto texture =
      std::make_shared<PlatformTexture>(16, 16, std::vector<uint8_t>(static_cast<size_t>(16 * 16 * 4), 255));
  const auto sprite = std::make_shared<RetainedSprite>(texture, RectF{0, 0, 8, 8});
  auto hud = Add(&canvas->Root(), {0, 0}, {200, 120});
  std::vector<std::shared_ptr<RetainedNode>> parts;
  std::vector<RetainedImage*> firsts;
  for (int p = 0; p < 3; ++p) {
    parts.push_back(Add(hud.get(), {static_cast<float>(p * 60), 0}, {60, 100}));
    for (int i = 0; i < 40; ++i) {
      RetainedImage* image = AddImage(
          parts.back().get(), {static_cast<float>(i % 4 * 15), static_cast<float>(i / 4 * 10)}, sprite);
      if (i == 0) firsts.push_back(image);
    }
  }
  RetainedImage* blink = AddImage(hud.get(), {180, 100}, sprite);
  for (int frame = 0; frame < 24; ++frame) {
    SCOPED_TRACE(frame);
    if (frame % 3 == 0 && frame < 18) blink->SetColor({1, 1, 1, frame % 2 == 0 ? 1.0f : 0.5f});
    if (frame == 8) firsts[1]->SetColor({1, 0, 0, 1});
    if (frame == 13) parts[2]->SetAnchoredPosition({130, 4});
    const CapturedFrame replayed = Frame(true);
    ExpectSameFrame(replayed, Frame(false));
  }
}

// A list of images draws each one exactly as an image node under the list's node
// would, in order, batched, clipped and left out alike; kept and replayed with its
// subtree while unchanged, walked again after each kind of change.
TEST_F(RetainedReplayTest, AQuadListDrawsItsImagesAsImageNodesWould) {
  using Quad = RetainedQuadList::Quad;
  auto pixels = [](int w, int h) { return std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255); };
  const auto texA = std::make_shared<PlatformTexture>(32, 16, pixels(32, 16));
  const auto texB = std::make_shared<PlatformTexture>(16, 16, pixels(16, 16));
  const auto spriteA = std::make_shared<RetainedSprite>(texA, RectF{0, 0, 16, 8});
  const auto spriteB = std::make_shared<RetainedSprite>(texB, RectF{0, 0, 16, 8});
  const auto corner = std::make_shared<RetainedSprite>(texA, RectF{8, 4, 8, 8});
  const auto doomed = std::make_shared<RetainedSprite>(texB, RectF{4, 4, 12, 12});
  const auto material =
      std::make_shared<RetainedMaterial>(RetainedShader::Find("NuveroShaders/UIHueShift"), "material");
  RetainedCamera* nodesCamera = RetainedScene::GetInstance().CreateCamera("nodes");
  RetainedCanvas* nodesCanvas = RetainedScene::GetInstance().CreateCanvas("nodes", nodesCamera, 0);
  nodesCanvas->SetConstantPixelSize(1);

  // The same scene on both canvases: an image before, a scaled panel, the images' holder that
  // clips them, an image after it in the panel.
  auto scene = [&](RetainedCanvas* on) {
    AddImage(&on->Root(), {0, 0}, spriteA);
    auto panel = Add(&on->Root(), {12, 6}, {170, 100});
    panel->SetScale({1.25f, 1});
    auto holder = Add(panel.get(), {4, 4}, {120, 80});
    holder->SetClipMask(true);
    AddImage(panel.get(), {100, 60}, spriteA);
    return holder;
  };
  const auto listHolder = scene(canvas);
  const auto nodesHolder = scene(nodesCanvas);
  auto* list = listHolder->AddGraphic<RetainedQuadList>();
  const Vector2 anchor{0, 1}, pivot{0.5f, 0.5f};
  list->SetPlacement(anchor, pivot);
  std::vector<Quad> quads = {
      {spriteA, nullptr, {1, 1, 1, 1}, {10, -8}, {16, 8}, 0, {1, 1}},
      {spriteA, nullptr, {1, 1, 1, 1}, {30.4f, -10.7f}, {16, 8}, 0, {1, 1}},
      {corner, nullptr, {1, 0.5f, 0.25f, 0.5f}, {50, -20}, {24, 24}, 0, {-1, 1}},
      {spriteB, nullptr, {1, 1, 1, 1}, {70, -30}, {32, 16}, 30, {1, -1}},
      {nullptr, nullptr, {0, 1, 0, 1}, {20, -50}, {12, 5}, 0, {1, 1}},
      {spriteB, nullptr, {1, 1, 1, 0}, {40, -40}, {16, 8}, 0, {1, 1}},
      {spriteB, material, {1, 1, 1, 1}, {60, -60}, {16, 8}, 0, {1, 1}},
      {doomed, nullptr, {1, 1, 1, 1}, {80, -50}, {12, 12}, 0, {1, 1}},
      {spriteA, nullptr, {1, 1, 1, 1}, {118, -78}, {16, 8}, 0, {1, 1}},
      {spriteA, nullptr, {1, 1, 1, 1}, {300, -40}, {16, 8}, 0, {1, 1}},
  };
  size_t count = quads.size();
  // Both scenes as `quads` and `count` say: the list's kept images written in place, and image
  // nodes made again.
  auto show = [&] {
    for (size_t i = 0; i < quads.size(); ++i) {
      if (i == list->Quads().size()) list->Keep();
      list->Edit(i) = quads[i];
    }
    list->SetCount(count);
    list->QuadsChanged();
    while (!nodesHolder->Children().empty()) nodesHolder->DestroyChild(nodesHolder->Children().back().get());
    for (size_t i = 0; i < count; ++i) AddImageNode(nodesHolder.get(), quads[i], anchor, pivot);
  };
  auto frameOf = [&](RetainedCamera* of, bool replay) {
    std::swap(camera, of);
    CapturedFrame frame = Frame(replay);
    std::swap(camera, of);
    return frame;
  };

  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"first", [] {}},
      {"moved",
       [&] {
         quads[3].Position = {72.5f, -31};
       }},
      {"recoloured",
       [&] {
         quads[0].SetColor({0.5f, 0.5f, 1, 1});
       }},
      {"sprite and material",
       [&] {
         quads[1] = {spriteB, material, {1, 1, 1, 1}, {30, -10}, {16, 8}, 0, {1, 1}};
       }},
      {"fewer", [&] { count = 4; }},
      {"none", [&] { count = 0; }},
      {"the kept ones again", [&] { count = quads.size(); }},
      {"more than ever",
       [&] {
         quads.push_back({corner, nullptr, {1, 1, 1, 1}, {5, -70}, {8, 8}, 90, {1, 1}});
         count = quads.size();
       }},
      {"sprite destroyed", [&] { doomed->Destroy(); }},
      // Under a turned panel no image is upright, nor under a mirrored one.
      {"panel turned",
       [&] {
         for (RetainedNode* panel : {listHolder->Parent(), nodesHolder->Parent()}) panel->SetRotation(15);
       }},
      {"panel mirrored",
       [&] {
         for (RetainedNode* panel : {listHolder->Parent(), nodesHolder->Parent()}) {
           panel->SetRotation(0);
           panel->SetAnchoredPosition({190, 6});
           panel->SetScale({-1.25f, 1});
         }
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change();
    show();
    const CapturedFrame drawn = frameOf(camera, true);
    ExpectSameFrame(drawn, frameOf(nodesCamera, false));
    ExpectSameFrame(drawn, frameOf(camera, false));
    // Kept, then replayed, as it now is.
    ExpectSameFrame(frameOf(camera, true), drawn);
    ExpectSameFrame(frameOf(camera, true), drawn);
  }
}

// Turned, scaled and mirrored images of a list, under parents that are upright, scaled, turned or
// mirrored, are bit for bit those of image nodes (placed one by one by the node placement): runs
// that share a turn and turns that alternate, a turn of -0, images left out (no alpha, a sprite
// without its texture) inside a run, and materials that split the batch in the middle of one.
TEST_F(RetainedReplayTest, ListImagesOffTheGridAreThoseOfImageNodesBitForBit) {
  using Quad = RetainedQuadList::Quad;
  auto pixels = [](int w, int h) { return std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255); };
  const auto texture = std::make_shared<PlatformTexture>(32, 16, pixels(32, 16));
  const auto sprite = std::make_shared<RetainedSprite>(texture, RectF{0, 0, 16, 8});
  const auto other = std::make_shared<RetainedSprite>(texture, RectF{16, 8, 16, 8});
  const auto lost = std::make_shared<RetainedSprite>(texture, RectF{0, 0, 8, 8});
  lost->Destroy();
  const auto material =
      std::make_shared<RetainedMaterial>(RetainedShader::Find("NuveroShaders/UIHueShift"), "material");
  const Color white{1, 1, 1, 1}, clear{1, 1, 1, 0};
  const std::vector<Quad> quads = {
      {sprite, nullptr, white, {10, -8}, {16, 8}, 30, {1, 1}},
      {sprite, nullptr, white, {30.4f, -10.7f}, {16, 8}, 30, {1, 1}},
      {sprite, nullptr, clear, {34, -12}, {16, 8}, 30, {1, 1}},
      {sprite, nullptr, white, {40, -20}, {24, 12}, 30, {-1, 1}},
      {lost, nullptr, white, {44, -22}, {8, 8}, 30, {1, 1}},
      {sprite, material, white, {50, -25}, {16, 8}, 30, {2, 0.5f}},
      {sprite, nullptr, white, {60, -30}, {16, 8}, -45, {1, -1}},
      {other, nullptr, {1, 0.5f, 0.25f, 0.5f}, {66, -34}, {16, 8}, 30, {1, 1}},
      {other, nullptr, white, {70, -40}, {16, 8}, -45, {0.5f, 2}},
      {nullptr, nullptr, {0, 1, 0, 1}, {20, -50}, {12, 5}, 90, {1, 1}},
      {nullptr, material, {0, 1, 0, 1}, {26, -54}, {12, 5}, 90, {1, 1}},
      {sprite, nullptr, white, {80, -50}, {16, 8}, 180, {1, 1}},
      {sprite, nullptr, white, {84, -52}, {16, 8}, -0.0f, {-1, 1}},
      {sprite, nullptr, white, {90, -60}, {16, 8}, 0, {1, 1}},
      {sprite, nullptr, white, {96, -62}, {16, 8}, 270, {1, 1}},
      {sprite, nullptr, white, {118, -78}, {16, 8}, 33.3f, {1, 1}},
  };
  struct Parent {
    std::string name;
    Vector2 scale;
    float rotation;
    bool clip;
  };
  const std::vector<Parent> parents = {
      {"upright", {1, 1}, 0, false},        {"upright, clipped", {1, 1}, 0, true},
      {"scaled", {1.25f, 0.75f}, 0, false}, {"turned", {1, 1}, 15, true},
      {"mirrored", {-1.25f, 1}, 0, false},  {"turned and flipped", {1, -1}, -30, false},
  };
  RetainedCamera* nodesCamera = RetainedScene::GetInstance().CreateCamera("nodes");
  RetainedCanvas* nodesCanvas = RetainedScene::GetInstance().CreateCanvas("nodes", nodesCamera, 0);
  nodesCanvas->SetConstantPixelSize(1);
  auto holderOn = [&](RetainedCanvas* on, const Parent& parent) {
    auto panel = Add(&on->Root(), {60.5f, 30.25f}, {120, 80});
    panel->SetScale(parent.scale);
    panel->SetRotation(parent.rotation);
    panel->SetClipMask(parent.clip);
    return Add(panel.get(), {3.5f, 4}, {110, 70});
  };
  const Vector2 anchor{0, 1}, pivot{0.25f, 0.75f};
  for (const Parent& parent : parents) {
    SCOPED_TRACE(parent.name);
    while (!canvas->Root().Children().empty())
      canvas->Root().DestroyChild(canvas->Root().Children().back().get());
    while (!nodesCanvas->Root().Children().empty())
      nodesCanvas->Root().DestroyChild(nodesCanvas->Root().Children().back().get());
    const auto listHolder = holderOn(canvas, parent);
    const auto nodesHolder = holderOn(nodesCanvas, parent);
    auto* list = listHolder->AddGraphic<RetainedQuadList>();
    list->SetPlacement(anchor, pivot);
    for (const Quad& q : quads) list->Keep() = q;
    list->SetCount(quads.size());
    for (const Quad& q : quads) AddImageNode(nodesHolder.get(), q, anchor, pivot);
    const CapturedFrame drawn = Frame(false);
    std::swap(camera, nodesCamera);
    const CapturedFrame want = Frame(false);
    std::swap(camera, nodesCamera);
    ASSERT_EQ(drawn.vertices.size(), want.vertices.size());
    EXPECT_EQ(std::memcmp(drawn.vertices.data(), want.vertices.data(),
                          drawn.vertices.size() * sizeof(RetainedVertex)),
              0);
    EXPECT_EQ(drawn.indices, want.indices);
    EXPECT_TRUE(drawn.batches == want.batches);
    // Two images are left out; the materials split the batches.
    EXPECT_EQ(drawn.vertices.size(), 4 * (quads.size() - 2));
    EXPECT_GE(drawn.batches.size(), 4u);
  }
}

// The mesh pass walks only where a mesh waits to be built, and finds every one:
// in a subtree shown again, under a new node, after an effect is added.
TEST_F(RetainedReplayTest, TheUpdateFindsEveryMeshWaiting) {
  auto panel = Add(&canvas->Root(), {0, 0}, {100, 100});
  auto hidden = Add(panel.get(), {0, 0}, {50, 50});
  auto* inside = Add(hidden.get(), {0, 0}, {10, 10})->AddGraphic<QuadText>();
  auto* plain = Add(panel.get(), {50, 0}, {10, 10})->AddGraphic<RetainedImage>();
  hidden->SetActive(false);
  RetainedScene::GetInstance().UpdateCanvases(camera);
  EXPECT_TRUE(inside->IsDirty());
  hidden->SetActive(true);
  RetainedScene::GetInstance().UpdateCanvases(camera);
  EXPECT_FALSE(inside->IsDirty());
  inside->SetColor({1, 0, 0, 1});
  hidden->SetActive(false);
  RetainedScene::GetInstance().UpdateCanvases(camera);
  hidden->SetActive(true);
  RetainedScene::GetInstance().UpdateCanvases(camera);
  EXPECT_FALSE(inside->IsDirty());
  EXPECT_TRUE(plain->IsDirty()) << "an image quad's mesh waits for whoever asks";
  plain->Node()->AddEffect<KeepMesh>();
  RetainedScene::GetInstance().UpdateCanvases(camera);
  EXPECT_FALSE(plain->IsDirty());
}

// Asked twice, as the update and the capture do: the answer is the cast's
// whatever was asked before.
TEST(RetainedQuadImageTest, TellsTheImagesDrawnAsOneQuad) {
  std::vector<std::shared_ptr<RetainedNode>> nodes;
  for (int withEffect = 0; withEffect < 2; ++withEffect) {
    for (int type = 0; type < 5; ++type) {
      auto node = RetainedNode::Create("n", nullptr);
      if (type == 0) node->AddGraphic<RetainedImage>();
      if (type == 1) node->AddGraphic<TintedImage>();
      if (type == 2) node->AddGraphic<RetainedText>();
      if (type == 3) node->AddGraphic<RetainedMesh>();
      if (type == 4) node->AddGraphic<PlainGraphic>();
      if (withEffect == 1) node->AddEffect<KeepMesh>();
      nodes.push_back(node);
    }
  }
  for (int round = 0; round < 2; ++round) {
    for (const auto& node : nodes) {
      RetainedGraphic& graphic = *node->Graphic();
      RetainedImage* expected = node->Effects().empty() ? dynamic_cast<RetainedImage*>(&graphic) : nullptr;
      EXPECT_EQ(QuadImage(graphic, *node), expected) << typeid(graphic).name() << " round " << round;
    }
  }
}

// Counts the late calls of its node.
class CountingBehaviour : public RetainedBehaviour {
 public:
  void LateUpdate() override {
    ++calls;
    if (then) then();
  }
  int calls = 0;
  std::function<void()> then;
};

// Behaviours of one parent run while that parent is active in the hierarchy at
// their turn, whatever the behaviours before them changed.
TEST(RetainedLatePhaseTest, EachBehaviourSeesTheHierarchyAsItIsAtItsTurn) {
  auto root = RetainedNode::Create("root", nullptr);
  auto panel = RetainedNode::Create("panel", root.get());
  auto other = RetainedNode::Create("other", root.get());
  auto* first = RetainedNode::Create("first", panel.get())->AddBehaviour<CountingBehaviour>();
  auto* second = RetainedNode::Create("second", panel.get())->AddBehaviour<CountingBehaviour>();
  auto* elsewhere = RetainedNode::Create("elsewhere", other.get())->AddBehaviour<CountingBehaviour>();
  auto* third = RetainedNode::Create("third", panel.get())->AddBehaviour<CountingBehaviour>();
  auto calls = [&] { return std::vector<int>{first->calls, second->calls, elsewhere->calls, third->calls}; };

  RetainedBehaviour::RunLatePhase();
  EXPECT_EQ(calls(), (std::vector<int>{1, 1, 1, 1}));
  // The first hides the root above the panel: neither the rest of the panel nor
  // the other node runs.
  first->then = [&] { root->SetActive(false); };
  RetainedBehaviour::RunLatePhase();
  EXPECT_EQ(calls(), (std::vector<int>{2, 1, 1, 1}));
  // Back on before the second's turn; the one elsewhere hides the panel before
  // the third's.
  first->then = nullptr;
  root->SetActive(true);
  second->then = [&] { panel->SetActive(false); };
  elsewhere->then = [&] { panel->SetActive(true); };
  third->then = [&] { panel->SetActive(false); };
  RetainedBehaviour::RunLatePhase();
  EXPECT_EQ(calls(), (std::vector<int>{3, 2, 2, 2}));
  // The panel is off: its behaviours wait, the other node's runs.
  second->then = elsewhere->then = third->then = nullptr;
  RetainedBehaviour::RunLatePhase();
  EXPECT_EQ(calls(), (std::vector<int>{3, 2, 3, 2}));
  const uint64_t made = RetainedNodesMade();
  RetainedNode::Create("made", nullptr);
  EXPECT_EQ(RetainedNodesMade(), made + 1);
}

}  // namespace
}  // namespace Nuvero::Engine::Platform
