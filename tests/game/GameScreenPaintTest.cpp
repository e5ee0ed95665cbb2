// The game screen's frame: image housekeeping, the loading screen, the two passes
// over the draw list and the experience bar, drawn on a recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameWorldFixture.h"
#include "data/DataIconChar.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "data/StartupState.h"
#include "game/HudPanel.h"
#include "platform/PlatformTexture.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/RecordingDrawTarget.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/LoadingProgressBar.h"
#include "ui/UiWindow.h"
#include "world/Entity.h"

namespace Nuvero::Game::Testing {
namespace {

// Counts what each pass asks of it.
class CountingEntity : public Entity {
 public:
  // The box is 10 wide and 10 high and stands on cy: at cx 100, cy 50 it spans x 95 to 105 and y
  // 40 to 50.
  int32_t GetLeft() const override { return cx - 5; }
  int32_t GetRight() const override { return cx + 5; }
  int32_t GetTop() const override { return cy - 10; }
  int32_t GetBottom() const override { return cy; }
  // Neither pass draws anything, so an entity in the draw list adds no draw calls of its own to
  // what PaintFrame returns.
  void PaintEntity(Graphics&) override { calls.push_back("body"); }
  void PaintInfo(Graphics&) override { calls.push_back("info"); }
  int32_t GetLayer() const override { return 2; }
  std::optional<std::u16string> GetDisplayName() const override { return std::nullopt; }
  std::optional<std::u16string> GetHpText() const override { return std::nullopt; }
  std::optional<std::u16string> GetSubText() const override { return std::nullopt; }
  // In call order and kept across frames; a test that paints again and wants the second frame
  // alone has to clear it in between.
  std::vector<std::string> calls;
};

// A loaded game screen of 320 by 180 legacy units on a 1280 by 720 surface, so one unit covers
// four target pixels. Tests set up icons, flags and the draw list, run frames through PaintFrame,
// then read the recorded log, the entities' call lists and the outgoing queue.
class GameScreenPaintTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    // The base goes first: it resets the game screen singleton and fills `screen`, which the lines
    // below use.
    GameWorldFixture::SetUp();
    IconManager::ResetForTests();
    StartupState::GetInstance().logoutCountdown = 0;
    GameFont::InitRenderers();
    // The screen is the top window of its own stack.
    if (screen->GetTopWindow() == nullptr) screen->Init();
    // The size is given twice, to the window itself and to DataCenter's global pair; the two have
    // to agree, as painting code may read either.
    screen->SetSize(320, 180);
    DataCenter::GetInstance().widthScreen = 320;
    DataCenter::GetInstance().heightScreen = 180;
    screen->isMapDataLoaded = true;
    GameScreen::isWaitingForMap = false;
    // Later frames only: the first frame's own purge is not under test here.
    screen->initialImagePurgeDone = true;
    // A class-wide flag: left true by an earlier test it would empty the icon caches on the first
    // frame of the next one, hence the reset both here and in TearDown.
    SettingsTab::pendingImageCachePurge = false;
  }
  // The base comes last, since it drops the game screen that the icons and fonts released here
  // were set up for.
  void TearDown() override {
    IconManager::ResetForTests();
    GameFont::ResetForTests();
    StartupState::GetInstance().logoutCountdown = 0;
    SettingsTab::pendingImageCachePurge = false;
    GameWorldFixture::TearDown();
  }
  // One frame on a fresh recording surface; the draw calls it made.
  int64_t PaintFrame() {
    Graphics g(&target);
    g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
    g.ResetClip();
    screen->Paint(g);
    // Read before EndFrame, so the count covers what was drawn up to the end of Paint.
    const int64_t calls = target.DrawCalls();
    g.EndFrame();
    return calls;
  }
  // Counts by emptying the queue: a second call right after returns 0, and TakeQueued finds
  // nothing of what was counted here.
  int32_t QueuedFrames() {
    int32_t n = 0;
    Bytes frame;
    while (connection->TryDequeueOutgoingFrame(frame)) ++n;
    return n;
  }
  // An opaque white picture: 8 x 8 pixels of 4 bytes each make the 256 bytes of value 255.
  static std::shared_ptr<GameImage> PlainImage() {
    return GameImage::CreateImage(std::make_shared<const std::vector<uint8_t>>(
        Engine::Platform::PlatformTexture::EncodePng(8, 8, std::vector<uint8_t>(256, 255))));
  }
  RecordingDrawTarget target{true};
};

