// The ranking group's windows in the whole client, once with the retained layer on and once off:
// the server opens each in turn; with the layer on the bridge's state names the view that paints
// it. The same taps (a row or a card, then the window's first button) send the same bytes and
// leave the same active window and selection in both rounds.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/Item.h"
#include "features/SampleVillageFixture.h"
#include "features/events/ArenaListWindow.h"
#include "features/events/BangXepHang.h"
#include "features/events/DanhSachChon.h"
#include "features/events/EventRankingWindow.h"
#include "features/events/LatHinh.h"
#include "features/events/MatchListWindow.h"
#include "features/events/ThachDau.h"
#include "features/events/TopRaceWindow.h"
#include "features/events/VillageBattlefieldRankingWindow.h"
#include "features/events/VxmmWindow.h"
#include "testserver/ArenaDesk.h"
#include "testserver/CompetitionDesk.h"
#include "testserver/LuckyGames.h"
#include "testserver/RankingBoard.h"
#include "testserver/RankingDesk.h"
#include "testserver/TabListDesk.h"
#include "testserver/TopRaceDesk.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

using Game::ScrollView;
using Game::UiContainer;

class RankingRegistrationClientTest : public SampleVillageFixture {
 protected:
  // One window of the round: how the server opens it, the view that paints it, and where the
  // first tap goes (the middle of the list's first row, or a card).
  struct Scene {
    std::string name;
    std::string viewName;
    std::function<void()> open;
    std::function<bool(const UiContainer&)> isIt;
    std::function<std::shared_ptr<ScrollView>(UiContainer&)> list;
  };

  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return rankings.Answer(frame); });
    server.AddResponder([this](const ClientFrame& frame) { return topRace.Answer(frame); });
    server.AddResponder([this](const ClientFrame& frame) { return tabLists.load()->Answer(frame); });
    Reset();
  }
  void TearDown() override {
    Game::UguiViews::SetEnabled(true);
    Reset();
    SampleVillageFixture::TearDown();
  }
  static void Reset() {
    Game::TopRaceWindow::lastTab = 0;
    Game::TopRaceWindow::lastSubTabs = {};
    Game::VillageBattlefieldRankingWindow::lastTabIndex = 0;
    Game::EventRankingWindow::lastTabIndex = 0;
  }
  UiContainer* TopWindow() const { return Screen()->topWindow; }
  void Send(const std::vector<uint8_t>& frame) {
    ASSERT_TRUE(server.Send(frame, static_cast<int>(server.ConnectionCount()) - 1));
  }
  template <typename W>
  static std::function<bool(const UiContainer&)> Is() {
    return [](const UiContainer& window) { return dynamic_cast<const W*>(&window) != nullptr; };
  }
  template <typename W>
  static std::function<std::shared_ptr<ScrollView>(UiContainer&)> ListOf(
      std::shared_ptr<ScrollView> (*get)(const W&)) {
    return [get](UiContainer& window) { return get(dynamic_cast<W&>(window)); };
  }

  std::vector<Scene> Scenes() {
    using namespace Game;
    std::istringstream none;
    return {
        {"arena list", "Nuvero Arena List",
         [this] {
           const auto fights = Tools::ArenaDesk::SampleFights();
           Send(Tools::ArenaDesk::ListFrame(fights, static_cast<int16_t>(fights.size())));
         },
         Is<ArenaListWindow>(),
         ListOf<ArenaListWindow>([](const ArenaListWindow& w) { return w.MatchListView(); })},
        {"village battlefield ranking", "Nuvero Village Battlefield Ranking",
         [this] {
           std::istringstream words;
           Send(*Tools::RankingBoard::EventFrame("villageranking", words));
         },
         Is<VillageBattlefieldRankingWindow>(),
         ListOf<VillageBattlefieldRankingWindow>(
             [](const VillageBattlefieldRankingWindow& w) { return w.RankListView(); })},
        {"top race", "Nuvero Top Race", [this] { Screen()->OnAction(1036, {}, nullptr); },
         Is<TopRaceWindow>(), ListOf<TopRaceWindow>([](const TopRaceWindow& w) { return w.RankListView(); })},
        {"event ranking", "Nuvero Event Ranking", [this] { Send(Tools::TopRaceDesk::EventRankingFrame()); },
         Is<EventRankingWindow>(),
         ListOf<EventRankingWindow>([](const EventRankingWindow& w) { return w.RankListView(); })},
        {"match list", "Nuvero Match List",
         [this] {
           Send(Tools::CompetitionDesk::MatchListFrame(125, u"Võ đài",
                                                       Tools::CompetitionDesk::SampleMatches()));
         },
         Is<MatchListWindow>(),
         ListOf<MatchListWindow>([](const MatchListWindow& w) { return w.MatchListView(); })},
        {"ranking table", "Nuvero Bang Xep Hang",
         [this] { Send(*Tools::TabListDesk::EventFrame("rankingtable")); }, Is<Tabs::BangXepHang>(),
         ListOf<Tabs::BangXepHang>([](const Tabs::BangXepHang& w) { return w.Scroll(); })},
        {"selectable list", "Nuvero Danh Sach Chon",
         [this] { Send(*Tools::TabListDesk::EventFrame("selectionlist")); }, Is<Tabs::DanhSachChon>(),
         ListOf<Tabs::DanhSachChon>([](const Tabs::DanhSachChon& w) { return w.Cuon(); })},
        {"challenge list", "Nuvero Thach Dau",
         [this] { Send(*Tools::TabListDesk::EventFrame("challengelist")); }, Is<Tabs::ThachDau>(),
         ListOf<Tabs::ThachDau>([](const Tabs::ThachDau& w) { return w.Scroll(); })},
        {"card flip", "Nuvero Lat Hinh", [this] { Send(Tools::LuckyGames::CardFlipOpen()); }, Is<LatHinh>(),
         nullptr},
        {"lucky wheel", "Nuvero Vxmm", [this] { Send(Tools::LuckyGames::WheelState(90, 3)); },
         Is<VxmmWindow>(), nullptr},
    };
  }

  // Enough frames for a window to open or a tap to land (the bridge answers on the next frame).
  static constexpr int SceneFrames = 6;
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Tap(int32_t x, int32_t y) {
    const auto answer = Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y));
    ASSERT_EQ(answer["ok"], true) << answer.dump();
  }
  // The active window of the bridge's state: its name, and the view that paints it ("" for none).
  std::pair<std::string, std::string> ActiveOfState() {
    const auto state = Get("/state");
    for (const auto& window : state["windows"]) {
      if (window.value("active", false))
        return {window.value("window", std::string()), window.value("view", std::string())};
    }
    return {};
  }
  static int32_t SelectionOf(UiContainer& window, const Scene& scene) {
    if (!scene.list) return -1;
    const auto list = scene.list(window);
    return list ? list->selectedIndex : -1;
  }
  // The window's first shown, enabled button on the screen, other than its close button.
  static const Game::Button* FirstButton(const UiContainer& window) {
    const auto* feature = dynamic_cast<const Game::FeatureWindow*>(&window);
    for (const auto& control : window.controls) {
      const auto* button = dynamic_cast<const Game::Button*>(control.get());
      if (button == nullptr || button->isHidden || button->isDisabled) continue;
      if (feature != nullptr && button == feature->closeButton.get()) continue;
      if (window.cx + button->cx < 0 || window.cy + button->cy < 0) continue;
      return button;
    }
    return nullptr;
  }
  void CloseAllWindows() {
    while (TopWindow() != nullptr && TopWindow() != Screen().get()) Screen()->CloseWindow(TopWindow());
    Frame();
  }

  // One round over every scene; what each left, as lines to compare between the rounds.
  std::vector<std::string> Round(bool layerOn) {
    Game::UguiViews::SetEnabled(layerOn);
    std::vector<std::string> transcript;
    for (const auto& scene : Scenes()) {
      scene.open();
      if (!FrameUntil([&] { return TopWindow() != nullptr && scene.isIt(*TopWindow()); }, 240)) {
        ADD_FAILURE() << scene.name << " did not open";
        CloseAllWindows();
        continue;
      }
      Frames(SceneFrames);
      UiContainer& window = *TopWindow();
      const auto painted = ActiveOfState();
      EXPECT_EQ(painted.second, layerOn ? scene.viewName : "") << scene.name;
      EXPECT_EQ(Game::UguiViews::BoundViewOf(&window) != nullptr, layerOn) << scene.name;
      const size_t mark = server.Frames().size();
      if (scene.list) {
        const auto list = scene.list(window);
        if (list && list->itemCount > 0)
          Tap(window.cx + list->cx + list->width / 2, window.cy + list->cy + list->itemSize / 2);
      } else if (const auto* flip = dynamic_cast<const Game::LatHinh*>(&window)) {
        Tap(flip->cx + flip->HomeX(0) + 17, flip->cy + flip->HomeY(0) + 17);
      }
      Frames(SceneFrames);
      transcript.push_back(scene.name + " after the row: " + ActiveOfState().first + " selection " +
                           std::to_string(TopWindow() == &window ? SelectionOf(window, scene) : -2));
      if (TopWindow() == &window) {
        if (const auto* button = FirstButton(window)) {
          Tap(window.cx + button->cx + button->width / 2, window.cy + button->cy + button->height / 2);
          Frames(SceneFrames);
        }
      }
      const auto active = ActiveOfState();
      transcript.push_back(scene.name + " after the button: " + active.first);
      const auto frames = server.Frames();
      for (size_t i = mark; i < frames.size(); ++i)
        transcript.push_back(scene.name + " sent " + Tools::ToHex(frames[i].raw));
      CloseAllWindows();
    }
    return transcript;
  }

  Tools::RankingDesk rankings{[](int) -> std::optional<int16_t> { return std::nullopt; }};
  Tools::TopRaceDesk topRace;
  // The lists' desk as it first was for each round: a claim changes what the desk answers.
  Tools::TabListDesk firstDesk;
  Tools::TabListDesk secondDesk;
  std::atomic<Tools::TabListDesk*> tabLists{&firstDesk};
};

TEST_F(RankingRegistrationClientTest, TheRankingWindowsPaintThroughTheirViewsAndAnswerTapsAlikeInBothLayers) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  // A lucky ticket: the card flip's taps go to the server.
  Player()->arrItemBag.push_back(std::make_shared<Game::Item>(Game::LatHinh::LuckyTicketTemplate));
  const auto withViews = Round(true);
  tabLists = &secondDesk;
  const auto withoutViews = Round(false);
  EXPECT_EQ(withViews, withoutViews);
}

}  // namespace
}  // namespace Nuvero::Testing
