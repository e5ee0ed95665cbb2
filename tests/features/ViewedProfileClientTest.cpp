// Another player's sheet in the whole client: "Xem thông tin" on a player of the village asks
// the server for the profile, and the answer opens that player's character window.
#include "data/Item.h"
#include "features/SampleVillageFixture.h"
#include "features/items/CharacterWindow.h"
#include "features/quests/NpcMenuWindow.h"
#include "ui/TextPopup.h"
#include "ui/TouchRegion.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Nuvero::Testing::ViewedProfileClientTestFile {
namespace {

constexpr int32_t OtherId = 2002;

class ViewedProfileClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    // The quiet village with a player named "12" standing beside the spawn.
    world = std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{
        Tools::MapScript::Parse(std::string(QuietVillage) + "char 2002 12 720 380\n", {})});
    DataCenter::GetInstance().dataWayPoint = world->WayPointRows();
  }
  Game::NpcMenuWindow* Menu() const { return dynamic_cast<Game::NpcMenuWindow*>(Screen()->GetTopWindow()); }
  nlohmann::json Tap(int32_t x, int32_t y) {
    return Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y));
  }
  // One frame painted at game tick `tick`, so that the bodies' poses are the same in every shot.
  void FrameAtTick(int32_t tick) {
    DataCenter::GetInstance().gameTick = tick - 1;
    Frame();
  }
  Game::CharacterWindow* TopSheet() const {
    return dynamic_cast<Game::CharacterWindow*>(Screen()->topWindow);
  }
};

TEST_F(ViewedProfileClientTest, ViewInfoOnAPlayerOpensTheirSheet) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  ASSERT_TRUE(FrameUntil([&] { return Screen()->FindOtherCharById(OtherId) != nullptr; }, 300));
  const auto other = Screen()->FindOtherCharById(OtherId);
  Screen()->OpenPlayerActionMenu(other);
  ASSERT_TRUE(FrameUntil([&] { return Menu() != nullptr; }, 120));
  Settle();
  const auto texts = Menu()->OptionTexts();
  // Options carry their icon markup first.
  const auto row = std::find_if(texts.begin(), texts.end(),
                                [](const std::u16string& text) { return text.ends_with(u"Xem thông tin"); });
  ASSERT_NE(row, texts.end());
  const int32_t index = static_cast<int32_t>(row - texts.begin());
  const auto& list = *Menu()->OptionListView();
  ASSERT_EQ(Tap(Menu()->cx + list.cx + list.width / 2,
                Menu()->cy + list.cy + index * list.itemSize + list.itemSize / 2)["ok"],
            true);
  // Command 34 with the name as a charset string: its length, then the indexes of "1" and "2".
  EXPECT_EQ(Requests({34}, 1), std::vector<std::string>{Hex({0x22, 0x00, 0x03, 0x02, 0x02, 0x03})});
  ASSERT_TRUE(FrameUntil([&] { return TopSheet() != nullptr; }, 300));
  auto* sheet = TopSheet();
  ASSERT_TRUE(sheet->character);
  EXPECT_EQ(sheet->character->name, u"12");
  EXPECT_NE(sheet->character, Player());
  EXPECT_FALSE(sheet->IsOwnCharacter());
  ASSERT_TRUE(sheet->character->arrItemBody[1]);
  EXPECT_EQ(sheet->character->arrItemBody[1]->level, 6);
  SettleIcons();
  FrameAtTick(800);
  ExpectMatchesFixture("viewed_player_sheet.png");

  // The summary link asks for the summary by the player's name; the answer shows in a popup.
  sheet->isInfoLoaded = true;
  Game::TouchRegion region;
  region.actionId = Game::CharacterWindow::SummaryLinkAction;
  sheet->OnClick(region, 0, 0);
  EXPECT_EQ(Requests([](const ClientFrame& frame) { return frame.cmd == -123 && frame.Sub() == -73; }, 1),
            std::vector<std::string>{Hex({0x85, 0x00, 0x04, 0xB7, 0x02, 0x02, 0x03})});
  ASSERT_TRUE(
      FrameUntil([&] { return std::dynamic_pointer_cast<Game::TextPopup>(sheet->popup) != nullptr; }, 300));
  EXPECT_EQ(sheet->character->hpFull, 540);
  Settle();
  FrameAtTick(800);
  ExpectMatchesFixture("viewed_player_summary.png");
}

}  // namespace
}  // namespace Nuvero::Testing::ViewedProfileClientTestFile
