// The whole client on a small headless screen: the dialogs and prompt windows
// shown through their retained views, each against a committed picture and,
// where the window paints itself, against its own painting.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/GamePaths.h"
#include "core/Message.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/SpriteFrame.h"
#include "features/FeatureDialogViews.h"
#include "features/events/OfflineExpWindow.h"
#include "features/quests/InputPromptWindow.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/SplitItemWindow.h"
#include "features/shops/UseItemQuantityWindow.h"
#include "features/social/ReminderWindow.h"
#include "game/ActionProgressWindow.h"
#include "game/DeathWindow.h"
#include "platform/PlatformTexture.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "screens/SecurityCodeWindow.h"
#include "support/Fixtures.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/ConversationDialog.h"
#include "ui/DisconnectDialog.h"
#include "ui/ListDialog.h"
#include "ui/LoadingDialog.h"
#include "ui/MainScreen.h"
#include "ui/MessageDialog.h"
#include "ui/NoticeDialog.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "world/Character.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/ViewPictureTest.h"

namespace Nuvero::Testing {
namespace {

using Game::UiWindow;

// The legacy window frame draws its border strips a zoom's fraction of the
// size the frame element gives them; the frame element is compared in the
// window views' own pictures, so its border ring is left out here.
std::vector<Allowed> FrameBorders(int32_t w, int32_t h) {
  constexpr int32_t B = 6;
  return {{0, 0, w, B, "frame border"},
          {0, h - B, w, B, "frame border"},
          {0, 0, B, h, "frame border"},
          {w - B, 0, B, h, "frame border"}};
}

// At the quantity dialogs' place on this screen the view cuts the panel's left edge (20 wide)
// from its picture half a shot pixel apart from the legacy painter.
std::vector<Allowed> PanelLeftEdge(int32_t h) {
  return {{0, 0, 20, h, "panel left edge sampling"}};
}

// One row of the table: the dialog, made on the screen, and the legacy
// rectangles (window-relative) where the view differs from the own painting
// on purpose. `ownPainting` is false for the windows whose painting is not built yet.
struct DialogCase {
  const char* name;
  std::function<std::shared_ptr<UiWindow>(Game::MainScreen*)> make;
  bool ownPainting;
  int frames;
  std::vector<Allowed> allowed;
};

std::vector<std::u16string> ThreeLines() {
  return {u"Chào mừng đến làng Lá", u"Hãy nhận phần thưởng", u"Số lượng có hạn"};
}

class DialogViewScreenshotTest : public ViewPictureTest, public ::testing::WithParamInterface<DialogCase> {
 protected:
  void SetUp() override {
    ClientTestOn::SetUp();
    // The panels' pictures; the window frame's and the buttons' stay missing.
    StartWithIcons({5, 55, 56, 80, 84, 459}, 24, 20, 8);
    screen = std::make_shared<Game::MainScreen>();
    Game::DataCenter::GetInstance().SetScreen(screen);
    Frames(2);
  }
  void TearDown() override {
    Game::DataCenter::GetInstance().itemTemplates.clear();
    screen.reset();
    ViewPictureTest::TearDown();
  }
  using ViewPictureTest::ShotRect;
  // A window-relative legacy rectangle in shot pixels, grown by one pixel all round.
  static Allowed ShotRect(const UiWindow& window, const Allowed& r) {
    return ShotRect(window.GetScreenX() + r.x, window.GetScreenY() + r.y, r.w, r.h, r.why);
  }

