// The death window (when it opens, its buttons and what they send), the dead
// player's repeated revive requests, and the action progress window.
#include <string>
#include <vector>

#include "GameWorldFixture.h"
#include "data/Caption.h"
#include "data/MapTemplate.h"
#include "game/ActionProgressWindow.h"
#include "game/DeathWindow.h"
#include "render/GameFont.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/MessageDialog.h"
#include "world/PositionSender.h"
#include "world/WorldTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

// Drives the dead player's flow on a real game screen. A simulated fall, or a status set by hand,
// makes the player dead; taps and clicks reach the windows, and the bytes left in the connection's
// outgoing queue are compared with the frames expected. Time is the fixture's `now`, which moves
// only when a test moves it. Screen, settings and repeat timers are shared state, so the loops
// over cases put back what an earlier case changed before they check anything.
constexpr int16_t MapHere = 30;

class DeathWindowTest : public GameWorldFixture {
 protected:
  // The base fixture goes first, since the screen, player and clock used below come from it. The
  // template is kept in `templ` so that a test can change the map's type in place.
  void SetUp() override {
    GameWorldFixture::SetUp();
    templ = UseTemplate(MapHere, 2000);
    screen->mapID = MapHere;
    screen->maxX = 2000;
    screen->maxY = 800;
    screen->isMapDataLoaded = true;
    // The clock counts milliseconds and this field seconds, hence the division: 5,000 ms would be
    // stored as 5.
    screen->lastPlayTimeRequestSecond = static_cast<int32_t>(now.load() / 1000);
    // A floor at y 400 across the map; the player stands on it.
    screen->obstacleMap = Obstacles({Poly({{0, 400}, {2000, 400}, {2000, 410}, {0, 410}, {0, 400}})});
    // Y grows downwards, so 399 is one pixel above the floor's top edge at 400.
    Player()->SetXY(100, 399);
    // The last synced position is static. Setting it to the player's own spot leaves no difference
    // from an earlier test.
    PositionSender::syncedX = 100;
    PositionSender::syncedY = 399;
    // Dialogs measure their text.
    GameFont::InitRenderers();
  }
  void TearDown() override {
    GameFont::ResetForTests();
    GameWorldFixture::TearDown();
  }

  // The frames the client queued, one entry each.
  std::vector<Bytes> TakeFrames() {
    // The queue is drained to its end, so a second call straight after returns an empty list. Some
    // tests call this only to throw frames away.
    std::vector<Bytes> frames;
    Bytes frame;
    while (connection->TryDequeueOutgoingFrame(frame)) frames.push_back(frame);
    return frames;
  }
  // Null both when no window is open and when the top one is of another type, so a death window
  // lying under a dialog is not found.
  DeathWindow* TopDeathWindow() const { return dynamic_cast<DeathWindow*>(screen->GetTopWindow()); }
  // Falls from the spot where the player stands and lands there dead.
  void DieByTheFall() {
    auto player = Player();
    player->deathX = player->cx;
    player->deathY = player->cy;
    player->StartDying(u"");
    // At most 60 steps, so a fall that never lands fails the assertion below instead of looping
    // for ever.
    for (int i = 0; i < 60 && player->status != Entity::StatusDead; ++i) player->UpdateDying();
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(player->status, Entity::StatusDead);
  }
  void OpenDeathWindow() {
    screen->OpenWindow(std::make_shared<DeathWindow>(screen.get()));
    ASSERT_NE(TopDeathWindow(), nullptr);
  }
  // A tap in screen coordinates on the top window, after the tick that rebuilds its regions.
  void TapAt(int32_t x, int32_t y) {
    // The shared pointer keeps the window alive through the whole tap, even when the press closes
    // it. The press goes to the window, the release to the screen.
    auto top = screen->GetTopWindowShared();
    top->RebuildAllTouchRegions();
    top->OnPointerPressed(x, y);
    screen->ReleasePointer(x, y);
  }
  void Tap(const Button& button) {
    TapAt(button.GetScreenX() + button.width / 2, button.GetScreenY() + button.height / 2);
  }
  // The window's buttons of the given action (the close button has another).
  static std::shared_ptr<Button> ButtonOf(const UiContainer& window, int32_t actionId) {
    // Returns the first match in the order of the controls, or null if no button has the action.
    for (const auto& control : window.controls) {
      auto button = std::dynamic_pointer_cast<Button>(control);
      if (button && button->actionId == actionId) return button;
    }
    return nullptr;
  }
  // Slot 5, together with gold in `vang`, keeps the death window shut and starts the repeated
  // revive requests. Call it after SettingsTab::ResetForTests, which would undo it.
  static void EnableGoldRevival() { SettingsTab::GetInstance()->autoSettings[5] = 1; }

