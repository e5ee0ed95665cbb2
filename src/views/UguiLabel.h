/*
 * Declares a text label that caches its inputs together with the font and zoom of its last layout.
 * It can be refreshed through the pending queue or by LateUpdate, and both paths end in the same
 * check for changes.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/RetainedBehaviour.h"
#include "render/TextFace.h"
#include "views/UguiPendingElements.h"
#include "views/UguiTextRun.h"

namespace Nuvero::Game {

class UguiGlyphText;
class UguiStroke;

// One run of text in a game font at a legacy position, laid out on change.
class UguiLabel : public Engine::Platform::RetainedBehaviour, public IUguiPendingElement {
 public:
  void Configure(int32_t fontType, const std::u16string& text, int32_t x, int32_t y, int32_t align,
                 int32_t argb);
  void SetText(const std::u16string& value);
  void SetColor(int32_t argb);
  void SetFont(int32_t type);
  void SetPosition(int32_t px, int32_t py);
  void SetAlign(int32_t value);
  void SetPixelOffsetX(float offset);
  void SetAlpha(float value);
  void MarkDirty();
  void ApplyPending() override;
  void Refresh();
  void Show(bool visible);
  // Picks up a changed font or zoom even when nothing has queued the label.
  void LateUpdate() override { Refresh(); }

  const std::u16string& Text() const { return text; }
  int32_t FontType() const { return fontType; }
  int32_t X() const { return x; }
  int32_t Y() const { return y; }
  int32_t Align() const { return align; }
  int32_t Color() const { return color; }
  UguiGlyphText* Glyphs() const { return glyphs; }
  UguiStroke* Stroke() const { return stroke; }

 private:
  void Bind();

  // Null until Configure binds it; up to then Refresh does nothing.
  UguiGlyphText* glyphs = nullptr;
  UguiStroke* stroke = nullptr;
  int32_t fontType = 0;
  std::u16string text;
  int32_t x = 0;
  int32_t y = 0;
  int32_t align = 0;
  int32_t color = -1;
  float pixelOffsetX = 0;
  float alpha = 1;
  // Holding the font keeps its address from being reused, so the pointer comparison in Refresh is
  // reliable.
  std::shared_ptr<Engine::Rendering::ScaledFont> appliedFont;
  int32_t appliedZoom = 0;
  // Starts true so that the first layout runs even if the font is null and the zoom 0, the values
  // the records start with.
  bool dirty = true;
};

}  // namespace Nuvero::Game
