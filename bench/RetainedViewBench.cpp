// A window bound to its retained view (frame, labels, icons, a fill, a badge,
// an island) over 600 steady frames of the registry's update, the late phase
// and the in-place render: the heap allocations of those frames are counted and
// reported as "allocations" (the goal is zero), and so are the writes to the
// retained layer ("layerWrites"). The time per frame is the view
// layer's own cost on this scene. A second scene is a tabbed window with its
// frame, tab strip, a scrolled list and mirrored buttons of several styles; a
// third holds rich text (colour, an underlined link, the animated icon) and an
// item grid with amounts, a lock and a selection; a fourth the window of input
// controls (check boxes, a radio button, an open combo box, text boxes of each
// kind) with rich text and an item grid, which the screenshot test compares.
// A fifth holds an open item detail popup (a shining level-20 name with its
// glint, hue-shifted stars, shining option lines, rich lines, a market slot,
// a scroll bar and buttons) with the game tick moving every frame. A sixth is
// the scene of the retained HUD kit (frames, sprites of each placement, texts,
// rich text and islands) that its screenshot test compares, drawn through the
// frame protocol every frame. A seventh is the retained HUD and the notices
// over the busy map. Then the player's character window through the character view: on its
// summary side tab the player's titles, and the pet sub tab without a pet, whose notice shines
// with the game tick moving every frame; the skill side tab with a skill described in its popup,
// the own inner-power side tab on an opened slot, the two sets and the display options. Last
// the bag window through the bag view: 12 items in a 45-slot bag, two extension-bag items and the
// four money amounts. Then the chat window with full logs through its view, its emoticon picker
// open over it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <new>
#include <vector>

#include "RetainedViewBenchKit.h"
#include "WorldScene.h"
#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/DanhHieu.h"
#include "data/DataCenter.h"
#include "data/Friend.h"
#include "data/Item.h"
#include "data/ItemInfoLine.h"
#include "data/ItemTemplate.h"
#include "data/MapTemplate.h"
#include "data/MarketListing.h"
#include "data/Party.h"
#include "data/PhanThan.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "data/Task.h"
#include "data/Thu.h"
#include "data/WorldMapNode.h"
#include "data/ZonePopulation.h"
#include "features/events/ActivityWindow.h"
#include "features/events/ArenaListWindow.h"
#include "features/events/BattlePassWindow.h"
#include "features/events/BlessingWheelWindow.h"
#include "features/events/views/UguiActivityView.h"
#include "features/events/views/UguiBattlePassView.h"
#include "features/events/views/UguiWelfareViewsRegistration.h"
#include "features/items/CharacterWindow.h"
#include "features/items/SkillInfoPopup.h"
#include "features/items/views/UguiBaseViewsRegistration.h"
#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "features/items/views/UguiSkillInfoPopupWidget.h"
#include "features/quests/MapWindow.h"
#include "features/quests/QuestWindow.h"
#include "features/shops/GoldShopWindow.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/Npc77ExchangeWindow.h"
#include "features/shops/ShopWindows.h"
#include "features/shops/views/UguiShopViewsRegistration.h"
#include "features/social/ChatWindow.h"
#include "features/social/ClanWindow.h"
#include "features/social/EmoticonPickerPopup.h"
#include "features/social/MailDetailPopup.h"
#include "features/social/MailboxWindow.h"
#include "features/social/PartyWindow.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "game/GameScreen.h"
#include "mods/HopTheInfo.h"
#include "mods/TabTroThu.h"
#include "mods/views/UguiTroThuView.h"
#include "platform/PlatformTexture.h"
#include "platform/RetainedBehaviour.h"
#include "platform/RetainedRenderer.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/ItemInfoPopup.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TabbedWindow.h"
#include "ui/UiWindow.h"
#include "views/UguiBadge.h"
#include "views/UguiControlWidget.h"
#include "views/UguiDraw.h"
#include "views/UguiHud.h"
#include "views/UguiItemGrid.h"
#include "views/UguiLabel.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiTabbedWindowView.h"
#include "views/UguiViews.h"
#include "views/UguiWindowView.h"
#include "views/WidgetGalleryWindow.h"
#include "views/hud/HudKitSceneWindow.h"
#include "views/hud/UguiHudOverlayView.h"
#include "views/hud/UguiHudView.h"
#include "world/Character.h"

namespace {

using namespace Nuvero::Game;
using namespace Nuvero::Bench;

// Adds nothing to FeatureWindow except a type of its own. UguiViews::Register is keyed by window
// class, so this empty class is what lets the benchmark bind BenchView without touching the views
// of other windows.
class BenchWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};

// Elements are made in BuildContent and kept by pointer; the refresh methods then change those
// same elements instead of making new ones. The square pattern goes another way: it is painted
// through a Graphics object in PaintContentIslands.
class BenchView : public UguiWindowView<BenchWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Bench View"; }
  void BuildContent(Node* content) override {
    UguiDraw::PlainText(content, "title", u"Thông tin nhân vật", 20, 40, UguiDraw::AlignLeft, -1);
    // Starts empty and at x 0 because the text and the final x come from RefreshContent, where the
    // window's width is at hand.
    amount = UguiDraw::PlainText(content, "amount", u"", 0, 60, UguiDraw::AlignRight, -2560);
    UguiDraw::ClientIcon(content, "icon", 900, 0, 20, 80, UguiDraw::AnchorTopLeft);
    UguiDraw::ClientIcon(content, "colour", 3, 0, 60, 80, UguiDraw::AnchorTopLeft);
    UguiDraw::FillRgb(content, "fill", 0x2060A0, 100, 80, 40, 20);
    badge = UguiDraw::Badge(content, "badge", 0, 80);
    // The island is held by unique_ptr and dies with the view, whereas the label and the badge are
    // plain pointers that this class never deletes.
    island = WindowIsland(content, "pattern");
  }
  // Hands over the member string rather than a literal: a std::u16string built here from a literal
  // could allocate, and that would be counted in every measured frame.
  void RefreshFrame(BenchWindow&) override { SetFrame(title, TitleCenter); }
  void RefreshContent(BenchWindow& window) override {
    // Text and positions are set again on each refresh, with the same values as long as the window
    // keeps its width. With the benchmark's 220 wide window the label's right edge stays at x 200
    // and the badge at x 190.
    amount->SetText(amountText);
    amount->SetPosition(window.width - 20, 60);
    badge->SetPosition(window.width - 30, 80);
  }
  void PaintContentIslands(BenchWindow& window) override {
    // Drawing has to stay between Begin, which supplies the Graphics to paint on, and End, which
    // closes the island.
    Graphics& g = island->Begin(window);
    for (int32_t i = 0; i < 4; ++i) {
      // Each step raises the red byte by 0x20 and the blue byte by 0x10. The first square is
      // 0x40C040 at (150, 40); the fourth is 0x40C040 + 0x600030 = 0xA0C070 at (174, 52).
      g.SetColor(0x40C040 + i * 0x200010);
      g.FillRect(150 + i * 8, 40 + i * 4, 6, 6);
    }
    island->End();
  }
  // These two strings are members so that they are built once, with the view, and not inside the
  // counted frames.
  const std::u16string title = u"Nhân vật";
  const std::u16string amountText = u"Bạc: 1.500";
  // Null until BuildContent has run. RefreshContent and PaintContentIslands use these members
  // without a test, so the content must be built before the first refresh or paint.
  UguiLabel* amount = nullptr;
  UguiBadge* badge = nullptr;
  std::unique_ptr<UguiWindowIsland> island;
};

// The window side of the tabbed scene: it owns the scroll state and the buttons, while
// BenchTabbedView draws the list rows. The rows exist in the view alone, so the sizes given here
// and there have to agree.
class BenchTabbedWindow : public TabbedWindow {
 public:
  explicit BenchTabbedWindow(MainScreen* owner) : TabbedWindow(owner) {
    SetupTabs(std::make_shared<OptionList>(1, std::vector<std::u16string>{u"Túi", u"Kho", u"Chợ"}), 3, 56, 3);
    SetWindowSize(240, 150);
    // The 90, 20 and 6 match the row width, row pitch and row count that
    // BenchTabbedView::AddTabPages uses. Change both places together, or the scroll range and the
    // drawn rows no longer fit each other.
    list = std::make_shared<ScrollView>(1, 12, 40, 90, 60, 20, 6);
    // Half of the 20 pixel row pitch, so the list rests with a row cut by its edge and not neatly
    // aligned.
    list->scrollOffset = 10;
    // One entry per button, read by the loop index below, so the array and the loop's bound of 6
    // go together. The first two entries are equal on purpose of the loop: button 1 is disabled,
    // which puts the same style on show both enabled and disabled.
    const int32_t styles[] = {7, 7, -9, 716, 36, -6};
    // Fills two columns of three from top to bottom: i / 3 is the column and i % 3 the row. Button
    // 4 therefore lands at x 120 + 60 = 180 and y 40 + 30 = 70.
    for (int32_t i = 0; i < 6; ++i) {
      auto button =
          std::make_shared<Button>(120 + (i / 3) * 60, 40 + (i % 3) * 30, 0, 0, u"Mua", this, 1, styles[i]);
      // The constructor was given 0 for both sizes, so they are set here. A width of 50 in a
      // column pitch of 60 leaves a 10 pixel gap, and a height of 24 in a row pitch of 30 leaves
      // 6.
      button->width = 50;
      button->height = 24;
      button->isDisabled = i == 1;
      controls.push_back(button);
    }
  }
  std::shared_ptr<ScrollView> list;
};

