// Chat lines from the input box onto their channels, and the shared request functions'
// own rules (the trade invitation during a valuable pickup, the shortcut item's index).
#include <memory>
#include <string>
#include <vector>

#include "GameWorldFixture.h"
#include "core/DataWriter.h"
#include "data/Item.h"
#include "game/ActionProgressWindow.h"
#include "game/GameButtonHooks.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/ChatTabWindow.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "world/ItemMap.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Game::Testing {
namespace {

// Drives GameScreen::SendChatMessage with a text box and compares the queued bytes with frames
// built by hand. The channel comes from the HUD selector, or from the chat window's own selector
// while such a window is open. The later tests use the same screen for the trade request and the
// shortcut item.
class ChatSendingTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    screen->chatChannelCombo = Selector();
    box = std::make_shared<TextBox>(0, 0, 100, u"", screen.get(), 0, 0);
  }
  void TearDown() override {
    // The screen holds a bare pointer to a window owned by the test body, which is gone by now, so
    // it is cleared before the base class tears down.
    screen->openChatWindow = nullptr;
    GameWorldFixture::TearDown();
  }

  static std::shared_ptr<ChatChannelComboBox> Selector() {
    // Nine options give the channel indices 0 to 8; the label text plays no part.
    auto options = std::make_shared<OptionList>(0, std::vector<std::u16string>(9, u"k"));
    return std::make_shared<ChatChannelComboBox>(0, 0, 100, 20, 9, options, nullptr, false);
  }
  // Opens a chat window set to that option. The caller must keep the returned pointer for as long
  // as the screen may use the window, because the screen does not own it.
  std::shared_ptr<ChatTabWindow> OpenChatWindow(int32_t option) {
    auto window = std::make_shared<ChatTabWindow>(screen.get());
    window->channelCombo = Selector();
    window->channelCombo->SetSelectedChannel(option);
    auto tabs = std::make_shared<OptionList>(5005, std::vector<std::u16string>(5, u"t"));
    window->channelTabs = std::make_shared<TabBar>(tabs, 0, 0, 300, 23, 50, window.get());
    screen->openChatWindow = window.get();
    return window;
  }
  void Type(const std::u16string& text) {
    box->SetText(text);
    screen->SendChatMessage(*box);
  }
  // One frame: command, 16-bit length, then the payload.
  static Bytes Frame(int8_t cmd, const Bytes& payload) {
    // The length is big-endian and counts the payload alone. A negative command wraps to its
    // unsigned byte: -59 is sent as 197.
    Bytes frame{static_cast<uint8_t>(cmd), static_cast<uint8_t>(payload.size() >> 8),
                static_cast<uint8_t>(payload.size() & 0xFF)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
  }
  static Bytes Text(const std::u16string& text, int flag = -1) {
    DataWriter writer;
    // A flag of 0 still writes a false byte ahead of the text; only a negative flag leaves the
    // byte out.
    if (flag >= 0) writer.WriteBoolean(flag != 0);
    writer.WriteUTF(text);
    return writer.ToByteArray();
  }

  std::shared_ptr<TextBox> box;
};

