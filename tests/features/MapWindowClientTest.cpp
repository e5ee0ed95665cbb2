// The map window in the whole client on the sample village: the HUD's mini-map opens it, it asks
// for the zone list and fetches the village's picture from the data site, a tap on a zone asks
// the server for it and the server's join puts the player there; its four tabs are compared with
// committed pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/CacheStore.h"
#include "data/GameSettings.h"
#include "features/SampleVillageFixture.h"
#include "features/quests/MapWindow.h"
#include "gamedata/SampleWorld.h"
#include "mapdata/MapPictures.h"
#include "support/BridgeClient.h"
#include "testserver/HttpSite.h"
#include "testserver/MapWorld.h"
#include "ui/ScrollView.h"

namespace Nuvero::Testing {
namespace {

// The quiet village with nine zones of players.
const char* const ZonedVillage =
    "map 0\nzone 0\nspawn 640 380\nsample village\n"
    "npc 2 820 380\n"
    "zones 5 21 26 0 3 8 12 2 1\n";

class MapWindowClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    script = Tools::MapScript::Parse(ZonedVillage, {});
    world = std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{script});
    site = std::make_unique<Tools::HttpSite>(server.Port());
    site->SetImage("map/0.png", script.smallPicture);
    DataCenter::GetInstance().dataUrl = site->BaseUrl();
    // The world map's pack came with the start-up downloads.
    std::vector<Tools::MapPictures::Node> nodes;
    for (const auto& node : Tools::SampleWorld::Small().worldMapNodes) nodes.push_back({node.x, node.y});
    Game::CacheStore::Write("mapmini_0", Tools::MapPictures::WorldPicture(nodes));
    Game::CacheStore::Write("mapmini_1", Tools::MapPictures::NodeMarker());
  }
  void TearDown() override {
    // The window's pictures go before the client's textures and queues.
    Game::MapWindow::ResetForTests();
    SampleVillageFixture::TearDown();
    site->Stop();
  }
  Game::MapWindow* Window() const { return dynamic_cast<Game::MapWindow*>(Screen()->topWindow); }
  size_t PictureRequests() const {
    size_t n = 0;
    for (const auto& path : site->Requests()) n += path == "/img/zoom4/map/0.png" ? 1 : 0;
    return n;
  }
  // Taps the mini-map through the bridge and waits for the window and its picture.
  bool OpenFromTheMiniMap() {
    const auto click = Get("/click?id=9002");
    if (click["ok"] != true) return false;
    return FrameUntil([&] {
      const auto* window = Window();
      return window && window->MapViewAt(0) && window->MapViewAt(0)->width > 1;
    });
  }
  void SelectTab(int32_t tab) {
    Window()->SelectTab(tab);
    Settle();
    AtTheBlinksShowingPhase();
  }
  // The current map's world label on show, the player's dot in its blue phase: the next frame is
  // the same from run to run.
  void AtTheBlinksShowingPhase() {
    DataCenter::GetInstance().gameTick = 40;
    Frame();
  }

  Tools::MapScript script;
  std::unique_ptr<Tools::HttpSite> site;
};

TEST_F(MapWindowClientTest, TheMiniMapOpensTheWindowAndAZoneTapJoinsThatZone) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  ASSERT_TRUE(OpenFromTheMiniMap());
  EXPECT_EQ(Get("/state")["activeWindow"], "MapWindow");
  EXPECT_EQ(Requests({-6}, 1), std::vector<std::string>{Hex({0xFA, 0x00, 0x00})});
  // The picture was missing: fetched once, then the view took its size.
  EXPECT_EQ(PictureRequests(), 1u);
  EXPECT_EQ(Window()->MapViewAt(0)->width, 215);
  EXPECT_EQ(Window()->MapViewAt(0)->height, 150);

  // The server's zone list fills the grid.
  ASSERT_TRUE(
      FrameUntil([&] { return Window()->zones.size() == 9 && Window()->zones[2].playerCount == 26; }));
  EXPECT_EQ(Window()->population, 78);
  EXPECT_EQ(Window()->currentZone, 0);

  // A tap on zone 2's cell, through the bridge: the request, then the join in zone 2.
  const auto grid = RegionOf(Get("/state"), Game::MapWindow::ZoneGridAction);
  ASSERT_TRUE(grid.has_value());
  const int x = grid->first - 40 + 2 * 26 + 13;
  const int y = grid->second - 40 + 13;
  ASSERT_EQ(Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y))["ok"], true);
  EXPECT_EQ(Requests({-7}, 1), std::vector<std::string>{Hex({0xF9, 0x00, 0x01, 0x02})});
  ASSERT_TRUE(FrameUntil([&] { return Screen()->zoneID == 2 && Screen()->IsMapReady(); }));
}

