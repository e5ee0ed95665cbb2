// The character window in the whole client on a small headless screen (a viewed character, the
// bag tab, the four summary pages, the main and backup sets, the potential points and lists, the skills,
// the own and a viewed character's inner powers and the display options), shown through its retained view
// against committed pictures, then painted by its own code with the view layer off: both paintings must
// agree outside the few places listed where they differ on purpose.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/ClientFixture.h"
#include "data/DanhHieu.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "data/SkillTemplate.h"
#include "features/CharacterWindowShotAllowances.h"
#include "features/items/CharacterWindow.h"
#include "features/items/SkillInfoPopup.h"
#include "features/items/views/UguiCharacterSummarySubPage.h"
#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "game/GameScreen.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "world/Character.h"

namespace Nuvero::Testing::UguiCharacterViewScreenshotTestFile {
namespace {

using Game::CharacterWindow;

constexpr int32_t PetId = 30;
constexpr int32_t AuraId = 31;
constexpr int32_t TailedBeastId = 476;
// The skill that takes the beast's second row.
constexpr int32_t SpecialBeastSkillId = 19;

struct SheetCase {
  const char* name;
  // The player's own sheet, or another character's.
  bool own;
  // The top tab: 0 the information page, -1 the bag (the last tab).
  int32_t topTab;
  int32_t sideTab;
  int32_t subTab;
};

class UguiCharacterViewScreenshotTest : public PaintedClientTest,
                                        public ::testing::WithParamInterface<SheetCase> {
 protected:
  UguiCharacterViewScreenshotTest() : PaintedClientTest(480, 270, "nuvero-character-shot") {}
  void SetUp() override {
    PaintedClientTest::SetUp();
    Game::UguiCharacterViewsRegistration::Register();
    auto& me = *Game::Character::GetInstance();
    me.name = u"Sasuke";
    me.arrItemBody.assign(19, nullptr);
    me.arrItemBody2.assign(19, nullptr);
    me.arrItemBag.assign(45, nullptr);
    me.bac = 1500000;
    me.bacKhoa = 2500;
    me.vang = 730;
    me.vangKhoa = 0;
    // Three titles, the second one worn; a tailed beast with two skills and the special one; a
    // pet and an aura.
    for (const auto& [title, expiry] :
         {std::pair{u"Tân Thủ", -1}, std::pair{u"Anh Hùng", 1700000000}, std::pair{u"Vô Địch", -1}}) {
      auto entry = std::make_shared<Game::DanhHieu>();
      entry->name = title;
      entry->expireTime = expiry;
      me.danhHieuList.push_back(entry);
    }
    me.selectDanhHieu = 1;
    me.clanSkills = {BeastSkill(3, u"Hỏa Cầu", 5), BeastSkill(5, u"Thủy Long", 14),
                     BeastSkill(SpecialBeastSkillId, u"Vĩ Thú Hóa", 16)};
    auto& templates = Game::DataCenter::GetInstance().itemTemplates;
    if (templates.size() <= TailedBeastId) templates.resize(TailedBeastId + 1);
    for (const int32_t id : {PetId, AuraId, TailedBeastId})
      if (!templates[static_cast<size_t>(id)])
        templates[static_cast<size_t>(id)] = std::make_shared<Game::ItemTemplate>(id);
    auto beast = std::make_shared<Game::Item>(TailedBeastId);
    beast->expiry = -1;
    me.arrItemBody[Game::UguiCharacterSummarySubPage::TailedBeastSlot] = beast;
    me.arrItemPet = {std::make_shared<Game::Item>(PetId), nullptr, nullptr, nullptr};
    me.arrItemHoaQuang = {std::make_shared<Game::Item>(AuraId), nullptr, nullptr};
  }
  void TearDown() override {
    if (screen) screen->windowStack.clear();
    Game::UguiViews::SetEnabled(true);
    Game::GameScreen::ResetForTests();
    Game::DataCenter::GetInstance().skillTemplates.clear();
    Game::Character::GetInstance()->hopTheLevel = 0;
    Game::Character::GetInstance()->selectCaiTrang = 0;
    PaintedClientTest::TearDown();
  }
  std::shared_ptr<CharacterWindow> Open(const SheetCase& c) {
    std::shared_ptr<Game::Character> shown = Game::Character::GetInstance();
    if (!c.own) {
      shown = std::make_shared<Game::Character>();
      shown->name = u"Naruto";
      shown->arrItemBody.assign(19, nullptr);
      shown->arrItemBody2.assign(19, nullptr);
    }
    if (c.own &&
        (c.sideTab == CharacterWindow::EquipmentSideTab || c.sideTab == CharacterWindow::BackupSideTab ||
         c.sideTab == CharacterWindow::DisplaySideTab)) {
      // A fusion level beside the fusion cell, a worn weapon in the backup set and the wings
      // hidden on the display list.
      auto& me = *Game::Character::GetInstance();
      me.hopTheLevel = 3;
      me.arrItemBody2[1] = std::make_shared<Game::Item>(PetId);
      me.selectCaiTrang = CharacterWindow::DisplayOptionMask(0);
    }
    std::vector<std::shared_ptr<Game::Skill>> skills;
    if (c.sideTab == CharacterWindow::SkillSideTab) skills = SampleSkills();
    if (c.sideTab == CharacterWindow::NoiTaiSideTab) {
      // The own slots: the second of three shown, opened with a long description and two prices.
      Game::GameScreen::GetInstance()->arrNoiTaiSlot = {
          std::make_shared<Game::NoiTaiSlot>(false, 0, u"", u"", 1000, 500000, 200),
          std::make_shared<Game::NoiTaiSlot>(
              true, 14, u"Hỏa Tâm", u"Tăng 5% sát thương hệ Hỏa cho mọi chiêu thức khi máu dưới một nửa",
              2000, 0, 30),
          std::make_shared<Game::NoiTaiSlot>(false, 0, u"", u"", 0, 0, 100)};
      shown->arrNoiTai = {std::make_shared<Game::NoiTai>(1, 5, u"Hỏa Tâm", u"Tăng 5% sát thương hệ Hỏa"),
                          std::make_shared<Game::NoiTai>(2, 14, u"Thủy Hồn", u"Hồi 2% máu mỗi giây")};
    }
    auto window = Game::MakeBagTabWindow<CharacterWindow>(screen.get(), shown, skills);
    window->noiTaiPage = 1;
    screen->OpenWindow(window);
    window->SelectTab(0);
    window->sideTabBar->tabStrip->selectedIndex = c.sideTab;
    Click(*window, CharacterWindow::SideTabAction);
    if (c.sideTab == CharacterWindow::SummarySideTab) {
      window->GetSubTabBar(1)->tabStrip->selectedIndex = c.subTab;
      Click(*window, CharacterWindow::SummarySubTabAction);
      // The second beast skill chosen, so that its description shows, with its colours.
      if (c.subTab == Game::UguiCharacterSummarySubPage::BeastSubTab) {
        window->GetSlotGrids(CharacterWindow::SummarySideTab)[0]->selectedIndex = 1;
        Click(*window, CharacterWindow::ViThuRowAction);
      }
    }
    if (c.sideTab == CharacterWindow::PotentialSideTab) ShowPotential(*window, c.subTab);
    // The second skill described: its popup open and the outline on its icon.
    if (c.sideTab == CharacterWindow::SkillSideTab) {
      window->skillPoints = 3;
      window->OpenSkillInfo(1, *window->GetListViews(CharacterWindow::SkillSideTab)[0]);
    }
    if (c.sideTab == CharacterWindow::DisplaySideTab)
      window->GetListViews(CharacterWindow::DisplaySideTab)[0]->selectedIndex = 2;
    if (c.topTab != 0) window->SelectTab(c.topTab < 0 ? window->GetLastTabIndex() : c.topTab);
    return window;
  }
  // Points to spend, a class for the guide link, and values in every row of both lists (the third
  // attack row chosen).
  static void ShowPotential(CharacterWindow& window, int32_t subTab) {
    window.character->idClass = 2;
    window.character->idhe = 1;
    window.remainingPotentialPoints = 5;
    for (size_t i = 0; i < window.attackStats.size(); ++i)
      window.attackStats[i] = 1250 * static_cast<int64_t>(i + 1);
    for (size_t i = 0; i < window.defenseStats.size(); ++i)
      window.defenseStats[i] = static_cast<int32_t>(40 * i);
    window.GetListViews(CharacterWindow::PotentialSideTab)[1]->selectedIndex = 2;
    window.GetSubTabBar(0)->tabStrip->selectedIndex = subTab;
    Click(window, CharacterWindow::PotentialSubTabAction);
  }
  static void Click(CharacterWindow& window, int32_t actionId) {
    window.isInfoLoaded = true;
    window.OnClick(Game::TouchRegion(actionId, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  // Three skills: at its maximum, part way and not learned.
  static std::vector<std::shared_ptr<Game::Skill>> SampleSkills() {
    auto& templates = Game::DataCenter::GetInstance().skillTemplates;
    if (templates.size() < 4) templates.resize(4);
    std::vector<std::shared_ptr<Game::Skill>> skills;
    for (const auto& [id, name, level] :
         {std::tuple{1, u"Hỏa Độn", 5}, std::tuple{2, u"Phong Độn", 3}, std::tuple{3, u"Lôi Độn", 0}}) {
      auto templ = std::make_shared<Game::SkillTemplate>(static_cast<int16_t>(id));
      templ->name = name;
      templ->levelMax = 5;
      templ->idIcon = static_cast<int16_t>(4 + id);
      templates[static_cast<size_t>(id)] = templ;
      auto skill = std::make_shared<Game::Skill>();
      skill->idTemplate = static_cast<int16_t>(id);
      skill->level = static_cast<int8_t>(level);
      skills.push_back(skill);
    }
    return skills;
  }
  static std::shared_ptr<Game::SkillClan> BeastSkill(int32_t id, const std::u16string& name, int32_t icon) {
    auto skill = std::make_shared<Game::SkillClan>();
    skill->id = id;
    skill->name = name;
    skill->detail = u"Chiêu của vĩ thú";
    skill->idIcon = icon;
    return skill;
  }
};

TEST_P(UguiCharacterViewScreenshotTest, TheViewMatchesItsPictureAndTheWindowsOwnPainting) {
  const SheetCase& c = GetParam();
  auto window = Open(c);
  Game::DataCenter::GetInstance().gameTick = 8;
  for (int i = 0; i < 3; ++i) host.AdvanceFrame(0);
  ASSERT_NE(Game::UguiViews::BoundViewOf(window.get()), nullptr);
  const std::string name = std::string("character_view_") + c.name + ".png";
  int w = 0, h = 0;
  const auto viewed = Shot(name, w, h);
  ASSERT_TRUE(MatchesFixture(name, w, h, viewed));

  Game::UguiViews::SetEnabled(false);
  host.AdvanceFrame(0);
  host.AdvanceFrame(0);
  int lw = 0, lh = 0;
  const std::string legacyName = std::string("character_view_") + c.name + "_legacy.png";
  const auto legacy = Shot(legacyName, lw, lh);
  ASSERT_EQ(legacy.size(), viewed.size());
  KeepLegacyShot(legacyName, lw, lh, legacy);
  auto allowed = CharacterWindowShotAllowances(*window, w, h);
  // The described skill's popup has buttons of its own.
  if (const auto* popup = dynamic_cast<const Game::SkillInfoPopup*>(window->popup.get())) {
    for (size_t i = 0; i < popup->ButtonCount(); ++i)
      if (const auto button = popup->GetButton(i))
        AddButtonAllowance(allowed, window->GetScreenX() + popup->cx, window->GetScreenY() + popup->cy,
                           *button, w, h);
  }
  EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, UguiCharacterViewScreenshotTest,
    ::testing::Values(SheetCase{"viewed", false, 0, CharacterWindow::EquipmentSideTab, 0},
                      SheetCase{"bag", true, -1, CharacterWindow::EquipmentSideTab, 0},
                      SheetCase{"titles", true, 0, CharacterWindow::SummarySideTab, 0},
                      SheetCase{"beast", true, 0, CharacterWindow::SummarySideTab, 1},
                      SheetCase{"pet", true, 0, CharacterWindow::SummarySideTab, 2},
                      SheetCase{"aura", true, 0, CharacterWindow::SummarySideTab, 3},
                      SheetCase{"mainSet", true, 0, CharacterWindow::EquipmentSideTab, 0},
                      SheetCase{"backupSet", true, 0, CharacterWindow::BackupSideTab, 0},
                      SheetCase{"display", true, 0, CharacterWindow::DisplaySideTab, 0},
                      SheetCase{"skills", true, 0, CharacterWindow::SkillSideTab, 0},
                      SheetCase{"noitai_own", true, 0, CharacterWindow::NoiTaiSideTab, 0},
                      SheetCase{"noitai_viewed", false, 0, CharacterWindow::NoiTaiSideTab, 0},
                      SheetCase{"points", true, 0, CharacterWindow::PotentialSideTab, 0},
                      SheetCase{"attack", true, 0, CharacterWindow::PotentialSideTab, 1},
                      SheetCase{"defense", true, 0, CharacterWindow::PotentialSideTab, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Nuvero::Testing::UguiCharacterViewScreenshotTestFile
