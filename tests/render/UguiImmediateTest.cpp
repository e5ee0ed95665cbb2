/*
 * Draws small frames into the immediate target and inspects what they leave in its layers, passes
 * and slots, and what reaches the retained renderer. A frame runs from BeginFrame to EndFrame;
 * Flush moves later draws to the next layer, and a clip change or an image after a text opens a
 * new pass. Slots survive from frame to frame, so many tests repeat a frame and compare the global
 * write count to see that unchanged slots send nothing. Others draw the same content by two routes
 * and require equal slots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::Color;
using Engine::Platform::RetainedNode;
using Engine::Rendering::ScaledFont;

class UguiImmediateTest : public RenderTest {
 protected:
  // Members are initialised after the base class, so this binds to the singleton as the fixture's
  // reset left it.
  UguiImmediate& target = UguiImmediate::Instance();
  FakeFace face;
  // It must stay declared after face, which it is made from.
  std::shared_ptr<ScaledFont> font = face.At(1, 1);

  void Begin() { target.BeginFrame({960, 540}, {0, 0}, {1, 1}); }
  // This hides the static Image of RenderTest, which has to be called by its qualified name in
  // this fixture.
  void Image(float x) { target.FillRect(x, 10, 20, 20, {1, 0, 0, 1}); }
  void Text(float x) { target.DrawText(font, u"ab", x, 50, {1, 1, 1, 1}, nullptr, false, {}); }
};

TEST_F(UguiImmediateTest, PassCountsFollowPaintersOrder) {
  struct Case {
    const char* order;
    int passes;
  };
  // Within one pass the texts lie above the images, so an image may join only while the pass has
  // no text. In "ITIT" the first two draws share a pass, the second image opens another, and the
  // last text joins that one.
  for (const Case& c : {Case{"ITI", 2}, Case{"TTI", 2}, Case{"IIT", 1}, Case{"ITIT", 2}, Case{"IIII", 1}}) {
    Begin();
    for (const char* p = c.order; *p != 0; ++p) {
      *p == 'I' ? Image(10) : Text(10);
    }
    EXPECT_EQ(Layer(0).PassCount(), c.passes) << c.order;
    target.EndFrame();
  }
}

TEST_F(UguiImmediateTest, ClipChangesOpenPassesOnlyWhenTheClipDiffers) {
  Begin();
  target.SetClip({0, 0, 100, 100});
  Image(10);
  // Setting an equal clip again must not split the pass; the one unit of extra height set further
  // down is enough to do so.
  target.SetClip({0, 0, 100, 100});
  Image(20);
  EXPECT_EQ(Layer(0).PassCount(), 1);
  target.SetClip({0, 0, 100, 101});
  Image(30);
  EXPECT_EQ(Layer(0).PassCount(), 2);
  EXPECT_TRUE(Pass(0, 1).PassObject()->ClipMask());
  target.ResetClip();
  EXPECT_FALSE(target.Clipping());
  EXPECT_EQ(target.VisibleArea(), (Engine::Platform::RectF{0, 0, 960, 540}));
  Image(40);
  EXPECT_EQ(Layer(0).PassCount(), 3);
  EXPECT_FALSE(Pass(0, 2).PassObject()->ClipMask());
  // A clip with no width leaves nothing visible, so neither draw below takes a slot or opens a
  // pass.
  target.SetClip({5, 5, 0, 10});
  Image(50);
  Text(50);
  EXPECT_EQ(Layer(0).PassCount(), 3);
  target.EndFrame();
}

TEST_F(UguiImmediateTest, TwoFlushesUseThreeLayersAndTheNextFrameHidesTheExtraOnes) {
  Begin();
  Image(10);
  target.Flush();
  Image(10);
  target.Flush();
  Image(10);
  target.EndFrame();
  ASSERT_EQ(target.Layers().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Layer(i).Canvas()->SortingOrder(), i);
    EXPECT_EQ(Layer(i).Canvas()->Root().Name(), "Nuvero UguiImmediate " + std::to_string(i));
  }
  // Each flushed layer was captured in turn: three quads, in layer order.
  EXPECT_EQ(Engine::Platform::RetainedRenderer::GetInstance().PendingVertices(), 12u);

  // This frame needs only the first layer. The other two stay allocated for reuse, but their
  // canvases are disabled and their passes deactivated; otherwise the old images would go on
  // showing.
  Begin();
  Image(10);
  target.EndFrame();
  EXPECT_TRUE(Layer(0).Canvas()->Enabled());
  EXPECT_FALSE(Layer(1).Canvas()->Enabled());
  EXPECT_FALSE(Layer(2).Canvas()->Enabled());
  EXPECT_FALSE(Pass(1, 0).PassObject()->ActiveSelf());
  EXPECT_FALSE(Pass(2, 0).PassObject()->ActiveSelf());
}

TEST_F(UguiImmediateTest, AnEmptyFrameRendersNothingAndDeactivatesEveryPass) {
  Begin();
  Image(10);
  Text(10);
  target.EndFrame();
  Begin();
  target.EndFrame();
  EXPECT_EQ(Engine::Platform::RetainedRenderer::GetInstance().PendingBatches(), 0u);
  EXPECT_FALSE(Pass(0, 0).PassObject()->ActiveSelf());
}

TEST_F(UguiImmediateTest, AnUnchangedSlotSendsNothingToTheLayer) {
  auto frame = [&](Color color) {
    Begin();
    target.FillRect(10, 10, 20, 20, color);
    target.DrawText(font, u"ab", 10, 50, color, nullptr, true, {0, 0, 0, 1});
    target.EndFrame();
  };
  frame({1, 0, 0, 1});
  // The count is taken after the first frame, whose writes fill the slots for the first time.
  const uint64_t before = RetainedNode::Writes();
  frame({1, 0, 0, 1});
  EXPECT_EQ(RetainedNode::Writes(), before);
  // A change of 0.000001 lies within the tolerance and is dropped, whereas 0.5 in the third case
  // must be sent.
  frame({1, 0.000001f, 0, 1});
  EXPECT_EQ(RetainedNode::Writes(), before);
  frame({1, 0.5f, 0, 1});
  EXPECT_GT(RetainedNode::Writes(), before);
}

// An image slot drawn again keeps every value within 1e-5 of the one it holds (a zero of the other
// sign among them), sending nothing, and takes any other; its colour in bytes follows its colour.
TEST_F(UguiImmediateTest, AnImageSlotKeepsValuesWithinItsToleranceAndTakesOthers) {
  using Engine::Platform::Vector2;
  struct Frame {
    const char* name;
    Vector2 center, size;
    Color color;
    bool flipX;
    // Tells whether this frame is expected to write to the retained scene.
    bool writes;
    // The slot's values after the frame.
    Vector2 position, slotSize, scale;
    Color slotColor;
  };
  const Color orange{1, 0.5f, 0, 1}, nearOrange{1, 0.500001f, -0.0f, 1}, blue{0, 0, 1, 0.5f};
  // The rows run in order, and each starts from the slot the row before it left, so they can't be
  // reordered freely. A value within the tolerance leaves the old one in place: after "colour
  // within" the slot still holds the exact orange. A negative width counts as a mirror, so {-8, 6}
  // without flipX matches the mirrored slot before it and writes nothing. The last row changes the
  // width and also drops the mirror, which brings the scale back to 1.
  const Frame frames[] = {
      {"first", {40, 40}, {8, 6}, orange, false, true, {40, -40}, {8, 6}, {1, 1}, orange},
      {"the same", {40, 40}, {8, 6}, orange, false, false, {40, -40}, {8, 6}, {1, 1}, orange},
      {"size within", {40, 40}, {8.000001f, 6}, orange, false, false, {40, -40}, {8, 6}, {1, 1}, orange},
      {"colour within", {40, 40}, {8, 6}, nearOrange, false, false, {40, -40}, {8, 6}, {1, 1}, orange},
      {"at zero", {0, 40}, {8, 6}, orange, false, true, {0, -40}, {8, 6}, {1, 1}, orange},
      {"the other zero", {-0.0f, 40}, {8, 6}, orange, false, false, {0, -40}, {8, 6}, {1, 1}, orange},
      {"recoloured", {0, 40}, {8, 6}, blue, false, true, {0, -40}, {8, 6}, {1, 1}, blue},
      {"mirrored", {0, 40}, {8, 6}, blue, true, true, {0, -40}, {8, 6}, {-1, 1}, blue},
      {"mirrored by its width", {0, 40}, {-8, 6}, blue, false, false, {0, -40}, {8, 6}, {-1, 1}, blue},
      {"resized", {0, 40}, {9, 6}, blue, false, true, {0, -40}, {9, 6}, {1, 1}, blue},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.name);
    const uint64_t before = RetainedNode::Writes();
    Begin();
    target.DrawSprite(nullptr, nullptr, f.color, f.center, f.size, 0, f.flipX, false);
    target.EndFrame();
    // The write count is compared before the slot is read, so a skipped update and a wrong value
    // fail separately.
    EXPECT_EQ(RetainedNode::Writes() != before, f.writes);
    const auto& slot = Pass(0, 0).Images()[0];
    EXPECT_EQ(slot.Position, f.position);
    EXPECT_EQ(slot.Size, f.slotSize);
    EXPECT_EQ(slot.Scale, f.scale);
    EXPECT_EQ(slot.Color, f.slotColor);
    EXPECT_EQ(slot.Packed, Engine::Platform::ToColor32(f.slotColor));
  }
}

// A text drawn again where it was reuses what the last frame made of it; moved,
// recoloured or back where it was, it lands exactly where it is drawn now.
TEST_F(UguiImmediateTest, ATextsVerticesFollowItsPositionAndColourFrameByFrame) {
  const auto& renderer = Engine::Platform::RetainedRenderer::GetInstance();
  // The lambda returns the vertex data by value, so each result stays as it was while later frames
  // refill the renderer.
  auto frame = [&](float x, Color color) {
    Begin();
    target.DrawText(font, u"ab", x, 50, color, nullptr, true, {0, 0, 0, 1});
    target.EndFrame();
    return renderer.PendingVertexData();
  };
  const auto first = frame(10, {1, 1, 1, 1});
  ASSERT_FALSE(first.empty());
  const auto again = frame(10, {1, 1, 1, 1});
  const auto moved = frame(30, {1, 1, 1, 1});
  const auto red = frame(30, {1, 0, 0, 1});
  const auto back = frame(10, {1, 1, 1, 1});
  // The comparison is exact, with no tolerance: reused vertices have to equal freshly built ones.
  // The dx argument lets a moved text match if each vertex shifted by that same amount.
  auto same = [](const std::vector<Engine::Platform::RetainedVertex>& a,
                 const std::vector<Engine::Platform::RetainedVertex>& b, float dx) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i].position.x + dx != b[i].position.x || a[i].position.y != b[i].position.y ||
          a[i].uv.x != b[i].uv.x || a[i].uv.y != b[i].uv.y || a[i].color.r != b[i].color.r ||
          a[i].color.g != b[i].color.g || a[i].color.b != b[i].color.b || a[i].color.a != b[i].color.a)
        return false;
    }
    return true;
  };
  EXPECT_TRUE(same(first, again, 0));
  // The sizes are asserted first because the next line reads element 0 of both lists.
  ASSERT_EQ(first.size(), moved.size());
  const float dx = moved[0].position.x - first[0].position.x;
  EXPECT_GT(dx, 0);
  EXPECT_TRUE(same(first, moved, dx));
  EXPECT_FALSE(same(moved, red, 0));
  ASSERT_EQ(moved.size(), red.size());
  // A new colour must leave the x positions alone.
  for (size_t i = 0; i < red.size(); ++i) EXPECT_EQ(red[i].position.x, moved[i].position.x);
  EXPECT_TRUE(same(first, back, 0));
}

TEST_F(UguiImmediateTest, NegativeWidthMirrorsToTheLeft) {
  Begin();
  // From x = 100 a width of -30 covers 70 to 100, the same area as the second rectangle. Both
  // centres lie at 85 and 10 + 20 / 2 = 20, stored as -20 because y is flipped; only the scale
  // shows the mirroring.
  target.FillRect(100, 10, -30, 20, {1, 1, 1, 1});
  target.FillRect(70, 10, 30, 20, {1, 1, 1, 1});
  const auto& images = Pass(0, 0).Images();
  EXPECT_EQ(images[0].Position, images[1].Position);
  EXPECT_EQ(images[0].Size, images[1].Size);
  EXPECT_EQ(images[0].Scale, (Engine::Platform::Vector2{-1, 1}));
  EXPECT_EQ(images[0].Position, (Engine::Platform::Vector2{85, -20}));
  target.EndFrame();
}

TEST_F(UguiImmediateTest, LinesAndCulling) {
  Begin();
  // A line without length takes no slot, so after this and the rectangle outside the world no pass
  // exists yet.
  target.DrawLine({10, 10}, {10, 10}, 4, {1, 1, 1, 1});
  target.FillRect(2000, 10, 20, 20, {1, 1, 1, 1});  // outside the world: no slot
  EXPECT_EQ(Layer(0).PassCount(), 0);
  target.DrawLine({10, 10}, {10, 50}, 4, {1, 1, 1, 1});
  const auto& slot = Pass(0, 0).Images()[0];
  // The line runs down the screen for 40 units. It is stored as a 40 x 4 quad, and since y is
  // flipped, downward is a turn of -90 degrees.
  EXPECT_FLOAT_EQ(slot.Rotation, -90);
  EXPECT_EQ(slot.Size, (Engine::Platform::Vector2{40, 4}));
  target.EndFrame();
}

// Whether a turned sprite shows depends on its own angle, whatever angle the sprite before it had:
// a long thin one just left of the world reaches in unturned or turned by 45 or 30 degrees, not by 90.
TEST_F(UguiImmediateTest, ATurnedSpriteIsCulledByItsOwnAngle) {
  using Engine::Platform::Vector2;
  struct Draw {
    float degrees;
    bool copies;
    bool shows;
  };
  // The sprite is centred at x = -10. Unturned it spans -60 to 40 and at 90 degrees only -12 to
  // -8, while at 45 it reaches to about 27 and at 30 to about 34. Neighbouring rows differ in
  // angle and some go through the copies call, so a result kept from the previous angle would show
  // up in either route.
  const Draw draws[] = {{45, false, true},  {90, false, false}, {45, false, true}, {0, false, true},
                        {90, false, false}, {30, true, true},   {90, true, false}, {30, false, true}};
  const Vector2 center{-10, 270};
  const Vector2 size{100, 4};
  Begin();
  int shown = 0;
  for (const Draw& d : draws) {
    if (d.copies) {
      const Vector2 centers[] = {center};
      target.DrawSpriteCopies(nullptr, nullptr, {1, 1, 1, 1}, centers, size, d.degrees, false, false);
    } else {
      target.DrawSprite(nullptr, nullptr, {1, 1, 1, 1}, center, size, d.degrees, false, false);
    }
    // The expected count is cumulative, as all the draws share one frame: a culled sprite leaves
    // it unchanged.
    shown += d.shows ? 1 : 0;
    ASSERT_EQ(Layer(0).PassCount(), 1);
    EXPECT_EQ(Pass(0, 0).ImageCount(), shown) << d.degrees;
  }
  target.EndFrame();
}

// Copies drawn as one run land in the same slots, in the same order, as the same sprites drawn one
// by one, culled, turned and mirrored alike; a recording target logs the same lines for both.
TEST_F(UguiImmediateTest, SpriteCopiesDrawAsTheSameSpritesOneByOne) {
  using Engine::Platform::Vector2;
  struct Case {
    Vector2 size;
    float degrees;
    bool flipX, flipY;
  };
  // Negative sizes and flip flags are mixed so that mirroring is compared from both sources, with
  // and without a turn.
  const Case cases[] = {{{20, 10}, 0, false, false},
                        {{20, 10}, 90, false, true},
                        {{-20, 10}, 180, true, false},
                        {{20, -10}, 270, false, false},
                        {{16, 16}, 30, true, true}};
  // Inside, across the right edge, outside (culled), across the top.
  const std::vector<Vector2> centers{{100, 100}, {955, 200}, {1200, 300}, {400, -2}};
  const Color color{1, 0.5f, 0.25f, 1};
  for (const Case& c : cases) {
    Begin();
    for (const Vector2 center : centers) {
      target.DrawSprite(nullptr, nullptr, color, center, c.size, c.degrees, c.flipX, c.flipY);
    }
    // The count has to be read before the copies are added to the same pass. One of the four
    // centres is culled, so it is 3, and the copies then fill slots 3 to 5.
    const int singles = Pass(0, 0).ImageCount();
    target.DrawSpriteCopies(nullptr, nullptr, color, centers, c.size, c.degrees, c.flipX, c.flipY);
    ASSERT_EQ(Layer(0).PassCount(), 1) << c.degrees;
    const auto& pass = Pass(0, 0);
    ASSERT_EQ(pass.ImageCount(), 2 * singles) << c.degrees;
    EXPECT_EQ(singles, 3) << c.degrees;
    for (int i = 0; i < singles; ++i) {
      const auto& one = pass.Images()[static_cast<size_t>(i)];
      const auto& copy = pass.Images()[static_cast<size_t>(singles + i)];
      EXPECT_EQ(one.Position, copy.Position) << c.degrees << " copy " << i;
      EXPECT_EQ(one.Size, copy.Size) << c.degrees << " copy " << i;
      EXPECT_EQ(one.Rotation, copy.Rotation) << c.degrees << " copy " << i;
      EXPECT_EQ(one.Scale, copy.Scale) << c.degrees << " copy " << i;
      EXPECT_EQ(one.Color, copy.Color) << c.degrees << " copy " << i;
    }
    target.EndFrame();

    RecordingDrawTarget recording(true);
    recording.BeginFrame({960, 540}, {0, 0}, {1, 1});
    for (const Vector2 center : centers) {
      recording.DrawSprite(nullptr, nullptr, color, center, c.size, c.degrees, c.flipX, c.flipY);
    }
    // The log is copied here, before the second call adds to it, so the complete log can be split
    // into two halves that must match.
    const std::vector<std::string> oneByOne = recording.Log();
    recording.DrawSpriteCopies(nullptr, nullptr, color, centers, c.size, c.degrees, c.flipX, c.flipY);
    const std::vector<std::string> both = recording.Log();
    ASSERT_EQ(both.size(), 2 * oneByOne.size()) << c.degrees;
    EXPECT_TRUE(std::equal(oneByOne.begin(), oneByOne.end(),
                           both.begin() + static_cast<std::ptrdiff_t>(oneByOne.size())))
        << c.degrees;
    recording.EndFrame();
  }
}

// A long run drawn again into the same slots sends nothing; shifted by a draw before it, with one
// centre moved, recoloured, after an empty frame or cut short, every slot of the frame holds exactly
// what that frame drew and every slot past it is hidden.
TEST_F(UguiImmediateTest, ARunOfCopiesDrawnAgainLeavesItsSlotsAsDrawn) {
  using Engine::Platform::Vector2;
  // The row has 12 centres, 8 units apart. The moved row differs only in its sixth centre, and the
  // short row keeps the first nine.
  std::vector<Vector2> row;
  for (int i = 0; i < 12; ++i) row.push_back({20.0f + 8.0f * static_cast<float>(i), 100});
  std::vector<Vector2> moved = row;
  moved[5].y = 110;
  const std::vector<Vector2> shortRow(row.begin(), row.begin() + 9);
  const Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
  struct Frame {
    bool singleFirst;
    const std::vector<Vector2>* centers;
    Color color;
    bool writes;
  };
  // Each frame is judged against the slots left by the one before. A single rectangle drawn first
  // pushes the row along by one slot, so slots get new values although the row itself is
  // unchanged. The frame without centres hides the run, and drawing it again afterwards must write
  // even though its values equal those of two frames earlier.
  const Frame frames[] = {{false, &row, white, true},      {false, &row, white, false},
                          {true, &row, white, true},       {true, &row, white, false},
                          {true, &moved, white, true},     {true, &moved, red, true},
                          {true, nullptr, white, true},    {true, &moved, red, true},
                          {false, &shortRow, white, true}, {false, &shortRow, white, false}};
  int index = 0;
  for (const Frame& f : frames) {
    const uint64_t before = RetainedNode::Writes();
    Begin();
    if (f.singleFirst) target.FillRect(500, 300, 10, 10, {0, 0, 1, 1});
    if (f.centers != nullptr)
      target.DrawSpriteCopies(nullptr, nullptr, f.color, *f.centers, {6, 4}, 0, false, false);
    target.EndFrame();
    EXPECT_EQ(RetainedNode::Writes() != before, f.writes) << "frame " << index;
    const auto& pass = Pass(0, 0);
    const int first = f.singleFirst ? 1 : 0;
    const int count = f.centers != nullptr ? static_cast<int>(f.centers->size()) : 0;
    ASSERT_EQ(pass.ImageCount(), first + count) << "frame " << index;
    if (f.singleFirst) {
      // The rectangle at (500, 300) is 10 units wide and high, so its centre is (505, 305).
      EXPECT_EQ(pass.Images()[0].Position, (Vector2{505, -305})) << "frame " << index;
    }
    for (int i = 0; i < count; ++i) {
      const auto& slot = pass.Images()[static_cast<size_t>(first + i)];
      const Vector2 c = (*f.centers)[static_cast<size_t>(i)];
      EXPECT_EQ(slot.Position, (Vector2{c.x, -c.y})) << "frame " << index << " copy " << i;
      EXPECT_EQ(slot.Size, (Vector2{6, 4})) << "frame " << index << " copy " << i;
      EXPECT_EQ(slot.Color, f.color) << "frame " << index << " copy " << i;
    }
    // Exactly the frame's slots are drawn: every one of them, none past them.
    EXPECT_EQ(pass.ActiveImages(), first + count) << "frame " << index;
    ++index;
  }
}

// The main target with every sprite sent the general way: the virtual SubmitSprite and CurrentLayer.
class GeneralPathTarget : public UguiImmediate {
 public:
  // directLayer is cleared after the base call, here and in Flush, because a value set by that
  // call would otherwise stand and let sprites take the direct path.
  void BeginFrame(Vector2 size, Vector2 origin, Vector2 scale) override {
    UguiImmediate::BeginFrame(size, origin, scale);
    directLayer = nullptr;
  }
  void Flush() override {
    UguiImmediate::Flush();
    directLayer = nullptr;
  }
};

// Every drawn slot of every layer and pass, as the pass list holds it.
std::vector<std::string> DrawnSlots(const UguiImmediate& target) {
  std::vector<std::string> slots;
  // The loop includes the current layer but none beyond it, since those may hold slots of an
  // earlier frame. The same goes for PassCount and ImageCount, which bound the inner loops.
  for (size_t l = 0; l <= static_cast<size_t>(target.LayerIndex()); ++l) {
    const auto& layer = *target.Layers()[l];
    for (int p = 0; p < layer.PassCount(); ++p) {
      const auto& pass = *layer.Passes()[static_cast<size_t>(p)];
      // Each pass adds a line even without images, so a difference in pass splitting, clipping or
      // text count is caught as well.
      slots.push_back("layer " + std::to_string(l) + " pass " + std::to_string(p) + " clip " +
                      std::to_string(pass.PassObject()->ClipMask()) + " texts " +
                      std::to_string(pass.TextCount()));
      for (int i = 0; i < pass.ImageCount(); ++i) {
        const auto& q = pass.Images()[static_cast<size_t>(i)];
        char line[320];
        // Floats are printed in hexadecimal, which loses no digits, so equal lines mean equal
        // values down to the sign of a zero. Sprites and materials are compared by address.
        std::snprintf(line, sizeof line, "%p %p rgba %a %a %a %a at %a %a size %a %a rot %a scale %a %a",
                      static_cast<const void*>(q.Sprite.get()), static_cast<const void*>(q.Material.get()),
                      q.Color.r, q.Color.g, q.Color.b, q.Color.a, q.Position.x, q.Position.y, q.Size.x,
                      q.Size.y, q.Rotation, q.Scale.x, q.Scale.y);
        slots.emplace_back(line);
      }
    }
  }
  return slots;
}

// A sprite reaches its pass slot by the direct path exactly as by the general one: the same slots,
// passes and layers, frame after frame, whatever the clip, turn, colour, texture and material.
TEST_F(UguiImmediateTest, DirectSpritePathFillsThePassesAsTheGeneralPath) {
  // The qualified name is needed because the fixture's own Image draws a rectangle instead.
  const auto image = RenderTest::Image(8, 8);
  const auto& sprite = image->GetSprite(0, 0, 8, 8);
  ASSERT_NE(sprite, nullptr);
  const auto hue = UguiMaterials::HueShift(0.25f);
  const Color tint{1, 0.5f, 0.25f, 0.75f};
  struct Case {
    const char* name;
    // Taking the interface type lets one set of draws run on both targets. The shift moves part of
    // the content so that a later frame has changed and unchanged slots side by side.
    std::function<void(ImmediateDrawTarget&, float shift)> draws;
  };
  const Case cases[] = {
      {"plain",
       [&](ImmediateDrawTarget& t, float d) {
         t.DrawSprite(sprite, nullptr, {1, 1, 1, 1}, {40 + d, 40}, {8, 8}, 0, false, false);
         t.FillRect(100, 100 + d, 20, 10, tint);
       }},
      {"clipped",
       [&](ImmediateDrawTarget& t, float d) {
         // The second clip is ten units taller, so it opens a pass of its own, and resetting the
         // clip opens a third.
         t.SetClip({10, 10, 100, 50});
         t.DrawSprite(sprite, nullptr, tint, {12 + d, 12}, {8, 8}, 0, false, false);  // across the edge
         t.DrawSprite(sprite, nullptr, tint, {300, 300}, {8, 8}, 0, false, false);    // culled
         t.SetClip({10, 10, 100, 60});
         t.FillRect(20, 20, 5 + d, 5, tint);
         t.ResetClip();
         t.FillRect(20, 20, 5, 5, tint);
       }},
      {"turned and mirrored",
       [&](ImmediateDrawTarget& t, float d) {
         t.DrawSprite(sprite, nullptr, tint, {50, 50}, {16, 8}, 30 + d, false, true);
         t.DrawSprite(sprite, nullptr, tint, {60, 50}, {-16, 8}, 90, true, false);
         t.DrawSprite(sprite, nullptr, tint, {70, 50}, {16, -8}, 0, false, false);
         t.DrawLine({0, 0}, {30 + d, 40}, 2, tint);
       }},
      {"alpha 0, no texture, a material",
       [&](ImmediateDrawTarget& t, float d) {
         t.DrawSprite(sprite, nullptr, {1, 1, 1, 0}, {30, 30 + d}, {8, 8}, 0, false, false);
         t.DrawSprite(nullptr, nullptr, tint, {30, 30}, {8, 8}, 0, false, false);
         t.DrawSprite(sprite, hue, tint, {30, 30}, {8, 8}, 0, false, false);
         t.DrawSprite(nullptr, hue, tint, {30 + d, 30}, {8, 8}, 0, false, false);
         t.DrawSprite(sprite, nullptr, tint, {30, 30}, {0, 8}, 0, false, false);  // no area
       }},
      {"a text and a layer change between draws",
       [&](ImmediateDrawTarget& t, float d) {
         // The text keeps the second rectangle out of the first pass. After the flushes the sprite
         // and the last rectangle land on later layers, and the second of the two flushes in a row
         // has nothing new to send.
         t.FillRect(10, 10, 5, 5, tint);
         t.DrawText(font, u"ab", 20 + d, 50, {1, 1, 1, 1}, nullptr, false, {});
         t.FillRect(10, 10, 5, 5, tint);
         t.Flush();
         t.DrawSprite(sprite, hue, tint, {40, 40 + d}, {8, 8}, 0, false, false);
         t.Flush();
         t.Flush();
         t.FillRect(10 + d, 10, 5, 5, tint);
       }},
  };
  // The second target keeps its own layers and slots, so both can have a frame open at once and be
  // compared slot by slot.
  GeneralPathTarget general;
  for (const Case& c : cases) {
    // The same frame twice, then moved: unchanged slots, then changed ones.
    for (const float shift : {0.0f, 0.0f, 3.0f}) {
      Begin();
      general.BeginFrame({960, 540}, {0, 0}, {1, 1});
      c.draws(target, shift);
      c.draws(general, shift);
      // The slots are read while both frames are still open.
      const std::vector<std::string> direct = DrawnSlots(target);
      EXPECT_EQ(direct, DrawnSlots(general)) << c.name << " shift " << shift;
      // Two empty lists would compare equal, so at least one pass line and one slot line are
      // required.
      EXPECT_GT(direct.size(), 1u) << c.name;
      target.EndFrame();
      general.EndFrame();
    }
  }
}

TEST_F(UguiImmediateTest, HudZoomShrinksTheWorldOnlyWhileTheMapIsShown) {
  // No game screen is current yet, so the zoom has no effect in this first frame.
  UguiHudPanel::cachedZoomPercent = 120;
  Begin();
  EXPECT_EQ(target.WorldSize(), (Engine::Platform::Vector2{960, 540}));
  target.EndFrame();

  DataCenter::GetInstance().currentScreen = std::make_shared<GameScreen>();
  target.BeginFrame({960, 540}, {0, 0}, {2, 2});
  // At 120 percent the world shrinks to 960 / 1.2 = 800 by 540 / 1.2 = 450, while the view scale
  // grows to 2 * 1.2 = 2.4. The camera size falls by the same factor, to 5 / 1.2.
  EXPECT_NEAR(target.WorldSize().x, 800, 1e-3);
  EXPECT_NEAR(target.WorldSize().y, 450, 1e-3);
  EXPECT_NEAR(target.ViewScale().x, 2.4f, 1e-5);
  EXPECT_NEAR(target.HostPanel().Camera()->orthographicSize, 5 / 1.2f, 1e-5);
  target.EndFrame();

  // The game screen is still current, but while it waits for the map the zoom is ignored and the
  // world is back at full size.
  GameScreen::isWaitingForMap = true;
  Begin();
  EXPECT_EQ(target.WorldSize(), (Engine::Platform::Vector2{960, 540}));
  target.EndFrame();
}

TEST_F(UguiImmediateTest, CameraParkingGrid) {
  // With 32 cameras already placed, the next one starts a new row at x = 0 and y = -100, and the
  // one after it stands 100 units to the right.
  UguiPanel::camerasPlaced = 32;
  EXPECT_EQ(UguiPanel::NextCameraPosition(), (Engine::Platform::Vector3{0, -100, 0}));
  EXPECT_EQ(UguiPanel::NextCameraPosition(), (Engine::Platform::Vector3{100, -100, 0}));
}

TEST_F(UguiImmediateTest, IslandDrawsUnderItsRootAndNeverRendersByItself) {
  auto root = RetainedNode::Create("view", nullptr);
  // The island gets a raw pointer to the root, which is declared first and so outlives it.
  UguiImmediateIsland island(root.get(), "island");
  island.FillRect(0, 0, 10, 10, {1, 1, 1, 1});  // frame closed: ignored
  island.BeginFrame({100, 100});
  island.FillRect(0, 0, 10, 10, {1, 1, 1, 1});
  island.Flush();
  island.EndFrame();
  EXPECT_EQ(island.Root()->Parent(), root.get());
  // The pass is still found on the current layer after Flush, so an island does not move on to a
  // new layer as the main target does.
  EXPECT_EQ(island.CurrentLayer()->PassCount(), 1);
  // Neither Flush nor EndFrame has queued anything with the renderer.
  EXPECT_EQ(Engine::Platform::RetainedRenderer::GetInstance().PendingBatches(), 0u);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
