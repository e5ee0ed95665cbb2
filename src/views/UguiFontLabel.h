/*
 * Declares a label that keeps its text, position and colour together with the font and zoom last
 * applied, so that the refresh in each LateUpdate can be skipped cheaply when nothing differs.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/RetainedBehaviour.h"
#include "platform/RetainedNode.h"
#include "render/TextFace.h"

namespace Nuvero::Game {

class UguiGlyphText;
class UguiStroke;

// A run of text in a font chosen by a callback; applied at once when set.
class UguiFontLabel : public Engine::Platform::RetainedBehaviour {
 public:
  using ScaledFont = Engine::Rendering::ScaledFont;
  using FontSource = std::function<std::shared_ptr<ScaledFont>()>;
  static constexpr Engine::Platform::Vector2 TopLeft{0, 1};

  static UguiFontLabel* Create(Engine::Platform::RetainedNode* parent, const std::string& name,
                               FontSource fontSource);

  void Set(const std::u16string& value, int32_t px, int32_t py, int32_t alignment, int32_t argb);
  const std::u16string& Text() const { return text; }
  void Refresh();
  std::shared_ptr<ScaledFont> ResolveFont();
  void Show(bool visible);
  void LateUpdate() override { Refresh(); }

 private:
  UguiGlyphText* glyphs = nullptr;
  UguiStroke* stroke = nullptr;
  FontSource fontSource;
  std::u16string text;
  // As ARGB, -1 is 0xFFFFFFFF, opaque white.
  int32_t x = 0, y = 0, align = 0, color = -1;
  // Starts true so that the first Refresh lays out even if Set receives exactly these defaults.
  bool dirty = true;
  std::shared_ptr<ScaledFont> resolvedFont;
  int32_t resolvedFontZoom = 0;
  // Tells a font resolved to null from one not yet asked for.
  bool resolved = false;
  std::shared_ptr<ScaledFont> appliedFont;
  int32_t appliedZoom = 0;
};

}  // namespace Nuvero::Game
