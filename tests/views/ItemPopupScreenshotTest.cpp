// The whole client on a small headless screen: an item's detail popup at four upgrade levels
// and the collapsed quick-action bar, each shown through its retained widget against a
// committed picture and against the popup's own painting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientFixture.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemInfoLine.h"
#include "data/ItemTemplate.h"
#include "render/IconManager.h"
#include "support/Fixtures.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/ScrollView.h"
#include "ui/UiWindow.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Testing {
namespace {

// An empty window holding the popup.
class ItemShotWindow : public Game::FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
  void Paint(Game::Graphics&) override {}
};
class ItemShotView : public Game::UguiWindowView<ItemShotWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Item Popup Screenshot"; }
  void BuildContent(Node*) override {}
};

struct PopupCase {
  const char* name;
  int8_t level;
  // A collapsed quick-action bar over the popup instead of the popup.
  bool bar;
  int32_t highlight;
};

class ItemPopupScreenshotTest : public PaintedClientTest, public ::testing::WithParamInterface<PopupCase> {
 protected:
  ItemPopupScreenshotTest() : PaintedClientTest(320, 180, "nuvero-item-shot") {}
  void SetUp() override {
    PaintedClientTest::SetUp();
    auto& icons = Game::IconManager::clientIcons;
    // The frame pieces, the buttons, the stars of every band and the highlighted star.
    const std::vector<std::tuple<int32_t, int, int, uint32_t>> pictures = {
        {55, 20, 20, 0x7A5030}, {56, 20, 20, 0x5A3A20}, {15, 45, 20, 0x7A4A20}, {52, 14, 14, 0xA03020}};
    for (const auto& [id, w, h, rgb] : pictures) icons[id] = Bands(w, h, rgb, 0x202020, 4);
    const std::vector<std::pair<int32_t, uint32_t>> stars = {
        {420, 0x404040}, {426, 0xE0A0C0}, {427, 0x80E0F0}, {827, 0xF0F0F0}};
    for (const auto& [id, rgb] : stars) icons[id] = Bands(42, 42, rgb, 0x202020, 12);
    for (int32_t i = 0; i < 5; ++i) {
      icons[822 + i] = Bands(42, 42, 0xE0C020 + static_cast<uint32_t>(i) * 0x000808, 0x603010, 12);
      icons[545 + i] = Bands(42, 42, 0x20A0E0 + static_cast<uint32_t>(i) * 0x080800, 0x103060, 12);
    }
    auto& templates = Game::DataCenter::GetInstance().itemTemplates;
    templates.clear();
    templates.push_back(std::make_shared<Game::ItemTemplate>());
    templates.back()->type = 1;
    templates.back()->name = u"Kiếm Rồng";
    Game::UguiViews::Register<ItemShotWindow>([] { return std::make_shared<ItemShotView>(); });
  }
  void TearDown() override {
    Game::DataCenter::GetInstance().itemTemplates.clear();
    Game::DataCenter::GetInstance().gameTick = 0;
    Game::ItemQuickActionPopup::ResetForTests();
    Game::UguiViews::SetEnabled(true);
    PaintedClientTest::TearDown();
  }
  // A popup of the item at the level with four lines and a "Chọn" button.
  static std::shared_ptr<Game::ItemInfoPopup> Detail(Game::UiWindow* window, int8_t level,
                                                     int32_t highlight) {
    auto detail = std::make_shared<Game::ItemInfoPopup>();
    detail->parent = window;
    detail->SetXY(6, 6);
    detail->SetSize(250, 142);
    detail->item = std::make_shared<Game::Item>(0);
    detail->item->level = level;
    detail->highlightedStarIndex = highlight;
    // The first line stands under the stars.
    detail->lines = {{u"", -1, 0},
                     {u"Tấn công: 1.250", -1, 0},
                     {u"Hút máu +3%", static_cast<int32_t>(0xFF36F1A4u), 0},
                     {u"Hạn dùng: 7 ngày", static_cast<int32_t>(0xFF9AD0FFu), 0}};
    detail->textView = std::make_shared<Game::ScrollView>(1, 4, 4, 225, 105, 15, 5);
    auto close = std::make_shared<Game::Button>(0, 0, 0, 0, u"", window, 100, 52);
    close->SetXY(233, 3);
    auto choose = std::make_shared<Game::Button>(0, 0, 0, 0, u"Chọn", window, 112, 15);
    choose->SetXY(200, 115);
    choose->SetSize(42, 22);
    detail->actionButtons = {close, choose};
    detail->buttonViews = Game::Popup::CreateButtonViews(detail->actionButtons);
    return detail;
  }
};

