#pragma once

#include <memory>
#include <string>

#include "RenderTestSupport.h"
#include "core/GamePaths.h"
#include "core/TextUtils.h"
#include "render/GameFont.h"
#include "render/GlyphMetricsTable.h"
#include "render/Graphics.h"
#include "render/TextRenderer.h"

namespace Nuvero::Game::Testing {

using Engine::Platform::GamePaths;

// A face of a fixed width per character (every character, newlines included).
class FixedFace : public FakeFace {
 public:
  explicit FixedFace(float perCharacter) : perChar(perCharacter) {}
  float MeasureWidth(const std::u16string& text, float scaleX) override {
    return static_cast<float>(text.size()) * perChar * scaleX;
  }
  float perChar;
};

// Fonts reset around every test; the packaged fonts come from the build's assets.
class FontTest : public RenderTest {
 protected:
  FontTest() { ResetFonts(); }
  void TearDown() override {
    ResetFonts();
    Engine::Platform::GamePaths::ResetForTests();
    RenderTest::TearDown();
  }
  static void ResetFonts() {
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    Engine::Rendering::GlyphMetricsTable::ResetForTests();
    Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  }
  // Every font type measures perCharacter pixels per character (scale 1).
  static std::shared_ptr<FixedFace> UseFixedFace(float perCharacter) {
    auto face = std::make_shared<FixedFace>(perCharacter);
    Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace = face;
    Graphics::fontAtlasZoom = 1;
    GameFont::InitRenderers();
    return face;
  }
  static void UsePackagedFonts() {
    Graphics::CreateFont();
    GameFont::InitRenderers();
  }
};

}  // namespace Nuvero::Game::Testing
