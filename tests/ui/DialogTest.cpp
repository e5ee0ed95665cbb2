// Message, notice, list and loading dialogs: the dialog action ids, the
// countdowns, the list dialog's pick and the loading indicator's timings.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/CheckVersionScreen.h"
#include "ui/Button.h"
#include "ui/DialogActionId.h"
#include "ui/DialogActions.h"
#include "ui/DisconnectDialog.h"
#include "ui/ListDialog.h"
#include "ui/LoadingDialog.h"
#include "ui/MessageDialog.h"
#include "ui/NoticeDialog.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Testing::DialogTestFile {
namespace {

// A screen that records the actions its windows hand it.
class RecordingScreen : public MainScreen {
 public:
  // The pointer form of any_cast gives null when the payload is not a shared OptionList, so picked
  // stays -2 and the log line tells "no list was sent" apart from a real index. A list 77 with its
  // second row chosen is logged as "action 77 picked 1".
  void OnAction(int32_t actionId, std::any data, UiComponent*) override {
    int32_t picked = -2;
    if (const auto* list = std::any_cast<std::shared_ptr<OptionList>>(&data)) picked = (*list)->selectedIndex;
    log.push_back("action " + std::to_string(actionId) + " picked " + std::to_string(picked));
  }
  std::vector<std::string> log;
};

// Stands in for the window under a dialog. It stores the region id alone and does not call the
// base OnClick, so a forwarded click leaves one entry and has no further effect.
class RecordingFeatureWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
  void OnClick(const TouchRegion& region, int32_t, int32_t) override { clicks.push_back(region.actionId); }
  std::vector<int32_t> clicks;
};

// Records what the dialogs ask of the client.
class RecordingDialogActions : public DialogActions {
 public:
  // The text typed by the player is dropped and only the command is kept. std::to_string promotes
  // the int8_t to int, so the log holds a number and not a character.
  void SubmitCaptchaInput(int8_t command, const std::u16string&) override {
    calls.push_back("captcha " + std::to_string(command));
  }
  void AcceptConfirmDialog(int8_t command) override { calls.push_back("confirm " + std::to_string(command)); }
  void DeclineClanInvitation() override { calls.push_back("decline"); }
  void LoginAgain(MainScreen*) override { calls.push_back("login again"); }
  void LogOut() override { calls.push_back("log out"); }
  void SwitchAccount() override { calls.push_back("switch"); }
  void ExitApp() override { calls.push_back("exit"); }
  void BackToLogin(UiWindow&) override { calls.push_back("back to login"); }
  void RetryAfterDisconnect() override { calls.push_back("retry"); }
  std::vector<std::string> calls;
};

class DialogTest : public UiTest {
 protected:
  // The base set-up runs first. The tests compare against Vietnamese literals such as the title
  // "Nhắc nhở", so the Vietnamese captions are loaded before any dialog is built.
  void SetUp() override {
    UiTest::SetUp();
    Localization::Caption::LoadVN();
    GameFont::InitRenderers();
  }
  // Clicks are handed straight to OnClick without hit testing, so only the id matters; the 10 x 10
  // box is filler.
  static TouchRegion Region(int32_t id) { return TouchRegion(id, 0, 0, 10, 10, nullptr, nullptr); }
  std::shared_ptr<MessageDialog> Open() { return screen->ShowMessageDialog(u"Xin chào"); }
};

TEST_F(DialogTest, AMessageDialogIsALayer4WindowWithACloseAndAnOkButton) {
  auto dialog = Open();
  EXPECT_EQ(dialog->layer, 4);
  EXPECT_EQ(dialog->width, 200);
  EXPECT_EQ(dialog->height, 140);
  EXPECT_EQ(dialog->title, u"Nhắc nhở");
  // ASSERT, not EXPECT: the next line calls back(), which must not run on an empty list. The OK
  // button being last also fixes the order in which the two controls are added.
  ASSERT_EQ(dialog->controls.size(), 2u);
  EXPECT_EQ(dialog->controls.back(), dialog->okButton);
  EXPECT_EQ(dialog->okButton->actionId, -7);
  EXPECT_EQ(dialog->okButton->style, 7);
  EXPECT_EQ(dialog->lines, std::vector<std::u16string>{u"Xin chào"});
}

