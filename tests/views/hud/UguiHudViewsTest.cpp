// The retained HUD entry and its two views: the layer switched on and off, a
// window over the game screen, the experience segments and texts, the notices
// per screen and the scrolled lines' window, the pools and the failure log.
#include <memory>
#include <stdexcept>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/StoryScreen.h"
#include "ui/ScreenNotices.h"
#include "ui/UiWindow.h"
#include "ui/VirtualKeyboard.h"
#include "views/UguiHud.h"
#include "views/UguiViews.h"
#include "views/ViewElementSupport.h"
#include "views/hud/UguiHudClip.h"
#include "views/hud/UguiHudFailureLog.h"
#include "views/hud/UguiHudLabel.h"
#include "views/hud/UguiHudOverlayView.h"
#include "views/hud/UguiHudRichText.h"
#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudText.h"
#include "views/hud/UguiHudView.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Drives the retained HUD through whole frames and then reads back the elements of its two views.
// A frame runs in a fixed order: BeginFrame, RenderHud if the game screen is current, EndWindows,
// then RenderOverlays. The tests arrange what the views read (experience table, window stack,
// notices, layer switch), run a pass and check which elements are active and where they were
// placed. Much of that state sits in singletons, so the fixture resets it before building the game
// screen and again in TearDown.
class UguiHudViewsTest : public ElementTest {
 protected:
  UguiHudViewsTest() {
    GameScreen::ResetForTests();
    Character::ResetForTests();
    StartupState::ResetForTests();
    Graphics::ttfFace = std::make_shared<FakeFace>();
    GameFont::InitRenderers();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 480;
    data.heightScreen = 320;
    game = GameScreen::GetInstance();
    game->width = 480;
    game->height = 320;
    game->isMapDataLoaded = true;
    // The screen may already have put itself on its stack; pushing without this check would list
    // it twice and a single pop would not take it off.
    if (game->windowStack.empty()) game->windowStack.push_back(game);
    game->topWindow = game.get();
    data.currentScreen = game;
    // Captures `this` and reads `game` at the time of each call, so it must not outlive the
    // fixture; TearDown sets it back to null.
    ScreenNoticeChannel::gameScreen = [this] { return static_cast<const MainScreen*>(game.get()); };
    ClearNotices();
  }
  void TearDown() override {
    ClearNotices();
    ScreenNoticeChannel::gameScreen = nullptr;
    DataCenter::GetInstance().exps.clear();
    if (screen) DataCenter::GetInstance().currentScreen = screen;
    // The stack can hold the game screen's own shared pointer, which would keep the screen alive
    // after `game.reset()`, so it is emptied first.
    if (game) game->windowStack.clear();
    game.reset();
    UguiHud::ResetForTests();
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    StartupState::ResetForTests();
    ElementTest::TearDown();
  }
  static void ClearNotices() {
    TopNotice::GetInstance().Clear();
    ToastMessage::GetInstance().Clear();
    WorldChatBanner::GetInstance().Clear();
    MapNameBanner::GetInstance().Clear();
  }
  // One notice of each channel on show, the world-chat strip fully revealed.
  static void ShowFourNotices() {
    for (ScreenNoticeChannel* channel : std::initializer_list<ScreenNoticeChannel*>{
             &TopNotice::GetInstance(), &ToastMessage::GetInstance(), &WorldChatBanner::GetInstance(),
             &MapNameBanner::GetInstance()}) {
      // AddMessage comes before ShowNext, which takes the queued message up as the one on show.
      channel->AddMessage(u"Chào mừng", nullptr, -1);
      channel->ShowNext();
    }
    auto& chat = WorldChatBanner::GetInstance();
    chat.revealWidth = chat.width;
  }
  // One paint pass as the canvas runs it, the game screen's painting reduced to the HUD.
  bool Pass(MainScreen& current) {
    UguiHud::BeginFrame();
    if (&current == game.get()) UguiHud::RenderHud(*game, g);
    UguiHud::EndWindows();
    return UguiHud::RenderOverlays(current, g, 30);
  }
  // Dereferences without a check, so a frame must have created the view first; the same holds for
  // Overlay().
  UguiHudView& Hud() { return *UguiHud::HudView(); }
  UguiHudOverlayView& Overlay() { return *UguiHud::OverlayView(); }
  static float YOf(const UguiHudText* text) { return PositionOf(text->Root()).second; }

  Graphics g;
  std::shared_ptr<GameScreen> game;
};