  std::shared_ptr<Game::MainScreen> screen;
};

// The canvas's marquee scrolls along the bottom of every screen.
constexpr Allowed Marquee{240, 163, 80, 17, "the canvas marquee"};

TEST_P(DialogViewScreenshotTest, TheViewMatchesItsPictureAndTheDialogsOwnPainting) {
  const DialogCase& c = GetParam();
  auto window = c.make(screen.get());
  screen->OpenWindow(window);
  Frames(c.frames);
  ASSERT_NE(Game::UguiViews::BoundViewOf(window.get()), nullptr);
  const std::string name = std::string("dialog_") + c.name + ".png";
  int w = 0, h = 0;
  const auto viewed = Shot(name, w, h);
  ASSERT_TRUE(MatchesFixture(name, w, h, viewed));
  if (!c.ownPainting) return;
  Game::UguiViews::SetEnabled(false);
  Frames(2);
  EXPECT_EQ(Game::UguiViews::BoundViewOf(window.get()), nullptr);
  int lw = 0, lh = 0;
  const std::string legacyName = std::string("dialog_") + c.name + "_legacy.png";
  const auto legacy = Shot(legacyName, lw, lh);
  ASSERT_EQ(legacy.size(), viewed.size());
  KeepLegacyShot(legacyName, lw, lh, legacy);
  std::vector<Allowed> allowed{Marquee};
  for (const Allowed& r : c.allowed) allowed.push_back(ShotRect(*window, r));
  // Without pictures the legacy painter shows a placeholder box for a button, the button widget nothing.
  for (const auto& control : window->controls) {
    if (dynamic_cast<const Game::Button*>(control.get()) == nullptr || control->isHidden) continue;
    allowed.push_back(
        ShotRect(*window, {control->cx, control->cy, control->width, control->height, "button placeholder"}));
  }
  EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u);
}

std::shared_ptr<UiWindow> Message(Game::MainScreen* s, int32_t style) {
  auto dialog =
      Game::MessageDialog::Create(u"Bạn có chắc muốn rời khỏi bang hội không? Hãy suy nghĩ kỹ.", s, style);
  dialog->title = u"Thông Báo";
  return dialog;
}

// Pictures for the buttons, the bar's pieces, the item slot and its item.
void AddGameWindowPictures() {
  auto& icons = Game::IconManager::clientIcons;
  for (int32_t id : {7, 35, 76, 78, 93, 375, 376, 53, 1000})
    icons[id] = Bands(24, 20, 0x603018 + static_cast<uint32_t>(id) * 0x010203, 0x40A0C0);
}

// The conversation, picture-check and game windows of the table.
std::vector<DialogCase> GameWindowCases() {
  std::vector<DialogCase> cases;
  cases.push_back({"curse_captcha",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     AddGameWindowPictures();
                     return s->ShowCaptchaDialog(Bands(100, 50, 0x3060C0, 0xE0E0E0));
                   },
                   true, 3, FrameBorders(250, 224)});
  cases.push_back({"conversation",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     auto frame = std::make_shared<Game::SpriteFrame>();
                     std::vector<Game::ConversationPage> pages;
                     pages.emplace_back(frame, u"Ngươi đến rồi. Đi theo ta vào làng!");
                     pages.back().side = 1;
                     auto dialog = std::make_shared<Game::ConversationDialog>(s, std::move(pages));
                     while (dialog->BarsMoving()) dialog->Update();
                     dialog->Update();
                     // The first line whole, the second typed up to its sixth character.
                     dialog->lineIndex = 1;
                     dialog->charIndex = 6;
                     dialog->CurrentPage()->lines = {u"Ngươi đến rồi.", u"Đi theo ta vào làng!"};
                     return dialog;
                   },
                   false,
                   3,
                   {}});
  cases.push_back({"death",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     AddGameWindowPictures();
                     return std::make_shared<Game::DeathWindow>(s);
                   },
                   true, 3, FrameBorders(240, 170)});
  cases.push_back({"buy_item",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     AddGameWindowPictures();
                     auto& templates = Game::DataCenter::GetInstance().itemTemplates;
                     templates.clear();
                     templates.push_back(std::make_shared<Game::ItemTemplate>());
                     templates.back()->name = u"Kiếm Gỗ";
                     templates.back()->idIcon = 1000;
                     templates.back()->type = 20;
                     auto item = std::make_shared<Game::Item>();
                     item->id = 0;
                     item->bacBuy = 3000;
                     // Short of silver: the not-enough line shows steadily.
                     Game::Character::GetInstance()->bac = 1200;
                     auto window = std::make_shared<Game::BuyItemWindow>(s, item, int8_t{0});
                     window->isSlotSelected = true;
                     // The frames here paint without ticking: one tick of the dialog's own.
                     window->Update();
                     return window;
                   },
                   true,
                   3,
                   {}});
  cases.push_back({"action_progress",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     AddGameWindowPictures();
                     auto window = std::make_shared<Game::ActionProgressWindow>(s, 4000, u"Thu hoạch", 0);
                     // Update would take the elapsed time from the clock.
                     window->elapsedMs = 2000;
                     window->durationMs = 4000;
                     return window;
                   },
                   true,
                   3,
                   {}});
  cases.push_back(
      {"bug_report",
       [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
         AddGameWindowPictures();
         auto window = std::make_shared<Game::BugReportWindow>(s);
         window->SetWindowSize(220, 150);
         window->layoutY = 30;
         window->reportTypeCombo = std::make_shared<Game::ComboBox>(
             80, 38, 110, 3,
             std::make_shared<Game::OptionList>(1, std::vector<std::u16string>{u"Lỗi", u"Thẻ nạp"}),
             window.get(), 0, false);
         window->reportTypeCombo->SetSelectedIndex(1);
         window->controls.push_back(window->reportTypeCombo);
         return window;
       },
       true, 3,
       [] {
         // The combo box widget draws one glyph pixel of its text apart.
         auto allowed = FrameBorders(220, 150);
         allowed.push_back({80, 38, 110, 16, "the combo box's text"});
         return allowed;
       }()});
  return cases;
}

