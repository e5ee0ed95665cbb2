/*
 * Checks how the DataCenter singleton sizes its screen, takes over a server and answers lookups
 * before any game data is loaded. The tests reach it through GetInstance, and SetServer also
 * writes to Session::instance and to the cache, so a test can change state that lives longer than
 * itself. CacheFixture supplies the cache path and the file reader used to see what was stored.
 */
#include "data/DataCenter.h"

#include <gtest/gtest.h>

#include "data/CacheFixture.h"
#include "data/Server.h"
#include "net/Session.h"
#include "screens/CheckVersionScreen.h"
#include "data/EffectTemplate.h"

namespace Nuvero::Game {
namespace {

using Tests::CacheFixture;

class DataCenterTest : public CacheFixture {};

TEST_F(DataCenterTest, CreateScreenSizesTheScreenAndTheCover) {
  struct Case {
    int32_t width, height, screenW, screenH, coverW, coverH;
  };
  // The cover is four times the smallest 16:9 area that contains the screen. For 1000x720 the
  // height decides: 720 * 4 = 2880, and 2880 * 16 / 9 = 5120. For 640x100 the width decides: 2560
  // wide and 1440 high. A size of 0x0 falls back to 480x270.
  const Case cases[] = {
      {0, 0, 480, 270, 1920, 1080},
      {1280, 720, 1280, 720, 5120, 2880},
      {1000, 720, 1000, 720, 5120, 2880},
      {640, 100, 640, 100, 2560, 1440},
  };
  auto& data = DataCenter::GetInstance();
  for (const auto& c : cases) {
    data.CreateScreen(0, c.width, c.height);
    EXPECT_EQ(data.widthScreen, c.screenW);
    EXPECT_EQ(data.heightScreen, c.screenH);
    EXPECT_EQ(data.coverWidth, c.coverW) << c.width << "x" << c.height;
    EXPECT_EQ(data.coverHeight, c.coverH) << c.width << "x" << c.height;
  }
  EXPECT_TRUE(std::dynamic_pointer_cast<CheckVersionScreen>(data.currentScreen));
  auto pointer = data.tutorialPointer;
  data.CreateScreen(0, 0, 0);
  EXPECT_EQ(data.tutorialPointer, pointer);  // made once
}

TEST_F(DataCenterTest, SetServerTakesVersionsKeyAndAddress) {
  auto& data = DataCenter::GetInstance();
  const std::string oldKey = Session::instance->keyApp;
  auto server = std::make_shared<Server>();
  server->ip = "play.example.test";
  server->port = 2910;
  // A version1 of -1 is not copied: VER1 becomes 8386, while version2 arrives in VER2 as given.
  server->version1 = -1;
  server->version2 = 140;
  server->arrayData = {u"k", u"c"};
  data.SetServer(server);
  EXPECT_EQ(data.VER1, 8386);
  EXPECT_EQ(data.VER2, 140);
  EXPECT_EQ(Session::instance->keyApp, oldKey);  // two extra values: key unchanged
  EXPECT_EQ(data.ipServer, "play.example.test");
  EXPECT_EQ(data.portServer, 2910);
  EXPECT_EQ(data.currentServer, server);
  const auto stored = FileBytes(CacheFile("arr_server"));
  EXPECT_EQ(std::string(stored.begin(), stored.end()), "play.example.test:2910");

  server->arrayData = {u"k", u"c", u"appkey"};
  data.SetServer(server);
  EXPECT_EQ(Session::instance->keyApp, "appkey");
  // The session outlives this test, so its key is put back by hand.
  Session::instance->keyApp = oldKey;
}

TEST_F(DataCenterTest, DefaultsAndLookups) {
  auto& data = DataCenter::GetInstance();
  EXPECT_EQ(data.portServer, 2907);
  EXPECT_EQ(data.VER1, 81);
  EXPECT_EQ(data.VER2, 131);
  EXPECT_EQ(data.imagePath, "img/zoom");
  data.zoomLevel(7);
  EXPECT_EQ(data.zoomLevel(), 4);
  EXPECT_EQ(data.newBacKhoaUpgradeVuKhi.size(), 66u);
  EXPECT_EQ(data.newBacKhoaGhepDa, (std::vector<int32_t>{135895444, 543581776, 2147327104, 2147327104,
                                                         2147327104, 2147327104, 2147327104}));
  // This is 2^38, beyond 32 bits, so the points need int64_t where the costs above fit int32_t.
  EXPECT_EQ(data.newPointGhepDa.back(), 274877906944);
  EXPECT_EQ(data.newPointUpgradeVuKhi.size(), 55u);
  EXPECT_EQ(data.newPointUpgradeTrangBi.size(), 50u);
  EXPECT_EQ(data.newPointUpgradePhuKien.size(), 49u);

  data.effectTemplates.push_back(std::make_shared<EffectTemplate>(0));
  data.effectTemplates[0]->name = u"x";
  EXPECT_EQ(data.GetEffectTemplate(0)->name, u"x");
  // Ids on either side of the one-entry table get a blank template that carries the requested id
  // and is not added to the table.
  for (int32_t id : {-1, 1}) {
    auto blank = data.GetEffectTemplate(id);
    EXPECT_EQ(blank->id, id);
    EXPECT_EQ(blank->name, u"");
  }
  EXPECT_EQ(data.effectTemplates.size(), 1u);

  EXPECT_FALSE(DataCenter::HasFullData());
  EXPECT_EQ(DataCenter::fullDataState, 2);
}

}  // namespace
}  // namespace Nuvero::Game