// The order on, off, on matters: by the off pass both views exist and have been shown, so it tests
// hiding them rather than never making them, and the last pass tests that they return.
TEST_F(UguiHudViewsTest, TheLayerSwitchedOffLeavesThePaintingToTheLegacyPassAndOnAgainBringsTheViewsBack) {
  auto player = Character::GetInstance();
  DataCenter::GetInstance().exps = {1000, 2000};
  player->exp = 500;
  const struct {
    bool enabled;
    bool rendered;
  } passes[] = {{true, true}, {false, false}, {true, true}};
  for (const auto& pass : passes) {
    UguiViews::SetEnabled(pass.enabled);
    UguiHud::BeginFrame();
    EXPECT_EQ(UguiHud::RenderHud(*game, g), pass.rendered);
    EXPECT_EQ(UguiHud::PaintedControlsOf(*game), pass.rendered);
    UguiHud::EndWindows();
    EXPECT_EQ(UguiHud::RenderOverlays(*game, g, 0), pass.rendered);
    ASSERT_NE(UguiHud::HudView(), nullptr);
    EXPECT_EQ(Hud().IsShown(), pass.rendered) << pass.enabled;
    EXPECT_EQ(Overlay().IsShown(), pass.rendered) << pass.enabled;
    if (pass.rendered) {
      EXPECT_TRUE(Hud().LevelText()->IsActive());
    }
  }
  // A pass in which the game screen returns before the HUD: its controls are the legacy pass's.
  UguiHud::BeginFrame();
  // The loop ended with a painted pass, so false here shows that BeginFrame dropped the previous
  // frame's answer.
  EXPECT_FALSE(UguiHud::PaintedControlsOf(*game));
  UguiHud::EndWindows();
  // EndWindows is what hides a HUD that was not rendered in the frame; RenderOverlays is not
  // needed for it.
  EXPECT_FALSE(Hud().IsShown());
}

// The views outlive the screens they are shown for: a hidden view lets go of its screen, and a
// view shown again lays out from the screen it is bound to now, not from one already closed.
TEST_F(UguiHudViewsTest, AViewShownAgainAfterItsScreenClosedFollowsTheCurrentScreen) {
  ShowFourNotices();
  ASSERT_TRUE(Pass(*game));
  auto login = std::make_shared<MainScreen>();
  ASSERT_TRUE(Pass(*login));
  EXPECT_FALSE(Hud().IsShown());
  EXPECT_EQ(Hud().Controller(), nullptr);
  EXPECT_EQ(Overlay().Controller(), login.get());
  UguiViews::SetEnabled(false);
  EXPECT_FALSE(Pass(*login));
  EXPECT_FALSE(Overlay().IsShown());
  EXPECT_EQ(Overlay().Controller(), nullptr);
  // Dropped only after the overlay's controller was seen to be null, so no view is left pointing
  // at a destroyed screen when the layer comes back.
  login.reset();
  UguiViews::SetEnabled(true);
  ASSERT_TRUE(Pass(*game));
  EXPECT_EQ(Overlay().Controller(), game.get());
  EXPECT_EQ(Hud().Controller(), game.get());
  // The notices were never cleared, so the map name, which a plain MainScreen does not show,
  // proves the layout came from the game screen again.
  EXPECT_TRUE(Overlay().MapNameLines().at(0)->IsActive());
}

TEST_F(UguiHudViewsTest, AWindowOverTheGameScreenLeavesOnlyTheControlMirrorAndMovesTwoNotices) {
  DataCenter::GetInstance().exps = {1000};
  Character::GetInstance()->exp = 500;
  ShowFourNotices();
  ASSERT_TRUE(Pass(*game));
  // Baselines with no window open; the shifts below are differences from these two values.
  const float toastY = YOf(Overlay().ToastLines().at(0));
  const int32_t stripY = Overlay().WorldChatFill()->AppliedArguments()[2];
  EXPECT_TRUE(Hud().LevelText()->IsActive());

  const struct {
    std::shared_ptr<UiContainer> window;
    bool hudDrawn;
    // The two windows differ in effect: the feature window stops the HUD drawing and moves the
    // toast by 42, while the keyboard does neither. The world-chat strip moves for both.
    float toastShift;
  } cases[] = {{std::make_shared<FeatureWindow>(game.get()), false, 42},
               {std::make_shared<VirtualKeyboard>(game.get(), nullptr, false, false), true, 0}};
  for (const auto& c : cases) {
    game->windowStack.push_back(c.window);
    game->topWindow = c.window.get();
    ASSERT_TRUE(Pass(*game));
    EXPECT_EQ(Hud().LevelText()->IsActive(), c.hudDrawn);
    EXPECT_EQ(Hud().ExpFill(0)->IsActive(), c.hudDrawn);
    EXPECT_TRUE(Hud().IsShown());
    // The canvas leaves the game screen's controls to the view's mirror either way.
    EXPECT_TRUE(UguiHud::PaintedControlsOf(*game));
    EXPECT_NE(Hud().Controls(), nullptr);
    EXPECT_FLOAT_EQ(YOf(Overlay().ToastLines().at(0)) - toastY, c.toastShift);
    // The strip's arguments are scaled by Z, unlike the toast's position, hence 42 * Z here and
    // plain 42 above.
    EXPECT_EQ(Overlay().WorldChatFill()->AppliedArguments()[2] - stripY, -42 * static_cast<int32_t>(Z));
    // Undone by hand so that the next window is again the only one over the game screen and the
    // baselines still apply.
    game->windowStack.pop_back();
    game->topWindow = game.get();
  }
}

