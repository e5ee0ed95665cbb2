/*
 * Lets render tests run against predictable text metrics and freshly reset global state. The
 * fixture resets the shared singletons when it is built and again in its teardown, so a test can
 * read the immediate target's layers and passes by index from zero. FakeFace supplies runs whose
 * widths and vertex counts follow from the character count, and the image helpers turn a colour
 * function into PNG bytes and then into a game image.
 */
#pragma once

#include <optional>

#include "data/GameSettings.h"
#include "support/TempDataFolder.h"
#include <gtest/gtest.h>
#include "core/MainThread.h"

#include <memory>
#include <vector>

#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "platform/PlatformTexture.h"
#include "platform/RetainedCanvas.h"
#include "platform/RetainedRenderer.h"
#include "render/EncodedTexture.h"
#include "render/GameImage.h"
#include "render/TextFace.h"
#include "render/UguiImmediate.h"
#include "render/UguiImmediateIsland.h"
#include "render/UguiMaterials.h"
#include "render/UguiPanel.h"
#include "views/UguiHudPanel.h"

namespace Nuvero::Game::Testing {

using Engine::Rendering::TextFace;

// A face whose runs are 6 pixels per character, ascent 8, descent 2.
class FakeFace : public TextFace {
 public:
  FakeFace() {
    Name = "fake";
    Ascent = 8;
    Descent = 2;
    CapHeight = 7;
  }
  bool UsesAlphaMask() const override { return alphaMask; }
  std::shared_ptr<Engine::Platform::PlatformTexture> Texture() override { return nullptr; }
  std::shared_ptr<Engine::Platform::RetainedFontAsset> CorvelFont() override { return asset; }
  // Six vertices go out per character, at x = i * 6 + k and y = 0, so "ab" yields 12 vertices with
  // x from 0 to 11. The position arguments are ignored, and tests count vertices by this factor of
  // six.
  void AppendGlyphs(Engine::Platform::RetainedMeshData& mesh, const std::u16string& text, float, float,
                    Engine::Platform::Color32 color) override {
    for (size_t i = 0; i < text.size(); ++i) {
      for (int k = 0; k < 6; ++k) {
        mesh.vertices.push_back({{static_cast<float>(i * 6 + k), 0}, color, {0, 0}});
      }
    }
  }
  float MeasureWidth(const std::u16string& text, float scaleX) override {
    return static_cast<float>(text.size()) * 6 * scaleX;
  }
  bool alphaMask = true;
  std::shared_ptr<Engine::Platform::RetainedFontAsset> asset =
      std::make_shared<Engine::Platform::RetainedFontAsset>();
};

// Fresh retained layer, immediate target and screen of 240 x 135 units for each test.
class RenderTest : public ::testing::Test {
 protected:
  // folder_ is an optional so that the folder is made here, after the reset, and not during member
  // initialisation. It is destroyed with the fixture, hence after TearDown has run its own reset.
  RenderTest() {
    ResetAll();
    // The settings block and anything cached live in a temporary folder.
    folder_.emplace("nuvero-render");
  }
  // The clock is put back here because ResetAll leaves it alone; a clock set by one test would
  // otherwise reach the next.
  void TearDown() override {
    ResetAll();
    EncodedTexture::SetClock(nullptr);
  }

  static void ResetAll() {
    // The test's thread plays the main thread.
    Engine::Platform::MainThread::InitializeOnLoad();
    GameSettings::ResetForTests();
    UguiImmediate::ResetForTests();
    Engine::Platform::RetainedRenderer::ResetForTests();
    Engine::Platform::RetainedScene::ResetForTests();
    UguiPanel::ResetForTests();
    UguiMaterials::ResetForTests();
    EncodedTexture::Uploaded.clear();
    DataCenter::ResetForTests();
    // The screen size is written after DataCenter is reset, so that it lands in the state the test
    // will use.
    DataCenter::GetInstance().widthScreen = 240;
    DataCenter::GetInstance().heightScreen = 135;
    UguiHudPanel::cachedZoomPercent.reset();
    GameScreen::isWaitingForMap = false;
  }

  // PNG bytes of a width x height picture whose pixel (x, y) has colour f(x, y).
  template <typename F>
  static ImageBytes Png(int width, int height, F f) {
    // The cast comes before the multiplication so that the product is formed in size_t, not int.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const uint32_t c = f(x, y);  // 0xRRGGBBAA
        uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        // The top byte is red: 0x11223344 is stored as 0x11, 0x22, 0x33, 0x44.
        p[0] = static_cast<uint8_t>(c >> 24);
        p[1] = static_cast<uint8_t>(c >> 16);
        p[2] = static_cast<uint8_t>(c >> 8);
        p[3] = static_cast<uint8_t>(c);
      }
    }
    return std::make_shared<const std::vector<uint8_t>>(
        Engine::Platform::PlatformTexture::EncodePng(width, height, rgba));
  }

  static std::shared_ptr<GameImage> Image(int width, int height) {
    return GameImage::CreateImage(Png(width, height, [](int, int) { return 0xFFFFFFFFu; }));
  }

  // Lists are read with at(), so an index that was not created throws. Layers and passes hidden
  // since an earlier frame can still be reached.
  static UguiImmediateLayer& Layer(int index) { return *UguiImmediate::Instance().Layers().at(index); }
  static UguiImmediatePass& Pass(int layer, int index) { return *Layer(layer).Passes().at(index); }

 private:
  std::optional<Tests::TempDataFolder> folder_;
};

}  // namespace Nuvero::Game::Testing