TEST_F(GameScreenPaintTest, ALogoutCountdownAtOneSendsTheLogoutAndPaintsNothing) {
  auto entity = std::make_shared<CountingEntity>();
  screen->drawList = {entity};
  IconManager::clientIcons[707] = PlainImage();
  Player()->exp = 0;
  // The first frame only counts down from 2 to 1 and paints as usual, with nothing sent. The
  // second finds 1, sends the request, leaves 0 behind and returns before any drawing.
  StartupState::GetInstance().logoutCountdown = 2;
  PaintFrame();
  EXPECT_EQ(entity->calls, (std::vector<std::string>{"body", "info"}));
  EXPECT_TRUE(TakeQueued().empty());

  entity->calls.clear();
  EXPECT_EQ(PaintFrame(), 0);
  EXPECT_TRUE(entity->calls.empty());
  // The logout request: command -123 with sub-command -126.
  const Bytes sent = TakeQueued();
  ASSERT_FALSE(sent.empty());
  // As an unsigned byte -123 is 256 - 123 = 133, or 0x85. The search runs over all queued bytes,
  // so it doesn't depend on where in the frame the command stands.
  EXPECT_NE(std::find(sent.begin(), sent.end(), uint8_t{0x85}), sent.end());
  EXPECT_EQ(StartupState::GetInstance().logoutCountdown, 0);
}

TEST_F(GameScreenPaintTest, TheClientIconCacheIsTrimmedKeepingEveryPreloadedIcon) {
  // The preloaded ids are 0, 6, 12 up to 594, all of them among the 650 cached ones. Trimming to
  // 350 therefore has to drop 300 icons and keep these 100 plus 250 others.
  for (int16_t id = 0; id < 650; ++id) IconManager::clientIcons[id] = GameImage::CreateImage(1, 1);
  for (int16_t id = 0; id < 100; ++id)
    IconManager::preloadedClientIconIds.push_back(static_cast<int16_t>(id * 6));
  // 760 entries, ids 2000 to 2759. This cache has no preloaded list, so just its size after the
  // trim is checked.
  for (int16_t id = 2000; id < 2760; ++id) IconManager::charIcons[id] = GameImage::CreateImage(1, 1);
  PaintFrame();
  EXPECT_EQ(IconManager::clientIcons.size(), 350u);
  for (const int16_t id : IconManager::preloadedClientIconIds)
    EXPECT_EQ(IconManager::clientIcons.count(id), 1u) << id;
  EXPECT_EQ(IconManager::charIcons.size(), 350u);

  // Below the limit nothing goes; the purge of the settings drops all but the preloaded ones.
  IconManager::clientIcons[5000] = GameImage::CreateImage(1, 1);
  // The size that starts a trim is not the size it trims to: 351 is already above 350, yet the
  // frame leaves it alone. The gap keeps single new icons from causing a trim on each frame.
  PaintFrame();
  EXPECT_EQ(IconManager::clientIcons.size(), 351u);
  // The purge ignores the size limit: of the 351 client icons the 100 preloaded remain, and the
  // character icons go completely. The frame that carries it out also clears the flag, so one
  // request means one purge.
  SettingsTab::pendingImageCachePurge = true;
  PaintFrame();
  EXPECT_EQ(IconManager::clientIcons.size(), 100u);
  EXPECT_TRUE(IconManager::charIcons.empty());
  EXPECT_FALSE(SettingsTab::pendingImageCachePurge);
}