// The callback range is probed at both ends and in the middle, then one past its end. An id in the
// range closes the dialog and passes the click to the target window with its coordinates, so 2000
// at (3, 4) is logged as "click 2000 3,4".
TEST_F(DialogTest, CallbackIdsCloseTheDialogAndReachTheTarget) {
  auto asking = Window(3);
  screen->OpenWindow(asking);
  for (const int32_t id : {2000, 2500, 3000}) {
    auto dialog = screen->ShowConfirmDialog(u"?", id, asking.get());
    dialog->OnClick(Region(id), 3, 4);
    EXPECT_FALSE(screen->HasWindow(dialog.get())) << id;
    EXPECT_EQ(asking->log.back(), "click " + std::to_string(id) + " 3,4");
  }
  // 3001 is no dialog id: nothing happens.
  auto dialog = screen->ShowConfirmDialog(u"?", 3001, asking.get());
  // The log already holds the clicks from the loop, so the check is that it does not grow, not
  // that it is empty.
  const size_t logged = asking->log.size();
  dialog->OnClick(Region(3001), 0, 0);
  EXPECT_TRUE(screen->HasWindow(dialog.get()));
  EXPECT_EQ(asking->log.size(), logged);
}

// Three ids simply close the dialog, while the refusal id also tells a feature window lying under
// the dialog. Without such a window the refusal has nobody to reach and only the closing remains.
TEST_F(DialogTest, CloseIdsAndTheRefusalThatReachesAFeatureWindow) {
  for (const int32_t id : {10000, 10001, 10008}) {
    auto dialog = Open();
    dialog->OnClick(Region(id), 0, 0);
    EXPECT_FALSE(screen->HasWindow(dialog.get())) << id;
  }
  EXPECT_FALSE(DataCenter::GetInstance().isLoggingOut);  // 10008 without a connection only closes

  // 10003 with only the screen under the dialog: it closes, nothing else.
  auto alone = Open();
  alone->OnClick(Region(DialogActionId::Refuse), 0, 0);
  EXPECT_FALSE(screen->HasWindow(alone.get()));

  // Opened before the dialog so that it lies directly beneath it when the refusal arrives. It must
  // receive exactly one click, carrying the refusal's own id 10003.
  auto feature = std::make_shared<RecordingFeatureWindow>(screen.get());
  feature->SetWindowSize(300, 200);
  screen->OpenWindow(feature);
  auto dialog = Open();
  dialog->OnClick(Region(DialogActionId::Refuse), 0, 0);
  EXPECT_FALSE(screen->HasWindow(dialog.get()));
  EXPECT_EQ(feature->clicks, std::vector<int32_t>{10003});
}

