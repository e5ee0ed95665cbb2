// The whole client in the sample village: the game menu's gift-code window sends a typed code
// (both gift-code forms drawn through their views as they paint themselves),
// the server opens the first top-up gift and the offline report's notice, and the mod window
// reads its texts from the test server's data site.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "SampleVillageFixture.h"
#include "data/Item.h"
#include "features/events/FirstTopUpWindow.h"
#include "features/events/GiftCodeWindow.h"
#include "features/events/ModUpdateWindow.h"
#include "features/events/OfflineExpWindow.h"
#include "features/quests/GameMenuWindow.h"
#include "platform/Config.h"
#include "testserver/GiftDesk.h"
#include "testserver/HttpSite.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

using Engine::Platform::Config;
using Game::FirstTopUpWindow;
using Game::GameMenuWindow;
using Game::GiftCodeAltWindow;
using Game::GiftCodeWindow;
using Game::ModUpdateWindow;
using Game::OfflineExpWindow;
using Game::ToastMessage;

class GiftWindowsClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return gifts.Answer(frame); });
  }
  void TearDown() override {
    Config::SetCurrent(Config());
    SampleVillageFixture::TearDown();
  }
  template <class T>
  T* Top() const {
    return dynamic_cast<T*>(Screen()->GetTopWindow());
  }

  Tools::GiftDesk gifts;
};

TEST_F(GiftWindowsClientTest, TheGiftCodeTheFirstTopUpTheOfflineNoticeAndTheModWindow) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();

  // The menu's "Quà tặng" row opens the gift-code window; the code goes as typed.
  ASSERT_EQ(Get("/click?id=1012")["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<GameMenuWindow>() && !Top<GameMenuWindow>()->IsSliding(); }, 120));
  const auto& list = *Top<GameMenuWindow>()->menuView;
  const auto* menu = Top<GameMenuWindow>();
  ASSERT_EQ(menu->menuItems->values.at(3), 11);
  const int32_t x = menu->cx + list.cx + list.width / 2;
  const int32_t y = menu->cy + list.cy + list.itemSize * 3 + list.itemSize / 2;
  ASSERT_EQ(Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y))["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<GiftCodeWindow>() != nullptr; }, 120));
  ASSERT_EQ(Get("/settext?index=0&value=ABC1")["ok"], true);
  seen = server.Frames().size();
  ASSERT_EQ(Get("/click?text=X%C3%A1c%20nh%E1%BA%ADn")["ok"], true);
  EXPECT_EQ(Requests({-123}, 1), std::vector<std::string>{"85 00 06 92 04 87 99 9A 02"});
  EXPECT_NE(Top<GiftCodeWindow>(), nullptr);
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*Top<GiftCodeWindow>(), "gift_code_window.png");
  EXPECT_EQ(Game::UguiViews::BoundViewOf(Top<GiftCodeWindow>())->ViewName(), "Nuvero Gift Code");
  Screen()->CloseAllWindows();
  ToastMessage::GetInstance().Clear();
  // The other gift-code form has its own view of the same kind.
  Screen()->OpenWindow(std::make_shared<GiftCodeAltWindow>(Screen().get()));
  ASSERT_TRUE(FrameUntil([&] { return Top<GiftCodeAltWindow>() != nullptr; }, 120));
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*Top<GiftCodeAltWindow>(), "gift_code_alt_window.png");
  EXPECT_EQ(Game::UguiViews::BoundViewOf(Top<GiftCodeAltWindow>())->ViewName(), "Nuvero Gift Code Alt");
  Screen()->CloseAllWindows();

  // The first top-up gift: the slots at the gift's levels.
  ASSERT_TRUE(server.Send(Tools::GiftDesk::FirstTopUpFrame()));
  ASSERT_TRUE(FrameUntil([&] { return Top<FirstTopUpWindow>() != nullptr; }, 120));
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_NE(Top<FirstTopUpWindow>()->RewardItems()[i], nullptr);
    EXPECT_EQ(Top<FirstTopUpWindow>()->RewardItems()[i]->level, FirstTopUpWindow::DisplayLevels[i]);
  }
  SettleIcons();
  ASSERT_NE(Game::UguiViews::BoundViewOf(Top<FirstTopUpWindow>()), nullptr);
  EXPECT_EQ(Game::UguiViews::BoundViewOf(Top<FirstTopUpWindow>())->ViewName(), "Nuvero First Top Up");
  ExpectMatchesFixture("first_top_up_window.png");
  Screen()->CloseAllWindows();

  // The report of the time away opens its notice over the bare screen; confirming acknowledges.
  ASSERT_TRUE(server.Send(Tools::GiftDesk::OfflineReportFrame()));
  ASSERT_TRUE(FrameUntil([&] { return Top<OfflineExpWindow>() != nullptr; }, 120));
  Settle();
  ExpectMatchesFixture("offline_exp_notice.png");
  seen = server.Frames().size();
  ASSERT_EQ(Get("/click?text=X%C3%A1c%20nh%E1%BA%ADn")["ok"], true);
  EXPECT_EQ(Requests({-89}, 1), std::vector<std::string>{"A7 00 00"});
  ASSERT_TRUE(FrameUntil([&] { return Top<OfflineExpWindow>() == nullptr; }, 60));
  EXPECT_TRUE(Screen()->offlineExpReportText.empty());

  // The mod window: the notice and the newer version from the data site.
  Tools::HttpSite site(server.Port());
  Config::SetCurrent(Config::Parse("modUpdateUrl = " + site.BaseUrl() + "mod/\n",
                                   [](const std::string&) { return std::optional<std::string>(); }));
  ToastMessage::GetInstance().Clear();
  auto mod = ModUpdateWindow::Open(Screen().get());
  ASSERT_TRUE(FrameUntil([&] { return mod->NoticeLines().size() >= 3; }, 600));
  ASSERT_TRUE(FrameUntil([&] { return !ToastMessage::GetInstance().queue.empty(); }, 600));
  EXPECT_EQ(ToastMessage::GetInstance().queue.back()->text,
            u"Đã có phiên bản Mod mới 0.5\n hãy cập nhật bản mới nha.");
  EXPECT_EQ(mod->NoticeLines().at(1), u"Tự động nhặt đồ nhanh hơn.");
  ToastMessage::GetInstance().Clear();
  Settle();
  ExpectMatchesFixture("mod_update_window.png");
  site.Stop();
}

}  // namespace
}  // namespace Nuvero::Testing
