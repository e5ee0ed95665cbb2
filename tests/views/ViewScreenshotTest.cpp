// The whole client on a small headless screen: a window shown through its
// retained view (frame, labels, icons, a fill, a badge and an island) against
// the same window painted by its own code, and a committed picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "app/ClientFixture.h"
#include "core/GamePaths.h"
#include "core/TestMainThread.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "data/ItemInfoLine.h"
#include "data/ItemTemplate.h"
#include "platform/PlatformTexture.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"
#include "support/Fixtures.h"
#include "support/TempDataFolder.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/ItemInfoPopup.h"
#include "ui/MainScreen.h"
#include "ui/MenuPopup.h"
#include "ui/MultiLineTextBox.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/ScrollView.h"
#include "ui/TabbedWindow.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "ui/UiWindow.h"
#include "ui/VirtualKeyboard.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiBadge.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiScrollArea.h"
#include "views/UguiTabbedWindowView.h"
#include "views/UguiViews.h"
#include "views/UguiVirtualKeyboardView.h"
#include "views/UguiWindowView.h"
#include "views/WidgetGalleryWindow.h"

namespace Nuvero::Testing {
namespace {

using Game::Graphics;
using Game::UguiDraw;

constexpr int32_t StripeIcon = 900;

// A window that paints a frame, two texts, two icons, a fill, a badge and a
// small pattern.
class ShotWindow : public Game::FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
  void Paint(Graphics& g) override {
    PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, u"Cửa sổ", 2, false);
    TranslateTo(g, GetScreenX(), GetScreenY());
    GameFont::DrawPlainString(g, u"Xin chào", 20, 40, 0, -1);
    GameFont::DrawPlainString(g, u"Bạc: 1.500", width - 20, 60, 1, static_cast<int32_t>(0xFFFFF600u));
    Game::IconManager::DrawClientIcon(g, StripeIcon, 0, 20, 80, 20);
    Game::IconManager::DrawClientIcon(g, 3, 0, 60, 80, 20);
    g.SetColor(0x2060A0);
    g.FillRect(100, 80, 40, 20);
    PaintBadge(g, width - 30, 80);
    PaintPattern(g);
  }
  // The badge as the pulse of the retained layer shows it.
  static void PaintBadge(Graphics& g, int32_t x, int32_t y) {
    const int32_t p = Game::UguiBadge::CurrentPulse();
    g.SetAlpha(100 - p / 2);
    Game::ResourceUtils::DrawClientIconScaled(g, Game::UguiBadge::BadgeIconId, 0, x + 4, y + 4, 100 - p, 3);
    g.SetAlpha(100);
  }
  // Replayed by the view on an island.
  void PaintPattern(Graphics& g) const {
    for (int32_t i = 0; i < 4; ++i) {
      g.SetColor(0x40C040 + i * 0x200010);
      g.FillRect(150 + i * 8, 40 + i * 4, 6, 6);
    }
  }
  using GameFont = Game::GameFont;
};

class ShotView : public Game::UguiWindowView<ShotWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Screenshot Test"; }
  void BuildContent(Node* content) override {
    UguiDraw::PlainText(content, "greeting", u"Xin chào", 20, 40, UguiDraw::AlignLeft, -1);
    amount = UguiDraw::PlainText(content, "amount", u"", 0, 60, UguiDraw::AlignRight,
                                 static_cast<int32_t>(0xFFFFF600u));
    UguiDraw::ClientIcon(content, "stripes", StripeIcon, 0, 20, 80, UguiDraw::AnchorTopLeft);
    UguiDraw::ClientIcon(content, "colour", 3, 0, 60, 80, UguiDraw::AnchorTopLeft);
    UguiDraw::FillRgb(content, "fill", 0x2060A0, 100, 80, 40, 20);
    badge = UguiDraw::Badge(content, "badge", 0, 80);
    island = WindowIsland(content, "pattern");
  }
  void RefreshFrame(ShotWindow&) override { SetFrame(u"Cửa sổ", TitleCenter); }
  void RefreshContent(ShotWindow& window) override {
    amount->SetText(u"Bạc: 1.500");
    amount->SetPosition(window.width - 20, 60);
    badge->SetPosition(window.width - 30, 80);
  }
  void PaintContentIslands(ShotWindow& window) override {
    Graphics& g = island->Begin(window);
    window.PaintPattern(g);
    island->End();
  }
  Game::UguiLabel* amount = nullptr;
  Game::UguiBadge* badge = nullptr;
  std::unique_ptr<Game::UguiWindowIsland> island;
};