TEST_F(DialogTest, CaptchaIdsKeepTheDialogOpenAndOthersActOnTheClient) {
  auto dialog = Open();
  // Both captcha ids leave the dialog open; the single check after the two clicks covers them
  // together.
  dialog->OnClick(Region(DialogActionId::SubmitCaptcha), 0, 0);
  dialog->OnClick(Region(DialogActionId::SubmitCaptchaAlt), 0, 0);
  EXPECT_TRUE(screen->HasWindow(dialog.get()));

  // A non-zero start value makes the reset to 0 by the stop id visible.
  DataCenter::autoLoginState = 2;
  auto reconnect = screen->ShowReconnectDialog(u"Kết nối lại sau # giây", 9);
  ASSERT_EQ(reconnect->controls.size(), 1u);
  EXPECT_EQ(std::static_pointer_cast<Button>(reconnect->controls[0])->actionId, 10010);
  reconnect->OnClick(Region(DialogActionId::StopAutoLogin), 0, 0);
  EXPECT_EQ(DataCenter::autoLoginState, 0);
  EXPECT_FALSE(screen->HasWindow(reconnect.get()));

  // These two values are shared by the whole process. They are cleared here so that the checks
  // below prove the click set them, and again at the end so that the next test does not inherit a
  // pending logout.
  CheckVersionScreen::logoutRequested = false;
  StartupState::GetInstance().logoutCountdown = 0;
  auto switching = Open();
  switching->OnClick(Region(DialogActionId::SwitchAccount), 0, 0);
  EXPECT_FALSE(screen->HasWindow(switching.get()));
  // The clicked dialog is gone and another message dialog has taken its place on top. The cast
  // yields null for any other kind of window, and the ASSERT stops the test before it is
  // dereferenced. The waiting dialog has no controls, so it offers the player no button to dismiss
  // it.
  auto* wait = dynamic_cast<MessageDialog*>(screen->topWindow);
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(wait->message, u"Vui lòng chờ...");
  EXPECT_TRUE(wait->controls.empty());
  EXPECT_TRUE(CheckVersionScreen::logoutRequested);
  EXPECT_EQ(StartupState::GetInstance().logoutCountdown, 50);
  CheckVersionScreen::logoutRequested = false;
  StartupState::GetInstance().logoutCountdown = 0;
}

TEST_F(DialogTest, DialogIdsThatActOnTheClientGoThroughTheInstalledActionsAndTheDialogCloses) {
  RecordingDialogActions actions;
  // Install is given the address of a local object, so the pointer has to be taken out again
  // before this test returns; Install(nullptr) below does that.
  DialogActions::Install(&actions);
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {DialogActionId::SubmitCaptcha, "captcha " + std::to_string(DialogActionId::CaptchaCommand)},
      {DialogActionId::DeclineClanInvitation, "decline"},
      {DialogActionId::LoginAgain, "login again"},
      {DialogActionId::Logout, "log out"},
      {DialogActionId::SwitchAccount, "switch"},
  };
  for (const auto& [id, call] : cases) {
    // Cleared each round because the whole vector is compared with a single entry: a missing call,
    // a wrong call and a doubled call all fail.
    actions.calls.clear();
    auto dialog = Open();
    dialog->OnClick(Region(id), 0, 0);
    EXPECT_EQ(actions.calls, std::vector<std::string>{call}) << id;
    // The expected value is itself a comparison: the dialog must still be open for the captcha id
    // and closed for the other four.
    EXPECT_EQ(screen->HasWindow(dialog.get()), id == DialogActionId::SubmitCaptcha) << id;
  }
  // One dialog object serves both ids and is never opened on the screen, so only the forwarded
  // call is checked here, not any closing.
  auto disconnect = std::make_shared<DisconnectDialog>();
  for (const auto& [id, call] : {std::pair<int32_t, std::string>{DisconnectDialog::ExitActionId, "exit"},
                                 {DisconnectDialog::RetryActionId, "retry"}}) {
    actions.calls.clear();
    disconnect->OnClick(Region(id), 0, 0);
    EXPECT_EQ(actions.calls, std::vector<std::string>{call}) << id;
  }

  // Without installed actions the dialogs only close.
  DialogActions::Install(nullptr);
  // The same ids are replayed with nothing installed. Whether the dialog closes must not depend on
  // the installed actions, so the captcha id again is the one that keeps it open.
  for (const auto& [id, call] : cases) {
    auto dialog = Open();
    dialog->OnClick(Region(id), 0, 0);
    EXPECT_EQ(screen->HasWindow(dialog.get()), id == DialogActionId::SubmitCaptcha) << id;
  }
  // There is no expectation to go with this click: it passes by returning normally while no
  // actions are installed.
  disconnect->OnClick(Region(DisconnectDialog::RetryActionId), 0, 0);
}

