// The whole client in the sample village: the server opens the card flip, a tap on a card plays a
// round to the reveal; the server opens the lucky wheel, and the bet dialog sends its bet. The
// board, the wheel with its three winners and the bet dialog are painted by their retained views
// as the windows paint themselves.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "SampleVillageFixture.h"
#include "data/Item.h"
#include "features/events/LatHinh.h"
#include "features/events/VxmmWindow.h"
#include "testserver/LuckyGames.h"
#include "ui/TextBox.h"
#include "views/WindowPaintAllowances.h"

namespace Nuvero::Testing {
namespace {

using Game::LatHinh;
using Game::VxmmBetDialog;
using Game::VxmmWindow;

// The village whose server answers a flip with the cards' templates and a wheel request with a
// fresh state.
const std::string LuckyVillage = std::string(QuietVillage) +
                                 "on 122/102 cardanswer 1 0\n"
                                 "on 122/101 wheelstate 58 3\n";

class LuckyGamesClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(LuckyVillage, {})});
  }
  template <class T>
  T* Top() const {
    return dynamic_cast<T*>(Screen()->GetTopWindow());
  }
  // A part of the window (window units) in shot pixels, grown by a pixel all round.
  static std::vector<Allowed> InWindow(const Game::UiContainer& window, int32_t x, int32_t y, int32_t width,
                                       int32_t height, const char* why) {
    const auto box = WindowBox(window, 1280, 720);
    return {{box.left + static_cast<int32_t>(x * box.sx) - 1, box.top + static_cast<int32_t>(y * box.sy) - 1,
             static_cast<int32_t>(width * box.sx) + 3, static_cast<int32_t>(height * box.sy) + 3, why}};
  }
  // The frame's title element sets the hooked "ử" of the title a pixel apart from the window's
  // own painter (the letters around it are the same).
  static std::vector<Allowed> TitleLine(const Game::UiContainer& window) {
    return InWindow(window, 0, 8, window.width, 22, "the title's hooked letter");
  }
  nlohmann::json Tap(int32_t x, int32_t y) {
    return Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y));
  }
};

TEST_F(LuckyGamesClientTest, ACardFlipRoundAndABetOnTheWheel) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  Player()->arrItemBag.push_back(std::make_shared<Game::Item>(LatHinh::LuckyTicketTemplate));

  ASSERT_TRUE(server.Send(Tools::LuckyGames::CardFlipOpen()));
  ASSERT_TRUE(FrameUntil([&] { return Top<LatHinh>() != nullptr; }, 120));
  auto* flip = Top<LatHinh>();
  // The cards glow for a few frames of every cycle: the pictures are taken outside the glow.
  const auto outOfTheGlow = [&] {
    return FrameUntil(
        [&] {
          const int32_t phase = flip->tick % LatHinh::ChuKySang;
          return phase > LatHinh::PhatSang + 4 && phase < LatHinh::ChuKySang - 10;
        },
        60);
  };
  Settle();
  ASSERT_TRUE(outOfTheGlow());
  ExpectViewMatchesItsPictureAndTheWindow(*flip, "card_flip_board.png", TitleLine(*flip));
  // Card 7: the last of the second row.
  ASSERT_EQ(Tap(flip->cx + 119 + 17, flip->cy + 70 + 17)["ok"], true);
  EXPECT_EQ(Requests({122}, 1), std::vector<std::string>{"7A 00 02 66 07"});
  ASSERT_TRUE(FrameUntil([&] { return !flip->ran; }, 300));
  EXPECT_EQ(flip->arrayBoxItem[7]->item->id, 0);
  EXPECT_EQ(flip->arrayBoxItem[0]->idTemp, 1);
  Settle();
  ASSERT_TRUE(outOfTheGlow());
  ExpectViewMatchesItsPictureAndTheWindow(*flip, "card_flip_revealed.png", TitleLine(*flip));
  flip->Close();

  ASSERT_TRUE(server.Send(Tools::LuckyGames::WheelState(90, 3)));
  ASSERT_TRUE(FrameUntil([&] { return Top<VxmmWindow>() != nullptr; }, 120));
  auto* wheel = Top<VxmmWindow>();
  EXPECT_EQ(wheel->TotalPlayers(), 3);
  Settle();
  // The view writes the chance in the regular font, the window in the small one.
  ExpectViewMatchesItsPictureAndTheWindow(*wheel, "lucky_wheel.png",
                                          InWindow(*wheel, 50, 78, 100, 22, "the chance's font"));
  ASSERT_EQ(Get("/click?text=Tham%20Gia")["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<VxmmBetDialog>() != nullptr; }, 60));
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*Top<VxmmBetDialog>(), "lucky_wheel_bet.png");
  ASSERT_EQ(Get("/settext?index=0&value=5000")["ok"], true);
  ASSERT_EQ(Get("/click?text=%C4%90%E1%BA%B7t%20C%C6%B0%E1%BB%A3c")["ok"], true);
  EXPECT_EQ(
      Requests([](const ClientFrame& f) { return f.cmd == 122 && f.raw.size() > 8 && f.raw[8] != 0; }, 1),
      std::vector<std::string>{"7A 00 06 65 00 00 00 13 88"});
  EXPECT_EQ(Top<VxmmBetDialog>(), nullptr);
}

}  // namespace
}  // namespace Nuvero::Testing
