// The pre-game screens' scenery layers through the factory the world installs.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "data/DataCenter.h"
#include "render/Graphics.h"
#include "screens/CheckVersionScreen.h"
#include "screens/PreGameScreen.h"
#include "screens/SceneryLayers.h"
#include "world/ScreenEffects.h"

namespace Nuvero::Testing {
namespace {

using Game::DataCenter;
using Game::SceneryLayer;

// What the fake layers were made with and what they were asked to do, in order.
struct Record {
  std::vector<SceneryLayer::Layout> made;
  std::vector<int> updated;
  std::vector<int> painted;
  // Layer indices start at 0, so -1 matches none and no layer fails.
  int failingLayer = -1;
};

class FakeLayer : public SceneryLayer {
 public:
  FakeLayer(Record& record, int index) : record(record), index(index) {}
  void Update() override {
    // Throws before recording, so a failing layer's index never appears in the updated list.
    if (index == record.failingLayer) throw std::runtime_error("layer failed");
    record.updated.push_back(index);
  }
  void Paint(Game::Graphics&) override { record.painted.push_back(index); }

  // Refers to the fixture's record, which outlives the screens because they are locals of the test
  // bodies.
  Record& record;
  int index;
};

// The using declaration makes PaintScenery public, so a test can call it without a full paint.
class PlainPreGame : public Game::PreGameScreen {
 public:
  using PreGameScreen::PaintScenery;
};

class VersionCheck : public Game::CheckVersionScreen {
 public:
  using CheckVersionScreen::PaintScenery;
};

class SceneryLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& data = DataCenter::GetInstance();
    // Set before a screen is built, because the layouts take their field size from here.
    data.widthScreen = 960;
    data.heightScreen = 540;
    SceneryLayer::InstallFactory([this](const SceneryLayer::Layout& layout) -> std::unique_ptr<SceneryLayer> {
      record.made.push_back(layout);
      // The layout is already stored, so size minus one is this layer's index: the first gets 0.
      return std::make_unique<FakeLayer>(record, static_cast<int>(record.made.size()) - 1);
    });
  }
  // The test factory captures this fixture, so it is replaced before the fixture is destroyed.
  void TearDown() override { Game::ScreenEffects::Install(); }

  Record record;
};

TEST_F(SceneryLayersTest, APreGameScreenMakesFiveLayersOfEffectTwoOverTheWholeScreen) {
  PlainPreGame screen;
  // Nothing has been updated or painted yet: the layers are made while the screen is constructed.
  ASSERT_EQ(record.made.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const auto& layout = record.made[static_cast<size_t>(i)];
    EXPECT_EQ(layout.effectId, 2);
    EXPECT_EQ(layout.maxDx, 1);
    EXPECT_EQ(layout.baseDy, 0);
    EXPECT_EQ(layout.motion, 1);
    EXPECT_EQ(layout.slotIndex, i);
    EXPECT_EQ(layout.slotCount, 5);
    EXPECT_EQ(layout.fieldWidth, 960);
    EXPECT_EQ(layout.fieldHeight, 540);
  }
  screen.Update();
  EXPECT_EQ(record.updated, (std::vector<int>{0, 1, 2, 3, 4}));
  Game::Graphics g;
  screen.PaintScenery(g);
  EXPECT_EQ(record.painted, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(SceneryLayersTest, AFailingLayerEndsThatTicksPassAndTheNextTickStartsAgain) {
  PlainPreGame screen;
  record.failingLayer = 2;
  screen.Update();
  // Layer 2 throws, so 3 and 4 are skipped for this tick, and the exception does not leave Update.
  EXPECT_EQ(record.updated, (std::vector<int>{0, 1}));
  record.failingLayer = -1;
  screen.Update();
  // The list keeps growing across ticks: 0, 1 from the failed pass, then a full pass from 0 to 4.
  EXPECT_EQ(record.updated, (std::vector<int>{0, 1, 0, 1, 2, 3, 4}));
}

TEST_F(SceneryLayersTest, TheVersionCheckScreenPaintsNoScenery) {
  VersionCheck screen;
  Game::Graphics g;
  screen.PaintScenery(g);
  EXPECT_TRUE(record.painted.empty());
}

TEST_F(SceneryLayersTest, WithoutAFactoryAScreenHasNoLayers) {
  // An empty factory has to be installed before the screen is constructed, since that is when
  // layers are made.
  SceneryLayer::InstallFactory({});
  PlainPreGame screen;
  EXPECT_EQ(screen.sceneryLayers.Size(), 0);
  // Updating with no layers must pass without an exception.
  screen.Update();
}

}  // namespace
}  // namespace Nuvero::Testing
