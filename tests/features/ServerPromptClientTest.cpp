// The server's number prompt in the whole client: the test server asks after the join, the player
// types the answer and the quantity and agrees, and the answer reaches the server.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/quests/InputPromptWindow.h"
#include "features/social/ClanListWindows.h"

namespace Nuvero::Testing {
namespace {

// The quiet village whose server asks for a number with a quantity (request 835) right after
// the join, and opens the clan founding window next.
const std::string PromptingVillage =
    std::string(QuietVillage) + "at 1 prompt 835 2 Số lượng muốn đổi\nat 2 openfunc 53\n";

class ServerPromptClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(PromptingVillage, {})});
  }
  bool SendTick(int32_t tick) {
    const int connection = static_cast<int>(server.ConnectionCount()) - 1;
    for (const auto& frame : world->WorldEventsAt(connection, tick, tick))
      if (!server.Send(frame, connection)) return false;
    return true;
  }
};

TEST_F(ServerPromptClientTest, ThePromptOpensAfterTheJoinAndItsAgreeButtonSendsTheAnswer) {
  ASSERT_TRUE(EnterTheVillage());
  ASSERT_TRUE(SendTick(1));
  ASSERT_TRUE(
      FrameUntil([&] { return dynamic_cast<Game::InputPromptWindow*>(Screen()->topWindow) != nullptr; }));
  Settle();
  const std::string state = Get("/state").dump();
  EXPECT_NE(state.find("InputPromptWindow"), std::string::npos) << state;
  auto* prompt = dynamic_cast<Game::InputPromptWindow*>(Screen()->topWindow);
  ASSERT_NE(prompt, nullptr);
  EXPECT_FALSE(prompt->QuantityInput()->isHidden);

  // The quantity box comes first in the window, the answer second.
  ASSERT_EQ(Get("/settext?index=0&value=2")["ok"], true);
  ASSERT_EQ(Get("/settext?index=1&value=5")["ok"], true);
  ASSERT_EQ(prompt->InputBox()->text, u"5");
  ASSERT_EQ(prompt->QuantityInput()->text, u"2");
  const auto click = Get("/click?id=" + std::to_string(Game::InputPromptWindow::SubmitServerInputAction));
  ASSERT_EQ(click["ok"], true) << click;
  EXPECT_EQ(Requests({-33}, 1), std::vector<std::string>{"DF 00 08 01 06 03 43 00 00 00 02"});
  EXPECT_TRUE(
      FrameUntil([&] { return dynamic_cast<Game::InputPromptWindow*>(Screen()->topWindow) == nullptr; }));

  // Any function id from a script: the clan founding window, its frame titled until its page.
  ASSERT_TRUE(SendTick(2));
  EXPECT_TRUE(
      FrameUntil([&] { return dynamic_cast<Game::CreateClanWindow*>(Screen()->topWindow) != nullptr; }));
}

}  // namespace
}  // namespace Nuvero::Testing
