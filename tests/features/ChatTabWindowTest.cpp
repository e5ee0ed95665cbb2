// The chat window: its tabs, the channel selector, the buttons and the auto-scroll box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "features/social/ChatWindow.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/ScreenNotices.h"
#include "ui/StandardActionId.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Drives a ChatWindow by hand: a helper sets the selected index in a control, then calls the
// window's OnClick or OnAction as the control would. Results are read back from the game screen,
// the toast queue and the statics of ChatLogView and ChatTabWindow, so a test that depends on one
// of these sets it before opening the window.
class ChatTabWindowTest : public ChatTest {
 protected:
  // The base runs first because it creates `game`, which is then installed as the current screen.
  // The toast queue is a singleton and would otherwise bring in toasts from an earlier test.
  void SetUp() override {
    ChatTest::SetUp();
    ToastMessage::GetInstance().Clear();
    DataCenter::GetInstance().currentScreen = game;
  }
  // The window goes before the base drops `game`, because it was built on the raw pointer
  // game.get(). The current screen is a second owner of the game screen and is released here too.
  void TearDown() override {
    window.reset();
    ToastMessage::GetInstance().Clear();
    DataCenter::GetInstance().currentScreen.reset();
    ChatTest::TearDown();
  }
  // On a second call the new window is built before the assignment releases the old one. The old
  // window's destruction must therefore leave the new registration in openChatWindow alone.
  std::shared_ptr<ChatWindow> Open(int32_t channel = 0) {
    window = std::make_shared<ChatWindow>(game.get(), channel);
    return window;
  }
  // The region carries only the action and no tab number, so the tab has to be in the strip's
  // selectedIndex before the click.
  void TapChannelTab(int32_t tab) {
    window->channelTabs->tabStrip->selectedIndex = tab;
    window->OnClick(TouchRegion(ChatTabWindow::ChannelTabAction, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  }
  void Click(int32_t action) {
    window->OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  }
  // Goes straight to the window's handler with the option list as its argument, bypassing the
  // combo's own clicks, price toasts and selection delay.
  void ChooseOption(int32_t option) {
    window->channelCombo->options->selectedIndex = option;
    window->OnAction(ChatTabWindow::ChannelAction, std::any(window->channelCombo->options),
                     window->channelCombo.get());
  }
  // The texts of the queued toasts with their colours.
  static std::vector<std::pair<std::u16string, int32_t>> Toasts() {
    std::vector<std::pair<std::u16string, int32_t>> out;
    for (const auto& e : ToastMessage::GetInstance().queue) out.emplace_back(e->text, e->color);
    return out;
  }
  // An index into the option list, not a channel id: the two differ from option 7 on, which is
  // channel 8.
  int32_t Option() const { return window->channelCombo->options->selectedIndex; }

  std::shared_ptr<ChatWindow> window;
};

TEST_F(ChatTabWindowTest, TheSelectorStartsOnTheRememberedTabsChannel) {
  // The general tab shows the remembered send option; another tab forces its channel.
  struct Case {
    // `initial` is the constructor's channel argument, and it decides none of these rows: the
    // first passes 5 and still shows the remembered 2.
    int32_t lastTab, sendChannel, initial, option;
  };
  // Tabs 1 to 4 give options 6, 4, 5 and 3 whatever sendChannel holds; only the two rows on tab 0
  // show it.
  for (const auto& c : {Case{0, 2, 5, 2}, Case{0, 8, 0, 8}, Case{1, 1, 0, 6}, Case{2, 1, 0, 4},
                        Case{3, 0, 1, 5}, Case{4, 0, 0, 3}}) {
    ChatTabWindow::lastChannelTab = c.lastTab;
    game->chatSendChannel = c.sendChannel;
    Open(c.initial);
    EXPECT_EQ(Option(), c.option) << c.lastTab << " " << c.sendChannel;
    EXPECT_EQ(window->channelTabs->tabs->selectedIndex, c.lastTab);
    EXPECT_EQ(game->openChatWindow, window.get());
  }
}

TEST_F(ChatTabWindowTest, OnlyTheGeneralTabsOwnChannelsAreRememberedForIt) {
  game->chatSendChannel = 1;
  Open();
  // Class, clan, party and private have their own tabs.
  struct Case {
    int32_t option, remembered;
  };
  // The rows build on each other. Option 0 replaces the starting 1, options 3 to 6 must leave that
  // 0 standing, and the last row puts 1 back for the clan tab check below.
  for (const auto& c : {Case{0, 0}, Case{3, 0}, Case{4, 0}, Case{5, 0}, Case{6, 0}, Case{7, 7}, Case{8, 8},
                        Case{2, 2}, Case{1, 1}}) {
    ChooseOption(c.option);
    EXPECT_EQ(game->chatSendChannel, c.remembered) << c.option;
  }
  TapChannelTab(ChatLogView::ClanTab);
  EXPECT_EQ(Option(), 4);
  // Option 2 was remembered in the loop above, but chosen on the clan tab it must leave the
  // general tab's 1 untouched.
  ChooseOption(2);
  EXPECT_EQ(game->chatSendChannel, 1);
  EXPECT_EQ(ChatTabWindow::lastChannelTab, ChatLogView::ClanTab);
  // Back on the general tab the remembered option returns.
  TapChannelTab(ChatLogView::GeneralTab);
  EXPECT_EQ(Option(), 1);
}

TEST_F(ChatTabWindowTest, ThePrivateTabWithoutAKnownPartnerSelectsTheFirstContact) {
  ChatLogView::AddPrivateMessage(ChatChannel::Private, u"Lan", u"chào", u"Hiro");
  ChatLogView::AddPrivateMessage(ChatChannel::Private, u"Minh", u"ê", u"Hiro");
  struct Case {
    std::u16string before, after;
  };
  // The three starts are no partner, a name without any private line, and a known contact, which
  // is kept. Lan is first because her line was stored first.
  for (const auto& c : {Case{u"", u"Lan"}, Case{u"Tuấn", u"Lan"}, Case{u"Minh", u"Minh"}}) {
    Open();
    // Set after opening, so that each tap starts from the row's own partner and not from what the
    // previous pass left.
    ChatLogView::selectedContact = c.before;
    TapChannelTab(ChatLogView::PrivateTab);
    EXPECT_EQ(ChatLogView::selectedContact, c.after) << std::string(c.before.begin(), c.before.end());
    EXPECT_EQ(Option(), ChatChannel::Private);
  }
  // With no contact at all nothing is chosen.
  ChatLogView::ResetStoreForTests();
  Open();
  TapChannelTab(ChatLogView::PrivateTab);
  EXPECT_EQ(ChatLogView::selectedContact, u"");
}

TEST_F(ChatTabWindowTest, TabWidthsFollowTheTabCountAndOneTabHasNoStrip) {
  struct Case {
    size_t extra;
    int32_t width, spacing;
  };
  // The window has `extra` + 1 tabs, the chat tab being last. Up to three tabs are 88 wide with
  // spacing 10; from the fourth on they shrink to 66 and 4.
  for (const auto& c : {Case{0, 88, 10}, Case{2, 88, 10}, Case{3, 66, 4}, Case{4, 66, 4}}) {
    const ChatTabWindow w(game.get(), 0, std::vector<std::u16string>(c.extra, u"Nhóm"));
    EXPECT_EQ(w.tabStrip->itemSize, c.width) << c.extra;
    EXPECT_EQ(w.tabSpacing, c.spacing) << c.extra;
    EXPECT_EQ(w.tabs->labels.back(), Caption::message);
    EXPECT_EQ(w.width, 300);
    EXPECT_EQ(w.height, 220);
  }
  // Counts the touch regions of the outer tab strip first and of the channel tabs second.
  const auto strips = [](ChatTabWindow& w) {
    std::vector<TouchRegion> regions;
    w.CreateTouchRegions(regions);
    return std::pair{
        std::count_if(regions.begin(), regions.end(),
                      [](const TouchRegion& r) { return r.actionId == StandardActionId::TabStrip; }),
        std::count_if(regions.begin(), regions.end(),
                      [](const TouchRegion& r) { return r.actionId == ChatTabWindow::ChannelTabAction; })};
  };
  EXPECT_EQ(strips(*Open()), std::pair(0L, 1L));
  // Two extra labels put the chat tab at index 2. The window starts on another tab, so the channel
  // tabs offer no touch region until SelectTab(2).
  ChatTabWindow party(game.get(), 0, {u"Nhóm", u"Tìm"});
  EXPECT_EQ(strips(party), std::pair(1L, 0L));
  party.SelectTab(2);
  EXPECT_EQ(strips(party), std::pair(1L, 1L));
}

TEST_F(ChatTabWindowTest, AOneTabWindowPaintsThePlainFrameTitledMessage) {
  Open();
  RecordingDrawTarget target{true};
  Graphics g(&target);
  g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
  g.ResetClip();
  window->Paint(g);
  g.EndFrame();
  const std::string title = TextUtils::ToUtf8(Caption::message);
  const auto& log = target.Log();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
    // The quotes make the match exact: a longer drawn text that merely contains the title does not
    // count.
    return line.find("'" + title + "'") != std::string::npos;
  }));
}