// Makes the rows once in AddTabPages and afterwards moves them through the scroll area, which
// reads its state from the window's ScrollView on each refresh.
class BenchTabbedView : public UguiTabbedWindowView<BenchTabbedWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Bench Tabbed View"; }
  void AddTabPages() override {
    area = UguiScrollArea::Create(ContentLayer(), "list");
    for (int32_t i = 0; i < 6; ++i) {
      // Rows are placed in the scroll area's own content, so y counts from the top of the list and
      // not of the window. Row 1 sits at y 20 with colour 0x305070 + 0x181008 = 0x486078; a height
      // of 18 in a pitch of 20 leaves a 2 pixel gap.
      UguiDraw::FillRgb(area->Content(), "row" + std::to_string(i), 0x305070 + i * 0x181008, 0, i * 20, 90,
                        18);
    }
  }
  void RefreshContent(BenchTabbedWindow& window) override {
    // This override replaces the base method, so the base has to be called by name. Without the
    // call the tabbed view's own refresh work would be skipped and just the list would be updated.
    UguiTabbedWindowView::RefreshContent(window);
    // Passes the ScrollView by plain pointer; the window keeps the ownership.
    area->Refresh(window.list.get());
  }
  // Set in AddTabPages and used unchecked in RefreshContent, so the pages must be added before the
  // first refresh.
  std::unique_ptr<UguiScrollArea> area;
};

// Holds 20 entries for a grid set up with 4 and 5, one entry per cell. The entries refer to item
// templates by the ids 0 to 3, which the benchmark supplies with icons 1000 to 1003.
class BenchItemsWindow : public FeatureWindow {
 public:
  explicit BenchItemsWindow(MainScreen* owner) : FeatureWindow(owner) {
    SetWindowSize(240, 150);
    grid = std::make_shared<GridView>(1, 12, 60, 150, 60, 30, 4, 5);
    // Cell 3 is an occupied one: 3 % 3 is 0, so the loop below gives it an item with amount
    // 750000. The selection is thus drawn together with an icon and an amount.
    grid->selectedIndex = 3;
    for (int32_t i = 0; i < 20; ++i) {
      // Cells 2, 5, 8, 11, 14 and 17 stay empty and the other 14 get an item, the template cycling
      // through four ids. Cell 4 alone passes true as the second argument, and it is not one of
      // the empty cells, so that case does appear.
      auto item = i % 3 == 2 ? nullptr : std::make_shared<Item>(i % 4, i == 4);
      // Skips the empty cells, where there is no object to write to. Amounts grow with the index,
      // from 0 in cell 0 to 19 * 250000 = 4750000 in cell 19, so the drawn numbers differ in
      // length.
      if (item) item->amount = i * 250000;
      // Null is pushed too, which keeps an entry's index equal to its cell. Leaving the empty ones
      // out would shift the later items forward.
      items.push_back(item);
    }
  }
  std::shared_ptr<GridView> grid;
  std::vector<std::shared_ptr<Item>> items;
};

// Both texts and the grid are made once and then refreshed in place. The grid is the one part that
// also needs the paint step, so PaintContentIslands does no more than pass the call on to it.
class BenchItemsView : public UguiWindowView<BenchItemsWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Bench Items View"; }
  void BuildContent(Node* content) override {
    title = UguiRichText::Create(content, "title", GameFont::regular);
    link = UguiRichText::Create(content, "link", GameFont::regular);
    grid = UguiItemGrid::Create(content, "grid");
    // Must be an icon id for which the benchmark has registered a picture; 5 is the first in its
    // list.
    grid->EmptyIconId = 5;
  }
  void RefreshFrame(BenchItemsWindow&) override { SetFrame(frameTitle, TitleCenter); }
  void RefreshContent(BenchItemsWindow& window) override {
    title->Set(titleText, window.width / 2, 30, UguiDraw::AlignCenter, -1);
    link->Set(linkText, 12, 44, UguiDraw::AlignLeft, UguiRichText::UnderlinedLinkColor);
    // Gives the grid the address of the window's own vector, so no copy of the 20 shared pointers
    // is made in the frame. Reading the window's vector also means that a change to it is seen at
    // the next refresh.
    grid->Refresh(window.grid.get(), &window.items);
  }
  void PaintContentIslands(BenchItemsWindow&) override { grid->PaintIslands(); }
  const std::u16string frameTitle = u"Túi đồ";
  const std::u16string titleText = u"Vật phẩm của nhân vật";
  const std::u16string linkText = u"Nhận thưởng";
  UguiRichText* title = nullptr;
  UguiRichText* link = nullptr;
  std::unique_ptr<UguiItemGrid> grid;
};


// An empty window whose popup slot holds an item's detail popup.
class BenchPopupWindow : public FeatureWindow {
 public:
  // Builds the popup by hand, with its lines, buttons and market listing already in place, instead
  // of going through the code that opens one in the game. Items 0 and 1 refer to templates by
  // index, so the benchmark sets up its two templates before it makes this window.
  explicit BenchPopupWindow(MainScreen* owner) : FeatureWindow(owner) {
    SetWindowSize(300, 220);
    auto item = std::make_shared<Item>(0);
    item->level = 20;
    detail = std::make_shared<ItemInfoPopup>();
    // The popup refers back to this window through a plain this pointer while the window owns the
    // popup through shared pointers, so the window has to outlive any use of that link.
    detail->parent = this;
    detail->SetXY(20, 20);
    detail->SetSize(200, 180);
    detail->item = item;
    // Colours pair with the texts below by index. The values with 0xFF on top are larger than an
    // int32_t can hold, so they are written unsigned and cast; without the cast the braces would
    // reject them as narrowing. -1 is the bit pattern 0xFFFFFFFF.
    const int32_t colors[] = {-1,
                              static_cast<int32_t>(0xFF36F1A4u),
                              static_cast<int32_t>(0xFFFFCBFFu),
                              static_cast<int32_t>(0xFFFFB837u),
                              static_cast<int32_t>(0xFF9AD0FFu),
                              -1};
    // The fifth text carries c# colour marks inside the string, so its colour changes within the
    // line, in contrast to the others, which rely on the colour given beside them.
    const char16_t* texts[] = {u"Tấn công: 1.250",
                               u"Hút máu +3%",
                               u"Vô cực: chí mạng +12%",
                               u"Thiên: né tránh +5%",
                               u"c#ff0000Khóa c#ffffffgiao dịch",
                               u"Hạn dùng: 7 ngày"};
    // The bound of 6 is the length of both arrays. A line added to one needs an entry in the other
    // and a higher bound.
    for (int32_t i = 0; i < 6; ++i) detail->lines.emplace_back(texts[i], colors[i], 0);
    detail->textView = std::make_shared<ScrollView>(1, 0, 0, 200, 120, 14, 9);
    // Equal to the 14 given to the ScrollView as its sixth argument, so the text starts away from
    // its top.
    detail->textView->scrollOffset = 14;
    detail->highlightedStarIndex = 3;
    detail->marketListing = std::make_shared<MarketListing>();
    detail->marketListing->item = std::make_shared<Item>(1);
    // Two buttons at x 20 and 110. With a width of 70 that leaves 20 pixels between them.
    for (int32_t i = 0; i < 2; ++i) {
      auto button = std::make_shared<Button>(20 + i * 90, 150, 0, 0, i == 0 ? u"Dùng" : u"Bán", this, 1, 7);
      button->width = 70;
      button->height = 22;
      detail->actionButtons.push_back(button);
    }
    // The same popup goes in twice: as a control and in the window's popup slot. With the detail
    // member that makes three shared references to one object.
    controls.push_back(detail);
    popup = detail;
  }
  std::shared_ptr<ItemInfoPopup> detail;
};

// Contributes no elements of its own, so what the scene costs beyond the bare window comes from
// the popup. The benchmark looks under this view's root for a shown ItemInfoPopup to confirm that
// the popup is drawn there.
class BenchPopupView : public UguiWindowView<BenchPopupWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Bench Popup View"; }
  void BuildContent(Node*) override {}
};