TEST_F(GameScreenPaintTest, TheFirstFrameAsksForTheFullPurgeOnTheNext) {
  // Undoes the preset of SetUp. The request is still pending after the frame, so the frame that
  // raises it does not also carry it out; the done flag keeps later frames from raising it again.
  screen->initialImagePurgeDone = false;
  PaintFrame();
  EXPECT_TRUE(screen->initialImagePurgeDone);
  EXPECT_TRUE(SettingsTab::pendingImageCachePurge);
}

TEST_F(GameScreenPaintTest, TheLoadingBarAsksForTheMapAgainAtMostEveryThreeSeconds) {
  screen->loadingBar = std::make_shared<LoadingProgressBar>(screen.get());
  auto entity = std::make_shared<CountingEntity>();
  screen->drawList = {entity};
  std::vector<int64_t> sentAt;
  // Forty frames 250 ms apart cover 0 to 9750 ms. A request goes out on the very first frame and
  // then on every twelfth, 12 x 250 = 3000; the next one would be due at 12000, after the loop.
  for (int32_t frame = 0; frame < 40; ++frame) {
    // The loading screen is not left by force here.
    screen->loadingScreenEnteredMillis = now;
    PaintFrame();
    // The queue is emptied on every frame, so a request is booked on the frame that sent it and is
    // not counted again on later ones.
    if (QueuedFrames() > 0) sentAt.push_back(now - StartMillis);
    Advance(250);
  }
  EXPECT_EQ(sentAt, (std::vector<int64_t>{0, 3000, 6000, 9000}));
  EXPECT_TRUE(entity->calls.empty());
}

TEST_F(GameScreenPaintTest, TheWaitForAMapShowsNoWorld) {
  auto entity = std::make_shared<CountingEntity>();
  screen->drawList = {entity};
  GameScreen::isWaitingForMap = true;
  // Set to true beforehand so that the false checked below can come only from the painted frame.
  GameScreen::mapShownHandled = true;
  PaintFrame();
  EXPECT_TRUE(entity->calls.empty());
  EXPECT_FALSE(GameScreen::mapShownHandled);
}

TEST_F(GameScreenPaintTest, BodiesComeFirstThenEveryLabelAndAHiddenBodyKeepsItsLabels) {
  auto first = std::make_shared<CountingEntity>();
  auto hidden = std::make_shared<CountingEntity>();
  hidden->isBodyHidden = true;
  screen->drawList = {first, hidden};
  PaintFrame();
  EXPECT_EQ(first->calls, (std::vector<std::string>{"body", "info"}));
  // Its labels in both passes, never a body.
  EXPECT_EQ(hidden->calls, (std::vector<std::string>{"info", "info"}));
}

TEST_F(GameScreenPaintTest, TheExperienceBarFillsItsTenSegments) {
  // 190 pays the 100 of the first entry and leaves 90 of the 200 needed next: 90 * 100 / 200 = 45.
  // With 300 both entries are paid and nothing is left over, and a table whose need is 0 gives 0.
  EXPECT_EQ(GameScreen::ExperiencePercent(190, {100, 200}), 45);
  EXPECT_EQ(GameScreen::ExperiencePercent(300, {100, 200}), 0);
  EXPECT_EQ(GameScreen::ExperiencePercent(5, {0}), 0);
  // Each segment stands for ten percent. At width 320 a segment is 32 wide, so 45 fills four of
  // them and half of the fifth, 16. At width 325 the division still gives 32, and the last segment
  // takes the rest: 325 - 9 * 32 = 37.
  EXPECT_EQ(GameScreen::ExpSegmentFills(45, 320),
            (std::array<int32_t, 10>{32, 32, 32, 32, 16, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GameScreen::ExpSegmentFills(100, 325),
            (std::array<int32_t, 10>{32, 32, 32, 32, 32, 32, 32, 32, 32, 37}));
  EXPECT_EQ(GameScreen::ExpSegmentFills(0, 320), (std::array<int32_t, 10>{}));

  // With the HUD hidden the bar still shows, the status line does not.
  DataCenter::GetInstance().exps = {100, 200};
  Player()->exp = 190;
  IconManager::clientIcons[707] = PlainImage();
  screen->isEscortingMob = true;
  screen->isHudHidden = true;
  screen->drawList.clear();
  // 45 percent touches five segments, four full and one half, with one sprite each. The draw list
  // is empty and the HUD hidden, so a sixth call or a line of text would be something that should
  // have stayed off. The half segment is the fifth, at index 4; its 14 by 2 units become 56 by 8
  // target pixels.
  ASSERT_EQ(PaintFrame(), 5);
  for (const auto& line : target.Log()) EXPECT_EQ(line.rfind("sprite ", 0), 0u) << line;
  // The half segment: 16 - 2 legacy pixels wide, 2 high, at the bottom of the screen.
  EXPECT_NE(target.Log()[4].find("sprite 56x8 at (544, 712)"), std::string::npos) << target.Log()[4];
}

// ---- Fixed HUD artwork ------------------------------------------------------------------------

std::shared_ptr<GameImage> SizedImage(int w, int h) {
  // Opaque white, four bytes a pixel. Tests give each icon a size of its own, because the size is
  // what identifies an icon in the draw log.
  return GameImage::CreateImage(
      std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(
          w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255))));
}