// Frames under a window after the first draw nothing and leave the HUD hidden,
// also once its surface is made again (whose new elements start shown); the
// window gone, the next frame shows it.
TEST_F(UguiHudViewsTest, AHudUnderAWindowStaysHiddenUntilTheWindowGoes) {
  DataCenter::GetInstance().exps = {1000};
  Character::GetInstance()->exp = 500;
  const auto window = std::make_shared<FeatureWindow>(game.get());
  // Calls must alternate between true and false: a second false in a row would pop the game screen
  // itself.
  const auto cover = [&](bool on) {
    if (on) {
      game->windowStack.push_back(window);
      game->topWindow = window.get();
    } else {
      game->windowStack.pop_back();
      game->topWindow = game.get();
    }
  };
  const struct {
    const char* step;
    bool covered, rebuilt, shown;
  } steps[] = {{"drawn", false, false, true},         {"covered", true, false, false},
               {"still covered", true, false, false}, {"rebuilt covered", true, true, false},
               {"uncovered", false, false, true},     {"covered again", true, false, false}};
  bool covered = false;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    // Stores the new state and applies it in one expression, and only on a change, which keeps the
    // pushes and pops paired.
    if (s.covered != covered) cover(covered = s.covered);
    if (s.rebuilt) {
      Hud().RebuildSurface();
      // Confirms that the rebuilt elements start active, so an inactive one after the pass was
      // hidden by that pass.
      ASSERT_TRUE(Hud().LevelText()->IsActive());
    }
    ASSERT_TRUE(Pass(*game));
    EXPECT_EQ(Hud().LevelText()->IsActive(), s.shown);
    EXPECT_EQ(Hud().ExpFill(0)->IsActive(), s.shown);
  }
  // The last step leaves the window open; closing it keeps topWindow from pointing at a window
  // about to go.
  cover(false);
}

// A segment stands for ten percent and is s = 480 / 10 = 48 wide, less 2. With 100 of 1000 the
// first is full at 46; with 90 it is 90 * 48 / 100 - 2 = 41 in integer arithmetic. 1300 leaves 300
// of 2000 at level 1, or 15%, so a second segment starts. 3500 runs past the table with 500 left:
// the text measures it against the last entry, 25%, but no segment is drawn.
TEST_F(UguiHudViewsTest, TheExperienceBarAndTextsFollowTheLevelTable) {
  DataCenter::GetInstance().exps = {1000, 2000};
  const int32_t s = game->width / 10;
  const struct {
    int64_t exp;
    int32_t firstWidth;  // 0: no segment at all
    bool secondShown;
    std::u16string level;
  } cases[] = {
      {100, s - 2, false, u"0 + " + Utils::FormatTwoDecimals(10.0f)},
      {90, 90 * s / 100 - 2, false, u"0 + " + Utils::FormatTwoDecimals(9.0f)},
      {3500, 0, false, u"2 + " + Utils::FormatTwoDecimals(25.0f)},
      {1000 + 300, s - 2, true, u"1 + " + Utils::FormatTwoDecimals(15.0f)},
  };
  for (const auto& c : cases) {
    Character::GetInstance()->exp = c.exp;
    ASSERT_TRUE(Pass(*game));
    const auto* first = Hud().ExpFill(0);
    EXPECT_EQ(first->IsActive(), c.firstWidth != 0) << c.exp;
    if (c.firstWidth != 0) {
      EXPECT_EQ(first->AppliedPlacement(), UguiHudSprite::Placement::ClientIconStretched);
      // The fifth placement argument is the stretched width.
      EXPECT_EQ(first->AppliedArguments()[4], c.firstWidth) << c.exp;
    }
    EXPECT_EQ(Hud().ExpFill(1)->IsActive(), c.secondShown) << c.exp;
    EXPECT_EQ(Hud().LevelText()->Label()->Text(), Caption::levelProgressPrefix + c.level + u"%") << c.exp;
  }
}

