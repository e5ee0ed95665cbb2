// The chat window with full logs and each of its pickers, the chat filter window, and the mailbox
// with its composer and both mail popups, through their retained views against committed pictures
// and against their own painting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/Thu.h"
#include "features/social/ChatFilterWindow.h"
#include "features/social/ChatWindow.h"
#include "features/social/ColorPickerPopup.h"
#include "features/social/EmoticonPickerPopup.h"
#include "features/social/MailDetailPopup.h"
#include "features/social/MailboxWindow.h"
#include "features/social/RecentRecipientsPopup.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "game/GameScreen.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/ViewPictureTest.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

class SocialViewScreenshotTest : public ViewPictureTest {
 protected:
  SocialViewScreenshotTest() : ViewPictureTest(480, 270) {}
  void SetUp() override {
    ClientTestOn::SetUp();
    // The pictures the packaged icons lack: the channel tab highlight, the send and filter
    // buttons and the filter panel's fill.
    StartWithIcons({24, 33, 39, 80}, 16, 16, 4);
    Game::UguiSocialViewsRegistration::ResetForTests();
    Game::UguiSocialViewsRegistration::Register();
    Game::Character::GetInstance()->name = u"Hiro";
  }
  // The retained channel tab bar and input row of the chat tab lie one shot pixel off their
  // painting at this scale: the top edge of the tab bar and the bottom of the input row.
  static std::vector<Allowed> ChatRowEdges(const Game::ChatWindow& window) {
    return {ShotRect(window.cx + 4, window.cy + window.channelTabs->cy, window.width - 8, 1,
                     "channel tab bar edge"),
            ShotRect(window.cx, window.cy + window.height - 3, window.width, 1, "input row edge")};
  }
  void TearDown() override {
    Game::ChatLogView::ResetStoreForTests();
    Game::UguiControlWidgets::ResetForTests();
    ViewPictureTest::TearDown();
  }
  // The view's picture against its fixture and against the windows' own painting, but for
  // `allowed` (and the canvas's marquee, which scrolls along the bottom between the two shots).
  void Compare(const std::string& name, const Game::UiContainer& window, std::vector<Allowed> allowed = {}) {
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
    allowed.push_back({360, 245, 120, 25, "the canvas marquee"});
    EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u) << name;
  }
};

TEST_F(SocialViewScreenshotTest, TheChatWindowWithBothPickersAndTheFilterWindowMatchTheirOwnPainting) {
  auto& data = Game::DataCenter::GetInstance();
  auto screen = data.currentScreen;
  ASSERT_NE(screen, nullptr);
  const std::u16string texts[] = {u"Ai đi săn sói ở Làng Lá không? :)", u"c#yellowBán c#whitekiếm cấp 20",
                                  u"Bạn nhận được 1.500 Bạc", u"ok :D"};
  const std::u16string senders[] = {u"Lan", u"Minh", u"Tuấn", u"Thông báo"};
  auto window = std::make_shared<Game::ChatWindow>(screen.get(), 0);
  window->SetXY(20, 20);
  screen->OpenWindow(window);
  for (int i = 0; i < 60; ++i) Game::ChatLogView::AddMessage(i % 3, senders[i % 4], texts[i % 4]);
  window->RefreshChannel();
  ASSERT_GT(window->SelectedLogView()->lines.size(), 8u);

  auto emoticons = std::make_shared<Game::EmoticonPickerPopup>(
      window->emoticonButton->cx - 86, window->emoticonButton->cy - 88, 6003, window.get());
  emoticons->EmoticonGrid()->pressedCell = 3;
  window->popup = emoticons;
  window->AddControl(emoticons);
  Compare("chat_emoticons", *window, ChatRowEdges(*window));

  window->RemoveControl(emoticons);
  auto colors = std::make_shared<Game::ColorPickerPopup>(window->colorButton->cx - 40,
                                                         window->colorButton->cy - 88, 6010, window.get());
  colors->ColorGrid()->pressedCell = 5;
  window->popup = colors;
  window->AddControl(colors);
  Compare("chat_colors", *window, ChatRowEdges(*window));

  screen->CloseWindow(window.get());
  auto filter = std::make_shared<Game::ChatFilterWindow>(0, screen.get());
  filter->SetXY(30, 20);
  screen->OpenWindow(filter);
  Compare("chat_filter", *filter);
}

