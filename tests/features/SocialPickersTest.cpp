// The emoticon and colour pickers of the chat window: the pick delivered four ticks after the
// tap, taps meanwhile ignored, the colour chosen without any action dispatched.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "features/social/ChatWindow.h"
#include "features/social/ColorPickerPopup.h"
#include "features/social/EmoticonPickerPopup.h"
#include "render/TextTag.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "ui/VirtualKeyboard.h"

namespace Nuvero::Game::Testing {
namespace {

// A window that keeps every action dispatched to it.
class RecordingWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
  // Only the id is kept and nothing is passed on to FeatureWindow, so an empty `actions` proves
  // that no action reached this window.
  void DispatchAction(int32_t actionId, std::any, UiComponent*) override { actions.push_back(actionId); }
  std::vector<int32_t> actions;
};

class SocialPickersTest : public ChatTest {
 protected:
  // The base SetUp runs first because `game` is read right after it, and the chat window is built
  // only once the current screen is set.
  void SetUp() override {
    ChatTest::SetUp();
    DataCenter::GetInstance().currentScreen = game;
    window = std::make_shared<ChatWindow>(game.get(), 0);
  }
  // The window holds a raw pointer to the game screen, so it is released before the base class
  // tears down.
  void TearDown() override {
    window.reset();
    DataCenter::GetInstance().currentScreen.reset();
    ChatTest::TearDown();
  }
  // The click skips hit testing: the region has no area, and the action id alone tells the window
  // what was pressed.
  void ClickWindow(int32_t action) {
    window->OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  }
  // A tap on a cell of a picker's grid.
  template <typename TPopup>
  static void Tap(TPopup& popup, GridView& grid, int32_t cell) {
    // The region passed below names no cell, so the picker can learn the tapped cell only from its
    // grid. Both fields must be set before OnClick.
    grid.pressedCell = cell;
    grid.selectedIndex = cell;
    popup.OnClick(TouchRegion(TPopup::GridAction, 0, 0, 0, 0, nullptr, &popup), 0, 0);
  }
  // Compares addresses, so the caller needs its own shared_ptr to the control to ask again after
  // the window has let go of it.
  bool InControls(const UiControl* control) const {
    for (const auto& c : window->controls) {
      if (c.get() == control) return true;
    }
    return false;
  }

