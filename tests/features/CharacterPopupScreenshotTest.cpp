// The skill description and inner-power catalogue popups on a small headless client: through
// their retained widgets against committed pictures, and against their own painting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "features/items/NoiTaiListPopup.h"
#include "features/items/SkillInfoPopup.h"
#include "features/items/views/UguiNoiTaiListPopupWidget.h"
#include "features/items/views/UguiSkillInfoPopupWidget.h"
#include "support/Fixtures.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/UiWindow.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiControlWidget.h"
#include "views/UguiViews.h"
#include "views/UguiWindowView.h"
#include "views/ViewPictureTest.h"

namespace Nuvero::Testing {
namespace {

// An empty window holding the two popups.
class PopupHolderWindow : public Game::FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};
class PopupHolderView : public Game::UguiWindowView<PopupHolderWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Character Popups"; }
  void BuildContent(Node*) override {}
};

class CharacterPopupScreenshotTest : public ViewPictureTest {
 protected:
  void SetUp() override {
    ClientTestOn::SetUp();
    // Frame pieces, the list panel, the close and small buttons.
    StartWithIcons({55, 56, 3, 7, 420, 827}, 20, 20, 6);
    Game::UguiControlWidgets::RegisterWidget<Game::SkillInfoPopup, Game::UguiSkillInfoPopupWidget>();
    Game::UguiControlWidgets::RegisterWidget<Game::NoiTaiListPopup, Game::UguiNoiTaiListPopupWidget>();
    Game::UguiViews::Register<PopupHolderWindow>([] { return std::make_shared<PopupHolderView>(); });
  }
  void TearDown() override {
    Game::UguiControlWidgets::ResetForTests();
    ViewPictureTest::TearDown();
  }
  // The popups' buttons: the legacy painter shows a placeholder where the widget shows nothing.
  static std::vector<Allowed> ButtonFaces(const Game::UiWindow& window) {
    // The canvas's marquee scrolls along the bottom between the two shots.
    std::vector<Allowed> allowed{{240, 163, 80, 17, "the canvas marquee"}};
    for (const auto& control : window.controls) {
      std::vector<std::shared_ptr<Game::Button>> buttons;
      if (const auto* skill = dynamic_cast<const Game::SkillInfoPopup*>(control.get()))
        buttons = skill->buttons;
      if (const auto* list = dynamic_cast<const Game::NoiTaiListPopup*>(control.get()))
        buttons = list->buttons;
      for (const auto& b : buttons) {
        if (b)
          allowed.push_back(ShotRect(window.cx + control->cx + b->cx, window.cy + control->cy + b->cy,
                                     b->width, b->height, "button face"));
      }
    }
    return allowed;
  }
};

TEST_F(CharacterPopupScreenshotTest, BothPopupsThroughTheirWidgetsMatchTheirOwnPainting) {
  auto& data = Game::DataCenter::GetInstance();
  auto screen = data.currentScreen;
  ASSERT_NE(screen, nullptr);
  auto window = std::make_shared<PopupHolderWindow>(screen.get());
  window->SetWindowSize(data.widthScreen, data.heightScreen);
  window->SetXY(0, 0);
  auto skill = std::make_shared<Game::SkillInfoPopup>(
      20, 40, 220, window.get(),
      u"c#mocHỏa Độn\nPhóng cầu lửa vào mục tiêu\nCấp tối đa: 3\nc#yellowCấp hiện tại: 1\nc#whiteLevel yêu "
      u"cầu: 1\nMp sử dụng: 12\nc#redCấp kế: 2",
      true, false, true);
  // An empty catalogue: the notice in the middle of the list.
  auto list = std::make_shared<Game::NoiTaiListPopup>(window.get(), std::vector<std::u16string>{});
  list->SetXY(data.widthScreen - list->width - 20, 40);
  window->controls = {skill, list};
  screen->OpenWindow(window);
  Frames(3);
  ASSERT_NE(Game::UguiViews::BoundViewOf(window.get()), nullptr);
  int w = 0, h = 0;
  const auto viewed = Shot("view_character_popups.png", w, h);
  ASSERT_FALSE(viewed.empty());
  const auto fixture = Tests::CompareWithFixture("view_character_popups.png", w, h, viewed, 8);
  ASSERT_TRUE(fixture.loaded);
  EXPECT_EQ(fixture.channelsOff, 0u);
  Game::UguiViews::SetEnabled(false);
  Frames(2);
  int lw = 0, lh = 0;
  const auto legacy = Shot("legacy_character_popups.png", lw, lh);
  ASSERT_EQ(legacy.size(), viewed.size());
  if (std::getenv("NUVERO_WRITE_FIXTURES") != nullptr)
    Tests::CompareWithFixture("legacy_character_popups.png", lw, lh, legacy, 8);
  EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, ButtonFaces(*window)), 0u);
}

}  // namespace
}  // namespace Nuvero::Testing
