// The whole client on a small headless screen: a message dialog, a list
// dialog and a menu popup over a window, compared with committed pictures;
// and the disabled face of a button.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "app/ClientFixture.h"
#include "core/DataWriter.h"
#include "core/GamePaths.h"
#include "core/Message.h"
#include "core/TestMainThread.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "platform/OffscreenRenderer.h"
#include "platform/PlatformTexture.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "screens/AccountMessages.h"
#include "support/Fixtures.h"
#include "support/TempDataFolder.h"
#include "ui/Button.h"
#include "ui/ListDialog.h"
#include "ui/LoadingDialog.h"
#include "ui/MainScreen.h"
#include "ui/MenuPopup.h"
#include "ui/MessageDialog.h"
#include "ui/MultiLineTextBox.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TabbedWindow.h"
#include "ui/TextPopup.h"
#include "ui/TutorialPointer.h"
#include "ui/UiWindow.h"

namespace Nuvero::Testing {
namespace {

using Engine::Platform::OffscreenRenderer;

// A feature window that paints the standard frame and a blue inside.
class BlueWindow : public Game::FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
  void Paint(Game::Graphics& g) override {
    PaintWindowFrame(g, cx, cy, width, height, u"Cửa sổ", 2, false);
    g.SetColor(0x2060A0);
    g.FillRect(4, 32, width - 8, height - 36);
  }
};

// Paints the map-name banner, which the canvas paints on the game screen only.
class BannerWindow : public Game::UiWindow {
 public:
  using UiWindow::UiWindow;
  void Paint(Game::Graphics& g) override { Game::MapNameBanner::GetInstance().Paint(g); }
};

// Three tabs, the second with a badge.
class ThreeTabWindow : public Game::TabbedWindow {
 public:
  explicit ThreeTabWindow(Game::MainScreen* owner) : TabbedWindow(owner) {
    SetWindowSize(300, 200);
    SetupTabs(
        std::make_shared<Game::OptionList>(7, std::vector<std::u16string>{u"Túi", u"Trang bị", u"Kỹ năng"}),
        3, 70, 3);
    tabBadges[1] = true;
  }
};

// A horizontal tab bar along the top and a vertical one down the left, with its content panel.
class TabBarsWindow : public Game::UiWindow {
 public:
  explicit TabBarsWindow(Game::MainScreen* owner) : UiWindow(owner) {
    SetWindowSize(300, 200);
    auto three =
        std::make_shared<Game::OptionList>(8, std::vector<std::u16string>{u"Thế giới", u"Bang", u"Đội"});
    bar = std::make_unique<Game::TabBar>(three, 100, 4, 190, 23, 60, this);
    auto side =
        std::make_shared<Game::OptionList>(9, std::vector<std::u16string>{u"Sự kiện", u"Phúc lợi hằng ngày"});
    side->selectedIndex = 1;
    vertical = std::make_unique<Game::VerticalTabBar>(side, 300, 0, 30, 0, 160, 0, this);
    vertical->tabBadges[0] = true;
  }
  void Paint(Game::Graphics& g) override {
    bar->Paint(g);
    vertical->Paint(g, -14);
  }
  std::unique_ptr<Game::TabBar> bar;
  std::unique_ptr<Game::VerticalTabBar> vertical;
};

// Points the tutorial pointer at (106, 60) every tick, with the spotlight.
class PointingWindow : public BlueWindow {
 public:
  using BlueWindow::BlueWindow;
  void Update() override {
    auto& pointer = *Game::DataCenter::GetInstance().tutorialPointer;
    pointer.isVisible = true;
    pointer.x = 106;
    pointer.y = 60;
    pointer.showSpotlight = true;
    pointer.taskId = taskId;
  }
  int32_t taskId = 2;
};

class DialogScreenshotTest : public PaintedClientTest {
 protected:
  DialogScreenshotTest() : PaintedClientTest(320, 180, "nuvero-dialogs") {}
  void SetUp() override {
    PaintedClientTest::SetUp();
    window = std::make_shared<BlueWindow>(screen.get());
    window->SetWindowSize(300, 200);
    screen->OpenWindow(window);
  }
  void TearDown() override {
    window.reset();
    PaintedClientTest::TearDown();
  }
  // The server's dialog (-109) of the kind, two frames after it came.
  void ShowServerDialog(const std::u16string& text, int8_t kind) {
    Game::DataWriter body;
    body.WriteUTF(text);
    body.WriteByte(kind);
    Game::Message msg(-109, body.ToByteArray());
    Game::AccountMessages::ShowServerDialog(msg);
    Frames(2);
  }
  // Whether a pixel of the rectangle (screen pixels) is within 12 of the colour.
  bool HasColourIn(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t rgb) const {
    for (int32_t y = y0; y <= y1; ++y) {
      for (int32_t x = x0; x <= x1; ++x) {
        const uint32_t p = host.PixelAt(x, y);
        bool near = true;
        for (int shift = 0; shift <= 16; shift += 8) {
          near = near && std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                  static_cast<int>((rgb >> shift) & 0xFF)) <= 12;
        }
        if (near) return true;
      }
    }
    return false;
  }

