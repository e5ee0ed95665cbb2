#pragma once

#include <memory>
#include <string>

#include "platform/RetainedElements.h"
#include "render/TextFace.h"

namespace Nuvero::Game {

// A text element that draws one run with the game's own glyph faces.
class UguiGlyphText : public Engine::Platform::RetainedText {
 public:
  using ScaledFont = Engine::Rendering::ScaledFont;

  // Binds the run; marks only what changed (nothing for the same font object and
  // an equal text, the vertices for another scale of the same face, the font
  // asset, material and vertices for another face).
  void SetRun(const std::shared_ptr<ScaledFont>& scaledFont, const std::u16string& value);

  const std::shared_ptr<ScaledFont>& RunFont() const { return runFont; }
  const std::u16string& RunText() const { return runText; }

  std::shared_ptr<Engine::Platform::PlatformTexture> MainTexture() const override;
  // Glyphs are rasterised at the size the target shows them.
  bool UsesPixelScale() const override { return true; }

 protected:
  void OnPopulateMesh(Engine::Platform::RetainedMeshData& mesh, const Engine::Platform::RectF& rect) override;

 private:
  std::shared_ptr<ScaledFont> runFont;
  std::u16string runText;
};

}  // namespace Nuvero::Game