TEST_F(UguiHudViewsTest, EachScreenShowsItsOwnNotices) {
  ShowFourNotices();
  auto story = std::make_shared<StoryScreen>(0, u"", u"");
  auto login = std::make_shared<MainScreen>();
  // The same four notices stay queued throughout, so the differences come from the screen and the
  // map flag alone. The unloaded game screen follows the login row on purpose: the pools hold
  // lines by then, and these must be hidden again.
  const struct {
    MainScreen* screen;
    bool mapReady;
    bool marquee;
    bool notices;
    bool mapName;
  } cases[] = {
      {story.get(), true, true, false, false},
      {login.get(), true, true, true, false},
      {game.get(), false, false, false, false},
      {game.get(), true, false, true, true},
  };
  for (const auto& c : cases) {
    game->isMapDataLoaded = c.mapReady;
    ASSERT_TRUE(Pass(*c.screen));
    EXPECT_EQ(Overlay().Marquee()->IsActive(), c.marquee);
    if (c.marquee) {
      EXPECT_EQ(Overlay().Marquee()->Label()->Text(), std::u16string(BottomMarquee::Text));
    }
    // A pool may still be empty before its first line is laid out, which counts as not shown.
    const auto active = [](const auto& pool) { return !pool.empty() && pool[0]->IsActive(); };
    EXPECT_EQ(active(Overlay().TopNoticeLines()), c.notices);
    EXPECT_EQ(active(Overlay().ToastLines()), c.notices);
    EXPECT_EQ(active(Overlay().WorldChatLines()), c.notices);
    EXPECT_EQ(active(Overlay().MapNameLines()), c.mapName);
  }
}

TEST_F(UguiHudViewsTest, ANoticeLineScrolledMoreThanTwentyBeyondItsBoxIsNotDrawn) {
  auto& top = TopNotice::GetInstance();
  top.AddMessage(u"Thông báo", nullptr, -1);
  top.ShowNext();
  const int32_t h = ScreenNoticeChannel::LineHeightOf(*top.current);
  // Position of the first line at scroll 0. Scrolling by n moves it by -n, so start + 20 puts it
  // at -20, still drawn, and start + 21 at -21, not drawn; the other edge is height + 20 against
  // height + 21.
  const int32_t start = ScreenNoticeChannel::ScrolledLineY(h, 0, 0);
  const struct {
    int32_t scrollY;
    bool drawn;
  } cases[] = {{0, true},
               {start + 20, true},
               {start + 21, false},
               {start - top.height - 20, true},
               {start - top.height - 21, false}};
  for (const auto& c : cases) {
    top.scrollY = c.scrollY;
    ASSERT_TRUE(Pass(*game));
    EXPECT_EQ(Overlay().TopNoticeLines().at(0)->IsActive(), c.drawn) << c.scrollY;
  }
  // The last case drew no line, yet the clip stays on.
  EXPECT_TRUE(Overlay().TopNoticeClip()->IsClipping());
}

TEST_F(UguiHudViewsTest, LinePoolsGrowToTheMostLinesSeenAndNeverShrink) {
  auto& toast = ToastMessage::GetInstance();
  const auto show = [&](std::vector<std::u16string> lines) {
    toast.AddMessage(u"x", nullptr, -1);
    toast.ShowNext();
    // Overwrites the lines after ShowNext, so the number of lines is exactly the one given,
    // whatever the text would have wrapped to.
    toast.lines = std::move(lines);
    ASSERT_TRUE(Pass(*game));
  };
  show({u"một", u"hai", u"ba"});
  // Counted at the largest size, three lines; going to one and then two must reuse these elements,
  // leaving the count as it is.
  const size_t elements = Overlay().ElementCount();
  ASSERT_EQ(Overlay().ToastLines().size(), 3u);
  show({u"một"});
  EXPECT_EQ(Overlay().ToastLines().size(), 3u);
  EXPECT_TRUE(Overlay().ToastLines()[0]->IsActive());
  EXPECT_FALSE(Overlay().ToastLines()[1]->IsActive());
  EXPECT_FALSE(Overlay().ToastLines()[2]->IsActive());
  show({u"một", u"hai"});
  EXPECT_EQ(Overlay().ElementCount(), elements);
}

// A kind is the step, the exception's type and its message together. Of the five reports the
// second repeats the first, and each other one differs in a single part, which makes four kinds.
TEST_F(UguiHudViewsTest, AStepThatKeepsFailingIsLoggedOncePerKind) {
  UguiHudFailureLog log;
  const std::runtime_error broken("broken");
  EXPECT_TRUE(log.Report("panel", broken));
  EXPECT_FALSE(log.Report("panel", broken));
  EXPECT_TRUE(log.Report("panel", std::logic_error("broken")));
  EXPECT_TRUE(log.Report("toast", broken));
  EXPECT_TRUE(log.Report("panel", std::runtime_error("other")));
  EXPECT_EQ(log.Kinds(), 4u);
  // A failing step stops there; the caller goes on.
  int after = 0;
  // Same step, type and message as the first report, so the count stays at four; the line after it
  // is reached only if Run lets no exception out.
  log.Run("panel", [] { throw std::runtime_error("broken"); });
  ++after;
  EXPECT_EQ(after, 1);
  EXPECT_EQ(log.Kinds(), 4u);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