  std::shared_ptr<BlueWindow> window;
};

TEST_F(DialogScreenshotTest, AMessageDialogOverAWindow) {
  auto dialog = screen->ShowMessageDialog(u"Bạn có chắc chắn không?");
  Frames(2);
  ExpectMatchesFixture("message_dialog.png");
  // The OK button shows its face picture (client icon 7, packaged), not the plain box it shows
  // while the picture is missing: the dialog at (140, 65), the button at (63, 111), 74 x 23; a
  // point left of its label.
  EXPECT_NE(host.PixelAt((140 + 63 + 6) * 2 / 3, (65 + 111 + 11) * 2 / 3) & 0xFFFFFFu, 0x753806u);
  // The window beside it still shows its blue.
  EXPECT_EQ(host.PixelAt(80, 100) & 0xFFFFFFu, 0x2060A0u);
}

TEST_F(DialogScreenshotTest, AServerDialogOfTheLineKindOverAWindow) {
  // Kind -99: 270 x 180 under the notice title, one line per ";" part, one button.
  ShowServerDialog(u"Máy chủ bảo trì;Quay lại sau 30 phút;Xin cảm ơn", -99);
  ExpectMatchesFixture("server_dialog_lines.png");
}

TEST_F(DialogScreenshotTest, AServerDialogAskingToLogInAgainOverAWindow) {
  // Kind -118: "Thử lại" on the left, "Hủy" on the right, no close button.
  ShowServerDialog(u"Đăng nhập thất bại, thử lại?", -118);
  ExpectMatchesFixture("server_dialog_retry.png");
}

TEST_F(DialogScreenshotTest, AListDialogWithItsSelectedRowOverAWindow) {
  auto options = std::make_shared<Game::OptionList>(5, std::vector<std::u16string>{u"Một", u"Hai", u"Ba"});
  screen->ShowListDialog(options);
  auto* dialog = dynamic_cast<Game::ListDialog*>(screen->topWindow);
  ASSERT_NE(dialog, nullptr);
  dialog->listView->selectedIndex = 1;
  Frames(2);
  ExpectMatchesFixture("list_dialog.png");
  // The selected row's fill: the dialog at (140, 35), the view at (3, 29), row 1 from y 37.
  EXPECT_EQ(host.PixelAt((140 + 3 + 100) * 2 / 3, (35 + 29 + 37 + 30) * 2 / 3) & 0xFFFFFFu, 0x6D767Au);
}

TEST_F(DialogScreenshotTest, AMenuPopupOverAWindow) {
  auto options = std::make_shared<Game::OptionList>(
      5, std::vector<std::u16string>{u"Xem", u"Kết bạn", u"Mời"}, std::vector<int32_t>{1, 2, 3});
  auto menu = Game::SizedEntity::ShowPopupMenu(window.get(), 40, 40, options);
  menu->listView->selectedIndex = 0;
  Frames(2);
  ExpectMatchesFixture("menu_popup.png");
  // The selected row's fill: the window at (90, 35), the menu at (40, 40), the view at (5, 5).
  EXPECT_EQ(host.PixelAt((90 + 40 + 5 + 90) * 2 / 3, (35 + 40 + 5 + 3) * 2 / 3) & 0xFFFFFFu, 0x864219u);
}

TEST_F(DialogScreenshotTest, ADisabledButtonShowsItsTextInTheDisabledColour) {
  // Two 74 x 23 buttons in the window at (90, 35): enabled at (20, 60), disabled at (120, 60).
  auto enabled = window->AddButton(20, 60, u"MUA NGAY", window.get(), 1, 7);
  auto disabled = window->AddButton(120, 60, u"MUA NGAY", window.get(), 2, 7);
  disabled->SetDisabled(true);
  Frames(2);
  auto px = [](int32_t units) { return units * 2 / 3; };
  EXPECT_TRUE(HasColourIn(px(110), px(95), px(184), px(118), 0xFFFFFF));
  EXPECT_FALSE(HasColourIn(px(210), px(95), px(284), px(118), 0xFFFFFF));
  EXPECT_TRUE(HasColourIn(px(210), px(95), px(284), px(118), 0xD0D9DE));
}