// A picture of w x h whose columns alternate two colours.
std::shared_ptr<Game::GameImage> Stripes(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      const bool even = (x / 8) % 2 == 0;
      p[0] = even ? 0xE0 : 0x30;
      p[1] = even ? 0x40 : 0xA0;
      p[2] = 0x40;
      p[3] = 0xFF;
    }
  }
  return Game::GameImage::CreateImage(
      std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(w, h, rgba)));
}

// A picture of w x h in one colour with a lighter top-left quarter, so that
// mirrored and turned placements show.
std::shared_ptr<Game::GameImage> Marked(int w, int h, uint32_t rgb) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      const bool mark = x < w / 2 && y < h / 2;
      p[0] = static_cast<uint8_t>(((rgb >> 16) & 0xFF) | (mark ? 0x60 : 0));
      p[1] = static_cast<uint8_t>(((rgb >> 8) & 0xFF) | (mark ? 0x60 : 0));
      p[2] = static_cast<uint8_t>((rgb & 0xFF) | (mark ? 0x60 : 0));
      p[3] = 0xFF;
    }
  }
  return Game::GameImage::CreateImage(
      std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(w, h, rgba)));
}

// A tabbed window with a scrolled list and buttons of several styles.
class ControlsWindow : public Game::TabbedWindow {
 public:
  explicit ControlsWindow(Game::MainScreen* owner) : TabbedWindow(owner) {
    SetupTabs(std::make_shared<Game::OptionList>(1, std::vector<std::u16string>{u"Túi", u"Kho", u"Chợ"}), 3,
              56, 3);
    SetWindowSize(240, 150);
    list = std::make_shared<Game::ScrollView>(1, 12, 40, 90, 60, 20, 6);
    list->scrollOffset = 10;
  }
  void Paint(Graphics& g) override {
    TabbedWindow::Paint(g);
    BeginScrollView(g, *list);
    PaintRows(g);
    EndScrollView(g);
  }
  static void PaintRows(Graphics& g) {
    for (int32_t i = 0; i < 6; ++i) {
      g.SetColor(0x305070 + i * 0x181008);
      g.FillRect(0, i * 20, 90, 18);
    }
  }
  std::shared_ptr<Game::Button> AddButton(int32_t x, int32_t y, int32_t w, int32_t h, int32_t style,
                                          const std::u16string& text) {
    auto button = std::make_shared<Game::Button>(x, y, w, h, text, this, 1, style);
    if (button->width == 0) {
      button->width = static_cast<int16_t>(w);
      button->height = static_cast<int16_t>(h);
    }
    controls.push_back(button);
    return button;
  }
  std::shared_ptr<Game::ScrollView> list;
};

class ControlsView : public Game::UguiTabbedWindowView<ControlsWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Controls Screenshot"; }
  void AddTabPages() override {
    area = Game::UguiScrollArea::Create(this->ContentLayer(), "list");
    for (int32_t i = 0; i < 6; ++i) {
      UguiDraw::FillRgb(area->Content(), "row" + std::to_string(i), 0x305070 + i * 0x181008, 0, i * 20, 90,
                        18);
    }
  }
  void RefreshContent(ControlsWindow& window) override {
    UguiTabbedWindowView::RefreshContent(window);
    area->Refresh(window.list.get());
  }
  std::unique_ptr<Game::UguiScrollArea> area;
};

