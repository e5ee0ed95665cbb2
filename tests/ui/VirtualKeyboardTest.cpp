/*
 * Drives the on-screen keyboard in two ways: by calling OnClick and Update on it directly, and by
 * injecting pointer taps into a started client. In the direct tests a typed key takes effect at
 * the Update after its click, while the Done and outside clicks are checked without that Update.
 * The text box moves from its window into the keyboard while that is open and goes back on
 * closing, so the tests check its parent and position as well as its text.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "app/ClientFixture.h"
#include "render/ResourceUtils.h"
#include "ui/Button.h"
#include "ui/TextBox.h"
#include "ui/VirtualKeyboard.h"

namespace Nuvero::Game::Testing {
namespace {

class VirtualKeyboardTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    window = Window(3);
    window->SetXY(10, 10);
    screen->OpenWindow(window);
    box = window->AddTextBox(10, 40, 150, u"", window.get(), 5, 0);
  }
  void TearDown() override {
    // This static would outlive the test, and a keyboard is built with a raw pointer to the
    // screen, so it is cleared before the base class lets the screen go.
    ResourceUtils::virtualKeyboard.reset();
    WidgetTest::TearDown();
  }
  std::shared_ptr<VirtualKeyboard> Open() {
    auto keyboard = std::make_shared<VirtualKeyboard>(screen.get(), box, false, true);
    screen->OpenWindow(keyboard);
    return keyboard;
  }
  // A click on key `index` and the tick that applies it.
  static void Tap(VirtualKeyboard& keyboard, int32_t index) {
    keyboard.OnClick(TouchRegion(VirtualKeyboard::KeyActionBase + index, 0, 0, 0, 0, nullptr, nullptr), 0, 0);
    keyboard.Update();
  }
  // The position of a letter in keyChars[0] is also its key index, so this works for the letter
  // layout only. A failed ASSERT_NE leaves Type, not the calling test.
  static void Type(VirtualKeyboard& keyboard, std::u16string_view letters) {
    for (char16_t c : letters) {
      const auto at = VirtualKeyboard::keyChars[0].find(c);
      ASSERT_NE(at, std::u16string::npos);
      Tap(keyboard, static_cast<int32_t>(at));
    }
  }
  std::shared_ptr<RecordingWindow> window;
  std::shared_ptr<TextBox> box;
};

// Key indexes, not characters. The tone keys follow the order of GetToneMarks from 4 on: grave 4,
// acute 5, and hook above, the fourth mark, 7.
constexpr int32_t Acute = 5;
constexpr int32_t Grave = 4;

TEST_F(VirtualKeyboardTest, KeysAreLaidOutInFiveRowsAcrossTheScreen) {
  auto keyboard = Open();
  EXPECT_EQ(keyboard->layer, 5);
  EXPECT_EQ(keyboard->width, 480);
  EXPECT_EQ(keyboard->height, 145);
  // The keyboard sits on the bottom edge: 270 - 145 = 125.
  EXPECT_EQ(keyboard->cy, 125);
  EXPECT_EQ(keyboard->keyWidth, 40);
  EXPECT_EQ(keyboard->keysLeft, 9);
  const auto& keys = keyboard->KeyButtons();
  auto at = [&keys](int32_t i) {
    const auto& k = keys[static_cast<size_t>(i)];
    return std::vector<int32_t>{k->cx, k->cy, k->width, k->height};
  };
  // Keys stand 2 units apart, so columns step by 42 and rows by 27. Rows of ten start half a step
  // in, 9 + 21 = 30. Wide keys fill what is left: key 42 covers 134 to 300, and keys 39 and 45
  // both end at 469, like the row of eleven.
  EXPECT_EQ(at(0), (std::vector<int32_t>{30, 5, 40, 25}));
  EXPECT_EQ(at(10), (std::vector<int32_t>{9, 32, 40, 25}));
  EXPECT_EQ(at(21), (std::vector<int32_t>{30, 59, 40, 25}));
  EXPECT_EQ(at(31), (std::vector<int32_t>{9, 86, 81, 25}));
  EXPECT_EQ(at(32), (std::vector<int32_t>{92, 86, 40, 25}));
  EXPECT_EQ(at(39), (std::vector<int32_t>{386, 86, 83, 25}));
  EXPECT_EQ(at(40), (std::vector<int32_t>{9, 113, 81, 25}));
  EXPECT_EQ(at(42), (std::vector<int32_t>{134, 113, 166, 25}));
  EXPECT_EQ(at(45), (std::vector<int32_t>{386, 113, 83, 25}));
  // The box moved into the keyboard, keeping its screen x.
  EXPECT_EQ(box->parent, keyboard.get());
  // Window x 10 plus box x 10 gives 20, and the keyboard starts at screen x 0.
  EXPECT_EQ(box->cx, 20);
  EXPECT_EQ(keyboard->KeyButtons()[0]->actionId, 1000);
}

TEST_F(VirtualKeyboardTest, TonesLandOnTheRightVowelAndMoveAsTheWordGoesOn) {
  auto keyboard = Open();
  Type(*keyboard, u"hoa");
  Tap(*keyboard, Acute);
  EXPECT_EQ(box->GetText(), u"hóa");
  // The final consonant moves the tone from the o to the a, so a letter typed after the tone key
  // can change text already in the box.
  Type(*keyboard, u"n");
  EXPECT_EQ(box->GetText(), u"hoán");
  Tap(*keyboard, 42);
  Type(*keyboard, u"toan");
  Tap(*keyboard, Acute);
  EXPECT_EQ(box->GetText(), u"hoán toán");
  Tap(*keyboard, 42);
  Type(*keyboard, u"nguoi");
  Tap(*keyboard, Grave);
  EXPECT_EQ(box->GetText(), u"hoán toán nguòi");
  Tap(*keyboard, 42);
  Tap(*keyboard, Acute);  // nothing to carry the tone
  EXPECT_EQ(box->GetText(), u"hoán toán nguòi ");
  Type(*keyboard, u"uye");
  Tap(*keyboard, 7);  // hook above: three vowels with a y, the third takes it
  EXPECT_EQ(box->GetText(), u"hoán toán nguòi uyẻ");
}

TEST_F(VirtualKeyboardTest, ABlankAfterAFullStopCapitalisesTheNextLetterOnly) {
  auto keyboard = Open();
  Type(*keyboard, u"a");
  Tap(*keyboard, 44);
  Tap(*keyboard, 42);
  EXPECT_TRUE(keyboard->isUpperCase);
  Type(*keyboard, u"bc");
  EXPECT_EQ(box->GetText(), u"a. Bc");
  EXPECT_FALSE(keyboard->isUpperCase);
  Tap(*keyboard, VirtualKeyboard::BackspaceKey);
  // Tap runs only the keyboard's Update; the deletion shows once the box has handled its own key
  // tick.
  box->UpdateKey();
  EXPECT_EQ(box->GetText(), u"a. B");
}

TEST_F(VirtualKeyboardTest, DigitBoxesTakeDigitsAndCloseToTheirClampedValue) {
  // The input type must be set before Open, since the digit layout is already chosen when the
  // keyboard opens.
  box->inputType = 2;
  box->minValue = 10;
  box->maxValue = 50;
  auto keyboard = Open();
  EXPECT_EQ(keyboard->layoutIndex, 1);
  Tap(*keyboard, 9);  // "0"
  Tap(*keyboard, 9);
  Tap(*keyboard, 6);   // "7"
  Tap(*keyboard, 10);  // "@" is dropped
  EXPECT_EQ(box->GetText(), u"007");
  keyboard->OnClick(
      TouchRegion(VirtualKeyboard::KeyActionBase + VirtualKeyboard::DoneKey, 0, 0, 0, 0, nullptr, nullptr), 0,
      0);
  EXPECT_FALSE(screen->HasWindow(keyboard.get()));
  EXPECT_EQ(box->parent, window.get());
  EXPECT_EQ(box->cx, 10);
  EXPECT_EQ(box->cy, 40);
  // Leading zeros stay while typing; closing reads 007 as 7 and raises it to minValue, 10.
  EXPECT_EQ(box->GetText(), u"10");
  EXPECT_FALSE(box->hasFocus);
}

TEST_F(VirtualKeyboardTest, AFullBoxIgnoresLettersAndDotComMustFit) {
  box->maxLength = 6;
  auto keyboard = Open();
  Type(*keyboard, u"ab");
  // The two letters and the four characters of .com fill maxLength exactly, so a second .com and a
  // single letter both change nothing.
  Tap(*keyboard, VirtualKeyboard::DotComKey);
  EXPECT_EQ(box->GetText(), u"ab.com");
  Tap(*keyboard, VirtualKeyboard::DotComKey);
  Type(*keyboard, u"c");
  EXPECT_EQ(box->GetText(), u"ab.com");
  keyboard->OnClick(TouchRegion(VirtualKeyboard::OutsideAction, 0, 0, 0, 0, nullptr, nullptr), 0, 0);
  EXPECT_EQ(keyboard->pendingKey, VirtualKeyboard::PendingNone);
  EXPECT_EQ(box->parent, window.get());
}

TEST_F(VirtualKeyboardTest, TheDoneKeyOfAChatBoxSendsAndTheToneTablesCompose) {
  box->isChatInput = true;
  auto keyboard = Open();
  // No Update follows, so the pending send can still be read here.
  keyboard->OnClick(
      TouchRegion(VirtualKeyboard::KeyActionBase + VirtualKeyboard::DoneKey, 0, 0, 0, 0, nullptr, nullptr), 0,
      0);
  EXPECT_EQ(keyboard->pendingKey, VirtualKeyboard::PendingSend);
  EXPECT_EQ(ResourceUtils::GetBaseVowels().size(), 12u);
  ASSERT_EQ(ResourceUtils::GetComposedVowels().size(), 12u);
  EXPECT_EQ(ResourceUtils::GetComposedVowels()[11], u"ừứữửự");
  EXPECT_EQ(ResourceUtils::GetToneMarks(), u"\u0300\u0301\u0303\u0309\u0323");
}

}  // namespace
}  // namespace Nuvero::Game::Testing

namespace Nuvero::Testing {
namespace {

using Engine::Platform::Vector2;

// Types "Xin chào" by tapping the keys of the in-game keyboard on a headless screen.
TEST_F(ClientTest, TheVirtualKeyboardTypesVietnameseIntoATextBox) {
  Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  host.Start(*root);
  ASSERT_TRUE(Main::IsStarted());
  Game::GameFont::InitRenderers();  // the caret placement measures the text
  Game::GameSettings::GetInstance().WriteByte(9, 0);
  auto screen = Game::DataCenter::GetInstance().currentScreen;
  ASSERT_NE(screen, nullptr);
  auto window = std::make_shared<Game::UiWindow>(screen.get());
  window->SetWindowSize(200, 80);
  window->SetXY(140, 0);
  auto box = window->AddTextBox(20, 40, 150, u"", window.get(), 5, 0);
  screen->OpenWindow(window);
  Frame();

  const auto& data = Game::DataCenter::GetInstance();
  // Pointer events are in pixels of a 1280 wide screen, while controls use game units. The extra
  // pixel in tapAt keeps the point off a control's edge.
  const float scale = 1280.0f / static_cast<float>(data.widthScreen);
  auto tapAt = [&](int32_t x, int32_t y) {
    const Vector2 p{static_cast<float>(x) * scale + 1, static_cast<float>(y) * scale + 1};
    host.PressButton(0, p);
    Frame();
    host.ReleaseButton(0, p);
    Frame();
    // Press and release each need a frame, and one more lets the keyboard apply the key its click
    // left pending.
    Frame();
  };
  tapAt(140 + 20 + 10, 40 + 8);
  // This copy keeps the keyboard usable for tapKey; the static itself is null after the Done key.
  auto keyboard = Game::ResourceUtils::virtualKeyboard;
  ASSERT_NE(keyboard, nullptr);
  ASSERT_EQ(screen->topWindow, keyboard.get());
  auto tapKey = [&](int32_t index) {
    const auto& key = keyboard->KeyButtons()[static_cast<size_t>(index)];
    tapAt(keyboard->cx + key->cx + key->width / 2, keyboard->cy + key->cy + key->height / 2);
  };
  auto letter = [](char16_t c) { return static_cast<int32_t>(Game::VirtualKeyboard::keyChars[0].find(c)); };
  tapKey(Game::VirtualKeyboard::ShiftKey);
  tapKey(letter(u'x'));
  // Shift stays on after a letter, unlike the automatic capital after a full stop, so a second tap
  // is needed before "in".
  tapKey(Game::VirtualKeyboard::ShiftKey);
  for (char16_t c : std::u16string_view(u"in chao")) tapKey(letter(c));
  tapKey(4);  // the grave tone key
  EXPECT_EQ(box->GetText(), u"Xin chào");
  tapKey(Game::VirtualKeyboard::DoneKey);
  EXPECT_EQ(Game::ResourceUtils::virtualKeyboard, nullptr);
  EXPECT_EQ(box->parent, window.get());
  EXPECT_EQ(box->GetText(), u"Xin chào");
  Engine::Platform::GamePaths::ResetForTests();
}

}  // namespace
}  // namespace Nuvero::Testing