TEST_F(ChatTabWindowTest, AnExpiredColourRightRefusesTheColourButtonAndClearsTheColour) {
  // The right is an end time in seconds, here an hour ahead. It is set before opening because
  // opening with an expired right already clears the colour.
  game->timeChatColor = Utils::CurrentTimeSeconds() + 3600;
  game->chatTextColor = static_cast<int32_t>(0xFFFF0000u);
  game->chatColorPrefix = u"<c=1>";
  Open();
  // Still allowed: the colour stays.
  Click(ChatTabWindow::ColorAction);
  EXPECT_EQ(game->chatColorPrefix, u"<c=1>");
  EXPECT_TRUE(Toasts().empty());
  // The right runs out while the window is open, so the click itself has to check the time again.
  game->timeChatColor = Utils::CurrentTimeSeconds() - 1;
  Click(ChatTabWindow::ColorAction);
  // -1 is 0xFFFFFFFF read as a signed 32-bit value, the same white as the toast's colour.
  EXPECT_EQ(game->chatTextColor, -1);
  EXPECT_EQ(game->chatColorPrefix, u"");
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0].first, u"Cần phải sử dụng hộp sắc màu thì mới kích hoạt được tính năng này");
  EXPECT_EQ(Toasts()[0].second, static_cast<int32_t>(0xFFFFFFFFu));
  // A window opened after the right ran out clears the colour too.
  game->chatColorPrefix = u"<c=2>";
  Open();
  EXPECT_EQ(game->chatColorPrefix, u"");
}

