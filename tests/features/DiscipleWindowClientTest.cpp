// The disciple window in the whole client on the sample village: the server gives the player a
// disciple, the character window's disciple tab, tapped through the bridge, makes the disciple
// window the active one, and its pages ask the test server for what they show.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "features/SampleVillageFixture.h"
#include "features/items/CharacterWindow.h"
#include "mods/TabTroThu.h"
#include "testserver/DiscipleDesk.h"
#include "ui/TabBar.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

class DiscipleWindowClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    desk.SetCharacterIds([this](int connection) { return accounts.CharacterIdOf(connection); });
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  Game::TabTroThu* Disciple() const { return dynamic_cast<Game::TabTroThu*>(Screen()->topWindow); }
  void Call(const std::string& route) {
    const auto answer = Get(route);
    ASSERT_EQ(answer["ok"], true) << route << ": " << answer;
  }
  // A rectangle of the window (screen units) in the pixels of the 1280 x 720 shot, grown by a
  // pixel all round.
  static Allowed InShot(const Game::UiContainer& window, int32_t x, int32_t y, int32_t w, int32_t h,
                        const char* why) {
    const auto& data = Game::DataCenter::GetInstance();
    const double sx = 1280.0 / data.widthScreen;
    const double sy = 720.0 / data.heightScreen;
    return {static_cast<int32_t>((window.cx + x) * sx) - 1, static_cast<int32_t>((window.cy + y) * sy) - 1,
            static_cast<int32_t>(w * sx) + 3, static_cast<int32_t>(h * sy) + 3, why};
  }
  std::vector<std::string> DiscipleRequests(size_t count) {
    return Requests([](const ClientFrame& frame) { return frame.cmd == Tools::DiscipleDesk::Command; },
                    count);
  }

  Tools::DiscipleDesk desk;
};

TEST_F(DiscipleWindowClientTest, TheDiscipleTabOpensTheWindowWhosePagesAskTheServer) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  const int connection = static_cast<int>(server.ConnectionCount()) - 1;
  ASSERT_TRUE(server.Send(Tools::DiscipleDesk::RecordFrame(Player()->idEntity, {}), connection));
  ASSERT_TRUE(FrameUntil([&] { return Player()->deTu != nullptr; }));
  EXPECT_EQ(Player()->deTu->name, u"Lee");
  WarmUpIcons();

  // The avatar opens the character window; its disciple tab replaces it with the disciple window.
  Call("/click?id=1001");
  ASSERT_TRUE(
      FrameUntil([&] { return dynamic_cast<Game::CharacterWindow*>(Screen()->topWindow) != nullptr; }));
  Settle();
  seen = server.Frames().size();
  Call("/click?id=-9997&item=1");
  ASSERT_TRUE(FrameUntil([&] { return Disciple() != nullptr; }));
  EXPECT_EQ(Disciple()->GetSubTab(), 0);
  EXPECT_EQ(Disciple()->tabs->labels[1], u"Đệ Lee");
  Settle();

  // The potential page asks for the stats, whose answer fills the boxes; the skills page asks
  // for the list twice when chosen twice; the fusion page asks for the fusion state.
  Call("/click?id=1001&item=2");
  EXPECT_EQ(DiscipleRequests(1), (std::vector<std::string>{"89 00 06 01 00 00 03 E9 00"}));
  ASSERT_TRUE(FrameUntil([&] { return Disciple() && Disciple()->pointTiemNang == 5; }));
  EXPECT_EQ(Disciple()->pointHp, Tools::DiscipleDesk::Stats{}.hp);
  Call("/click?id=1001&item=3");
  Call("/click?id=1001&item=0");
  Call("/click?id=1001&item=3");
  Call("/click?id=1001&item=5");
  EXPECT_EQ(DiscipleRequests(3),
            (std::vector<std::string>{"89 00 06 02 00 00 03 E9 00", "89 00 06 02 00 00 03 E9 00",
                                      "89 00 05 0C 00 00 03 E9"}));
  EXPECT_EQ(Disciple()->GetSubTab(), 5);

  // The pages as the player sees them, through the window's retained view, against their
  // pictures and the window's own painting; the skills page with its first skill chosen.
  for (int page = 0; page < 6; ++page) {
    Call("/click?id=1001&item=" + std::to_string(page));
    if (page == 3) Call("/click?id=1201&item=0");
    SettleIcons();
    // Below five skills the view shows no description where the window paints one, and the left
    // frame's picture is cut a shot pixel apart; the notice's shine runs on a count of its own.
    std::vector<Allowed> allowed;
    if (page == 3) {
      allowed.push_back(InShot(*Disciple(), 64, 53, 200, 170, "no description below five skills"));
      allowed.push_back(InShot(*Disciple(), 19, 50, 12, 176, "the left frame's outer edge"));
    }
    if (page == 4) allowed.push_back(InShot(*Disciple(), 20, 60, 290, 32, "the notice's shine"));
    ExpectViewMatchesItsPictureAndTheWindow(*Disciple(), "disciple_page" + std::to_string(page) + ".png",
                                            allowed);
  }
}

}  // namespace
}  // namespace Nuvero::Testing