TEST_F(DialogScreenshotTest, AToastFromShowMessageClosesTheLoadingDialogAndAClearRequestEmptiesIt) {
  screen->ShowLoading();
  ASSERT_NE(dynamic_cast<Game::LoadingDialog*>(screen->topWindow), nullptr);
  screen->ShowMessage(u"Đã lưu thành công", static_cast<int32_t>(0xFFFFFFFFu));
  EXPECT_EQ(dynamic_cast<Game::LoadingDialog*>(screen->topWindow), nullptr);
  Frames(2);
  auto& toast = Game::ToastMessage::GetInstance();
  ASSERT_NE(toast.current, nullptr);
  EXPECT_EQ(toast.current->text, u"Đã lưu thành công");
  EXPECT_EQ(toast.current->duration, 80);  // one line
  ExpectMatchesFixture("toast.png");

  toast.AddMessage(u"Một", nullptr, 1);
  toast.clearRequested = true;
  Frames(1);
  EXPECT_FALSE(toast.clearRequested);
  EXPECT_EQ(toast.current, nullptr);
  EXPECT_TRUE(toast.queue.empty());
}

TEST_F(DialogScreenshotTest, NoticesQueueAtMostSixteenDropRepeatsAndLeaveAfterTheirDuration) {
  auto& notice = Game::TopNotice::GetInstance();
  for (int i = 0; i < 20; ++i) notice.AddMessage(u"Tin " + std::u16string(1, u'A' + i), nullptr, 5);
  ASSERT_EQ(notice.queue.size(), 16u);
  EXPECT_EQ(notice.queue.front()->text, u"Tin E");  // the four oldest made room
  notice.AddMessage(u"Tin T", nullptr, 5);          // already queued
  notice.AddMessage(u"Tin T", nullptr, 6);          // another colour
  EXPECT_EQ(notice.queue.size(), 16u);
  EXPECT_EQ(notice.queue.back()->color, 6);
  notice.Clear();
  notice.AddMessage(u"Máy chủ bảo trì", nullptr, 5);
  notice.Update();
  ASSERT_NE(notice.current, nullptr);
  for (int i = 1; i < 79; ++i) notice.Update();
  EXPECT_NE(notice.current, nullptr);
  notice.Update();
  EXPECT_EQ(notice.current, nullptr);
  EXPECT_TRUE(notice.queue.empty());
}

TEST_F(DialogScreenshotTest, TheTopNoticeTheWorldChatAndTheMapName) {
  screen->ShowTopNotice(u"Máy chủ sẽ bảo trì lúc 10 giờ", 0);
  Game::MainScreen::ShowWorldChat(u"Anh Hùng: xin chào cả thế giới", 0);
  // The world-chat strip is revealed 40 units a tick before its text shows.
  Frames(12);
  EXPECT_EQ(Game::WorldChatBanner::GetInstance().RevealWidth(), Game::WorldChatBanner::GetInstance().width);
  EXPECT_EQ(Game::TopNotice::GetInstance().current->color, Game::MainScreen::NoticeYellow);
  EXPECT_EQ(Game::WorldChatBanner::GetInstance().current->color, Game::MainScreen::WorldChatGreen);
  ExpectMatchesFixture("top_notice_world_chat.png");

  window->Close();
  auto banner = std::make_shared<BannerWindow>(screen.get());
  banner->SetWindowSize(10, 10);
  screen->OpenWindow(banner);
  Game::TopNotice::GetInstance().Clear();
  Game::WorldChatBanner::GetInstance().Clear();
  screen->ShowMapNameBanner(u"Làng Lá", 0);
  Frames(2);
  ExpectMatchesFixture("map_name_banner.png");
}

TEST_F(DialogScreenshotTest, ATabbedWindowWithItsTabIconsAndABadge) {
  screen->OpenWindow(std::make_shared<ThreeTabWindow>(screen.get()));
  Frames(2);
  ExpectMatchesFixture("tabbed_window.png");
}

TEST_F(DialogScreenshotTest, ATabBarAndAVerticalTabBarWithItsPanel) {
  screen->OpenWindow(std::make_shared<TabBarsWindow>(screen.get()));
  Frames(120);  // past the slide-in of the tabs
  ExpectMatchesFixture("tab_bars.png");
}

TEST_F(DialogScreenshotTest, AFocusedMultiLineBox) {
  auto box = window->AddMultiLineTextBox(20, 40, 200, u"gợi ý", window.get(), 3);
  box->SetText(u"Dòng một\nDòng hai");
  box->hasFocus = true;
  Frames(2);
  ExpectMatchesFixture("multi_line_box_focused.png");
}

