/*
 * Checks the queue of message boxes and text dialogs, the editing of the text field, and how
 * dialogs are scaled and drawn. Show only queues a dialog; Update begins the next one, key events
 * edit or answer it, and the callback runs in a later Update. Some tests step a ModalDialogs
 * object by hand, while others run the whole client on a headless host, where Frame does the
 * stepping and drawing. The queue is static and shared by both kinds, so the fixture here resets
 * it before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ClientFixture.h"
#include "core/BackgroundThread.h"
#include "core/ModalDialogs.h"
#include "platform/KeyCode.h"
#include "platform/MessageBoxRenderer.h"

namespace Nuvero::Testing {
namespace {

using Engine::Platform::GuiEvent;
using Engine::Platform::GuiEventType;
namespace KeyCode = Engine::Platform::KeyCode;
using Game::ModalDialogs;

class ModalDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { ModalDialogs::ResetOnLoad(); }
  void TearDown() override { ModalDialogs::ResetOnLoad(); }
  // Sends the key straight to the dialogs, with no host between. Typed text comes as code 0 with a
  // character, editing keys as a code alone.
  void Key(int32_t code, char16_t ch = 0) {
    GuiEvent e = GuiEvent::Key(GuiEventType::KeyDown, code, ch);
    dialogs.OnGuiEvent(e);
  }
  ModalDialogs dialogs{nullptr};
  std::vector<std::string> log;
};

TEST_F(ModalDialogsTest, MessagesShowInTurnAndAnswerOnTheNextFrameStep) {
  Game::MessageBox::Show(u"A", u"first", [this] { log.push_back("A"); });
  Game::MessageBox::Show(u"B", u"second", [this] { log.push_back("B"); });
  EXPECT_TRUE(ModalDialogs::IsOpen());
  dialogs.Update();
  ASSERT_NE(dialogs.CurrentMessage(), nullptr);
  EXPECT_EQ(dialogs.CurrentMessage()->Title, u"A");
  // Escape answers a message just as Enter does. The answer is only noted here, so the callback
  // doesn't run inside the event.
  Key(KeyCode::Escape);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(ModalDialogs::IsOpen());
  dialogs.Update();  // A's answer, then B begins in the same step
  EXPECT_EQ(log, std::vector<std::string>{"A"});
  ASSERT_NE(dialogs.CurrentMessage(), nullptr);
  EXPECT_EQ(dialogs.CurrentMessage()->Title, u"B");
  Key(KeyCode::KeypadEnter);
  dialogs.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(ModalDialogs::IsOpen());
}

TEST_F(ModalDialogsTest, TheTextDialogEditsItsFieldAndAnswersInputOrCancel) {
  Game::TextInputDialog::Show(
      u"Tên", u"ab", u"gợi ý",
      [this](const std::u16string& t) { log.push_back("input " + std::to_string(t.size())); },
      [this] { log.push_back("cancel"); });
  dialogs.Update();
  ASSERT_NE(dialogs.CurrentTextInput(), nullptr);
  EXPECT_EQ(dialogs.EditedText(), u"ab");
  // The field goes from "ab" to "abc", then "ab" and "a", and at last "a" with U+1EA1.
  Key(0, u'c');
  Key(KeyCode::Backspace);
  Key(KeyCode::Backspace);
  Key(0, u'\u1EA1');
  EXPECT_EQ(dialogs.EditedText(), u"a\u1EA1");
  Key(KeyCode::Return);
  EXPECT_TRUE(log.empty());
  dialogs.Update();
  EXPECT_EQ(log, std::vector<std::string>{"input 2"});

  std::u16string got = u"unset";
  Game::TextInputDialog::Show(
      u"", u"x", u"", [&got](const std::u16string& t) { got = t; }, [this] { log.push_back("cancel"); });
  dialogs.Update();
  Key(KeyCode::Escape);
  dialogs.Update();
  EXPECT_EQ(log.back(), "cancel");
  // Escape runs the cancel callback alone; the input callback never sees the "x".
  EXPECT_EQ(got, u"unset");
  dialogs.Update();
  EXPECT_FALSE(ModalDialogs::IsOpen());
}

TEST_F(ModalDialogsTest, TheTextFieldEditsAtItsCaret) {
  Game::TextInputDialog::Show(u"Tên", u"bd", u"", nullptr, nullptr);
  dialogs.Update();
  ASSERT_NE(dialogs.CurrentTextInput(), nullptr);
  EXPECT_EQ(dialogs.Caret(), 2u);  // after the given text
  Key(KeyCode::LeftArrow);
  Key(0, u'c');  // b|d -> bc|d
  Key(KeyCode::Home);
  Key(0, u'a');          // a|bcd
  Key(KeyCode::Delete);  // a|cd
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);  // stays at 0
  Key(KeyCode::Backspace);  // nothing before the caret
  // The text is "acd" here, so the last Backspace takes the "d" and leaves the caret at 2.
  Key(KeyCode::End);
  Key(KeyCode::RightArrow);  // stays at the end
  Key(KeyCode::Backspace);   // ac|
  EXPECT_EQ(dialogs.EditedText(), u"ac");
  EXPECT_EQ(dialogs.Caret(), 2u);
}

TEST_F(ModalDialogsTest, InterfaceScaleFollowsTheDensityAndFitsTheWidth) {
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(444, 160, 1280, true), 1.0f);
  // 480 / 160 would give 3, but 444 * 3 = 1332 is wider than the 1280 screen less a margin of 16,
  // so the scale drops to 1264 / 444, about 2.85.
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(444, 480, 1280, true), 1264.0f / 444.0f);
  // Off a phone the density is measured against 96 and not 160, so 192 gives 2.
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(444, 192, 1280, false), 2.0f);
  // A density of 0 means it isn't known, and the scale starts from 1; the next line shows that the
  // width still limits it.
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(444, 0, 1280, false), 1.0f);
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(444, 0, 300, false), 284.0f / 444.0f);
  // Fitting the width would give 184 / 464, about 0.4, but the scale doesn't go below 0.5.
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(464, 0, 200, false), 0.5f);
}

TEST_F(ModalDialogsTest, InterfaceScaleByDensityOnPhonesAndDesktops) {
  struct Case {
    float dpi;
    bool mobile;
    float scale;
  };
  // At scale 2 the width is 928, far below 2560, so the density alone decides here.
  for (const Case& c : {Case{160, true, 1}, Case{320, true, 2}, Case{96, false, 1}, Case{192, false, 2}}) {
    EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(464, c.dpi, 2560, c.mobile), c.scale) << c.dpi;
  }
}

// The host's density reaches the drawn dialog (this build is the phone build).
TEST_F(ClientTest, TheHostsDensityScalesTheMessageDialog) {
  // 320 / 160 = 2 by the phone rule.
  host.SetScreenDpi(320);
  StartWithRecordingInput();
  Game::MessageBox::Show(u"Thông Báo", u"Xin chào", nullptr);
  Frame();
  // A plain letter doesn't answer a message, so it is still the current one after the next frame.
  host.KeyDown(0, u'a');
  Frame();
  ASSERT_NE(Main::Instance()->Dialogs()->CurrentMessage(), nullptr);
  EXPECT_FLOAT_EQ(Main::Instance()->Dialogs()->ShownScale(), 2.0f);
}

// The drawn text dialog on a headless screen: typing goes to it, not the game.
TEST_F(ClientTest, AnOpenTextDialogTakesTheTypingAndWithholdsItFromTheGame) {
  StartWithRecordingInput();
  std::u16string answer;
  // Show may be called from a worker. The join makes sure the dialog is queued before IsOpen is
  // asked.
  Engine::Platform::BackgroundThread::Start(
      [&answer] {
        Game::TextInputDialog::Show(
            u"Tên", u"", u"gợi ý", [&answer](const std::u16string& t) { answer = t; }, nullptr);
      },
      "Nuvero test dialog")
      ->Join();
  EXPECT_TRUE(Game::ModalDialogs::IsOpen());
  Frame();
  host.KeyDown(0, u'h');
  host.KeyDown(0, u'i');
  Frame();
  // The recorder stands where the game takes its input, and neither letter reached it.
  EXPECT_TRUE(input->Take().empty());
  EXPECT_NE(host.PixelAt(640, 360), 0xFF000000u);
  host.KeyDown(KeyCode::Return);
  // This frame only takes the Return key; the callback runs in the next one, so the answer is
  // still empty in between.
  Frame();
  EXPECT_EQ(answer, u"");
  Frame();
  EXPECT_EQ(answer, u"hi");
  EXPECT_FALSE(Game::ModalDialogs::IsOpen());
}

TEST_F(ModalDialogsTest, TheProgressPercentIsClampedAndRoundsHalvesToEven) {
  struct Case {
    float fraction;
    int32_t percent;
  };
  // 12.5 goes down to 12 and 37.5 up to 38, each to the even neighbour. Fractions outside 0 to 1
  // are clamped, and NaN gives 0, since converting it to an integer would be undefined.
  for (const Case& c : {Case{0, 0}, Case{0.125f, 12}, Case{0.375f, 38}, Case{0.5f, 50}, Case{1, 100},
                        Case{1.5f, 100}, Case{-1, 0}, Case{0.999f, 100}, Case{NAN, 0}}) {
    EXPECT_EQ(ModalDialogs::ProgressPercent(c.fraction), c.percent) << c.fraction;
  }
  EXPECT_EQ(ModalDialogs::ProgressText(u"Đang tải", 0.25f), u"Đang tải 25%");
  // The space before the number stays even when the text is empty.
  EXPECT_EQ(ModalDialogs::ProgressText(u"", 2), u" 100%");
}

// The progress line spans the screen across its middle, in the scaled font, for
// the frame it was asked in only.
TEST_F(ClientTest, TheProgressLineIsDrawnCentredAtTheDialogScale) {
  host.SetScreenDpi(320);  // scale 2 on this phone build
  StartWithRecordingInput();
  ModalDialogs* dialogs = Main::Instance()->Dialogs();
  dialogs->DrawProgress(u"Tải", 0.5f);
  // A reference to the renderer's own list, so it is read before Frame empties that list.
  const auto& labels = dialogs->Renderer()->PendingLabels();
  ASSERT_EQ(labels.size(), 1u);
  // The three escaped bytes are one character in UTF-8. The last escape ends at the "i", which
  // isn't a hex digit.
  EXPECT_EQ(labels[0].text, "T\xe1\xba\xa3i 50%");
  EXPECT_EQ(labels[0].fontSize, 32);
  EXPECT_FLOAT_EQ(labels[0].box.x, 0);
  // The box is 80 high and starts 40 above 360, the middle of the 720 high screen.
  EXPECT_FLOAT_EQ(labels[0].box.y, 360 - 40);
  EXPECT_FLOAT_EQ(labels[0].box.w, 1280);
  EXPECT_FLOAT_EQ(labels[0].box.h, 80);
  Frame();
  EXPECT_TRUE(dialogs->Renderer()->PendingLabels().empty());
}

// The caret bar is drawn in the field where typing goes: after the text, then
// before it.
TEST_F(ClientTest, TheTextFieldDrawsItsCaretAtItsPosition) {
  StartWithRecordingInput();
  Game::TextInputDialog::Show(u"Tên", u"abc", u"", nullptr, nullptr);
  Frame();
  // The field must be open before the key comes, hence the frame above. The "d" goes after "abc"
  // and moves the caret from 3 to 4.
  host.KeyDown(0, u'd');
  Frame();
  ModalDialogs* dialogs = Main::Instance()->Dialogs();
  ASSERT_EQ(dialogs->Caret(), 4u);
  auto* renderer = dialogs->Renderer();
  const auto atEnd = renderer->TextInputLayoutFor(1280, 720);
  const auto field = atEnd.field;
  const int32_t midY = static_cast<int32_t>(atEnd.caret.y + atEnd.caret.h / 2);
  const auto endX = static_cast<int32_t>(atEnd.caret.x);
  EXPECT_GT(atEnd.caret.x, field.x + 10);  // past four characters
  EXPECT_EQ(host.PixelAt(endX, midY), 0xFFFFFFFFu);
  // Three pixels on is already past the bar, which shows that the white pixel is a narrow caret
  // and not a white field.
  EXPECT_NE(host.PixelAt(endX + 3, midY), 0xFFFFFFFFu);  // empty field after the caret

  host.KeyDown(KeyCode::Home);
  Frame();
  const auto atStart = renderer->TextInputLayoutFor(1280, 720);
  // With no text before it, the caret stands 4 pixels inside the field's left edge.
  EXPECT_FLOAT_EQ(atStart.caret.x, field.x + 4);
  EXPECT_EQ(host.PixelAt(static_cast<int32_t>(atStart.caret.x), midY), 0xFFFFFFFFu);
  // The old place is no longer white, so the bar has moved and wasn't drawn a second time.
  EXPECT_NE(host.PixelAt(endX, midY), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace Nuvero::Testing
