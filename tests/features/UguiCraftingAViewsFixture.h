/*
 * Gives each test a freshly reset game screen, character and data centre, and takes them down
 * again in an order that lets windows go before views and views before nodes. A test makes a
 * window, passes it to PageShown, changes the window's fields, calls UguiViews::Update and reads
 * the page's lines. PageShown registers the views, leaves the new window alone above the bottom of
 * the stack, and looks up the bound view, which the fixture then holds so that page references
 * stay valid. The text helpers and the blinking page offer counted or failing behaviour, with
 * counters shared by all tests and zeroed in SetUp.
 */
#pragma once

// The fixture of the crafting view tests outside the whole client: a game screen with stone
// templates, the window pushed with its registered view, and the helpers that read the pages.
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

namespace Nuvero::Game::Testing::CraftingViews {


using Node = Engine::Platform::RetainedNode;
using Localization::Caption;
using LabelValue = UguiCraftingAPageKit::LabelValue;

// Derives from RenderTest to reach its ResetAll, since the fixture below has WidgetTest as its
// base.
struct CraftingRetainedResets : RenderTest {
  static void Run() { ResetAll(); }
};
// Does the same for ResetViews of ViewTest. TearDown runs it before the root node is released.
struct CraftingViewResets : ViewTest {
  static void Run() { ResetViews(); }
};

// A node counts as shown when it and all its parents are active. Null counts as hidden, so a line
// without a node needs no check of its own.
inline bool Shown(const Node* node) {
  return node != nullptr && node->ActiveInHierarchy();
}
// A line is drawn by a label or by rich text. Without a label the rich text is dereferenced
// unchecked, so one of the two must exist.
inline bool Shown(const UguiCraftingAText& line) {
  return Shown(line.Label() != nullptr ? line.Label()->Node() : line.RichText()->Root());
}

// An empty slot's label, written on two lines.
inline std::u16string EmptyText(const UguiItemSlot& slot) {
  // Joins the two parts with a space and leaves the space out when the second is empty, so a
  // one-word caption compares as that word.
  std::u16string text = slot.EmptyLabel(0)->Text();
  if (!slot.EmptyLabel(1)->Text().empty()) text += u" " + slot.EmptyLabel(1)->Text();
  return text;
}

// Counts the calls of the three LabelValue text functions, so a test can tell a text composed
// again from one that was reused.
inline int composed = 0;
inline std::u16string CountedText(const LabelValue& key) {
  ++composed;
  return UguiCraftingAPageKit::LabelValueText(key);
}
// Gives the same text as CountedText and shares its counter, but is a different function, so a
// test can swap the text source without changing the result.
inline std::u16string OtherCountedText(const LabelValue& key) {
  ++composed;
  return UguiCraftingAPageKit::LabelValueText(key);
}

// Kept apart from the other counter, so level texts and label texts can be counted in the same
// test.
inline int composedLevels = 0;
inline std::u16string CountedLevelText(const int8_t& level) {
  ++composedLevels;
  return UguiCraftingAPageKit::LevelText(level);
}
inline std::u16string ThrowingText(const LabelValue&) {
  // Counts before it throws, so failed attempts are included.
  ++composed;
  throw std::runtime_error("no text");
}

// The log lines written while it lives.
class LogLines {
 public:
  LogLines() {
    // The sink holds a pointer to this object, so it must stay where it was made until the
    // destructor has run. The former sink receives nothing in the meantime.
    old = Engine::Platform::Log::SetSink(
        [this](Engine::Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // Puts back the sink found at construction, so nested captures have to end in reverse order, as
  // local variables do.
  ~LogLines() { Engine::Platform::Log::SetSink(std::move(old)); }
  int Containing(const std::string& text) const {
    int n = 0;
    // Counts lines and not occurrences: a line that has the text twice adds one.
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
  // The three line pointers are null until BuildPage has run.
  UguiCraftingAText* always = nullptr;
  UguiCraftingAText* blink = nullptr;
  UguiCraftingAText* late = nullptr;
  bool fail = false;
  // Tells a test whether the page was built once or again after a failure.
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
    // Dark on ticks 0 to 2 and lit on 3 to 13, then tick 14 starts over. In the dark ticks the
    // line is not hidden by a call; Show is just left out.
    if (DataCenter::GetInstance().gameTick % 14 > 2) blink->Show(u"ok", 14, 40, YellowColor);
    // Throws between the lines on purpose: the first two have been handled by then, while the late
    // one is not reached in a failing refresh.
    if (fail) throw std::runtime_error("refresh failed");
    late->Show(u"late", 14, 60, WhiteColor);
  }
};

// The data centre, screen and character are shared by the whole process, so the state is reset
// both before and after each test.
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
    // Forty entries leave room for the twelve stones; ids from 40 up need AddUpgradeData or a
    // resize first.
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
    // Drops the pushed windows and keeps the bottom entry. The views held by the fixture are
    // released next, and the root node goes after the view reset.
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
    // The update binds the view to the window, so ViewOf can find it straight after a push.
    UguiViews::Update();
  }
  template <typename TView>
  TView& ViewOf(const UiContainer* window) {
    auto view = std::dynamic_pointer_cast<TView>(UguiViews::BoundViewOf(window));
    // A missing view and one of another type both end here with a message, before a null pointer
    // could be used.
    if (!view) throw std::runtime_error("no view of the listed type");
    // Holding the view keeps the returned reference valid even after another window takes its
    // place on the stack.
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
    // Registration has to come before the push, because the update inside Push is what looks for a
    // view.
    UguiCraftingAViewsRegistration::Register();
    game->windowStack.resize(1);
    Push(window);
    return PageOf<TPage>(ViewOf<TView>(window.get()));
  }
  template <typename TWindow, typename... Args>
  std::shared_ptr<TWindow> Make(Args&&... args) {
    // Passes the screen made in SetUp, so this cannot be called earlier.
    return MakeBagTabWindow<TWindow>(game.get(), std::forward<Args>(args)...);
  }
  std::shared_ptr<GhepDaWindow> StoneWindow() { return Make<GhepDaWindow>(u"Ghép đá"); }
  // Equipment templates 30 + k of level need 10 k (type 0), the four upgrade gems and the
  // upgrade windows' marker options.
  static void AddUpgradeData() {
    auto& data = DataCenter::GetInstance();
    // Growing the table keeps the stones at 0 to 11 and makes room for the gem ids, the highest
    // being 567.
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
    // Covers ids up to 169. A test that needs a higher option id has to resize after this call,
    // since a later call would shrink the table again.
    data.itemOptionTemplates.resize(170);
    for (int32_t id = 159; id <= 165; ++id) {
      auto option = std::make_shared<ItemOptionTemplate>(id);
      // Turns the id into one digit: 159 becomes Ấn 0 and 165 becomes Ấn 6.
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
    // Integer division picks the tier: 45 gives template 34 and 99 gives 39. From 100 on the id
    // passes the templates that AddUpgradeData makes. Each call returns a new item, so pieces can
    // be told apart by pointer.
    auto piece = std::make_shared<Item>(static_cast<int16_t>(30 + levelNeed / 10));
    piece->level = static_cast<int8_t>(level);
    return piece;
  }

 protected:
  static std::shared_ptr<Item> Stone(int16_t id, int32_t amount) {
    // Ids 0 to 11 have a stone template from SetUp.
    auto stone = std::make_shared<Item>(id);
    stone->amount = amount;
    return stone;
  }

  std::shared_ptr<GameScreen> game;
  std::vector<std::shared_ptr<UguiView<>>> kept;
  std::shared_ptr<Node> rootNode;
  // Borrowed from rootNode, so it must not be used after TearDown has reset that.
  Node* root = nullptr;
};


}  // namespace Nuvero::Game::Testing::CraftingViews