// Google Benchmark may call a benchmark function more than once while it settles the number of
// iterations, so the set-up runs again each time. Fonts, pictures and the target size are prepared
// first, then the window is put on the stack and its view registered, and measuring comes last.
void BM_SteadyBoundView(benchmark::State& state) {
  // Has to come before the fonts are created: a path resolved earlier would not see the override.
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  // Icon 900 is the one that BenchView places in its content. Pictures are made in memory at a
  // fixed size, and assigning by key means a repeated run replaces the entry.
  IconManager::clientIcons[900] = Picture(64, 48);
  IconManager::clientIcons[713] = Picture(40, 40);
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  const auto& screen = bench.screen;
  auto window = std::make_shared<BenchWindow>(screen.get());
  window->SetWindowSize(220, 120);
  // The screen's stack now shares ownership of the window with the local variable. The window in
  // turn holds just the plain screen pointer it was built with.
  screen->windowStack.push_back(window);
  // Ties the window class to a factory that makes a new view on each call. It must be registered
  // before measuring starts, because the frames find the view through this registry.
  UguiViews::Register<BenchWindow>([] { return std::make_shared<BenchView>(); });
  MeasureSteadyFrames(state, renderer, *window);
}
// One iteration covers 600 frames, so divide the reported time by 600 to get a frame: 6 ms per
// iteration is 0.01 ms per frame.
BENCHMARK(BM_SteadyBoundView)->Unit(benchmark::kMillisecond);

void BM_SteadyTabbedControlsView(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  // Some of these ids, namely 7, 716 and 36, are also the style numbers BenchTabbedWindow gives
  // its buttons. A new style in that array may need its pictures added here.
  for (const int32_t id : {7, 370, 76, 78, 234, 35, 44, 716, 36})
    IconManager::clientIcons[id] = Picture(64, 32);
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  const auto& screen = bench.screen;
  auto window = std::make_shared<BenchTabbedWindow>(screen.get());
  screen->windowStack.push_back(window);
  UguiViews::Register<BenchTabbedWindow>([] { return std::make_shared<BenchTabbedView>(); });
  MeasureSteadyFrames(state, renderer, *window);
}
BENCHMARK(BM_SteadyTabbedControlsView)->Unit(benchmark::kMillisecond);

void BM_SteadyRichTextAndItemGridView(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  // Includes 5, the grid's empty icon, and 1000 to 1003, the icons given to the item templates
  // below.
  for (const int32_t id : {5, 44, 53, 1000, 1001, 1002, 1003, 752, 753, 754, 755})
    IconManager::clientIcons[id] = Picture(64, 64);
  auto& templates = DataCenter::GetInstance().itemTemplates;
  for (int16_t i = 0; i < 4; ++i) {
    templates.push_back(std::make_shared<ItemTemplate>());
    // The sum is computed as int, hence the cast back to the 16-bit field. The results 1000 to
    // 1003 are the keys under which the pictures were just stored.
    templates.back()->idIcon = static_cast<int16_t>(1000 + i);
    templates.back()->type = 20;
  }
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  const auto& screen = bench.screen;
  auto window = std::make_shared<BenchItemsWindow>(screen.get());
  screen->windowStack.push_back(window);
  UguiViews::Register<BenchItemsWindow>([] { return std::make_shared<BenchItemsView>(); });
  MeasureSteadyFrames(state, renderer, *window);
}
BENCHMARK(BM_SteadyRichTextAndItemGridView)->Unit(benchmark::kMillisecond);

void BM_SteadyInputControlsView(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {8, 9, 10, 11, 12, 14, 67, 305, 50, 84, 5, 44, 53, 1000, 1001, 1002, 1003})
    IconManager::clientIcons[id] = Picture(16, 16);
  // Comes before the window is made, since the gallery's items refer to templates. The icons 1000
  // to 1003 in the list above are supplied alongside.
  Testing::WidgetGalleryWindow::AddItemTemplates();
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  const auto& screen = bench.screen;
  auto window = std::make_shared<Testing::WidgetGalleryWindow>(screen.get());
  screen->windowStack.push_back(window);
  UguiViews::Register<Testing::WidgetGalleryWindow>(
      [] { return std::make_shared<Testing::WidgetGalleryView>(); });
  // The focused box keeps its caret shown.
  DataCenter::GetInstance().gameTick = 76;
  // No per-frame callback is passed, so nothing here advances the tick and it keeps the value set
  // above throughout the run.
  MeasureSteadyFrames(state, renderer, *window);
}
BENCHMARK(BM_SteadyInputControlsView)->Unit(benchmark::kMillisecond);

void BM_SteadyItemInfoPopup(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {7, 53, 55, 56, 420, 545, 546, 547, 548, 549, 827, 1000, 1001})
    IconManager::clientIcons[id] = Picture(32, 32);
  auto& templates = DataCenter::GetInstance().itemTemplates;
  // The popup's items look their templates up by index 0 and 1. Clearing first makes the two
  // pushed templates land exactly there; after leftovers from another benchmark they would be
  // appended further back.
  templates.clear();
  for (int16_t i = 0; i < 2; ++i) {
    templates.push_back(std::make_shared<ItemTemplate>());
    templates.back()->idIcon = static_cast<int16_t>(1000 + i);
    // Template 0, used for the described item, differs in type from template 1, which is used for
    // the item in the market listing.
    templates.back()->type = static_cast<int8_t>(i == 0 ? 1 : 20);
    templates.back()->name = i == 0 ? u"Kiếm Thần Long" : u"Đá";
  }
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  const auto& screen = bench.screen;
  // Built after the templates and the icons, because its constructor already creates items with
  // ids 0 and 1.
  auto window = std::make_shared<BenchPopupWindow>(screen.get());
  screen->windowStack.push_back(window);
  UguiViews::Register<BenchPopupWindow>([] { return std::make_shared<BenchPopupView>(); });
  // The shine, the glint and the radiant stars move with the tick; the warm-up
  // shows every state of them once (the longest cycle is 42 ticks), each
  // character's element being laid out the first time it shows.
  MeasureSteadyFrames(
      state, renderer, *window, [] { ++DataCenter::GetInstance().gameTick; }, 600);
  // 1 when the popup is shown through its widget.
  const auto view = UguiViews::BoundViewOf(window.get());
  // Read after the measured frames, so the search adds nothing to their counts. A missing view
  // gives 0 instead of a crash, because the null test comes before the call to Root.
  state.counters["popupWidget"] = view && FindShown(view->Root(), "ItemInfoPopup") ? 1 : 0;
}
BENCHMARK(BM_SteadyItemInfoPopup)->Unit(benchmark::kMillisecond);

void BM_SteadyHudKitScene(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  // The icon map is shared by the whole process and still holds what earlier benchmarks stored.
  // Emptying it leaves the scene with just the pictures it lists itself.
  IconManager::clientIcons.clear();
  // Id, width and height come from the scene's own list, so the pictures keep the sizes that the
  // scene is laid out for.
  for (const auto& [id, w, h] : Testing::HudKitScene::Icons())
    IconManager::clientIcons[static_cast<int16_t>(id)] = Picture(w, h);
  // Stored separately from the list, as a narrow picture of 4 by 24.
  IconManager::clientIcons[Testing::HudKitScene::StripIcon] = Picture(4, 24);
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  const auto& screen = bench.screen;
  auto window = std::make_shared<Testing::HudKitSceneWindow>(screen.get());
  screen->windowStack.push_back(window);
  UguiViews::Register<Testing::HudKitSceneWindow>(
      [] { return std::make_shared<Testing::HudKitSceneView>(); });
  // Sets the shared tick explicitly because other benchmarks advance it. The frames then start
  // from the same state whatever ran before.
  DataCenter::GetInstance().gameTick = 71;
  MeasureSteadyFrames(state, renderer, *window);
}
BENCHMARK(BM_SteadyHudKitScene)->Unit(benchmark::kMillisecond);