TEST_P(ItemPopupScreenshotTest, TheWidgetMatchesItsPictureAndThePopupsOwnPainting) {
  const PopupCase& c = GetParam();
  auto window = std::make_shared<ItemShotWindow>(screen.get());
  window->SetWindowSize(300, 160);
  auto detail = Detail(window.get(), c.level, c.highlight);
  std::shared_ptr<Game::UiControl> shown = detail;
  if (c.bar) {
    auto bar = std::make_shared<Game::ItemQuickActionPopup>(20, 20, detail);
    ASSERT_FALSE(bar->IsExpanded());
    shown = bar;
  }
  // Long past the bar's open delay.
  Game::ItemQuickActionPopup::openTime = 0;
  window->controls = {shown};
  screen->OpenWindow(window);
  // Mid-way through a shine step and a star frame.
  Game::DataCenter::GetInstance().gameTick = 7;
  for (int i = 0; i < 3; ++i) host.AdvanceFrame(0);
  ASSERT_NE(Game::UguiViews::BoundViewOf(window.get()), nullptr);
  const std::string name = std::string("item_popup_") + c.name + ".png";
  int w = 0, h = 0;
  const auto viewed = Shot(name, w, h);
  ASSERT_TRUE(MatchesFixture(name, w, h, viewed));

  Game::UguiViews::SetEnabled(false);
  host.AdvanceFrame(0);
  host.AdvanceFrame(0);
  int lw = 0, lh = 0;
  const std::string legacyName = std::string("item_popup_") + c.name + "_legacy.png";
  const auto legacy = Shot(legacyName, lw, lh);
  ASSERT_EQ(legacy.size(), viewed.size());
  KeepLegacyShot(legacyName, lw, lh, legacy);
  // The canvas's marquee scrolls along the bottom of every screen.
  std::vector<Allowed> allowed{{0, h - 12, w, 12, "the canvas marquee"}};
  const auto& data = Game::DataCenter::GetInstance();
  const double sx = static_cast<double>(w) / data.widthScreen;
  const double sy = static_cast<double>(h) / data.heightScreen;
  // A legacy rectangle of the shown control in shot pixels, grown by one pixel all round.
  auto allow = [&](int32_t x, int32_t y, int32_t rw, int32_t rh, const char* why) {
    const int32_t left = window->GetScreenX() + shown->cx + x;
    const int32_t top = window->GetScreenY() + shown->cy + y;
    allowed.push_back({static_cast<int32_t>(left * sx) - 1, static_cast<int32_t>(top * sy) - 1,
                       static_cast<int32_t>(rw * sx) + 3, static_cast<int32_t>(rh * sy) + 3, why});
  };
  // Without pictures of their styles the legacy painter outlines a placeholder box for a button,
  // the button widget does not.
  const auto& buttons =
      c.bar ? std::static_pointer_cast<Game::ItemQuickActionPopup>(shown)->Buttons() : detail->actionButtons;
  for (const auto& button : buttons)
    if (button) allow(button->cx, button->cy, button->width, button->height, "button placeholder");
  // The frame element puts the popup's left edge piece a pixel apart from the legacy frame.
  if (!c.bar) allow(0, 0, 16, detail->height, "frame left edge");
  EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, ItemPopupScreenshotTest,
                         ::testing::Values(PopupCase{"level0", 0, false, -1},
                                           PopupCase{"level9", 9, false, 2},
                                           PopupCase{"level17", 17, false, 3},
                                           PopupCase{"level20", 20, false, 0}, PopupCase{"bar", 9, true, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Nuvero::Testing