TEST_F(ChatTabWindowTest, TheAutoScrollBoxStoresItsSettingAndSaysSo) {
  Open();
  // Ticked comes first, so the second pass proves that unticking overwrites a stored true.
  for (const bool ticked : {true, false}) {
    ToastMessage::GetInstance().Clear();
    window->autoScrollCheckBox->isChecked = ticked;
    window->OnAction(ChatTabWindow::AutoScrollAction, std::any(ticked), window->autoScrollCheckBox.get());
    EXPECT_EQ(GameSettings::GetInstance().ReadBoolean(ChatTabWindow::AutoScrollSetting), ticked);
    EXPECT_EQ(game->chatAutoScroll, ticked);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0].first, ticked ? u"Tự động cuộn." : u"Bỏ tự động cuộn.");
  }
  // The loop leaves the stored setting false, so a ticked box here shows that a new window starts
  // from game->chatAutoScroll.
  game->chatAutoScroll = true;
  EXPECT_TRUE(Open()->autoScrollCheckBox->isChecked);
}

TEST_F(ChatTabWindowTest, ChannelTabsCountTheirUnreadLines) {
  Open();
  // The default filter keeps clan and party lines out of the general tab, so they count on their
  // own tabs. The three texts differ because a line repeating the last text does not refresh the
  // views.
  ChatLogView::AddMessage(ChatChannel::Clan, u"Lan", u"họp");
  ChatLogView::AddMessage(ChatChannel::Party, u"Minh", u"đi");
  ChatLogView::AddMessage(ChatChannel::Party, u"Minh", u"nhanh");
  EXPECT_EQ(window->channelTabs->ShownLabel(ChatLogView::ClanTab), u"Gia tộc (1)");
  EXPECT_EQ(window->channelTabs->ShownLabel(ChatLogView::PartyTab), u"Nhóm (2)");
  TapChannelTab(ChatLogView::ClanTab);
  // At zero the suffix disappears altogether; the label does not become "(0)".
  EXPECT_EQ(window->channelTabs->ShownLabel(ChatLogView::ClanTab), u"Gia tộc");
}

