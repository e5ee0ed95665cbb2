// The whole client in the sample village: the elder's quest talk offers the main quest, "Nhận"
// accepts it, the server's quest update moves the quest on, and the quest book's target row walks
// the player to the step.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SampleVillageFixture.h"
#include "features/quests/NpcMenuWindow.h"
#include "features/quests/QuestWindow.h"
#include "ui/Button.h"
#include "ui/ConversationDialog.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiViews.h"
#include "views/WindowPaintAllowances.h"
#include "world/CompositeEffect.h"
#include "world/NavigationTarget.h"
#include "world/Npc.h"

namespace Nuvero::Testing {
namespace {

using Game::ConversationDialog;
using Game::NpcMenuWindow;
using Game::QuestWindow;

// The quiet village whose elder offers the main quest; accepting starts its first step, and the
// quest book opens with the progress of the sample world's one achievement.
const std::string QuestVillage =
    std::string(QuietVillage) +
    "menu 0 Hỏi chuyện;Nhận nhiệm vụ\n"
    "pick 0 0 conversation 2@Làng Lá hôm nay thật yên bình.\\nThưa trưởng làng.\n"
    "pick 0 1 questtalk -1\n"
    "on 11 mainquest 0 0 0\n"
    "on 122/72 openfunc 72 0 3\n";

class QuestConversationClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(QuestVillage, {})});
  }
  template <typename T>
  T* Top() const {
    return dynamic_cast<T*>(Screen()->GetTopWindow());
  }
  nlohmann::json Tap(int32_t x, int32_t y) {
    return Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y));
  }
  // Taps the elder and, in his menu, the option at `index`.
  void PickFromTheElder(int32_t index) {
    const auto elder = Screen()->vNpc[0];
    auto& data = DataCenter::GetInstance();
    ASSERT_EQ(Tap(elder->cx - data.cameraX, elder->cy - 5 - data.cameraY)["ok"], true);
    ASSERT_TRUE(FrameUntil([&] { return Top<NpcMenuWindow>() != nullptr; }, 200));
    auto* menu = Top<NpcMenuWindow>();
    const auto& list = *menu->OptionListView();
    ASSERT_EQ(Tap(menu->cx + list.cx + list.width / 2,
                  menu->cy + list.cy + index * list.itemSize + list.itemSize / 2)["ok"],
              true);
  }
  bool HasGiverMarker(const Game::Npc& npc) const {
    for (const auto& effect : npc.attachedEffects)
      if (effect->templateId == Game::GameScreen::QuestGiverMarkerEffect) return true;
    return false;
  }
};

