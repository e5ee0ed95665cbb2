/*
 * Drives text boxes through their key state as the game would: a key or character is put in, and
 * UpdateKey lets the box consume it. The single-line box filters by kind, edits at caretPos and
 * reports Enter to its window as a click. The multi-line box keeps its caret as a line and a
 * position within it, and converts that to an index in the whole text for edits. Paste takes its
 * text from the shared clipboard, which is reset after each test.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "core/Clipboard.h"
#include "ui/MultiLineTextBox.h"
#include "ui/TextBox.h"

namespace Nuvero::Game::Testing {
namespace {

class TextBoxTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    window = Window(3);
    screen->OpenWindow(window);
  }
  void TearDown() override {
    Clipboard::ResetForTests();
    WidgetTest::TearDown();
  }
  // Each character gets its own UpdateKey, so the box handles them one by one at the caret as it
  // moves.
  static void Type(TextBox& box, std::u16string_view chars) {
    for (char16_t c : chars) {
      box.keyState.OnKeyTyped(c);
      box.UpdateKey();
    }
  }
  static void Press(TextBox& box, int32_t code) {
    box.keyState.OnKeyPressed(code);
    box.UpdateKey();
    // The update ends the key's one-tick pressed state before the release, so a later UpdateKey
    // does not see the same press again.
    box.keyState.Update();
    box.keyState.OnKeyReleased(code);
  }
  std::shared_ptr<RecordingWindow> window;
};

TEST_F(TextBoxTest, DigitBoxesKeepDigitsUpToTheirLengthAndDropLeadingZeros) {
  // The last argument is the box's kind: 2 takes digits, 1 masks a password and 0 is plain text.
  auto box = window->AddTextBox(10, 10, 100, u"", window.get(), 5, 2);
  EXPECT_EQ(box->height, 22);
  box->maxLength = 4;
  Type(*box, u"12345");
  EXPECT_EQ(box->GetText(), u"1234");
  Type(*box, u"x");
  EXPECT_EQ(box->GetText(), u"1234");

  box->maxLength = 999;
  box->SetText(u"100");
  box->caretPos = 1;
  box->DeleteChar(true);
  // Deleting the "1" before the caret leaves "00", which is reduced to a single "0" and not to an
  // empty text.
  EXPECT_EQ(box->GetText(), u"0");
  box->SetText(u"007");
  EXPECT_EQ(box->GetText(), u"7");
  box->SetText(u"99999999999");
  // The eleven digits exceed the int32_t maximum of 2,147,483,647, so the text is dropped and the
  // value reads 0.
  EXPECT_EQ(box->GetText(), u"");
  EXPECT_EQ(box->GetIntValue(), 0);
}

TEST_F(TextBoxTest, PasteTurnsLineBreaksIntoBlanksAndEditsAtTheCaret) {
  auto box = window->AddTextBox(10, 10, 100, u"", window.get(), 5, 0);
  box->SetText(u"xy");
  box->caretPos = 1;
  Clipboard::SetText(u"a\r\nb");
  // Character 0x16 is what Ctrl+V types. The "\r\n" becomes one blank, so three characters go in
  // after "x" and the caret moves from 1 to 4.
  Type(*box, u"\x16");
  EXPECT_EQ(box->GetText(), u"xa by");
  EXPECT_EQ(box->caretPos, 4);
  // Backspace removes the "b" before the caret, and 0x7F below removes the "y" after it.
  Type(*box, u"\b");
  EXPECT_EQ(box->GetText(), u"xa y");
  Type(*box, u"\x7F");
  EXPECT_EQ(box->GetText(), u"xa ");

  // Code 3 jumps to the start of the text and 132 further down to its end.
  Press(*box, 3);
  EXPECT_EQ(box->caretPos, 0);
  Press(*box, -3);  // left at the start stays
  EXPECT_EQ(box->caretPos, 0);
  Press(*box, 132);
  Press(*box, -4);  // right at the end stays
  EXPECT_EQ(box->caretPos, 3);

  // With this flag the typed character takes the place of the whole text instead of going in at
  // the caret.
  box->replaceOnType = true;
  Type(*box, u"q");
  EXPECT_EQ(box->GetText(), u"q");
}

TEST_F(TextBoxTest, EnterSendsTheActionOnceAndTheEyeShowsThePassword) {
  auto box = window->AddTextBox(10, 10, 100, u"", window.get(), 44, 0);
  Press(*box, 10);
  // A second pass without a new key press must not send the action again.
  box->UpdateKey();
  EXPECT_EQ(window->log, std::vector<std::string>{"click 44 0,0"});

  auto password = window->AddTextBox(10, 40, 100, u"", window.get(), 45, 1);
  EXPECT_EQ(password->eyeButtonWidth, 22);
  const TouchRegion eye(TextBox::EyeRegionAction, 0, 0, 0, 0, nullptr, password.get());
  password->OnClick(eye, 0, 0);
  // With an empty box the click leaves the mask on, so a password typed afterwards starts hidden.
  EXPECT_TRUE(password->IsPasswordMasked());  // nothing to show
  password->SetText(u"abc");
  EXPECT_EQ(password->displayText, u"***");
  password->OnClick(eye, 0, 0);
  EXPECT_EQ(password->displayText, u"abc");
  password->OnClick(eye, 0, 0);
  EXPECT_EQ(password->displayText, u"***");
}

TEST_F(TextBoxTest, ATouchPlacesTheCaretAtEitherEnd) {
  auto box = window->AddTextBox(10, 10, 100, u"", window.get(), 5, 0);
  box->SetText(u"hello");
  EXPECT_EQ(box->CaretIndexAt(box->GetText(), 1), 0);
  EXPECT_EQ(box->CaretIndexAt(box->GetText(), 1000), 5);
}

TEST_F(TextBoxTest, MultiLineCaretsCountTheJoiningBlanks) {
  auto box = window->AddMultiLineTextBox(10, 10, 1000, u"gợi ý", window.get(), 3);
  EXPECT_EQ(box->lineHeight, 14);
  // Three lines of 14 plus 4 units: 3 * 14 + 4 = 46.
  EXPECT_EQ(box->height, 46);
  EXPECT_EQ(box->actionId, -11);
  auto single = window->AddMultiLineTextBox(10, 80, 100, u"", window.get(), 1);
  EXPECT_EQ(single->lineHeight, 18);

  box->SetText(u"abc\ndef");
  ASSERT_EQ(box->WrappedLines(), (std::vector<std::u16string>{u"abc", u"def"}));
  box->caretLine = 1;
  box->caretPos = 0;
  EXPECT_EQ(box->GetLineStartIndex(), 4);
  box->DeleteChar(true);  // at a line start: nothing goes, the caret ends the line above
  EXPECT_EQ(box->GetText(), u"abc\ndef");
  EXPECT_EQ(box->caretLine, 0);
  EXPECT_EQ(box->caretPos, 3);

  box->caretLine = 1;
  box->caretPos = 3;
  box->keyState.OnKeyPressed(-4);  // right at the very end stays
  box->UpdateKey();
  EXPECT_EQ(box->caretLine, 1);
  EXPECT_EQ(box->caretPos, 3);

  box->caretLine = 1;
  box->caretPos = 1;
  // The caret stands for index 4 + 1 = 5, between "d" and "e", and moves past the inserted
  // character.
  box->InsertAtCaret(u"X");
  EXPECT_EQ(box->GetText(), u"abc\ndXef");
  EXPECT_EQ(box->caretLine, 1);
  EXPECT_EQ(box->caretPos, 2);

  box->SetText(u"");
  Clipboard::SetText(u"one\r\ntwo");
  box->keyState.OnKeyTyped(22);
  box->UpdateKey();
  // Here the pasted "\r\n" is kept as a single "\n" instead of becoming a blank, and the caret
  // ends behind the last pasted character.
  EXPECT_EQ(box->GetText(), u"one\ntwo");
  EXPECT_EQ(box->caretLine, 1);
  EXPECT_EQ(box->caretPos, 3);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
