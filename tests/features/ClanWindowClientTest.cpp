// The clan window in the whole client: the game menu's request is answered with the sample
// clan, which opens the window; a second answer refreshes the open window in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextUtils.h"
#include "features/SampleVillageFixture.h"
#include "features/social/ClanWindow.h"

namespace Nuvero::Testing {
namespace {

const std::string ClanVillage = std::string(QuietVillage) + "on 122/54 clan\n";

class ClanWindowClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(ClanVillage, {})});
  }
  Game::ClanWindow* Window() const { return dynamic_cast<Game::ClanWindow*>(Screen()->topWindow); }
};

TEST_F(ClanWindowClientTest, TheClanRecordOpensTheWindowAndASecondRefreshesIt) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  Game::GameScreen::OpenFunc(54);
  ASSERT_TRUE(FrameUntil([&] { return Window() != nullptr; }));
  EXPECT_EQ(Requests({122}, 1), std::vector<std::string>{"7A 00 01 36"});
  Game::ClanWindow* first = Window();
  EXPECT_EQ(first->clanName, u"Hỏa Ảnh");
  EXPECT_EQ(first->members.size(), 5u);
  // The sample village's player, Sakura, is the vice leader.
  EXPECT_EQ(first->myRole, 4) << Game::TextUtils::ToUtf8(Player()->name);
  EXPECT_EQ(first->LevelProgressPercent(), 50);
  first->members.clear();
  Game::GameScreen::OpenFunc(54);
  ASSERT_TRUE(FrameUntil([&] { return Window() == first && first->members.size() == 5u; }));
  size_t clanWindows = 0;
  for (const auto& w : Screen()->windowStack)
    clanWindows += dynamic_cast<Game::ClanWindow*>(w.get()) != nullptr;
  EXPECT_EQ(clanWindows, 1u);
}

}  // namespace
}  // namespace Nuvero::Testing
