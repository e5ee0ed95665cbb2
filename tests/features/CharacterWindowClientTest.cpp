// The character window in the whole client on the sample village: the statistics the test
// server answers fill the potential tab, its requests are checked as the server receives them,
// and the potential and skill tabs are compared with committed pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/LoginFlowFixture.h"
#include "features/items/CharacterWindow.h"
#include "features/items/SkillInfoPopup.h"
#include "game/HudPanel.h"
#include "support/BridgeClient.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Testing {
namespace {

using Tools::ToHex;

// The village with nobody moving about.
const char* const QuietVillage = "map 0\nzone 0\nspawn 640 380\nsample village\n";
// The same village whose statistics end inside defence value 9.
const char* const CutStatsVillage =
    "map 0\nzone 0\nspawn 640 380\nsample village\non 63 stats 5 2 13 10 20 30 9\n";

class CharacterWindowClientTest : public BridgedLoginFixture {
 protected:
  void SetUp() override {
    BridgedLoginFixture::SetUp();
    oldDataUrl = DataCenter::GetInstance().dataUrl;
    PaintSampleWorld();
    Game::Utils::SeedRandom(7);
    oldFrameRate = Game::HudPanel::hooks.frameRate;
    Game::HudPanel::hooks.frameRate = [] { return 60; };
  }
  void TearDown() override {
    window.reset();
    Game::HudPanel::hooks.frameRate = oldFrameRate;
    BridgedLoginFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
  }
  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }

  bool EnterTheVillage(const char* script) {
    world =
        std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{Tools::MapScript::Parse(script, {})});
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    DataCenter::GetInstance().dataWayPoint = world->WayPointRows();
    if (!EnterWithNewCharacter()) return false;
    if (!FrameUntil([&] { return Screen()->IsMapReady(); }, 300)) return false;
    Settle();
    seen = server.Frames().size();
    return true;
  }
  void Settle() {
    Game::MapNameBanner::GetInstance().Clear();
    for (int i = 0; i < 120; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // The own window on the potential tab; its first press asks for the statistics.
  void OpenOnPotentialTab() {
    window = Game::CharacterWindow::CreateForOwnCharacter(Screen().get());
    Screen()->OpenWindow(window);
    window->SelectTab(0);
    window->sideTabBar->tabStrip->selectedIndex = Game::CharacterWindow::PotentialSideTab;
    Click(Game::CharacterWindow::SideTabAction);
  }
  void Click(int32_t actionId) {
    window->OnClick(Game::TouchRegion(actionId, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  }
  // The first frame of `cmd` the server received since the last call, as hex.
  std::string Request(int8_t cmd) {
    std::string found;
    FrameUntil(
        [&] {
          const auto frames = server.Frames();
          for (; seen < frames.size() && found.empty(); ++seen)
            if (frames[seen].cmd == cmd) found = ToHex(frames[seen].raw);
          return !found.empty();
        },
        300);
    return found;
  }
  // The village's figures and lights go on beside the window at the machine's speed.
  void ExpectMatchesFixture(const std::string& name) { ExpectShotNearFixture(host, name, 100); }

  std::unique_ptr<Tools::MapWorld> world;
  std::shared_ptr<Game::CharacterWindow> window;
  std::string oldDataUrl;
  std::function<int32_t()> oldFrameRate;
  size_t seen = 0;
};

TEST_F(CharacterWindowClientTest, TheStatsAnswerFillsThePotentialTabAndAddSendsTheNewTotals) {
  ASSERT_TRUE(EnterTheVillage(QuietVillage));
  OpenOnPotentialTab();
  ASSERT_FALSE(Request(63).empty());
  ASSERT_TRUE(FrameUntil([&] { return window->isInfoLoaded; }, 300));
  EXPECT_EQ(window->remainingPotentialPoints, 5);
  EXPECT_EQ(window->statTextBoxes[0]->GetIntValue(), 13);
  Click(Game::CharacterWindow::StrengthPlusAction);
  Click(Game::CharacterWindow::StrengthPlusAction);
  Click(Game::CharacterWindow::AddPointsAction);
  // 15, 10, 20, 30.
  EXPECT_EQ(Request(62), ToHex({0x3E, 0x00, 0x08, 0x00, 0x0F, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E}));
  Settle();
  ExpectMatchesFixture("character_potential.png");

  // The skill tab, its description open over the first skill when there is one.
  window->sideTabBar->tabStrip->selectedIndex = Game::CharacterWindow::SkillSideTab;
  Click(Game::CharacterWindow::SideTabAction);
  if (!window->skills.empty()) {
    auto& list = *window->GetListViews(Game::CharacterWindow::SkillSideTab)[0];
    list.selectedIndex = 0;
    window->RebuildAllTouchRegions();
    window->touchRegions->lastReleasePoint.SetXY(window->cx + list.cx + 10, window->cy + list.cy + 10);
    Click(Game::CharacterWindow::SkillListAction);
    EXPECT_NE(dynamic_cast<Game::SkillInfoPopup*>(window->popup.get()), nullptr);
  }
  Settle();
  ExpectMatchesFixture("character_skills.png");
}

TEST_F(CharacterWindowClientTest, AStatsAnswerCutInsideItsDefenceValuesLeavesTheWindowAsItWas) {
  ASSERT_TRUE(EnterTheVillage(CutStatsVillage));
  OpenOnPotentialTab();
  ASSERT_FALSE(Request(63).empty());
  Settle();
  EXPECT_FALSE(window->isInfoLoaded);
  EXPECT_EQ(window->baseStrength, 0);
  EXPECT_EQ(window->statTextBoxes[0]->GetIntValue(), 0);
}

}  // namespace
}  // namespace Nuvero::Testing