// The retained HUD and the notices over the busy map (WorldScene.h), the game
// screen's HUD built by its first ticks and a notice on show in each channel,
// drawn as the paint pass draws them: the HUD view in place of the legacy HUD,
// then the overlay.
void BM_SteadyRetainedHud(benchmark::State& state) {
  Nuvero::Engine::Platform::MainThread::InitializeOnLoad();
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(1280, 720);
  // Drops the game screen singleton left by an earlier run, so the instance fetched next starts
  // fresh. Init runs just when that new screen has no top window yet.
  GameScreen::ResetForTests();
  const auto screen = GameScreen::GetInstance();
  if (screen->GetTopWindow() == nullptr) screen->Init();
  Nuvero::Bench::BuildWorldScene(*screen);
  auto& data = DataCenter::GetInstance();
  // Changed after the world scene is built, while the width stays as the data holds it. SetSize
  // then gives the screen the same pair, so the two do not disagree.
  data.heightScreen = 720;
  screen->SetSize(data.widthScreen, data.heightScreen);
  screen->initialImagePurgeDone = true;
  data.currentScreen = screen;
  // The channels find the screen through this hook. The plain pointer stays valid after the
  // temporary shared pointer is gone because the singleton keeps its own reference. The hook is
  // set back to null at the end.
  ScreenNoticeChannel::gameScreen = [] {
    return static_cast<const MainScreen*>(GameScreen::GetInstance().get());
  };
  // The game's ticks run here and are absent from the measured frame, so the world does not move
  // while allocations are counted. In each tick the camera is updated before the screen.
  for (int i = 0; i < 10; ++i) {
    screen->UpdateCamera();
    screen->Update();
  }
  for (ScreenNoticeChannel* channel : std::initializer_list<ScreenNoticeChannel*>{
           &TopNotice::GetInstance(), &ToastMessage::GetInstance(), &WorldChatBanner::GetInstance(),
           &MapNameBanner::GetInstance()}) {
    // A message is queued first and then brought on show by ShowNext, so each of the four channels
    // has something to draw from the first frame.
    channel->AddMessage(u"Chào mừng đến Làng", nullptr, -1);
    channel->ShowNext();
  }
  // Starts the banner with its revealed width equal to its full width, not partway through.
  WorldChatBanner::GetInstance().revealWidth = WorldChatBanner::GetInstance().width;
  // Made once outside the frame and captured by reference, so no frame constructs a Graphics of
  // its own.
  Graphics g;
  // Where the allocations of the frames fall: the HUD view's render and the overlay's.
  uint64_t hudAllocations = 0;
  uint64_t overlayAllocations = 0;
  // Splits a frame's allocations with three readings of the global counter. If they read 100, 104
  // and 105, the HUD gets 4 and the overlay 1. What the registry's update or the late phase
  // allocates falls before the first reading and shows up in neither share.
  const auto frame = [&] {
    renderer.BeginFrame();
    UguiViews::Update();
    Nuvero::Engine::Platform::RetainedBehaviour::RunLatePhase();
    UguiHud::BeginFrame();
    const uint64_t before = allocations.load();
    UguiHud::RenderHud(*screen, g);
    // Closes the window part before the second reading, so its cost is booked with the HUD and not
    // with the overlay.
    UguiHud::EndWindows();
    const uint64_t between = allocations.load();
    UguiHud::RenderOverlays(*screen, g, 40);
    hudAllocations += between - before;
    overlayAllocations += allocations.load() - between;
  };
  // The frame closure is passed directly, since this scene needs its own sequence of calls and not
  // the one that serves a single window. The 10 warm-up frames reappear in the frame total below.
  MeasureFrames(state, frame, 10);
  // Counts the warm-up frames as well, because the closure adds to its sums from the first call
  // on. With 2 iterations that is 1210 frames, so 605 allocations made just in the warm-up would
  // show as 0.5 per frame. Keep the 10 equal to the argument above.
  const auto frames = static_cast<double>(state.iterations()) * 600 + 10;
  state.counters["hudAllocationsPerFrame"] = static_cast<double>(hudAllocations) / frames;
  state.counters["overlayAllocationsPerFrame"] = static_cast<double>(overlayAllocations) / frames;
  // The null test must come first: without a HUD view the counter reports 0 and IsShown is not
  // called.
  state.counters["hudShown"] = UguiHud::HudView() != nullptr && UguiHud::HudView()->IsShown() ? 1 : 0;
  state.counters["overlayElements"] =
      UguiHud::OverlayView() != nullptr ? static_cast<double>(UguiHud::OverlayView()->ElementCount()) : 0;
  // The hook and the channels are shared by the whole process, so both are put back before another
  // benchmark runs. Otherwise its frames could still find this screen or these messages.
  ScreenNoticeChannel::gameScreen = nullptr;
  for (ScreenNoticeChannel* channel : std::initializer_list<ScreenNoticeChannel*>{
           &TopNotice::GetInstance(), &ToastMessage::GetInstance(), &WorldChatBanner::GetInstance(),
           &MapNameBanner::GetInstance()})
    channel->Clear();
}
BENCHMARK(BM_SteadyRetainedHud)->Unit(benchmark::kMillisecond);

// The player's character window on side tab `sideTab`, with sub tab `subTab` of sub tab bar
// `subTabBar`, through its retained view; `beforeFrame` as in MeasureSteadyFrames. The window has
// three skills, the second one described in its open popup; on the inner-power side tab the game
// screen has two slots.
void MeasureCharacterSideTab(benchmark::State& state, int32_t sideTab, int32_t subTabBar, int32_t subTab,
                             void (*beforeFrame)(), int warmUpFrames) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {8, 9, 10, 11, 16, 53, 55, 56, 60, 61, 24, 5, 6, 7, 12, 14})
    IconManager::clientIcons[id] = Picture(16, 16);
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  // The player is a singleton, so what is set here outlasts the function. The lists are assigned
  // or cleared, not appended to, which keeps a repeated run from piling up entries.
  auto& me = *Character::GetInstance();
  me.name = u"Sasuke";
  me.arrItemBody.assign(19, nullptr);
  me.arrItemBody2.assign(19, nullptr);
  me.arrItemHoaQuang.assign(3, nullptr);
  me.hopTheLevel = 3;
  // The fusion cell's item comes from the disciple's hooks, with its template known.
  TabTroThu::InstallCharacterWindowHooks();
  auto& templates = DataCenter::GetInstance().itemTemplates;
  // Grows the table but never shrinks it, so templates of other scenes survive. An index is valid
  // when it is below the size, hence the + 1. Since the test looks at ITEM_MANH_DE_TU alone,
  // ITEM_CAM_THUAT has to be the smaller id.
  if (templates.size() <= HopTheInfo::ITEM_MANH_DE_TU) templates.resize(HopTheInfo::ITEM_MANH_DE_TU + 1);
  for (const int32_t id : {HopTheInfo::ITEM_CAM_THUAT, HopTheInfo::ITEM_MANH_DE_TU})
    templates[static_cast<size_t>(id)] = std::make_shared<ItemTemplate>(id);
  me.selectCaiTrang = CharacterWindow::DisplayOptionMask(0);
  me.arrItemBag.assign(45, nullptr);
  // Leaves the player without a pet, which is the state the notice benchmark needs on the pet sub
  // tab.
  me.arrItemPet.clear();
  me.danhHieuList.clear();
  for (int32_t i = 0; i < 3; ++i) {
    auto title = std::make_shared<DanhHieu>();
    title->name = u"Danh hiệu nhẫn giả";
    // The title at index 1 gets an expiry time and the other two get -1, so the list holds entries
    // of both sorts.
    title->expireTime = i == 1 ? 1700000000 : -1;
    me.danhHieuList.push_back(title);
  }
  me.selectDanhHieu = 1;
  auto& skillTemplates = DataCenter::GetInstance().skillTemplates;
  // Four places for three templates: each is stored under its own id from 1 to 3, so index 0 stays
  // null.
  skillTemplates.assign(4, nullptr);
  std::vector<std::shared_ptr<Skill>> skills;
  for (int16_t id = 1; id <= 3; ++id) {
    auto templ = std::make_shared<SkillTemplate>(id);
    templ->name = u"Hỏa Độn Hào Hỏa Cầu";
    templ->levelMax = 5;
    // Gives the icon ids 5, 6 and 7, which have pictures in the list at the top of the function.
    // More skills would need further ids there.
    templ->idIcon = static_cast<int16_t>(4 + id);
    skillTemplates[static_cast<size_t>(id)] = templ;
    auto skill = std::make_shared<Skill>();
    skill->idTemplate = id;
    // Skill 1 gets level 5, equal to levelMax, while skills 2 and 3 get levels 2 and 3. The list
    // thus has one skill at its top level and two below it.
    skill->level = static_cast<int8_t>(id == 1 ? 5 : id);
    skills.push_back(skill);
  }
  // Remembered because it decides two things: whether the game screen is filled now and whether it
  // is reset at the end. The other side tabs leave the game screen alone.
  const bool slots = sideTab == CharacterWindow::NoiTaiSideTab;
  if (slots) {
    // The two slots differ in their first argument, and just the second has a name and a
    // description. Setting noiTaiPage to 1 further down selects that second one, whose long text
    // has to be wrapped.
    GameScreen::GetInstance()->arrNoiTaiSlot = {
        std::make_shared<NoiTaiSlot>(false, 0, u"", u"", 1000, 500000, 200),
        std::make_shared<NoiTaiSlot>(true, 14, u"Hỏa Tâm",
                                     u"Tăng 5% sát thương hệ Hỏa cho mọi chiêu thức khi máu dưới một nửa",
                                     2000, 0, 30)};
  }
  // Made after the player, templates and skills are ready, so the window starts from finished
  // data.
  auto window = MakeBagTabWindow<CharacterWindow>(bench.screen.get(), Character::GetInstance(), skills);
  // The side tab is chosen through SelectTab, whereas the sub tab is written straight into the tab
  // list of the requested bar. subTabBar must therefore be a valid index into subTabBars.
  window->sideTabBar->SelectTab(sideTab);
  window->subTabBars[static_cast<size_t>(subTabBar)]->tabs->selectedIndex = subTab;
  // Fills as many stats as the window has, with 1250, 2500, 3750 and so on, so the rows show
  // different values. The factor is widened to 64 bits before the multiplication.
  for (size_t i = 0; i < window->attackStats.size(); ++i)
    window->attackStats[i] = 1250 * static_cast<int64_t>(i + 1);
  // Set whichever side tab is measured; it matters when the display options are the ones shown.
  window->GetListViews(CharacterWindow::DisplaySideTab)[0]->selectedIndex = 2;
  window->skillPoints = 3;
  window->noiTaiPage = 1;
  if (sideTab == CharacterWindow::SkillSideTab) {
    // The description shown by its retained widget, as in the client.
    UguiControlWidgets::RegisterWidget<SkillInfoPopup, UguiSkillInfoPopupWidget>();
    // Index 1 is the second skill, with id 2 and level 2. The widget for the popup is registered
    // before the popup is opened.
    window->OpenSkillInfo(1, *window->GetListViews(CharacterWindow::SkillSideTab)[0]);
  }
  bench.screen->windowStack.push_back(window);
  UguiCharacterViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window, beforeFrame, warmUpFrames);
  // The window leaves the stack first and the registry is then updated once more, while the window
  // and the screen still exist. Both are destroyed at the end of the function, after that update.
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  // Reset just for the run that put slots there, which keeps them from reaching a later benchmark.
  if (slots) GameScreen::ResetForTests();
  skillTemplates.clear();
}