  std::shared_ptr<MapTemplate> templ;
};

TEST_F(DeathWindowTest, DyingOpensTheWindowButNotOnMapsOfTypeTenOverAWindowOrWithGoldRevival) {
  struct Case {
    const char* name;
    int8_t mapType;
    bool windowOpen;
    bool goldRevival;
    bool opens;
  };
  const Case cases[] = {
      {"plain map", 0, false, false, true},
      {"map of type 10", 10, false, false, false},
      {"a window open", 0, true, false, false},
      {"gold revival with gold", 0, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen->CloseAllWindows();
    SettingsTab::ResetForTests();
    templ->type = c.mapType;
    Player()->status = Entity::StatusStanding;
    // Gold is there in every case, so the plain map also shows that gold without the setting does
    // not hold the window back.
    Player()->vang = 5;
    if (c.goldRevival) EnableGoldRevival();
    std::shared_ptr<UiWindow> other;
    if (c.windowOpen) {
      other = std::make_shared<FeatureWindow>(screen.get());
      screen->OpenWindow(other);
    }
    DieByTheFall();
    EXPECT_EQ(TopDeathWindow() != nullptr, c.opens);
    if (c.windowOpen) {
      // Comparing the pointers proves that the window opened earlier is still the top one, not
      // merely that no death window came.
      EXPECT_EQ(screen->GetTopWindow(), other.get());
    }
  }
}

TEST_F(DeathWindowTest, TheButtonsFollowTheMapType) {
  struct Case {
    int8_t mapType;
    std::u16string first;
    int32_t firstAction;
    std::u16string second;
  };
  // Two things vary: type 4 alone changes the first button and its action, while the second
  // button's text depends on whether the map is an activity map.
  const Case cases[] = {
      {0, u"Ngồi yên", DeathWindow::StayAction, u"Về làng"},
      {4, u"Thoát khỏi nơi này", DeathWindow::LeaveThisPlaceAction, u"Quay về"},
      {12, u"Ngồi yên", DeathWindow::StayAction, u"Quay về"},  // another activity map
      {11, u"Ngồi yên", DeathWindow::StayAction, u"Về làng"},  // type 11 is no activity map
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mapType));
    templ->type = c.mapType;
    // Built but never opened, as only the layout is read here.
    DeathWindow window(screen.get());
    EXPECT_EQ(window.width, 240);
    EXPECT_EQ(window.height, 170);
    EXPECT_FALSE(window.hasFooterBar);
    const auto first = ButtonOf(window, c.firstAction);
    const auto second = ButtonOf(window, DeathWindow::ReturnToVillageAction);
    const auto third = ButtonOf(window, DeathWindow::ReviveInPlaceAction);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->text, c.first);
    EXPECT_EQ(second->text, c.second);
    EXPECT_EQ(third->text, u"Hồi sinh");
    // Only the first pair spells out its type, and the other two take it from there. The rows are
    // 30 apart, all at x 120 - 37 = 83.
    for (const auto& [button, y] : {std::pair{first, 70}, {second, 100}, {third, 130}}) {
      EXPECT_EQ(button->cx, 240 / 2 - 37);
      EXPECT_EQ(button->cy, y);
      EXPECT_EQ(button->style, 7);
    }
  }
}

