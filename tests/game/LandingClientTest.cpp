// The whole client in the sample village: a jump ends with the landing puff where the player
// comes down.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "features/SampleVillageFixture.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Testing {
namespace {

class LandingClientTest : public SampleVillageFixture {
 protected:
  bool HasLandingPuff() const {
    const auto& effects = Screen()->compositeEffects;
    return std::any_of(effects.begin(), effects.end(), [](const auto& effect) {
      return effect && effect->templateId == Game::GameScreen::LandingEffectId;
    });
  }
};

TEST_F(LandingClientTest, AJumpInTheVillageLandsWithThePuff) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  const int16_t groundY = Player()->cy;
  // The player came down onto the village's ground when it was entered: that puff goes first.
  std::erase_if(Screen()->compositeEffects, [](const auto& effect) {
    return effect && effect->templateId == Game::GameScreen::LandingEffectId;
  });
  const auto jump = Get("/key?code=-1");
  ASSERT_EQ(jump["ok"], true) << jump;
  ASSERT_TRUE(FrameUntil([&] { return Player()->cy < groundY; }, 60));
  ASSERT_TRUE(FrameUntil([&] { return HasLandingPuff(); }, 200));
  EXPECT_EQ(Player()->cy, groundY);
  Frame();
  Frame();
  Screenshot("village_landing_puff.png");
}

}  // namespace
}  // namespace Nuvero::Testing