TEST_F(SocialViewScreenshotTest, TheMailboxTheComposerAndBothMailPopupsMatchTheirOwnPainting) {
  auto& data = Game::DataCenter::GetInstance();
  auto screen = data.currentScreen;
  ASSERT_NE(screen, nullptr);
  auto& templates = data.itemTemplates;
  if (templates.size() < 2) templates.resize(2);
  templates[1] = std::make_shared<Game::ItemTemplate>(1);
  templates[1]->idIcon = 4000;
  // The read and unread marks, the experience icons and the item's picture.
  auto& icons = Game::IconManager::clientIcons;
  for (const int32_t id : {83, 418, 377, 842}) icons[id] = Bands(12, 12, 0x60A030, 0x2040C0, 3);
  icons[4000] = Bands(20, 20, 0xC04040, 0xE0E0E0, 4);
  auto game = Game::GameScreen::GetInstance();
  // A second short of a week left, so both paintings read the same time however long they take.
  const auto expiry = static_cast<int32_t>(Game::Utils::Time() / 1000 + 7 * 86400 - 1);
  struct Spec {
    const char16_t* title;
    const char16_t* sender;
    bool read;
    int32_t vang, bacKhoa;
    int64_t exp;
    bool item;
  };
  for (const Spec& spec : {Spec{u"Chào mừng", u"Hệ thống", true, 2, 1500, 1234567, true},
                           Spec{u"Hẹn gặp", u"Lan", false, 0, 0, 0, false},
                           Spec{u"Quà tặng", u"Minh", true, 0, 300, 0, false}}) {
    auto mail = std::make_shared<Game::Thu>();
    mail->id = static_cast<int32_t>(game->vThu.size()) + 1;
    mail->title = spec.title;
    mail->sender = spec.sender;
    mail->content = u"Chào mừng bạn đến với làng. Đây là quà khởi đầu.";
    mail->isRead = spec.read;
    mail->vang = spec.vang;
    mail->bacKhoa = spec.bacKhoa;
    mail->exp = spec.exp;
    if (spec.item) mail->item = std::make_shared<Game::Item>(1);
    mail->expireTime = expiry;
    game->vThu.push_back(mail);
  }
  auto window = Game::MakeBagTabWindow<Game::MailboxWindow>(screen.get());
  window->SetXY(20, 20);
  screen->OpenWindow(window);
  window->MailListView()->selectedIndex = 1;
  Compare("mailbox_list", *window);

  // The first mail opened over the list: three amounts and an item.
  window->MailListView()->selectedIndex = 0;
  window->OnClick(Game::TouchRegion(Game::MailboxWindow::MailRowAction, 0, 0, 0, 0, nullptr, window.get()), 0,
                  0);
  ASSERT_NE(std::dynamic_pointer_cast<Game::MailDetailPopup>(window->popup), nullptr);
  Compare("mailbox_detail", *window);
  window->RemoveControl(window->popup.get());
  window->popup.reset();

  window->OpenCompose(nullptr);
  window->SelectTab(0);
  Compare("mailbox_tabs", *window);

  window->SelectTab(window->ComposeTab());
  window->subjectInput->SetText(u"Chào");
  window->recipientInput->SetText(u"Minh");
  window->contentInput->SetText(u"Hẹn gặp ở cổng làng.");
  window->silverInput->SetText(u"500");
  window->attachedItem = std::make_shared<Game::Item>(1);
  Compare("mailbox_compose", *window);

  *window->recentRecipients = {u"Lan", u"Minh", u"Tuấn"};
  window->OnClick(
      Game::TouchRegion(Game::SendMailWindow::RecentRecipientsAction, 0, 0, 0, 0, nullptr, window.get()), 0,
      0);
  ASSERT_NE(std::dynamic_pointer_cast<Game::RecentRecipientsPopup>(window->popup), nullptr);
  Compare("mailbox_recipients", *window);
  window->attachedItem.reset();
  screen->CloseWindow(window.get());
  game->vThu.clear();
}

}  // namespace
}  // namespace Nuvero::Testing