TEST_F(ChatSendingTest, AColourPrefixAloneIsSentFromAnEmptyBox) {
  screen->chatColorPrefix = u"<c=1>";
  Type(u"");
  EXPECT_EQ(TakeQueued(), Frame(21, Text(u"<c=1>")));
  // Without a prefix an empty box sends nothing.
  screen->chatColorPrefix.clear();
  Type(u"");
  // The check above already drained the queue, so anything found here would come from the second
  // call.
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(ChatSendingTest, APrivateLineOnTheWorldChannelGoesOutWholeToThePartner) {
  screen->chatChannelCombo->SetSelectedChannel(1);
  Type(u"/Lan: chào bạn");
  EXPECT_EQ(TakeQueued(), Frame(28, Text(u"/Lan: chào bạn")));
  // The name is what stands between the slash and the ": ", while the frame keeps the whole line.
  // The selector has also moved from 1 to 6, which is why the next line starts on the private
  // channel.
  EXPECT_EQ(GameScreen::privateChatTarget, u"Lan");
  EXPECT_EQ(screen->chatChannelCombo->options->selectedIndex, 6);
  EXPECT_TRUE(box->GetText().empty());

  // A line on the private channel without ": " still goes out there, to nobody in particular.
  Type(u"/Lan chào");
  EXPECT_EQ(TakeQueued(), Frame(28, Text(u"/Lan chào")));
  // With no ": " there is no name to take, and the earlier "Lan" must not linger as the partner.
  EXPECT_TRUE(GameScreen::privateChatTarget.empty());
}

TEST_F(ChatSendingTest, ThePrivateLineSwitchesTheOpenChatWindowToo) {
  auto window = OpenChatWindow(0);
  Type(u"//Mai//: hẹn gặp");
  EXPECT_EQ(TakeQueued(), Frame(28, Text(u"//Mai//: hẹn gặp")));
  // Slashes on both sides of the name are stripped for the partner only; the text that was sent
  // still has them.
  EXPECT_EQ(GameScreen::privateChatTarget, u"Mai");
  EXPECT_EQ(window->channelCombo->options->selectedIndex, 6);
  EXPECT_EQ(window->channelTabs->tabs->selectedIndex, 1);
}

TEST_F(ChatSendingTest, TheChatWindowsOptionPicksTheChannelTabAndRememberedOption) {
  struct Case {
    int32_t option;
    int8_t cmd;
    int flag;  // the loudspeaker flag of world chat, -1 for none
    int32_t tab;
    int32_t sendChannel;
  };
  // Options 1 and 8 share command 22 and differ only in the flag byte. Options 3 to 6 expect send
  // channel 5, the value set before each run, so they prove that the remembered option is left
  // alone; the others overwrite it, option 8 with 9.
  const std::vector<Case> cases = {
      {0, 21, -1, 0, 0}, {1, 22, 0, 0, 1},  {2, 23, -1, 0, 2},  {3, 24, -1, 4, 5}, {4, 25, -1, 2, 5},
      {5, 26, -1, 3, 5}, {6, 28, -1, 1, 5}, {7, -59, -1, 0, 7}, {8, 22, 1, 0, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    screen->chatSendChannel = 5;
    // The HUD selector stays on 0 while the window's option varies, so a frame with another
    // command shows that the window's choice was used.
    screen->chatChannelCombo->SetSelectedChannel(0);
    auto window = OpenChatWindow(c.option);
    Type(u"xin chào");
    EXPECT_EQ(TakeQueued(), Frame(c.cmd, Text(u"xin chào", c.flag)));
    EXPECT_EQ(window->channelTabs->tabs->selectedIndex, c.tab);
    EXPECT_EQ(screen->chatSendChannel, c.sendChannel);
    // After a cross-server line the HUD selector moves on to option 8.
    EXPECT_EQ(screen->chatChannelCombo->options->selectedIndex, c.option == 7 ? 8 : 0);
  }
}

TEST_F(ChatSendingTest, AChannelOutsideTheTableIsLoggedAndNothingIsSent) {
  screen->chatChannelCombo->SetSelectedChannel(-1);
  Type(u"xin chào");
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Logged("GameScreen.SendChatMessage"));
  // The typed text is dropped even though nothing went out.
  EXPECT_TRUE(box->GetText().empty());
}

TEST_F(ChatSendingTest, TheTradeInvitationWaitsOnlyForAValuablePickupInProgress) {
  struct Case {
    const char* name;
    bool progressOnTop;
    int32_t lastQueuedItem;  // -1: empty queue
    bool valuablePickup;
    bool sent;
  };
  // The first row meets all three conditions and holds the invitation back; each other row breaks
  // exactly one of them, which is enough to let it through.
  const std::vector<Case> cases = {
      {"all three", true, 223, true, false},   {"no progress window", false, 223, true, true},
      {"another item", true, 224, true, true}, {"valuable pickup off", true, 223, false, true},
      {"empty queue", true, -1, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen->vItemMapPickUp.clear();
    if (c.lastQueuedItem >= 0) {
      auto ground = std::make_shared<ItemMap>();
      ground->item = std::make_shared<Item>(c.lastQueuedItem);
      screen->vItemMapPickUp.push_back(ground);
    }
    auto progress = std::make_shared<ActionProgressWindow>(screen.get(), 1000, u"", 0);
    // The cast gives both branches a common pointer type, since the two classes are otherwise
    // unrelated to the conditional operator.
    screen->topWindow = c.progressOnTop ? static_cast<UiContainer*>(progress.get()) : screen.get();
    // Here 0 turns the valuable pickup on and 200 turns it off.
    SettingsTab::GetInstance()->autoSettings[25] = c.valuablePickup ? 0 : 200;
    screen->SendTradeRequest(u"a");
    EXPECT_EQ(TakeQueued().empty(), !c.sent);
    // The progress window dies at the end of this pass, so the screen must stop pointing at it
    // first.
    screen->topWindow = screen.get();
  }
}

TEST_F(ChatSendingTest, TheShortcutItemsIndexIsMinusOneWhenTheBagHasNone) {
  screen->shortcutItemId = PlainItem;
  EXPECT_EQ(screen->GetShortcutItemIndex(), -1);
  auto item = std::make_shared<Item>(PlainItem);
  item->index = 7;
  // The item sits in slot 1 but carries index 7: the result is the item's own index, and the empty
  // slot before it is skipped.
  Player()->arrItemBag = {nullptr, item};
  EXPECT_EQ(screen->GetShortcutItemIndex(), 7);
}

TEST_F(ChatSendingTest, TheShortcutButtonShowsTheTeleportOnlyWhileNavigatingWithATeleportItem) {
  GameButtonHooks::Install();
  auto& data = DataCenter::GetInstance();
  const auto shownBefore = data.currentScreen;
  data.currentScreen = screen;
  // Asks the hook afresh on each call, so every check sees the state set just before it.
  const auto faces = [] { return Button::gameHooks.currentHud()->showsTeleport; };
  screen->hasTeleportItem = true;
  EXPECT_FALSE(faces());  // not navigating
  screen->navTarget = std::make_shared<NavigationTarget>(0, 100, 200);
  EXPECT_TRUE(screen->ShortcutOffersTeleport());
  EXPECT_TRUE(faces());
  screen->hasTeleportItem = false;
  EXPECT_FALSE(faces());
  // DataCenter outlives the test, so the previous screen is put back. The checks above are
  // EXPECTs, which do not return early on failure, so this line is still reached.
  data.currentScreen = shownBefore;
}

}  // namespace
}  // namespace Nuvero::Game::Testing
