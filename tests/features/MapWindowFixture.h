#pragma once

// A map window on the game screen of a ready map: the NPC templates named, the window's pictures
// and the screen's world reset around each test.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/Message.h"
#include "data/DataCenter.h"
#include "data/NpcTemplate.h"
#include "features/quests/MapWindow.h"
#include "game/GameWorldFixture.h"
#include "platform/PlatformTexture.h"
#include "render/SizedEntity.h"
#include "support/TempDataFolder.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Testing {

class MapWindowFixture : public GameWorldFixture {
 protected:
  // A grey picture of that size, as PNG bytes.
  static Bytes Png(int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0x80);
    return Engine::Platform::PlatformTexture::EncodePng(width, height, rgba);
  }
  void SetUp() override {
    folder.emplace("nuvero-mapwindow");
    GameWorldFixture::SetUp();
    UseTestFonts();
    MapWindow::ResetForTests();
    DataCenter::GetInstance().SetScreen(screen);
    UseReadyMap();
    auto& data = DataCenter::GetInstance();
    data.npcTemplates.clear();
    for (int16_t id = 0; id <= 102; ++id) {
      auto templ = std::make_shared<NpcTemplate>(id);
      templ->name = u"NPC " + std::u16string(1, static_cast<char16_t>(u'A' + id % 26));
      data.npcTemplates.push_back(templ);
    }
    screen->miniMapScale = 4;
  }
  void TearDown() override {
    SizedEntity::ResetImageLoaderForTests();
    window.reset();
    screen->windowStack.clear();
    MapWindow::ResetForTests();
    DataCenter::GetInstance().SetScreen(nullptr);
    DataCenter::GetInstance().npcTemplates.clear();
    DataCenter::GetInstance().worldMapNodes.clear();
    GameWorldFixture::TearDown();
    folder.reset();
  }

  // A map window on top of the game screen, its first frame's picture work done.
  void Open() {
    window = MapWindow::Create(screen.get());
    screen->OpenWindow(window);
    screen->topWindow = window.get();
    window->RunFrameLogic();
  }
  void ZoneList(const Bytes& payload) {
    Message msg(-6, payload);
    MapWindow::OnReceiveZoneList(msg);
  }
  void Tap(int32_t action, int32_t x = 0, int32_t y = 0, std::shared_ptr<ScrollView> view = nullptr) {
    window->OnClick(TouchRegion(action, 0, 0, 0, 0, std::move(view), window.get()), x, y);
  }
  std::vector<int32_t> Counts() const {
    std::vector<int32_t> counts;
    for (const auto& zone : window->zones) counts.push_back(zone.playerCount);
    return counts;
  }

  std::optional<Tests::TempDataFolder> folder;
  std::shared_ptr<MapWindow> window;
};

}  // namespace Nuvero::Game::Testing