// Channels of the two pictures further apart than the tolerance, leaving out
// the bottom 12 rows (the scrolling greeting) and the band of the window's
// frame pieces, inside and just outside the window: the legacy painter draws
// the placeholder frame pictures differently (its mirrored corner twice the
// size, its border samples not at all).
size_t ChannelsOffOutsideFrame(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int h,
                               const Game::UiComponent& window) {
  const auto& data = Game::DataCenter::GetInstance();
  const double sx = static_cast<double>(w) / data.widthScreen;
  const double sy = static_cast<double>(h) / data.heightScreen;
  const int band = 21;
  const int left = static_cast<int>((window.GetScreenX() - band) * sx);
  const int top = static_cast<int>((window.GetScreenY() - band) * sy);
  const int right = static_cast<int>((window.GetScreenX() + window.width + band) * sx);
  const int bottom = static_cast<int>((window.GetScreenY() + window.height + band) * sy);
  const int innerLeft = static_cast<int>((window.GetScreenX() + band) * sx);
  const int innerTop = static_cast<int>((window.GetScreenY() + band) * sy);
  const int innerRight = static_cast<int>((window.GetScreenX() + window.width - band) * sx);
  const int innerBottom = static_cast<int>((window.GetScreenY() + window.height - band) * sy);
  size_t off = 0;
  for (int y = 0; y < h - 12; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool inWindow = x >= left && x <= right && y >= top && y <= bottom;
      const bool inside = x >= innerLeft && x < innerRight && y >= innerTop && y < innerBottom;
      if (inWindow && !inside) continue;
      for (int k = 0; k < 4; ++k) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4 + k;
        if (std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > 8) ++off;
      }
    }
  }
  return off;
}

using Game::Testing::WidgetGalleryView;
using Game::Testing::WidgetGalleryWindow;

class ViewScreenshotTest : public PaintedClientTest {
 protected:
  ViewScreenshotTest() : PaintedClientTest(320, 180, "nuvero-view-shot") {}
  void SetUp() override {
    PaintedClientTest::SetUp();
    Game::IconManager::clientIcons[StripeIcon] = Stripes(64, 48);
    Game::IconManager::clientIcons[Game::UguiBadge::BadgeIconId] = Stripes(40, 40);
    Game::UguiViews::Register<ShotWindow>([] { return std::make_shared<ShotView>(); });
    window = std::make_shared<ShotWindow>(screen.get());
    window->SetWindowSize(220, 120);
    screen->OpenWindow(window);
  }
  void TearDown() override {
    window.reset();
    PaintedClientTest::TearDown();
  }

  // The view's picture against its fixture "view_<name>.png", then the same
  // window painted by its own code with the view layer off.
  void ExpectViewMatchesOwnPainting(const std::string& name, const Game::UiComponent& shown) {
    int w = 0, h = 0;
    const auto viewed = Shot("view_" + name + ".png", w, h);
    ASSERT_TRUE(MatchesFixture("view_" + name + ".png", w, h, viewed));
    Game::UguiViews::SetEnabled(false);
    host.AdvanceFrame(0);
    host.AdvanceFrame(0);
    EXPECT_EQ(Game::UguiViews::BoundCount(), 0u);
    int lw = 0, lh = 0;
    const auto legacy = Shot("legacy_" + name + ".png", lw, lh);
    ASSERT_EQ(legacy.size(), viewed.size());
    EXPECT_EQ(ChannelsOffOutsideFrame(viewed, legacy, w, h, shown), 0u);
  }

  std::shared_ptr<ShotWindow> window;
};

TEST_F(ViewScreenshotTest, AWindowShownThroughItsViewMatchesItsOwnPainting) {
  // Between pulse steps, so both pictures show the same badge.
  Game::DataCenter::GetInstance().gameTick = 71;
  host.AdvanceFrame(0);
  host.AdvanceFrame(0);
  ASSERT_NE(Game::UguiViews::BoundViewOf(window.get()), nullptr);
  ExpectViewMatchesOwnPainting("window", *window);
}

