// The lucky wheel: its countdown texts, its win bar, its text form, the state requests it makes
// by itself and the bet dialog's checks and request.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "automation/DebugState.h"
#include "core/DataWriter.h"
#include "core/Message.h"
#include "features/events/VxmmWindow.h"
#include "game/GameWorldFixture.h"
#include "ui/ScreenNotices.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

// Tests feed the wheel window state messages through State, tick it with Update by hand and read
// back both its texts and the bytes it queued. The clock moves when a test calls Advance, so the
// tests can tell rules counted in time from rules counted in ticks.
class VxmmWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    window = std::make_shared<VxmmWindow>(screen.get());
    // Empties the request queue, so that anything queued during setup is not mistaken for a
    // request made by the test.
    TakeQueued();
  }
  // A state message after the function id, written from its layout.
  void State(int16_t seconds, int16_t players, int16_t percent = 12, const std::u16string& fraction = u"5",
             bool withType = true) {
    // The write order is the wire layout and must match what Read expects: no field carries a tag,
    // so a swapped or missing one shifts all that follow.
    DataWriter out;
    out.WriteShort(seconds);
    out.WriteUTF(u"1.000.000 Bạc");
    out.WriteShort(percent);
    out.WriteUTF(fraction);
    out.WriteShort(players);
    out.WriteUTF(u"An: 500;Bình: 300");
    out.WriteUTF(u"5.000 Bạc");
    if (withType) out.WriteByte(0);
    Message msg(122, out.ToByteArray());
    window->Read(msg);
  }
  // The newest toast, or null when none is queued. The queue keeps ownership, so the pointer must
  // not be used after Clear.
  static const ScreenNoticeEntry* LastToast() {
    const auto& queue = ToastMessage::GetInstance().queue;
    return queue.empty() ? nullptr : queue.back().get();
  }
  // Command 0x7A, a length of 6, then the payload. A bet has the same form with the amount in the
  // last four bytes; here they are zero.
  const Bytes StateRequest{0x7A, 0x00, 0x06, 0x65, 0x00, 0x00, 0x00, 0x00, 0x00};
  std::shared_ptr<VxmmWindow> window;
};

