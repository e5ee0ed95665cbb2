// The disciple window, page by page, on a small headless screen: a viewed disciple's four pages
// (its bar has four pages and its potential page no buttons) and the own disciple's six, shown
// through the window's retained view against committed pictures and against the window's own
// painting.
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
#include "mods/HopTheInfo.h"
#include "mods/TabTroThu.h"
#include "ui/MainScreen.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

using Game::TabTroThu;

// Each page is painted twice from the same state, once through its retained view and once by the
// window itself with the views switched off. Expect compares the first picture with the committed
// one and then with the second, leaving out the rectangles a caller allows. SetUp fills the shared
// game tables that the pages read, and TearDown empties them again. A window has to be open on the
// screen before Expect is called, since only then can a view be bound to it.
class TabTroThuScreenshotTest : public PaintedClientTest {
 protected:
  TabTroThuScreenshotTest() : PaintedClientTest(480, 270, "nuvero-disciple-shot") {}
  void SetUp() override {
    PaintedClientTest::SetUp();
    Game::Character::GetInstance()->name = u"Sasuke";
    auto& data = Game::DataCenter::GetInstance();
    data.exps = {0, 100, 300, 600};
    // Only entry 1 of each list gets a name, because the disciple built below has class 1 and
    // element 1. Entry 0 just keeps the positions right.
    data.charClassNames = {std::make_shared<Game::DataNameChar>(0), std::make_shared<Game::DataNameChar>(1)};
    data.charClassNames[1]->name = u"Kiếm";
    data.elementNames = {std::make_shared<Game::DataNameClass>(0), std::make_shared<Game::DataNameClass>(1)};
    data.elementNames[1]->name = u"Lôi";
    auto templ = std::make_shared<Game::SkillTemplate>(1);
    templ->name = u"Chém";
    templ->levelMax = 3;
    templ->idIcon = 1;
    // The null at the front puts the template at position 1, the idTemplate its skills carry.
    data.skillTemplates = {nullptr, templ};
    // Two levels of one skill, needing levels 2 and 4. They land at positions 0 and 1, which the
    // tests use to clone them.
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
    // The switch is static and would carry over into the next test, so it is put back before
    // anything else.
    Game::UguiViews::SetEnabled(true);
    Game::HopTheInfo::ResetForTests();
    // The windows go before the tables they paint from.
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
  // Frames without a game tick, at a fixed pose frame of the figure: the view's picture against
  // its fixture and against the window's own painting.
  void Expect(const Game::UiContainer& window, const std::string& name, std::vector<Allowed> allowed = {}) {
    Game::DataCenter::GetInstance().gameTick = 4;
    for (int i = 0; i < 3; ++i) host.AdvanceFrame(0);
    // Without a bound view the first picture would be the window's own painting, and the
    // comparison below would match itself.
    ASSERT_NE(Game::UguiViews::BoundViewOf(&window), nullptr) << name;
    int w = 0, h = 0;
    const auto viewed = Shot(name, w, h);
    ASSERT_FALSE(viewed.empty()) << name;
    EXPECT_TRUE(MatchesFixture(name, w, h, viewed));
    Game::UguiViews::SetEnabled(false);
    for (int i = 0; i < 2; ++i) host.AdvanceFrame(0);
    int lw = 0, lh = 0;
    const auto legacy = Shot("legacy_" + name, lw, lh);
    // Switched back on before the next assertion, which may leave the function early.
    Game::UguiViews::SetEnabled(true);
    ASSERT_EQ(legacy.size(), viewed.size()) << name;
    KeepLegacyShot("legacy_" + name, lw, lh, legacy);
    // The rectangle reaches the bottom right corner of the screen: 360 + 120 is 480 and 245 + 25
    // is 270. The list was passed by value, so the caller's copy doesn't grow.
    allowed.push_back({360, 245, 120, 25, "the canvas marquee"});
    EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u) << name;
  }
  // Health and mana are full and the body slots are empty but present, so the gear page has a cell
  // to read for each slot.
  static std::shared_ptr<Game::Character> Disciple(const std::u16string& name) {
    auto disciple = std::make_shared<Game::Character>();
    disciple->idEntity = -2002;
    disciple->name = name;
    disciple->idClass = 1;
    disciple->idhe = 1;
    disciple->exp = 250;
    disciple->hp = disciple->hpFull = 900;
    disciple->mp = disciple->mpFull = 300;
    disciple->arrItemBody.assign(TabTroThu::BodySlots, nullptr);
    disciple->infoPhanThan = std::make_shared<Game::PhanThan>();
    disciple->infoPhanThan->perBonusExp = 10;
    return disciple;
  }
};

