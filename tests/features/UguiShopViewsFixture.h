// The fixture of the shop family's retained view tests: a game screen whose window stack the
// views bind to, the shop registration installed and a root group for elements made by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/events/views/UguiWelfareViewsRegistration.h"
#include "features/quests/MapWindow.h"
#include "features/quests/NpcMenuWindow.h"
#include "features/shops/GoldShopWindow.h"
#include "features/shops/LockedSilverTradeWindow.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/Npc77ExchangeWindow.h"
#include "features/shops/Npc9ExchangeWindow.h"
#include "features/shops/ShopWindows.h"
#include "features/shops/TradeSilverWindow.h"
#include "features/shops/TradeWindow.h"
#include "features/shops/views/UguiGoldShopView.h"
#include "features/shops/views/UguiNpc77ExchangeView.h"
#include "features/shops/views/UguiNpc9ExchangeView.h"
#include "features/shops/views/UguiNpcMenuView.h"
#include "features/shops/views/UguiShopView.h"
#include "features/shops/views/UguiShopViewsRegistration.h"
#include "features/shops/views/UguiShopsItemCell.h"
#include "features/shops/views/UguiShopsShineText.h"
#include "features/shops/views/UguiTopUpPointsView.h"
#include "game/GameScreen.h"
#include "platform/RetainedNode.h"
#include "screens/SettingsTab.h"
#include "support/TempDataFolder.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/WidgetTestSupport.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiPendingElements.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiTabBar.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"
#include "views/ViewTestSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {

using Node = Engine::Platform::RetainedNode;
using Localization::Caption;

// Derives from RenderTest only to reach ResetAll by inheritance; no test is declared on it. SetUp
// runs it first and TearDown runs it last, so the retained layer is reset around everything else.
struct ShopRetainedResets : RenderTest {
  static void Run() { ResetAll(); }
};
struct ShopViewResets : ViewTest {
  static void Run() { ResetViews(); }
};

// A null node counts as hidden, so a missing element fails an EXPECT_TRUE instead of crashing.
// Only the node's own flag is asked: a check has to name the element that is switched, not a child
// of it.
inline bool ShownSelf(const Node* node) {
  return node != nullptr && node->ActiveSelf();
}

// Adds nothing to its base but a type of its own, which is all the registry test needs to see
// whether views are looked up by exact type.
class OwnNpcMenuWindow : public NpcMenuWindow {
 public:
  using NpcMenuWindow::NpcMenuWindow;
};

class UguiShopViewsTest : public WidgetTest {
 protected:
  // The resets come before the new singletons: the screen is fetched only after ResetForTests,
  // then made the current screen and kept in `game` for the windows the tests build. The shop
  // registration is installed after the view reset, which would otherwise run over it.
  void SetUp() override {
    ShopRetainedResets::Run();
    ShopViewResets::Run();
    WidgetTest::SetUp();
    folder = std::make_unique<Tests::TempDataFolder>();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    auto& data = DataCenter::GetInstance();
    // Set before the screen is fetched, so that whatever lays itself out from these globals sees
    // 800 x 480. Tests that check positions depend on this size staying fixed.
    data.widthScreen = 800;
    data.heightScreen = 480;
    game = GameScreen::GetInstance();
    data.currentScreen = game;
    UguiViewRegistry::Install(UguiViewRegistry::Area::Shop, &UguiShopViewsRegistration::Register);
    rootNode = Node::Create("root", nullptr);
    root = rootNode.get();
  }
  // Undoes SetUp from the outside in: the pushed windows go first (entry 0 of the stack stays),
  // then the views, then the nodes. The globals that tests write by hand, such as the templates
  // and the tick, are cleared here too, so no test needs to do it.
  void TearDown() override {
    game->windowStack.resize(1);
    kept.clear();
    ShopViewResets::Run();
    rootNode.reset();
    auto& data = DataCenter::GetInstance();
    data.currentScreen.reset();
    data.itemTemplates.clear();
    data.gameTick = 0;
    Character::ResetForTests();
    GameScreen::ResetForTests();
    folder.reset();
    WidgetTest::TearDown();
    ShopRetainedResets::Run();
  }

  // Updates the views at once, so ViewOf can be called straight after a Push.
  template <typename TWindow>
  void Push(const std::shared_ptr<TWindow>& window) {
    game->windowStack.push_back(window);
    UguiViews::Update();
  }
  // Returns a reference, so a missing view or one of another type has to throw; an ASSERT cannot
  // leave a function that returns a value. The share put in `kept` holds the view until TearDown,
  // even if its window is unbound in the meantime.
  template <typename TView>
  TView& ViewOf(const UiContainer* window) {
    auto view = std::dynamic_pointer_cast<TView>(UguiViews::BoundViewOf(window));
    if (!view) throw std::runtime_error("no view of the listed type");
    kept.push_back(view);
    return *view;
  }
  // Gives each option NoAction, so the two lists passed to the window have equal length.
  std::shared_ptr<NpcMenuWindow> Menu(const std::u16string& prompt,
                                      const std::vector<std::u16string>& options) {
    std::vector<int32_t> actions(options.size(), NpcMenuWindow::NoAction);
    return std::make_shared<NpcMenuWindow>(game.get(), prompt, options, actions);
  }
  // Item templates 0..count-1, all named.
  static void Templates(int32_t count) {
    // Cleared and refilled in id order, so a template's index equals its id. An id of `count` or
    // more has no template, which the NPC 77 test uses for its unknown item.
    auto& templates = DataCenter::GetInstance().itemTemplates;
    templates.clear();
    for (int32_t id = 0; id < count; ++id) {
      auto t = std::make_shared<ItemTemplate>();
      t->id = static_cast<int16_t>(id);
      // Lower case, while the goods cell test expects "Vat pham" with a capital.
      t->name = u"vat pham";
      templates.push_back(t);
    }
  }
  // Fills an exchange window by hand, without a server message. The scroll view is created last,
  // when the rows and the window size it belongs to are in place. Works for window types that have
  // `db`, `tabIndex`, `tabRecipes` and the two size constants.
  template <typename TWindow, typename TRecipe>
  static void Recipes(TWindow& window, std::vector<std::u16string> tabs,
                      std::vector<std::shared_ptr<TRecipe>> rows) {
    window.db.tabs = std::move(tabs);
    window.db.title = u"Doi do";
    window.db.note = u"Ghi chu";
    window.tabIndex = 0;
    window.tabRecipes = std::move(rows);
    window.SetWindowSize(TWindow::WindowWidth, TWindow::WindowHeight);
    window.CreateScrollView();
  }

  std::shared_ptr<GameScreen> game;
  std::vector<std::shared_ptr<UguiView<>>> kept;
  std::shared_ptr<Node> rootNode;
  // Not owned: points into rootNode and dangles once TearDown resets that. Elements built on it
  // should be locals of the test body, which end before TearDown.
  Node* root = nullptr;
  std::unique_ptr<Tests::TempDataFolder> folder;
};

}  // namespace Nuvero::Game::Testing
