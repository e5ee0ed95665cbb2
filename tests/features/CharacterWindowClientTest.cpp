// The character window in the whole client on the sample village: the avatar tap opens it
// through the bridge, its requests are checked as the server receives them, its first two side
// tabs for the sample character are compared with committed pictures, and each of its seven side
// tabs, chosen through the bridge, shows through the retained view as the window paints itself.
#include <nlohmann/json.hpp>

#include "core/DataWriter.h"
#include "data/DataCenter.h"
#include "features/CharacterWindowShotAllowances.h"
#include "features/SampleVillageFixture.h"
#include "features/items/CharacterWindow.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/TabBar.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

class CharacterWindowClientTest : public SampleVillageFixture {
 protected:
  // Bag, stats, set swap and summary requests.
  std::vector<std::string> SheetRequests(size_t count) {
    return Requests(
        [](const ClientFrame& frame) {
          return frame.cmd == -95 || frame.cmd == 63 || frame.cmd == 35 ||
                 (frame.cmd == -123 && frame.Sub() == -73);
        },
        count);
  }
  std::shared_ptr<Game::CharacterWindow> OpenByAvatar() {
    const auto click = Get("/click?id=1001");
    EXPECT_EQ(click["ok"], true) << click;
    FrameUntil([&] { return dynamic_cast<Game::CharacterWindow*>(Screen()->topWindow) != nullptr; });
    return Game::CharacterWindow::GetInstance();
  }
  // A command, the 16-bit length and the payload, as the client frames a short message.
  static std::string Framed(std::vector<uint8_t> payload, int8_t cmd) {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(cmd), static_cast<uint8_t>(payload.size() >> 8),
                               static_cast<uint8_t>(payload.size())};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return Hex(bytes);
  }
  static std::vector<uint8_t> Name(const std::u16string& name) {
    Game::DataWriter out;
    out.WriteUTF(name);
    return out.ToByteArray();
  }
  // The screen as painted now, at the shot size.
  std::vector<uint8_t> Pixels(const std::string& name, int& w, int& h) {
    const std::string shot = ::testing::TempDir() + std::to_string(::getpid()) + "-" + name;
    EXPECT_TRUE(host.SaveScreenshot(shot));
    return Tests::PixelsOfPng(shot, w, h);
  }
  // One frame painted at game tick `tick`, so that the body's pose is the same in every shot.
  void FrameAtTick(int32_t tick) {
    Game::DataCenter::GetInstance().gameTick = tick - 1;
    Frame();
  }
  static void Click(Game::CharacterWindow& window, int32_t actionId) {
    Game::TouchRegion region;
    region.actionId = actionId;
    window.OnClick(region, 0, 0);
  }
};

TEST_F(CharacterWindowClientTest, TheSheetsRequestsAtTheServer) {
  ASSERT_TRUE(EnterTheVillage());
  auto window = OpenByAvatar();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsOwnCharacter());
  EXPECT_EQ(SheetRequests(1), std::vector<std::string>{Hex({0xA1, 0x00, 0x00})});

  // Every click asks for the stats until they arrive.
  const auto name = Name(Player()->name);
  const std::string stats = Framed(name, 63);
  Click(*window, 0);
  Click(*window, 0);
  EXPECT_EQ(SheetRequests(2), (std::vector<std::string>{stats, stats}));
  window->isInfoLoaded = true;

  // "Set 3" on the backup tab, then the summary link on the first side tab.
  window->sideTabBar->SelectTab(Game::CharacterWindow::BackupSideTab);
  ASSERT_EQ(window->equipSetButtons[2]->text, u"Set 3");
  Click(*window, window->equipSetButtons[2]->actionId);
  window->sideTabBar->SelectTab(Game::CharacterWindow::EquipmentSideTab);
  Click(*window, Game::CharacterWindow::SummaryLinkAction);
  std::vector<uint8_t> summary{0xB7};
  summary.insert(summary.end(), name.begin(), name.end());
  EXPECT_EQ(SheetRequests(2),
            (std::vector<std::string>{Hex({0x23, 0x00, 0x01, 0x02}), Framed(summary, -123)}));
}

TEST_F(CharacterWindowClientTest, TheAvatarThroughTheBridgeAndThePictures) {
  ASSERT_TRUE(EnterTheVillage());
  auto window = OpenByAvatar();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Get("/state")["activeWindow"], "CharacterWindow");
  SheetRequests(1);
  // Pictures of the body and the slots load on their own threads.
  SettleIcons();
  // The worn set around the body, the book, aura, effect and fusion cells and the link.
  ExpectMatchesFixture("character_window_worn.png");
  window->sideTabBar->SelectTab(Game::CharacterWindow::BackupSideTab);
  Settle();
  // The backup set with its four set buttons.
  ExpectMatchesFixture("character_window_backup.png");
}

TEST_F(CharacterWindowClientTest, TheSevenSideTabsThroughTheBridgeAsTheWindowPaintsThem) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  auto window = OpenByAvatar();
  ASSERT_NE(window, nullptr);
  SheetRequests(1);
  window->isInfoLoaded = true;
  SettleIcons();
  for (int32_t tab = 0; tab < 7; ++tab) {
    SCOPED_TRACE(tab);
    // The strip shows six side tabs at a time: the last one is scrolled into view first, as the
    // player drags the strip.
    auto& strip = *window->sideTabBar->tabStrip;
    if (tab == 6) {
      strip.ScrollTo(tab);
      ASSERT_TRUE(
          FrameUntil([&] { return (tab + 1) * strip.itemSize - strip.scrollOffset <= strip.height; }, 300));
      Settle();
    }
    const auto click = Get("/click?id=" + std::to_string(Game::CharacterWindow::SideTabAction) +
                           "&item=" + std::to_string(tab));
    ASSERT_EQ(click["ok"], true) << click;
    ASSERT_TRUE(FrameUntil([&] { return window->GetSelectedSideTab() == tab; }, 300));
    Settle();
    ASSERT_NE(Game::UguiViews::BoundViewOf(window.get()), nullptr);
    FrameAtTick(800);
    const std::string name = "character_sidetab_" + std::to_string(tab) + ".png";
    ExpectMatchesFixture(name);
    int w = 0, h = 0;
    const auto viewed = Pixels(name, w, h);
    Game::UguiViews::SetEnabled(false);
    Frame();
    FrameAtTick(800);
    int lw = 0, lh = 0;
    const auto legacy = Pixels("legacy-" + name, lw, lh);
    Game::UguiViews::SetEnabled(true);
    Frame();
    ASSERT_EQ(legacy.size(), viewed.size());
    // The village shows through the window and goes on moving behind it.
    const auto d = DifferenceOutside(viewed, legacy, w, h, CharacterWindowOnlyAllowances(*window, w, h));
    EXPECT_LE(d.pixels, VillageShotPixelsOff(w, h))
        << "from (" << d.left << ", " << d.top << ") to (" << d.right << ", " << d.bottom << ")";
  }
}

}  // namespace
}  // namespace Nuvero::Testing
