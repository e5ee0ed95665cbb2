// The disciple's forge window (its forge tab with materials placed and the bag tab) and the
// disciple's two beast-skill dialogs, painted on a small headless screen against committed pictures;
// the forge through its retained view against the window's own painting as well.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "app/ClientFixture.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/items/BeastSkillWindows.h"
#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "game/GameScreen.h"
#include "mods/RenTrangBi.h"
#include "mods/views/UguiRenTrangBiView.h"
#include "ui/ComboBox.h"
#include "ui/MainScreen.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/WindowPaintAllowances.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

using Game::RenTrangBi;

constexpr int32_t FirstMaterialId = 60;

class RenTrangBiScreenshotTest : public PaintedClientTest {
 protected:
  RenTrangBiScreenshotTest() : PaintedClientTest(480, 270, "nuvero-forge-shot") {}
  void SetUp() override {
    PaintedClientTest::SetUp();
    Game::UguiRenTrangBiView::Install();
    Game::UguiCharacterViewsRegistration::Register();
    auto& me = *Game::Character::GetInstance();
    me.name = u"Sasuke";
    me.arrItemBag.assign(45, nullptr);
    me.bacKhoa = 200000;
    me.bac = 1500000;
    auto& templates = Game::DataCenter::GetInstance().itemTemplates;
    if (templates.size() < FirstMaterialId + 4) templates.resize(FirstMaterialId + 4);
    for (int32_t i = 0; i < 3; ++i) {
      auto templ = std::make_shared<Game::ItemTemplate>(static_cast<int16_t>(FirstMaterialId + i));
      templ->type = static_cast<int8_t>(RenTrangBi::FragmentType + i);
      templates[static_cast<size_t>(FirstMaterialId + i)] = templ;
    }
    // A plain item the bag tab leaves out.
    templates[FirstMaterialId + 3] =
        std::make_shared<Game::ItemTemplate>(static_cast<int16_t>(FirstMaterialId + 3));
    Put(FirstMaterialId + 3, 0, 1);
    Put(FirstMaterialId, 4, 120);
    Put(FirstMaterialId + 1, 7, 30);
    Put(FirstMaterialId + 2, 9, 2);
    Put(FirstMaterialId + 1, 12, 5);
  }
  void TearDown() override {
    if (screen) screen->windowStack.clear();
    Game::UguiCharacterViewsRegistration::forgeViews = nullptr;
    Game::UguiViews::SetEnabled(true);
    Game::GameScreen::ResetForTests();
    PaintedClientTest::TearDown();
  }
  static void Put(int32_t id, int32_t cell, int32_t amount) {
    auto item = std::make_shared<Game::Item>(id);
    item->index = cell;
    item->amount = amount;
    Game::Character::GetInstance()->arrItemBag[static_cast<size_t>(cell)] = item;
  }
  void Expect(const std::string& name) {
    Game::DataCenter::GetInstance().gameTick = 4;
    for (int i = 0; i < 3; ++i) host.AdvanceFrame(0);
    int w = 0, h = 0;
    const auto shot = Shot(name, w, h);
    EXPECT_TRUE(MatchesFixture(name, w, h, shot));
  }
  // The same through the window's view, then against the window's own painting: they differ only
  // where the frame and the button pictures are cut differently.
  void ExpectViewMatchesTheWindow(const Game::UiContainer& window, const std::string& name) {
    Expect(name);
    ASSERT_NE(Game::UguiViews::BoundViewOf(&window), nullptr) << name;
    int w = 0, h = 0;
    const auto viewed = Shot(name, w, h);
    Game::UguiViews::SetEnabled(false);
    host.AdvanceFrame(0);
    host.AdvanceFrame(0);
    const std::string legacyName = name.substr(0, name.size() - 4) + "_legacy.png";
    int lw = 0, lh = 0;
    const auto legacy = Shot(legacyName, lw, lh);
    Game::UguiViews::SetEnabled(true);
    host.AdvanceFrame(0);
    ASSERT_EQ(legacy.size(), viewed.size());
    KeepLegacyShot(legacyName, lw, lh, legacy);
    // Outside the window the canvas's marquee moves on between the two pictures.
    std::vector<Allowed> allowed;
    AddOutsideWindowAllowances(allowed, window, w, h);
    AddWindowFrameAllowances(allowed, window, w, h);
    EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u) << name;
  }
};

TEST_F(RenTrangBiScreenshotTest, ForgeTabsAndBeastSkillDialogs) {
  auto forge = Game::MakeBagTabWindow<RenTrangBi>(screen.get());
  screen->OpenWindow(forge);
  const auto& bag = Game::Character::GetInstance()->arrItemBag;
  for (int32_t cell : {4, 7, 9}) ASSERT_TRUE(forge->PlaceMaterial(bag[static_cast<size_t>(cell)]));
  // The weapon at the third band, as the combo boxes pick them, and the success text on show.
  forge->selectType->SetSelectedIndex(1);
  forge->OnAction(RenTrangBi::SlotKindAction, std::any(forge->selectType->options), forge->selectType.get());
  forge->selectLevel->SetSelectedIndex(2);
  forge->OnAction(RenTrangBi::LevelAction, std::any(forge->selectLevel->options), forge->selectLevel.get());
  forge->successMessageTicks = 150;
  ExpectViewMatchesTheWindow(*forge, "forge_tab.png");
  forge->SelectTab(forge->GetLastTabIndex());
  forge->Update();
  ExpectViewMatchesTheWindow(*forge, "forge_bag_tab.png");
  forge->Close();

  auto disciple = std::make_shared<Game::Character>();
  disciple->idEntity = -1001;
  auto upgrade = std::make_shared<Game::UpSkillVT>(screen.get(), 1, disciple);
  screen->OpenWindow(upgrade);
  Expect("disciple_skill_upgrade.png");
  upgrade->Close();
  auto removal = std::make_shared<Game::DelSkillVT>(screen.get(), 1, disciple);
  screen->OpenWindow(removal);
  Expect("disciple_skill_remove.png");
}

}  // namespace
}  // namespace Nuvero::Testing