TEST_F(ViewScreenshotTest, TabsAScrollAreaAndButtonsThroughTheViewMatchTheirOwnPainting) {
  auto& icons = Game::IconManager::clientIcons;
  icons[7] = Marked(120, 40, 0x7A4A20);
  icons[370] = Marked(120, 40, 0x606060);
  icons[76] = Marked(100, 40, 0x503018);
  icons[78] = Marked(100, 40, 0xA07030);
  icons[234] = Marked(40, 40, 0x30A0E0);
  for (int32_t id = 716; id <= 721; ++id)
    icons[id] = Marked(64, 64, 0x202020 + static_cast<uint32_t>(id - 716) * 0x200A00);
  Game::UguiViews::Register<ControlsWindow>([] { return std::make_shared<ControlsView>(); });
  screen->CloseWindow(window.get());
  auto controls = std::make_shared<ControlsWindow>(screen.get());
  controls->AddButton(120, 40, 70, 24, 7, u"Mua");
  controls->AddButton(120, 70, 70, 24, 7, u"Hết")->isDisabled = true;
  controls->AddButton(120, 100, 70, 24, -9, u"100");
  controls->AddButton(200, 40, 16, 16, 716, u"");
  controls->AddButton(200, 70, 30, 20, 36, u"Thư");
  screen->OpenWindow(controls);
  Game::DataCenter::GetInstance().gameTick = 71;
  for (int i = 0; i < 3; ++i) host.AdvanceFrame(0);
  ASSERT_NE(Game::UguiViews::BoundViewOf(controls.get()), nullptr);
  ExpectViewMatchesOwnPainting("controls", *controls);
}

TEST_F(ViewScreenshotTest, InputControlsThroughTheirWidgetsMatchTheirOwnPainting) {
  auto& icons = Game::IconManager::clientIcons;
  // Pictures for the boxes, marks, field pieces, frame pieces and the reveal icon.
  const std::vector<std::tuple<int32_t, int, int, uint32_t>> pictures = {
      {8, 16, 16, 0x8A6A40},  {9, 12, 10, 0x40C040}, {10, 16, 16, 0x6A508A}, {11, 8, 8, 0xE0E040},
      {12, 16, 16, 0xA05030}, {14, 8, 20, 0x705838}, {67, 8, 20, 0x504028},  {305, 20, 20, 0x283848},
      {50, 16, 12, 0x30A0A0}, {84, 8, 8, 0x906040},  {5, 8, 8, 0x604830}};
  // The slot frame, the lock and the item icons of the grid.
  const std::vector<std::tuple<int32_t, int, int, uint32_t>> slotPictures = {
      {53, 28, 28, 0x3A3040},   {44, 8, 8, 0xD0B040},     {1000, 20, 20, 0xB04030},
      {1001, 18, 22, 0x40B060}, {1002, 22, 18, 0x4060C0}, {1003, 16, 16, 0xC0C040}};
  for (const auto& list : {pictures, slotPictures})
    for (const auto& [id, w, h, rgb] : list) icons[id] = Marked(w, h, rgb);
  // The gallery paints no frame of its own: a window background too small for the region the
  // view's frame cuts from it keeps the view's frame out of the window's inside as well.
  icons[643] = Marked(16, 16, 0x2A1E14);
  WidgetGalleryWindow::AddItemTemplates();
  Game::UguiViews::Register<WidgetGalleryWindow>([] { return std::make_shared<WidgetGalleryView>(); });
  screen->CloseWindow(window.get());
  auto gallery = std::make_shared<WidgetGalleryWindow>(screen.get());
  screen->OpenWindow(gallery);
  // A tick on which the focused box shows its caret.
  Game::DataCenter::GetInstance().gameTick = 76;
  for (int i = 0; i < 3; ++i) host.AdvanceFrame(0);
  ASSERT_NE(Game::UguiViews::BoundViewOf(gallery.get()), nullptr);
  ASSERT_TRUE(gallery->combo->isExpanded);
  ExpectViewMatchesOwnPainting("input_controls", *gallery);
}

