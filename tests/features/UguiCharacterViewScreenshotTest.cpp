// The character window in the whole client on a small headless screen, shown through its retained
// view against committed pictures, then painted by its own code with the view layer off: both
// paintings must agree outside the few places listed where they differ on purpose.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ClientFixture.h"
#include "data/DataCenter.h"
#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/TabBar.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/UguiWindowFrame.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

using Game::CharacterWindow;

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
    window->SelectTab(c.topTab < 0 ? window->GetLastTabIndex() : c.topTab);
    window->sideTabBar->SelectTab(c.sideTab);
    if (auto bar = window->GetSubTabBar(1); bar && bar->tabs) bar->tabs->selectedIndex = c.subTab;
    screen->OpenWindow(window);
    return window;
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
  std::vector<Allowed> allowed{{0, h - 12, w, 12, "the canvas marquee"}};
  // The frame element stretches its border samples along the whole of each side; the window's
  // own painter covers a part of each side only.
  const auto& data = Game::DataCenter::GetInstance();
  const double sx = static_cast<double>(w) / data.widthScreen;
  const double sy = static_cast<double>(h) / data.heightScreen;
  const int32_t left = static_cast<int32_t>(window->GetScreenX() * sx) - 1;
  const int32_t top = static_cast<int32_t>(window->GetScreenY() * sy) - 1;
  const int32_t right = static_cast<int32_t>((window->GetScreenX() + window->width) * sx) + 1;
  const int32_t bottom = static_cast<int32_t>((window->GetScreenY() + window->height) * sy) + 1;
  const int32_t bandX = static_cast<int32_t>(Game::UguiWindowFrame::BorderPiece * sx) + 3;
  const int32_t bandY = static_cast<int32_t>(Game::UguiWindowFrame::BorderPiece * sy) + 3;
  allowed.push_back({left, top, right - left, bandY, "top border"});
  allowed.push_back({left, bottom - bandY, right - left, bandY, "bottom border"});
  allowed.push_back({left, top, bandX, bottom - top, "left border"});
  allowed.push_back({right - bandX, top, bandX, bottom - top, "right border"});
  EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sheets, UguiCharacterViewScreenshotTest,
                         ::testing::Values(SheetCase{"viewed", false, 0, CharacterWindow::EquipmentSideTab, 0},
                                           SheetCase{"bag", true, -1, CharacterWindow::EquipmentSideTab, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Nuvero::Testing