// Counts in the latest frame only. The match starts at the beginning of the line and includes the
// " at" behind the size, so "2x8" doesn't count a 12x8 sprite, nor "12x2" a 12x20 one.
size_t SpritesOfSize(const RecordingDrawTarget& target, const std::string& size) {
  return static_cast<size_t>(
      std::count_if(target.Log().begin(), target.Log().end(),
                    [&](const std::string& line) { return line.rfind("sprite " + size + " at", 0) == 0; }));
}

TEST_F(GameScreenPaintTest, TheExperienceFrameCutsTheBottomEdgeIntoTenSegments) {
  struct Case {
    int32_t width, segment, lastWidth;
  };
  // A segment is the width divided by ten, rounded down, and the last one takes the remainder: 485
  // gives 48 and 485 - 9 * 48 = 53. Below ten units the first nine are empty and the last holds
  // everything, as with 9.
  for (const auto& c : {Case{480, 48, 48}, Case{485, 48, 53}, Case{320, 32, 32}, Case{9, 0, 9}}) {
    for (int32_t i = 0; i < GameScreen::ExpSegmentCount; ++i) {
      const auto s = GameScreen::ExpBarSegmentAt(i, c.width);
      EXPECT_EQ(s.start, i * c.segment) << c.width << " " << i;
      EXPECT_EQ(s.width, i == 9 ? c.lastWidth : c.segment) << c.width << " " << i;
    }
  }
}

TEST_F(GameScreenPaintTest, TheExperienceTextsGiveTheLevelItsShareAndTheExperienceWithin) {
  struct Case {
    int64_t exp;
    std::vector<int64_t> exps;
    std::u16string level, experience;
  };
  const std::vector<Case> cases{
      {150, {100, 200}, u"Cấp: 1 + 25,00%", u"Kinh nghiệm: 50/200"},
      {300, {100, 200}, u"Cấp: 2 + 0,00%", u"Kinh nghiệm: 0/200"},
      {0, {100, 200}, u"Cấp: 0 + 0,00%", u"Kinh nghiệm: 0/100"},
      // Past the table the last entry is the need.
      {1000, {100, 200}, u"Cấp: 2 + 350,00%", u"Kinh nghiệm: 700/200"},
      // A need below 1 counts as 1.
      {5, {0}, u"Cấp: 1 + 500,00%", u"Kinh nghiệm: 5/1"},
  };
  // Each table entry is paid in turn and raises the level by one; what is left is shown against
  // the next need. So 150 pays 100 and shows 50/200, a quarter, while 1000 pays 300 and shows
  // 700/200, which is 350 percent. In the {0} case the entry is paid for nothing, giving level 1,
  // and then serves as the need.
  for (const auto& c : cases) {
    const auto texts = GameScreen::ExpTextsFor(c.exp, c.exps);
    ASSERT_TRUE(texts.has_value()) << c.exp;
    EXPECT_EQ(texts->level, c.level) << c.exp;
    EXPECT_EQ(texts->experience, c.experience) << c.exp;
  }
  // An empty table has no last entry to fall back on, so there are no texts at all.
  EXPECT_FALSE(GameScreen::ExpTextsFor(150, {}).has_value());
}

