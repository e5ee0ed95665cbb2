/*
 * Checks that a frame is redrawn only where it changed, and that the pixels still equal a full
 * redraw. DamageRuleTest hands made-up batches to a RetainedDamage: AddQuad fills the lists,
 * PlanFor compares them with the frame last given to Keep, and Keep empties them for the next
 * frame. DamageRedrawTest runs the real renderer: SetScene builds canvas nodes, a host's frame
 * makes SceneRoot capture them, and the screen is compared with a second host's. Both hosts share
 * one renderer and one scene, so the order of frames matters: after one host draws, the other's
 * next frame is whole.
 */
#include "platform/RetainedDamage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "platform/OffscreenRenderer.h"
#include "platform/RetainedCanvas.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedRenderer.h"

namespace Nuvero::Engine::Platform::RetainedDamageTestFile {
namespace {

using Redraw = RetainedDamage::Redraw;

// The expected regions are written for this size: several are clamped to it, and half the target,
// 12000 of 24000 pixels, is where a region gives way to a full redraw.
constexpr int W = 200, H = 120;

// Rules alone, on hand-made batches: no renderer draws anything.
class DamageRuleTest : public ::testing::Test {
 public:
  // A quad of the given pixels, its texels `scale` times smaller.
  // With `join`, the quad is added to the last batch.
  void AddQuad(float x, float y, float w, float h, uint64_t texture = 0, float scale = 1, bool join = false) {
    // A joined quad needs a batch to exist already and must be given that batch's texture, since
    // the texture argument still decides its texture coordinates below.
    if (!join) {
      RetainedDamage::Batch batch;
      batch.texture = texture;
      batch.textureWidth = batch.textureHeight = texture != 0 ? 64 : 0;
      batch.firstVertex = static_cast<uint32_t>(vertices.size());
      batch.firstIndex = static_cast<uint32_t>(indices.size());
      batches.push_back(batch);
    }
    RetainedDamage::Batch& batch = batches.back();
    // Indices count from the batch's own first vertex, not from the start of the list. A second
    // quad joined to a batch has base 4 and adds 4, 5, 7, 4, 7, 6.
    const int base = static_cast<int>(batch.vertexCount);
    batch.vertexCount += 4;
    batch.indexCount += 6;
    // The texture counts as 64 texels wide and high. A copy 40 pixels wide has u = 0.625 (40
    // texels) at scale 1, and about 0.417 (26.7 texels stretched over 40 pixels) at scale 1.5.
    const float u = texture != 0 ? w / scale / 64 : 1, v = texture != 0 ? h / scale / 64 : 1;
    const Color32 white{255, 255, 255, 255};
    vertices.push_back({{x, y}, white, {0, 0}});
    vertices.push_back({{x + w, y}, white, {u, 0}});
    vertices.push_back({{x, y + h}, white, {0, v}});
    vertices.push_back({{x + w, y + h}, white, {u, v}});
    indices.insert(indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
  }
  static constexpr uint32_t Mode = RetainedDamage::QuadsDrawnAlone;
  RetainedDamage::Frame Frame() const { return {target, W, H, Mode, batches, vertices, indices}; }
  // Makes the current lists the frame that later plans are compared with, then empties them. A
  // plan for this frame has to be asked for before this call.
  void Keep() {
    damage.Keep(target, W, H, Mode, batches, vertices, indices);
    batches.clear();
    vertices.clear();
    indices.clear();
  }

  int storage = 0;
  // The address of an int stands for the renderer. It serves only to tell one target from another
  // and must never be used for drawing.
  SDL_Renderer* target = reinterpret_cast<SDL_Renderer*>(&storage);
  RetainedDamage damage;
  std::vector<RetainedDamage::Batch> batches;
  RetainedFrameVertices vertices;
  RetainedFrameIndices indices;
};

// Each case keeps one frame, then plans a second one against it. The fixture's damage object is
// shared by the cases, so each starts by forgetting the one before.
TEST_F(DamageRuleTest, PlansFromWhatChanged) {
  struct Case {
    std::string name;
    std::function<void(DamageRuleTest&)> before, after;
    // Passed to PlanFor as its second argument: whether the target still holds the kept picture.
    // If not, even an identical frame is drawn in full.
    bool intact;
    Redraw redraw;
    // Compared only when a region is expected; the empty rectangles of the other cases are not
    // checked.
    PixelRect region;
  };
  auto two = [](float x) {
    return [x](DamageRuleTest& t) {
      t.AddQuad(10, 10, 20, 20);
      t.AddQuad(x, 50, 10, 10, 7);
    };
  };
  // A fill, then one batch of two copies: at (x, 90) and (x2, 90).
  auto copies = [](float x, float x2) {
    return [x, x2](DamageRuleTest& t) {
      t.AddQuad(10, 10, 20, 20);
      // Moving x from -10.5 to -12.5 keeps this copy left of the target, as it ends at -0.5 and
      // then -2.5. The one-pixel margin around its old place still reaches column 0, so the region
      // starts at 0 and not at 149, where the other copy's damage begins.
      t.AddQuad(x, 90, 10, 10, 7);
      t.AddQuad(x2, 90, 10, 10, 7, 1, true);
    };
  };
  // Copies at (x, 60) and (x + 50, 60) in a batch clipped to x from 95 to 155.
  auto clippedCopies = [](float x) {
    return [x](DamageRuleTest& t) {
      t.AddQuad(x, 60, 10, 10, 7);
      t.AddQuad(x + 50, 60, 10, 10, 7, 1, true);
      t.batches.back().clipped = true;
      // The clip also cuts the damage. Copies moved from 100 to 102 cover x 100 to 162, which
      // grows to 99 to 163; the clip ends at 155, so the region is 99 to 155, 56 wide.
      t.batches.back().clip = {95, 0, 60, H};
    };
  };
  // One batch of copies of texels 1.5 times smaller: 40 by 40 at (x, y), 10 by 10 at (x2, 30).
  auto scaledCopies = [](float x, float y, float x2) {
    return [x, y, x2](DamageRuleTest& t) {
      // The small copy's move from 60 to 62 damages x 59 to 73, y 29 to 41. This large copy ends
      // at x 50 when placed at (10, 10) and stays clear; at (50, 25) it covers the damage and
      // reaches past it, which forces a full redraw.
      t.AddQuad(x, y, 40, 40, 9, 1.5f);
      t.AddQuad(x2, 30, 10, 10, 9, 1.5f, true);
    };
  };
  // A region bounds the old and new places of what changed, grown by one pixel on each side and
  // clamped to the target. A 10 by 10 quad going from x 100 to 104 covers 100 to 114, so the
  // region runs from 99 to 115: 16 wide and 12 high.
  const std::vector<Case> cases = {
      {"same batches", two(100), two(100), true, Redraw::Nothing, {}},
      {"same batches, target not intact", two(100), two(100), false, Redraw::All, {}},
      {"one moved", two(100), two(104), true, Redraw::Region, {99, 49, 16, 12}},
      {"one added at the end",
       [](DamageRuleTest& t) { t.AddQuad(10, 10, 20, 20); },
       two(100),
       true,
       Redraw::Region,
       {99, 49, 12, 12}},
      {"one taken from the front",
       [](DamageRuleTest& t) {
         // Without this first batch the unchanged one moves up a place. It must still be matched
         // with its old self, so that only the removed 5 by 5 quad counts as damage.
         t.AddQuad(40, 10, 5, 5);
         t.AddQuad(10, 10, 20, 20);
       },
       [](DamageRuleTest& t) { t.AddQuad(10, 10, 20, 20); },
       true,
       Redraw::Region,
       {39, 9, 7, 7}},
      {"one quad of a batch of copies moved",
       [](DamageRuleTest& t) {
         // In a textured batch quads are compared one by one: this one stays out of the region,
         // which covers only the copy moved from 150 to 152.
         t.AddQuad(10, 10, 20, 20, 7);
         t.AddQuad(150, 90, 10, 10, 7, 1, true);
       },
       [](DamageRuleTest& t) {
         t.AddQuad(10, 10, 20, 20, 7);
         t.AddQuad(152, 90, 10, 10, 7, 1, true);
       },
       true,
       Redraw::Region,
       {149, 89, 14, 12}},
      {"one quad of a batch of fills moved: the batch",
       [](DamageRuleTest& t) {
         // Without a texture the whole batch counts as changed. The region spans both quads, x 10
         // to 112 and y 10 to 70, each grown by one pixel.
         t.AddQuad(10, 10, 20, 20);
         t.AddQuad(100, 60, 10, 10, 0, 1, true);
       },
       [](DamageRuleTest& t) {
         t.AddQuad(10, 10, 20, 20);
         t.AddQuad(102, 60, 10, 10, 0, 1, true);
       },
       true,
       Redraw::Region,
       {9, 9, 104, 62}},
      {"region over half the target",
       two(100),
       [](DamageRuleTest& t) {
         t.AddQuad(10, 10, 20, 20);
         // With its margin, clamped at the top, this quad damages 200 by 71 pixels: 14200 of
         // 24000, more than half.
         t.AddQuad(0, 0, 200, 70, 7);
       },
       true,
       Redraw::All,
       {}},
      {"off the target: clamped to it", two(195), two(197), true, Redraw::Region, {194, 49, 6, 12}},
      {"unscaled copy across the damage edge",
       [](DamageRuleTest& t) {
         // The damage covers rows 29 to 41 and so cuts through the top of this copy, which starts
         // at row 40. With one texel to a pixel that is allowed.
         t.AddQuad(50, 40, 40, 40, 9);
         t.AddQuad(60, 30, 10, 10);
       },
       [](DamageRuleTest& t) {
         t.AddQuad(50, 40, 40, 40, 9);
         t.AddQuad(62, 30, 10, 10);
       },
       true,
       Redraw::Region,
       {59, 29, 14, 12}},
      {"scaled copy across the damage edge",
       [](DamageRuleTest& t) {
         // Same geometry as the case before, but the texels are stretched. A stretched copy that
         // lies partly in the damage and partly outside it makes the plan fall back to a full
         // redraw.
         t.AddQuad(50, 40, 40, 40, 9, 1.5f);
         t.AddQuad(60, 30, 10, 10);
       },
       [](DamageRuleTest& t) {
         t.AddQuad(50, 40, 40, 40, 9, 1.5f);
         t.AddQuad(62, 30, 10, 10);
       },
       true,
       Redraw::All,
       {}},
      {"copies of a batch moved, one off the target",
       copies(-5, 150),
       copies(-3, 152),
       true,
       Redraw::Region,
       {0, 89, 163, 12}},
      {"copies of a batch moved, one from the target's edge off it",
       copies(-10.5f, 150),
       copies(-12.5f, 152),
       true,
       Redraw::Region,
       {0, 89, 163, 12}},
      {"copies of a clipped batch moved, one across the clip",
       clippedCopies(100),
       clippedCopies(102),
       true,
       Redraw::Region,
       {99, 59, 56, 12}},
      {"a corner of a copy moved to no number",
       copies(10, 150),
       [&copies](DamageRuleTest& t) {
         copies(10, 150)(t);
         // This is the bottom-right corner of the second copy. NaN equals nothing, itself
         // included, and gives no usable bounds, so no region can be trusted to cover the quad.
         t.vertices.back().position.x = std::nanf("");
       },
       true,
       Redraw::All,
       {}},
      {"one copy of a scaled batch moved, another away from the damage",
       scaledCopies(10, 10, 60),
       scaledCopies(10, 10, 62),
       true,
       Redraw::Region,
       {59, 29, 14, 12}},
      {"one copy of a scaled batch moved, another across the damage",
       scaledCopies(50, 25, 60),
       scaledCopies(50, 25, 62),
       true,
       Redraw::All,
       {}},
      {"scaled copy inside the damage",
       [](DamageRuleTest& t) {
         t.AddQuad(10, 10, 20, 20);
         // The stretched copy is itself what moves. It lies wholly inside the region at both
         // places, so no edge of the region cuts it and a region is enough.
         t.AddQuad(60, 30, 10, 10, 9, 1.5f);
       },
       [](DamageRuleTest& t) {
         t.AddQuad(10, 10, 20, 20);
         t.AddQuad(62, 30, 10, 10, 9, 1.5f);
       },
       true,
       Redraw::Region,
       {59, 29, 14, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    damage.Forget();
    c.before(*this);
    // An unkept frame has nothing to be compared with, so it is drawn in full even though the
    // target is said to be intact.
    EXPECT_EQ(damage.PlanFor(Frame(), true).redraw, Redraw::All) << "nothing kept yet";
    Keep();
    c.after(*this);
    const RetainedDamage::Plan plan = damage.PlanFor(Frame(), c.intact);
    EXPECT_EQ(plan.redraw, c.redraw);
    if (c.redraw == Redraw::Region) {
      EXPECT_EQ(plan.region, c.region);
    }
    // The second frame is never kept, so the lists that Keep would have emptied are emptied here;
    // otherwise the next case would start with these quads.
    batches.clear();
    vertices.clear();
    indices.clear();
  }
}

// Frames planned and kept one after another, as the renderer does: what a plan
// finds out about a batch serves the next ones only while the batch stays.
TEST_F(DamageRuleTest, PlansOfFramesInARowFollowTheirBatches) {
  using Step = std::function<void(DamageRuleTest&)>;
  struct Case {
    std::string name;
    // Steps run in order, each planned against the one before it. The first plan of a case is
    // always for a full redraw, because the case begins by forgetting.
    std::vector<std::pair<Step, Redraw>> frames;
  };
  // A scaled copy (texels 1.5 times smaller) and an unscaled one, then a fill at x.
  auto scaled = [](float x) {
    return [x](DamageRuleTest& t) {
      // This copy covers x 50 to 90, y 40 to 80. Moving the fill from 10 to 62 damages x 9 to 73,
      // y 29 to 41, which cuts the copy. The repeats check that the copy is still known to be
      // stretched after frames that changed nothing.
      t.AddQuad(50, 40, 40, 40, 9, 1.5f);
      t.AddQuad(x, 30, 10, 10);
    };
  };
  auto unscaled = [](float x) {
    return [x](DamageRuleTest& t) {
      t.AddQuad(50, 40, 40, 40, 9);
      t.AddQuad(x, 30, 10, 10);
    };
  };
  // The scaled copy and a fill at px after it; then with a fill at x put in front,
  // which moves the scaled copy's batch up one place.
  auto behind = [](float px) {
    return [px](DamageRuleTest& t) {
      t.AddQuad(50, 40, 40, 40, 9, 1.5f);
      t.AddQuad(px, 90, 10, 10);
    };
  };
  auto inFront = [](float x) {
    return [x](DamageRuleTest& t) {
      // The new fill takes the first place and pushes the stretched copy to the second. What was
      // found out about the copy has to move with it: a finding tied to the place would be read
      // for the wrong batch. At x 60 the damage cuts the copy; at x 10 it ends at 21, well clear
      // of it.
      t.AddQuad(x, 30, 10, 10);
      t.AddQuad(50, 40, 40, 40, 9, 1.5f);
      t.AddQuad(152, 90, 10, 10);
    };
  };
  const std::vector<Case> cases = {
      {"scaled copy crossed again and again",
       {{scaled(10), Redraw::All},
        {scaled(10), Redraw::Nothing},
        {scaled(62), Redraw::All},
        {scaled(62), Redraw::Nothing},
        {scaled(60), Redraw::All}}},
      {"unscaled copy crossed again and again",
       {{unscaled(10), Redraw::All},
        {unscaled(62), Redraw::Region},
        {unscaled(60), Redraw::Region},
        {unscaled(62), Redraw::Region}}},
      {"a batch put in front of a scaled copy, across its edge",
       {{behind(150), Redraw::All},
        {behind(152), Redraw::Region},
        {inFront(60), Redraw::All},
        {inFront(60), Redraw::Nothing},
        {inFront(62), Redraw::All}}},
      {"a batch put in front of a scaled copy, away from it",
       {{behind(150), Redraw::All},
        {behind(152), Redraw::Region},
        {inFront(10), Redraw::Region},
        {inFront(12), Redraw::Region}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    damage.Forget();
    for (size_t i = 0; i < c.frames.size(); ++i) {
      SCOPED_TRACE(i);
      c.frames[i].first(*this);
      // Plan first, then keep. The other way round the frame would be compared with itself, and
      // the lists would be empty by then.
      EXPECT_EQ(damage.PlanFor(Frame(), true).redraw, c.frames[i].second);
      Keep();
    }
  }
}

TEST_F(DamageRuleTest, FrameKeptWithoutItsPlanIsLookedIntoAgain) {
  // Planned: a scaled copy far from where the next frame's change lands.
  AddQuad(150, 10, 40, 40, 9, 1.5f);
  AddQuad(10, 90, 10, 10);
  Keep();
  AddQuad(150, 10, 40, 40, 9, 1.5f);
  AddQuad(14, 90, 10, 10);
  EXPECT_EQ(damage.PlanFor(Frame(), true).redraw, Redraw::Region);
  // The planned frame is thrown away here without Keep, so what its plan found out describes a
  // frame that never became the kept one.
  batches.clear();
  vertices.clear();
  indices.clear();
  // Kept instead: the scaled copy elsewhere, and one quad more.
  AddQuad(50, 40, 40, 40, 9, 1.5f);
  AddQuad(10, 90, 10, 10);
  AddQuad(30, 90, 10, 10, 0, 1, true);
  Keep();
  AddQuad(50, 40, 40, 40, 9, 1.5f);
  // The fills' old and new places span x 9 to 73, y 29 to 101 with the margin. That is 64 by 72,
  // 4608 pixels and under half the target, so the full redraw can only come from the stretched
  // copy at (50, 40). Judged by the dropped frame, with its copy at x 150, the answer would
  // wrongly be a region.
  AddQuad(62, 30, 10, 10);
  EXPECT_EQ(damage.PlanFor(Frame(), true).redraw, Redraw::All);
}

TEST_F(DamageRuleTest, AnotherTargetSizeOrModeRedrawsAll) {
  AddQuad(10, 10, 20, 20);
  Keep();
  AddQuad(10, 10, 20, 20);
  int other = 0;
  RetainedDamage::Frame frame = Frame();
  // Shows that the frame itself matches the kept one, so each full redraw below comes from the
  // single field changed in that round. Nothing is kept in between, so all rounds compare with the
  // same frame.
  EXPECT_EQ(damage.PlanFor(frame, true).redraw, Redraw::Nothing);
  for (int change = 0; change < 3; ++change) {
    RetainedDamage::Frame changed = frame;
    if (change == 0) changed.target = reinterpret_cast<SDL_Renderer*>(&other);
    if (change == 1) changed.width = W + 1;
    // This is a change only as long as Mode does not contain that bit itself.
    if (change == 2) changed.mode = Mode | 2;
    EXPECT_EQ(damage.PlanFor(changed, true).redraw, Redraw::All) << change;
  }
}

// A picture whose neighbouring texels all differ, so that any change of sampling shows.
std::shared_ptr<PlatformTexture> Pattern(int w, int h, uint8_t alpha) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      // The colour sums are meant to wrap at 256: at x = 7, y = 0 the red value is 259, stored as
      // 3.
      p[0] = static_cast<uint8_t>(x * 37 + y * 11);
      p[1] = static_cast<uint8_t>(x * 5 + y * 53);
      p[2] = static_cast<uint8_t>((x ^ y) * 29);
      // Alpha 255 gives an opaque picture. Lower values vary by up to 54, so 120 gives 120 to 174;
      // a start above 201 would wrap round.
      p[3] = alpha == 255 ? 255 : static_cast<uint8_t>(alpha + (x + y) % 7 * 9);
    }
  }
  return PlatformTexture::FromPixels(w, h, std::move(rgba));
}

// Something drawn: triangles in target pixels (y down), with or without a
// texture, inside a clip rectangle or not.
struct Shape {
  std::vector<RetainedVertex> triangles;
  std::shared_ptr<PlatformTexture> texture;
  std::optional<PixelRect> clip;
};

Shape Quad(float x, float y, float w, float h, std::shared_ptr<PlatformTexture> texture = nullptr,
           Color32 color = {255, 255, 255, 255}) {
  // Texture coordinates run from 0 to 1, so the whole texture is stretched over the quad. Its
  // scale follows from the sizes: 32 by 32 texels on a 48 by 30 quad are scaled by 1.5 and 0.9375.
  const RetainedVertex tl{{x, y}, color, {0, 0}}, tr{{x + w, y}, color, {1, 0}};
  const RetainedVertex bl{{x, y + h}, color, {0, 1}}, br{{x + w, y + h}, color, {1, 1}};
  return {{tl, tr, br, tl, br, bl}, std::move(texture), std::nullopt};
}

Shape Triangle(Vector2 a, Vector2 b, Vector2 c, std::shared_ptr<PlatformTexture> texture = nullptr) {
  // The texture coordinates lie askew to the pixels, so this cannot pass for a plain copy, and the
  // middle corner's lower alpha makes it blend.
  return {{{a, {255, 40, 40, 255}, {0, 0}},
           {b, {40, 255, 40, 200}, {1, 0.2f}},
           {c, {40, 40, 255, 255}, {0.3f, 1}}},
          std::move(texture),
          std::nullopt};
}

// Three copies of one texture in one mesh (one batch), the last one at x.
Shape Glyphs(std::shared_ptr<PlatformTexture> texture, float x) {
  Shape shapes = Quad(20, 100, 16, 16, texture);
  for (const Shape& more : {Quad(100, 20, 16, 16, texture), Quad(x, 30, 16, 16, texture)}) {
    shapes.triangles.insert(shapes.triangles.end(), more.triangles.begin(), more.triangles.end());
  }
  return shapes;
}

// Copies of one texture in one mesh (one batch), at the given x and y.
Shape Copies(std::shared_ptr<PlatformTexture> texture, std::initializer_list<float> xs, float y) {
  Shape shapes;
  for (const float x : xs) {
    const Shape more = Quad(x, y, 16, 16, texture);
    shapes.triangles.insert(shapes.triangles.end(), more.triangles.begin(), more.triangles.end());
  }
  // Moved only after the loop, which still hands the texture to each Quad.
  shapes.texture = std::move(texture);
  return shapes;
}

// A root object that captures the scene's canvas in every repaint, as the client does.
class SceneRoot : public RootObject {
 public:
  void OnStart() override {}
  void OnFixedStep() override {}
  void OnFrame() override {}
  void OnFocus(bool) override {}
  void OnPause(bool) override {}
  void OnQuit() override {}
  void OnDestroy() override {}
  void OnGuiEvent(GuiEvent& e) override {
    // Captures on repaint only, and not before the fixture has set a camera.
    if (e.type != GuiEventType::Repaint || camera == nullptr) return;
    RetainedRenderer::GetInstance().BeginFrame();
    RetainedRenderer::GetInstance().RenderCamera(*camera);
  }
  RetainedCamera* camera = nullptr;
};

// Draws the same scene through two hosts. They share one root object, so a frame of either
// captures the canvas anew into the one renderer.
class DamageRedrawTest : public ::testing::Test {
 protected:
  DamageRedrawTest() {
    // The renderer and the scene outlive a single test, so both are cleared before the camera and
    // canvas are created in them.
    RetainedRenderer::ResetForTests();
    RetainedScene::ResetForTests();
    camera = RetainedScene::GetInstance().CreateCamera("damage");
    canvas = RetainedScene::GetInstance().CreateCanvas("damage", camera, 0);
    canvas->SetConstantPixelSize(1);
    RetainedRenderer::GetInstance().SetTargetSize(W, H);
    root.camera = camera;
    host.RootCamera()->solidColorClear = true;
    host.RootCamera()->background = {0.2f, 0.4f, 0.6f, 1};
    host.Start(root);
    reference.RootCamera()->solidColorClear = true;
    // Both hosts must clear to the same colour, or pixels that no shape covers would differ.
    reference.RootCamera()->background = host.RootCamera()->background;
    reference.Start(root);
  }
  ~DamageRedrawTest() override {
    // The hosts end first, while the scene and the camera that root points at still exist.
    host.End();
    reference.End();
    RetainedRenderer::ResetForTests();
    RetainedScene::ResetForTests();
  }

  // Replaces the canvas's nodes with one per shape, in order.
  void SetScene(const std::vector<Shape>& shapes) {
    // All nodes are replaced, even for shapes that stay the same. A frame can still come out as
    // unchanged, because frames are compared by what they draw and not by which nodes drew it.
    RetainedNode& top = canvas->Root();
    while (!top.Children().empty()) top.DestroyChild(top.Children().back().get());
    for (const Shape& shape : shapes) {
      RetainedNode* parent = &top;
      Vector2 origin{0, 0};
      if (shape.clip) {
        // The clip node's rectangle is the clip; the shape's node is put back
        // at the canvas origin under it.
        const PixelRect& c = *shape.clip;
        auto clip = RetainedNode::Create("clip", parent);
        clip->SetAnchors({0, 0}, {0, 0});
        clip->SetPivot({0, 0});
        // Anchors and pivot at zero make this the bottom-left corner, with y upwards. A clip of
        // {150, 75, 30, 30} goes to (150, 15), as 120 - 75 - 30 = 15, and the shape's node below
        // it is moved by (-150, -15), back to the canvas origin.
        clip->SetAnchoredPosition({static_cast<float>(c.x), static_cast<float>(H - c.y - c.h)});
        clip->SetSizeDelta({static_cast<float>(c.w), static_cast<float>(c.h)});
        clip->SetClipMask(true);
        // The local pointer ends with this block; the node lives on as a child of the top node,
        // which keeps this raw pointer valid.
        parent = clip.get();
        origin = {static_cast<float>(-c.x), static_cast<float>(-(H - c.y - c.h))};
      }
      auto node = RetainedNode::Create("shape", parent);
      node->SetAnchors({0, 0}, {0, 0});
      node->SetPivot({0, 0});
      node->SetAnchoredPosition(origin);
      node->SetSizeDelta({W, H});
      auto* mesh = node->AddGraphic<RetainedMesh>();
      // The shape is const, so a copy is flipped: y 20 from the top becomes 100 from the bottom.
      std::vector<RetainedVertex> local = shape.triangles;
      // Canvas space has y growing upwards.
      for (RetainedVertex& v : local) v.position.y = static_cast<float>(H) - v.position.y;
      mesh->SetVertices(std::move(local));
      if (shape.texture) mesh->SetTexture(shape.texture);
    }
  }

  std::vector<uint8_t> Screen() {
    int32_t w = 0, h = 0;
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(host.ReadScreen(w, h, rgba));
    return rgba;
  }
  // The scene drawn in full into a target of its own, of the same kind.
  std::vector<uint8_t> FullRedraw() {
    // Needs a frame of the main host right before it. The renderer then finds another target than
    // the one last drawn and has to draw everything, which the check below confirms.
    reference.AdvanceFrame(1.0 / 60);
    EXPECT_EQ(RetainedRenderer::GetInstance().LastRedraw().redraw, Redraw::All);
    int32_t w = 0, h = 0;
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(reference.ReadScreen(w, h, rgba));
    return rgba;
  }
  Redraw Frame() {
    host.AdvanceFrame(1.0 / 60);
    // LastRedraw tells of the renderer's latest drawing, whichever host it was for, so it is read
    // before the other host can draw.
    return RetainedRenderer::GetInstance().LastRedraw().redraw;
  }

  SceneRoot root;
  HeadlessHost host{W, H};
  HeadlessHost reference{W, H};
  RetainedCamera* camera = nullptr;
  RetainedCanvas* canvas = nullptr;
};

// Counts the pixels that differ; reports the first.
int Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  // Pictures of different sizes give -1, which fails a comparison with 0 just as a differing pixel
  // does.
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (size_t i = 0; i < a.size(); i += 4) {
    if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] || a[i + 3] != b[i + 3]) {
      // The position is worked out from the width W, so it is right only for pictures of the
      // hosts' original size.
      if (count == 0) ADD_FAILURE() << "first difference at pixel " << (i / 4) % W << ", " << (i / 4) / W;
      ++count;
    }
  }
  return count;
}

TEST_F(DamageRedrawTest, RedrawnRegionGivesTheFullRedrawsPixels) {
  const auto opaque = Pattern(32, 32, 255);
  const auto seeThrough = Pattern(16, 16, 120);
  const auto glyphs = Pattern(40, 40, 90);
  auto scene = [&](const std::optional<Shape>& moving) {
    std::vector<Shape> shapes;
    shapes.push_back(Quad(8, 8, 32, 32, opaque));
    // The moving shape lies above the first quad and below the rest. Redrawing its region must
    // therefore draw the shapes above it again, in order, for the blending to come out the same.
    if (moving) shapes.push_back(*moving);
    // A triangle proper, textured and blended, then a blended fill large enough
    // to be drawn on its own and a triangle of three colours.
    shapes.push_back(Triangle({60, 20}, {110, 35}, {75, 70}, seeThrough));
    shapes.push_back(Quad(0, 50, 200, 30, nullptr, {255, 255, 0, 128}));
    shapes.push_back(Triangle({130, 5}, {190, 25}, {150, 45}));
    Shape clipped = Quad(140, 70, 40, 40, glyphs, {200, 100, 50, 200});
    clipped.clip = PixelRect{150, 75, 30, 30};
    shapes.push_back(clipped);
    // Scaled by one and a half, by 0.94.
    shapes.push_back(Quad(10, 85, 48, 30, opaque));
    return shapes;
  };
  struct Case {
    std::string name;
    std::optional<Shape> before, after;
    Redraw redraw;
  };
  // The moving shapes have textures of their own: a batch holds one texture's
  // run of shapes, and a batch that changes is drawn again as a whole.
  const auto mover = Pattern(16, 16, 120);
  const auto solid = Pattern(32, 32, 255);
  const Color32 tint{255, 128, 64, 160};
  // Where a full redraw is expected, the damage meets the edge of the last quad in the scene,
  // stretched over x 10 to 58, y 85 to 115. A copy going from (40, 95) to (44, 97) damages x 39 to
  // 61 and cuts it at 58. The tinted copy crosses the textured triangle and still needs only a
  // region.
  const std::vector<Case> cases = {
      {"opaque fill moved", Quad(30, 20, 20, 20), Quad(34, 26, 20, 20), Redraw::Region},
      {"tinted copy moved over fill and triangle", Quad(90, 40, 16, 16, mover, tint),
       Quad(97, 44, 16, 16, mover, tint), Redraw::Region},
      {"copy at the left edge", Quad(-6, 60, 16, 16, mover), Quad(-3, 64, 16, 16, mover), Redraw::Region},
      {"copy at the bottom-right corner", Quad(192, 112, 16, 16, mover), Quad(190, 110, 16, 16, mover),
       Redraw::Region},
      {"triangle moved", Triangle({40, 30}, {70, 45}, {45, 60}), Triangle({44, 31}, {72, 47}, {46, 63}),
       Redraw::Region},
      {"textured triangle moved", Triangle({90, 60}, {120, 75}, {95, 100}, solid),
       Triangle({93, 62}, {121, 78}, {97, 102}, solid), Redraw::Region},
      {"scaled copy moved", Quad(110, 88, 24, 24, mover), Quad(113, 90, 24, 24, mover), Redraw::Region},
      {"one of three copies of a batch moved", Glyphs(mover, 120), Glyphs(mover, 124), Redraw::Region},
      {"every copy of a batch moved, one across the left edge", Copies(mover, {-6, 60, 120}, 60),
       Copies(mover, {-3, 63, 124}, 62), Redraw::Region},
      {"copy appears", std::nullopt, Quad(100, 10, 16, 16, mover), Redraw::Region},
      {"copy appears across a scaled copy's edge", std::nullopt, Quad(50, 100, 16, 16, mover), Redraw::All},
      {"copy goes from beside a scaled copy", Quad(40, 95, 16, 16, mover), std::nullopt, Redraw::All},
      {"alpha changed", Quad(30, 20, 20, 20), Quad(30, 20, 20, 20, nullptr, {255, 255, 255, 100}),
       Redraw::Region},
      {"beside a scaled copy", Quad(40, 95, 16, 16, mover), Quad(44, 97, 16, 16, mover), Redraw::All},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetScene(scene(c.before));
    // Whole in each case: at first nothing has been drawn, and later the previous case ended with
    // FullRedraw, which drew into the other host.
    EXPECT_EQ(Frame(), Redraw::All);
    const std::vector<uint8_t> drawn = Screen();
    EXPECT_EQ(Frame(), Redraw::Nothing);
    EXPECT_EQ(Differences(Screen(), drawn), 0) << "the unchanged frame keeps its picture";
    SetScene(scene(c.after));
    EXPECT_EQ(Frame(), c.redraw);
    const std::vector<uint8_t> partly = Screen();
    // A wrong region shows here: too small, and old pixels stay behind; drawn without a shape that
    // overlaps it, and the blending differs.
    EXPECT_EQ(Differences(partly, FullRedraw()), 0);
  }
}

TEST_F(DamageRedrawTest, UnchangedFrameDrawsNothing) {
  SetScene({Quad(10, 10, 30, 30, Pattern(8, 8, 255)), Quad(50, 20, 100, 60, nullptr, {9, 200, 9, 255})});
  OffscreenRenderer target(W, H);
  RetainedRenderer& renderer = RetainedRenderer::GetInstance();
  auto capture = [&] {
    renderer.BeginFrame();
    renderer.RenderCamera(*camera);
  };
  capture();
  renderer.Render(target.Renderer(), W, H);
  // Pixels that a drawn frame would overwrite stay as they are.
  target.Clear({255, 0, 255, 255});
  capture();
  // The target is declared intact although it was just cleared, so that a Render that draws
  // nothing can be told from one that draws the same picture again.
  EXPECT_EQ(renderer.PlanRedraw(target.Renderer(), W, H, true).redraw, Redraw::Nothing);
  renderer.Render(target.Renderer(), W, H);
  const std::vector<uint8_t> pixels = target.ReadPixels();
  // Pixel (60, 30) lies in the second quad, whose green is 200. Red 255 and green 0 are the clear
  // colour, so the quad was not drawn.
  EXPECT_EQ(pixels[(30 * W + 60) * 4 + 0], 255);
  EXPECT_EQ(pixels[(30 * W + 60) * 4 + 1], 0);
  // Without a plan the frame is drawn.
  capture();
  renderer.Render(target.Renderer(), W, H);
  EXPECT_EQ(target.ReadPixels()[(30 * W + 60) * 4 + 1], 200);
  // The target ends with this test while the renderer lives on, so the renderer is made to drop it
  // first.
  renderer.ForgetRenderer(target.Renderer());
}

// A renderer that draws a bar over everything while `drawing`.
class BarRenderer : public FrameRenderer {
 public:
  void Render(SDL_Renderer* renderer, int, int) override {
    if (!drawing) return;
    SDL_SetRenderDrawColor(renderer, 250, 0, 0, 255);
    const SDL_Rect bar{0, 0, W, 4};
    SDL_RenderFillRect(renderer, &bar);
  }
  // Has to agree with Render: a claim of an untouched target while the bar is drawn would let the
  // next frame keep the bar in its picture.
  bool LeavesTargetUntouched() const override { return !drawing; }
  bool drawing = false;
};

TEST_F(DamageRedrawTest, WhatTouchesTheTargetMakesTheNextFrameWhole) {
  BarRenderer bar;
  host.AddFrameRenderer(&bar, 10);
  SetScene({Quad(10, 10, 30, 30, Pattern(8, 8, 255))});
  struct Case {
    std::string name;
    std::function<void()> change, undo;
    // Whether the changed frame itself draws in full (else only the next).
    bool changedFrameWhole;
  };
  const std::vector<Case> cases = {
      {"clear colour",
       [&] {
         host.RootCamera()->background = {0.5f, 0.4f, 0.6f, 1};
       },
       [&] {
         host.RootCamera()->background = {0.2f, 0.4f, 0.6f, 1};
       },
       true},
      {"another renderer draws", [&] { bar.drawing = true; }, [&] { bar.drawing = false; }, true},
      {"resized", [&] { host.SetWindowSize(W + 10, H, true); }, [&] { host.SetWindowSize(W, H, true); },
       true},
      {"a step at the end of the frame", [&] { host.RunAtEndOfFrame([] {}); }, [] {}, false},
  };
  // Each case ends on a frame that draws nothing, so the changes are tested one at a time from a
  // settled picture.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Not checked, as its result depends on the case: the first one draws everything, the later
    // ones have nothing new to draw.
    Frame();
    EXPECT_EQ(Frame(), Redraw::Nothing);
    c.change();
    const Redraw changed = Frame();
    // The step at the end of the frame runs after the drawing, so only the frame after it must be
    // whole; what its own frame did is left open.
    if (c.changedFrameWhole) {
      EXPECT_EQ(changed, Redraw::All);
    }
    c.undo();
    // Whole for each case, also where undo does nothing. For the bar this is the frame that clears
    // its four rows away; the next one shows that a single whole frame is enough.
    EXPECT_EQ(Frame(), Redraw::All);
    EXPECT_EQ(Frame(), Redraw::Nothing);
  }
  // The bar is local to this test and the host outlives it, so the host must let go of its pointer
  // here.
  host.RemoveFrameRenderer(&bar);
}

}  // namespace
}  // namespace Nuvero::Engine::Platform::RetainedDamageTestFile