TEST_F(VxmmWindowTest, CountdownTexts) {
  struct Case {
    int64_t millisLeft;
    std::u16string text;
  };
  // 725 s is 12 minutes and 5 seconds, hence "12:05". Below a minute the form changes to two
  // digits and "s", and with less than one whole second left, or a time already past, the text is
  // empty.
  const std::vector<Case> cases = {{725'000, u"12:05"}, {65'000, u"01:05"}, {45'000, u"45s"},
                                   {7'000, u"07s"},     {500, u""},         {-3'000, u""}};
  for (const auto& c : cases)
    EXPECT_EQ(VxmmWindow::GetTimeCountDown(now + c.millisLeft, 0), c.text) << c.millisLeft;
}

TEST_F(VxmmWindowTest, TheLastSecondsAreDrawnRed) {
  State(7, 2);
  window->Update();
  EXPECT_EQ(window->CountdownText(), u"07s");
  EXPECT_EQ(window->CountdownColor(), VxmmWindow::RedColor);
  // Leaves 500 ms of the 7 s. A time that short has an empty text, yet the color must still be
  // red.
  Advance(6'500);
  EXPECT_EQ(window->CountdownColor(), VxmmWindow::RedColor);
  // A fresh state with more time brings orange back, so red does not stick once it has been shown.
  State(45, 2);
  window->Update();
  EXPECT_EQ(window->CountdownText(), u"45s");
  EXPECT_EQ(window->CountdownColor(), VxmmWindow::OrangeColor);
}

TEST_F(VxmmWindowTest, TheStateReadsIntoTheWindowAndItsTextForm) {
  State(30, 4);
  EXPECT_EQ(window->ToString(),
            "VXMM{TITLE=Vòng Xoay May Mắn, GIAY=30, TOTAL_BAC=1.000.000 Bạc, PERCENT_WIN=12, isRead=true, "
            "TOTAL_PLAY=4, PERCENT_WIN_STR=5, WINNER_INFO=An: 500;Bình: 300, myMoney=5.000 Bạc}");
  // A chance of 12.5 fills 12 of the bar's 100 pixels; 100 or more fills all of it or beyond.
  EXPECT_EQ(window->PercentText(), u"12.5%");
  EXPECT_EQ(window->BarFillWidth(), 12);
  // The debug snapshot lists what the window shows.
  const auto texts = Debugging::DebugState::TextsOf(window.get());
  for (const std::u16string shown :
       {u"Vòng Xoay May Mắn", u"1.000.000 Bạc", u"An: 500;Bình: 300", u"5.000 Bạc"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end());
  // This message ends before the type byte, and Read must still take it. The chance of 150 also
  // shows that the fill is not capped at the bar's 100 pixels.
  State(30, 4, 150, u"0", false);
  EXPECT_EQ(window->BarFillWidth(), 150);
  EXPECT_EQ(window->TYPE, 0);
}

TEST_F(VxmmWindowTest, WithOnePlayerTheCountdownStandsAndNoRequestStarts) {
  State(2, 1);
  // Five seconds pass against a countdown of two, so a running countdown would have ended by now.
  for (int32_t i = 0; i < 5; ++i) {
    window->Update();
    Advance(1000);
  }
  // Twenty more ticks would be enough for several requests under the rule of one every fifth tick
  // after the draw. A single player gets none.
  for (int32_t i = 0; i < 20; ++i) window->Update();
  EXPECT_EQ(window->CountdownText(), u"");
  EXPECT_FALSE(window->timeC);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(VxmmWindowTest, OneStateRequestInASecondOfTheCountdownHoweverFastTheAnswersCome) {
  // 30 is a multiple of five, so the first tick asks at once.
  State(30, 3);
  window->Update();
  EXPECT_EQ(TakeQueued(), StateRequest);
  EXPECT_TRUE(window->isRefresh);
  // While the request is out the countdown stands still.
  const auto shown = window->CountdownText();
  Advance(900);
  window->Update();
  EXPECT_EQ(window->CountdownText(), shown);
  // Answers every tick within that second: no further request.
  for (int32_t i = 0; i < 30; ++i) {
    // Each answer ends the pending request while the countdown is back at 30, so a check on the
    // multiple of five alone would ask again every time.
    State(30, 3);
    window->Update();
  }
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_FALSE(window->isRefresh);
  // The next multiple of five asks again.
  State(25, 3);
  window->Update();
  EXPECT_EQ(TakeQueued(), StateRequest);
}

TEST_F(VxmmWindowTest, AfterTheDrawEveryFifthTickAsks) {
  State(0, 3);
  // The clock is not advanced here: after the draw the wait is counted in calls of Update, and the
  // fifth one sends.
  for (int32_t i = 0; i < 4; ++i) window->Update();
  EXPECT_TRUE(TakeQueued().empty());
  window->Update();
  EXPECT_EQ(TakeQueued(), StateRequest);
}

TEST_F(VxmmWindowTest, TheBetDialogChecksTheAmountBeforeItSends) {
  UseTestFonts();
  // The balance is the upper limit of a bet, so 10001 is refused by a single unit.
  Player()->bac = 10'000;
  struct Case {
    std::u16string typed;
    std::u16string toast;
    Bytes sent;
  };
  // An empty toast means the bet is accepted, and empty bytes mean nothing may be sent. 5000 is
  // 0x1388, seen in the last two bytes of the request.
  const std::vector<Case> cases = {
      {u"0", u"Giá trị nhập chưa đúng.", {}},
      {u"-5", u"Giá trị nhập chưa đúng.", {}},
      {u"abc", u"Giá trị nhập chưa đúng.", {}},
      {u"10001", u"Bạn không đủ bạc để đặt cược", {}},
      {u"5000", u"", {0x7A, 0x00, 0x06, 0x65, 0x00, 0x00, 0x00, 0x13, 0x88}},
  };
  for (const auto& c : cases) {
    // Without this, LastToast could return the message of the case before.
    ToastMessage::GetInstance().Clear();
    screen->OpenWindow(window);
    window->OnClick(TouchRegion(VxmmWindow::JoinAction, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
    auto dialog = std::dynamic_pointer_cast<VxmmBetDialog>(screen->windowStack.back());
    ASSERT_NE(dialog, nullptr);
    dialog->amountInput->SetText(c.typed);
    dialog->OnClick(TouchRegion(VxmmBetDialog::BetAction, 0, 0, 0, 0, nullptr, dialog.get()), 0, 0);
    EXPECT_EQ(TakeQueued(), c.sent);
    if (c.toast.empty()) {
      EXPECT_EQ(LastToast(), nullptr);
    } else {
      ASSERT_NE(LastToast(), nullptr);
      EXPECT_EQ(LastToast()->text, c.toast);
      EXPECT_EQ(LastToast()->color, VxmmWindow::RedColor);
    }
    // The dialog closes whether the amount was accepted or refused, so each case opens a new one.
    EXPECT_EQ(std::count(screen->windowStack.begin(), screen->windowStack.end(), dialog), 0);
    window->Close();
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
