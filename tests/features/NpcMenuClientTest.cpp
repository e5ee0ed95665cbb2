// The whole client in the sample village: the player walks to the elder and taps him, the test
// server answers the talk with his menu, and a tap on an option sends the pick, which the server
// answers with the quest it gives.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SampleVillageFixture.h"
#include "data/SideQuest.h"
#include "features/quests/NpcMenuWindow.h"
#include "ui/ScrollView.h"
#include "world/Npc.h"

namespace Nuvero::Testing {
namespace {

using Game::NpcMenuWindow;

// The quiet village whose elder (NPC 0, 180 px east of the spawn) has a menu; its second option
// moves the main quest on and starts the seal quest.
const std::string ElderVillage = std::string(QuietVillage) +
                                 "menu 0 Hỏi chuyện;Nhận nhiệm vụ;Quà tặng,Quà hằng ngày,Quà cấp độ\n"
                                 "pick 0 1 mainquest 0 0 0\n"
                                 "pick 0 1 sidequest 5 0 0 0 1\n";

class NpcMenuClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(ElderVillage, {})});
  }
  NpcMenuWindow* Menu() const { return dynamic_cast<NpcMenuWindow*>(Screen()->GetTopWindow()); }
  nlohmann::json Tap(int32_t x, int32_t y) {
    return Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y));
  }
};

TEST_F(NpcMenuClientTest, TappingTheElderOpensHisMenuAndATapOnAnOptionSendsThePick) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  ASSERT_EQ(Screen()->vNpc.size(), 1u);
  const auto elder = Screen()->vNpc[0];
  auto& data = DataCenter::GetInstance();
  const int32_t startX = Player()->cx;
  ASSERT_EQ(Tap(elder->cx - data.cameraX, elder->cy - 5 - data.cameraY)["ok"], true);

  // Out of reach: the player walks over, then asks to talk to list index 0.
  EXPECT_EQ(Requests({54}, 1), std::vector<std::string>{"36 00 02 00 00"});
  EXPECT_GT(Player()->cx, startX);
  ASSERT_TRUE(FrameUntil([&] { return Menu() != nullptr; }, 120));
  auto* menu = Menu();
  EXPECT_EQ(menu->MenuOwnerId(), 0);
  EXPECT_EQ(menu->PromptLines(), std::vector<std::u16string>{u"Xin chào " + Player()->name});
  ASSERT_EQ(menu->OptionTexts().size(), 3u);
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*menu, "npc_menu_village.png");

  // "Nhận nhiệm vụ": the row's middle.
  const auto& list = *menu->OptionListView();
  ASSERT_EQ(
      Tap(menu->cx + list.cx + list.width / 2, menu->cy + list.cy + list.itemSize + list.itemSize / 2)["ok"],
      true);
  EXPECT_EQ(Requests({53}, 1), std::vector<std::string>{"35 00 03 00 00 01"});
  EXPECT_EQ(Menu(), nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Screen()->sealQuest != nullptr; }, 120));
  EXPECT_EQ(Screen()->taskId, 0);
  EXPECT_EQ(Screen()->idStep, 0);
  EXPECT_EQ(Screen()->sealQuest->mobId, 1);
}

}  // namespace
}  // namespace Nuvero::Testing