// The ids are given to the notice as its own action id and then clicked, and still nothing
// happens: the window stays and the automatic login state keeps its value of 2. The second half
// shows what a notice does share with a message dialog, closing on 10000.
TEST_F(DialogTest, ANoticeDialogIgnoresTheIdsOnlyAMessageDialogKnows) {
  DataCenter::autoLoginState = 2;
  for (const int32_t id : {10009, 10010, 20000}) {
    auto notice = std::make_shared<NoticeDialog>(std::vector<std::u16string>{u"a"}, screen.get(), 0, id);
    screen->OpenWindow(notice);
    notice->OnClick(Region(id), 0, 0);
    EXPECT_TRUE(screen->HasWindow(notice.get())) << id;
  }
  EXPECT_EQ(DataCenter::autoLoginState, 2);
  auto notice = std::make_shared<NoticeDialog>(std::vector<std::u16string>{u"a"}, screen.get(), 0, 2112);
  ASSERT_EQ(notice->controls.size(), 1u);  // no close button
  EXPECT_EQ(notice->okButton->style, -24);
  EXPECT_EQ(notice->okButton->width, 70);
  screen->OpenWindow(notice);
  notice->OnClick(Region(10000), 0, 0);
  EXPECT_FALSE(screen->HasWindow(notice.get()));
  DataCenter::autoLoginState = 0;
}

// The seconds left follow the clock and not the number of Update calls, and replace the # in the
// message. Changing countdownSeconds does not rebuild the text by itself; that happens in Update.
TEST_F(DialogTest, CountdownDialogsCountDownToZeroAndStyle4HidesItsButton) {
  auto counting = MessageDialog::Create(u"Còn # giây", screen.get(), 3);
  counting->countdownSeconds = 5;
  EXPECT_EQ(counting->lines, std::vector<std::u16string>{u"Còn 0 giây"});  // before the first tick
  const int64_t start = clock.now;
  std::vector<std::u16string> shown;
  // Runs two seconds past the end: 5 - 5 gives 0 at s = 5, and at 6 and 7 the text stays at 0
  // instead of going negative.
  for (int32_t s = 0; s <= 7; ++s) {
    clock.now = start + s * 1000;
    counting->Update();
    shown.push_back(counting->lines.at(0));
  }
  EXPECT_EQ(shown, (std::vector<std::u16string>{u"Còn 5 giây", u"Còn 4 giây", u"Còn 3 giây", u"Còn 2 giây",
                                                u"Còn 1 giây", u"Còn 0 giây", u"Còn 0 giây", u"Còn 0 giây"}));
  EXPECT_FALSE(counting->okButton->isHidden);

  // The clock is set back before the second dialog is created, because its time counts from
  // creation: no Update runs at start, yet one second later 6 has become 5. The button goes
  // between 5 and 4 seconds left.
  clock.now = start;
  auto hiding = MessageDialog::Create(u"#", screen.get(), 4);
  hiding->countdownSeconds = 6;
  clock.now = start + 1000;
  hiding->Update();
  EXPECT_FALSE(hiding->okButton->isHidden);  // 5 left
  clock.now = start + 2000;
  hiding->Update();
  EXPECT_TRUE(hiding->okButton->isHidden);  // 4 left
}

TEST_F(DialogTest, TheListDialogDeliversAPickFourTicksLaterAndIgnoresASecondTap) {
  auto recording = std::make_shared<RecordingScreen>();
  recording->Init();
  // The recording screen replaces the fixture's screen both in the DataCenter and in the screen
  // member, before the list is shown, so that the pick ends up in its log.
  DataCenter::GetInstance().SetScreen(recording);
  screen = recording;
  auto options = std::make_shared<OptionList>(77, std::vector<std::u16string>{u"Một", u"Hai", u"Ba"});
  screen->ShowListDialog(options);
  auto* dialog = dynamic_cast<ListDialog*>(screen->topWindow);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->layer, 3);
  EXPECT_EQ(dialog->listView->width, 194);
  EXPECT_EQ(dialog->listView->height, 138);

  // Setting the index and then clicking the list's id imitates a tap on a row. The first click
  // fixes the pick at 1; the later change to 2 must neither replace it nor restart the wait.
  dialog->listView->selectedIndex = 1;
  dialog->OnClick(Region(ListDialog::ListActionId), 0, 0);
  dialog->listView->selectedIndex = 2;  // a second tap while the pick is pending
  dialog->OnClick(Region(ListDialog::ListActionId), 0, 0);
  for (int32_t t = 1; t <= 3; ++t) {
    Tick();
    EXPECT_TRUE(screen->HasWindow(dialog)) << t;
  }
  // Nothing may be delivered early. The fourth tick both closes the dialog and sends the action,
  // whose id 77 is the one the OptionList was created with.
  EXPECT_TRUE(recording->log.empty());
  Tick();
  EXPECT_FALSE(screen->HasWindow(dialog));
  EXPECT_EQ(recording->log, std::vector<std::string>{"action 77 picked 1"});
  EXPECT_EQ(options->selectedIndex, 1);
}

