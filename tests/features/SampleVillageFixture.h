#pragma once

// The whole client on the sample village with the test server's sample character, for the
// windows whose requests are checked at the server and whose pictures are compared with
// committed ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/Item.h"
#include "support/BridgedLoginFixture.h"
#include "testserver/MapWorld.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "views/ScreenshotCompare.h"

namespace Nuvero::Game {
class BagTabWindow;
class UiContainer;
}  // namespace Nuvero::Game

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
  SampleVillageFixture();
  ~SampleVillageFixture() override;
  void SetUp() override;
  void TearDown() override;

  std::shared_ptr<Game::GameScreen> Screen() const;
  std::shared_ptr<Game::Character> Player() const;

  bool EnterTheVillage();
  // The player past the main quest's guided tasks (the new character is on the first step, where
  // the character window points the tutorial hand at the bag tab and its spotlight dims the rest
  // of the screen): for the pictures of windows opened for what they show, not for the tutorial.
  void LeaveTheGuidedTasks();
  // Frames until the pictures the frame names have been loaded and painted, the top window has
  // slid into place, and the map's name banner has gone from over the window's title: at least
  // SettleMinFrames, at most SettleMaxFrames.
  void Settle();
  // The same for pictures that take longer: the item and money icons that load on threads of
  // their own the first time a window shows them. Waits for them in place of a run of Settles.
  void SettleIcons();
  // The same for a screen just shown, whose entrance runs its whole course (the character
  // choice's stands slide in one after the other): all of SettleMaxFrames.
  void SettleScreen();
  void SettleWithin(int minFrames, int maxFrames);
  static constexpr int SettleMinFrames = 30;
  static constexpr int SettleMaxFrames = 120;
  // The requests that `wanted` picks, received since the last call, as hex, in order; frames
  // until `count` of them have arrived.
  std::vector<std::string> Requests(const std::function<bool(const ClientFrame&)>& wanted, size_t count);
  // The same for the requests of `commands`.
  std::vector<std::string> Requests(const std::set<int8_t>& commands, size_t count);
  void ExpectMatchesFixture(const std::string& name);
  // The bag cell's item through the bag tab's grid and the item popup's button `move` ("Chọn"):
  // the item leaves its cell, or a stack gives units.
  void ChooseFromBag(Game::BagTabWindow& window, size_t cell, int32_t move);
  // The same through the top window, a `TWindow`.
  template <class TWindow>
  void ChooseFromBag(size_t cell, int32_t move) {
    auto* window = dynamic_cast<TWindow*>(Screen()->topWindow);
    ASSERT_NE(window, nullptr) << cell;
    ChooseFromBag(*window, cell, move);
  }
  // The item and money icons load on threads of their own: a bag open until they have all come
  // has them in hand before the pictures.
  void WarmUpIcons();
  // The shot with the view against its picture, then the window's own painting: inside the
  // window they differ only where the frame and the button pictures are cut differently.
  void ExpectViewMatchesItsPictureAndTheWindow(const Game::UiContainer& window, const std::string& name,
                                               const std::vector<Allowed>& alsoAllowed = {});
  // The shot with the view against the window's own painting alone (for a scene that moves on
  // with the ticks, such as a turning wheel, taken on frames without a tick).
  void ExpectViewMatchesTheWindow(const Game::UiContainer& window, const std::string& name,
                                  const std::vector<Allowed>& alsoAllowed = {});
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