// Side tab `sideTab`, on the summary with sub tab `subTab` of its sub tab bar.
void MeasureCharacterView(benchmark::State& state, int32_t sideTab, int32_t subTab, void (*beforeFrame)(),
                          int warmUpFrames) {
  // Passes bar 1 whatever the side tab is. The callers for the other side tabs give sub tab 0, so
  // the value matters for the summary, where 0 picks the titles and 2 the pet.
  MeasureCharacterSideTab(state, sideTab, 1, subTab, beforeFrame, warmUpFrames);
}

void BM_SteadyCharacterViewTitles(benchmark::State& state) {
  // No callback is given, so the tick stands still and 5 warm-up frames are enough to lay out a
  // picture that does not change.
  MeasureCharacterView(state, CharacterWindow::SummarySideTab, 0, nullptr, 5);
}
BENCHMARK(BM_SteadyCharacterViewTitles)->Unit(benchmark::kMillisecond);

// The potential side tab's attack list: seventeen rows formatted once, then taken from the cache.
void BM_SteadyCharacterViewAttackList(benchmark::State& state) {
  // Skips MeasureCharacterView because that helper is tied to sub tab bar 1; this list is sub tab
  // 1 of bar 0.
  MeasureCharacterSideTab(state, CharacterWindow::PotentialSideTab, 0, 1, nullptr, 5);
}
BENCHMARK(BM_SteadyCharacterViewAttackList)->Unit(benchmark::kMillisecond);

// The notice's fourteen characters shine in turn; the warm-up lays it out once.
void BM_SteadyCharacterViewNotice(benchmark::State& state) {
  // The callback captures nothing, which is what allows the lambda to convert to the plain
  // function pointer the helper takes. It raises the tick by one before a frame, so the text
  // really changes during the measurement.
  MeasureCharacterView(
      state, CharacterWindow::SummarySideTab, 2, [] { ++DataCenter::GetInstance().gameTick; }, 60);
}
BENCHMARK(BM_SteadyCharacterViewNotice)->Unit(benchmark::kMillisecond);

// The skill side tab: the points, three skill rows and the outline of the described skill.
void BM_SteadyCharacterViewSkills(benchmark::State& state) {
  MeasureCharacterView(state, CharacterWindow::SkillSideTab, 0, nullptr, 5);
}
BENCHMARK(BM_SteadyCharacterViewSkills)->Unit(benchmark::kMillisecond);

// The own inner-power side tab on an opened slot with a wrapped description and two prices.
void BM_SteadyCharacterViewNoiTai(benchmark::State& state) {
  MeasureCharacterView(state, CharacterWindow::NoiTaiSideTab, 0, nullptr, 5);
}
BENCHMARK(BM_SteadyCharacterViewNoiTai)->Unit(benchmark::kMillisecond);

// The sets and the display options around the live body, whose pose turns every eight ticks: the
// warm-up paints both poses.
void BM_SteadyCharacterViewMainSet(benchmark::State& state) {
  // With one tick per frame, 60 warm-up frames span seven full stretches of eight ticks. Both
  // poses have then been painted before counting starts, and their first-time cost stays out of
  // the result.
  MeasureCharacterView(
      state, CharacterWindow::EquipmentSideTab, 0, [] { ++DataCenter::GetInstance().gameTick; }, 60);
}
BENCHMARK(BM_SteadyCharacterViewMainSet)->Unit(benchmark::kMillisecond);

void BM_SteadyCharacterViewBackupSet(benchmark::State& state) {
  // Differs from the main set in the side tab alone, so a gap between the two results comes from
  // the content of the tab. The player's 19 slots are empty in both.
  MeasureCharacterView(
      state, CharacterWindow::BackupSideTab, 0, [] { ++DataCenter::GetInstance().gameTick; }, 60);
}
BENCHMARK(BM_SteadyCharacterViewBackupSet)->Unit(benchmark::kMillisecond);

void BM_SteadyCharacterViewDisplay(benchmark::State& state) {
  // The tick moves here as well because the live body is drawn beside the options. Row 2 of the
  // option list was selected by the shared set-up.
  MeasureCharacterView(
      state, CharacterWindow::DisplaySideTab, 0, [] { ++DataCenter::GetInstance().gameTick; }, 60);
}
BENCHMARK(BM_SteadyCharacterViewDisplay)->Unit(benchmark::kMillisecond);

void BM_SteadyBagView(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {10, 11, 26, 27, 53, 54, 55, 56, 60, 61})
    IconManager::clientIcons[id] = Picture(16, 16);
  // Four item templates, with their icons.
  auto& templates = DataCenter::GetInstance().itemTemplates;
  // Enlarges the table if needed and leaves a longer one as it is. In the loop a missing template
  // is created, while an existing one is reused with its icon and type overwritten, so the scene
  // looks the same after any other benchmark.
  if (templates.size() < 4) templates.resize(4);
  for (size_t i = 0; i < 4; ++i) {
    if (!templates[i]) templates[i] = std::make_shared<ItemTemplate>();
    templates[i]->idIcon = static_cast<int16_t>(1000 + i);
    templates[i]->type = 20;
    IconManager::clientIcons[static_cast<int32_t>(1000 + i)] = Picture(64, 64);
  }
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  auto& me = *Character::GetInstance();
  me.arrItemBag.assign(45, nullptr);
  // Puts items into slots 0, 3, 6 and so on up to 33, leaving gaps between them and slots 34 to 44
  // empty. The item for i = 5 has template 1, amount 15 and slot 15, and is the one built with
  // true as second argument.
  for (int32_t i = 0; i < 12; ++i) {
    auto item = std::make_shared<Item>(i % 4, i == 5);
    item->amount = i * 3;
    // The item's own index has to name the slot it is stored in, so both use i * 3.
    item->index = i * 3;
    me.arrItemBag[static_cast<size_t>(i * 3)] = item;
  }
  // The third place is empty, so the extension row is drawn with filled and free cells.
  me.arrItemExtend = {std::make_shared<Item>(1), std::make_shared<Item>(2, true), nullptr};
  // Four amounts of different lengths, so the money texts are not all laid out at one width.
  me.bac = 1250000;
  me.bacKhoa = 32500;
  me.vang = 4800;
  me.vangKhoa = 150;
  auto window = MakeBagTabWindow<BagWindow>(bench.screen.get());
  bench.screen->windowStack.push_back(window);
  UguiBaseViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
}
BENCHMARK(BM_SteadyBagView)->Unit(benchmark::kMillisecond);