TEST_F(GameScreenPaintTest, TheHudBackgroundStartsOnAClearCacheOnTopWithoutDownloadsThenStays) {
  IconManager::clientIcons[34] = SizedImage(12, 20);
  auto& data = DataCenter::GetInstance();
  screen->drawList.clear();
  bool pending = true;
  GameScreen::paintHooks.hasPendingHudImages = [&] { return pending; };
  // A window over the game screen takes the HUD's place on top.
  const auto cover = std::make_shared<UiWindow>(screen.get());
  // Takes the place of the game screen on top and gives it back. The cover starts closed, so the
  // first call has to be with false.
  const auto setOnTop = [&](bool onTop) {
    if (onTop) {
      screen->CloseWindow(cover.get());
    } else {
      screen->OpenWindow(cover);
    }
  };

  // The start needs three things in the same frame: a clear cache flag, no pending images and the
  // game screen on top. Frame one lacks the first two, frame two still has downloads, frame three
  // is covered by a window; the fourth meets all three, sets the cache flag itself and draws.
  data.isHudCached = true;
  PaintFrame();
  EXPECT_FALSE(GameScreen::IsHudBackgroundReady());
  data.isHudCached = false;
  PaintFrame();
  EXPECT_FALSE(GameScreen::IsHudBackgroundReady());
  pending = false;
  setOnTop(false);
  PaintFrame();
  EXPECT_FALSE(GameScreen::IsHudBackgroundReady());
  EXPECT_FALSE(data.isHudCached);
  EXPECT_EQ(SpritesOfSize(target, "12x20"), 0u);

  setOnTop(true);
  PaintFrame();
  EXPECT_TRUE(GameScreen::IsHudBackgroundReady());
  EXPECT_TRUE(data.isHudCached);
  EXPECT_EQ(SpritesOfSize(target, "12x20"), 1u);
  // From then on every frame, downloads or a stale cache flag notwithstanding.
  pending = true;
  data.isHudCached = false;
  PaintFrame();
  EXPECT_EQ(SpritesOfSize(target, "12x20"), 1u);
  // Another window on top: no legacy HUD at all.
  setOnTop(false);
  PaintFrame();
  EXPECT_EQ(SpritesOfSize(target, "12x20"), 0u);
}

TEST_F(GameScreenPaintTest, TheStatusBlockShowsThePortraitOnlyForALookInTheTableAndLogsTheMissOnce) {
  IconManager::clientIcons[34] = SizedImage(12, 20);
  IconManager::clientIcons[900] = SizedImage(14, 18);
  auto& data = DataCenter::GetInstance();
  // The only entry of the table, with a portrait of 14 by 18. The 12 by 20 icon belongs to the
  // block itself and has to show whether or not a portrait is found.
  auto icon = std::make_shared<DataIconChar>(0);
  icon->idIcon = 900;
  data.avatarIcons = {icon};
  screen->drawList.clear();
  // With the flag clear the HUD background can start on the first frame; see the test above for
  // the conditions.
  data.isHudCached = false;
  Player()->idChar = 0;
  PaintFrame();
  EXPECT_EQ(SpritesOfSize(target, "12x20"), 1u);
  EXPECT_EQ(SpritesOfSize(target, "14x18"), 1u);
  EXPECT_FALSE(GameScreen::missingAvatarLogged);
  // One look past the single entry and one below zero: both leave the portrait out and keep the
  // block.
  for (const int8_t look : {int8_t{1}, int8_t{-1}}) {
    Player()->idChar = look;
    PaintFrame();
    EXPECT_EQ(SpritesOfSize(target, "12x20"), 1u) << int{look};
    EXPECT_EQ(SpritesOfSize(target, "14x18"), 0u) << int{look};
    EXPECT_TRUE(GameScreen::missingAvatarLogged);
  }
  // DataCenter outlives the test and the fixture does not reset this table, so the entry is taken
  // out by hand.
  data.avatarIcons.clear();
}

