// The retained views of the first crafting family outside the whole client: the element kit
// (arrow, composed lines, grids, effect), the page contract, the registration table and the
// exchange, combine, stone combine and tag exchange pages, the enhancement family's pages, the
// gem upgrade pages, the inlay, removal, tag and scroll pages and the list pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "data/Task.h"
#include "features/CraftingBTestViews.h"
#include "features/crafting/CuongHoaWindow.h"
#include "features/crafting/DeliverItemsWindow.h"
#include "features/crafting/DichChuyenTrangBiWindow.h"
#include "features/crafting/DoiBiKipWindow.h"
#include "features/crafting/DoiBuaNoWindow.h"
#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/EquipExchangeWindow.h"
#include "features/crafting/GhepDaWindow.h"
#include "features/crafting/GhepDoWindow.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "features/crafting/KhamNgocWindow.h"
#include "features/crafting/LegacyTinhLuyenWindow.h"
#include "features/crafting/LuyenBiKipWindow.h"
#include "features/crafting/NangCapBuaNoWindow.h"
#include "features/crafting/PillTransferWindow.h"
#include "features/crafting/TachCuongHoaWindow.h"
#include "features/crafting/TachNgocKhamWindow.h"
#include "features/crafting/TinhLuyenWindow.h"
#include "features/crafting/views/UguiCraftingAViews.h"
#include "features/crafting/views/UguiCraftingAViewsRegistration.h"
#include "features/crafting/views/UguiCraftingBNamedViews.h"
#include "features/crafting/views/UguiCraftingBResult.h"
#include "features/crafting/views/UguiCraftingBViewsRegistration.h"
#include "features/crafting/views/UguiDoiBuaNoView.h"
#include "features/events/views/UguiWelfareViewsRegistration.h"
#include "features/items/views/UguiBaseViewsRegistration.h"
#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "features/shops/views/UguiShopViewsRegistration.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "game/GameScreen.h"
#include "platform/Log.h"
#include "platform/RetainedNode.h"
#include "render/RenderTestSupport.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/WidgetTestSupport.h"
#include "views/UguiCurrencyIcon.h"
#include "views/UguiDraw.h"
#include "views/UguiIsland.h"
#include "views/UguiItemGrid.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiRichText.h"
#include "views/UguiShapes.h"
#include "views/UguiVerticalTabBar.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"
#include "views/ViewTestSupport.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing {
namespace {

using Node = Engine::Platform::RetainedNode;
using Localization::Caption;
using LabelValue = UguiCraftingAPageKit::LabelValue;

struct CraftingRetainedResets : RenderTest {
  static void Run() { ResetAll(); }
};
struct CraftingViewResets : ViewTest {
  static void Run() { ResetViews(); }
};

bool Shown(const Node* node) {
  return node != nullptr && node->ActiveInHierarchy();
}
bool Shown(const UguiCraftingAText& line) {
  return Shown(line.Label() != nullptr ? line.Label()->Node() : line.RichText()->Root());
}

// An empty slot's label, written on two lines.
std::u16string EmptyText(const UguiItemSlot& slot) {
  std::u16string text = slot.EmptyLabel(0)->Text();
  if (!slot.EmptyLabel(1)->Text().empty()) text += u" " + slot.EmptyLabel(1)->Text();
  return text;
}

int composed = 0;
std::u16string CountedText(const LabelValue& key) {
  ++composed;
  return UguiCraftingAPageKit::LabelValueText(key);
}
std::u16string OtherCountedText(const LabelValue& key) {
  ++composed;
  return UguiCraftingAPageKit::LabelValueText(key);
}

int composedLevels = 0;
std::u16string CountedLevelText(const int8_t& level) {
  ++composedLevels;
  return UguiCraftingAPageKit::LevelText(level);
}
std::u16string ThrowingText(const LabelValue&) {
  ++composed;
  throw std::runtime_error("no text");
}

// The log lines written while it lives.
class LogLines {
 public:
  LogLines() {
    old = Engine::Platform::Log::SetSink(
        [this](Engine::Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { Engine::Platform::Log::SetSink(std::move(old)); }
  int Containing(const std::string& text) const {
    int n = 0;
    for (const auto& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

 private:
  std::vector<std::string> lines;
  Engine::Platform::Log::Sink old;
};

// A page that shows a blinking line and fails when asked to.
class BlinkPage : public UguiCraftingAPage<GhepDaWindow> {
 public:
  BlinkPage() : UguiCraftingAPage<GhepDaWindow>("blink") {}
  UguiCraftingAText* always = nullptr;
  UguiCraftingAText* blink = nullptr;
  UguiCraftingAText* late = nullptr;
  bool fail = false;
  int builds = 0;

 protected:
  void BuildPage(Node* page) override {
    ++builds;
    always = &Label(page, "always");
    blink = &Label(page, "blink");
    late = &Label(page, "late");
  }
  void RefreshPage(GhepDaWindow&) override {
    always->Show(u"hint", HintX, HintOffsetY, GreenColor);
    if (DataCenter::GetInstance().gameTick % 14 > 2) blink->Show(u"ok", 14, 40, YellowColor);
    if (fail) throw std::runtime_error("refresh failed");
    late->Show(u"late", 14, 60, WhiteColor);
  }
};

class UguiCraftingAViewsTest : public WidgetTest {
 protected:
  void SetUp() override {
    CraftingRetainedResets::Run();
    CraftingViewResets::Run();
    WidgetTest::SetUp();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    auto& data = DataCenter::GetInstance();
    game = GameScreen::GetInstance();
    data.currentScreen = game;
    Character::GetInstance()->arrItemBag.assign(20, nullptr);
    data.itemTemplates.assign(40, nullptr);
    for (int16_t id = 0; id < 12; ++id) {
      auto templ = std::make_shared<ItemTemplate>(id);
      templ->type = 21;
      templ->isXepChong = true;
      templ->name = u"Đá";
      data.itemTemplates[static_cast<size_t>(id)] = templ;
    }
    data.pointGhepDa = {1, 4, 16, 64};
    rootNode = Node::Create("root", nullptr);
    root = rootNode.get();
    composed = 0;
    composedLevels = 0;
  }
  void TearDown() override {
    game->windowStack.resize(1);
    kept.clear();
    CraftingViewResets::Run();
    rootNode.reset();
    auto& data = DataCenter::GetInstance();
    data.currentScreen.reset();
    data.itemTemplates.clear();
    data.itemOptionTemplates.clear();
    data.pointGhepDa.clear();
    data.gameTick = 0;
    Character::ResetForTests();
    GameScreen::ResetForTests();
    WidgetTest::TearDown();
    CraftingRetainedResets::Run();
  }

  template <typename TWindow>
  void Push(const std::shared_ptr<TWindow>& window) {
    game->windowStack.push_back(window);
    UguiViews::Update();
  }
  template <typename TView>
  TView& ViewOf(const UiContainer* window) {
    auto view = std::dynamic_pointer_cast<TView>(UguiViews::BoundViewOf(window));
    if (!view) throw std::runtime_error("no view of the listed type");
    kept.push_back(view);
    return *view;
  }
  template <typename TPage, typename TView>
  static TPage& PageOf(TView& view) {
    for (const auto& page : view.Pages()) {
      if (auto* own = dynamic_cast<TPage*>(page.get())) return *own;
    }
    throw std::runtime_error("no page of the listed type");
  }
  // The window alone on the screen with its view, and the view's crafting page.
  template <typename TView, typename TPage, typename TWindow>
  TPage& PageShown(const std::shared_ptr<TWindow>& window) {
    UguiCraftingAViewsRegistration::Register();
    game->windowStack.resize(1);
    Push(window);
    return PageOf<TPage>(ViewOf<TView>(window.get()));
  }
  template <typename TWindow, typename... Args>
  std::shared_ptr<TWindow> Make(Args&&... args) {
    return MakeBagTabWindow<TWindow>(game.get(), std::forward<Args>(args)...);
  }
  std::shared_ptr<GhepDaWindow> StoneWindow() { return Make<GhepDaWindow>(u"Ghép đá"); }
  // Equipment templates 30 + k of level need 10 k (type 0), the four upgrade gems and the
  // upgrade windows' marker options.
  static void AddUpgradeData() {
    auto& data = DataCenter::GetInstance();
    data.itemTemplates.resize(600);
    for (int16_t k = 0; k < 10; ++k) {
      auto templ = std::make_shared<ItemTemplate>(static_cast<int16_t>(30 + k));
      templ->type = 0;
      templ->levelNeed = static_cast<int16_t>(10 * k);
      templ->name = u"Áo";
      data.itemTemplates[static_cast<size_t>(30 + k)] = templ;
    }
    for (const auto& [id, name] : {std::pair{353, u"Ngọc Myoboku"}, std::pair{563, u"Ngọc Byakugan"},
                                   std::pair{565, u"Ngọc Sharingan"}, std::pair{567, u"Ngọc Rinnegan"}}) {
      auto templ = std::make_shared<ItemTemplate>(static_cast<int16_t>(id));
      templ->type = 26;
      templ->name = name;
      data.itemTemplates[static_cast<size_t>(id)] = templ;
    }
    data.itemOptionTemplates.resize(170);
    for (int32_t id = 159; id <= 165; ++id) {
      auto option = std::make_shared<ItemOptionTemplate>(id);
      option->name = u"Ấn " + std::u16string(1, static_cast<char16_t>(u'0' + id - 159));
      data.itemOptionTemplates[static_cast<size_t>(id)] = option;
    }
  }
  // A piece of level need `levelNeed` (a multiple of 10 below 100, or in between: the tier is
  // what counts) at an enhancement level.
  static std::shared_ptr<Item> Piece(int32_t levelNeed, int32_t level = 0) {
    return PieceForTests(levelNeed, level);
  }

 public:
  static std::shared_ptr<Item> PieceForTests(int32_t levelNeed, int32_t level = 0) {
    auto piece = std::make_shared<Item>(static_cast<int16_t>(30 + levelNeed / 10));
    piece->level = static_cast<int8_t>(level);
    return piece;
  }

 protected:
  static std::shared_ptr<Item> Stone(int16_t id, int32_t amount) {
    auto stone = std::make_shared<Item>(id);
    stone->amount = amount;
    return stone;
  }

  std::shared_ptr<GameScreen> game;
  std::vector<std::shared_ptr<UguiView<>>> kept;
  std::shared_ptr<Node> rootNode;
  Node* root = nullptr;
};

TEST_F(UguiCraftingAViewsTest, TheArrowStepsLeftEveryThreeTicksAndIsBackAtRestEveryNine) {
  auto arrow = UguiCraftingAArrow::Create(root, "arrow", 0);
  Node* reference = UguiDraw::Group(root, "reference", 0, 0);
  const int32_t expected[] = {210, 210, 210, 209, 209, 209, 208, 208, 208, 210};
  for (int32_t tick = 0; tick < 10; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    arrow->Place(210, 54);
    UguiDraw::MoveGroup(reference, expected[tick], 54);
    EXPECT_EQ(UguiCraftingAArrow::XAt(210, tick), expected[tick]) << tick;
    EXPECT_EQ(arrow->Root()->AnchoredPosition().x, reference->AnchoredPosition().x) << tick;
    EXPECT_EQ(arrow->Root()->AnchoredPosition().y, reference->AnchoredPosition().y) << tick;
  }
}

TEST_F(UguiCraftingAViewsTest, ALineComposesOnlyWhenItsKeyOrComposerChangesOrAfterAPlainShow) {
  auto line = UguiCraftingAText::Plain(root, "line");
  EXPECT_FALSE(Shown(*line));
  const std::u16string label = u"Tỉ lệ thành công:";
  line->Show(LabelValue{label, 40}, &CountedText, 149, 20, UguiCraftingAPageKit::OrangeColor);
  // An equal key made of another string object of the same content.
  const std::u16string sameLabel = label;
  line->Show(LabelValue{sameLabel, 40}, &CountedText, 149, 30, UguiCraftingAPageKit::OrangeColor);
  EXPECT_EQ(composed, 1);
  EXPECT_EQ(line->Text(), u"Tỉ lệ thành công: 40");
  EXPECT_EQ(line->Label()->Text(), u"Tỉ lệ thành công: 40");
  EXPECT_EQ(line->Label()->Y(), 30);
  EXPECT_TRUE(Shown(*line));

  struct Case {
    const char* what;
    int64_t value;
    UguiCraftingAText::Composition<LabelValue>::Composer composer;
    bool plainBefore;
    int expectedCompositions;
    std::u16string text;
  };
  const Case cases[] = {
      {"same key and composer", 40, &CountedText, false, 1, u"Tỉ lệ thành công: 40"},
      {"another value", 55, &CountedText, false, 2, u"Tỉ lệ thành công: 55"},
      {"another composer of the same text", 55, &OtherCountedText, false, 3, u"Tỉ lệ thành công: 55"},
      {"a plain show in between", 55, &OtherCountedText, true, 4, u"Tỉ lệ thành công: 55"},
      {"then the same again", 55, &OtherCountedText, false, 4, u"Tỉ lệ thành công: 55"},
  };
  for (const Case& c : cases) {
    if (c.plainBefore) {
      line->Show(u"trơn", 0, 0, UguiCraftingAPageKit::WhiteColor);
      EXPECT_EQ(line->Text(), u"trơn") << c.what;
    }
    line->Show(LabelValue{label, c.value}, c.composer, 149, 30, UguiCraftingAPageKit::OrangeColor);
    EXPECT_EQ(composed, c.expectedCompositions) << c.what;
    EXPECT_EQ(line->Text(), c.text) << c.what;
  }
  // A key of another type starts a memo of its own.
  line->Show(int8_t{12}, &UguiCraftingAPageKit::LevelText, 0, 0, UguiCraftingAPageKit::WhiteColor);
  EXPECT_EQ(line->Text(), u"(+12)");
  line->Show(LabelValue{label, 55}, &OtherCountedText, 149, 30, UguiCraftingAPageKit::OrangeColor);
  EXPECT_EQ(composed, 5);
}

TEST_F(UguiCraftingAViewsTest, TheSharedComposersWriteTheirTexts) {
  using Kit = UguiCraftingAPageKit;
  EXPECT_EQ(Kit::LabelValueText({u"Cấp", 1234567}), u"Cấp 1234567");
  EXPECT_EQ(Kit::LabelFormattedValueText({u"Bạc:", 1234567}), u"Bạc: 1.234.567");
  EXPECT_EQ(Kit::PrefixValueSuffixText({u"+", 7, u" sao"}), u"+7 sao");
  EXPECT_EQ(Kit::LevelText(int8_t{-1}), u"(+-1)");
  EXPECT_EQ(Kit::DashText(u"Đủ"), u"- Đủ");
  EXPECT_EQ(Kit::TemplateText({u"# và #", u"5"}), u"5 và 5");
  EXPECT_EQ(Kit::TemplateText({u"không", u"5"}), u"không");
  EXPECT_EQ(Kit::EmptySlotLabel(3, 1), u"");
  GridView odd(1, 10, 20, 29, 29, 29, 1, 1);
  EXPECT_EQ(Kit::CenterX(odd), 24);
  EXPECT_EQ(Kit::CenterY(odd), 34);
}

const std::u16string& FirstCellLabel(int32_t index, int32_t) {
  static const std::u16string first = u"Chính";
  return index == 0 ? first : UguiCraftingAPageKit::EmptySlotLabel(index, 0);
}

TEST_F(UguiCraftingAViewsTest, AGridShowsEveryCellOfItsRowsAndSelectsByItsNumbering) {
  auto grid = UguiCraftingAGrid::Create(root, "grid");
  grid->LabelAt = &FirstCellLabel;
  // Three items on a 2 x 2 grid: the fourth cell shows empty.
  GridView square(1, 0, 0, 64, 64, 32, 2, 2);
  std::vector<std::shared_ptr<Item>> three = {nullptr, Stone(1, 2), Stone(2, 1)};
  grid->Refresh(&square, &three);
  auto& cells = grid->Cells();
  ASSERT_EQ(cells.CellCount(), 4);
  EXPECT_EQ(cells.CellAt(0).GetItem(), nullptr);
  EXPECT_EQ(cells.CellAt(0).Slot().EmptyLabel(0)->Text(), u"Chính");
  EXPECT_EQ(cells.CellAt(2).GetItem(), three[2]);
  EXPECT_EQ(cells.CellAt(3).GetItem(), nullptr);
  grid->Refresh(nullptr, &three);
  EXPECT_EQ(cells.CellCount(), 0);
  EXPECT_FALSE(Shown(cells.CellAt(0).Root()));

  // A 5-row, 4-column grid: row 1, column 2 is cell order 6.
  struct Case {
    bool byItemCount;
    int32_t selected;
    bool cellSelected;
  };
  GridView wide(0, 0, 0, 128, 160, 32, 5, 4);
  for (const Case& c :
       {Case{true, 7, true}, Case{true, 6, false}, Case{false, 6, true}, Case{false, 7, false}}) {
    grid->SelectsByItemCount = c.byItemCount;
    wide.selectedIndex = c.selected;
    grid->Refresh(&wide, nullptr);
    ASSERT_EQ(cells.CellCount(), 20);
    EXPECT_EQ(Shown(cells.CellAt(6).Slot().Selection()->Root()), c.cellSelected)
        << c.byItemCount << " " << c.selected;
  }

  // Eight rows of which four are in view: the rows scrolled out have no cells.
  GridView tall(1, 0, 0, 64, 64, 32, 8, 2);
  grid->SelectsByItemCount = false;
  grid->CullsHiddenRows = true;
  grid->Refresh(&tall, nullptr);
  EXPECT_EQ(cells.CellCount(), 8);
  EXPECT_FALSE(Shown(cells.CellAt(8).Root()));
  grid->CullsHiddenRows = false;
  grid->Refresh(&tall, nullptr);
  EXPECT_EQ(cells.CellCount(), 16);
}

TEST_F(UguiCraftingAViewsTest, APageHidesTheLinesItDidNotShowAndGoesOnAfterAFailingRefresh) {
  auto window = StoneWindow();
  BlinkPage page;
  page.Build(root);
  int shownTicks = 0;
  for (int32_t tick = 0; tick < 14; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    page.Refresh(*window);
    EXPECT_TRUE(Shown(*page.always));
    EXPECT_EQ(Shown(*page.blink), tick % 14 > 2) << tick;
    if (Shown(*page.blink)) ++shownTicks;
  }
  EXPECT_EQ(shownTicks, 11);
  page.fail = true;
  DataCenter::GetInstance().gameTick = 5;
  {
    LogLines log;
    page.Refresh(*window);
    EXPECT_EQ(log.Containing("refresh failed"), 1);
  }
  EXPECT_TRUE(Shown(*page.always));
  EXPECT_TRUE(Shown(*page.blink));
  EXPECT_FALSE(Shown(*page.late));
  EXPECT_EQ(page.Lines().size(), 3u);
  // The next frame renders in full.
  page.fail = false;
  page.Refresh(*window);
  EXPECT_TRUE(Shown(*page.late));
}

TEST_F(UguiCraftingAViewsTest, AThrowingComposerLeavesTheLineAndEverySwitchOfKeyTypeComposesAgain) {
  auto line = UguiCraftingAText::Plain(root, "line");
  const LabelValue level{u"Cấp", 3};
  line->Show(level, &CountedText, 10, 20, UguiCraftingAPageKit::WhiteColor);
  EXPECT_THROW(line->Show(LabelValue{u"Cấp", 4}, &ThrowingText, 30, 40, UguiCraftingAPageKit::RedColor),
               std::runtime_error);
  EXPECT_EQ(composed, 2);
  EXPECT_EQ(line->Text(), u"Cấp 3");
  EXPECT_EQ(line->Label()->Text(), u"Cấp 3");
  EXPECT_EQ(line->Label()->Y(), 20);
  // What the line held before the failure is still its memo.
  line->Show(level, &CountedText, 10, 20, UguiCraftingAPageKit::WhiteColor);
  EXPECT_EQ(composed, 2);

  for (int round = 1; round <= 3; ++round) {
    line->Show(int8_t{5}, &CountedLevelText, 0, 0, UguiCraftingAPageKit::WhiteColor);
    EXPECT_EQ(line->Text(), u"(+5)");
    line->Show(level, &CountedText, 0, 0, UguiCraftingAPageKit::WhiteColor);
    EXPECT_EQ(line->Text(), u"Cấp 3");
    EXPECT_EQ(composedLevels, round);
    EXPECT_EQ(composed, 2 + round);
  }
}

TEST_F(UguiCraftingAViewsTest, TheTableHas23RowsAndTheWindowsWithPagesGetTheirViewsByExactType) {
  const auto& rows = UguiCraftingAViewsRegistration::Rows();
  ASSERT_EQ(rows.size(), 23u);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].number, static_cast<int32_t>(i) + 1);
  UguiCraftingAViewsRegistration::Register();
  UguiBaseViewsRegistration::Register();
  struct Case {
    std::type_index window;
    std::shared_ptr<UguiView<>> view;
    const char* name;
  };
  for (const Case& c :
       {Case{typeid(DoiDoWindow), std::make_shared<UguiDoiDoView>(), "Nuvero Doi Do"},
        Case{typeid(GhepDoWindow), std::make_shared<UguiGhepDoView>(), "Nuvero Ghep Do"},
        Case{typeid(GhepDaWindow), std::make_shared<UguiGhepDaView>(), "Nuvero Ghep Da"},
        Case{typeid(DoiBuaNoWindow), std::make_shared<UguiDoiBuaNoView>(), "Nuvero Doi Bua No"}}) {
    EXPECT_TRUE(UguiViews::HasView(c.window)) << c.name;
    EXPECT_EQ(c.view->ViewName(), c.name);
  }
  int waiting = 0;
  for (const auto& row : rows) waiting += row.registerView == nullptr ? 1 : 0;
  // Every row has its page now.
  EXPECT_EQ(waiting, 0);

  auto window = StoneWindow();
  Push(window);
  EXPECT_EQ(ViewOf<UguiGhepDaView>(window.get()).ViewName(), "Nuvero Ghep Da");
}

TEST_F(UguiCraftingAViewsTest, TheExchangePageIsBuiltOnceAndFollowsTheSelectedTab) {
  UguiCraftingAViewsRegistration::Register();
  auto window = Make<DoiDoWindow>(u"", 30, 5, 100000, 3, std::vector<int32_t>{20}, u"");
  window->SelectTab(1);
  Push(window);
  auto& view = ViewOf<UguiDoiDoView>(window.get());
  auto& page = PageOf<UguiDoiDoPage>(view);
  auto& bag = PageOf<UguiBagTabPage<DoiDoWindow>>(view);
  // Never shown: never built.
  EXPECT_FALSE(page.IsBuilt());
  EXPECT_TRUE(bag.IsShown());

  window->SelectTab(0);
  UguiViews::Update();
  ASSERT_TRUE(page.IsBuilt());
  EXPECT_TRUE(page.IsShown());
  EXPECT_FALSE(bag.IsShown());
  EXPECT_FALSE(Shown(bag.Root()));
  const auto* firstLine = page.Lines().front().get();
  EXPECT_EQ(page.Lines().front()->Text(), DoiDoWindow::HINT);

  window->SelectTab(1);
  UguiViews::Update();
  EXPECT_FALSE(Shown(page.Root()));
  EXPECT_TRUE(Shown(bag.Root()));
  window->SelectTab(0);
  UguiViews::Update();
  EXPECT_TRUE(Shown(page.Root()));
  EXPECT_EQ(page.Lines().front().get(), firstLine);
}

TEST_F(UguiCraftingAViewsTest, TheStonePageShowsItsLinesOnlyForTwoStonesWithPointsAndBlinksTheWarning) {
  UguiCraftingAViewsRegistration::Register();
  auto window = StoneWindow();
  Push(window);
  auto& view = ViewOf<UguiGhepDaView>(window.get());
  auto& page = PageOf<UguiGhepDaPage>(view);
  ASSERT_TRUE(page.IsBuilt());
  const auto lines = [&page] {
    return std::vector<bool>{Shown(page.FirstInfo()), Shown(page.SecondInfo()), Shown(page.ThirdInfo())};
  };
  const std::vector<bool> none = {false, false, false};
  const std::vector<bool> all = {true, true, true};

  struct Case {
    const char* what;
    int64_t points;
    int32_t stones;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{"one stone", 8, 1, none}, Case{"stones of no points", 0, 3, none},
                        Case{"two stones", 8, 2, all}}) {
    window->totalStonePoints = c.points;
    window->stoneCount = c.stones;
    window->resultLevelIndex = 1;
    window->resultStoneCount = 1;
    window->successRate = 50;
    window->silverCost = 25000;
    UguiViews::Update();
    EXPECT_EQ(lines(), c.shown) << c.what;
  }
  EXPECT_EQ(page.FirstInfo().Text(), Caption::combineIntoStoneLevel + u" 3");
  EXPECT_EQ(page.SecondInfo().Text(), Caption::successRateLabel + u" 50%");
  const auto& cost =
      window->SilverTypeIndex() == 0 ? Caption::silverCostLabel : Caption::lockedSilverCostLabel;
  EXPECT_EQ(page.ThirdInfo().Text(), cost + u" 25.000");

  window->resultStoneCount = 3;
  UguiViews::Update();
  EXPECT_EQ(page.FirstInfo().Text(), Caption::combineIntoStoneLevel + u" 3 (x3)");

  // Past the highest level: the warning alone, blinking with the countdown, steady at 0.
  window->resultLevelIndex = 3;
  for (const auto& [countdown, shown] : {std::pair{0, true}, std::pair{16, true}, std::pair{15, false},
                                         std::pair{10, false}, std::pair{9, true}}) {
    window->maxLevelWarningTicks = countdown;
    UguiViews::Update();
    EXPECT_EQ(lines(), (std::vector<bool>{shown, false, false})) << countdown;
    if (shown) {
      EXPECT_EQ(page.FirstInfo().Text(), Caption::stoneExceedsMax);
    }
  }

  // The result effect's island is shown only while the window has an effect.
  const Node* island = page.ResultEffect().Island()->Root();
  window->resultEffect = std::make_shared<CompositeEffect>(GhepDaWindow::ResultEffectId, 207, 63, 1);
  view.PaintIslands();
  EXPECT_TRUE(Shown(island));
  window->resultEffect.reset();
  view.PaintIslands();
  EXPECT_FALSE(Shown(island));
  EXPECT_EQ(page.StoneGrid().Cells().CellCount(), GhepDaWindow::StoneCellCount);
}

TEST_F(UguiCraftingAViewsTest, TheTagExchangeFeeIsMadeOnlyWhenItsCaptionChangesAndTheBagStaysFiltered) {
  UguiBaseViewsRegistration::Register();
  auto window = Make<DoiBuaNoWindow>();
  Push(window);
  auto& view = ViewOf<UguiDoiBuaNoView>(window.get());
  auto& page = PageOf<UguiDoiBuaNoExchangePage>(view);
  for (int i = 0; i < 3; ++i) UguiViews::Update();
  EXPECT_EQ(page.FeeCompositions(), 1);
  EXPECT_EQ(page.Fee().Text(), u"- Lệ phí: 1.000.000 bạc");
  const std::u16string saved = Caption::feeSilverFormat;
  Caption::feeSilverFormat = u"Phí # bạc";
  UguiViews::Update();
  UguiViews::Update();
  Caption::feeSilverFormat = saved;
  EXPECT_EQ(page.FeeCompositions(), 2);
  EXPECT_EQ(page.Fee().Text(), u"Phí 1.000.000 bạc");

  // On the bag tab the view runs the window's frame logic: only maxed tags are listed.
  window->SelectTab(window->GetLastTabIndex());
  UguiViews::Update();
  Character::GetInstance()->arrItemBag[4] = Stone(1, 1);
  window->bagItems.assign(1, Character::GetInstance()->arrItemBag[4]);
  view.PaintIslands();
  EXPECT_TRUE(window->bagItems.empty() || window->bagItems.front() == nullptr);
}

TEST_F(UguiCraftingAViewsTest, TheEquipmentTabShowsTheSixteenSlotsOfTheSelectedSet) {
  UguiBaseViewsRegistration::Register();
  auto& player = *Character::GetInstance();
  player.arrItemBody.assign(16, nullptr);
  player.arrItemBody2.assign(16, nullptr);
  auto tag = Stone(3, 1);
  player.arrItemBody[13] = tag;
  auto window = Make<DoiBuaNoWindow>();
  window->SelectTab(EquipBagTabWindow::EquipmentTab);
  Push(window);
  auto& view = ViewOf<UguiDoiBuaNoView>(window.get());
  auto& page = PageOf<UguiEquipmentTabPage<DoiBuaNoWindow>>(view);
  ASSERT_TRUE(page.IsShown());
  auto& body = page.Body();
  // Five clothes, five weapons and accessories, four specials, two costumes.
  ASSERT_EQ(body.UsedSlots(), 16);
  EXPECT_EQ(body.SlotAt(13).GetItem(), tag);
  EXPECT_EQ(body.SlotAt(0).GetItem(), nullptr);
  EXPECT_TRUE(Shown(body.SlotAt(0).EmptyLabel(0)->Node()));
  EXPECT_FALSE(PageOf<UguiDoiBuaNoExchangePage>(view).IsBuilt());

  window->SelectTab(0);
  UguiViews::Update();
  EXPECT_FALSE(Shown(page.Root()));
  EXPECT_TRUE(PageOf<UguiDoiBuaNoExchangePage>(view).IsShown());
}

TEST_F(UguiCraftingAViewsTest, TheEnhancementRateAndCostRowsFollowTheWindowsCappingAndSilverSplit) {
  AddUpgradeData();
  auto window = Make<CuongHoaWindow>(u"Cường hóa");
  auto& page = PageShown<UguiCuongHoaView, UguiCuongHoaPage>(window);
  auto& player = *Character::GetInstance();
  window->canEnhance = true;
  window->enhanceItems[0] = Piece(50, 11);

  struct RateCase {
    int32_t previewLevel;
    int64_t stoneRate;
    bool talisman;
    std::u16string shown;
  };
  for (const RateCase& c :
       {RateCase{12, 98, true, u"100"}, RateCase{12, 100, false, u"99"}, RateCase{10, 100, false, u"100"},
        RateCase{12, 40, true, u"43"}, RateCase{0, 120, false, u"100"}}) {
    window->enhanceItems[1] = c.previewLevel > 0 ? Piece(50, c.previewLevel) : nullptr;
    window->enhanceItems[2] = c.talisman ? Stone(5, 1) : nullptr;
    window->successRate = c.stoneRate;
    UguiViews::Update();
    EXPECT_EQ(page.FirstPlain().Text(), Caption::successRateLabel + u" " + c.shown + u" %") << c.stoneRate;
    EXPECT_EQ(page.FirstPlain().Label()->Color(), UguiCraftingAPageKit::OrangeColor);
    EXPECT_EQ(Shown(page.PreviewLevel()), c.previewLevel > 0);
  }
  EXPECT_EQ(page.SourceLevel().Text(), u"(+11)");

  struct CostCase {
    int64_t locked;
    std::u16string silver;
    std::u16string lockedSilver;
  };
  window->silverCost = 5000000;
  for (const CostCase& c :
       {CostCase{3000000, u" 2.000.000", u" 3.000.000"}, CostCase{6000000, u" 0", u" 5.000.000"},
        CostCase{5000000, u" 0", u" 5.000.000"}, CostCase{0, u" 5.000.000", u" 0"}}) {
    player.bacKhoa = c.locked;
    UguiViews::Update();
    EXPECT_EQ(page.SecondPlain().Text(), Caption::silverCostLabel + c.silver) << c.locked;
    EXPECT_EQ(page.ThirdPlain().Text(), Caption::lockedSilverCostLabel + c.lockedSilver) << c.locked;
    EXPECT_TRUE(Shown(page.ThirdPlain()));
  }

  // A piece at its highest level: the max line alone.
  window->enhanceItems[0] = Piece(50, 16);
  UguiViews::Update();
  EXPECT_TRUE(Shown(page.FirstRich()));
  EXPECT_EQ(page.FirstRich().Text(), Caption::enhanceAlreadyMax);
  EXPECT_FALSE(Shown(page.FirstPlain()));
  EXPECT_FALSE(Shown(page.ThirdPlain()));

  // No piece: no level and no rows.
  window->enhanceItems[0].reset();
  UguiViews::Update();
  for (const auto* line : {&page.SourceLevel(), &page.PreviewLevel(), &page.FirstPlain(), &page.FirstRich(),
                           &page.SecondPlain(), &page.ThirdPlain()})
    EXPECT_FALSE(Shown(*line));
  EXPECT_EQ(page.StoneGrid().Cells().CellCount(), CuongHoaWindow::StoneCellCount);
}

TEST_F(UguiCraftingAViewsTest, TheEnhancementResultAndShortageRowsBlinkWithTheWindowsTimer) {
  AddUpgradeData();
  auto window = Make<CuongHoaWindow>(u"Cường hóa");
  auto& page = PageShown<UguiCuongHoaView, UguiCuongHoaPage>(window);
  window->enhanceItems[0] = Piece(50, 11);
  window->enhanceItems[1] = Piece(50, 12);
  window->silverCost = 5000000;
  window->canEnhance = true;
  window->resultCode = 1;
  for (int32_t blink = 0; blink <= 28; ++blink) {
    window->blinkTimer = blink;
    UguiViews::Update();
    const bool result = blink > 0 && blink % 14 >= 8;
    EXPECT_EQ(Shown(page.FirstRich()), result) << blink;
    EXPECT_EQ(Shown(page.SecondRich()), result) << blink;
    EXPECT_EQ(Shown(page.FirstPlain()), blink == 0) << blink;
    EXPECT_EQ(Shown(page.ThirdPlain()), blink == 0) << blink;
  }
  struct ResultCase {
    int32_t code;
    std::u16string first;
    std::u16string second;
    int32_t color;
  };
  window->blinkTimer = 13;
  for (const ResultCase& c :
       {ResultCase{1, Caption::enhanceSucceeded, Caption::equipmentLeveledUp,
                   UguiCraftingAPageKit::YellowColor},
        ResultCase{2, Caption::enhanceFailed, Caption::equipmentUnchanged, UguiCraftingAPageKit::WhiteColor},
        ResultCase{3, Caption::enhanceFailed, Caption::enhanceLevelDecreased,
                   UguiCraftingAPageKit::WhiteColor}}) {
    window->resultCode = c.code;
    UguiViews::Update();
    EXPECT_EQ(page.FirstRich().Text(), c.first) << c.code;
    EXPECT_EQ(page.SecondRich().Text(), c.second) << c.code;
    EXPECT_EQ(page.SecondRich().RichText()->Argb(), c.color) << c.code;
  }
  // Another code shows nothing during the blink.
  window->resultCode = 4;
  UguiViews::Update();
  for (const auto* line :
       {&page.FirstPlain(), &page.FirstRich(), &page.SecondPlain(), &page.SecondRich(), &page.ThirdPlain()})
    EXPECT_FALSE(Shown(*line));

  // Unable to enhance: the red shortage row at 0 and at remainders 6 to 9 of 10.
  window->canEnhance = false;
  for (int32_t blink = 0; blink <= 20; ++blink) {
    window->blinkTimer = blink;
    UguiViews::Update();
    EXPECT_EQ(Shown(page.FirstPlain()), blink == 0 || blink % 10 >= 6) << blink;
    EXPECT_FALSE(Shown(page.SecondPlain())) << blink;
  }
  EXPECT_EQ(page.FirstPlain().Text(), Caption::needPrefix + u"5000000" + Caption::lockedSilverDotSuffix);
  EXPECT_EQ(page.FirstPlain().Label()->Color(), UguiCraftingAPageKit::RedColor);
}

TEST_F(UguiCraftingAViewsTest, TheSplitTransferAndRefinePagesShowTheirLinesByTheirWindowsState) {
  AddUpgradeData();
  auto split = Make<TachCuongHoaWindow>(u"Tách cường hóa");
  auto& splitPage = PageShown<UguiTachCuongHoaView, UguiTachCuongHoaPage>(split);
  split->lockedSilverRefund = 1500000;
  for (const bool placed : {true, false}) {
    split->equipItems[0] = placed ? Piece(40, 9) : nullptr;
    UguiViews::Update();
    EXPECT_EQ(Shown(splitPage.RefundLine()), placed);
    EXPECT_EQ(Shown(splitPage.FirstNote()), placed);
    EXPECT_EQ(Shown(splitPage.SecondNote()), placed);
  }
  EXPECT_EQ(splitPage.RefundLine().Text(), u"- Bạc khóa thu được: 1.500.000");
  EXPECT_EQ(splitPage.RefundLine().Label()->Color(), UguiCraftingAPageKit::OrangeColor);
  EXPECT_EQ(splitPage.SecondNote().Text(), Caption::splitEnhanceNoteLines[1]);

  auto transfer = Make<DichChuyenTrangBiWindow>(u"Dịch chuyển");
  auto& transferPage = PageShown<UguiDichChuyenTrangBiView, UguiDichChuyenTrangBiPage>(transfer);
  transfer->transferItems[1] = Piece(40, 7);
  UguiViews::Update();
  EXPECT_TRUE(Shown(transferPage.TargetLevel()));
  EXPECT_EQ(transferPage.TargetLevel().Text(), u"(+7)");
  EXPECT_FALSE(Shown(transferPage.SourceLevel()));
  EXPECT_EQ(transferPage.FirstInfo().Text(), Caption::transferRequiresSameType);
  EXPECT_EQ(transferPage.Hint().Label()->X(), (transfer->width - 8) / 2 + 4);
  transfer->isTransferDone = true;
  UguiViews::Update();
  EXPECT_EQ(transferPage.SecondInfo().Text(), Caption::enhanceLevelsSwapped);
  EXPECT_EQ(transferPage.SecondInfo().RichText()->Argb(), UguiCraftingAPageKit::YellowColor);

  auto refine = Make<LegacyTinhLuyenWindow>(u"Tinh luyện");
  auto& refinePage = PageShown<UguiLegacyTinhLuyenView, UguiLegacyTinhLuyenPage>(refine);
  UguiViews::Update();
  EXPECT_TRUE(Shown(refinePage.FirstRule()));
  EXPECT_FALSE(Shown(refinePage.RefinedLine()));
  refine->isRefineDone = true;
  for (int32_t tick = 0; tick < 24; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    EXPECT_EQ(Shown(refinePage.RefinedLine()), tick < 8 || tick >= 16) << tick;
    EXPECT_FALSE(Shown(refinePage.FirstRule())) << tick;
  }
}

TEST_F(UguiCraftingAViewsTest, TheTieredUpgradePagesShowTheCostsOfThePieceByItsTierAsTheirWindowsDo) {
  AddUpgradeData();
  auto sharingan = Make<SharinganUpgradeWindow>();
  auto& sharinganPage = PageShown<UguiSharinganUpgradeView, UguiSharinganUpgradePage>(sharingan);
  struct Case {
    int32_t levelNeed;
    std::u16string gems;
    std::u16string silver;
  };
  for (const Case& c : {Case{45, u"400", u"15.000.000"}, Case{55, u"500", u"20.000.000"},
                        Case{65, u"700", u"40.000.000"}, Case{75, u"700", u"15.000.000"}}) {
    sharingan->upgradeItems[0] = Piece(c.levelNeed);
    UguiViews::Update();
    EXPECT_EQ(sharinganPage.GemCostLine().Text(), u"- Cần " + c.gems + u" Ngọc Sharingan") << c.levelNeed;
    EXPECT_EQ(sharinganPage.SilverCostLine().Text(), u"- Cần " + c.silver + u" bạc khóa") << c.levelNeed;
  }
  const auto& gems = sharinganPage.GemGrid().Cells();
  ASSERT_EQ(gems.CellCount(), 6);
  EXPECT_EQ(gems.CellAt(2).Slot().EmptyLabel(0)->Text(), u"Ngọc");
  EXPECT_EQ(gems.CellAt(3).Slot().EmptyLabel(0)->Text(), u"Sharingan");

  auto byakugan = Make<ByakuganUpgradeWindow>();
  auto& byakuganPage = PageShown<UguiByakuganUpgradeView, UguiByakuganUpgradePage>(byakugan);
  byakugan->upgradeItems[0] = Piece(45);
  UguiViews::Update();
  EXPECT_EQ(byakuganPage.Hint().Text(), u"Đặt vào trang bị Hokage và Ngọc Byakugan");
  EXPECT_EQ(byakuganPage.Note().Text(), u"- Cần trang bị Hokage (quần, móc sắt, túi) trên cấp 40");
  EXPECT_EQ(byakuganPage.GemCostLine().Text(), u"- Cần 400 Ngọc Byakugan");
  EXPECT_EQ(byakuganPage.SilverCostLine().Text(), u"- Cần 25.000.000 bạc khóa");
  EXPECT_EQ(byakuganPage.Note().Label()->X(), 89);

  // The success notice with the marker option's name, in the upper part of each blink period.
  for (int32_t blink = 0; blink <= 14; ++blink) {
    byakugan->blinkTimer = blink;
    UguiViews::Update();
    EXPECT_EQ(Shown(byakuganPage.ForgedLine()), blink >= 3 && blink <= 13) << blink;
  }
  byakugan->blinkTimer = 13;
  UguiViews::Update();
  EXPECT_EQ(byakuganPage.ForgedLine().Text(), u"Đã luyện thành công Ấn 4");

  auto lucDao = Make<LucDaoUpgradeWindow>();
  auto& lucDaoPage = PageShown<UguiLucDaoUpgradeView, UguiLucDaoUpgradePage>(lucDao);
  lucDao->upgradeItems[0] = Piece(30);
  UguiViews::Update();
  EXPECT_EQ(lucDaoPage.Hint().Text(), Caption::placeSageOrDojutsuGear);
  EXPECT_EQ(lucDaoPage.GemCostLine().Text(), u"- Cần 450 ngọc cùng loại với trang bị");
  EXPECT_EQ(lucDaoPage.SilverCostLine().Text(), u"- Cần 45.000.000 bạc khóa");
  lucDao->isLucDao = true;
  UguiViews::Update();
  EXPECT_EQ(lucDaoPage.Hint().Text(), UguiLucDaoUpgradePage::LucDaoHintText);
  EXPECT_EQ(lucDaoPage.GemCostLine().Text(), u"- Cần 2.450 ngọc cùng loại với trang bị");
  EXPECT_EQ(lucDaoPage.SilverCostLine().Text(), u"- Cần 145.000.000 bạc khóa");
  // No piece: both cost lines hidden, the rest stays.
  lucDao->upgradeItems[0].reset();
  UguiViews::Update();
  EXPECT_FALSE(Shown(lucDaoPage.GemCostLine()));
  EXPECT_FALSE(Shown(lucDaoPage.SilverCostLine()));
  EXPECT_TRUE(Shown(lucDaoPage.Note()));
}

// The page and the window's own painting must show the same numbers for every requirement.
template <typename TPage, typename TWindow>
void ExpectPageCostsMatchTheWindow(TPage& page, TWindow& window, const char* what) {
  for (int32_t levelNeed = 0; levelNeed < 100; levelNeed += 5) {
    const auto piece = UguiCraftingAViewsTest::PieceForTests(levelNeed);
    EXPECT_EQ(page.GemCost(window, *piece), window.GemsShown(piece->GetItemTemplate()->levelNeed))
        << what << levelNeed;
    EXPECT_EQ(page.SilverCost(window, *piece), window.SilverShown(piece->GetItemTemplate()->levelNeed))
        << what << levelNeed;
  }
}

TEST_F(UguiCraftingAViewsTest, EveryUpgradePageCostsWhatItsWindowPaintsAndItsViewRegisters) {
  AddUpgradeData();
  UguiCraftingAViewsRegistration::Register();
  UguiSharinganUpgradePage sharinganPage;
  UguiByakuganUpgradePage byakuganPage;
  UguiRinneganUpgradePage rinneganPage;
  UguiHienNhanUpgradePage sagePage;
  UguiLucDaoUpgradePage lucDaoPage;
  auto sharingan = Make<SharinganUpgradeWindow>();
  auto byakugan = Make<ByakuganUpgradeWindow>();
  auto rinnegan = Make<RinneganUpgradeWindow>();
  auto sage = Make<HienNhanUpgradeWindow>();
  auto lucDao = Make<LucDaoUpgradeWindow>();
  ExpectPageCostsMatchTheWindow(sharinganPage, *sharingan, "sharingan ");
  ExpectPageCostsMatchTheWindow(byakuganPage, *byakugan, "byakugan ");
  ExpectPageCostsMatchTheWindow(rinneganPage, *rinnegan, "rinnegan ");
  ExpectPageCostsMatchTheWindow(sagePage, *sage, "sage ");
  for (const auto& [isLucDao, isThienDao] :
       {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
    lucDao->isLucDao = isLucDao;
    lucDao->isThienDao = isThienDao;
    ExpectPageCostsMatchTheWindow(lucDaoPage, *lucDao,
                                  isLucDao     ? "luc dao "
                                  : isThienDao ? "thien dao "
                                               : "six ");
  }
  // The marker options the notices name are the windows' own.
  EXPECT_EQ(sharinganPage.ForgedOptionTemplateId(), sharingan->Kind()->forgedOptionTemplateId);
  EXPECT_EQ(byakuganPage.ForgedOptionTemplateId(), byakugan->Kind()->forgedOptionTemplateId);
  EXPECT_EQ(rinneganPage.ForgedOptionTemplateId(), rinnegan->Kind()->forgedOptionTemplateId);
  EXPECT_EQ(sagePage.ForgedOptionTemplateId(), sage->Kind()->forgedOptionTemplateId);
  EXPECT_EQ(lucDaoPage.ForgedOptionTemplateId(), lucDao->Kind()->forgedOptionTemplateId);
  EXPECT_EQ(sharinganPage.NoteText(*sharingan), *sharingan->Kind()->requirementLine);
  EXPECT_EQ(byakuganPage.NoteText(*byakugan), *byakugan->Kind()->requirementLine);
  EXPECT_EQ(rinneganPage.NoteText(*rinnegan), *rinnegan->Kind()->requirementLine);
  EXPECT_EQ(sagePage.NoteText(*sage), *sage->Kind()->requirementLine);

  struct Case {
    std::type_index window;
    std::shared_ptr<UguiView<>> view;
    const char* name;
  };
  for (const Case& c :
       {Case{typeid(CuongHoaWindow), std::make_shared<UguiCuongHoaView>(), "Nuvero Cuong Hoa"},
        Case{typeid(TachCuongHoaWindow), std::make_shared<UguiTachCuongHoaView>(), "Nuvero Tach Cuong Hoa"},
        Case{typeid(DichChuyenTrangBiWindow), std::make_shared<UguiDichChuyenTrangBiView>(),
             "Nuvero Dich Chuyen Trang Bi"},
        Case{typeid(SharinganUpgradeWindow), std::make_shared<UguiSharinganUpgradeView>(),
             "Nuvero Sharingan Upgrade"},
        Case{typeid(ByakuganUpgradeWindow), std::make_shared<UguiByakuganUpgradeView>(),
             "Nuvero Byakugan Upgrade"},
        Case{typeid(RinneganUpgradeWindow), std::make_shared<UguiRinneganUpgradeView>(),
             "Nuvero Rinnegan Upgrade"},
        Case{typeid(HienNhanUpgradeWindow), std::make_shared<UguiHienNhanUpgradeView>(),
             "Nuvero Hien Nhan Upgrade"},
        Case{typeid(LucDaoUpgradeWindow), std::make_shared<UguiLucDaoUpgradeView>(),
             "Nuvero Luc Dao Upgrade"},
        Case{typeid(LegacyTinhLuyenWindow), std::make_shared<UguiLegacyTinhLuyenView>(),
             "Nuvero Legacy Tinh Luyen"}}) {
    EXPECT_TRUE(UguiViews::HasView(c.window)) << c.name;
    EXPECT_EQ(c.view->ViewName(), c.name);
  }
  // Bound to its window, the view shows the page on tab 0 with the window's values.
  sage->upgradeItems[0] = Piece(40);
  Push(sage);
  auto& view = ViewOf<UguiHienNhanUpgradeView>(sage.get());
  auto& page = PageOf<UguiHienNhanUpgradePage>(view);
  ASSERT_TRUE(page.IsShown());
  EXPECT_EQ(page.GemCostLine().Text(), u"- Cần 400 Ngọc Myoboku");
  EXPECT_EQ(page.GemGrid().Cells().CellAt(1).Slot().EmptyLabel(0)->Text(), u"Myoboku");
}

TEST_F(UguiCraftingAViewsTest, TheEquipmentTabFollowsTheSetItsGridsAndItsSelection) {
  UguiBaseViewsRegistration::Register();
  auto& player = *Character::GetInstance();
  auto worn = Stone(2, 1);
  auto backup = Stone(4, 1);
  // A set of ten entries: the specials and the costumes show their empty labels.
  player.arrItemBody.assign(10, nullptr);
  player.arrItemBody[9] = worn;
  player.arrItemBody2.assign(16, nullptr);
  player.arrItemBody2[0] = backup;
  auto window = Make<DoiBuaNoWindow>();
  window->SelectTab(EquipBagTabWindow::EquipmentTab);
  Push(window);
  auto& view = ViewOf<UguiDoiBuaNoView>(window.get());
  auto& body = PageOf<UguiEquipmentTabPage<DoiBuaNoWindow>>(view).Body();
  ASSERT_EQ(body.UsedSlots(), 16);
  EXPECT_EQ(body.SlotAt(9).GetItem(), worn);
  for (size_t i = 10; i < 16; ++i) {
    EXPECT_EQ(body.SlotAt(i).GetItem(), nullptr) << i;
    ASSERT_NE(body.SlotAt(i).EmptyLabel(0), nullptr) << i;
    EXPECT_TRUE(Shown(body.SlotAt(i).EmptyLabel(0)->Node())) << i;
  }
  EXPECT_EQ(EmptyText(body.SlotAt(10)), Caption::specialSlotNames[0]);
  EXPECT_EQ(EmptyText(body.SlotAt(15)), Caption::costumeTypeNames[1]);

  // The special row shows at most four of its columns.
  auto& special = *window->equipGrids[0][UguiEquipmentTabBody::SpecialRowGrid];
  for (const auto& [columns, used] : {std::pair{6, 16}, std::pair{2, 14}, std::pair{4, 16}}) {
    special.columns = columns;
    UguiViews::Update();
    EXPECT_EQ(body.UsedSlots(), used) << columns;
    EXPECT_EQ(Shown(body.SlotAt(15).Root()), used == 16) << columns;
  }

  // The first costume's cell 0 selected: its slot (the fifteenth) is the one highlighted.
  window->equipGrids[0][UguiEquipmentTabBody::FirstCostumeGrid]->selectedIndex = 0;
  UguiViews::Update();
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(Shown(body.SlotAt(i).Selection()->Root()), i == 14) << i;
  window->equipGrids[0][UguiEquipmentTabBody::FirstCostumeGrid]->selectedIndex = -1;

  // The backup set fills the same slots.
  const size_t pool = body.PoolSize();
  const Node* first = body.SlotAt(0).Root();
  window->EquipSetTabs()->tabs->selectedIndex = 1;
  UguiViews::Update();
  EXPECT_EQ(body.UsedSlots(), 16);
  EXPECT_EQ(body.PoolSize(), pool);
  EXPECT_EQ(body.SlotAt(0).Root(), first);
  EXPECT_EQ(body.SlotAt(0).GetItem(), backup);
  EXPECT_EQ(body.SlotAt(9).GetItem(), nullptr);

  // Neither set: no slot and an empty figure, the set tabs still shown.
  window->EquipSetTabs()->tabs->selectedIndex = -1;
  UguiViews::Update();
  view.PaintIslands();
  EXPECT_EQ(body.UsedSlots(), 0);
  for (size_t i = 0; i < body.PoolSize(); ++i) EXPECT_FALSE(Shown(body.SlotAt(i).Root())) << i;
  ASSERT_NE(body.Character(), nullptr);
  EXPECT_FALSE(Shown(body.Character()->Root()));
  EXPECT_TRUE(Shown(body.SetTabs().Root()));
}

TEST_F(UguiCraftingAViewsTest, TheCombinePageShowsTheFeeWhileAPreviewWaitsAndBlinksTheSuccess) {
  UguiViews::RegisterView<GhepPetWindow, CombineTestView<GhepPetWindow>>();
  auto window = Make<GhepPetWindow>();
  Push(window);
  auto& view = ViewOf<CombineTestView<GhepPetWindow>>(window.get());
  auto& body = PageOf<UguiCraftingBCombinePage<GhepPetWindow>>(view).Body();
  const auto status = [&body] {
    return std::vector<bool>{Shown(body.Success().Node()), Shown(body.Fee().Node()),
                             Shown(body.ChooseHint().Node()), Shown(body.ButtonHint().Node())};
  };
  EXPECT_EQ(body.Instruction().Text(), window->Texts().instruction);
  EXPECT_EQ(body.Instruction().Y(), window->GetContentTop() + UguiCraftingBCombineBody::InstructionY);
  EXPECT_EQ(status(), (std::vector<bool>{false, false, false, false}));
  ASSERT_NE(body.PreviewSlot().EmptyLabel(0), nullptr);
  EXPECT_EQ(EmptyText(body.PreviewSlot()), Caption::preview);

  window->previewItem = Stone(5, 1);
  struct Case {
    int8_t level;
    const char16_t* fee;
    int compositions;
  };
  for (const Case& c : {Case{0, u"- Lệ phí: 0 vàng", 1}, Case{0, u"- Lệ phí: 0 vàng", 1},
                        Case{10, u"- Lệ phí: 60 vàng", 2}, Case{10, u"- Lệ phí: 60 vàng", 2}}) {
    window->previewItem->level = c.level;
    UguiViews::Update();
    EXPECT_EQ(status(), (std::vector<bool>{false, true, true, true})) << c.level;
    EXPECT_EQ(body.Fee().Text(), c.fee);
    EXPECT_EQ(body.FeeCompositions(), c.compositions) << c.level;
  }
  EXPECT_EQ(body.ChooseHint().Text(), window->Texts().chooseHint);
  EXPECT_EQ(body.ButtonHint().Y(), window->GetContentTop() + UguiCraftingBCombineBody::ButtonHintY);
  EXPECT_EQ(body.PreviewSlot().GetItem(), window->previewItem);

  // Done: the success line alone, lit in ticks 13 to 19 of every 20.
  window->isCombineDone = true;
  int lit = 0;
  for (int32_t tick = 20; tick < 40; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    const bool on = tick % 20 >= 13;
    EXPECT_EQ(status(), (std::vector<bool>{on, false, false, false})) << tick;
    lit += on ? 1 : 0;
  }
  EXPECT_EQ(lit, 7);
  EXPECT_EQ(body.Success().Text(), Caption::combinedSuccessfully);

  window->materialItems[6] = Stone(6, 1);
  window->slotGrids[CombineWindow::MaterialGrid]->selectedIndex = 6;
  UguiViews::Update();
  auto& cells = body.MaterialGrid().Cells();
  ASSERT_EQ(cells.CellCount(), 25);
  EXPECT_EQ(cells.CellAt(6).GetItem(), window->materialItems[6]);
  EXPECT_TRUE(Shown(cells.CellAt(6).Slot().Selection()->Root()));
}

TEST_F(UguiCraftingAViewsTest, TheSplitPageMovesItsArrowAndNumbersTheResultCellsAsTheWindowDoes) {
  UguiViews::RegisterView<TachPetWindow, SplitTestView<TachPetWindow>>();
  auto window = Make<TachPetWindow>();
  Push(window);
  auto& view = ViewOf<SplitTestView<TachPetWindow>>(window.get());
  auto& body = PageOf<UguiCraftingBSplitPage<TachPetWindow>>(view).Body();
  const int32_t top = window->GetContentTop();
  const auto& source = *window->slotGrids[GearSplitWindowBase::MainGrid];
  Node* reference = UguiDraw::Group(root, "reference", 0, 0);
  for (int32_t tick = 0; tick < 9; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    UguiDraw::MoveGroup(reference, source.cx - 40 - tick / 3, top + 25);
    EXPECT_EQ(body.Arrow().Root()->AnchoredPosition().x, reference->AnchoredPosition().x) << tick;
    EXPECT_EQ(body.Arrow().Root()->AnchoredPosition().y, reference->AnchoredPosition().y) << tick;
  }

  // Not split: the requirement line always; split: the success line blinks.
  for (int32_t tick = 0; tick < 20; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    EXPECT_TRUE(Shown(body.Requirement().Node())) << tick;
    EXPECT_FALSE(Shown(body.Success().Node())) << tick;
  }
  EXPECT_EQ(body.Requirement().Text(), window->Texts().requirement);
  ASSERT_NE(body.SourceSlot().EmptyLabel(0), nullptr);
  EXPECT_EQ(EmptyText(body.SourceSlot()), Caption::costumeTypeNames[0]);
  window->isSplitDone = true;
  for (int32_t tick = 0; tick < 20; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    EXPECT_FALSE(Shown(body.Requirement().Node())) << tick;
    EXPECT_EQ(Shown(body.Success().Node()), UguiCraftingBResult::IsMessageBlinkOn(tick)) << tick;
  }
  EXPECT_EQ(body.Success().Text(), window->Texts().success);

  // A press on row 1, column 0 of the 5 x 4 grid is selection 5: the cell showing item 4.
  auto& parts = *window->slotGrids[GearSplitWindowBase::PartsGrid];
  EXPECT_EQ(UguiCraftingBSplitBody::ResultSelectionIndex(parts, 1, 0), 5);
  window->resultItems[4] = Stone(7, 1);
  parts.selectedIndex = 5;
  UguiViews::Update();
  auto& cells = body.ResultGrid().Cells();
  ASSERT_EQ(cells.CellCount(), 20);
  for (int32_t i = 0; i < 20; ++i) {
    EXPECT_EQ(Shown(cells.CellAt(static_cast<size_t>(i)).Slot().Selection()->Root()), i == 4) << i;
  }
  EXPECT_EQ(cells.CellAt(4).GetItem(), window->resultItems[4]);

  // The result effect's island follows the window's effect.
  const Node* island = body.ResultEffect().Island()->Root();
  window->resultEffect = std::make_shared<CompositeEffect>(EquipBagTabWindow::ResultEffectId, 217, 80, 1);
  view.PaintIslands();
  EXPECT_TRUE(Shown(island));
  window->resultEffect.reset();
  view.PaintIslands();
  EXPECT_FALSE(Shown(island));
}

// ---- Gem, tag and scroll pages ---------------------------------------------------------------

TEST_F(UguiCraftingAViewsTest, TheInlayPageTurnsThePreviewIntoItsRowsAsTheWindowPaintsThem) {
  AddUpgradeData();
  auto& data = DataCenter::GetInstance();
  data.ngocKhamUpgrade.clear();
  for (int32_t level = 0; level < 19; ++level) data.ngocKhamUpgrade.push_back(100 + level);
  auto gem = std::make_shared<ItemTemplate>(int16_t{120});
  gem->type = KhamNgocWindow::GemTemplateType;
  gem->name = u"Ngọc lửa";
  data.itemTemplates[120] = gem;
  data.itemOptionTemplates.resize(400);
  data.itemOptionTemplates[361] = std::make_shared<ItemOptionTemplate>(361);
  auto window = Make<KhamNgocWindow>(u"Khảm ngọc");
  auto& page = PageShown<UguiKhamNgocView, UguiKhamNgocPage>(window);
  const int32_t top = window->GetContentTop();

  // The kinds rows: the extra kinds only once some are opened; the piece's own kinds plus those.
  UguiViews::Update();
  EXPECT_FALSE(Shown(page.ExtraTypesLine()));
  EXPECT_FALSE(Shown(page.MaxTypesLine()));
  EXPECT_EQ(EmptyText(page.PreviewSlot()), Caption::preview);
  window->equipItems[0] = Piece(45);
  window->extraGemSlots = 2;
  UguiViews::Update();
  EXPECT_EQ(page.ExtraTypesLine().Text(), u"- Đã mở thêm 2/6 loại ngọc khảm");
  EXPECT_EQ(page.ExtraTypesLine().Label()->Color(), UguiCraftingAPageKit::YellowColor);
  EXPECT_EQ(page.MaxTypesLine().Text(), u"- Được khảm tối đa 5 loại ngọc");
  EXPECT_EQ(page.MaxTypesLine().Label()->Y(), top + 74);
  EXPECT_EQ(page.EquipmentSlot().GetItem(), window->equipItems[0]);

  struct Case {
    const char* what;
    std::u16string options;
    KhamNgocWindow::PreviewInfo info;
    int32_t gems;
    int32_t blink;
    std::vector<std::pair<const UguiCraftingAText*, std::u16string>> shown;
    int32_t color;
  };
  const std::u16string advanced = u"159,1";
  const Case cases[] = {
      {"the placed gems reach level 5",
       u"",
       {120, 3, 5, 12},
       12,
       0,
       {{&page.TargetLine(), u"- Khảm Ngọc lửa cấp 5"},
        {&page.LevelLine(), u"- Cấp hiện tại: 3"},
        {&page.NeedLine(), u"- Cần 12 ngọc khảm"}},
       UguiCraftingAPageKit::WhiteColor},
      {"more gems than needed",
       u"",
       {120, 3, 5, 12},
       20,
       0,
       {{&page.TargetLine(), u"- Khảm Ngọc lửa cấp 5"},
        {&page.LevelLine(), u"- Cấp hiện tại: 3"},
        {&page.NeedLine(), u"- Cần 12 ngọc khảm"},
        {&page.NoteLine(), u"- Sử dụng nhiều hơn sẽ lãng phí"}},
       UguiCraftingAPageKit::WhiteColor},
      {"too few gems for level 17 on a piece of max 17",
       advanced,
       {120, 16, 16, 0},
       3,
       0,
       {{&page.LevelLine(), u"- Khảm Ngọc lửa cấp 17"}, {&page.NeedLine(), u"- Cần 117 ngọc khảm"}},
       UguiCraftingAPageKit::RedColor},
      {"target 17: the first fee",
       advanced,
       {120, 15, 17, 30},
       30,
       0,
       {{&page.TargetLine(), u"- Khảm Ngọc lửa cấp 17"},
        {&page.LevelLine(), u"- Cấp hiện tại: 15"},
        {&page.NeedLine(), u"- Cần 30 ngọc khảm"},
        {&page.SeventeenFeeLine(), u"- Khảm cấp 17: thu phí 300 vàng"}},
       UguiCraftingAPageKit::WhiteColor},
      {"target 18: both fees",
       u"361,1",
       {120, 15, 18, 30},
       30,
       0,
       {{&page.TargetLine(), u"- Khảm Ngọc lửa cấp 18"},
        {&page.LevelLine(), u"- Cấp hiện tại: 15"},
        {&page.NeedLine(), u"- Cần 30 ngọc khảm"},
        {&page.SeventeenFeeLine(), u"- Khảm cấp 17: thu phí 300 vàng"},
        {&page.EighteenFeeLine(), u"- Khảm cấp 18: thu phí 900 vàng"}},
       UguiCraftingAPageKit::WhiteColor},
      {"the gem at the piece's max",
       u"",
       {120, 16, 16, 0},
       3,
       0,
       {{&page.LevelLine(), u"- Khảm Ngọc lửa đã đạt cấp tối đa"}},
       UguiCraftingAPageKit::YellowColor},
      {"a refusal's blink at 12 hides the rows", u"", {120, 3, 5, 12}, 12, 12, {}, 0},
      {"and at 11 shows them",
       u"",
       {120, 3, 5, 12},
       12,
       11,
       {{&page.TargetLine(), u"- Khảm Ngọc lửa cấp 5"},
        {&page.LevelLine(), u"- Cấp hiện tại: 3"},
        {&page.NeedLine(), u"- Cần 12 ngọc khảm"}},
       UguiCraftingAPageKit::WhiteColor},
  };
  const std::vector<const UguiCraftingAText*> rows = {&page.TargetLine(),       &page.LevelLine(),
                                                      &page.NeedLine(),         &page.NoteLine(),
                                                      &page.SeventeenFeeLine(), &page.EighteenFeeLine()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window->equipItems[0]->strOptions = c.options;
    window->inlayPreviewInfo = c.info;
    window->totalGemAmount = c.gems;
    window->blinkTimer = c.blink;
    UguiViews::Update();
    for (const auto* row : rows) {
      const auto found =
          std::find_if(c.shown.begin(), c.shown.end(), [row](const auto& s) { return s.first == row; });
      ASSERT_EQ(Shown(*row), found != c.shown.end()) << row->Label()->Node()->Name();
      if (found == c.shown.end()) continue;
      EXPECT_EQ(row->Text(), found->second);
      const bool feeOrNote =
          row == &page.NoteLine() || row == &page.SeventeenFeeLine() || row == &page.EighteenFeeLine();
      EXPECT_EQ(row->Label()->Color(), feeOrNote ? UguiCraftingAPageKit::YellowColor : c.color);
      EXPECT_EQ(row->Label()->X(), UguiKhamNgocPage::InfoX);
    }
  }
  EXPECT_EQ(page.NeedLine().Label()->Y(), top + 116);
  EXPECT_EQ(page.EighteenFeeLine().Label()->Y(), top + 158);

  // The preview rows at every tick of a refusal's blink: hidden at 12, 2 and 1.
  window->equipItems[0]->strOptions.clear();
  window->inlayPreviewInfo = KhamNgocWindow::PreviewInfo{120, 3, 5, 12};
  for (int32_t blink = 0; blink <= 12; ++blink) {
    window->blinkTimer = blink;
    UguiViews::Update();
    EXPECT_EQ(Shown(page.TargetLine()), blink == 0 || (blink >= 3 && blink <= 11)) << blink;
  }
  // A success leaves no preview: its line blinks.
  window->inlayPreviewInfo.reset();
  for (const auto& [blink, shown] : {std::pair{97, true}, std::pair{98, false}, std::pair{0, false}}) {
    window->blinkTimer = blink;
    UguiViews::Update();
    EXPECT_EQ(Shown(page.NoteLine()), shown) << blink;
    if (shown) {
      EXPECT_EQ(page.NoteLine().Text(), u"- Khảm ngọc thành công.");
    }
  }
  // A level the gem table lacks fails the frame: the rows stay hidden and the grid still shows.
  window->blinkTimer = 0;
  window->inlayPreviewInfo = KhamNgocWindow::PreviewInfo{120, 10, 10, 0};
  data.ngocKhamUpgrade.resize(5);
  {
    LogLines log;
    UguiViews::Update();
    EXPECT_EQ(log.Containing("khamNgoc"), 1);
  }
  EXPECT_FALSE(Shown(page.LevelLine()));
  auto& cells = page.GemGrid().Cells();
  ASSERT_EQ(cells.CellCount(), 16);
  EXPECT_EQ(EmptyText(cells.CellAt(0).Slot()), u"Ngọc");
  EXPECT_EQ(EmptyText(cells.CellAt(1).Slot()), u"Khảm");
  data.ngocKhamUpgrade.clear();
}

TEST_F(UguiCraftingAViewsTest, TheRemovalTagAndScrollPagesShowTheirRowsByTheirWindowsState) {
  AddUpgradeData();
  auto removal = Make<TachNgocKhamWindow>(u"Tách ngọc khảm");
  auto& removalPage = PageShown<UguiTachNgocKhamView, UguiTachNgocKhamPage>(removal);
  removal->goldCost = 600;
  for (const bool placed : {false, true}) {
    removal->equipItems[0] = placed ? Piece(40) : nullptr;
    removal->equipItems[1] = placed ? Piece(40) : nullptr;
    UguiViews::Update();
    EXPECT_EQ(Shown(removalPage.CostLine()), placed);
  }
  EXPECT_EQ(removalPage.CostLine().Text(), u"- Tiêu hao 600 vàng");
  EXPECT_EQ(removalPage.CostLine().Label()->Color(), UguiCraftingAPageKit::OrangeColor);
  EXPECT_EQ(removalPage.PreviewSlot().GetItem(), removal->equipItems[1]);
  removal->gemItems[2] = Stone(3, 4);
  UguiViews::Update();
  EXPECT_EQ(removalPage.GemGrid().Cells().CellAt(2).GetItem(), removal->gemItems[2]);
  EXPECT_EQ(EmptyText(removalPage.GemGrid().Cells().CellAt(0).Slot()), u"");
  // On the bag tab the view keeps the window's bag list as its painting would: only pieces
  // with gems are listed.
  auto& view = ViewOf<UguiTachNgocKhamView>(removal.get());
  removal->SelectTab(removal->GetLastTabIndex());
  UguiViews::Update();
  Character::GetInstance()->arrItemBag[4] = Stone(1, 1);
  removal->bagItems.assign(1, Character::GetInstance()->arrItemBag[4]);
  view.PaintIslands();
  EXPECT_TRUE(removal->bagItems.empty() || removal->bagItems.front() == nullptr);

  auto tag = Make<NangCapBuaNoWindow>();
  auto& tagPage = PageShown<UguiNangCapBuaNoView, UguiNangCapBuaNoPage>(tag);
  UguiViews::Update();
  EXPECT_TRUE(Shown(tagPage.Hint()));
  EXPECT_FALSE(Shown(tagPage.MethodLine()));
  EXPECT_EQ(EmptyText(tagPage.TagSlot()), Caption::explosiveTag);
  auto& crystals = tagPage.CrystalGrid().Cells();
  ASSERT_EQ(crystals.CellCount(), 6);
  EXPECT_EQ(EmptyText(crystals.CellAt(0).Slot()), u"Tinh");
  EXPECT_EQ(EmptyText(crystals.CellAt(1).Slot()), u"thạch");
  tag->tagItems[0] = Stone(2, 1);
  tag->blinkTimer = 97;
  UguiViews::Update();
  EXPECT_TRUE(Shown(tagPage.MethodLine()));
  EXPECT_EQ(tagPage.MethodLine().Label()->X(), 89);
  EXPECT_EQ(tagPage.SucceededLine().Text(), u"- Nâng cấp thành công.");
  tag->blinkTimer = 98;
  UguiViews::Update();
  EXPECT_FALSE(Shown(tagPage.SucceededLine()));

  auto forge = Make<LuyenBiKipWindow>();
  auto& forgePage = PageShown<UguiLuyenBiKipView, UguiLuyenBiKipPage>(forge);
  for (const int32_t blink : {0, 97, 98}) {
    forge->blinkTimer = blink;
    UguiViews::Update();
    EXPECT_EQ(Shown(forgePage.ForgedLine()), blink == 97) << blink;
    EXPECT_TRUE(Shown(forgePage.FirstRule())) << blink;
    EXPECT_TRUE(Shown(forgePage.SecondRule())) << blink;
    EXPECT_TRUE(Shown(forgePage.ThirdRule())) << blink;
  }
  EXPECT_EQ(forgePage.ThirdRule().Label()->Y(), forge->GetContentTop() + 95);
  EXPECT_EQ(EmptyText(forgePage.PreviewSlot()), Caption::viewSlotHint);
  auto& scrolls = forgePage.ScrollGrid().Cells();
  ASSERT_EQ(scrolls.CellCount(), 2);
  EXPECT_EQ(EmptyText(scrolls.CellAt(0).Slot()), u"Bí");
  EXPECT_EQ(EmptyText(scrolls.CellAt(1).Slot()), u"kíp");
}

// ---- List pages --------------------------------------------------------------------------------

TEST_F(UguiCraftingAViewsTest, TheEquipmentExchangePageTotalsThePiecesAsTheWindowPaintsThem) {
  AddUpgradeData();
  auto& data = DataCenter::GetInstance();
  const auto add = [&data](int16_t id, int8_t type, int16_t levelNeed) {
    auto templ = std::make_shared<ItemTemplate>(id);
    templ->type = type;
    templ->levelNeed = levelNeed;
    templ->name = u"Giày";
    data.itemTemplates[static_cast<size_t>(id)] = templ;
    return templ;
  };
  add(200, 8, 55);
  add(201, 8, 65);
  add(202, 8, 75);
  add(203, 0, 55);
  add(204, Item::TypeCrystalValued, 0)->detail = u"100";
  add(205, 8, 5);
  auto lucDao = std::make_shared<ItemOptionTemplate>(361);
  data.itemOptionTemplates.resize(400);
  data.itemOptionTemplates[361] = lucDao;
  const auto piece = [](int16_t id, std::u16string options) {
    auto item = std::make_shared<Item>(id);
    item->strOptions = std::move(options);
    return item;
  };
  auto crystal = std::make_shared<Item>(int16_t{204});
  crystal->expiry = -1;

  auto window = Make<EquipExchangeWindow>(u"Đổi", int8_t{78});
  auto& page = PageShown<UguiEquipExchangeView, UguiEquipExchangePage>(window);
  const int32_t x = window->itemGrid->width + 10;
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<Item>> items;
    int64_t crystals;
    std::array<std::u16string, 4> gems;
  };
  const Case cases[] = {
      {"a Sharingan-type piece of 55 with the advanced marker",
       {crystal, piece(200, u"159,1")},
       100,
       {u"", u"- 400 Ngọc Sharingan (khóa)", u"", u""}},
      {"with the six-paths marker too",
       {crystal, piece(200, u"159,1;361,1")},
       100,
       {u"", u"- 800 Ngọc Sharingan (khóa)", u"", u""}},
      {"level need 65",
       {crystal, piece(201, u"159,1")},
       100,
       {u"", u"- 600 Ngọc Sharingan (khóa)", u"", u""}},
      {"level need 75",
       {crystal, piece(202, u"159,1")},
       100,
       {u"", u"- 600 Ngọc Sharingan (khóa)", u"", u""}},
      {"no crystal value: nothing even with gems", {piece(200, u"159,1")}, 0, {}},
      {"only Rinnegan gems",
       {crystal, piece(203, u"159,1")},
       100,
       {u"", u"", u"", u"- 400 Ngọc Rinnegan (khóa)"}},
      {"below level need 10: a negative total, no line", {crystal, piece(205, u"159,1")}, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::fill(window->exchangeItems.begin(), window->exchangeItems.end(), nullptr);
    std::copy(c.items.begin(), c.items.end(), window->exchangeItems.begin());
    UguiViews::Update();
    const auto totals = EquipExchangeWindow::Sum(window->exchangeItems);
    EXPECT_EQ(page.crystalTotal, totals.crystals);
    EXPECT_EQ(page.sharinganGems, totals.tokens[1]);
    EXPECT_EQ(page.crystalTotal, c.crystals);
    const bool exchanges = c.crystals > 0;
    EXPECT_EQ(Shown(page.ExchangeLine()), exchanges);
    EXPECT_EQ(Shown(page.CrystalLine()), exchanges);
    EXPECT_EQ(Shown(page.CrystalIcon().Root()), exchanges);
    const auto painted = EquipExchangeWindow::TotalLines(totals);
    size_t next = 1;
    int32_t y = UguiEquipExchangePage::MyobokuY;
    for (size_t kind = 0; kind < 4; ++kind) {
      const bool shown = !c.gems[kind].empty();
      ASSERT_EQ(Shown(page.GemLine(kind)), shown) << kind;
      if (!shown) continue;
      EXPECT_EQ(page.GemLine(kind).Text(), c.gems[kind]);
      EXPECT_EQ(page.GemLine(kind).Label()->Y(), y);
      EXPECT_EQ(page.GemLine(kind).Label()->X(), x);
      ASSERT_LT(next, painted.size());
      EXPECT_EQ(painted[next++], c.gems[kind]) << "the window paints the same line";
      y += UguiEquipExchangePage::LineSpacing;
    }
    if (exchanges) {
      EXPECT_EQ(page.CrystalLine().Text(), painted.front());
    }
  }
  EXPECT_EQ(page.FunctionLine().Text(), Caption::chooseCrystalExchangeableGear);
  EXPECT_EQ(page.Info()->AnchoredPosition().y,
            UguiDraw::Group(root, "at", 4, window->GetContentTop())->AnchoredPosition().y);

  struct FunctionCase {
    int8_t id;
    std::u16string function;
    std::u16string gold;
  };
  for (const FunctionCase& c : {FunctionCase{61, Caption::chooseKazekageGearForToken, u""},
                                FunctionCase{68, Caption::chooseSageGearForElement, u"Cần 350 vàng"},
                                FunctionCase{70, Caption::chooseTsuchikageGearForElement, u"Cần 200 vàng"},
                                FunctionCase{64, u"", u""}}) {
    SCOPED_TRACE(static_cast<int>(c.id));
    auto other = Make<EquipExchangeWindow>(u"Đổi", c.id);
    auto& otherPage = PageShown<UguiEquipExchangeView, UguiEquipExchangePage>(other);
    UguiViews::Update();
    EXPECT_EQ(Shown(otherPage.FunctionLine()), !c.function.empty());
    if (!c.function.empty()) {
      EXPECT_EQ(otherPage.FunctionLine().Text(), c.function);
    }
    EXPECT_EQ(Shown(otherPage.GoldLine()), !c.gold.empty());
    EXPECT_EQ(Shown(otherPage.ElementLine()), !c.gold.empty());
    if (!c.gold.empty()) {
      EXPECT_EQ(otherPage.GoldLine().Text(), c.gold);
    }
  }
}

TEST_F(UguiCraftingAViewsTest, TheDeliveryFragmentAndPillPagesShowTheirLinesBesideTheGrid) {
  AddUpgradeData();
  auto& data = DataCenter::GetInstance();
  for (const auto& [id, name] : {std::pair{300, u"Gỗ"}, std::pair{301, u"Quặng"}, std::pair{302, u"Da"}}) {
    auto templ = std::make_shared<ItemTemplate>(static_cast<int16_t>(id));
    templ->name = name;
    data.itemTemplates[static_cast<size_t>(id)] = templ;
  }
  auto task = std::make_shared<Task>();
  for (const auto& [kind, item, require] : {std::array{1, 300, 5}, std::array{0, 0, 0}, std::array{2, 301, 3},
                                            std::array{3, 0, 0}, std::array{1, 302, 2}}) {
    auto step = std::make_shared<Step>();
    step->id = kind;
    step->idItem = item;
    step->require = require;
    task->vStep.push_back(step);
  }
  auto window = Make<DeliverItemsWindow>();
  auto& page = PageShown<UguiDeliverItemsView, UguiDeliverItemsPage>(window);
  const int32_t gridWidth = window->itemGrid->width;
  game->taskId = -1;
  UguiViews::Update();
  EXPECT_TRUE(Shown(page.LabelLine()));
  EXPECT_EQ(page.LabelLine().Label()->X(), gridWidth + 10);
  EXPECT_EQ(page.LabelLine().Label()->Y(), 25);
  EXPECT_TRUE(page.RequirementLines().empty());

  data.tasks = {task};
  game->taskId = 0;
  game->idStep = 5;
  UguiViews::Update();
  ASSERT_EQ(page.RequirementLines().size(), 3u);
  const std::u16string texts[] = {u"- 5 Gỗ", u"- 3 Quặng", u"- 2 Da"};
  for (size_t i = 0; i < 3; ++i) {
    const auto& line = *page.RequirementLines()[i];
    EXPECT_TRUE(Shown(line)) << i;
    EXPECT_EQ(line.Text(), texts[i]);
    EXPECT_EQ(line.Label()->X(), gridWidth + 15);
    EXPECT_EQ(line.Label()->Y(), 40 + 15 * static_cast<int32_t>(i));
  }
  // Back to a quest without one: the lines stay made and hide.
  game->taskId = -1;
  UguiViews::Update();
  EXPECT_EQ(page.RequirementLines().size(), 3u);
  for (const auto* line : page.RequirementLines()) EXPECT_FALSE(Shown(*line));
  data.tasks.clear();

  auto fragments = Make<DoiBiKipWindow>();
  auto& fragmentPage = PageShown<UguiDoiBiKipView, UguiDoiBiKipPage>(fragments);
  UguiViews::Update();
  EXPECT_EQ(fragmentPage.RequirementLine().Text(), Caption::placeThousandScrollFragments);
  EXPECT_EQ(fragmentPage.FeeLine().Text(), u"- Lệ phí: 500.000 bạc");
  EXPECT_EQ(fragmentPage.FeeLine().Label()->Y(), 40);
  EXPECT_EQ(fragmentPage.RewardLine().Label()->Color(), UguiCraftingAPageKit::YellowColor);
  EXPECT_EQ(fragmentPage.ItemGrid().Cells().CellCount(), 16);

  auto pills = Make<PillTransferWindow>();
  auto& pillPage = PageShown<UguiPillTransferView, UguiPillTransferPage>(pills);
  for (const bool held : {false, true}) {
    pills->pillItems[0] = held ? Stone(1, 3) : nullptr;
    UguiViews::Update();
    ASSERT_EQ(pillPage.Notes().size(), 4u);
    for (const auto& note : pillPage.Notes()) {
      EXPECT_TRUE(Shown(*note)) << held;
      EXPECT_EQ(note->Label()->X(), 144);
    }
  }
  EXPECT_EQ(pillPage.Notes()[3]->Label()->Y(), pills->GetContentTop() + 68);
  EXPECT_EQ(pillPage.PillGrid().Cells().CellAt(0).GetItem(), pills->pillItems[0]);
}

// What a costume or enchant page shows, line by line: (text, colour) of each shown line, "" for
// a hidden one.
using ShownLine = std::pair<std::u16string, int32_t>;
ShownLine LineOf(const UguiCraftingAText& line) {
  if (!Shown(line)) return {u"", 0};
  return {line.Text(), line.Label()->Color()};
}

TEST_F(UguiCraftingAViewsTest, TheCostumeCombinePageShowsTheFeeWhileAPreviewWaitsAndBlinksOnTheGameTick) {
  using Page = UguiGhepCaiTrangPage;
  auto window = Make<GhepCaiTrangWindow>();
  auto& page = PageShown<UguiGhepCaiTrangView, Page>(window);
  const int32_t top = window->GetContentTop();
  const auto rows = [&page] {
    return std::vector<ShownLine>{LineOf(page.FirstInfo()), LineOf(page.SecondInfo()),
                                  LineOf(page.ThirdInfo())};
  };
  const ShownLine hidden{u"", 0};
  EXPECT_EQ(LineOf(page.Hint()), (ShownLine{Caption::placeTwoDifferentCostumes, Page::GreenColor}));
  EXPECT_EQ(page.Hint().Label()->Y(), top + Page::HintOffsetY);
  EXPECT_EQ(rows(), (std::vector<ShownLine>{hidden, hidden, hidden}));
  EXPECT_EQ(EmptyText(page.PreviewSlot()), Caption::preview);

  window->previewItem = Stone(5, 1);
  window->previewItem->level = 5;
  UguiViews::Update();
  EXPECT_EQ(rows(), (std::vector<ShownLine>{{u"- Lệ phí: 30 vàng", Page::OrangeColor},
                                            {Caption::chooseCostumeThenButton, Page::GreenColor},
                                            {Caption::defaultButtonForCostume, Page::GreenColor}}));
  EXPECT_EQ(page.FirstInfo().Label()->X(), Page::InfoX);
  EXPECT_EQ(page.ThirdInfo().Label()->Y(), top + Page::ThirdInfoOffsetY);
  EXPECT_EQ(page.PreviewSlot().GetItem(), window->previewItem);
  EXPECT_EQ(Page::FeeText({u"# và #", 12}), u"12 và 12");

  // Done: the success row alone, in ticks 13 to 19 of every 20; the fee rows stay hidden.
  window->isCombineDone = true;
  for (int32_t tick = 40; tick < 60; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    const ShownLine first =
        tick % 20 > 12 ? ShownLine{Caption::combinedSuccessfully, Page::YellowColor} : hidden;
    EXPECT_EQ(rows(), (std::vector<ShownLine>{first, hidden, hidden})) << tick;
  }

  window->materialItems[7] = Stone(6, 1);
  UguiViews::Update();
  auto& cells = page.MaterialGrid().Cells();
  ASSERT_EQ(cells.CellCount(), 25);
  EXPECT_EQ(cells.CellAt(7).GetItem(), window->materialItems[7]);
  EXPECT_EQ(EmptyText(cells.CellAt(8).Slot()), u"");
}

TEST_F(UguiCraftingAViewsTest, TheCostumeSplitPageMirrorsItsArrowLeftOfTheCostumeAndBlinksTheSplit) {
  using Page = UguiTachCaiTrangPage;
  auto window = Make<TachCaiTrangWindow>();
  auto& page = PageShown<UguiTachCaiTrangView, Page>(window);
  const int32_t top = window->GetContentTop();
  ASSERT_EQ(window->slotGrids[Page::SourceGridIndex]->cx, 202);
  Node* reference = UguiDraw::Group(root, "reference", 0, 0);
  for (const auto& [tick, x] : {std::pair{0, 162}, std::pair{3, 161}, std::pair{6, 160}, std::pair{9, 162}}) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    UguiDraw::MoveGroup(reference, x, top + Page::ArrowOffsetY);
    EXPECT_EQ(page.ArrowElement().Root()->AnchoredPosition().x, reference->AnchoredPosition().x) << tick;
    EXPECT_EQ(page.ArrowElement().Root()->AnchoredPosition().y, reference->AnchoredPosition().y) << tick;
  }
  const ShownLine hidden{u"", 0};
  EXPECT_EQ(LineOf(page.Hint()), (ShownLine{Caption::placeCostumeToSplit, Page::GreenColor}));
  EXPECT_EQ(LineOf(page.RestrictionLine()),
            (ShownLine{Caption::onlyCombinedCostumeAllowed, Page::OrangeColor}));
  EXPECT_EQ(page.RestrictionLine().Label()->Y(), top + Page::RestrictionOffsetY);
  EXPECT_EQ(LineOf(page.SucceededLine()), hidden);
  EXPECT_EQ(EmptyText(page.SourceSlot()), Caption::costumeTypeNames.at(0));

  window->isSplitDone = true;
  for (int32_t tick = 0; tick < 20; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    EXPECT_EQ(LineOf(page.RestrictionLine()), hidden) << tick;
    const ShownLine lit{Caption::costumeSplitSucceeded, Page::YellowColor};
    EXPECT_EQ(LineOf(page.SucceededLine()), tick > 12 ? lit : hidden) << tick;
  }

  // Selection 5 of the sideways grid (row 1, column 0) is the cell showing piece 4.
  window->sourceItems[0] = Stone(8, 1);
  window->resultItems[4] = Stone(7, 1);
  window->slotGrids[Page::ResultGridIndex]->selectedIndex = 5;
  UguiViews::Update();
  EXPECT_EQ(page.SourceSlot().GetItem(), window->sourceItems[0]);
  auto& cells = page.ResultGrid().Cells();
  ASSERT_EQ(cells.CellCount(), 20);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(Shown(cells.CellAt(i).Slot().Selection()->Root()), i == 4) << i;
}

TEST_F(UguiCraftingAViewsTest, TheEnchantPageShowsThePreviewAndStoneOrTheBlinkingResultOfItsCode) {
  using Page = UguiTinhLuyenPage;
  auto window = Make<TinhLuyenWindow>(u"");
  auto& page = PageShown<UguiTinhLuyenView, Page>(window);
  const auto rows = [&page] {
    return std::vector<ShownLine>{LineOf(page.FirstInfo()), LineOf(page.SecondInfo())};
  };
  const ShownLine hidden{u"", 0};
  // Neither preview nor result: the hint, the empty preview slot and the grid.
  EXPECT_EQ(LineOf(page.Hint()), (ShownLine{TinhLuyenWindow::HINT, Page::GreenColor}));
  EXPECT_EQ(rows(), (std::vector<ShownLine>{hidden, hidden}));
  EXPECT_TRUE(Shown(page.PreviewSlot().Root()));
  EXPECT_EQ(page.PreviewSlot().GetItem(), nullptr);
  EXPECT_EQ(EmptyText(page.PreviewSlot()), Caption::preview);
  EXPECT_EQ(page.MaterialGrid().Cells().CellCount(), 25);

  window->previewItem = Stone(5, 1);
  window->previewItem->level = 12;
  UguiViews::Update();
  EXPECT_EQ(rows(), (std::vector<ShownLine>{{u"- Trang bị +12", Page::OrangeColor},
                                            {u"- Thiếu Đá tinh luyện", Page::OrangeColor}}));
  window->materialItems[3] = Stone(TinhLuyenWindow::ID_DA_TINH_LUYEN, 1);
  ASSERT_TRUE(window->HasRefineStone());
  UguiViews::Update();
  EXPECT_EQ(rows(), (std::vector<ShownLine>{{u"- Trang bị +12", Page::OrangeColor},
                                            {u"- Đã đủ Đá tinh luyện", Page::GreenColor}}));

  // Done: the result of its code in the lit ticks, nothing in the others.
  window->isEnchantDone = true;
  const ShownLine success{u"- Làm phép thành công.", Page::YellowColor};
  const ShownLine failed{u"- Làm phép thất bại.", Page::WhiteColor};
  struct Case {
    int32_t code;
    std::vector<ShownLine> lit;
  };
  for (const Case& c : {Case{1, {success, hidden}}, Case{0, {success, hidden}}, Case{7, {success, hidden}},
                        Case{2, {failed, {Caption::equipmentUnchanged, Page::WhiteColor}}},
                        Case{3, {failed, {Caption::enhanceLevelDecreased, Page::WhiteColor}}}}) {
    window->ketQua = c.code;
    for (const auto& [tick, lit] : {std::pair{12, false}, std::pair{13, true}, std::pair{19, true}}) {
      DataCenter::GetInstance().gameTick = tick;
      UguiViews::Update();
      const std::vector<ShownLine> dark = {hidden, hidden};
      EXPECT_EQ(rows(), lit ? c.lit : dark) << c.code << " " << tick;
    }
  }
}

TEST_F(UguiCraftingAViewsTest, EveryWindowOfBothFamiliesGetsItsViewByExactTypeAndName) {
  const auto& first = UguiCraftingAViewsRegistration::Rows();
  const auto& second = UguiCraftingBViewsRegistration::Rows();
  ASSERT_EQ(first.size() + second.size(), 35u);
  UguiCraftingBViewsRegistration::Register();
  UguiCraftingAViewsRegistration::Register();
  struct Case {
    std::shared_ptr<UiContainer> window;
    const char* name;
  };
  const auto make = [](auto window) -> std::shared_ptr<UiContainer> { return window; };
  const Case cases[] = {
      {make(Make<GhepCanhWindow>()), "Nuvero Ghep Canh"},
      {make(Make<TachCanhWindow>()), "Nuvero Tach Canh"},
      {make(Make<GhepMatWindow>()), "Nuvero Ghep Mat"},
      {make(Make<TachMatWindow>()), "Nuvero Tach Mat"},
      {make(Make<GhepPetWindow>()), "Nuvero Ghep Pet"},
      {make(Make<TachPetWindow>()), "Nuvero Tach Pet"},
      {make(Make<GhepTantoWindow>()), "Nuvero Ghep Tanto"},
      {make(Make<TachTantoWindow>()), "Nuvero Tach Tanto"},
      {make(Make<GhepThoiTrangWindow>()), "Nuvero Ghep Thoi Trang"},
      {make(Make<TachThoiTrangWindow>()), "Nuvero Tach Thoi Trang"},
      {make(Make<GhepHaoQuangWindow>(44)), "Nuvero Ghep Hao Quang"},
      {make(Make<TachHaoQuangWindow>(44)), "Nuvero Tach Hao Quang"},
      {make(Make<GhepCaiTrangWindow>()), "Nuvero Ghep Cai Trang"},
      {make(Make<TachCaiTrangWindow>()), "Nuvero Tach Cai Trang"},
      {make(Make<TinhLuyenWindow>(u"")), "Nuvero Tinh Luyen"},
      {make(StoneWindow()), "Nuvero Ghep Da"},
  };
  ASSERT_EQ(std::size(cases), second.size() + 4);
  for (size_t i = 0; i < second.size(); ++i)
    EXPECT_EQ(UguiCraftingBViewsRegistration::ViewName(i), cases[i].name);
  for (const Case& c : cases) {
    game->windowStack.resize(1);
    Push(c.window);
    auto view = UguiViews::BoundViewOf(c.window.get());
    ASSERT_NE(view, nullptr) << c.name;
    EXPECT_EQ(view->ViewName(), c.name);
  }
  // Every row with a view registers exactly its own window type; a subclass gets none.
  int withViews = 0;
  for (const auto& row : first) withViews += row.registerView != nullptr ? 1 : 0;
  EXPECT_EQ(withViews + static_cast<int>(second.size()), 27);
  class OwnWings final : public GhepCanhWindow {
   public:
    using GhepCanhWindow::GhepCanhWindow;
  };
  EXPECT_FALSE(UguiViews::HasView(typeid(OwnWings)));
  EXPECT_FALSE(UguiViews::HasView(typeid(CombineWindow)));
  EXPECT_FALSE(UguiViews::HasView(typeid(GearSplitWindowBase)));
}

TEST_F(UguiCraftingAViewsTest, OnlyTheGearRegistrationNamesTheGearWindowsAndStartUpRunsIt) {
  const std::type_index gear[] = {
      typeid(GhepCanhWindow),      typeid(TachCanhWindow),     typeid(GhepMatWindow),
      typeid(TachMatWindow),       typeid(GhepPetWindow),      typeid(TachPetWindow),
      typeid(GhepTantoWindow),     typeid(TachTantoWindow),    typeid(GhepThoiTrangWindow),
      typeid(TachThoiTrangWindow), typeid(GhepHaoQuangWindow), typeid(TachHaoQuangWindow)};
  const auto registered = [&gear] {
    int n = 0;
    for (const auto& type : gear) n += UguiViews::HasView(type) ? 1 : 0;
    return n;
  };
  // Every other area's registration, as start-up installs them.
  UguiBaseViewsRegistration::Install();
  UguiCharacterViewsRegistration::Install();
  UguiSocialViewsRegistration::Install();
  UguiWelfareViewsRegistration::Install();
  UguiShopViewsRegistration::Install();
  UguiCraftingAViewsRegistration::Install();
  UguiViewRegistry::RegisterAll();
  EXPECT_EQ(registered(), 0);
  UguiCraftingBViewsRegistration::Install();
  UguiViewRegistry::RegisterAll();
  EXPECT_EQ(registered(), 12);
}

TEST_F(UguiCraftingAViewsTest, TheGearViewsReadTheirRowsTextsAndTheAuraViewsCacheTheirsPerType) {
  UguiCraftingBViewsRegistration::Register();
  auto wings = Make<GhepCanhWindow>();
  Push(wings);
  auto& wingsView = ViewOf<UguiGhepCanhView>(wings.get());
  const auto wingsState = wingsView.ReadState(*wings);
  EXPECT_EQ(wingsState.Instruction, &Caption::placeTwoDifferentWings);
  EXPECT_EQ(wingsState.ChooseHint, &Caption::chooseWingsThenButton);
  EXPECT_EQ(wingsState.ButtonHint, &Caption::defaultButtonForWings);
  EXPECT_EQ(wingsState.MaterialItems, &wings->materialItems);

  UguiGhepHaoQuangView aura;
  struct Case {
    int32_t type;
    const char16_t* hint;
    int builds;
  };
  for (const Case& c : {Case{44, u"Chon Aura cung loai", 1}, Case{46, u"Chon Hon Hoan cung loai", 2},
                        Case{46, u"Chon Hon Hoan cung loai", 2}, Case{45, u"Chon Hieu Ung cung loai", 3},
                        Case{-1, u"Chon Hao Quang cung loai", 4}}) {
    auto window = Make<GhepHaoQuangWindow>(c.type);
    const auto state = aura.ReadState(*window);
    EXPECT_EQ(*state.ChooseHint, c.hint) << c.type;
    EXPECT_EQ(*state.ButtonHint, u"de cong chi so");
    // The window paints the same line itself.
    EXPECT_EQ(window->Texts().buttonHint, *state.ButtonHint);
    EXPECT_EQ(state.Instruction, &window->title);
    EXPECT_EQ(aura.ChooseHintBuilds(), c.builds) << c.type;
  }

  // The pooled aura combine view bound to a type-44 window, then to a type-46 one.
  game->windowStack.resize(1);
  auto first = Make<GhepHaoQuangWindow>(44);
  Push(first);
  auto& pooled = ViewOf<UguiGhepHaoQuangView>(first.get());
  auto& body = PageOf<UguiCraftingBCombinePage<GhepHaoQuangWindow>>(pooled).Body();
  first->previewItem = Stone(5, 1);
  UguiViews::Update();
  EXPECT_EQ(body.ChooseHint().Text(), u"Chon Aura cung loai");
  game->windowStack.resize(1);
  UguiViews::Update();
  auto second = Make<GhepHaoQuangWindow>(46);
  second->previewItem = Stone(5, 1);
  Push(second);
  ASSERT_EQ(UguiViews::BoundViewOf(second.get()).get(), &pooled) << "the released view is reused";
  EXPECT_EQ(body.ChooseHint().Text(), u"Chon Hon Hoan cung loai");
  const int builds = pooled.ChooseHintBuilds();
  UguiViews::Update();
  EXPECT_EQ(pooled.ChooseHintBuilds(), builds) << "the same type keeps its text";

  // After a split the aura split view blinks "Dang tach...", the others their success caption.
  UguiTachHaoQuangView auraSplit;
  auto ring = Make<TachHaoQuangWindow>(46);
  EXPECT_EQ(*auraSplit.ReadState(*ring).SuccessText, u"Dang tach...");
  EXPECT_EQ(*auraSplit.ReadState(*ring).RequirementText, u"Chon Hon Hoan da ghep");
  EXPECT_EQ(auraSplit.RequirementBuilds(), 1);
  UguiTachCanhView wingsSplit;
  auto splitWings = Make<TachCanhWindow>();
  EXPECT_EQ(*wingsSplit.ReadState(*splitWings).SuccessText, u"- Đã tách thành công");
  EXPECT_EQ(*wingsSplit.ReadState(*splitWings).RequirementText, Caption::onlyCombinedWingsAllowed);

  game->windowStack.resize(1);
  ring->isSplitDone = true;
  Push(ring);
  auto& ringView = ViewOf<UguiTachHaoQuangView>(ring.get());
  auto& split = PageOf<UguiCraftingBSplitPage<TachHaoQuangWindow>>(ringView).Body();
  DataCenter::GetInstance().gameTick = 15;
  UguiViews::Update();
  EXPECT_EQ(split.Success().Text(), u"Dang tach...");
  EXPECT_TRUE(Shown(split.Success().Node()));

  // No effect: the island hidden; once the window drops a finished effect, hidden again.
  const Node* island = split.ResultEffect().Island()->Root();
  ringView.PaintIslands();
  EXPECT_FALSE(Shown(island));
  ring->resultEffect = std::make_shared<CompositeEffect>(EquipBagTabWindow::ResultEffectId, 217, 80, 1);
  ringView.PaintIslands();
  EXPECT_TRUE(Shown(island));
  ring->resultEffect.reset();
  ringView.PaintIslands();
  EXPECT_FALSE(Shown(island));
}

TEST_F(UguiCraftingAViewsTest, TheMessageBlinkIsOffForTicksZeroToTwelveOfEachTwentyAndOnAfter) {
  for (int32_t tick = 0; tick < 60; ++tick) {
    EXPECT_EQ(UguiCraftingBResult::IsMessageBlinkOn(tick), tick % 20 >= 13) << tick;
    DataCenter::GetInstance().gameTick = tick;
    EXPECT_EQ(UguiCraftingBResult::IsMessageBlinkOn(), tick % 20 >= 13) << tick;
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