// The chat window on its general tab with every log full (the store keeps the newest lines), the
// emoticon picker open over it.
void BM_SteadyChatView(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {5, 24, 33, 38, 39, 60, 84, 461, 462, 463, 464, 465})
    IconManager::clientIcons[id] = Picture(16, 16);
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  Character::GetInstance()->name = u"Hiro";
  const std::u16string texts[] = {u"Ai đi săn sói ở Làng Lá không? :)", u"c#yellowBán c#whitekiếm cấp 20",
                                  u"Bạn nhận được 1.500 Bạc", u"ok :D"};
  const std::u16string senders[] = {u"Lan", u"Minh", u"Tuấn", u"Thông báo"};
  auto window = std::make_shared<ChatWindow>(bench.screen.get(), 0);
  // Spreads 120 messages over three channels, 40 each. Since 3 and 4 share no factor, each channel
  // receives all four senders and texts. Message 7 goes to channel 1 as "ok :D 7"; the last digit
  // makes repeats of a text differ.
  for (int i = 0; i < 120; ++i)
    ChatLogView::AddMessage(i % 3, senders[i % 4], texts[i % 4] + u" " + std::u16string(1, u'0' + i % 10));
  // The messages went into the store after the window was built, so the window is told to take
  // them up before the frames start.
  window->RefreshChannel();
  // Placed relative to the emoticon button, 86 to the left and 88 above, so the picker follows if
  // the window's layout moves.
  auto picker = std::make_shared<EmoticonPickerPopup>(window->emoticonButton->cx - 86,
                                                      window->emoticonButton->cy - 88, 6003, window.get());
  // The picker is both the window's popup and one of its controls. Both references are set, as
  // with the item detail popup.
  window->popup = picker;
  window->AddControl(picker);
  bench.screen->windowStack.push_back(window);
  UguiSocialViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  // Reports how many lines the selected log really holds, which shows the size of the measured
  // case after the store has applied its limit.
  state.counters["lines"] = static_cast<double>(window->SelectedLogView()->lines.size());
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  // The log store is static and would otherwise carry these messages into the next run.
  ChatLogView::ResetStoreForTests();
}
BENCHMARK(BM_SteadyChatView)->Unit(benchmark::kMillisecond);

// The party window's friends tab with 50 friends, a third of them online, a few invitations.
void BM_SteadyFriendsView(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {4, 5, 24, 55, 56, 60, 84, 302, 303, 304})
    IconManager::clientIcons[id] = Picture(16, 16);
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  Character::GetInstance()->name = u"Hiro";
  const auto game = GameScreen::GetInstance();
  game->vFriend.clear();
  for (int i = 0; i < 50; ++i) {
    auto entry = std::make_shared<Friend>();
    // Letter and digit together keep the 50 names distinct: friend 1 ends in B0 and friend 27 in
    // B1. The digit is i / 26, which would stop being a decimal digit at 260 friends.
    entry->name = u"Bạn " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                  std::u16string(1, static_cast<char16_t>(u'0' + i / 26));
    // Status 2 goes to 8 of the 50 friends (0, 7, 14 up to 49), and the online flag to 17 of them.
    // The two cycles differ, so online and offline friends occur in both groups.
    entry->status = static_cast<int8_t>(i % 7 == 0 ? 2 : 1);
    entry->isOnline = i % 3 == 0;
    game->vFriend.push_back(entry);
  }
  auto window = std::make_shared<PartyWindow>(bench.screen.get());
  window->SelectTab(PartyWindow::FriendsTab);
  // The friends were put on the game screen by hand, so the window's own list is rebuilt from them
  // before a row is selected.
  window->RebuildFriendList();
  window->friendsView->selectedIndex = 2;
  bench.screen->windowStack.push_back(window);
  UguiSocialViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  // Counts the window's rebuilt list, not the 50 entries on the game screen, so a scene that came
  // out empty or filtered can be told from a fast one.
  state.counters["rows"] = static_cast<double>(window->friends.size());
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  game->vFriend.clear();
}
BENCHMARK(BM_SteadyFriendsView)->Unit(benchmark::kMillisecond);

// The clan window's members section with 40 members in the full view.
void BM_SteadyClanMembersView(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {4, 5, 24, 55, 56, 60, 61, 84, 92, 302, 304, 584})
    IconManager::clientIcons[id] = Picture(16, 16);
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  Character::GetInstance()->name = u"Hiro";
  // Gives the player a clan for the duration of the benchmark. It is taken away again at the end,
  // since the player is shared by the whole process.
  Character::GetInstance()->clanInfo = std::make_shared<ClanTag>();
  ClanInfoRecord record;
  record.clanName = u"Rồng Lửa";
  record.clanLevel = 5;
  for (int i = 0; i < 40; ++i) {
    MemberInfo member;
    // The first member carries the player's own name. The letters repeat after 26, so member 27
    // has the same name as member 1; the rows do not rely on names being unique.
    member.name = i == 0 ? u"Hiro" : u"Thành viên " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
    member.level = static_cast<int16_t>(10 + i);
    // Member 0 gets role 5, members 1 and 2 get role 3 and the other 37 get role 0, so the list
    // shows three different ranks.
    member.clanRole = static_cast<int8_t>(i == 0 ? 5 : i < 3 ? 3 : 0);
    member.weeklyContribution = 100 * i;
    member.contribution = 2500 * i;
    member.isOnline = i % 2 == 0;
    // True for members 4, 13, 22 and 31. Members 4 and 22 are online and the other two are not, so
    // the ban is shown in both states.
    member.isChatBanned = i % 9 == 4;
    record.members.push_back(member);
  }
  auto window = std::make_shared<ClanWindow>(bench.screen.get());
  // The record has to be applied before the members section is opened and its list rebuilt, as
  // that is where the rows come from.
  window->ApplyRecord(record);
  window->clanTabBar->SelectTab(ClanWindow::MembersSection);
  window->RebuildMemberList();
  bench.screen->windowStack.push_back(window);
  UguiSocialViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  state.counters["rows"] = static_cast<double>(window->shownMembers.size());
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  Character::GetInstance()->clanInfo.reset();
}
BENCHMARK(BM_SteadyClanMembersView)->Unit(benchmark::kMillisecond);