TEST_F(QuestConversationClientTest, TheEldersOfferIsAcceptedAndTheQuestBookWalksThePlayerToTheStep) {
  ASSERT_TRUE(EnterTheVillage());
  Screen()->taskId = 0;
  Screen()->idStep = -1;
  ASSERT_EQ(Screen()->vNpc.size(), 1u);
  const auto elder = Screen()->vNpc[0];
  PickFromTheElder(1);

  // The offer: its one page types out, then only the buttons end it.
  ASSERT_TRUE(FrameUntil([&] { return Top<ConversationDialog>() != nullptr; }, 200));
  auto* offer = Top<ConversationDialog>();
  EXPECT_EQ(offer->StepIndex(), ConversationDialog::QuestOffer);
  ASSERT_TRUE(FrameUntil([&] { return !offer->acceptButton->isHidden; }, 200));
  ASSERT_EQ(Tap(offer->width / 2, offer->height / 2)["ok"], true);
  Frame();
  ASSERT_EQ(Top<ConversationDialog>(), offer);
  // The player's line on the right, the buttons below it.
  Settle();
  ExpectMatchesFixture("quest_offer_village.png");
  const auto& accept = *offer->acceptButton;
  seen = server.Frames().size();
  ASSERT_EQ(Tap(accept.cx + accept.width / 2, accept.cy + accept.height / 2)["ok"], true);
  EXPECT_EQ(Requests({11}, 1), std::vector<std::string>{"0B 00 00"});
  ASSERT_TRUE(FrameUntil([&] { return Screen()->idStep == 0; }, 200));
  EXPECT_EQ(Top<ConversationDialog>(), nullptr);
  // The elder no longer gives the quest: the marker has left him for the step's NPC.
  ASSERT_TRUE(FrameUntil([&] { return !HasGiverMarker(*elder); }, 60));

  // The quest book: the step's row walks the player to its map.
  Game::GameScreen::OpenFunc(72);
  ASSERT_TRUE(FrameUntil([&] { return Top<QuestWindow>() != nullptr; }, 200));
  auto* book = Top<QuestWindow>();
  EXPECT_EQ(book->achievementProgress, std::vector<int32_t>{3});
  book->tabBar->SelectTab(QuestWindow::MainTab);
  Settle();
  EXPECT_EQ(Game::UguiViews::BoundViewOf(book)->ViewName(), "Nuvero Quest");
  {
    // The selected tab's tinted picture is resampled a little differently at its rounded edges.
    const auto& bar = *book->tabBar;
    const auto& strip = *bar.tabStrip;
    const ShotBox box = WindowBox(*book, 1280, 720);
    const double sx = box.sx, sy = box.sy;
    const int32_t x = book->GetScreenX() + bar.cx + strip.cx;
    const int32_t y = book->GetScreenY() + bar.cy + strip.cy + QuestWindow::MainTab * strip.itemSize;
    ExpectViewMatchesItsPictureAndTheWindow(
        *book, "quest_window_village.png",
        {{static_cast<int32_t>(x * sx) - 1, static_cast<int32_t>(y * sy) - 1,
          static_cast<int32_t>(strip.width * sx) + 3, static_cast<int32_t>(strip.itemSize * sy) + 3,
          "the selected tab's picture"}});
  }
  std::vector<Game::TouchRegion> regions;
  book->CreateTouchRegions(regions);
  const Game::TouchRegion* row = nullptr;
  for (const auto& r : regions)
    if (r.actionId == QuestWindow::FirstTargetAction) row = &r;
  ASSERT_NE(row, nullptr);
  // The sample world has no way from the village to the step's map, so the walk gives up on the
  // next tick: the target is read in the frame of the tap, which no other frame follows.
  const std::string tap = "/tap?x=" + std::to_string(book->cx + row->GetCenterX()) +
                          "&y=" + std::to_string(book->cy + row->GetCenterY());
  ASSERT_EQ(GetInOneFrame(tap)["ok"], true);
  ASSERT_NE(Screen()->navTarget, nullptr);
  EXPECT_EQ(Screen()->navTarget->mapId, 1);
  EXPECT_TRUE(FrameUntil([&] { return Top<QuestWindow>() == nullptr; }, 60));
}

TEST_F(QuestConversationClientTest, TheEldersWordIsAServerConversationThatEndsWithOneRequest) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  PickFromTheElder(0);
  ASSERT_TRUE(FrameUntil([&] { return Top<ConversationDialog>() != nullptr; }, 200));
  auto* talk = Top<ConversationDialog>();
  EXPECT_EQ(talk->StepIndex(), ConversationDialog::ServerConversation);
  ASSERT_EQ(talk->Pages().size(), 2u);
  ASSERT_TRUE(FrameUntil([&] { return talk->PageFullyShown(); }, 200));
  // The elder speaks from the left.
  Settle();
  ExpectMatchesFixture("server_conversation_village.png");
  seen = server.Frames().size();
  for (int32_t i = 0; i < 6 && Top<ConversationDialog>() != nullptr; ++i) {
    FrameUntil([&] { return talk->PageFullyShown(); }, 200);
    Tap(talk->width / 2, talk->height / 2);
    Frame();
  }
  EXPECT_EQ(Top<ConversationDialog>(), nullptr);
  EXPECT_EQ(Requests({-123}, 1), std::vector<std::string>{"85 00 01 CD"});
  for (int32_t i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(Requests({-123}, 0).empty());
}

}  // namespace
}  // namespace Nuvero::Testing
