// A viewed disciple's window, page by page, painted on a small headless screen against committed
// pictures: its bar has four pages and its potential page no buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ClientFixture.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "data/DataNameClass.h"
#include "data/PhanThan.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "game/GameScreen.h"
#include "mods/TabTroThu.h"
#include "ui/MainScreen.h"
#include "ui/TextBox.h"
#include "views/ScreenshotCompare.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

using Game::TabTroThu;

class TabTroThuScreenshotTest : public PaintedClientTest {
 protected:
  TabTroThuScreenshotTest() : PaintedClientTest(480, 270, "nuvero-disciple-shot") {}
  void SetUp() override {
    PaintedClientTest::SetUp();
    Game::Character::GetInstance()->name = u"Sasuke";
    auto& data = Game::DataCenter::GetInstance();
    data.exps = {0, 100, 300, 600};
    data.charClassNames = {std::make_shared<Game::DataNameChar>(0), std::make_shared<Game::DataNameChar>(1)};
    data.charClassNames[1]->name = u"Kiếm";
    data.elementNames = {std::make_shared<Game::DataNameClass>(0), std::make_shared<Game::DataNameClass>(1)};
    data.elementNames[1]->name = u"Lôi";
    auto templ = std::make_shared<Game::SkillTemplate>(1);
    templ->name = u"Chém";
    templ->levelMax = 3;
    templ->idIcon = 1;
    data.skillTemplates = {nullptr, templ};
    for (int8_t level = 1; level <= 2; ++level) {
      auto skill = std::make_shared<Game::Skill>();
      skill->idTemplate = 1;
      skill->level = level;
      skill->levelNeed = static_cast<int16_t>(level * 2);
      skill->mpUse = 4;
      skill->coolDown = 800;
      skill->rangeNgang = 60;
      skill->maxTarget = 1;
      data.skills.push_back(skill);
    }
  }
  void TearDown() override {
    if (screen) screen->windowStack.clear();
    auto& data = Game::DataCenter::GetInstance();
    data.exps.clear();
    data.charClassNames.clear();
    data.elementNames.clear();
    data.skillTemplates.clear();
    data.skills.clear();
    Game::GameScreen::ResetForTests();
    PaintedClientTest::TearDown();
  }
  // Frames without a game tick, at a fixed pose frame of the figure.
  void Expect(const std::string& name) {
    Game::DataCenter::GetInstance().gameTick = 4;
    for (int i = 0; i < 3; ++i) host.AdvanceFrame(0);
    ExpectMatchesFixture(name);
  }
};

TEST_F(TabTroThuScreenshotTest, TheFourPagesOfAViewedDisciple) {
  auto disciple = std::make_shared<Game::Character>();
  disciple->idEntity = -2002;
  disciple->name = u"Konohamaru";
  disciple->idClass = 1;
  disciple->idhe = 1;
  disciple->exp = 250;
  disciple->hp = disciple->hpFull = 900;
  disciple->mp = disciple->mpFull = 300;
  disciple->arrItemBody.assign(TabTroThu::BodySlots, nullptr);
  disciple->infoPhanThan = std::make_shared<Game::PhanThan>();
  disciple->infoPhanThan->perBonusExp = 10;
  auto window = Game::MakeBagTabWindow<TabTroThu>(screen.get(), TabTroThu::TenTab(u"Naruto", disciple->name),
                                                  disciple, true);
  window->pointTiemNang = 3;
  for (int32_t row = 0; row < 4; ++row) window->textBoxes[static_cast<size_t>(row)]->SetText(10 + 5 * row);
  window->optionPT[0] = 1000;
  window->skills = {Game::DataCenter::GetInstance().skills[0]->CloneSkill()};
  screen->OpenWindow(window);
  const char* names[] = {"disciple_viewed_gear.png", "disciple_viewed_info.png",
                         "disciple_viewed_potential.png", "disciple_viewed_skills.png"};
  for (int32_t page = 0; page < TabTroThu::SO_TAB_CON_XEM; ++page) {
    window->ChonTabCon(page);
    if (page == TabTroThu::PageSkills) window->selectedSkillIndex = 0;
    Expect(names[page]);
  }
}

}  // namespace
}  // namespace Nuvero::Testing
