// The clan dialogs, the founding form and the clan list through their retained views, against committed
// pictures and against their own painting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/DataCenter.h"
#include "features/social/ClanDialogs.h"
#include "features/social/ClanListWindows.h"
#include "features/social/views/UguiClanListWindowView.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/ViewPictureTest.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

// Each window is drawn twice, once through its retained view and once by its own painting, in a
// 480 by 270 picture. The two must agree, and the first must also match the committed picture.
class ClanDialogViewScreenshotTest : public ViewPictureTest {
 protected:
  ClanDialogViewScreenshotTest() : ViewPictureTest(480, 270) {}
  // Calls ClientTestOn::SetUp by name and starts the client here, with icon 80 supplied.
  void SetUp() override {
    ClientTestOn::SetUp();
    // The dialogs' panel fill, which the packaged icons lack.
    StartWithIcons({80}, 16, 16, 4);
    // Reset before registering, so the registration starts afresh whatever an earlier test left
    // behind.
    Game::UguiSocialViewsRegistration::ResetForTests();
    Game::UguiSocialViewsRegistration::Register();
    // The character is a singleton; a fixed amount keeps the dialogs independent of earlier tests.
    Game::Character::GetInstance()->bac = 1250000;
  }
  void TearDown() override {
    Game::UguiControlWidgets::ResetForTests();
    ViewPictureTest::TearDown();
  }
  void Compare(const std::string& name, const Game::UiContainer& window) {
    Frames(3);
    // A fatal assertion leaves only this function, so Show still closes the window afterwards.
    ASSERT_NE(Game::UguiViews::BoundViewOf(&window), nullptr) << name;
    int w = 0, h = 0;
    const auto viewed = Shot("view_" + name + ".png", w, h);
    ASSERT_FALSE(viewed.empty());
    EXPECT_TRUE(MatchesFixture("view_" + name + ".png", w, h, viewed));
    // The switch is global, so the same open window is now drawn by its own painting. Two frames
    // pass before the second shot.
    Game::UguiViews::SetEnabled(false);
    Frames(2);
    int lw = 0, lh = 0;
    const auto legacy = Shot("legacy_" + name + ".png", lw, lh);
    // Switched back on before the next assertion, whose early return would otherwise leave the
    // views off for later windows.
    Game::UguiViews::SetEnabled(true);
    ASSERT_EQ(legacy.size(), viewed.size());
    KeepLegacyShot("legacy_" + name + ".png", lw, lh, legacy);
    // The excluded rectangle is the bottom right corner, 360 + 120 = 480 and 245 + 25 = 270. The
    // marquee there moves between the two shots.
    EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, {{360, 245, 120, 25, "the canvas marquee"}}), 0u)
        << name;
  }
  // Closes the window after comparing, so that it cannot appear in the next window's pictures.
  template <typename T>
  void Show(const std::string& name, std::shared_ptr<T> window, int32_t x = 130, int32_t y = 60) {
    auto screen = Game::DataCenter::GetInstance().currentScreen;
    ASSERT_NE(screen, nullptr);
    window->SetXY(x, y);
    screen->OpenWindow(window);
    Compare(name, *window);
    screen->CloseWindow(window.get());
  }
};

TEST_F(ClanDialogViewScreenshotTest, TheClanDialogsTheFoundingFormAndTheClanListMatchTheirOwnPainting) {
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

  Game::DataWriter list;
  // The count must equal the number of records that follow, each with its fields in this fixed
  // order. The first two numbers vary by row: the last has 5 + 7 = 12 and 80 - 7 = 73.
  list.WriteShort(8);
  for (int i = 0; i < 8; ++i) {
    list.WriteUTF(u"Gaara");
    list.WriteInt(5 + i);
    list.WriteInt(80 - i);
    list.WriteInt(12);
    list.WriteInt(30);
    list.WriteUTF(u"Cát Phong");
  }
  Game::Message msg(122, list.ToByteArray());
  auto clans = std::make_shared<Game::ClanListWindow>(screen, msg);
  // Selects the second row, so the comparison covers a selected row beside plain ones.
  clans->listView->selectedIndex = 1;
  Show("clan_list", clans, 80, 30);

  // No clans: the header and an empty list; an unreadable list: the frame only.
  for (const auto& [count, headed] :
       {std::pair<int16_t, bool>{0, true}, std::pair<int16_t, bool>{-1, false}}) {
    // The body ends after the count. Both counts give no rows, so only the header tells an empty
    // list from an unreadable one.
    Game::DataWriter head;
    head.WriteShort(count);
    Game::Message few(122, head.ToByteArray());
    auto window = std::make_shared<Game::ClanListWindow>(screen, few);
    screen->OpenWindow(window);
    Frames(2);
    // The view is bound only once frames have run. The cast reaches Header and Rows, which belong
    // to the concrete view.
    auto view =
        std::dynamic_pointer_cast<Game::UguiClanListWindowView>(Game::UguiViews::BoundViewOf(window.get()));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Header()->ActiveSelf(), headed) << count;
    EXPECT_EQ(view->Rows().Count(), 0) << count;
    screen->CloseWindow(window.get());
  }
}

}  // namespace
}  // namespace Nuvero::Testing