TEST_F(DialogTest, TheLoadingIndicatorWaitsTenPaintsAndClosesItselfAfterTenSeconds) {
  screen->ShowLoading();
  auto* loading = dynamic_cast<LoadingDialog*>(screen->topWindow);
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->controls.empty());
  Graphics g;
  // A paint that draws starts from a clean origin.
  std::vector<bool> painted;
  for (int32_t i = 0; i < 12; ++i) {
    // Translate is relative, so adding 7 minus the current offset lands on exactly 7 whatever the
    // last paint left. A paint that draws moves the origin back to 0 and one that still waits
    // leaves 7, which is how the loop tells them apart.
    g.Translate(7 - g.translateX, 7 - g.translateY);
    loading->Paint(g);
    painted.push_back(g.translateX == 0);
  }
  EXPECT_EQ(painted, (std::vector<bool>{false, false, false, false, false, false, false, false, false, false,
                                        true, true}));
  for (int32_t i = 0; i < 10; ++i) loading->Paint(g);
  // After 12 + 10 = 22 paints the counter reads 15, so it does not follow the number of paints all
  // the way.
  EXPECT_EQ(loading->frameCount, 15);

  const int64_t start = loading->startTime;
  // The limit is exclusive: at exactly 10000 ms the indicator is still on top, and one millisecond
  // more removes it.
  clock.now = start + 10000;
  Tick();
  EXPECT_EQ(screen->topWindow, loading);
  EXPECT_EQ(loading->spinAngle, 45);
  clock.now = start + 10001;
  Tick();
  EXPECT_NE(screen->topWindow, loading);
}

TEST_F(DialogTest, ThePictureDialogFitsThePictureIntoItsBox) {
  int32_t w = 0, h = 0;
  // The picture is scaled to 24 less than the box width, 250 - 24 = 226, and its height follows as
  // 226 x 50 / 100 = 113, well under 224. The zoom then multiplies both: 4 x 226 = 904 and 4 x 113
  // = 452.
  CurseCaptchaDialog::FitPicture(100, 50, 250, 224, 4, w, h);
  EXPECT_EQ(w, 904);
  EXPECT_EQ(h, 452);
  CurseCaptchaDialog::FitPicture(100, 50, 250, 224, 1, w, h);
  EXPECT_EQ(w, 226);
  EXPECT_EQ(h, 113);
  // No picture is passed, and the dialog must still be built with its title, size and two
  // controls.
  auto dialog = screen->ShowCaptchaDialog(nullptr);
  EXPECT_EQ(dialog->submitCommand, -44);
  EXPECT_EQ(dialog->title, u"Thanh Toán (Nhấn tra cứu để cập nhật)");
  EXPECT_EQ(dialog->width, 250);
  ASSERT_EQ(dialog->controls.size(), 2u);
  EXPECT_EQ(dialog->okButton->actionId, CurseCaptchaDialog::CloseActionId);
  dialog->OnClick(Region(CurseCaptchaDialog::CloseActionId), 0, 0);
  EXPECT_FALSE(screen->HasWindow(dialog.get()));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::DialogTestFile
