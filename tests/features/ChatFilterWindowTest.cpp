// The chat filter window and its "chanels" file.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ChatTestSupport.h"
#include "data/CacheStore.h"
#include "data/GameSettings.h"
#include "ui/CheckBox.h"

namespace Nuvero::Game::Testing {
namespace {

using Bytes = std::vector<uint8_t>;

// Drives ChatFilterWindow through its check boxes and compares three views of the same choice: the
// live filter in ChatLogView::generalTabChannels, the bytes stored under FilterKey, and the lines
// that really reach the general log. The filter has one byte per channel: byte i holds i when the
// general tab collects channel i, and 0xFF when it does not. The boxes are found through a static
// list of the window class, so a test calls Open before Box or Tap. Boxes from 8 up stand for game
// settings instead of channels.
class ChatFilterWindowTest : public ChatTest {
 protected:
  std::shared_ptr<ChatFilterWindow> Open() {
    auto window = std::make_shared<ChatFilterWindow>(1046, Owner());
    screen->OpenWindow(window);
    return window;
  }
  static std::shared_ptr<CheckBox> Box(int32_t i) {
    // The list does not own the boxes, so lock() yields one only while an open window keeps it
    // alive; an index past the list throws.
    return ChatFilterWindow::optionCheckBoxes.at(static_cast<size_t>(i)).lock();
  }
  // A tap on a box, as the toolkit delivers it.
  static void Tap(int32_t i) {
    auto box = Box(i);
    box->OnClick(TouchRegion(i, 0, 0, 0, 0, nullptr, box.get()), 0, 0);
  }
  static Bytes Filter() {
    // A copy, so a value taken before a tap does not change with the live filter.
    return Bytes(ChatLogView::generalTabChannels.begin(), ChatLogView::generalTabChannels.end());
  }
  // A missing file reads as empty, which can never equal a nine-byte filter.
  static Bytes Saved() { return CacheStore::Read(ChatFilterWindow::FilterKey).value_or(Bytes{}); }
  // The channels whose lines reach the general log.
  static std::vector<int32_t> Routed() {
    // Empties the general log first, so lines from an earlier call are not counted again.
    ChatLogView::channelLogs[ChatLogView::GeneralTab].messages.clear();
    for (int32_t c = 0; c < 9; ++c) {
      // Private lines go in through their own call, which also takes a receiver. The other
      // channels use their number as text, so no two lines are alike.
      if (c == ChatChannel::Private) {
        ChatLogView::AddPrivateMessage(6, u"Lan", u"p", u"Hiro");
      } else {
        ChatLogView::AddMessage(c, u"Lan", TextUtils::FromUtf8(std::to_string(c)));
      }
    }
    std::vector<int32_t> routed;
    for (const auto& m : ChatLogView::channelLogs[ChatLogView::GeneralTab].messages)
      routed.push_back(m.channel);
    return routed;
  }
};

TEST_F(ChatFilterWindowTest, WithoutAFileTheGeneralTabCollectsNearbyWorldVillageSystemAndCrossServer) {
  EXPECT_EQ(Filter(), (Bytes{0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 7, 8}));
  EXPECT_EQ(Routed(), (std::vector<int32_t>{0, 1, 2, 7, 8}));
  // Falling back to the defaults must not create the file; only a change by the player does.
  EXPECT_FALSE(CacheStore::Read(ChatFilterWindow::FilterKey).has_value());
}

TEST_F(ChatFilterWindowTest, TickingABoxCollectsItsChannelAndSavesTheNineBytes) {
  auto window = Open();
  EXPECT_EQ(window->layer, 2);
  EXPECT_FALSE(Box(4)->isChecked);
  EXPECT_EQ(Box(4)->text, u"Tin gia tộc");
  Tap(4);
  EXPECT_TRUE(Box(4)->isChecked);
  // Only byte 4 changes, from 0xFF to 4. The second tap turns it back, and Tap(0) then shows that
  // a default channel can be switched off as well.
  EXPECT_EQ(Saved(), (Bytes{0, 1, 2, 0xFF, 4, 0xFF, 0xFF, 7, 8}));
  EXPECT_EQ(Routed(), (std::vector<int32_t>{0, 1, 2, 4, 7, 8}));
  Tap(4);
  EXPECT_EQ(Saved(), (Bytes{0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 7, 8}));
  Tap(0);
  EXPECT_EQ(Saved(), (Bytes{0xFF, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 7, 8}));
  EXPECT_EQ(Routed(), (std::vector<int32_t>{1, 2, 7, 8}));
}

TEST_F(ChatFilterWindowTest, AStoredFileCountsOnlyWhenWholeAndEachByteOnlyForItsChannel) {
  struct Case {
    Bytes stored, loaded;
  };
  const Bytes defaults{0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 7, 8};
  // Eight or ten bytes drop the whole file. With nine, each byte is judged alone: in the last case
  // 7 at index 0, 0x80 at index 6 and 0 at index 7 fall back to 0, 0xFF and 7, while the 4 at
  // index 4 is kept.
  const std::vector<Case> cases = {
      {{0, 1, 2, 3, 4, 5, 6, 7}, defaults},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, defaults},
      {{0xFF, 1, 2, 3, 4, 5, 6, 7, 0xFF}, {0xFF, 1, 2, 3, 4, 5, 6, 7, 0xFF}},
      // A byte naming another channel would route the lines as that channel: the default holds.
      {{0, 1, 2, 5, 0xFF, 0xFF, 0xFF, 7, 8}, {0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 7, 8}},
      {{7, 1, 2, 0xFF, 4, 0xFF, 0x80, 0, 8}, {0, 1, 2, 0xFF, 4, 0xFF, 0xFF, 7, 8}},
  };
  for (const auto& c : cases) {
    CacheStore::Write(ChatFilterWindow::FilterKey, c.stored);
    // A new log reloads the filter.
    ChatLogView view(0, 0, 100, 24, nullptr, 0, 1, 12);
    EXPECT_EQ(Filter(), c.loaded) << c.stored.size();
  }
}

TEST_F(ChatFilterWindowTest, TheBoxesShowTheFilterAndTheSwitches) {
  auto& settings = GameSettings::GetInstance();
  // These settings back boxes 8 to 13 in this order, and a box is ticked when its setting is true.
  // They are written before Open because the boxes take their state from it.
  settings.WriteBoolean(20, false);
  settings.WriteBoolean(16, true);
  settings.WriteBoolean(21, true);
  settings.WriteBoolean(1, false);
  settings.WriteBoolean(22, true);
  settings.WriteBoolean(0, true);
  // Channels 1, 4 and 5 are off here, which gives the unticked boxes 1, 4 and 5 below.
  CacheStore::Write(ChatFilterWindow::FilterKey, Bytes{0, 0xFF, 2, 3, 0xFF, 0xFF, 6, 7, 8});
  Open();
  std::vector<bool> ticked;
  for (int32_t i = 0; i < ChatFilterWindow::BoxCount; ++i) ticked.push_back(Box(i)->isChecked);
  EXPECT_EQ(ticked, (std::vector<bool>{true, false, true, true, false, false, true, true,  // channels
                                       false, true, true, false, true, true}));            // 20 16 21 1 22 0
  // The reduced-lag and clan-voice boxes are there but hidden.
  for (int32_t i = 0; i < ChatFilterWindow::BoxCount; ++i)
    EXPECT_EQ(Box(i)->isHidden, i == 9 || i == 12) << i;
  EXPECT_EQ(Box(8)->text, u"Ẩn âm thanh chính mình");
  EXPECT_EQ(Box(3)->cx, 135);
  EXPECT_EQ(Box(3)->cy, 79);
  EXPECT_EQ(Box(13)->cy, 136);
  // A switch is written and saved at once.
  Tap(10);
  // Box 10 stands for setting 21, which was true before the tap. The value is read through a new
  // GetInstance call after the reset, not through the reference taken above.
  GameSettings::ResetForTests();
  EXPECT_FALSE(GameSettings::GetInstance().ReadBoolean(21));
}

TEST_F(ChatFilterWindowTest, TheDefaultButtonRestoresFilterAndVoiceSwitchesButNotMusicOrSound) {
  auto& settings = GameSettings::GetInstance();
  // The voice switches start opposite to what the button gives, so each must really change.
  // Settings 1 and 0 get values that have to survive it.
  for (const int32_t i : {16, 21, 22}) settings.WriteBoolean(i, true);
  settings.WriteBoolean(20, false);
  settings.WriteBoolean(1, false);
  settings.WriteBoolean(0, true);
  auto window = Open();
  Tap(4);
  Tap(1);
  // Makes sure the filter differs from the defaults before the button is pressed; otherwise the
  // restore would prove nothing.
  ASSERT_EQ(Saved(), (Bytes{0, 0xFF, 2, 0xFF, 4, 0xFF, 0xFF, 7, 8}));
  // The button's action is handled by the window itself, so the region names the window and not a
  // box.
  window->OnClick(TouchRegion(ChatFilterWindow::DefaultAction, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  EXPECT_EQ(Saved(), (Bytes{0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 7, 8}));
  EXPECT_EQ(Filter(), Saved());
  EXPECT_TRUE(settings.ReadBoolean(20));
  for (const int32_t i : {16, 21, 22}) EXPECT_FALSE(settings.ReadBoolean(i)) << i;
  EXPECT_FALSE(settings.ReadBoolean(1));
  EXPECT_TRUE(settings.ReadBoolean(0));
  // The boxes must follow the restored filter while the window stays open.
  EXPECT_FALSE(Box(4)->isChecked);
  EXPECT_TRUE(Box(1)->isChecked);
}

TEST_F(ChatFilterWindowTest, OpeningItOverAChatWindowLeavesTheChatWindowOpen) {
  WindowLog(ChatLogView::GeneralTab);
  screen->OpenWindow(chatWindow);
  Open();
  EXPECT_TRUE(screen->HasWindow(chatWindow.get()));
  EXPECT_NE(dynamic_cast<ChatFilterWindow*>(screen->topWindow), nullptr);
  // The window is dragged from anywhere.
  std::vector<TouchRegion> regions;
  screen->topWindow->CreateTouchRegions(regions);
  // One region covers the whole 250 by 200 window; the assert also guards the indexing below.
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].right, 250);
  EXPECT_EQ(regions[0].bottom, 200);
  EXPECT_NE(regions[0].scrollView, nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
