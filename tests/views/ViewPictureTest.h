#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/ClientFixture.h"
#include "core/GamePaths.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {

// The whole client on a 320 x 180 headless screen with the packaged fonts and pictures, for
// the pictures of the retained views: the listed client icons are banded placeholders.
class ViewPictureTest : public ClientTestOn {
 protected:
  ViewPictureTest() : ViewPictureTest(320, 180) {}
  // A larger screen, where the small font's texts show.
  ViewPictureTest(int32_t width, int32_t height) : ClientTestOn(width, height) {
    shotWidth = width;
    shotHeight = height;
  }
  // Starts the client, then puts the placeholders of `iconIds`, w x h with bands `band` wide,
  // in place once the start-up image loads have ended.
  void StartWithIcons(std::initializer_list<int32_t> iconIds, int32_t w, int32_t h, int32_t band) {
    Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
    host.Start(*root);
    Frames(3);
    Game::Graphics::CreateFont();
    Game::GameFont::InitRenderers();
    auto& icons = Game::IconManager::clientIcons;
    for (int32_t id : iconIds)
      icons[id] = Bands(w, h, 0x305080 + static_cast<uint32_t>(id) * 0x010203, 0xC0A040, band);
  }
  void TearDown() override {
    Game::UguiViews::SetEnabled(true);
    Game::IconManager::ResetForTests();
    ClientTestOn::TearDown();
    Game::GameFont::ResetForTests();
    Game::Graphics::ResetFontsForTests();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host.AdvanceFrame(0);
  }
  std::vector<uint8_t> Shot(const std::string& name, int& w, int& h) { return ShotOf(host, name, w, h); }
  // A legacy rectangle (screen units) in shot pixels, grown by one pixel all round.
  static inline int32_t shotWidth = 320;
  static inline int32_t shotHeight = 180;
  static Allowed ShotRect(int32_t x, int32_t y, int32_t w, int32_t h, const char* why) {
    const auto& data = Game::DataCenter::GetInstance();
    const double sx = static_cast<double>(shotWidth) / data.widthScreen;
    const double sy = static_cast<double>(shotHeight) / data.heightScreen;
    return {static_cast<int32_t>(x * sx) - 1, static_cast<int32_t>(y * sy) - 1,
            static_cast<int32_t>(w * sx) + 3, static_cast<int32_t>(h * sy) + 3, why};
  }
};

}  // namespace Nuvero::Testing
