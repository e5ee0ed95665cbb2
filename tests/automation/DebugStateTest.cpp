// The bridge's view of the screen: the snapshot, the touch targets and the
// text boxes of the top window.
#include "automation/DebugState.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/GameScreen.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/TabbedWindow.h"
#include "ui/TextBox.h"
#include "ui/TooltipPopup.h"
#include "ui/WidgetTestSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Debugging {
namespace {

using nlohmann::json;

// A button with a second region beside the first.
class TwoRegionButton : public Button {
 public:
  TwoRegionButton(UiContainer* owner, std::u16string label)
      : Button(10, 20, 0, 0, std::move(label), owner, 3, 1) {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override {
    regions.emplace_back(31, 0, 0, 10, 6, nullptr, this);
    regions.emplace_back(32, 20, 0, 31, 9, nullptr, this);
  }
};

class DebugStateTest : public Testing::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    GameScreen::ResetForTests();
    Character::GetInstance()->name.clear();
    window = Window(3);
    window->RemoveCloseButton();
    screen->OpenWindow(window);
  }
  void TearDown() override {
    window.reset();
    GameScreen::ResetForTests();
    WidgetTest::TearDown();
  }
  std::shared_ptr<Testing::RecordingWindow> window;
};

TEST_F(DebugStateTest, TheSnapshotListsTheStackControlsAndRegions) {
  auto ok = std::make_shared<TwoRegionButton>(window.get(), u"OK");
  window->AddControl(ok);
  auto hidden = std::make_shared<TwoRegionButton>(window.get(), u"OK hidden");
  hidden->isHidden = true;
  window->AddControl(hidden);
  window->controls.insert(window->controls.begin(), nullptr);
  for (auto& control : window->controls)
    if (control) control->RebuildTouchRegions();

  auto state = json::parse(DebugState::ToJson());
  EXPECT_EQ(state["screen"], "MainScreen");
  EXPECT_EQ(state["width"], 480);
  EXPECT_EQ(state["zoomLevel"], 4);
  EXPECT_EQ(state["zoomLevelScreen"], 2);
  EXPECT_EQ(state["activeWindow"], "RecordingWindow");
  EXPECT_EQ(state["char"]["loaded"], true);
  EXPECT_FALSE(state["char"].contains("name")) << "a character without a name";
  EXPECT_EQ(state["char"]["zoneID"], 0);
  EXPECT_EQ(state["toasts"], json::array());
  ASSERT_EQ(state["windows"].size(), 2u);
  EXPECT_EQ(state["windows"][0]["window"], "MainScreen");
  EXPECT_EQ(state["windows"][0]["active"], false);
  EXPECT_EQ(state["windows"][0]["clicks"], json::array()) << "no region set";
  const auto& top = state["windows"][1];
  EXPECT_EQ(top["active"], true);
  EXPECT_EQ(top["layer"], 3);
  ASSERT_EQ(top["parts"].size(), 2u);
  // The null entry gives no part; the others keep their list positions.
  EXPECT_EQ(top["parts"][0]["index"], 1);
  EXPECT_EQ(top["parts"][0]["type"], "TwoRegionButton");
  EXPECT_EQ(top["parts"][0]["texts"], json::array({"OK"}));
  EXPECT_EQ(
      top["parts"][0]["clicks"][1],
      (json{
          {"id", 32}, {"x", window->cx + ok->cx + 25}, {"y", window->cy + ok->cy + 4}, {"w", 11}, {"h", 9}}));
  EXPECT_EQ(top["parts"][1]["index"], 2);
  EXPECT_EQ(top["parts"][1]["hidden"], true);
}

TEST_F(DebugStateTest, ATabbedWindowGivesItsSelectedTabAndAPlainOneNone) {
  auto tabbed = std::make_shared<TabbedWindow>(screen.get());
  tabbed->SetupTabs(std::make_shared<OptionList>(0, std::vector<std::u16string>{u"a", u"b", u"c"}), 3, 60, 5);
  screen->OpenWindow(tabbed);
  tabbed->SelectTab(2);
  auto state = json::parse(DebugState::ToJson());
  json plain, tabs;
  for (const auto& w : state["windows"]) {
    if (w["window"] == "RecordingWindow") plain = w;
    if (w["window"] == "TabbedWindow") tabs = w;
  }
  ASSERT_TRUE(plain.is_object() && tabs.is_object()) << state["windows"].dump();
  EXPECT_FALSE(plain.contains("tab"));
  EXPECT_FALSE(plain.contains("selection"));
  EXPECT_EQ(tabs["tab"], 2);
  EXPECT_FALSE(tabs.contains("view")) << "no retained view paints it";
  screen->CloseWindow(tabbed.get());
}

