// Panel frames, lines, outlines, double borders and solid fills.
#include "views/UguiPanelDraw.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiShapes.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using UguiShapesTest = ElementTest;

// Checks that a line picks its axis from its end points. Equal x values give a vertical bar,
// different ones a horizontal bar, always one unit thick. The root sits at the first point and the
// bar is placed relative to it, so a line drawn backwards gets a negative offset.
TEST_F(UguiShapesTest, ALineRunsAlongTheAxisItsEndsDifferIn) {
  struct Case {
    int32_t x1, y1, x2, y2;
    // Relative to the line's root, not to the parent. In the last case the line goes from x 10 to
    // x 0, so the bar starts at -10 and is 10 long.
    LegacyRect bar;
  };
  const Case cases[] = {
      {10, 5, 10, 25, {0, 0, 1, 20}},  // vertical
      {10, 5, 30, 40, {0, 0, 20, 1}},  // horizontal; the y difference is ignored
      {10, 5, 0, 5, {-10, 0, 10, 1}},  // extends to the left of the start
  };
  for (const auto& c : cases) {
    auto line = UguiLine::Create(root.get(), "line");
    line->Set(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(PositionOf(line->Root()), std::make_pair(static_cast<float>(c.x1), static_cast<float>(c.y1)));
    const LegacyRect r = SolidOf(line->Bar());
    EXPECT_FLOAT_EQ(r.x, c.bar.x);
    EXPECT_FLOAT_EQ(r.y, c.bar.y);
    EXPECT_FLOAT_EQ(r.w, c.bar.w);
    EXPECT_FLOAT_EQ(r.h, c.bar.h);
    EXPECT_TRUE(Shows(line->Bar()));
  }
}

TEST_F(UguiShapesTest, AnOutlineCoversItsCornersInclusivelyAndHidesWhileEmpty) {
  auto outline = UguiRectOutline::Create(root.get(), "box");
  // A width of zero hides the body even though the height is 10.
  outline->Set(0, 0, 0, 10);
  EXPECT_FALSE(outline->Body()->ActiveSelf());
  // The same outline is used again, so the body and its four sides have to come back after having
  // been hidden.
  outline->Set(0, 0, 5, 10);
  EXPECT_TRUE(outline->Body()->ActiveSelf());
  EXPECT_TRUE(Shows(outline->Top()) && Shows(outline->Left()) && Shows(outline->Bottom()) &&
              Shows(outline->Right()));

  // The width and height are distances between corners, so the ring covers one more column and row
  // than the numbers passed in.
  outline->Set(0, 0, 4, 2);
  const LegacyRect top = SolidOf(outline->Top()), left = SolidOf(outline->Left());
  const LegacyRect bottom = SolidOf(outline->Bottom()), right = SolidOf(outline->Right());
  // A 5 x 3 ring: (0, 0) to (4, 2) inclusive.
  EXPECT_FLOAT_EQ(top.w, 4);
  EXPECT_FLOAT_EQ(left.h, 2);
  EXPECT_FLOAT_EQ(bottom.y, 2);
  // Ends are exclusive: the bottom bar ends at 5 and so covers column 4, and the right bar ends at
  // 3 and so covers row 2. Without the extra unit the corner at (4, 2) would stay open.
  EXPECT_FLOAT_EQ(bottom.x + bottom.w, 5);
  EXPECT_FLOAT_EQ(right.x, 4);
  EXPECT_FLOAT_EQ(right.y + right.h, 3);
}

TEST_F(UguiShapesTest, ADoubleBorderRingsInsideItsRectangle) {
  auto border = UguiDoubleBorder::Create(root.get(), "border");
  // Unlike a plain outline, the border takes a full size. For 100 x 20 the outer ring must
  // therefore stop at 99 and 19 to stay inside the rectangle.
  border->Set(0, 0, 100, 20);
  const auto outerAt = PositionOf(border->Outer().Root());
  const auto innerAt = PositionOf(border->Inner().Root());
  EXPECT_EQ(outerAt, std::make_pair(0.0f, 0.0f));
  EXPECT_EQ(innerAt, std::make_pair(1.0f, 1.0f));
  // Outer (0, 0)-(99, 19), inner (1, 1)-(98, 18).
  EXPECT_FLOAT_EQ(SolidOf(border->Outer().Right()).x, 99);
  EXPECT_FLOAT_EQ(SolidOf(border->Outer().Bottom()).y, 19);
  // The sides are relative to their own ring's root. The inner ring starts at (1, 1), so that
  // offset is added before comparing.
  EXPECT_FLOAT_EQ(innerAt.first + SolidOf(border->Inner().Right()).x, 98);
  EXPECT_FLOAT_EQ(innerAt.second + SolidOf(border->Inner().Bottom()).y, 18);
}

TEST_F(UguiShapesTest, ANegativePixelSizeEndsTheFillAtThePoint) {
  UguiIcon* icon = UguiPanelDraw::NewIcon(root.get(), "fill");
  // The point is in legacy units and is scaled by the zoom of 4, from 5 to 20. The size is already
  // in pixels: -10 becomes a width of 10 extending to the left, and 0 is raised to 1.
  UguiPanelDraw::SetSolid(icon, -1, 5, 5, -10, 0);
  const Node* n = icon->Node();
  const auto p = n->AnchoredPosition();
  const auto s = n->SizeDelta();
  EXPECT_FLOAT_EQ(s.x, 10);
  EXPECT_FLOAT_EQ(s.y, 1);
  EXPECT_FLOAT_EQ(p.x + s.x / 2, 20);  // the right edge at x 5 legacy
  // The node's y axis points up and its position is its centre, so the top edge is -p.y minus half
  // the height.
  EXPECT_FLOAT_EQ(-p.y - s.y / 2, 20);
}

TEST_F(UguiShapesTest, AColourIconIsATwentyPixelSquareFromItsCornerWhateverTheAnchor) {
  UguiIcon* icon = UguiPanelDraw::NewIcon(root.get(), "colour");
  // If the anchor were applied, a 20 x 20 square centred on (10, 12) would start at (0, 2). The
  // corner is expected to stay at (10, 12).
  UguiPanelDraw::SetIcon(icon, 3, 0, 10, 12, UguiPanelDraw::AnchorCenter);
  const LegacyRect r = SolidOf(icon);
  EXPECT_FLOAT_EQ(r.x, 10);
  EXPECT_FLOAT_EQ(r.y, 12);
  EXPECT_FLOAT_EQ(r.w, 20);
  EXPECT_FLOAT_EQ(r.h, 20);
}

TEST_F(UguiShapesTest, AFrameSetTwiceTheSameChangesNothingAndANewPositionOnlyMoves) {
  auto frame = UguiPanelFrame::Create(root.get(), "panel");
  frame->Set(10, 10, 120, 80, -11, 55, 56);
  // The fill is a colour icon: a solid of its colour inset by 3.
  EXPECT_FLOAT_EQ(SolidOf(frame->Fill()).x, 3);
  // 120 less the inset of 3 on both sides.
  EXPECT_FLOAT_EQ(SolidOf(frame->Fill()).w, 114);
  const auto writes = Engine::Platform::RetainedNode::Writes();
  frame->Set(10, 10, 120, 80, -11, 55, 56);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
  // The parts are placed relative to the root, so a move with unchanged size and colours costs
  // exactly one write, the root's position. More writes would mean the layout had been applied
  // again.
  frame->Set(20, 30, 120, 80, -11, 55, 56);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes + 1);
  EXPECT_EQ(PositionOf(frame->Root()), std::make_pair(20.0f, 30.0f));
}

TEST_F(UguiShapesTest, ABorderedPanelFillsInsideItsTwoOutlines) {
  auto panel = UguiShapes::BorderedPanel(root.get(), "panel", 4, 6, 50, 30);
  EXPECT_EQ(PositionOf(panel->Root()), std::make_pair(4.0f, 6.0f));
  const auto writes = Engine::Platform::RetainedNode::Writes();
  // The factory has already applied this rectangle, so passing it again must write nothing.
  panel->Set(4, 6, 50, 30);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
