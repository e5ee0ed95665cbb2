#pragma once

// The whole client on the sample village with the test server's sample character, for the
// windows whose requests are checked at the server and whose pictures are compared with
// committed ones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/LoginFlowFixture.h"
#include "data/Item.h"
#include "features/items/BagTabWindow.h"
#include "game/HudPanel.h"
#include "game/QuestTracker.h"
#include "support/BridgeClient.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/WindowPaintAllowances.h"

namespace Nuvero::Testing {

// The village with nobody moving about: the pictures stay the same from run to run.
inline const char* const QuietVillage =
    "map 0\nzone 0\nspawn 640 380\nsample village\n"
    "npc 2 820 380\n";

inline std::string Hex(std::vector<uint8_t> bytes) {
  return Tools::ToHex(bytes);
}

class SampleVillageFixture : public BridgedLoginFixture {
 protected:
  void SetUp() override {
    BridgedLoginFixture::SetUp();
    oldDataUrl = DataCenter::GetInstance().dataUrl;
    PaintSampleWorld();
    accounts.SetSampleBag(true);
    Game::Utils::SeedRandom(7);
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(QuietVillage, {})});
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    DataCenter::GetInstance().dataWayPoint = world->WayPointRows();
    oldFrameRate = Game::HudPanel::hooks.frameRate;
    Game::HudPanel::hooks.frameRate = [] { return 60; };
  }
  void TearDown() override {
    Game::HudPanel::hooks.frameRate = oldFrameRate;
    BridgedLoginFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
  }

  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  std::shared_ptr<Game::Character> Player() const { return Game::Character::GetInstance(); }

  bool EnterTheVillage() {
    if (!EnterWithNewCharacter()) return false;
    if (!FrameUntil([&] { return Screen()->IsMapReady(); }, 300)) return false;
    Settle();
    seen = server.Frames().size();
    return true;
  }
  // The player past the main quest's guided tasks (the new character is on the first step, where
  // the character window points the tutorial hand at the bag tab and its spotlight dims the rest
  // of the screen): for the pictures of windows opened for what they show, not for the tutorial.
  void LeaveTheGuidedTasks() {
    // No window guides task 20, and the tracker's hand stops at its first unguided task.
    static_assert(Game::QuestTracker::FirstUnguidedTask < 20);
    Screen()->taskId = 20;
    Screen()->idStep = 0;
  }
  // Frames until the pictures the frame names have been loaded and painted, the top window has
  // slid into place, and the map's name banner has gone from over the window's title: at least
  // SettleMinFrames, at most SettleMaxFrames.
  void Settle() { SettleWithin(SettleMinFrames, SettleMaxFrames); }
  // The same for pictures that take longer: the item and money icons that load on threads of
  // their own the first time a window shows them. Waits for them in place of a run of Settles.
  void SettleIcons() { SettleWithin(SettleMinFrames, 10 * SettleMaxFrames); }
  // The same for a screen just shown, whose entrance runs its whole course (the character
  // choice's stands slide in one after the other): all of SettleMaxFrames.
  void SettleScreen() { SettleWithin(SettleMaxFrames, SettleMaxFrames); }
  void SettleWithin(int minFrames, int maxFrames) {
    Game::MapNameBanner::GetInstance().Clear();
    FramesUntilSettled([this] { Frame(); }, minFrames, maxFrames, SettledQuietFrames,
                       [] {
                         const auto& screen = DataCenter::GetInstance().currentScreen;
                         return screen == nullptr || screen->topWindow == nullptr ||
                                !screen->topWindow->IsSliding();
                       });
  }
  static constexpr int SettleMinFrames = 30;
  static constexpr int SettleMaxFrames = 120;
  // The requests that `wanted` picks, received since the last call, as hex, in order; frames
  // until `count` of them have arrived.
  std::vector<std::string> Requests(const std::function<bool(const ClientFrame&)>& wanted, size_t count) {
    std::vector<std::string> out;
    FrameUntil(
        [&] {
          const auto frames = server.Frames();
          for (; seen < frames.size(); ++seen)
            if (wanted(frames[seen])) out.push_back(Tools::ToHex(frames[seen].raw));
          return out.size() >= count;
        },
        300);
    return out;
  }
  // The same for the requests of `commands`.
  std::vector<std::string> Requests(const std::set<int8_t>& commands, size_t count) {
    return Requests([&](const ClientFrame& frame) { return commands.contains(frame.cmd); }, count);
  }
  void ExpectMatchesFixture(const std::string& name) {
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
  // The bag cell's item through the bag tab's grid and the item popup's button `move` ("Chọn"):
  // the item leaves its cell, or a stack gives units.
  void ChooseFromBag(Game::BagTabWindow& window, size_t cell, int32_t move) {
    window.SelectTab(window.GetLastTabIndex());
    Frame();
    const auto wanted = Player()->arrItemBag.at(cell);
    ASSERT_NE(wanted, nullptr) << cell;
    const auto& shown = window.bagItems;
    size_t at = 0;
    while (at < shown.size() && shown[at] != wanted) ++at;
    ASSERT_LT(at, shown.size()) << cell;
    auto& grid = *window.bagGrids[0];
    grid.selectedIndex = static_cast<int32_t>(at);
    window.OnClick(grid.CreateRegion(Game::BagTabWindow::BagGridAction, &window), 0, 0);
    ASSERT_NE(window.popup, nullptr) << cell;
    Frame();
    const int32_t amount = wanted->amount;
    const auto reply = Get("/click?id=" + std::to_string(move));
    EXPECT_EQ(reply["ok"], true) << reply.dump();
    ASSERT_TRUE(FrameUntil([&] {
      return Player()->arrItemBag.at(cell) != wanted || wanted->amount != amount;
    })) << cell;
  }
  // The same through the top window, a `TWindow`.
  template <class TWindow>
  void ChooseFromBag(size_t cell, int32_t move) {
    auto* window = dynamic_cast<TWindow*>(Screen()->topWindow);
    ASSERT_NE(window, nullptr) << cell;
    ChooseFromBag(*window, cell, move);
  }
  // The item and money icons load on threads of their own: a bag open until they have all come
  // has them in hand before the pictures.
  void WarmUpIcons() {
    auto warmUp = Game::MakeBagTabWindow<Game::BagWindow>(Screen().get());
    Screen()->OpenWindow(warmUp);
    SettleIcons();
    Screen()->CloseWindow(warmUp.get());
    Settle();
  }
  // The shot with the view against its picture, then the window's own painting: inside the
  // window they differ only where the frame and the button pictures are cut differently.
  void ExpectViewMatchesItsPictureAndTheWindow(const Game::UiContainer& window, const std::string& name,
                                               const std::vector<Allowed>& alsoAllowed = {}) {
    ASSERT_NE(Game::UguiViews::BoundViewOf(&window), nullptr) << name;
    ExpectMatchesFixture(name);
    ExpectViewMatchesTheWindow(window, name, alsoAllowed);
  }
  // The shot with the view against the window's own painting alone (for a scene that moves on
  // with the ticks, such as a turning wheel, taken on frames without a tick).
  void ExpectViewMatchesTheWindow(const Game::UiContainer& window, const std::string& name,
                                  const std::vector<Allowed>& alsoAllowed = {}) {
    ASSERT_NE(Game::UguiViews::BoundViewOf(&window), nullptr) << name;
    int w = 0, h = 0;
    const auto viewed = ShotOf(host, name, w, h);
    // Frames without a game tick: the village behind the window, which shows through it, stays
    // where it was for the second picture. The window's own painting may ask for pictures the
    // view did not: on a busy machine they take more than a frame or two to come in.
    Game::UguiViews::SetEnabled(false);
    FramesUntilSettled([this] { host.AdvanceFrame(0); }, 2, 10 * SettleMaxFrames, 1,
                       [] { return true; });
    int lw = 0, lh = 0;
    const std::string legacyName = name.substr(0, name.size() - 4) + "_legacy.png";
    const auto legacy = ShotOf(host, legacyName, lw, lh);
    Game::UguiViews::SetEnabled(true);
    Frame();
    ASSERT_EQ(legacy.size(), viewed.size());
    KeepLegacyShot(legacyName, lw, lh, legacy);
    // Outside the window the village goes on with its frames and the HUD has its own pictures.
    std::vector<Allowed> allowed;
    AddOutsideWindowAllowances(allowed, window, w, h);
    AddWindowFrameAllowances(allowed, window, w, h);
    allowed.insert(allowed.end(), alsoAllowed.begin(), alsoAllowed.end());
    EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u) << name;
  }
  // The village's figures and lights behind and beside a window go on with their frames, a
  // number of frames that varies with the machine's speed (about half a percent of the shot
  // under the address sanitizer): the pixels of a w x h shot that may differ.
  static size_t VillageShotPixelsOff(int w, int h) { return static_cast<size_t>(w * h / 100); }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
  std::function<int32_t()> oldFrameRate;
  size_t seen = 0;
};

}  // namespace Nuvero::Testing