TEST_F(ChatTabWindowTest, ClosingUnregistersTheWindow) {
  Open();
  game->OpenWindow(window);
  EXPECT_EQ(game->openChatWindow, window.get());
  window->Close();
  EXPECT_EQ(game->openChatWindow, nullptr);
  // A window dropped without closing leaves no dangling registration.
  Open();
  // openChatWindow is a raw pointer and this window was never handed to the game, so the reset
  // destroys it and its destructor must clear the registration.
  window.reset();
  EXPECT_EQ(game->openChatWindow, nullptr);
}

TEST_F(ChatTabWindowTest, TheSelectorMapsOptionsToChannelsAndRepairsItsOption) {
  struct Case {
    int32_t option, channel;
  };
  // In these rows options up to 6 equal their channel, and 7 and 8 are one higher. The result
  // stops at 9, so option 12 gives 9 and not 13.
  for (const auto& c : {Case{0, 0}, Case{3, 3}, Case{6, 6}, Case{7, 8}, Case{8, 9}, Case{12, 9}}) {
    EXPECT_EQ(ChatChannelComboBox::ChannelOfOption(c.option), c.channel) << c.option;
  }
  Open();
  auto& combo = *window->channelCombo;
  EXPECT_EQ(combo.width, 20);
  EXPECT_EQ(combo.height, 20);
  // Index 9 lies beyond the list. Painting is what repairs it, so the frame has to be drawn before
  // the index is read again.
  combo.options->selectedIndex = 9;
  RecordingDrawTarget target{true};
  Graphics g(&target);
  g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
  combo.Paint(g);
  g.EndFrame();
  EXPECT_EQ(combo.options->selectedIndex, 0);
  EXPECT_EQ(combo.GetChannelId(), 0);
}

TEST_F(ChatTabWindowTest, PickingAPaidChannelWarnsOfItsPriceThenSelectsIt) {
  Open();
  auto& combo = *window->channelCombo;
  struct Case {
    int32_t option;
    std::u16string toast;
    uint32_t color;
  };
  for (const auto& c :
       {Case{7, u"Chat tin liên server sẽ bị trừ 7 vàng.", 0xFFCC00FFu},
        Case{8, u"Sử dụng loa khi chat tin thế giới sẽ bị trừ 2 vàng.", 0xFF88CC22u}, Case{2, u"", 0}}) {
    ToastMessage::GetInstance().Clear();
    // Opening the list widens the combo from its closed 20 to 100.
    combo.OnClick(TouchRegion(ComboBox::FieldClosedAction, 0, 0, 0, 0, nullptr, &combo), 0, 0);
    ASSERT_TRUE(combo.isExpanded);
    EXPECT_EQ(combo.width, 100);
    combo.listView->selectedIndex = c.option;
    combo.OnClick(TouchRegion(ComboBox::ListAction, 0, 0, 0, 0, nullptr, &combo), 0, 0);
    // The toast is checked before any tick has run: the price warning comes with the tap, ahead of
    // the selection.
    if (c.toast.empty()) {
      EXPECT_TRUE(Toasts().empty());
    } else {
      ASSERT_EQ(Toasts().size(), 1u) << c.option;
      EXPECT_EQ(Toasts()[0].first, c.toast);
      EXPECT_EQ(Toasts()[0].second, static_cast<int32_t>(c.color));
    }
    // A pick takes effect only after SelectDelayTicks updates, which also close the list; with
    // fewer the old option would still stand.
    for (int32_t i = 0; i < ComboBox::SelectDelayTicks; ++i) combo.Update();
    EXPECT_EQ(combo.options->selectedIndex, c.option);
    EXPECT_FALSE(combo.isExpanded);
  }
  // The pick reached the window: the general tab remembers the last option.
  EXPECT_EQ(game->chatSendChannel, 2);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
