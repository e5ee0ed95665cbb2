// The bag, the storage chest, the chest deposit dialog and the security code dialog in the whole
// client on the sample village, shown through their retained views: each picture is compared with
// its committed one and with the window's own painting (the view layer off) inside the window.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Message.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/SkillClan.h"
#include "features/SampleVillageFixture.h"
#include "features/items/BagTabWindow.h"
#include "features/items/BeastSkillWindows.h"
#include "features/items/ChestMoneyWindows.h"
#include "features/shops/StorageChestWindow.h"
#include "screens/SecurityCodeWindow.h"
#include "ui/Button.h"
#include "ui/TextBox.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/WindowPaintAllowances.h"

namespace Nuvero::Testing {
namespace {

// Typed into the dialog and then searched for in the state, so both sides of the check use the
// same digits.
constexpr const char* Code = "864209";

class ItemDialogViewsClientTest : public SampleVillageFixture {
 protected:
  void TearDown() override {
    // The comparison turns the view layer off for the window's own painting, and the switch is
    // global. Turning it on here also covers a test that stopped halfway, because the teardown
    // still runs then.
    Game::UguiViews::SetEnabled(true);
    SampleVillageFixture::TearDown();
  }
  // The chest: 60 entries, 12 of them copies of the sample bag's items.
  void FillTheChest() {
    auto& box = Player()->arrItemBox;
    box.assign(60, nullptr);
    size_t next = 0;
    for (const auto& item : Player()->arrItemBag) {
      // Empty bag cells are skipped, and from the twelfth copy on the rest is passed over. A bag
      // with fewer items simply fills fewer chest cells.
      if (!item || next >= 12) continue;
      // A real copy, since its index is changed next and the bag's own item must keep the one it
      // has.
      auto copy = std::make_shared<Game::Item>(*item);
      // Every second cell, 0 to 22, so the picture shows filled and empty cells side by side.
      copy->index = static_cast<int32_t>(next * 2);
      box[next * 2] = copy;
      ++next;
    }
  }
};

TEST_F(ItemDialogViewsClientTest, TheBagFromTheHudsBagButton) {
  ASSERT_TRUE(EnterTheVillage());
  WarmUpIcons();
  const auto click = Get("/click?id=7004");
  ASSERT_EQ(click["ok"], true) << click;
  // The click does not open the window at once, so frames are run until the bag is on top.
  ASSERT_TRUE(FrameUntil([&] { return dynamic_cast<Game::BagWindow*>(Screen()->topWindow) != nullptr; }));
  Settle();
  auto* bag = Screen()->topWindow;
  // Makes sure the bag is shown through its own retained view before the pictures are compared.
  EXPECT_EQ(Game::UguiViews::BoundViewOf(bag)->ViewName(), "Nuvero Bag");
  ExpectViewMatchesItsPictureAndTheWindow(*bag, "bag_view.png");
}

TEST_F(ItemDialogViewsClientTest, TheStorageChestWithItsItemsAndStoredMoney) {
  ASSERT_TRUE(EnterTheVillage());
  WarmUpIcons();
  FillTheChest();
  auto chest = Game::MakeBagTabWindow<Game::StorageChestWindow>(Screen().get());
  // The amounts are set by hand before the window opens, so no server message is needed to show
  // them.
  chest->hasStoredCurrency = true;
  chest->storedSilver = 2750000;
  chest->storedGold = 1200;
  chest->storedLockedSilver = 48000;
  chest->storedLockedGold = 35;
  Screen()->OpenWindow(chest);
  Settle();
  EXPECT_EQ(Game::UguiViews::BoundViewOf(chest.get())->ViewName(), "Nuvero Storage Chest");
  ExpectViewMatchesItsPictureAndTheWindow(*chest, "storage_chest_view.png");
}

TEST_F(ItemDialogViewsClientTest, TheChestMoneyAndBeastSkillDialogsOverTheGameScreen) {
  ASSERT_TRUE(EnterTheVillage());
  WarmUpIcons();
  auto deposit = std::make_shared<Game::ChestDepositWindow>(Screen().get(), 2);
  Screen()->OpenWindow(deposit);
  Settle();
  EXPECT_EQ(Game::UguiViews::BoundViewOf(deposit.get())->ViewName(), "Nuvero Chest Deposit");
  ExpectViewMatchesItsPictureAndTheWindow(*deposit, "chest_deposit_view.png");
  // Closed before the next one opens, so that a dialog does not lie under the following picture.
  Screen()->CloseWindow(deposit.get());

  // The chest's locked silver as it was when the dialog opened.
  auto withdraw = std::make_shared<Game::ChestWithdrawWindow>(Screen().get(), 1, 1200, 35, 2750000, 48000);
  Screen()->OpenWindow(withdraw);
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*withdraw, "chest_withdraw_view.png");
  Screen()->CloseWindow(withdraw.get());

  auto skill = std::make_shared<Game::SkillClan>();
  skill->id = 7;
  skill->name = u"Phong Ấn";
  auto upgrade = std::make_shared<Game::BeastSkillUpgradeWindow>(Screen().get(), 1, skill);
  Screen()->OpenWindow(upgrade);
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*upgrade, "beast_skill_upgrade_view.png");
  Screen()->CloseWindow(upgrade.get());

  auto removal = std::make_shared<Game::BeastSkillRemoveWindow>(Screen().get(), 1);
  Screen()->OpenWindow(removal);
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*removal, "beast_skill_remove_view.png");
}

TEST_F(ItemDialogViewsClientTest, TheSecurityCodeDialogShowsATypedCodeMaskedOnly) {
  ASSERT_TRUE(EnterTheVillage());
  // A code that deletes itself at 2023-11-15 05:13:20 in UTC+7.
  Game::Message open(0, {1, 0, 0x65, 0x53, 0xF1, 0x00});
  // The last four bytes of the message, 0x6553F100 with the highest first, are 1,700,000,000
  // seconds since 1970, the time named above.
  auto window = std::make_shared<Game::SecurityCodeWindow>(Screen().get(), open);
  Screen()->OpenWindow(window);
  Settle();
  EXPECT_EQ(Game::UguiViews::BoundViewOf(window.get())->ViewName(), "Nuvero Security Code");
  ExpectViewMatchesItsPictureAndTheWindow(*window, "security_code_view.png");

  const auto set = Get(std::string("/settext?index=0&value=") + Code);
  ASSERT_EQ(set["ok"], true) << set;
  // The text box holds the real digits. The checks below therefore show a masked output and not an
  // input that failed.
  ASSERT_EQ(window->codeTextBox->text, u"864209");
  Settle();
  // The whole state is searched as text, so the code may not turn up in any field, whatever its
  // name. The six stars show that the box is still reported, one star for each digit.
  const std::string state = Get("/state").dump();
  EXPECT_EQ(state.find(Code), std::string::npos) << state;
  EXPECT_NE(state.find("******"), std::string::npos) << state;
  ExpectViewMatchesItsPictureAndTheWindow(*window, "security_code_view_typed.png");
}

}  // namespace
}  // namespace Nuvero::Testing
