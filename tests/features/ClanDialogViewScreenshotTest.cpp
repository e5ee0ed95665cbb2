// The clan dialogs and the founding form through their retained views, against committed pictures
// and against their own painting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "features/social/ClanDialogs.h"
#include "features/social/ClanListWindows.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "ui/MainScreen.h"
#include "ui/TextBox.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/ViewPictureTest.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

class ClanDialogViewScreenshotTest : public ViewPictureTest {
 protected:
  ClanDialogViewScreenshotTest() : ViewPictureTest(480, 270) {}
  void SetUp() override {
    ClientTestOn::SetUp();
    // The dialogs' panel fill, which the packaged icons lack.
    StartWithIcons({80}, 16, 16, 4);
    Game::UguiSocialViewsRegistration::ResetForTests();
    Game::UguiSocialViewsRegistration::Register();
    Game::Character::GetInstance()->bac = 1250000;
  }
  void TearDown() override {
    Game::UguiControlWidgets::ResetForTests();
    ViewPictureTest::TearDown();
  }
  void Compare(const std::string& name, const Game::UiContainer& window) {
    Frames(3);
    ASSERT_NE(Game::UguiViews::BoundViewOf(&window), nullptr) << name;
    int w = 0, h = 0;
    const auto viewed = Shot("view_" + name + ".png", w, h);
    ASSERT_FALSE(viewed.empty());
    EXPECT_TRUE(MatchesFixture("view_" + name + ".png", w, h, viewed));
    Game::UguiViews::SetEnabled(false);
    Frames(2);
    int lw = 0, lh = 0;
    const auto legacy = Shot("legacy_" + name + ".png", lw, lh);
    Game::UguiViews::SetEnabled(true);
    ASSERT_EQ(legacy.size(), viewed.size());
    KeepLegacyShot("legacy_" + name + ".png", lw, lh, legacy);
    EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, {{360, 245, 120, 25, "the canvas marquee"}}), 0u)
        << name;
  }
  template <typename T>
  void Show(const std::string& name, std::shared_ptr<T> window) {
    auto screen = Game::DataCenter::GetInstance().currentScreen;
    ASSERT_NE(screen, nullptr);
    window->SetXY(130, 60);
    screen->OpenWindow(window);
    Compare(name, *window);
    screen->CloseWindow(window.get());
  }
};

TEST_F(ClanDialogViewScreenshotTest, TheClanDialogsAndTheFoundingFormMatchTheirOwnPainting) {
  auto* screen = Game::DataCenter::GetInstance().currentScreen.get();
  Show("clan_announcement", std::make_shared<Game::ClanAnnouncementWindow>(screen));
  Show("clan_donate", std::make_shared<Game::ClanFundDonateWindow>(screen));
  auto withdraw = std::make_shared<Game::ClanFundWithdrawWindow>(screen, 1234567);
  withdraw->amountTextBox->text = u"1000";
  Show("clan_withdraw", withdraw);
  Show("clan_salary", std::make_shared<Game::ClanSalaryWindow>(screen, u"Sakura"));
  auto create = std::make_shared<Game::CreateClanWindow>(screen);
  create->clanNameInput->text = u"Rồng";
  Show("create_clan", create);
}

}  // namespace
}  // namespace Nuvero::Testing
