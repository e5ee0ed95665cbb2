// The character window's potential and skill tabs in the whole client on the sample village:
// the statistics the test server answers fill the potential tab, its requests are checked as
// the server receives them, and both tabs are compared with committed pictures.
#include <memory>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/items/CharacterWindow.h"
#include "features/items/SkillInfoPopup.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Testing {
namespace {

// The quiet village whose statistics end inside defence value 9.
const char* const CutStatsVillage =
    "map 0\nzone 0\nspawn 640 380\nsample village\nnpc 2 820 380\non 63 stats 5 2 13 10 20 30 9\n";

class CharacterPointsClientTest : public SampleVillageFixture {
 protected:
  void TearDown() override {
    window.reset();
    SampleVillageFixture::TearDown();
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
  std::string Request(int8_t cmd) {
    const auto found = Requests(std::set<int8_t>{cmd}, 1);
    return found.empty() ? std::string() : found.front();
  }

  std::shared_ptr<Game::CharacterWindow> window;
};

TEST_F(CharacterPointsClientTest, TheStatsAnswerFillsThePotentialTabAndAddSendsTheNewTotals) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  OpenOnPotentialTab();
  ASSERT_FALSE(Request(63).empty());
  ASSERT_TRUE(FrameUntil([&] { return window->isInfoLoaded; }, 300));
  EXPECT_EQ(window->remainingPotentialPoints, 5);
  EXPECT_EQ(window->statTextBoxes[0]->GetIntValue(), 13);
  Click(Game::CharacterWindow::StrengthPlusAction);
  Click(Game::CharacterWindow::StrengthPlusAction);
  Click(Game::CharacterWindow::AddPointsAction);
  // 15, 10, 20, 30.
  EXPECT_EQ(Request(62), Hex({0x3E, 0x00, 0x08, 0x00, 0x0F, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E}));
  Settle();
  ExpectMatchesFixture("character_potential.png");

  // The skill tab, the description of the first skill open over it.
  window->sideTabBar->tabStrip->selectedIndex = Game::CharacterWindow::SkillSideTab;
  Click(Game::CharacterWindow::SideTabAction);
  ASSERT_FALSE(window->skills.empty());
  auto& list = *window->GetListViews(Game::CharacterWindow::SkillSideTab)[0];
  list.selectedIndex = 0;
  window->RebuildAllTouchRegions();
  window->touchRegions->lastReleasePoint.SetXY(window->cx + list.cx + 10, window->cy + list.cy + 10);
  Click(Game::CharacterWindow::SkillListAction);
  EXPECT_NE(dynamic_cast<Game::SkillInfoPopup*>(window->popup.get()), nullptr);
  Settle();
  ExpectMatchesFixture("character_skills.png");
}

TEST_F(CharacterPointsClientTest, AStatsAnswerCutInsideItsDefenceValuesLeavesTheWindowAsItWas) {
  world = std::make_unique<Tools::MapWorld>(
      std::vector<Tools::MapScript>{Tools::MapScript::Parse(CutStatsVillage, {})});
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  OpenOnPotentialTab();
  ASSERT_FALSE(Request(63).empty());
  Settle();
  EXPECT_FALSE(window->isInfoLoaded);
  EXPECT_EQ(window->baseStrength, 0);
  EXPECT_EQ(window->statTextBoxes[0]->GetIntValue(), 0);
}

}  // namespace
}  // namespace Nuvero::Testing
