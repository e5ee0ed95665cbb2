#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientFixture.h"
#include "core/BackgroundThread.h"
#include "core/ModalDialogs.h"
#include "platform/KeyCode.h"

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
  Key(KeyCode::End);
  Key(KeyCode::RightArrow);  // stays at the end
  Key(KeyCode::Backspace);   // ac|
  EXPECT_EQ(dialogs.EditedText(), u"ac");
  EXPECT_EQ(dialogs.Caret(), 2u);
}

TEST_F(ModalDialogsTest, InterfaceScaleFollowsTheDensityAndFitsTheWidth) {
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(444, 160, 1280, true), 1.0f);
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(444, 480, 1280, true), 1264.0f / 444.0f);
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(444, 192, 1280, false), 2.0f);
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(444, 0, 1280, false), 1.0f);
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(444, 0, 300, false), 284.0f / 444.0f);
  EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(464, 0, 200, false), 0.5f);
}

TEST_F(ModalDialogsTest, InterfaceScaleByDensityOnPhonesAndDesktops) {
  struct Case {
    float dpi;
    bool mobile;
    float scale;
  };
  for (const Case& c : {Case{160, true, 1}, Case{320, true, 2}, Case{96, false, 1}, Case{192, false, 2}}) {
    EXPECT_FLOAT_EQ(ModalDialogs::InterfaceScale(464, c.dpi, 2560, c.mobile), c.scale) << c.dpi;
  }
}

// The host's density reaches the drawn dialog (this build is the phone build).
TEST_F(ClientTest, TheHostsDensityScalesTheMessageDialog) {
  host.SetScreenDpi(320);
  StartWithRecordingInput();
  Game::MessageBox::Show(u"Thông Báo", u"Xin chào", nullptr);
  Frame();
  host.KeyDown(0, u'a');
  Frame();
  ASSERT_NE(Main::Instance()->Dialogs()->CurrentMessage(), nullptr);
  EXPECT_FLOAT_EQ(Main::Instance()->Dialogs()->ShownScale(), 2.0f);
}

// The drawn text dialog on a headless screen: typing goes to it, not the game.
TEST_F(ClientTest, AnOpenTextDialogTakesTheTypingAndWithholdsItFromTheGame) {
  StartWithRecordingInput();
  std::u16string answer;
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
  EXPECT_TRUE(input->Take().empty());
  EXPECT_NE(host.PixelAt(640, 360), 0xFF000000u);
  host.KeyDown(KeyCode::Return);
  Frame();
  EXPECT_EQ(answer, u"");
  Frame();
  EXPECT_EQ(answer, u"hi");
  EXPECT_FALSE(Game::ModalDialogs::IsOpen());
}

}  // namespace
}  // namespace Nuvero::Testing
