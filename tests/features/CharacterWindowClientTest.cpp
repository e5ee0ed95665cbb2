// The character window in the whole client on the sample village: the avatar tap opens it
// through the bridge, its requests are checked as the server receives them, and its first two
// side tabs for the sample character are compared with committed pictures.
#include "core/DataWriter.h"
#include "features/SampleVillageFixture.h"
#include "features/items/CharacterWindow.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/TabBar.h"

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
  for (int i = 0; i < 10; ++i) Settle();
  // The worn set around the body, the book, aura, effect and fusion cells and the link.
  ExpectMatchesFixture("character_window_worn.png");
  window->sideTabBar->SelectTab(Game::CharacterWindow::BackupSideTab);
  Settle();
  // The backup set with its four set buttons.
  ExpectMatchesFixture("character_window_backup.png");
}

}  // namespace
}  // namespace Nuvero::Testing
