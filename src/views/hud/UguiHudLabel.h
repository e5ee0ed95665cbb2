#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/RetainedBehaviour.h"
#include "platform/RetainedNode.h"
#include "render/TextFace.h"

namespace Nuvero::Game {

class UguiGlyphText;
class UguiStroke;

// One run of HUD text laid out as the immediate text path lays it, again only
// when a requested value, the resolved font or the zoom changed. After the
// frame's updates it re-applies itself when the font behind its key or the
// zoom changed, so a text set before the fonts existed shows without a new Set.
class UguiHudLabel : public Engine::Platform::RetainedBehaviour {
 public:
  using ScaledFont = Engine::Rendering::ScaledFont;
  static constexpr int32_t UnsetFontKey = std::numeric_limits<int32_t>::min();
  static constexpr Engine::Platform::Vector2 TopLeft{0, 1};

  static UguiHudLabel* Create(Engine::Platform::RetainedNode* parent, const std::string& name);

  void Set(int32_t labelFontKey, const std::u16string& value, int32_t labelX, int32_t labelY,
           int32_t labelAlign, int32_t argb, float offsetX);
  void Apply(const std::shared_ptr<ScaledFont>& font, int32_t zoom);
  void Show(bool visible);
  void LateUpdate() override;

  UguiGlyphText* Glyphs() const { return glyphs; }
  int32_t Layouts() const { return layouts; }
  const std::u16string& Text() const { return text; }
  int32_t Argb() const { return color; }
  const std::shared_ptr<ScaledFont>& AppliedFont() const { return appliedFont; }

 private:
  UguiGlyphText* glyphs = nullptr;
  UguiStroke* stroke = nullptr;
  int32_t fontKey = UnsetFontKey;
  std::u16string text;
  int32_t x = 0;
  int32_t y = 0;
  int32_t align = 0;
  int32_t color = 0;
  float pixelOffsetX = 0;
  std::shared_ptr<ScaledFont> appliedFont;
  int32_t appliedZoom = 0;
  // How many times the text was laid out.
  int32_t layouts = 0;
};

}  // namespace Nuvero::Game