  std::shared_ptr<ChatWindow> window;
};

TEST_F(SocialPickersTest, AnEmoticonReachesTheChatBoxFourTicksAfterItsTapAndASecondTapChangesNothing) {
  // Text already in the box shows that the emoticon's code is appended and does not replace what
  // was typed.
  window->chatInput->SetText(u"chào ");
  ClickWindow(ChatTabWindow::EmoticonAction);
  auto picker = std::dynamic_pointer_cast<EmoticonPickerPopup>(window->popup);
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(InControls(picker.get()));
  EXPECT_EQ(picker->cx, window->emoticonButton->cx - 86);
  EXPECT_EQ(picker->cy, window->emoticonButton->cy - 88);
  EXPECT_EQ(picker->actionId, ChatTabWindow::EmoticonChosenAction);
  EXPECT_EQ(picker->width, 100);
  EXPECT_EQ(picker->height, 80);
  EXPECT_EQ(picker->EmoticonCount(), 35);

  // A tap beside the cells does nothing.
  Tap(*picker, *picker->EmoticonGrid(), -1);
  EXPECT_EQ(picker->closeCountdown, 0);
  Tap(*picker, *picker->EmoticonGrid(), 2);
  EXPECT_EQ(picker->closeCountdown, 4);
  for (int tick = 0; tick < 3; ++tick) {
    picker->Update();
    // This tap falls after the second update, with the countdown running. Cell 7 must not replace
    // cell 2, nor start the count again: a restart at 4 would move the delivery from the fourth
    // update to the sixth.
    if (tick == 1) Tap(*picker, *picker->EmoticonGrid(), 7);
  }
  EXPECT_EQ(window->chatInput->GetText(), u"chào ");
  EXPECT_TRUE(InControls(picker.get()));
  picker->Update();
  EXPECT_EQ(window->chatInput->GetText(), u"chào " + TextTag::allTags()[2].code);
  EXPECT_FALSE(InControls(picker.get()));
  EXPECT_EQ(window->popup, nullptr);
  // One more update on the closed picker must not append the code a second time.
  picker->Update();
  EXPECT_EQ(window->chatInput->GetText(), u"chào " + TextTag::allTags()[2].code);
}

TEST_F(SocialPickersTest, TheColourOfCellFifteenIsSetWithItsTagAndNoActionIsEverDispatched) {
  // Both sides count in seconds, so the colour time ends an hour from now and is still running
  // when the cell is picked.
  game->timeChatColor = Utils::CurrentTimeSeconds() + 3600;
  ClickWindow(ChatTabWindow::ColorAction);
  auto picker = std::dynamic_pointer_cast<ColorPickerPopup>(window->popup);
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(InControls(picker.get()));
  EXPECT_EQ(picker->cx, window->colorButton->cx - 40);
  EXPECT_EQ(picker->cy, window->colorButton->cy - 88);
  Tap(*picker, *picker->ColorGrid(), 15);
  for (int tick = 0; tick < 3; ++tick) picker->Update();
  EXPECT_EQ(game->chatTextColor, -1);
  picker->Update();
  EXPECT_EQ(game->chatColorPrefix, u"c#55f6c");
  // The value is an opaque ARGB colour. With alpha FF the literal is too large for int32_t, so the
  // cast keeps its bits as a negative number.
  EXPECT_EQ(game->chatTextColor, static_cast<int32_t>(0xFFC55F6Cu));
  EXPECT_FALSE(InControls(picker.get()));

  // Whatever action id is handed in, the popup must report 6010. Each round has a new parent, so
  // its list of actions starts empty.
  for (int32_t given : {0, 6003, 6010, 8001, -1}) {
    auto parent = std::make_shared<RecordingWindow>(game.get());
    auto popup = std::make_shared<ColorPickerPopup>(0, 0, given, parent.get());
    parent->AddControl(popup);
    EXPECT_EQ(popup->actionId, 6010);
    Tap(*popup, *popup->ColorGrid(), 0);
    // Five updates cover the four of the countdown and one after the close.
    for (int tick = 0; tick < 5; ++tick) popup->Update();
    EXPECT_TRUE(parent->actions.empty()) << given;
    EXPECT_EQ(game->chatColorPrefix, u"c#white");
    EXPECT_TRUE(parent->controls.empty());
  }
}

TEST_F(SocialPickersTest, TheKeyboardsExtraKeyOpensThePickerOnAChatBoxAndTypesDotComElsewhere) {
  // The hooks are static and outlive this test, so they are copied here and put back at the end.
  const auto saved = VirtualKeyboard::gameHooks;
  VirtualKeyboard::gameHooks.openEmoticonPicker = [](int32_t x, int32_t y, int32_t actionId,
                                                     UiContainer& keyboard) -> std::shared_ptr<Popup> {
    // The keyboard becomes the picker's parent, so the chosen code comes back through it to the
    // text box.
    return std::make_shared<EmoticonPickerPopup>(x, y, actionId, &keyboard);
  };
  for (const bool chat : {true, false}) {
    auto box = std::make_shared<TextBox>(10, 10, 120, u"", game.get(), 0, 0);
    // The flag is the only difference between the two rounds: the same key opens a picker when it
    // is true and types at once when it is false.
    box->isChatInput = chat;
    VirtualKeyboard keyboard(game.get(), box, false, false);
    const auto& key = keyboard.KeyButtons()[VirtualKeyboard::DotComKey];
    // A key's action id is KeyActionBase plus its index in KeyButtons.
    keyboard.OnClick(TouchRegion(VirtualKeyboard::KeyActionBase + VirtualKeyboard::DotComKey, 0, 0, 0, 0,
                                 nullptr, &keyboard),
                     0, 0);
    auto picker = std::dynamic_pointer_cast<EmoticonPickerPopup>(keyboard.popup);
    if (!chat) {
      EXPECT_EQ(picker, nullptr);
      EXPECT_EQ(box->GetText(), u".com");
      continue;
    }
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->cx, key->cx - 44);
    EXPECT_EQ(picker->cy, key->cy - 88);
    Tap(*picker, *picker->EmoticonGrid(), 0);
    for (int tick = 0; tick < 4; ++tick) picker->Update();
    EXPECT_EQ(box->GetText(), TextTag::allTags()[0].code);
    EXPECT_EQ(keyboard.popup, nullptr);
  }
  VirtualKeyboard::gameHooks = saved;
}

}  // namespace
}  // namespace Nuvero::Game::Testing