// An empty window holding an item's detail popup and a menu.
class PopupShotWindow : public Game::FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};
class PopupShotView : public Game::UguiWindowView<PopupShotWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Popup Screenshot"; }
  void BuildContent(Node*) override {}
};

TEST_F(ViewScreenshotTest, AnItemDetailPopupAndAMenuThroughTheirWidgets) {
  auto& icons = Game::IconManager::clientIcons;
  const std::vector<std::tuple<int32_t, int, int, uint32_t>> pictures = {
      {55, 20, 20, 0x7A5030}, {56, 20, 20, 0x5A3A20},  {84, 12, 12, 0x906040},  {5, 12, 12, 0x604830},
      {7, 60, 22, 0x7A4A20},  {420, 14, 14, 0x404040}, {827, 14, 14, 0xF0F0F0}, {1000, 20, 20, 0xB04030}};
  for (const auto& [id, w, h, rgb] : pictures) icons[id] = Marked(w, h, rgb);
  for (int32_t id = 545; id < 550; ++id)
    icons[id] = Marked(48, 48, 0xC0A020 + static_cast<uint32_t>(id - 545) * 0x080808);
  auto& templates = Game::DataCenter::GetInstance().itemTemplates;
  templates.clear();
  templates.push_back(std::make_shared<Game::ItemTemplate>());
  templates.back()->type = 1;
  templates.back()->idIcon = 1000;
  templates.back()->name = u"Kiếm Rồng";
  Game::UguiViews::Register<PopupShotWindow>([] { return std::make_shared<PopupShotView>(); });
  screen->CloseWindow(window.get());
  auto shown = std::make_shared<PopupShotWindow>(screen.get());
  shown->SetWindowSize(300, 160);
  auto detail = std::make_shared<Game::ItemInfoPopup>();
  detail->parent = shown.get();
  detail->SetXY(6, 6);
  detail->SetSize(190, 148);
  detail->item = std::make_shared<Game::Item>(0);
  detail->item->level = 18;
  detail->highlightedStarIndex = 2;
  // The first line stands under the stars.
  detail->lines = {{u"", -1, 0},
                   {u"Tấn công: 1.250", -1, 0},
                   {u"Hút máu +3%", static_cast<int32_t>(0xFF36F1A4u), 0},
                   {u"Vô cực: chí mạng +12%", static_cast<int32_t>(0xFFFFCBFFu), 0},
                   {u"Hạn dùng: 7 ngày", static_cast<int32_t>(0xFF9AD0FFu), 0}};
  detail->textView = std::make_shared<Game::ScrollView>(1, 0, 0, 190, 116, 14, 7);
  auto use = std::make_shared<Game::Button>(20, 118, 0, 0, u"Dùng", shown.get(), 1, 7);
  use->SetSize(60, 22);
  detail->actionButtons = {use};
  auto menu = std::make_shared<Game::MenuPopup>(
      206, 10, shown.get(),
      std::make_shared<Game::OptionList>(1, std::vector<std::u16string>{u"Trang bị", u"Bán", u"Vứt bỏ"}));
  menu->SetSize(86, 62);
  menu->listView = std::make_shared<Game::ScrollView>(1, 2, 2, 82, 58, 18, 3);
  menu->listView->selectedIndex = 1;
  shown->controls = {detail, menu};
  screen->OpenWindow(shown);
  // Mid-way through a shine step and a star frame.
  Game::DataCenter::GetInstance().gameTick = 7;
  for (int i = 0; i < 3; ++i) host.AdvanceFrame(0);
  ASSERT_NE(Game::UguiViews::BoundViewOf(shown.get()), nullptr);
  ExpectMatchesFixture("view_item_popup.png");
}