TEST_F(GameScreenPaintTest, TheSkillSlotsShowTheIconOfEveryBarSkillOfTheirStyle) {
  auto templ = std::make_shared<SkillTemplate>(int16_t{0});
  templ->idIcon = 470;
  auto& data = DataCenter::GetInstance();
  data.skillTemplates = {templ};
  IconManager::clientIcons[470] = SizedImage(10, 22);
  screen->skillButtonPanel = std::make_shared<HudPanel>(screen.get(), HudPanel::AnchorBottomRight,
                                                        HudPanel::PanelTypeSkillCooldowns);
  // The last argument is the style that a skill's icon is matched against: 470 fits the template
  // above, 471 fits none.
  auto slot = std::make_shared<Button>(40, 100, 28, 28, u"", screen.get(), 1021, 470);
  auto other = std::make_shared<Button>(80, 100, 28, 28, u"", screen.get(), 1022, 471);
  screen->skillButtonPanel->skillSlots = {slot, other};
  auto first = std::make_shared<Skill>();
  first->idTemplate = 0;
  auto second = std::make_shared<Skill>();
  second->idTemplate = 0;
  screen->skillBarSkills = {first, second};
  Graphics g(&target);
  g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
  g.ResetClip();
  // Called directly instead of through a whole frame, so no other part of the HUD adds sprites to
  // the log.
  screen->PaintSkillSlotIcons(g, 4);
  g.EndFrame();
  // Both bar skills share the icon: drawn twice on its slot, never on the other.
  EXPECT_EQ(SpritesOfSize(target, "10x22"), 2u);
  data.skillTemplates.clear();
}

TEST_F(GameScreenPaintTest, TheHudFramesDrawTheIconsOfEachPaintingAndNoneKeptFromTheLastOne) {
  // The experience caps (705) and middle piece (706) on a 320-unit screen: ten
  // segments of 32 units, two caps and 28 middle copies each. Each frame changes the icons
  // first: a painting draws what the icons are at its start, never what an earlier one held.
  struct Frame {
    int capWidth, middleWidth;  // 0: the icon is missing
    size_t caps, middles;
  };
  const std::vector<Frame> frames{
      {2, 4, 20, 280}, {2, 4, 20, 280},  // unchanged
      {2, 6, 20, 280},                   // the middle piece replaced
      {3, 6, 20, 280},                   // the caps replaced
      {3, 0, 20, 0},                     // the middle piece gone
      {3, 4, 20, 280},                   // and back
  };
  // The same screen paints all six frames, so an image held from one painting to the next would
  // show up in the counts of the later one. Caps are 8 high and middle pieces 9, which keeps the
  // two apart in the log.
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    IconManager::clientIcons[705] = SizedImage(f.capWidth, 8);
    if (f.middleWidth > 0) {
      IconManager::clientIcons[706] = SizedImage(f.middleWidth, 9);
    } else {
      IconManager::clientIcons.erase(706);
    }
    Graphics g(&target);
    g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
    g.ResetClip();
    screen->PaintExpBarFrame(g, 4);
    g.EndFrame();
    EXPECT_EQ(SpritesOfSize(target, std::to_string(f.capWidth) + "x8"), f.caps) << i;
    // Both widths are counted every time: in the third frame 6x9 has to appear 280 times and 4x9,
    // the piece just replaced, not once.
    for (const int middle : {4, 6}) {
      const size_t expected = middle == f.middleWidth ? f.middles : 0u;
      EXPECT_EQ(SpritesOfSize(target, std::to_string(middle) + "x9"), expected) << i << " " << middle;
    }
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