TEST_F(DeathWindowTest, TheFirstButtonLeavesThePlaceOnMapsOfTypeFourAndElseJustCloses) {
  struct Case {
    int8_t mapType;
    int32_t action;
    std::vector<Bytes> sent;
    bool staysOpen;
  };
  // A frame is a command byte, a two-byte length with the high byte first, then the body. As
  // unsigned bytes -123 is 256 - 123 = 133 = 0x85 and -41 is 215 = 0xD7, with a length of 1
  // between them.
  const Case cases[] = {
      // Command -123, sub-command -41.
      {4, DeathWindow::LeaveThisPlaceAction, {{0x85, 0x00, 0x01, 0xD7}}, true},
      {0, DeathWindow::StayAction, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mapType));
    screen->CloseAllWindows();
    templ->type = c.mapType;
    OpenDeathWindow();
    Tap(*ButtonOf(*TopDeathWindow(), c.action));
    EXPECT_EQ(TakeFrames(), c.sent);
    EXPECT_EQ(TopDeathWindow() != nullptr, c.staysOpen);
  }
}

TEST_F(DeathWindowTest, ReviveInPlaceSendsOnlyAfterItsConfirmationAndLeavesTheWindowOpen) {
  // The confirmation opens on the current screen.
  DataCenter::GetInstance().currentScreen = screen;
  OpenDeathWindow();
  auto* window = TopDeathWindow();
  // Switched on first to show which step turns it off: the tap on the button must leave it on, and
  // only the confirmation clears it.
  SettingsTab::GetInstance()->autoTrain = true;
  Tap(*ButtonOf(*window, DeathWindow::ReviveInPlaceAction));
  EXPECT_TRUE(TakeFrames().empty());
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message, Localization::Caption::confirmReviveInPlace);
  EXPECT_TRUE(SettingsTab::GetInstance()->autoTrain);

  // The button sits on the dialog but carries the death window's action.
  Tap(*ButtonOf(*dialog, DeathWindow::ConfirmReviveAction));
  // Command 0x31 with length zero, so the frame has no body.
  EXPECT_EQ(TakeFrames(), (std::vector<Bytes>{{0x31, 0x00, 0x00}}));
  EXPECT_FALSE(SettingsTab::GetInstance()->autoTrain);
  // The same object as before is on top again, so the dialog has gone and the death window was not
  // rebuilt.
  EXPECT_EQ(TopDeathWindow(), window);
  // The server's revive closes it; a second confirmation sends again (a tap is never held back).
  window->OnClick(TouchRegion(DeathWindow::ConfirmReviveAction, 0, 0, 0, 0, nullptr, nullptr), 0, 0);
  EXPECT_EQ(TakeFrames(), (std::vector<Bytes>{{0x31, 0x00, 0x00}}));
}

TEST_F(DeathWindowTest, ReturnToVillageClosesAndSendsUnlessAPictureCheckIsOnTop) {
  for (const bool captcha : {false, true}) {
    SCOPED_TRACE(captcha);
    screen->CloseAllWindows();
    SettingsTab::GetInstance()->autoTrain = true;
    OpenDeathWindow();
    // Held as a shared pointer because the click below closes the window, and the test still
    // clicks on it afterwards.
    auto window = screen->GetTopWindowShared();
    if (captcha) screen->OpenWindow(std::make_shared<CurseCaptchaDialog>(u"", screen.get(), 0));
    // Clicked directly rather than tapped: TapAt reaches only the top window, which is the picture
    // check in the second round.
    window->OnClick(TouchRegion(DeathWindow::ReturnToVillageAction, 0, 0, 0, 0, nullptr, nullptr), 0, 0);
    EXPECT_FALSE(screen->HasWindow(window.get()));
    const std::vector<Bytes> expected =
        captcha ? std::vector<Bytes>() : std::vector<Bytes>{{0x30, 0x00, 0x00}};
    EXPECT_EQ(TakeFrames(), expected);
    // Training stops in both rounds, even when the request itself is held back.
    EXPECT_FALSE(SettingsTab::GetInstance()->autoTrain);
    // Nor does leaving the place or reviving send anything under the picture check.
    if (captcha) {
      // These two are called without any window, so the picture check has to be respected by the
      // sending functions and not just by the buttons.
      DeathWindow::SendReviveInPlace();
      DeathWindow::SendRepeatedReviveInPlace();
      window->OnClick(TouchRegion(DeathWindow::LeaveThisPlaceAction, 0, 0, 0, 0, nullptr, nullptr), 0, 0);
      EXPECT_TRUE(TakeFrames().empty());
    }
  }
}