TEST_F(DialogScreenshotTest, TheLoadingSpinnerTurnsAboutItsCentre) {
  // A spinner picture whose turn shows: an orange bar from the centre to the right edge.
  std::vector<uint8_t> rgba(192 * 192 * 4, 0);
  for (int y = 80; y < 112; ++y) {
    for (int x = 80; x < 192; ++x) {
      uint8_t* p = &rgba[static_cast<size_t>(y * 192 + x) * 4];
      p[0] = 0xF0, p[1] = 0x90, p[2] = 0x20, p[3] = 0xFF;
    }
  }
  Game::IconManager::clientIcons[Game::LoadingDialog::SpinnerIcon] =
      Game::GameImage::CreateImage(std::make_shared<const std::vector<uint8_t>>(
          Engine::Platform::PlatformTexture::EncodePng(192, 192, rgba)));
  screen->ShowLoading();
  auto* loading = dynamic_cast<Game::LoadingDialog*>(screen->topWindow);
  ASSERT_NE(loading, nullptr);
  Frames(16);  // past the short wait and the still frames
  const int32_t first = loading->spinAngle;
  ExpectMatchesFixture("spinner_a.png");
  Frames(1);
  EXPECT_EQ(loading->spinAngle, (first + 45) % 360);
  ExpectMatchesFixture("spinner_b.png");
  // Turned about its centre: the screen centre (160, 90) stays covered by the bar.
  EXPECT_EQ(host.PixelAt(160, 90) & 0xFFFFFFu, 0xF09020u);
}

TEST_F(DialogScreenshotTest, AScrolledTextPopupShowsItsScrollBar) {
  std::u16string text;
  for (int i = 1; i <= 15; ++i)
    text += u"Dòng số " + std::u16string(1, static_cast<char16_t>(u'A' + i)) + u" ";
  auto popup = Game::SizedEntity::ShowTextPopup(text, window.get(), 20, 20, 80);
  ASSERT_NE(popup, nullptr);
  ASSERT_GT(popup->textView->maxOffset, popup->textView->itemSize);
  // Two rows down, scrolled long ago: the bar at its faintest.
  popup->textView->scrollOffset = 26;
  popup->textView->scrollIndex = 2;
  Frames(2);
  ExpectMatchesFixture("text_popup_scrolled.png");
}

TEST_F(DialogScreenshotTest, TheTutorialSpotlightDimsAllButTheSquareAroundThePointer) {
  auto pointing = std::make_shared<PointingWindow>(screen.get());
  pointing->SetWindowSize(300, 200);
  screen->OpenWindow(pointing);  // replaces the blue window of the same layer
  auto game = Game::GameScreen::GetInstance();
  game->isMapDataLoaded = true;  // a map on show: the pointer is drawn
  game->loadingBar.reset();
  Game::GameScreen::isWaitingForMap = false;
  // A clear spotlight picture: the square shows what lies under it.
  std::vector<uint8_t> clear(8 * 8 * 4, 0);
  Game::TutorialPointer::spotlightImage =
      Game::GameImage::CreateImage(std::make_shared<const std::vector<uint8_t>>(
          Engine::Platform::PlatformTexture::EncodePng(8, 8, clear)));
  // Game units are 2/3 of a pixel here: the square (81..131 x 35..85) is pixels 54..87 x 23..57.
  auto pixel = [this](int32_t x, int32_t y) {
    const std::string shot = ::testing::TempDir() + "spotlight.png";
    EXPECT_TRUE(host.SaveScreenshot(shot));
    int w = 0, h = 0;
    const auto rgba = Tests::PixelsOfPng(shot, w, h);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return i + 2 < rgba.size() ? std::array<int, 3>{rgba[i], rgba[i + 1], rgba[i + 2]} : std::array<int, 3>{};
  };
  Frames(2);
  const auto inside = pixel(80, 50);
  const auto outside = pixel(40, 120);
  EXPECT_EQ(inside, (std::array<int, 3>{0x20, 0x60, 0xA0}));  // the blue, undimmed

  pointing->taskId = 5;  // later tasks: no spotlight
  Frames(2);
  const auto plain = pixel(40, 120);
  EXPECT_GT(plain[0] + plain[1] + plain[2], 0);
  for (size_t k = 0; k < 3; ++k) EXPECT_LE(outside[k], plain[k] * 4 / 10 + 3) << k;  // dimmed
  Game::TutorialPointer::spotlightImage.reset();
}

}  // namespace
}  // namespace Nuvero::Testing
