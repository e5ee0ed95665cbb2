// The character window in the whole client on a small headless screen (a viewed character, the
// bag tab and the four summary pages), shown through its retained view against committed pictures, then
// painted by its own code with the view layer off: both paintings must agree outside the few places listed
// where they differ on purpose.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ClientFixture.h"
#include "data/DanhHieu.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/SkillClan.h"
#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterSummarySubPage.h"
#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/UguiWindowFrame.h"
#include "views/WindowPaintAllowances.h"
#include "world/Character.h"

namespace Nuvero::Testing {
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
    auto window = Game::MakeBagTabWindow<CharacterWindow>(screen.get(), shown,
                                                          std::vector<std::shared_ptr<Game::Skill>>{});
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
    if (c.topTab != 0) window->SelectTab(c.topTab < 0 ? window->GetLastTabIndex() : c.topTab);
    return window;
  }
  static void Click(CharacterWindow& window, int32_t actionId) {
    window.isInfoLoaded = true;
    window.OnClick(Game::TouchRegion(actionId, 0, 0, 0, 0, nullptr, &window), 0, 0);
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
  // The canvas's marquee scrolls along the bottom of every screen.
  std::vector<Allowed> allowed{{0, h - 14, w, 14, "the canvas marquee"}};
  AddWindowFrameAllowances(allowed, *window, w, h);
  EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sheets, UguiCharacterViewScreenshotTest,
                         ::testing::Values(SheetCase{"viewed", false, 0, CharacterWindow::EquipmentSideTab,
                                                     0},
                                           SheetCase{"bag", true, -1, CharacterWindow::EquipmentSideTab, 0},
                                           SheetCase{"titles", true, 0, CharacterWindow::SummarySideTab, 0},
                                           SheetCase{"beast", true, 0, CharacterWindow::SummarySideTab, 1},
                                           SheetCase{"pet", true, 0, CharacterWindow::SummarySideTab, 2},
                                           SheetCase{"aura", true, 0, CharacterWindow::SummarySideTab, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Nuvero::Testing
