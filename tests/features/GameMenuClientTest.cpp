// The whole client in the sample village, driven through the debug bridge: the snapshot of the
// player as the test server sent it, and the HUD's game menu with what its rows do.
#include <nlohmann/json.hpp>
#include <string>

#include "SampleVillageFixture.h"
#include "features/items/CharacterWindow.h"
#include "features/quests/GameMenuWindow.h"
#include "features/social/PartyWindow.h"
#include "screens/LoginPCScreen.h"
#include "screens/SettingsTab.h"
#include "testserver/AccountWorld.h"
#include "testserver/PartyDesk.h"
#include "ui/MessageDialog.h"

namespace Nuvero::Testing {
namespace {

using Game::GameMenuWindow;
using nlohmann::json;

class GameMenuClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    party.SetPlayerNames([this](int connection) { return accounts.CharacterNameOf(connection); });
    server.AddResponder([this](const ClientFrame& frame) { return party.Answer(frame); });
  }
  template <typename Window>
  Window* Top() const {
    return dynamic_cast<Window*>(Screen()->GetTopWindow());
  }
  // The HUD's menu button, then the menu on top once it has come.
  GameMenuWindow* OpenMenu() {
    const auto click = Get("/click?id=1012");
    EXPECT_EQ(click["ok"], true) << click;
    if (!FrameUntil([&] { return Top<GameMenuWindow>() != nullptr; }, 60)) return nullptr;
    // Taps are ignored until the menu has slid in.
    if (!FrameUntil([&] { return !Top<GameMenuWindow>()->IsSliding(); }, 60)) return nullptr;
    EXPECT_EQ(Top<GameMenuWindow>()->cx, 0);
    return Top<GameMenuWindow>();
  }
  // A tap on the middle of a row of the menu's list.
  json TapRow(const GameMenuWindow& menu, int32_t row) {
    const auto& list = *menu.menuView;
    const int32_t x = menu.cx + list.cx + list.width / 2;
    const int32_t y = menu.cy + list.cy + list.itemSize * row + list.itemSize / 2;
    return Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y));
  }

  // Answers the party window's requests; its first answer brings a friend request.
  Tools::PartyDesk party;
};

TEST_F(GameMenuClientTest, TheSnapshotCarriesThePlayerAsTheServerSentIt) {
  ASSERT_TRUE(EnterTheVillage());
  const auto state = Get("/state");
  const auto& me = state["char"];
  const auto& money = Tools::AccountWorld::SampleMoney;
  EXPECT_EQ(me["hp"], 100) << me;
  EXPECT_EQ(me["hpFull"], 100);
  EXPECT_EQ(me["mp"], 100);
  EXPECT_EQ(me["bac"], money[0]);
  EXPECT_EQ(me["bacKhoa"], money[1]);
  EXPECT_EQ(me["vang"], money[2]);
  EXPECT_EQ(me["vangKhoa"], money[3]);
  EXPECT_EQ(me["exp"], 0);
  EXPECT_EQ(me["username"], "demo");
  for (const char* member : {"idClass", "typePK", "sachChienDau", "levelCheTao", "hoatLuc", "taiPhu",
                             "hopTheLevel", "mapID", "zoneID"})
    EXPECT_TRUE(me.contains(member)) << member;
}