// The quest book on its main tab: a taken task with its steps, a note and the reward row of its
// four currencies, over the rows of the tab column.
void BM_SteadyQuestView(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {5, 44, 53, 55, 56, 1000, 1001, 1002, 1003})
    IconManager::clientIcons[id] = Picture(32, 32);
  auto& data = DataCenter::GetInstance();
  // Makes the table exactly 200 long, so ids 163 and 190 to 192 can be written by index. Places
  // added by the resize are null.
  data.itemTemplates.resize(200);
  for (int16_t id = 190; id <= 192; ++id) {
    data.itemTemplates[static_cast<size_t>(id)] = std::make_shared<ItemTemplate>();
    // Maps ids 190, 191 and 192 to icons 1000, 1001 and 1002. Id 163 takes 1003, which completes
    // the four pictures registered above.
    data.itemTemplates[static_cast<size_t>(id)]->idIcon = static_cast<int16_t>(1000 + id - 190);
  }
  data.itemTemplates[163] = std::make_shared<ItemTemplate>();
  data.itemTemplates[163]->idIcon = 1003;
  auto task = std::make_shared<Task>();
  task->name = u"Diệt sói";
  task->STR3 = u"Sói ở phía đông làng";
  task->amountExp = 1200;
  task->amountVangKhoa = 5;
  task->amountBac = 3000;
  task->amountBacKhoa = 800;
  // The step at index 1 is the one with a nonzero requirement. It pairs with idStep 1 and
  // idRequire 4 set on the game screen below, a step underway at 4 of 10 with one step before it
  // and one after it.
  for (int32_t require : {0, 10, 0}) {
    auto step = std::make_shared<Step>();
    step->name = u"Săn sói xám";
    step->require = require;
    step->idNpc = -1;
    task->vStep.push_back(step);
  }
  // Replaces the whole list, so the task sits at index 0, the value taskId is given below.
  data.tasks = {task};
  GameScreen::ResetForTests();
  const auto game = GameScreen::GetInstance();
  game->taskId = 0;
  game->idStep = 1;
  game->idRequire = 4;
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  // The window's constructor takes a message, and this one has an empty body, so the content comes
  // from the task data prepared above.
  Nuvero::Game::Message open(122, {});
  auto window = std::make_shared<QuestWindow>(bench.screen.get(), open);
  window->tabBar->SelectTab(QuestWindow::MainTab);
  bench.screen->windowStack.push_back(window);
  UguiWelfareViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  state.counters["rows"] = static_cast<double>(window->SelectedTabRows().size());
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  data.tasks.clear();
  GameScreen::ResetForTests();
}
BENCHMARK(BM_SteadyQuestView)->Unit(benchmark::kMillisecond);
// The map window on each of its tabs (the argument): nine zones, three world nodes, two held
// territories with the clans' statistics, and the quick finder's list.
void BM_SteadyMapView(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {-7, 0, 5, 22, 23, 55, 56, 84, 395, 396, 398})
    IconManager::clientIcons[id] = Picture(16, 16);
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  auto& data = DataCenter::GetInstance();
  data.mapTemplates.clear();
  // The three templates have ids 0 to 2, the same values the world nodes below use as mapId, so
  // each node has a map with a name.
  for (int16_t id = 0; id < 3; ++id) {
    auto templ = std::make_shared<MapTemplate>(id);
    templ->name = u"Làng Lá";
    data.mapTemplates.push_back(templ);
  }
  data.worldMapNodes.clear();
  for (int16_t i = 0; i < 3; ++i) {
    auto node = std::make_shared<WorldMapNode>();
    node->mapId = i;
    node->x = static_cast<int16_t>(60 + 40 * i);
    node->y = static_cast<int16_t>(50 + 20 * i);
    data.worldMapNodes.push_back(node);
  }
  auto game = GameScreen::GetInstance();
  game->mapID = 0;
  // The same record type serves two lists, and mapIdOrCount changes its meaning between them: 80
  // and 79 in the owners' list are map ids, while the 1 in the counts' list is a number of
  // territories.
  auto clan = [](const std::u16string& name, int32_t mapOrCount) {
    auto entry = std::make_shared<ClanTerritory>();
    entry->clanName = name;
    entry->mapIdOrCount = mapOrCount;
    return entry;
  };
  game->territoryOwners = {clan(u"Mây", 80), clan(u"Gió", 79)};
  game->clanTerritoryCounts = {clan(u"Mây", 1), clan(u"Gió", 1)};
  Character::GetInstance()->SetXY(500, 300);
  auto window = MapWindow::Create(bench.screen.get());
  // Sets nine zones with 0, 4, 8 up to 32 players. The grid is rebuilt after that, since it has to
  // reflect both the number of zones and their counts.
  window->zones.assign(9, ZonePopulation{});
  for (size_t k = 0; k < 9; ++k) window->zones[k].playerCount = static_cast<int32_t>(k * 4);
  window->RebuildZoneGrid();
  window->selectedWorldNode = 1;
  // The tab number is the benchmark's argument, so it must be one of the window's tab indexes. The
  // registration below supplies 0 to 3.
  window->SelectTab(static_cast<int32_t>(state.range(0)));
  bench.screen->windowStack.push_back(window);
  UguiShopViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  // The local reference is dropped before the window's static state is reset, so that this
  // function no longer keeps the window alive.
  window.reset();
  MapWindow::ResetForTests();
  GameScreen::ResetForTests();
  data.worldMapNodes.clear();
  data.mapTemplates.clear();
}
// Each Arg adds a separate run, reported under its own name from BM_SteadyMapView/0 to
// BM_SteadyMapView/3.
BENCHMARK(BM_SteadyMapView)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The mailbox on its list of 30 mails (every third with an attachment), with the detail popup of
// the first mail open over it or not. The clock stands still, so the time left keeps its text.
void SteadyMailbox(benchmark::State& state, bool withDetail) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {3, 5, 25, 35, 44, 53, 55, 56, 83, 84, 377, 418, 842, 1000})
    IconManager::clientIcons[id] = Picture(16, 16);
  auto& data = DataCenter::GetInstance();
  if (data.itemTemplates.size() < 2) data.itemTemplates.resize(2);
  data.itemTemplates[1] = std::make_shared<ItemTemplate>(1);
  data.itemTemplates[1]->idIcon = 1000;
  // Fixes the clock at 1700000000 seconds, given in milliseconds. The mails' expiry times below
  // count in seconds from the same moment.
  Utils::SetClockSource({[] { return int64_t{1'700'000'000'000}; }, {}});
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  GameScreen::ResetForTests();
  const auto game = GameScreen::GetInstance();
  for (int32_t i = 0; i < 30; ++i) {
    auto mail = std::make_shared<Thu>();
    mail->id = i + 1;
    mail->title = u"Thư số " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10));
    mail->sender = i % 2 == 0 ? u"Lan" : u"Hệ thống";
    mail->content = u"Chào mừng bạn đến với làng. Đây là quà khởi đầu.";
    mail->isRead = i % 2 == 1;
    // One to seven days after the fixed clock: mail 0 has one day left, mail 6 has seven, and mail
    // 7 starts over at one.
    mail->expireTime = 1'700'000'000 + 86400 * (1 + i % 7);
    // Ten of the 30 mails qualify. Mail 0 is among them and is also the one the detail popup
    // opens, so the popup shows the attached amounts and the item. Being even, mail 0 is unread
    // too.
    if (i % 3 == 0) {
      mail->vang = 2;
      mail->bacKhoa = 1500;
      mail->exp = 1234567;
      mail->item = std::make_shared<Item>(1);
    }
    game->vThu.push_back(mail);
  }
  // Made after the mails are on the game screen, so its list has rows when the first one is
  // selected.
  auto window = MakeBagTabWindow<MailboxWindow>(bench.screen.get());
  window->MailListView()->selectedIndex = 0;
  if (withDetail) {
    auto detail =
        std::make_shared<MailDetailPopup>(window->cx + 30, window->cy, 0, window.get(), game->vThu[0]);
    window->AddControl(detail);
    window->popup = detail;
  }
  bench.screen->windowStack.push_back(window);
  UguiSocialViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  state.counters["mails"] = static_cast<double>(game->vThu.size());
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  // Removes the 30 mails with the screen that held them, and then gives the clock back. A clock
  // left fixed would stop time for whatever runs next.
  GameScreen::ResetForTests();
  Utils::SetClockSource({});
}

void BM_SteadyMailboxView(benchmark::State& state) {
  SteadyMailbox(state, false);
}
BENCHMARK(BM_SteadyMailboxView)->Unit(benchmark::kMillisecond);

void BM_SteadyMailDetailPopup(benchmark::State& state) {
  SteadyMailbox(state, true);
}
BENCHMARK(BM_SteadyMailDetailPopup)->Unit(benchmark::kMillisecond);
// The fonts, the shop cells' frame and icon pictures and three named item templates.
void SetUpShopGoods(std::initializer_list<int32_t> iconIds) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : iconIds) IconManager::clientIcons[id] = Picture(16, 16);
  auto& data = DataCenter::GetInstance();
  // Replaces the whole table with three places, so earlier templates are gone. The callers clear
  // it again when they are done.
  data.itemTemplates.assign(3, nullptr);
  for (int16_t id = 0; id < 3; ++id) {
    data.itemTemplates[static_cast<size_t>(id)] = std::make_shared<ItemTemplate>();
    // The three templates share icon 1000, so iconIds has to contain 1000 for the goods to have a
    // picture. Each caller's list does.
    data.itemTemplates[static_cast<size_t>(id)]->idIcon = 1000;
    data.itemTemplates[static_cast<size_t>(id)]->name = u"Bình máu";
  }
}

// The NPC shop's goods page: two rows of goods, the second item selected.
void BM_SteadyShopView(benchmark::State& state) {
  SetUpShopGoods({-22, 55, 56, 1000});
  auto& data = DataCenter::GetInstance();
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  auto window = std::make_shared<ShopWindow>(bench.screen.get(), int8_t{0}, u"Cửa hàng", -1);
  window->Init();
  const int32_t category = window->SelectedCategory();
  // Marks the category as loaded, because the goods are handed over directly below and no answer
  // is awaited.
  window->isTabLoading[static_cast<size_t>(category)] = false;
  std::vector<std::shared_ptr<Item>> goods;
  // Five goods over three templates: ids 0, 1, 2, 0, 1. The modulus keeps the ids inside the table
  // that SetUpShopGoods made.
  for (int32_t k = 0; k < 5; ++k) goods.push_back(std::make_shared<Item>(k % 3, false, 1));
  // The goods start below the category strip with 2 pixels to spare; the top is taken from the
  // window and not written as a fixed number.
  window->FillTab(category, goods, window.get(),
                  window->GetContentTop() + ShopWindow::CategoryStripHeight + 2);
  window->selectedItemIndex = 1;
  bench.screen->windowStack.push_back(window);
  UguiShopViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  data.itemTemplates.clear();
}
BENCHMARK(BM_SteadyShopView)->Unit(benchmark::kMillisecond);

