// The clan window in the whole client: the game menu's request is answered with the player's
// clan label and the sample clan, which opens the window; its five sections as the player sees
// them; the skill popup through its widget beside its own painting; a second answer refreshes
// the open window in place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "features/SampleVillageFixture.h"
#include "features/social/ClanSkillInfoPopup.h"
#include "features/social/ClanWindow.h"
#include "ui/CheckBox.h"
#include "ui/TabBar.h"
#include "ui/UiWindow.h"
#include "views/UguiViews.h"
#include "views/UguiWindowView.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

const std::string ClanVillage = std::string(QuietVillage) + "on 122/54 clan\n";

// An empty window that holds a skill popup, shown through a view of its own so that the popup
// is shown by its widget.
class SkillPopupShotWindow : public Game::FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};
class SkillPopupShotView : public Game::UguiWindowView<SkillPopupShotWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Skill Popup Picture"; }
  void BuildContent(Node*) override {}
};

class ClanWindowClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(ClanVillage, {})});
    world->SetCharacterIds([this](int connection) { return accounts.CharacterIdOf(connection); });
  }
  Game::ClanWindow* Window() const { return dynamic_cast<Game::ClanWindow*>(Screen()->topWindow); }
  void ShowSection(Game::ClanWindow& window, int32_t section) {
    window.clanTabBar->SelectTab(section);
    Settle();
  }
};

TEST_F(ClanWindowClientTest, TheClanRecordOpensTheWindowItsSectionsShowAndASecondRefreshesIt) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();
  // The served world's second clan skill, which the sample clan has unlocked.
  auto unlocked = std::make_shared<Game::SkillClan>();
  unlocked->id = 1;
  unlocked->name = u"Hộ thể";
  unlocked->idIcon = 42;
  unlocked->moneyBuy = 50000;
  Game::DataCenter::GetInstance().skillClans.push_back(unlocked);
  Game::GameScreen::OpenFunc(54);
  ASSERT_TRUE(FrameUntil([&] { return Window() != nullptr; }));
  EXPECT_EQ(Requests({122}, 1), std::vector<std::string>{"7A 00 01 36"});
  Game::ClanWindow* first = Window();
  EXPECT_EQ(first->clanName, u"Hỏa Ảnh");
  EXPECT_EQ(first->members.size(), 5u);
  EXPECT_EQ(first->clanItems.size(), 3u);
  ASSERT_NE(Player()->clanInfo, nullptr);
  EXPECT_EQ(Player()->clanInfo->clanName, u"Hỏa Ảnh");
  // The sample village's player, Sakura, is the vice leader.
  EXPECT_EQ(first->myRole, 4) << Game::TextUtils::ToUtf8(Player()->name);
  EXPECT_EQ(first->roleName, u"Tộc phó");
  EXPECT_EQ(first->LevelProgressPercent(), 50);

  ShowSection(*first, Game::ClanWindow::InfoSection);
  // The pictures are those of the window's retained view.
  EXPECT_NE(Game::UguiViews::BoundViewOf(first), nullptr);
  ExpectMatchesFixture("clan_window_info.png");
  first->compactViewCheckBox->isChecked = false;
  first->OnAction(Game::ClanWindow::CompactViewAction, {}, nullptr);
  ShowSection(*first, Game::ClanWindow::MembersSection);
  ExpectMatchesFixture("clan_window_members.png");
  first->compactViewCheckBox->isChecked = true;
  first->OnAction(Game::ClanWindow::CompactViewAction, {}, nullptr);
  Settle();
  ExpectMatchesFixture("clan_window_members_compact.png");
  ShowSection(*first, Game::ClanWindow::ItemsSection);
  ExpectMatchesFixture("clan_window_items.png");
  ShowSection(*first, Game::ClanWindow::SkillsSection);
  ExpectMatchesFixture("clan_window_skills.png");
  ShowSection(*first, Game::ClanWindow::LogSection);
  ExpectMatchesFixture("clan_window_log.png");

  first->members.clear();
  Game::GameScreen::OpenFunc(54);
  ASSERT_TRUE(FrameUntil([&] { return Window() == first && first->members.size() == 5u; }));
  size_t clanWindows = 0;
  for (const auto& w : Screen()->windowStack)
    clanWindows += dynamic_cast<Game::ClanWindow*>(w.get()) != nullptr;
  EXPECT_EQ(clanWindows, 1u);

  // The leader's popup of a skill not unlocked yet, with its unlock button (the holder takes the
  // clan window's place).
  const std::u16string tooltip = first->BuildSkillTooltip(0, false);
  Game::UguiViews::Register<SkillPopupShotWindow>([] { return std::make_shared<SkillPopupShotView>(); });
  auto holder = std::make_shared<SkillPopupShotWindow>(Screen().get());
  holder->SetWindowSize(250, 130);
  holder->controls.push_back(
      std::make_shared<Game::ClanSkillInfoPopup>(12, 34, 220, holder.get(), tooltip, false));
  Screen()->OpenWindow(holder);
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*holder, "clan_skill_popup.png");
}

}  // namespace
}  // namespace Nuvero::Testing