TEST_F(TabTroThuScreenshotTest, TheFourPagesOfAViewedDisciple) {
  auto disciple = Disciple(u"Konohamaru");
  auto window = Game::MakeBagTabWindow<TabTroThu>(screen.get(), TabTroThu::TenTab(u"Naruto", disciple->name),
                                                  disciple, true);
  window->pointTiemNang = 3;
  // The four boxes get 10, 15, 20 and 25, so a swapped row would show in the picture.
  for (int32_t row = 0; row < 4; ++row) window->textBoxes[static_cast<size_t>(row)]->SetText(10 + 5 * row);
  window->optionPT[0] = 1000;
  window->skills = {Game::DataCenter::GetInstance().skills[0]->CloneSkill()};
  screen->OpenWindow(window);
  const char* names[] = {"disciple_viewed_gear.png", "disciple_viewed_info.png",
                         "disciple_viewed_potential.png", "disciple_viewed_skills.png"};
  for (int32_t page = 0; page < TabTroThu::SO_TAB_CON_XEM; ++page) {
    window->ChonTabCon(page);
    // Selected after the page change, since opening the skills page may clear the selection.
    if (page == TabTroThu::PageSkills) window->selectedSkillIndex = 0;
    // With fewer than five skills the view shows no description, where the window paints one.
    std::vector<Allowed> allowed;
    if (page == TabTroThu::PageSkills)
      allowed.push_back({window->cx + 64, window->cy + 53, 200, 170, "no description below five skills"});
    Expect(*window, names[page], allowed);
  }
}

TEST_F(TabTroThuScreenshotTest, TheSixPagesOfTheOwnDisciple) {
  auto disciple = Disciple(u"Lee");
  // Set before the window is made: no disciple is passed to it, so it takes the player's own.
  Game::Character::GetInstance()->deTu = disciple;
  // The fusion page reads these static fields; TearDown resets them. One pair falls short, 12
  // against 50, and the other is covered, 300 against 100, so the page paints both cases.
  Game::HopTheInfo::daNhan = true;
  Game::HopTheInfo::moKhoa = true;
  Game::HopTheInfo::cap = 2;
  Game::HopTheInfo::phanTram = 20;
  Game::HopTheInfo::phanTramSau = 30;
  Game::HopTheInfo::manhCan = 50;
  Game::HopTheInfo::manhCo = 12;
  Game::HopTheInfo::vangCan = 100;
  Game::HopTheInfo::vangCo = 300;
  Game::HopTheInfo::mienPhiMs = 5'400'000;
  auto window = Game::MakeBagTabWindow<TabTroThu>(screen.get());
  window->pointTiemNang = 3;
  window->pointSkill = 2;
  window->optionPT[0] = 1000;
  const auto& skills = Game::DataCenter::GetInstance().skills;
  // Six skills, with the two levels taking turns. That is past the five the description needs, so
  // this skills page has to match without an allowed rectangle.
  for (int i = 0; i < 6; ++i) window->skills.push_back(skills[static_cast<size_t>(i % 2)]->CloneSkill());
  screen->OpenWindow(window);
  window->SelectTab(TabTroThu::TAB_DE_TU);
  // The names stand in page order, as the loop uses the page number as index.
  const char* names[] = {"disciple_own_gear.png",      "disciple_own_info.png",
                         "disciple_own_potential.png", "disciple_own_skills.png",
                         "disciple_own_behaviour.png", "disciple_own_fusion.png"};
  for (int32_t page = 0; page <= TabTroThu::TAB_HOP_THE; ++page) {
    window->ChonTabCon(page);
    if (page == TabTroThu::PageSkills) window->selectedSkillIndex = 1;
    // The notice's shine runs on a count of its own.
    std::vector<Allowed> allowed;
    if (page == TabTroThu::PageBehaviour)
      allowed.push_back({window->cx + 20, window->cy + 62, 290, 20, "the notice's shine"});
    Expect(*window, names[page], allowed);
    // The potential page has a tab bar of its own, and its second tab needs a picture outside the
    // loop's list.
    if (page == TabTroThu::PagePotential) {
      window->PotentialTabs()->SelectTab(1);
      Expect(*window, "disciple_own_attack.png");
    }
  }
  // The player object outlives the window, and this fixture's TearDown doesn't clear its disciple.
  Game::Character::GetInstance()->deTu = nullptr;
}

}  // namespace
}  // namespace Nuvero::Testing
