/*
 * Declares a small hierarchy of retained shapes in which the base holds the root node and derived
 * types hold the pieces under it. Lines and outlines remember the inputs they last applied and
 * skip work when these are unchanged. Rings own two outlines, and the double border and bordered
 * panel build on them. The static Create functions return unique pointers, so the caller owns the
 * shape object. The overloads with geometry also place it, while the short ones leave placing to a
 * later Set.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class UguiIcon;

// A vector shape of the view kit: a group placed in legacy pixels whose pieces
// are re-applied only when an input, the zoom included, changed.
class UguiShape {
 public:
  using Node = Engine::Platform::RetainedNode;
  UguiShape(Node* parent, const std::string& name);
  virtual ~UguiShape() = default;
  // Copying is disabled because two copies would drive the same root node.
  UguiShape(const UguiShape&) = delete;
  UguiShape& operator=(const UguiShape&) = delete;

  Node* Root() const { return root; }
  void Move(int32_t x, int32_t y);
  void SetVisible(bool visible);

 private:
  // A plain pointer that the defaulted destructor does not release, so destroying a shape object
  // does not by itself remove its node.
  Node* root;
};

// A one-pixel line: vertical when both ends share x, otherwise horizontal over
// the x distance at the start's y.
class UguiLine : public UguiShape {
 public:
  static std::unique_ptr<UguiLine> Create(Node* parent, const std::string& name);
  static std::unique_ptr<UguiLine> Create(Node* parent, const std::string& name, int32_t rgb, int32_t x1,
                                          int32_t y1, int32_t x2, int32_t y2);
  UguiLine(Node* parent, const std::string& name);

  void Set(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void SetColor(int32_t rgb);
  void SetArgb(int32_t lineArgb);
  // Pushes the stored state to the bar. Calling it again is cheap unless the state or the zoom
  // changed.
  void Apply();
  UguiIcon* Bar() const { return bar; }

 private:
  UguiIcon* bar;
  // Signed distance from the first end to the second. Set keeps both distances, and Apply uses the
  // one that matches the direction.
  int32_t deltaX = 0;
  int32_t deltaY = 0;
  bool vertical = false;
  // All bits set, which is opaque white in ARGB, until a colour is given.
  int32_t argb = -1;
  // Starts with a horizontal key of extreme length that ordinary coordinates do not produce, so
  // the first Apply is not skipped.
  std::array<int32_t, 5> applied{0, std::numeric_limits<int32_t>::min(), 0, 0, 0};
};

// A one-pixel rectangle outline over (0, 0) to (width, height) inclusive.
class UguiRectOutline : public UguiShape {
 public:
  static std::unique_ptr<UguiRectOutline> Create(Node* parent, const std::string& name);
  static std::unique_ptr<UguiRectOutline> Create(Node* parent, const std::string& name, int32_t rgb,
                                                 int32_t x, int32_t y, int32_t width, int32_t height);
  UguiRectOutline(Node* parent, const std::string& name);

  void Set(int32_t x, int32_t y, int32_t outlineWidth, int32_t outlineHeight);
  void SetColor(int32_t rgb);
  void SetArgb(int32_t outlineArgb);
  void Apply();
  Node* Body() const { return body; }
  UguiIcon* Top() const { return top; }
  UguiIcon* Left() const { return left; }
  UguiIcon* Bottom() const { return bottom; }
  UguiIcon* Right() const { return right; }

 private:
  // Holds the four edges apart from the root. Apply hides this node for an empty size, while
  // SetVisible acts on the root, so neither overrides the other.
  Node* body;
  UguiIcon* top;
  UguiIcon* left;
  UguiIcon* bottom;
  UguiIcon* right;
  // Distance to the far edge, not a pixel count: width 10 covers 11 legacy pixels, 0 to 10.
  int32_t width = 0;
  int32_t height = 0;
  int32_t argb = -1;
  // The extreme width makes the first Apply run, even for an outline still at size 0, which then
  // gets hidden.
  std::array<int32_t, 4> applied{std::numeric_limits<int32_t>::min(), 0, 0, 0};
};

// Two nested outlines one pixel apart over a rectangle.
class UguiRings : public UguiShape {
 public:
  // Both colours go through SetColor and thus OpaqueRgb, so these outlines get alpha from a caller
  // only through SetArgb on Outer() or Inner().
  void SetColors(int32_t outerRgb, int32_t innerRgb);
  UguiRectOutline& Outer() const { return *outer; }
  UguiRectOutline& Inner() const { return *inner; }

 protected:
  using UguiShape::UguiShape;
  // Creates the outlines (after whatever they must draw over).
  void BuildRings(int32_t outerRgb, int32_t innerRgb);
  // Outer (0, 0) to (width - 1, height - 1), inner one pixel inside it.
  void SetRings(int32_t width, int32_t height);

 private:
  // Null until BuildRings runs. Derived constructors must call it, because the accessors, SetRings
  // and SetColors dereference both pointers without a test.
  std::unique_ptr<UguiRectOutline> outer;
  std::unique_ptr<UguiRectOutline> inner;
};

// The legacy double border.
class UguiDoubleBorder : public UguiRings {
 public:
  // Written without alpha bits; OpaqueRgb is applied when the rings are built.
  static constexpr int32_t OuterRgb = 0x854119;
  static constexpr int32_t InnerRgb = 0x633600;
  static std::unique_ptr<UguiDoubleBorder> Create(Node* parent, const std::string& name);
  static std::unique_ptr<UguiDoubleBorder> Create(Node* parent, const std::string& name, int32_t x, int32_t y,
                                                  int32_t width, int32_t height);
  UguiDoubleBorder(Node* parent, const std::string& name);

  void Set(int32_t x, int32_t y, int32_t width, int32_t height);
};

// A filled panel (client icon 314) inside two outlines.
class UguiBorderedPanel : public UguiRings {
 public:
  static constexpr int32_t FillIconId = 314;
  static constexpr int32_t OuterRgb = static_cast<int32_t>(0xFF4E1F1Fu);
  static constexpr int32_t InnerRgb = static_cast<int32_t>(0xFF6F2E2Eu);
  static std::unique_ptr<UguiBorderedPanel> Create(Node* parent, const std::string& name);
  static std::unique_ptr<UguiBorderedPanel> Create(Node* parent, const std::string& name, int32_t x,
                                                   int32_t y, int32_t width, int32_t height);
  UguiBorderedPanel(Node* parent, const std::string& name);

  void Set(int32_t x, int32_t y, int32_t width, int32_t height);
  UguiIcon* Fill() const { return fill; }

 private:
  UguiIcon* fill;
  // Width, height and zoom last used for the fill. The outlines keep separate keys of their own.
  std::array<int32_t, 3> applied{std::numeric_limits<int32_t>::min(), 0, 0};
};

// Factories with a position.
struct UguiShapes {
  using Node = Engine::Platform::RetainedNode;
  static std::unique_ptr<UguiBorderedPanel> BorderedPanel(Node* parent, const std::string& name, int32_t x,
                                                          int32_t y, int32_t width, int32_t height);
  static std::unique_ptr<UguiDoubleBorder> DoubleBorder(Node* parent, const std::string& name, int32_t x,
                                                        int32_t y, int32_t width, int32_t height);
  static std::unique_ptr<UguiRectOutline> RectOutline(Node* parent, const std::string& name, int32_t rgb,
                                                      int32_t x, int32_t y, int32_t width, int32_t height);
  static std::unique_ptr<UguiLine> Line(Node* parent, const std::string& name, int32_t rgb, int32_t x1,
                                        int32_t y1, int32_t x2, int32_t y2);
};

}  // namespace Nuvero::Game
