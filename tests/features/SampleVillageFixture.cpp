/*
 * Runs the whole client in a sample village against the test server and compares what it paints
 * with committed pictures. A test enters the village first, then opens windows, settles and takes
 * its shots; settling waits until loading, network and window sliding have come to rest, so that a
 * shot does not catch a scene in motion. Requests are read from the server's frame list through
 * the shared position `seen`, which entering the village moves past the login traffic. Window
 * checks paint the same scene twice, by the retained view and by the window itself, and compare
 * the two.
 */
#include "features/SampleVillageFixture.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "features/items/BagTabWindow.h"
#include "game/HudPanel.h"
#include "game/QuestTracker.h"
#include "support/Fixtures.h"
#include "views/WindowPaintAllowances.h"

namespace Nuvero::Testing {

SampleVillageFixture::SampleVillageFixture() = default;
SampleVillageFixture::~SampleVillageFixture() = default;

void SampleVillageFixture::SetUp() {
  BridgedLoginFixture::SetUp();
  oldDataUrl = DataCenter::GetInstance().dataUrl;
  PaintSampleWorld();
  accounts.SetSampleBag(true);
  // A fixed seed makes the random numbers repeat from run to run, which the comparison with
  // committed pictures needs.
  Game::Utils::SeedRandom(7);
  // The world is built before the responder that uses it is added, because the responder
  // dereferences `world` for the frames it is offered.
  world = std::make_unique<Tools::MapWorld>(
      std::vector<Tools::MapScript>{Tools::MapScript::Parse(QuietVillage, {})});
  server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
  DataCenter::GetInstance().dataWayPoint = world->WayPointRows();
  oldFrameRate = Game::HudPanel::hooks.frameRate;
  // The measured rate would differ between runs and machines; a constant 60 keeps it from changing
  // the picture. The hook is static, so TearDown has to put the old one back.
  Game::HudPanel::hooks.frameRate = [] { return 60; };
}

void SampleVillageFixture::TearDown() {
  Game::HudPanel::hooks.frameRate = oldFrameRate;
  BridgedLoginFixture::TearDown();
  DataCenter::GetInstance().dataUrl = oldDataUrl;
}

std::shared_ptr<Game::GameScreen> SampleVillageFixture::Screen() const {
  return Game::GameScreen::GetInstance();
}
std::shared_ptr<Game::Character> SampleVillageFixture::Player() const {
  return Game::Character::GetInstance();
}

bool SampleVillageFixture::EnterTheVillage() {
  if (!EnterWithNewCharacter()) return false;
  if (!FrameUntil([&] { return Screen()->IsMapReady(); }, 300)) return false;
  Settle();
  // Set after settling, so that Requests() starts behind the frames sent while logging in and
  // loading the map.
  seen = server.Frames().size();
  return true;
}

void SampleVillageFixture::LeaveTheGuidedTasks() {
  // No window guides task 20, and the tracker's hand stops at its first unguided task.
  static_assert(Game::QuestTracker::FirstUnguidedTask < 20);
  Screen()->taskId = 20;
  Screen()->idStep = 0;
}

void SampleVillageFixture::Settle() {
  SettleWithin(SettleMinFrames, SettleMaxFrames);
}
void SampleVillageFixture::SettleIcons() {
  SettleWithin(SettleMinFrames, 10 * SettleMaxFrames);
}
void SampleVillageFixture::SettleScreen() {
  // With the minimum equal to the maximum, a scene that is quiet early does not end the wait.
  SettleWithin(SettleMaxFrames, SettleMaxFrames);
}

void SampleVillageFixture::SettleWithin(int minFrames, int maxFrames) {
  Game::MapNameBanner::GetInstance().Clear();
  // No screen or no top window counts as still, so the wait also works with no window open.
  const auto topWindowStill = [] {
    const auto& screen = DataCenter::GetInstance().currentScreen;
    return screen == nullptr || screen->topWindow == nullptr || !screen->topWindow->IsSliding();
  };
  if (FramesUntilSettled([this] { Frame(); }, minFrames, maxFrames, SettledQuietFrames,
                         [&] { return NetworkQuiet() && topWindowStill(); }))
    return;
  // A picture taken now would show a scene still on its way.
  ADD_FAILURE() << "no settle within " << maxFrames << " frames or " << SettleTimeLimit.count()
                << " s: loading " << !NothingLoading() << ", server answering "
                << !server.AnsweredEverythingRead() << ", client network busy " << !ClientNetworkQuiet()
                << ", top window sliding " << !topWindowStill();
}

// Gives the matching frames as hex, waiting up to 300 frames for `count` of them. It may return
// fewer when time runs out, or more: the frames at hand are read to the end before the count is
// checked, so two matches already in are both returned for a `count` of 1.
std::vector<std::string> SampleVillageFixture::Requests(const std::function<bool(const ClientFrame&)>& wanted,
                                                        size_t count) {
  std::vector<std::string> out;
  FrameUntil(
      [&] {
        const auto frames = server.Frames();
        // `seen` also moves past frames that do not match, so a later call for another command
        // cannot find them again.
        for (; seen < frames.size(); ++seen)
          if (wanted(frames[seen])) out.push_back(Tools::ToHex(frames[seen].raw));
        return out.size() >= count;
      },
      300);
  return out;
}

std::vector<std::string> SampleVillageFixture::Requests(const std::set<int8_t>& commands, size_t count) {
  return Requests([&](const ClientFrame& frame) { return commands.contains(frame.cmd); }, count);
}

void SampleVillageFixture::ExpectMatchesFixture(const std::string& name) {
  // The process id keeps test processes running side by side from overwriting each other's shots.
  const std::string shot = ::testing::TempDir() + std::to_string(::getpid()) + "-" + name;
  ASSERT_TRUE(host.SaveScreenshot(shot));
  int w = 0, h = 0;
  const auto pixels = Tests::PixelsOfPng(shot, w, h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
  const auto diff = Tests::CompareWithFixture(name, w, h, pixels, 8);
  ASSERT_TRUE(diff.loaded) << name;
  EXPECT_LE(diff.pixelsOff, VillageShotPixelsOff(w, h)) << name;
}

void SampleVillageFixture::ChooseFromBag(Game::BagTabWindow& window, size_t cell, int32_t move) {
  window.SelectTab(window.GetLastTabIndex());
  Frame();
  const auto wanted = Player()->arrItemBag.at(cell);
  ASSERT_NE(wanted, nullptr) << cell;
  const auto& shown = window.bagItems;
  // The grid's order need not be the bag's, so the item is looked up by identity: if the item of
  // cell 38 stands third in `bagItems`, index 2 is selected.
  size_t at = 0;
  while (at < shown.size() && shown[at] != wanted) ++at;
  ASSERT_LT(at, shown.size()) << cell;
  auto& grid = *window.bagGrids[0];
  grid.selectedIndex = static_cast<int32_t>(at);
  window.OnClick(grid.CreateRegion(Game::BagTabWindow::BagGridAction, &window), 0, 0);
  ASSERT_NE(window.popup, nullptr) << cell;
  Frame();
  // Kept before the click, because a stack may shrink in place: the cell then holds the same item
  // and just its amount tells that the choice worked.
  const int32_t amount = wanted->amount;
  // A refused choice puts the item back: the server's answer must not come in before the cell is
  // looked at.
  const auto reply = GetInOneFrame("/click?id=" + std::to_string(move));
  EXPECT_EQ(reply["ok"], true) << reply.dump();
  ASSERT_TRUE(FrameUntil([&] { return Player()->arrItemBag.at(cell) != wanted || wanted->amount != amount; }))
      << cell;
}

void SampleVillageFixture::WarmUpIcons() {
  // Opening the bag once loads its icons under the longer limit of SettleIcons(), so later shots
  // can do with the shorter Settle().
  auto warmUp = Game::MakeBagTabWindow<Game::BagWindow>(Screen().get());
  Screen()->OpenWindow(warmUp);
  SettleIcons();
  Screen()->CloseWindow(warmUp.get());
  Settle();
}

void SampleVillageFixture::ExpectViewMatchesItsPictureAndTheWindow(const Game::UiContainer& window,
                                                                   const std::string& name,
                                                                   const std::vector<Allowed>& alsoAllowed) {
  // Without a bound view both pictures would be the window's own painting and would agree without
  // testing a view.
  ASSERT_NE(Game::UguiViews::BoundViewOf(&window), nullptr) << name;
  ExpectMatchesFixture(name);
  ExpectViewMatchesTheWindow(window, name, alsoAllowed);
}

void SampleVillageFixture::ExpectViewMatchesTheWindow(const Game::UiContainer& window,
                                                      const std::string& name,
                                                      const std::vector<Allowed>& alsoAllowed) {
  ASSERT_NE(Game::UguiViews::BoundViewOf(&window), nullptr) << name;
  int w = 0, h = 0;
  const auto viewed = ShotOf(host, name, w, h);
  // Frames without a game tick: the village behind the window, which shows through it, stays
  // where it was for the second picture. The window's own painting may ask for pictures the
  // view did not: on a busy machine they take more than a frame or two to come in.
  Game::UguiViews::SetEnabled(false);
  EXPECT_TRUE(
      FramesUntilSettled([this] { host.AdvanceFrame(0); }, 2, 10 * SettleMaxFrames, 1, [] { return true; }))
      << name << ": the window's own pictures did not come in";
  int lw = 0, lh = 0;
  // Replaces the last four characters, so the name must end in ".png": "match_list.png" becomes
  // "match_list_legacy.png".
  const std::string legacyName = name.substr(0, name.size() - 4) + "_legacy.png";
  const auto legacy = ShotOf(host, legacyName, lw, lh);
  // The switch is global, so the views come back on before the next assertion, which may leave the
  // function early.
  Game::UguiViews::SetEnabled(true);
  Frame();
  ASSERT_EQ(legacy.size(), viewed.size());
  KeepLegacyShot(legacyName, lw, lh, legacy);
  // Outside the window the village goes on with its frames and the HUD has its own pictures.
  std::vector<Allowed> allowed;
  AddOutsideWindowAllowances(allowed, window, w, h);
  AddWindowFrameAllowances(allowed, window, w, h);
  allowed.insert(allowed.end(), alsoAllowed.begin(), alsoAllowed.end());
  // Outside the allowed boxes not one colour channel may differ, so a known difference has to be
  // passed in `alsoAllowed`.
  EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u) << name;
}

}  // namespace Nuvero::Testing