TEST_F(MapWindowClientTest, TheMenuActionsOpenTheWindowToo) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  for (const int32_t action : {1031, 1086}) {
    Screen()->OnAction(action, {}, nullptr);
    ASSERT_TRUE(FrameUntil([&] { return Window() != nullptr; })) << action;
    EXPECT_EQ(Game::MapWindow::instance.lock().get(), Window()) << action;
    Window()->Close();
    ASSERT_TRUE(FrameUntil([&] { return Window() == nullptr; })) << action;
    // The closed window is no longer kept by anything.
    EXPECT_TRUE(Game::MapWindow::instance.expired()) << action;
  }
}

TEST_F(MapWindowClientTest, WithoutMapPicturesNothingIsFetched) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  Game::GameSettings::GetInstance().WriteBoolean(18, true);
  ASSERT_EQ(Get("/click?id=9002")["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Window() != nullptr && Window()->MapViewAt(0) != nullptr; }));
  Settle();
  EXPECT_EQ(PictureRequests(), 0u);
  EXPECT_EQ(Window()->MapViewAt(0)->width, 1);
  EXPECT_EQ(Game::MapWindow::MapImage(), nullptr);
  Game::GameSettings::GetInstance().WriteBoolean(18, false);
}

TEST_F(MapWindowClientTest, TheFourTabs) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  ASSERT_TRUE(OpenFromTheMiniMap());
  ASSERT_TRUE(
      FrameUntil([&] { return Window()->zones.size() == 9 && Window()->zones[2].playerCount == 26; }));
  Settle();
  AtTheBlinksShowingPhase();
  // The village's picture with the zone block, the markers and the NPC list.
  ExpectViewMatchesItsPictureAndTheWindow(*Window(), "map_window_current.png");
  // Twelve zones, the player in the last: the grid scrolls to its row and shows zones 9 to 11.
  const std::vector<uint8_t> twelve{12, 11, 90, 12, 0, 1, 1, 2, 2, 3,  3,  4,  4,  5,
                                    5,  6,  6,  7,  7, 8, 8, 9, 9, 21, 10, 26, 11, 10};
  Game::Message zoneList(-6, twelve);
  Game::MapWindow::OnReceiveZoneList(zoneList);
  Settle();
  AtTheBlinksShowingPhase();
  ExpectViewMatchesItsPictureAndTheWindow(*Window(), "map_window_current_twelve_zones.png");
  SelectTab(1);
  // The world map with the village's node.
  ExpectViewMatchesItsPictureAndTheWindow(*Window(), "map_window_world.png");
  // Two clans hold three territories (the later owner of map 80 holds it).
  Game::DataWriter owners;
  owners.WriteByte(3);
  for (const auto& [clan, map] :
       std::vector<std::pair<std::u16string, int16_t>>{{u"Mây", 80}, {u"Gió", 80}, {u"Mây", 79}}) {
    owners.WriteUTF(clan);
    owners.WriteShort(map);
  }
  Game::Message msg(-123, owners.ToByteArray());
  Screen()->OnReceiveTerritoryOwners(msg);
  SelectTab(2);
  // The territories, two held and the others neutral, and the clans' statistics.
  ExpectViewMatchesItsPictureAndTheWindow(*Window(), "map_window_territory.png");
  SelectTab(3);
  // The quick finder's list.
  // The window's own painting draws the list's scroll bar inside the list's clip, where it never
  // shows; the view shows it beside the list.
  const auto& list = *Window()->QuickFindViews()[0];
  const double sx = 1280.0 / DataCenter::GetInstance().widthScreen;
  const double sy = 720.0 / DataCenter::GetInstance().heightScreen;
  const int32_t barX = Window()->GetScreenX() + list.cx + list.width + 5;
  const int32_t barY = Window()->GetScreenY() + list.cy;
  ExpectViewMatchesItsPictureAndTheWindow(
      *Window(), "map_window_quickfind.png",
      {{static_cast<int32_t>(barX * sx) - 2, static_cast<int32_t>(barY * sy) - 2,
        static_cast<int32_t>(2 * sx) + 4, static_cast<int32_t>(list.height * sy) + 4,
        "the list's scroll bar"},
       // Two lines of the first row's lower edge take their shades a pixel apart.
       {static_cast<int32_t>((barX - list.width - 5) * sx) - 2, static_cast<int32_t>((barY + 14) * sy),
        static_cast<int32_t>(list.width * sx) + 4, static_cast<int32_t>(8 * sy),
        "the first row's lower edge"}});
}

}  // namespace
}  // namespace Nuvero::Testing