TEST_F(ViewScreenshotTest, TheKeyboardThroughItsViewMatchesItsOwnPainting) {
  auto& icons = Game::IconManager::clientIcons;
  icons[98] = Marked(14, 12, 0x40A0E0);
  icons[99] = Marked(16, 12, 0xE06040);
  icons[38] = Marked(12, 12, 0xE0E040);
  screen->CloseWindow(window.get());
  auto box = std::make_shared<Game::TextBox>(20, 10, 140, u"", screen.get(), 1, 0);
  box->SetText(u"xin chào");
  box->isChatInput = true;
  screen->AddControl(box);
  auto keyboard = std::make_shared<Game::VirtualKeyboard>(screen.get(), box, false, false);
  screen->OpenWindow(keyboard);
  // A held letter and a held tone key show their previews.
  for (int32_t i : {12, 7}) {
    Game::Button& key = *keyboard->keyButtons[static_cast<size_t>(i)];
    key.touchRegions = std::make_unique<Game::TouchRegionSet>();
    key.touchRegions->regions.assign(
        1, Game::TouchRegion(key.actionId, 0, 0, key.width, key.height, nullptr, &key));
    key.touchRegions->pressedIndex = 0;
    key.touchRegions->regions[0].pressTime = Game::Utils::Time() - 500;
  }
  for (int i = 0; i < 3; ++i) host.AdvanceFrame(0);
  ASSERT_NE(dynamic_cast<Game::UguiVirtualKeyboardView*>(Game::UguiViews::BoundViewOf(keyboard.get()).get()),
            nullptr);
  int w = 0, h = 0;
  const auto viewed = Shot("view_keyboard.png", w, h);
  ASSERT_TRUE(MatchesFixture("view_keyboard.png", w, h, viewed));
  Game::UguiViews::SetEnabled(false);
  host.AdvanceFrame(0);
  host.AdvanceFrame(0);
  int lw = 0, lh = 0;
  const auto legacy = Shot("legacy_keyboard.png", lw, lh);
  ASSERT_EQ(legacy.size(), viewed.size());
  // Where the two paintings differ on purpose: the view puts icon faces at the key's centre and
  // the tone bar from the mark's centre, the keyboard one and two pixels lower, and the preview
  // of a tone mark one pixel higher. A key's corner pixel: the outline's pieces and the painted
  // rectangle meet there and round apart when the frame is scaled to the shot. The bottom rows
  // hold the screen's scrolling greeting.
  const auto& data = Game::DataCenter::GetInstance();
  const double sx = static_cast<double>(w) / data.widthScreen;
  const double sy = static_cast<double>(h) / data.heightScreen;
  std::vector<Allowed> allowed{{0, h - 12, w, 12, "greeting"}};
  auto allow = [&](int32_t x, int32_t y, int32_t rw, int32_t rh, int32_t margin, const char* why) {
    const int left = static_cast<int>((keyboard->cx + x) * sx) - margin;
    const int top = static_cast<int>((keyboard->cy + y) * sy) - margin;
    const int right = static_cast<int>((keyboard->cx + x + rw) * sx) + margin;
    const int bottom = static_cast<int>((keyboard->cy + y + rh) * sy) + margin;
    allowed.push_back({left, top, right - left + 1, bottom - top + 1, why});
  };
  for (int32_t i : {31, 39, 41, 4, 5, 7}) {
    const Game::Button& key = *keyboard->keyButtons[static_cast<size_t>(i)];
    allow(key.cx, key.cy, key.width, key.height, 1, "icon and tone faces");
  }
  const Game::Button& hook = *keyboard->keyButtons[7];
  allow(hook.cx, hook.cy - hook.height - 2, hook.width, hook.height, 1, "tone mark preview");
  for (const auto& key : keyboard->keyButtons) {
    for (int32_t cornerX : {int32_t{key->cx}, key->cx + key->width}) {
      for (int32_t cornerY : {int32_t{key->cy}, key->cy + key->height})
        allow(cornerX, cornerY, 0, 0, 1, "corner");
    }
  }
  EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u);
}

}  // namespace
}  // namespace Nuvero::Testing