std::vector<DialogCase> Cases() {
  std::vector<DialogCase> cases;
  const auto framed = FrameBorders(200, 140);
  // One anti-aliased pixel where a glyph's shadow meets the inner panel's edge
  // blends 16 apart in one channel.
  auto centred = framed;
  centred.push_back({53, 79, 1, 1, "a glyph edge over the panel edge"});
  cases.push_back({"message", [](Game::MainScreen* s) { return Message(s, 0); }, true, 3, centred});
  cases.push_back({"message_left", [](Game::MainScreen* s) { return Message(s, 2); }, true, 3, framed});
  cases.push_back({"message_shine", [](Game::MainScreen* s) { return Message(s, 1); }, true, 3, framed});
  cases.push_back({"message_image",
                   [](Game::MainScreen* s) {
                     auto dialog = std::dynamic_pointer_cast<Game::MessageDialog>(Message(s, 0));
                     dialog->image = Bands(100, 50, 0x20A060, 0xE0E0E0, 8);
                     return std::static_pointer_cast<UiWindow>(dialog);
                   },
                   true, 3,
                   // The view fits the picture into its box (176 x 68 about (100, 72)); the
                   // dialog draws it unscaled about (104, 52).
                   [framed] {
                     auto allowed = framed;
                     allowed.push_back({12, 38, 176, 68, "the fitted picture"});
                     return allowed;
                   }()});
  cases.push_back({"notice",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     auto dialog = std::make_shared<Game::NoticeDialog>(ThreeLines(), s, 0, -7);
                     return dialog;
                   },
                   true,
                   3,
                   {}});
  cases.push_back({"loading_still",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     return std::make_shared<Game::LoadingDialog>(s);
                   },
                   true,
                   12,
                   {}});
  cases.push_back({"disconnect",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     auto dialog = std::make_shared<Game::DisconnectDialog>();
                     dialog->Prepare(u"Mất kết nối với máy chủ. Thử lại?", s);
                     dialog->title = u"Thông Báo";
                     return dialog;
                   },
                   true, 3, framed});
  for (int8_t align : {int8_t{0}, int8_t{2}}) {
    cases.push_back({align == 0 ? "list_left" : "list_centre",
                     [align](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                       auto options = std::make_shared<Game::OptionList>(
                           0, std::vector<std::u16string>{u"Làng Lá", u"Làng Cát", u"Làng Sương Mù"});
                       auto dialog = std::make_shared<Game::ListDialog>(options, s, 0, true);
                       dialog->textAlign = align;
                       dialog->listView->selectedIndex = 1;
                       dialog->listView->pressedIndex = 2;
                       return dialog;
                     },
                     true, 3, FrameBorders(200, 200)});
  }
  cases.push_back({"input_prompt",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     auto window = std::make_shared<Game::InputPromptWindow>(s);
                     window->SetWindowSize(200, 120);
                     window->promptLines = {u"Nhập tên người chơi", u"muốn thách đấu"};
                     window->inputBox = window->AddWindowTextBox(20, 0, 0, u"", 0);
                     window->inputBox->cy = 45;
                     window->quantityInput = window->AddWindowTextBox(100, 0, 0, u"", 0);
                     window->quantityInput->cy = 72;
                     return window;
                   },
                   false,
                   3,
                   {}});
  cases.push_back({"use_item_quantity",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     return std::make_shared<Game::UseItemQuantityWindow>(s, std::make_shared<Game::Item>());
                   },
                   true,
                   3,
                   PanelLeftEdge(120)});
  cases.push_back({"split_item",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     return std::make_shared<Game::SplitItemWindow>(s, std::make_shared<Game::Item>());
                   },
                   true,
                   3,
                   PanelLeftEdge(120)});
  cases.push_back({"reminder",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     auto window = std::make_shared<Game::ReminderWindow>(s);
                     window->SetWindowSize(230, 150);
                     window->lines = ThreeLines();
                     return window;
                   },
                   false,
                   3,
                   {}});
  cases.push_back({"offline_exp",
                   [](Game::MainScreen* s) -> std::shared_ptr<UiWindow> {
                     auto window = std::make_shared<Game::OfflineExpWindow>(s);
                     window->SetWindowSize(230, 150);
                     window->lines = {u"Thời gian vắng mặt: 2 giờ", u"- Kinh nghiệm nhận được 1.200"};
                     return window;
                   },
                   false,
                   3,
                   {}});
  for (auto& c : GameWindowCases()) cases.push_back(std::move(c));
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogViewScreenshotTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Nuvero::Testing