// The ticks of 400 world ticks (60 a second) at which the frame went out.
class DeadPlayerRepeatTest : public DeathWindowTest {
 protected:
  std::vector<int> TicksSending(const Bytes& expected, int ticks = 400) {
    std::vector<int> sentAt;
    const int64_t start = now.load();
    for (int tick = 0; tick < ticks; ++tick) {
      // Multiplying before dividing keeps rounding from adding up: tick 1 is at 16 ms, tick 60 at
      // exactly 1,000 and tick 180 at exactly 3,000. The clock moves before the update that reads
      // it.
      now = start + tick * 1000 / 60;
      screen->Update();
      // The queue is emptied on every tick, so a frame is credited to the tick that sent it. Other
      // frames are dropped, and two equal ones in a tick list it twice.
      for (const auto& frame : TakeFrames()) {
        if (frame == expected) sentAt.push_back(tick);
      }
    }
    return sentAt;
  }
  // Sets the dead state directly, without StartDying, at the spot where SetUp placed the player.
  void LieDead() {
    Player()->status = Entity::StatusDead;
    Player()->deathX = 100;
    Player()->deathY = 399;
  }
};

TEST_F(DeadPlayerRepeatTest, TheRepeatedRequestsLeaveAtOnceAndThenEveryThreeSeconds) {
  struct Case {
    const char* name;
    Bytes frame;
  };
  const Case cases[] = {{"revive in place", {0x31, 0x00, 0x00}}, {"return to village", {0x30, 0x00, 0x00}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsTab::ResetForTests();
    // The wait between requests outlives a case. Without this reset the second one might not send
    // at tick 0.
    DeathWindow::ResetRepeatedRequests();
    screen->returnToTrainSpot = false;
    // The command byte picks the setup: 0x31 needs the setting and some gold, while 0x30 needs
    // both kinds of gold at zero and the wish to return to the training spot.
    if (c.frame[0] == 0x31) {
      EnableGoldRevival();
      Player()->vang = 1;
    } else {
      Player()->vang = 0;
      Player()->vangKhoa = 0;
      screen->returnToTrainSpot = true;
    }
    LieDead();
    // Ticks 180 and 360 are 3,000 and 6,000 ms; the next would be 540, beyond the 400 ticks run.
    EXPECT_EQ(TicksSending(c.frame), (std::vector<int>{0, 180, 360}));
  }
}

TEST_F(DeadPlayerRepeatTest, ARevivalOrAJoinedMapLetsTheNextGoAtOnce) {
  EnableGoldRevival();
  Player()->vang = 1;
  LieDead();
  const Bytes revive{0x31, 0x00, 0x00};
  // Ten ticks span only 150 ms, far less than the three seconds between repeats. A later send at
  // tick 0 therefore means that the wait was cleared.
  ASSERT_EQ(TicksSending(revive, 10), (std::vector<int>{0}));

  // The server revives the player, who dies again a moment later.
  Player()->Revive();
  LieDead();
  EXPECT_EQ(TicksSending(revive, 10), (std::vector<int>{0}));

  // Another player's revival changes nothing.
  Character other(77);
  other.Revive();
  LieDead();
  // The wait begun by the previous run is still going, so nothing leaves.
  EXPECT_TRUE(TicksSending(revive, 10).empty());

  DataWriter body = Head(0, MapHere, 100, 399);
  Join(body.ToByteArray());
  // Throws away whatever the join made the client send.
  TakeFrames();
  LieDead();
  EXPECT_EQ(TicksSending(revive, 10), (std::vector<int>{0}));
}

class ActionProgressWindowTest : public DeathWindowTest {};

TEST_F(ActionProgressWindowTest, ItSitsAboveTheBottomAndRemembersTheWindowUnderIt) {
  auto& data = DataCenter::GetInstance();
  // Set before the window is built, because its position is worked out from the screen size: x 400
  // - 75 = 325, y 480 - 100 = 380.
  data.widthScreen = 800;
  data.heightScreen = 480;
  auto under = std::make_shared<UiWindow>(screen.get());
  screen->OpenWindow(under);
  ActionProgressWindow window(screen.get(), 4000, u"Thu hoạch", 4);
  EXPECT_EQ(window.width, 150);
  EXPECT_EQ(window.height, 16);
  EXPECT_EQ(window.cx, 800 / 2 - 75);
  EXPECT_EQ(window.cy, 480 - 100);
  EXPECT_EQ(window.previousWindow.get(), under.get());
  EXPECT_EQ(window.actionType, 4);
  EXPECT_EQ(window.label, u"Thu hoạch");
  EXPECT_EQ(window.startTime, now.load());
  EXPECT_EQ(window.closeButton, nullptr);
}

TEST_F(ActionProgressWindowTest, TheBarFollowsTheTimeAndStopsFull) {
  struct Case {
    int32_t durationMs;
    int64_t afterMs;
    int32_t elapsedMs;
    int32_t percent;
  };
  // Percent is elapsed x 100 / duration, with elapsed kept between 0 and the duration: 2000 x 100
  // / 4000 = 50, and 5000 is cut to 4000, giving 100. A duration of zero reads 0 per cent.
  const Case cases[] = {
      {4000, 0, 0, 0},
      {4000, 2000, 2000, 50},
      {4000, 5000, 4000, 100},
      {0, 1000, 0, 0},
      // 1.5e9 x 100 needs more than 32 bits.
      {2'000'000'000, 1'500'000'000, 1'500'000'000, 75},
      // A clock set back shows no progress.
      {4000, -3000, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.durationMs) + " after " + std::to_string(c.afterMs));
    ActionProgressWindow window(screen.get(), c.durationMs, u"Mở rương", 0);
    // The clock moves after construction, as the window takes its start time when built. Update
    // then sets elapsedMs.
    Advance(c.afterMs);
    window.Update();
    EXPECT_EQ(window.elapsedMs, c.elapsedMs);
    EXPECT_EQ(window.Percent(), c.percent);
    // Puts the clock back, so that the cases all start from the same time.
    Advance(-c.afterMs);
  }
}

TEST_F(ActionProgressWindowTest, EachTapAnywhereSendsOneCancelAndTheWindowStays) {
  auto& data = DataCenter::GetInstance();
  // At this size the bar covers x 325 to 475 and y 380 to 396, which makes (400, 388) its centre.
  data.widthScreen = 800;
  data.heightScreen = 480;
  auto window = std::make_shared<ActionProgressWindow>(screen.get(), 4000, u"Thu hoạch", 0);
  screen->OpenWindow(window);
  const Bytes cancel{0x07, 0x00, 0x00};
  // Far from the bar: the corners of the screen, and the bar itself.
  for (const auto& [x, y] : {std::pair{0, 0}, {799, 479}, {400, 388}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    TapAt(x, y);
    // Exactly one frame per tap: the press and the release together must not send two.
    EXPECT_EQ(TakeFrames(), std::vector<Bytes>{cancel});
    EXPECT_EQ(screen->GetTopWindow(), window.get());
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
