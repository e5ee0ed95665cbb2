/*
 * Layers fixed-width fonts over the screen and clock of UiTest, and keeps the static font state of
 * Graphics, GameFont and GlyphMetricsTable from passing between tests.
 */
#pragma once

#include <memory>

#include "UiTestSupport.h"
#include "render/FontTestSupport.h"

namespace Nuvero::Game::Testing {

// The 480 x 270 layout with fonts that measure 8 pixels (2 units) per character.
class WidgetTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Clears what an earlier test may have left before the new face goes in.
    ResetFonts();
    face = std::make_shared<FixedFace>(8);
    Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace = face;
    Graphics::fontAtlasZoom = 1;
    GameFont::InitRenderers();
  }
  void TearDown() override {
    ResetFonts();
    Engine::Platform::GamePaths::ResetForTests();
    UiTest::TearDown();
  }
  static void ResetFonts() {
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    Engine::Rendering::GlyphMetricsTable::ResetForTests();
  }
  std::shared_ptr<FixedFace> face;
};

}  // namespace Nuvero::Game::Testing