TEST_F(DebugStateTest, TargetsComeFromVisibleControlsOfTheTopWindowOnly) {
  auto ok = std::make_shared<TwoRegionButton>(window.get(), u"Đồng ý OK");
  auto hidden = std::make_shared<TwoRegionButton>(window.get(), u"OK");
  hidden->isHidden = true;
  window->AddControl(hidden);
  window->AddControl(ok);
  for (auto& control : window->controls) control->RebuildTouchRegions();

  ASSERT_EQ(DebugState::Hits().size(), 2u);
  auto first = DebugState::FindByText(u"ok", 0);
  auto second = DebugState::FindByText(u"ĐỒNG Ý", 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Id, 31);
  // A control's regions are kept in its window's coordinates; its press test
  // subtracts its own position, so the point is the control's plus the centre.
  EXPECT_EQ(first->X, ok->cx + window->cx + 5);
  EXPECT_EQ(first->Y, ok->cy + window->cy + 3);
  EXPECT_EQ(first->Owner, "TwoRegionButton");
  EXPECT_EQ(first->Text, u"Đồng ý OK");
  EXPECT_EQ(second->Id, 32);
  EXPECT_FALSE(DebugState::FindByText(u"ok", 2));
  EXPECT_EQ(DebugState::FindById(32, 0)->X, ok->cx + window->cx + 25);
  EXPECT_FALSE(DebugState::FindById(32, 1));
}

TEST_F(DebugStateTest, TextsAreShortUniqueAndPasswordsShowOnlyStars) {
  std::vector<std::u16string> list;
  DebugState::AddText(list, std::u16string(159, u'a'));
  DebugState::AddText(list, std::u16string(160, u'b'));
  DebugState::AddText(list, std::u16string(159, u'a'));
  DebugState::AddText(list, u"");
  EXPECT_EQ(list.size(), 1u);

  TooltipPopup popup(0, 0, window.get(), u"x");
  popup.lines.clear();
  for (int i = 0; i < 40; ++i)
    popup.lines.push_back(u"line " + std::u16string(1, static_cast<char16_t>(u'A' + i)));
  EXPECT_EQ(DebugState::TextsOf(&popup).size(), 30u);

  auto user = window->AddTextBox(10, 40, 100, u"Tài khoản", window.get(), 0);
  auto password = window->AddTextBox(10, 70, 100, u"Mật khẩu", window.get(), 1);
  user->SetText(u"an");
  password->SetText(u"secret");
  EXPECT_EQ(DebugState::TextsOf(password.get()), std::vector<std::u16string>{u"[input] ******"});
  auto texts = DebugState::TextsOf(user.get());
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], u"[input] an");
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"Tài khoản"), texts.end());
  EXPECT_EQ(DebugState::ToJson().find("secret"), std::string::npos);

  // Only text boxes count, hidden ones too.
  window->controls.insert(window->controls.begin(), std::make_shared<TwoRegionButton>(window.get(), u"B"));
  password->isHidden = true;
  EXPECT_EQ(DebugState::TextBox(0), user.get());
  EXPECT_EQ(DebugState::TextBox(1), password.get());
  EXPECT_EQ(DebugState::TextBox(2), nullptr);
}

TEST_F(DebugStateTest, NoScreenAndNoTextBox) {
  EXPECT_EQ(DebugState::TextBox(0), nullptr);
  DataCenter::GetInstance().currentScreen.reset();
  EXPECT_EQ(DebugState::ToJson(), R"({"screen":"none"})");
  EXPECT_TRUE(DebugState::Hits().empty());
  EXPECT_EQ(DebugState::TextBox(0), nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Debugging