TEST_F(GameMenuClientTest, TheMenuButtonOpensTheMenuAndItsRowsDoWhatTheySay) {
  ASSERT_TRUE(EnterTheVillage());
  auto* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->menuMode, GameMenuWindow::InGameMode);
  EXPECT_EQ(menu->menuItems->values, (std::vector<int32_t>{7, 9, 10, 11, 12, 13, 6}));
  EXPECT_EQ(menu->menuItems->labels,
            (std::vector<std::u16string>{u"Nhiệm vụ", u"Quan hệ", u"Gia tộc", u"Quà tặng", u"Cài đặt",
                                         u"Đổi nhân vật", u"Thoát game"}));
  for (int i = 0; i < 3; ++i) Frame();
  Screenshot("game_menu_in_the_village.png");

  // "Nhiệm vụ" asks the server for the quest window (function 72) and closes the menu.
  const size_t before = server.Frames().size();
  ASSERT_EQ(TapRow(*menu, 0)["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<GameMenuWindow>() == nullptr; }, 60));
  ASSERT_TRUE(FrameUntil([&] { return server.Frames().size() > before; }, 60));
  EXPECT_EQ(Hex(server.Frames().back().raw), "7A 00 01 48");

  // "Gia tộc" asks for the clan window (function 54).
  menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  seen = server.Frames().size();
  ASSERT_EQ(TapRow(*menu, 2)["ok"], true);
  EXPECT_EQ(Requests({122}, 1), std::vector<std::string>{"7A 00 01 36"});
  ASSERT_TRUE(FrameUntil([&] { return Top<GameMenuWindow>() == nullptr; }, 60));

  // The portrait asks for the bag and opens the character window.
  menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  seen = server.Frames().size();
  ASSERT_EQ(Get("/tap?x=30&y=25")["ok"], true);
  EXPECT_EQ(Requests({-95}, 1), std::vector<std::string>{"A1 00 00"});
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::CharacterWindow>() != nullptr; }, 60));
  Screen()->CloseWindow(Screen()->GetTopWindow());

  // "Quan hệ" opens the party window, whose first answer brings a friend request: the menu's
  // second row then carries the badge.
  menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(TapRow(*menu, 1)["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::PartyWindow>() != nullptr; }, 60));
  ASSERT_TRUE(FrameUntil([&] { return Screen()->hasFriendRequest; }, 200));
  Screen()->CloseWindow(Screen()->GetTopWindow());

  // "Cài đặt" opens the auto-play settings.
  menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(TapRow(*menu, 4)["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::SettingsTab>() != nullptr; }, 60));
  Screen()->CloseWindow(Screen()->GetTopWindow());

  // "Thoát game" asks first; its yes quits the client.
  menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(TapRow(*menu, 6)["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::MessageDialog>() != nullptr; }, 60));
  EXPECT_EQ(Top<GameMenuWindow>(), nullptr);
  const auto yes = Get("/click?id=" + std::to_string(GameMenuWindow::ExitAnswer));
  ASSERT_EQ(yes["ok"], true) << yes;
  EXPECT_TRUE(FrameUntil([&] { return host.QuitRequested(); }, 60));
}

TEST_F(GameMenuClientTest, TheMenuSlidesInAndOutAndIgnoresTapsMeanwhile) {
  ASSERT_TRUE(EnterTheVillage());
  ASSERT_EQ(Get("/click?id=1012")["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<GameMenuWindow>() != nullptr; }, 60));
  auto* menu = Top<GameMenuWindow>();
  EXPECT_LT(menu->cx, 0);
  EXPECT_GE(menu->cx, -menu->width);
  ASSERT_TRUE(menu->IsSliding());
  // A tap outside while it slides in leaves it alone.
  ASSERT_EQ(Get("/tap?x=400&y=100")["ok"], true);
  Frame();
  EXPECT_FALSE(menu->isClosing);
  ASSERT_TRUE(FrameUntil([&] { return !menu->IsSliding(); }, 60));
  EXPECT_EQ(menu->cx, 0);
  // Outside again: it slides out to the left and closes when the slide ends.
  ASSERT_EQ(Get("/tap?x=400&y=100")["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<GameMenuWindow>() != menu || menu->isClosing; }, 10));
  ASSERT_EQ(Top<GameMenuWindow>(), menu);
  EXPECT_TRUE(menu->IsSliding());
  EXPECT_LE(menu->cx, -menu->width / 2);
  ASSERT_TRUE(FrameUntil([&] { return Top<GameMenuWindow>() == nullptr; }, 60));
}

TEST_F(GameMenuClientTest, ChangingCharacterLogsOutAfterTheCountdown) {
  ASSERT_TRUE(EnterTheVillage());
  auto* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(TapRow(*menu, 5)["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::MessageDialog>() != nullptr; }, 60));
  // The waiting dialog has no button, and the game screen stays for the countdown's frames.
  EXPECT_TRUE(Top<Game::MessageDialog>()->controls.empty());
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NE(Current<Game::GameScreen>(), nullptr);
  EXPECT_TRUE(Current<Game::GameScreen>()->HasWindow(Top<Game::MessageDialog>()));
  ASSERT_TRUE(FrameUntil([&] { return Current<Game::LoginPCScreen>() != nullptr; }, 200));
  EXPECT_EQ(Hex(FramesOf(-123, -126).at(0).raw), "85 00 01 82");
}

}  // namespace
}  // namespace Nuvero::Testing
