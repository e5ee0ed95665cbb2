// The whole client in the sample village with the test server's party desk: the HUD's party
// action opens the party window, which the server's party of two fills; its pages and the
// relationship window's two nearby layouts are compared with committed pictures, and a member
// row's private chat in a new party window lands on the chat tab with the name in the box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Party.h"
#include "features/SampleVillageFixture.h"
#include "features/social/PartyWindow.h"
#include "features/social/RelationshipWindow.h"
#include "game/GameScreen.h"
#include "testserver/PartyDesk.h"
#include "ui/CheckBox.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/StandardActionId.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

class PartyWindowClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    Game::PartyWindow::lastPartyTab = 0;
    Game::RelationshipWindow::lastRelationTab = 0;
    party.SetPlayerNames([this](int connection) { return accounts.CharacterNameOf(connection); });
    server.AddResponder([this](const ClientFrame& frame) { return party.Answer(frame); });
  }
  template <class T>
  T* Top() const {
    return dynamic_cast<T*>(Screen()->topWindow);
  }
  template <class T>
  static void Click(T& window, int32_t action) {
    window.OnClick(Game::TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 40, 60);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  Tools::PartyDesk party;
};

TEST_F(PartyWindowClientTest, TheHudOpensThePartyTheServerFillsAndAMemberIsWrittenTo) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  Screen()->OnAction(1065, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] {
    auto* window = Top<Game::PartyWindow>();
    return window && Screen()->party && Screen()->party->members.size() == 2 && window->enemies.size() == 1 &&
           window->friends.size() == 2;
  }));
  auto* window = Top<Game::PartyWindow>();
  EXPECT_EQ(Requests({43}, 1), (std::vector<std::string>{"2B 00 00"}));
  EXPECT_EQ(Screen()->party->members[1]->name, u"Lan");
  EXPECT_TRUE(Screen()->hasFriendRequest);
  Settle();
  // The pictures are those of the windows' retained views.
  EXPECT_NE(Game::UguiViews::BoundViewOf(window), nullptr);
  ExpectMatchesFixture("party_members.png");

  // The found parties: one full, one open, one locked.
  window->partyTabs->tabStrip->selectedIndex = Game::PartyWindow::FoundPartiesSubTab;
  Click(*window, Game::ContactListWindow::SubTabAction);
  ASSERT_TRUE(FrameUntil([&] { return window->foundParties.size() == 3; }));
  Frames(10);
  ExpectMatchesFixture("party_found.png");

  window->tabStrip->selectedIndex = Game::PartyWindow::FriendsTab;
  Click(*window, Game::StandardActionId::TabStrip);
  Frames(10);
  ExpectMatchesFixture("party_friends.png");

  // The relationship window's nearby players, compact and full.
  Screen()->OnAction(1062, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::RelationshipWindow>() != nullptr; }));
  auto* relationship = Top<Game::RelationshipWindow>();
  relationship->relationTabs->tabStrip->selectedIndex = Game::RelationshipWindow::NearbySubTab;
  Click(*relationship, Game::ContactListWindow::SubTabAction);
  for (const bool compact : {true, false}) {
    relationship->compactViewCheckBox->isChecked = compact;
    relationship->OnAction(Game::RelationshipWindow::CompactViewAction, std::any(compact),
                           relationship->compactViewCheckBox.get());
    Frames(10);
    EXPECT_NE(Game::UguiViews::BoundViewOf(relationship), nullptr);
    ExpectMatchesFixture(compact ? "relationship_compact.png" : "relationship_full.png");
  }
  // A member's private chat: the chat tab with the name in the box.
  Screen()->CloseWindow(relationship);
  ASSERT_EQ(Top<Game::PartyWindow>(), nullptr);
  Screen()->OnAction(1089, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::PartyWindow>() != nullptr; }));
  window = Top<Game::PartyWindow>();
  window->partyTabs->tabStrip->selectedIndex = Game::PartyWindow::OwnPartySubTab;
  Click(*window, Game::ContactListWindow::SubTabAction);
  window->OnAction(Game::PartyWindow::MemberPrivateChatItem, std::any(std::make_shared<Game::OptionList>(1)),
                   window);
  EXPECT_TRUE(window->IsChatTabSelected());
  EXPECT_EQ(window->chatInput->GetText(), u"/Lan: ");
}

}  // namespace
}  // namespace Nuvero::Testing
