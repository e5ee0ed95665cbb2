#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "platform/Vector.h"
#include "render/TextFace.h"

namespace Nuvero::Game {

class UguiGlyphText;
class UguiStroke;

// One run of plain glyph text in one colour on its own element. The run keeps
// its origin (left end of the base line, surface pixels relative to its
// parent, y downwards) and is placed so that its glyphs start on a whole pixel
// of the surface. The static helpers lay out a run on an element of a label.
class UguiTextRun {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Vector2 = Engine::Platform::Vector2;
  using ScaledFont = Engine::Rendering::ScaledFont;
  static constexpr Vector2 TopLeft{0, 1};

  UguiTextRun(Node* parent, const std::string& name);

  Node* Rect() const { return rect; }
  UguiGlyphText* Glyphs() const { return glyphs; }
  UguiStroke* Stroke() const { return stroke; }
  Vector2 Origin() const { return origin; }
  // Lays the run out with its origin at localOrigin and places it.
  void Apply(const std::shared_ptr<ScaledFont>& font, const std::u16string& cleanText, int32_t argb,
             Vector2 localOrigin, Vector2 parentSurfaceOffset);
  // Snaps the run's origin, moved by the parent's surface offset, to whole
  // pixels (halves to even).
  void Place(Vector2 parentSurfaceOffset);
  void SetActive(bool active);

  // Lays a run out at legacy (x, y) times zoom and shows it; false (and
  // hidden) when there is no font or nothing to show.
  static bool Layout(Node& rect, UguiGlyphText& glyphs, UguiStroke* stroke,
                     const std::shared_ptr<ScaledFont>& font, const std::u16string& text, int32_t x,
                     int32_t y, int32_t align, int32_t color, float pixelOffsetX, float alpha, int32_t zoom);
  static void Show(UguiGlyphText* glyphs, UguiStroke* stroke, bool visible);

 private:
  Node* rect;
  UguiGlyphText* glyphs = nullptr;
  UguiStroke* stroke = nullptr;
  Vector2 origin{0, 0};
};

}  // namespace Nuvero::Game