// NPC 77's counter: four rows of the server's items on three tabs, one input without template.
void BM_SteadyNpc77ExchangeView(benchmark::State& state) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {76, 78, 1000}) IconManager::clientIcons[id] = Picture(16, 16);
  auto& data = DataCenter::GetInstance();
  data.itemTemplates.assign(3, nullptr);
  for (int16_t id = 0; id < 3; ++id) {
    data.itemTemplates[static_cast<size_t>(id)] = std::make_shared<ItemTemplate>();
    data.itemTemplates[static_cast<size_t>(id)]->idIcon = 1000;
  }
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  auto window = std::make_shared<Npc77ExchangeWindow>(bench.screen.get());
  // Writes the counter's tabs, title and note straight into the window's data, where the game
  // would show what the server sent.
  window->db.tabs = {u"Một", u"Hai", u"Ba"};
  window->db.title = u"Đổi quà sự kiện";
  window->db.note = u"Số trong () là số lượng bạn có.";
  window->tabRecipes.clear();
  for (int32_t r = 0; r < 4; ++r) {
    // Id 40 lies beyond the three templates set up above, which produces the input without a
    // template. Ids 1 and 2 are inside the table. The inputs and the two numbers after them are
    // parallel lists and must have the same length.
    window->tabRecipes.push_back(std::make_shared<Npc77Recipe>(
        0,
        std::vector<std::shared_ptr<Item>>{std::make_shared<Item>(1, true, 2),
                                           std::make_shared<Item>(40, true, 1)},
        std::vector<int32_t>{3, 9}, std::make_shared<Item>(2, true, 1), u"Đổi"));
  }
  // Called once the recipes are in place, so that the scroll view is made for four rows and not
  // for an empty list.
  window->CreateScrollView();
  bench.screen->windowStack.push_back(window);
  UguiShopViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  data.itemTemplates.clear();
}
BENCHMARK(BM_SteadyNpc77ExchangeView)->Unit(benchmark::kMillisecond);

// The gold shop's timed sale: four items with old prices and stock, one sold out, a sale period.
void BM_SteadyGoldShopSaleView(benchmark::State& state) {
  SetUpShopGoods({-22, 55, 56, 757, 1000});
  auto& data = DataCenter::GetInstance();
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  auto window = std::make_shared<GoldShopWindow>(bench.screen.get());
  window->tabBar->SelectTab(GoldShopWindow::SaleTab);
  std::vector<std::shared_ptr<Item>> sale;
  for (int32_t k = 0; k < 4; ++k) {
    auto item = std::make_shared<Item>(k % 3, false, 1);
    // Prices run from 70 to 73 against an old price of 100. amountBuy equals k, so the first item
    // has 0 and is the one sold out, while the last has 3.
    item->vangBuy = 70 + k;
    item->moneyOld = 100;
    item->amountBuy = k;
    sale.push_back(item);
  }
  // Uses the sale's own cell layout, which leaves room for the old price and the stock, and starts
  // below the tab strip.
  window->FillTab(GoldShopWindow::SaleTab, sale, window.get(),
                  window->GetContentTop() + GoldShopWindow::TabStripHeight, ShopCellLayout::GoldShopSale());
  window->saleStartTime = 0;
  // 86400000 milliseconds are one day (24 * 3600 * 1000), counted from the start time of 0.
  window->saleEndTime = 86'400'000;
  bench.screen->windowStack.push_back(window);
  UguiShopViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  data.itemTemplates.clear();
}
BENCHMARK(BM_SteadyGoldShopSaleView)->Unit(benchmark::kMillisecond);

// The market's buy list: a full page of listings (the list shows four rows at a time), the
// clock held still so the time column stays as it is.
void BM_SteadyMarketView(benchmark::State& state) {
  SetUpShopGoods({-13, 84, 5, 4, 55, 56, 1000});
  constexpr int64_t Now = 1'700'000'000'000;
  // The first function can use Now without capturing it because it is a compile-time constant that
  // is just read by value. It returns the same instant on each call, so the remaining times cannot
  // change from frame to frame.
  Utils::SetClockSource({[] { return Now; }, [](int64_t) { return int64_t{0}; }});
  auto& data = DataCenter::GetInstance();
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  GameScreen::ResetForTests();
  const auto game = GameScreen::GetInstance();
  auto window = std::make_shared<MarketWindow>(bench.screen.get());
  window->Init();
  for (int32_t k = 0; k < 10; ++k) {
    auto listing = std::make_shared<MarketListing>();
    listing->sellerName = u"Người bán " + Utils::NumberFormat(k);
    listing->price = 1000 * (k + 1);
    // Now is in milliseconds and is divided by 1000 first; 1700000000 still fits an int32_t. The
    // listings then run out one to ten hours after the fixed clock.
    listing->expireTime = static_cast<int32_t>(Now / 1000) + 3600 * (k + 1);
    listing->item = std::make_shared<Item>(k % 3, false, 1);
    game->marketListings.push_back(listing);
  }
  // Follows the filling of the listings, so the views are made for ten entries. The selection is
  // set afterwards.
  window->CreateBuyListViews();
  window->selectedListingIndex = 1;
  bench.screen->windowStack.push_back(window);
  UguiShopViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  GameScreen::ResetForTests();
  Utils::SetClockSource({});
  data.itemTemplates.clear();
}
BENCHMARK(BM_SteadyMarketView)->Unit(benchmark::kMillisecond);

// The disciple window on page `page` of its disciple tab, through its view: a clothed disciple
// with five skills (the first described), stats, forge points and a running fusion.
void BM_SteadyTroThuPage(benchmark::State& state, int32_t page) {
  Nuvero::Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  Graphics::CreateFont();
  GameFont::InitRenderers();
  for (const int32_t id : {5, 16, 55, 56, 60, 61, 24, 84, 460, 5, 6, 7, 8})
    IconManager::clientIcons[id] = Picture(16, 16);
  auto& renderer = Nuvero::Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  const BenchScreen bench;
  auto& me = *Character::GetInstance();
  me.name = u"Sasuke";
  me.arrItemBag.assign(45, nullptr);
  auto disciple = std::make_shared<Character>();
  disciple->name = u"Sasuke";
  disciple->idClass = 1;
  disciple->idhe = 1;
  disciple->exp = 250;
  disciple->hp = disciple->hpFull = 12000;
  disciple->mp = disciple->mpFull = 3000;
  disciple->arrItemBody.assign(19, nullptr);
  disciple->infoPhanThan = std::make_shared<PhanThan>();
  disciple->infoPhanThan->timeRenLuyen = 3'600'000;
  me.deTu = disciple;
  auto& data = DataCenter::GetInstance();
  data.exps = {0, 100, 300, 600};
  // Two places, of which index 1 is filled; index 0 stays null. The five skills below all refer to
  // template 1, so one picture and one name serve them.
  data.skillTemplates.assign(2, nullptr);
  auto templ = std::make_shared<SkillTemplate>(1);
  templ->name = u"Hỏa Độn Hào Hỏa Cầu";
  templ->levelMax = 5;
  templ->idIcon = 5;
  data.skillTemplates[1] = templ;
  // These settings are static, so they are reset before the scene sets its own values and again
  // after it. The free period is given in milliseconds: 3600000 is one hour.
  HopTheInfo::ResetForTests();
  HopTheInfo::daNhan = true;
  HopTheInfo::moKhoa = true;
  HopTheInfo::cap = 2;
  HopTheInfo::mienPhiMs = 3'600'000;
  auto window = MakeBagTabWindow<TabTroThu>(bench.screen.get());
  window->tabs->selectedIndex = TabTroThu::TAB_DE_TU;
  // Two levels are chosen: the disciple tab of the window and then the page within it. The page
  // parameter is used unchecked as an index into the inner bar.
  window->navBar1->tabs->selectedIndex = page;
  for (int8_t i = 0; i < 5; ++i) {
    auto skill = std::make_shared<Skill>();
    skill->idTemplate = 1;
    // Levels run 1, 2, 3, 1, 2, all below the template's maximum of 5.
    skill->level = static_cast<int8_t>(1 + i % 3);
    skill->coolDown = 1500;
    window->skills.push_back(skill);
  }
  window->selectedSkillIndex = 0;
  window->pointTiemNang = 3;
  window->pointSkill = 2;
  for (size_t i = 0; i < window->optionPT.size(); ++i)
    window->optionPT[i] = 1250 * static_cast<int64_t>(i + 1);
  bench.screen->windowStack.push_back(window);
  UguiTroThuView::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  // The registry is updated with the window already off the stack and the disciple still in place.
  // Its data is taken away in the lines after this, so no frame is drawn with the disciple
  // missing.
  UguiViews::Update();
  HopTheInfo::ResetForTests();
  me.deTu = nullptr;
  data.skillTemplates.clear();
  data.exps.clear();
}

// BENCHMARK_CAPTURE binds the page to the function's second parameter and appends the label to the
// name, so this run is reported as BM_SteadyTroThuPage/Equipment.
BENCHMARK_CAPTURE(BM_SteadyTroThuPage, Equipment, TabTroThu::PageEquipment)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SteadyTroThuPage, Info, TabTroThu::PageInfo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SteadyTroThuPage, Potential, TabTroThu::PagePotential)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SteadyTroThuPage, Skills, TabTroThu::PageSkills)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SteadyTroThuPage, Behaviour, TabTroThu::PageBehaviour)->Unit(benchmark::kMillisecond);
// Takes a TAB_ constant where the others take a Page one. It travels through the same parameter,
// so its value is an index into the inner bar as well.
BENCHMARK_CAPTURE(BM_SteadyTroThuPage, HopThe, TabTroThu::TAB_HOP_THE)->Unit(benchmark::kMillisecond);

}  // namespace
